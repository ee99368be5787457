// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFixture.h"
#include "PseudoLanguage.h"
#include "browser/ChapterCommands.h"
#include "browser/ChapterListForm.h"
#include "browser/DeletedRecipesForm.h"
#include "browser/ReplaceForm.h"
#include "browser/TextCommands.h"
#include "browser/TrashCommands.h"
#include "export/ExportCommands.h"
#include "export/ExportForm.h"
#include "export/PreferencesForm.h"
#include "frame/Translations.h"
#include "frame/Twips.h"
#include "import/ImportCommands.h"
#include "import/ImportForm.h"
#include "search/SearchCommands.h"
#include "search/SelectRecipeForm.h"
#include "store/RecipeTrash.h"
#include "window/AboutForm.h"
#include "window/CBTitlePage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

// Every window and dialog at the default font: each caption's size hint fits
// its control, and each control lies inside the frame or window that holds it.
// With QUELBO_SCREENSHOTS set to a folder, each window is also saved there as
// a picture, to look at.
class TestDialogsFit : public QObject {
    Q_OBJECT

    // A combo box's style options, as it paints itself.
    struct ComboOption : QComboBox {
        using QComboBox::initStyleOption;
    };

    // The design controls of a window, made by the program (named), shown in it.
    static QList<QWidget*> controlsOf(QWidget* window)
    {
        // Qt's own helper widgets (unnamed, or named qt_ and so on) are left out, as the design
        // does not size them. Dialogs owned by this window turn up in findChildren too, and the
        // window() test drops them with their contents. isVisibleTo asks whether a control would
        // show with its window, so controls hidden on purpose are not measured.
        QList<QWidget*> controls;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const QString name = control->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
                control->window() != window || !control->isVisibleTo(window))
                continue;
            controls << control;
        }
        return controls;
    }

    static QStringList whatDoesNotFit(QWidget* window)
    {
        QStringList faults;
        for (QWidget* control : controlsOf(window)) {
            QSize needed;
            if (auto* frame = qobject_cast<QGroupBox*>(control))
                needed = frame->minimumSizeHint(); // its title
            else if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap())
                needed = label->sizeHint();
            else if (qobject_cast<QAbstractButton*>(control))
                needed = control->sizeHint();
            const QString name = control->objectName();
            if (auto* combo = qobject_cast<QComboBox*>(control); combo && !combo->isEditable()) {
                // Its current text in the field beside the arrow.
                QStyleOptionComboBox option;
                (combo->*&ComboOption::initStyleOption)(&option);
                // The style draws the text a pixel inside the field.
                const int room = combo->style()
                                     ->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, combo)
                                     .width() -
                                 2;
                const int wide = combo->fontMetrics().horizontalAdvance(combo->currentText());
                if (wide > room)
                    faults << QStringLiteral("%1 \"%2\": %3 wide for %4")
                                  .arg(name, combo->currentText())
                                  .arg(wide)
                                  .arg(room);
            }
            if (needed.width() > control->width())
                faults << QStringLiteral("%1 \"%2\": %3 wide for %4")
                              .arg(name, captionOf(control))
                              .arg(needed.width())
                              .arg(control->width());
            // In height the caption's text must fit; the style's padding
            // around it may be less than the hint asks for.
            needed.setHeight(std::min(needed.height(), captionHeight(control)));
            if (needed.height() > control->height())
                faults << QStringLiteral("%1 \"%2\": %3 high for %4")
                              .arg(name, captionOf(control))
                              .arg(needed.height())
                              .arg(control->height());
            // (A plain frame is a rule, drawn across the edge on purpose.)
            QWidget* holder = control->parentWidget();
            if (holder && control->metaObject() != &QFrame::staticMetaObject &&
                !holder->rect().contains(control->geometry()))
                faults << QStringLiteral("%1 reaches out of %2").arg(name, holder->objectName());
        }
        return faults;
    }

    // The height of a caption: its lines of text, or a check box's or
    // option button's indicator when that is higher.
    static int captionHeight(const QWidget* control)
    {
        // One line of the font is the starting value. A label may hold several lines, so its own
        // hint is used, and a group box gets 0, which switches off the height check for it in
        // whatDoesNotFit.
        int height = control->fontMetrics().height();
        if (auto* label = qobject_cast<const QLabel*>(control))
            height = label->sizeHint().height();
        else if (qobject_cast<const QGroupBox*>(control))
            height = 0;
        // The style is asked with the control's own state, since the indicator's size can depend
        // on the style in use. With a font 14 high and an indicator 16 high, the result is 16.
        QStyleOptionButton option;
        option.initFrom(control);
        if (control->inherits("QCheckBox"))
            height = std::max(height, control->style()->pixelMetric(QStyle::PM_IndicatorHeight,
                                                                    &option, control));
        else if (control->inherits("QRadioButton"))
            height = std::max(height, control->style()->pixelMetric(
                                          QStyle::PM_ExclusiveIndicatorHeight, &option, control));
        return height;
    }

    // Serves the fault lines only. The three classes share no common caption method, hence the
    // casts; a control of another kind gives an empty string.
    static QString captionOf(const QWidget* control)
    {
        if (auto* frame = qobject_cast<const QGroupBox*>(control))
            return frame->title();
        if (auto* label = qobject_cast<const QLabel*>(control))
            return label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(control))
            return button->text();
        return QString();
    }

    // Does nothing while the variable is unset or empty, so ordinary runs write no files. The
    // window must already be shown, so that its layout has its final sizes.
    static void saveScreenshot(QWidget* window, const QString& name)
    {
        const QString folder = qEnvironmentVariable("QUELBO_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        // mkpath also makes missing parent folders and succeeds when the folder is already there.
        QDir().mkpath(folder);
        // Lets the event loop run, so that layout and paint events still waiting are handled
        // before the picture is taken.
        QTest::qWait(100);
        // A failed QVERIFY marks the test as failed but leaves only this helper, so the caller
        // still goes on to the fit check.
        QVERIFY(window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

private Q_SLOTS:
    void everyCaptionFitsItsControl_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        // English, the made-up language 40 % longer than English, and each
        // language whose translation is complete.
        const QStringList languages =
            QStringList{QStringLiteral("en"), QStringLiteral("pseudo")} +
            QString::fromUtf8(QUELBO_COMPLETE_LANGUAGES).split(u'|', Qt::SkipEmptyParts);
        for (const QString& language : languages)
            for (const char* window : {"ViewCookbook", "CBTitlePage", "SelectRecipeForm",
                                       "ImportForm", "ExportForm", "PreferencesForm", "OptionsForm",
                                       "ReplaceForm", "ChapterListForm", "DeletedRecipesForm"})
                QTest::newRow(qPrintable(language + u' ' + QLatin1String(window)))
                    << language << QString::fromLatin1(window);
    }
    void everyCaptionFitsItsControl()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        std::unique_ptr<PseudoLanguage::Scope> pseudo;
        if (language == QLatin1String("pseudo"))
            pseudo = std::make_unique<PseudoLanguage::Scope>();
        else
            Translations::install(QLocale(language));
        const auto english = qScopeGuard([] { Translations::install(QLocale::c()); });
        BrowserFixture f;
        f.open(f.makeBook(QStringLiteral("fit.qcb"),
                          {{QStringLiteral("Soups"), {QStringLiteral("Pea")}},
                           {QStringLiteral("Breads"), {QStringLiteral("Rye")}}}));
        CBTitlePage titlePage(*f.env.context);
        const std::map<QString, QWidget*> windows = {
            {QStringLiteral("ViewCookbook"), &f.window},
            {QStringLiteral("CBTitlePage"), &titlePage},
            {QStringLiteral("SelectRecipeForm"), &f.window.search().selectRecipeForm()},
            {QStringLiteral("ImportForm"), &f.window.importCommands().importForm()},
            {QStringLiteral("ExportForm"), &f.window.exportCommands().exportForm()},
            {QStringLiteral("PreferencesForm"), &f.window.exportCommands().preferencesForm()},
            {QStringLiteral("OptionsForm"), &f.window.optionsForm()},
            {QStringLiteral("ReplaceForm"), &f.window.textCommands().replaceForm()},
            {QStringLiteral("ChapterListForm"), &f.window.chapters().chapterListForm()},
            {QStringLiteral("DeletedRecipesForm"), &f.window.trashCommands().deletedRecipesForm()}};
        if (window == QLatin1String("DeletedRecipesForm")) {
            RecipeTrash(f.env.context->cookbook(), f.env.context->trashFolder).keep({1, 2});
            f.window.trashCommands().deletedRecipesForm().FillTrashList();
        }
        QWidget* shown = windows.at(window);
        QCOMPARE(shown->objectName(), window);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        saveScreenshot(shown, language + u'-' + window);
        const QStringList faults = whatDoesNotFit(shown);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }

    // The About box's picture has a pixel for each of the screen's device
    // pixels, taken from the icon's larger sizes, and the design places the
    // controls at the same device-independent positions at every scale.
    void theIconIsDrawnForTheScreensPixels()
    {
        AboutForm about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* image = about.findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(image);
        const QPixmap pixmap = image->pixmap();
        const qreal ratio = about.devicePixelRatioF();
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(pixmap.width(), qRound(image->width() * ratio));
        QCOMPARE(image->width(), Twips::toPixels(720));
    }
};

QTEST_MAIN(TestDialogsFit)
#include "tst_dialogsfit.moc"
