// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/FormatForm.h"

#include "frame/DesignedControls.h"
#include "frame/Guard.h"
#include "frame/Settings.h"
#include "frame/Twips.h"
#include "print/PrintSettings.h"
#include "store/AppContext.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

using DesignedControls::place;

// Edits the page margins, column count and line spacing, moving them between text boxes and the
// settings store. The constructor places its controls before it calls Form_Load, since GetFormat
// and GetMargins write straight into the boxes. Showing the dialog runs Form_Activate, which fills
// the boxes again, so edits dropped with Cancel do not come back. Margins pass through shownMargin
// on the way in and storedMargin on the way out, while columns and line spacing travel as plain
// text. Nothing is validated here: OK saves what was typed and closes.
FormatForm::FormatForm(AppContext& context, QWidget* parent) : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("FormatForm"));
    setWindowTitle(tr("Format"));
    setModal(true);
    setFixedSize(Twips::toPixels(6120), Twips::toPixels(4380));

    // The margins are typed in the unit of the user's country; the settings
    // keep twips.
    auto* margins = place<QGroupBox>(
        this, QStringLiteral("MarginsFrame"),
        metric() ? tr("Margins (centimetres):") : tr("Margins (inches):"), {120, 120, 3600, 1560});
    // Makes a caption and its text box as a pair. The box starts where the caption's width ends,
    // so Right, at 1920 with a 720 wide caption, has its box at 2640.
    const auto box = [&](QWidget* parent, const char* name, const QString& caption, int left,
                         int top, int labelWidth) {
        auto* label = place<QLabel>(parent, QLatin1String(name) + QStringLiteral("Label"), caption,
                                    {left, top + 30, labelWidth, 285});
        auto* text =
            place<QLineEdit>(parent, QLatin1String(name), {left + labelWidth, top, 960, 315});
        DesignedControls::nameAfter(label, text);
        return text;
    };
    LeftText = box(margins, "LeftText", tr("Left"), 120, 360, 720);
    RightText = box(margins, "RightText", tr("Right"), 1920, 360, 720);
    TopText = box(margins, "TopText", tr("Top"), 120, 960, 720);
    BottomText = box(margins, "BottomText", tr("Bottom"), 1920, 960, 720);

    auto* layout =
        place<QGroupBox>(this, QStringLiteral("FormatFrame"), QString(), {120, 1800, 4320, 1440});
    ColumnsText = box(layout, "ColumnsText", tr("Number of columns per page:"), 120, 240, 3000);
    // A starting text only: Form_Load, at the end of the constructor, replaces it with the stored
    // value. It stays if that read fails.
    ColumnsText->setText(QStringLiteral("2"));
    LineSpacingText = box(layout, "LineSpacingText", tr("Line spacing:"), 120, 840, 3000);
    LineSpacingText->setText(QStringLiteral("100"));

    MarginsNote = place<QLabel>(
        this, QStringLiteral("MarginsNote"),
        tr("Margins are measured from the edge of the paper. These are the ones that count: "
           "margins chosen in Printer Setup are not used."),
        {120, 3300, 5775, 960});
    MarginsNote->setWordWrap(true);

    Command1 =
        place<QPushButton>(this, QStringLiteral("Command1"), tr("OK"), {4680, 240, 1215, 375});
    Command1->setDefault(true);
    Command2 =
        place<QPushButton>(this, QStringLiteral("Command2"), tr("Cancel"), {4680, 720, 1215, 375});
    connect(Command1, &QPushButton::clicked, this, &FormatForm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FormatForm::Command2_Click);
    connect(this, &QDialog::rejected, this, [this] { hide(); });

    Form_Load();
    DesignedControls::giveMnemonics(this);
}

// Only QLocale::MetricSystem counts as metric, so the US and UK imperial systems both give inches.
bool FormatForm::metric()
{
    return QLocale().measurementSystem() == QLocale::MetricSystem;
}

// Divides twips by 1440 for inches, then multiplies by 2.54 for centimetres, and writes two
// decimals in the locale's format. A stored 1440 shows as 2.54 in a metric locale and as 1 in the
// others.
QString FormatForm::shownMargin(const QString& stored)
{
    bool isNumber = false;
    const double twips = stored.trimmed().toDouble(&isNumber);
    if (!isNumber)
        return stored; // as typed: the next layout reports it
    const double inches = twips / 1440.0;
    QString shown = QLocale().toString(metric() ? inches * 2.54 : inches, 'f', 2);
    // 1.00 reads as 1, 0.50 as 0.5.
    const QChar point = QLocale().decimalPoint().front();
    // Zeros before the decimal mark survive: 10.00 shrinks to "10." where the loop stops, and the
    // mark is then removed to leave 10.
    while (shown.contains(point) && shown.endsWith(u'0'))
        shown.chop(1);
    if (shown.endsWith(point))
        shown.chop(1);
    return shown;
}

// Reverses shownMargin and rounds to whole twips. In a metric locale a typed 2 gives 2 / 2.54 *
// 1440 = 1133.86, stored as 1134.
QString FormatForm::storedMargin(const QString& typed)
{
    bool isNumber = false;
    // The locale's own reading is tried first and wins if it succeeds; the plain reading below is
    // only a fallback.
    double value = QLocale().toDouble(typed.trimmed(), &isNumber);
    if (!isNumber)
        value = typed.trimmed().toDouble(&isNumber); // 2.5 typed where a comma is usual
    if (!isNumber)
        return typed; // stored as typed: the next layout reports it
    const double inches = metric() ? value / 2.54 : value;
    return QString::number(qRound64(inches * 1440.0));
}

void FormatForm::GetFormat()
{
    using namespace PrintSettings;
    LineSpacingText->setText(
        format(context_.settings, FormatSection, QStringLiteral("LineSpacing")));
    ColumnsText->setText(format(context_.settings, FormatSection, QStringLiteral("Columns")));
}

void FormatForm::GetMargins()
{
    using namespace PrintSettings;
    const Settings& settings = context_.settings;
    LeftText->setText(shownMargin(format(settings, MarginsSection, QStringLiteral("Left"))));
    RightText->setText(shownMargin(format(settings, MarginsSection, QStringLiteral("Right"))));
    TopText->setText(shownMargin(format(settings, MarginsSection, QStringLiteral("Top"))));
    BottomText->setText(shownMargin(format(settings, MarginsSection, QStringLiteral("Bottom"))));
}

// Each step has a guard.run of its own, so a failed read of the format does not keep the margins
// from being read or the dialog from being hidden.
void FormatForm::Form_Load()
{
    Guard guard(context_.errorReport, QStringLiteral("FormatForm.Form_Load"),
                Guard::ReportAndContinue);
    guard.run([&] { GetFormat(); });
    guard.run([&] { GetMargins(); });
    guard.run([&] { hide(); });
}

void FormatForm::Form_Activate()
{
    Guard guard(context_.errorReport, QStringLiteral("FormatForm.Form_Activate"),
                Guard::ReportAndContinue);
    guard.run([&] { GetFormat(); });
    guard.run([&] { GetMargins(); });
}

// The preview window keeps one dialog and shows it repeatedly, so the settings have to be read at
// each showing, not just at construction.
void FormatForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

// Each text is saved in its own guarded step, so one failed save does not hold back the others.
// accept() comes last because it ends exec(), and the preview then lays its pages out from the
// stored settings.
void FormatForm::Command1_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("FormatForm.Command1_Click"),
                Guard::ReportAndContinue);
    using namespace PrintSettings;
    Settings& settings = context_.settings;
    const auto store = [&](const QString& section, const char* key, const QString& text) {
        guard.run([&] { settings.save(section, QLatin1String(key), text); });
    };
    store(FormatSection, "LineSpacing", LineSpacingText->text());
    store(FormatSection, "Columns", ColumnsText->text());
    store(MarginsSection, "Left", storedMargin(LeftText->text()));
    store(MarginsSection, "Right", storedMargin(RightText->text()));
    store(MarginsSection, "Top", storedMargin(TopText->text()));
    store(MarginsSection, "Bottom", storedMargin(BottomText->text()));
    guard.run([&] { accept(); });
}

void FormatForm::Command2_Click()
{
    reject();
}
