// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportForm.h"

#include "frame/CountedText.h"
#include "frame/DesignedControls.h"
#include "frame/ErrorNumbers.h"
#include "frame/EventPacer.h"
#include "frame/Guard.h"
#include "frame/MousePointer.h"
#include "frame/Prompts.h"
#include "frame/Twips.h"
#include "import/ImportReaders.h"
#include "import/ProgressSink.h"
#include "import/StoreImportSink.h"
#include "store/AppContext.h"
#include "store/Database.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The percentage label of the dialog, repainted every EventPacer interval.
class PercentProgress : public ProgressSink {
public:
    // The label is held by reference and belongs to the dialog; runReader keeps this object on its
    // stack, so the label outlives it.
    explicit PercentProgress(QLabel& label) : label_(label) {}

    void started() override { label_.show(); }
    // The reader works on the thread of the user interface, so the label is repainted only when
    // this call lets events run. Calls that come before the pacer is due return without touching
    // the label: 40.0 may be skipped, 100.0 never is.
    void progress(double percent) override
    {
        // The end is always shown, so the label reads 100 % beside the success.
        if (percent < 100.0 && !pacer_.due())
            return;
        label_.setText(ProgressSink::text(percent));
        // The import holds the busy scope: clicks and keys meanwhile are dropped.
        EventPacer::runEvents();
    }
    void finished() override
    {
        // The pointer goes back to its default here, while the BusyScope of runReader is still
        // open.
        MousePointer::set(MousePointer::Default);
        label_.hide();
    }

private:
    QLabel& label_;
    EventPacer pacer_;
};

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them. With this off, Enter in the type list does not start a transfer.
    button->setAutoDefault(false);
    return button;
}

} // namespace

ImportForm::ImportForm(AppContext& context, std::function<bool()> removeCheck, QWidget* parent)
    : QDialog(parent), context_(context), removeCheck_(std::move(removeCheck))
{
    setObjectName(QStringLiteral("ImportForm"));
    setWindowTitle(tr("Import"));
    setModal(true);

    SourceCommand = makeButton(this, "SourceCommand", tr("Select Source File"));
    SourceLabel = makeLabel(this, "SourceLabel", tr("Source:"));
    TypeLabel = makeLabel(this, "TypeLabel", tr("Type:"));
    TypeList = new QListWidget(this);
    TypeList->setObjectName(QStringLiteral("TypeList"));
    // Rows are added in the order of formats(), and the row number is the only link back to a
    // format: OKCommand_Click indexes formats() with it and showType selects by it. Sorting the
    // list or inserting a row of another kind would run the wrong reader.
    for (const ImportReaders::Format& format : ImportReaders::formats())
        TypeList->addItem(tr(format.caption));
    // No type is chosen at first, so a Transfer without a choice reaches the message in
    // OKCommand_Click instead of running the first format.
    TypeList->setCurrentRow(-1);
    TypeList->clearSelection();
    EncodingLabel = makeLabel(this, "EncodingLabel", tr("Text encoding:"));
    EncodingList = new QComboBox(this);
    DesignedControls::nameAfter(TypeLabel, TypeList);
    DesignedControls::nameAfter(EncodingLabel, EncodingList);
    EncodingList->setObjectName(QStringLiteral("EncodingList"));
    // Each entry carries its SourceEncoding value as item data, which chosenEncoding reads back.
    // The entries can therefore be reordered or retitled without changing what they select.
    EncodingList->addItem(tr("Automatic"), int(SourceEncoding::Automatic));
    EncodingList->addItem(QStringLiteral("UTF-8"), int(SourceEncoding::Utf8));
    EncodingList->addItem(QStringLiteral("Windows-1252"), int(SourceEncoding::Windows1252));
    EncodingList->addItem(QStringLiteral("IBM437 (DOS)"), int(SourceEncoding::Ibm437));
    DestLabel = makeLabel(this, "DestLabel", tr("Destination:"));
    PercentLabel = makeLabel(this, "PercentLabel", QString());
    PercentLabel->hide();
    OKCommand = makeButton(this, "OKCommand", tr("Transfer"));
    CancelCommand = makeButton(this, "CancelCommand", tr("Cancel"));
    for (QLabel* label : {SourceLabel, DestLabel})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* types = new QGridLayout;
    types->addWidget(TypeLabel, 0, 0);
    types->addWidget(EncodingLabel, 0, 1);
    types->addWidget(TypeList, 1, 0);
    types->addWidget(EncodingList, 1, 1, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PercentLabel, 1);
    buttons->addWidget(OKCommand);
    buttons->addWidget(CancelCommand);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SourceCommand, 0, Qt::AlignLeft);
    layout->addWidget(SourceLabel);
    layout->addLayout(types);
    layout->addWidget(DestLabel);
    layout->addLayout(buttons);
    // Tall enough for every row without scrolling, taking the first row's height for all of them:
    // five rows of 18 pixels in a frame 1 pixel wide give 5 * 18 + 2 * 1 = 92.
    TypeList->setFixedHeight(TypeList->sizeHintForRow(0) * TypeList->count() +
                             2 * TypeList->frameWidth());
    // Room for a source and a destination path of common length; a longer
    // one widens the dialog through its layout.
    resize(Twips::toPixels(7200), sizeHint().height());

    connect(SourceCommand, &QPushButton::clicked, this, &ImportForm::SourceCommand_Click);
    connect(OKCommand, &QPushButton::clicked, this, &ImportForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &ImportForm::CancelCommand_Click);
    DesignedControls::giveMnemonics(this);
}

// Builds caption|patterns pairs joined by bars. The first pair unites all formats,
// "*.qcb;*.mxp;*.mmf;*.otm;*.html;*.htm", then comes one pair for each filter name, and last all
// files. A format with two filter names, as the .otm one, gives two entries with the same pattern.
// Each pair in entries ends with a bar, which is why %3 and %4 stand together in the final text.
QString ImportForm::fileFilter()
{
    QStringList supported;
    QString entries;
    for (const ImportReaders::Format& format : ImportReaders::formats()) {
        const QString patterns = format.patterns();
        supported << patterns;
        for (const char* name : format.filterNames)
            if (name)
                entries += QStringLiteral("%1|%2|").arg(tr(name), patterns);
    }
    return QStringLiteral("%1|%2|%3%4|*.*")
        .arg(tr("Supported Files"), supported.join(u';'), entries, tr("All Files (*.*)"));
}

void ImportForm::showModally()
{
    // Blocks until the dialog is hidden. The hide() in OKCommand_Click or CancelCommand_Click is
    // what ends exec(), so the signal follows either way out.
    exec();
    Q_EMIT importEnded();
}

// The dialog is kept between imports while the open cookbook may change, so the destination is
// read again at each showing.
void ImportForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void ImportForm::Form_Activate()
{
    DestLabel->setText(tr("Destination: %1").arg(context_.CookbookPath));
}

void ImportForm::SourceCommand_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ImportForm.SourceCommand_Click"),
                Guard::ReportAndContinue);
    // Cancel keeps the file name the dialog had before.
    guard.quietly(ErrorNumbers::DialogCancelled);
    // When openFiles throws, as the quiet cancel number expects, both assignments are skipped and
    // the earlier choice stands. That is why the result goes to a local first.
    guard.run([&] {
        const QStringList chosen =
            context_.prompts.openFiles(fileFilter(), filterIndex_, lastFileName_);
        sourcePaths_ = chosen;
        lastFileName_ = chosen.value(0);
    });
    guard.run([&] { showSources(); });
    guard.run([&] {
        // The extension only preselects; the user may change the type afterwards.
        if (const auto type = ImportReaders::forFileName(SourcePath))
            showType(*type);
    });
}

void ImportForm::chooseSource(const QString& sourcePath, ImportReaders::Type type)
{
    chooseSources({sourcePath}, type);
}

void ImportForm::chooseSources(const QStringList& sourcePaths, ImportReaders::Type type)
{
    sourcePaths_ = sourcePaths;
    lastFileName_ = sourcePaths.value(0);
    showSources();
    showType(type);
}

// The reverse of the lookup in OKCommand_Click: finds the position of type in formats() and
// selects that row, such as row 4 for WebPageFile.
void ImportForm::showType(ImportReaders::Type type)
{
    const auto all = ImportReaders::formats();
    const auto row = std::find_if(
        all.begin(), all.end(), [type](const ImportReaders::Format& f) { return f.type == type; });
    TypeList->setCurrentRow(int(row - all.begin()));
}

// Sets SourcePath to the first of sourcePaths_, or to empty when there is none, so it must be
// called after every change of the list. With three files the label shows the first path "and 2
// more".
void ImportForm::showSources()
{
    SourcePath = sourcePaths_.value(0);
    if (SourcePath.isEmpty()) {
        SourceLabel->setText(tr("Source:"));
        return;
    }
    QString shown = SourcePath;
    if (sourcePaths_.size() > 1)
        shown = countedText("ImportForm", QT_TRANSLATE_N_NOOP("ImportForm", "%1 and %n more"),
                            QT_TRANSLATE_N_NOOP("ImportForm", "%1 and %n more"),
                            sourcePaths_.size() - 1)
                    .arg(SourcePath);
    SourceLabel->setText(tr("Source: %1").arg(shown));
}

void ImportForm::OKCommand_Click()
{
    // PercentProgress runs events in the middle of an import, so a click could arrive here again
    // before the first one has returned.
    if (running_)
        return;
    Guard guard(context_.errorReport, QStringLiteral("ImportForm.OKCommand_Click"),
                Guard::ReportAndContinue);
    const QList<QListWidgetItem*> selected = TypeList->selectedItems();
    if (selected.isEmpty()) {
        guard.run([&] {
            context_.prompts.messageBox(tr("Select the import file type from the list."),
                                        Prompts::OkOnly, Prompts::applicationTitle());
        });
        return;
    }
    if (SourcePath.isEmpty()) {
        guard.run([&] {
            context_.prompts.messageBox(tr("Choose the file to import with Select Source File."),
                                        Prompts::OkOnly, Prompts::applicationTitle());
        });
        return;
    }
    // The row indexes formats() directly; the constructor filled the list in that order.
    const ImportReaders::Type type =
        ImportReaders::formats()[size_t(TypeList->row(selected.first()))].type;
    // Only runPages takes a list. The other readers get SourcePath alone, so the further files
    // would be left out without a word.
    if (sourcePaths_.size() > 1 && type != ImportReaders::WebPageFile) {
        guard.run([&] {
            context_.prompts.messageBox(
                tr("Several files are imported together only as web pages. Choose one file "
                   "of this type, or the type Web page."),
                Prompts::OkOnly, Prompts::applicationTitle());
        });
        return;
    }
    // Reading, clearing the source and hiding are separate guard steps, in this order: runReader
    // needs sourcePaths_ and SourcePath, which the next step empties. lastFileName_ is left as it
    // is.
    guard.run([&] { runReader(type); });
    // A second Transfer does not bring the same recipes in twice by accident;
    // Select Source File still starts at the file.
    guard.run([&] {
        sourcePaths_.clear();
        showSources();
    });
    guard.run([&] { hide(); });
}

void ImportForm::CancelCommand_Click()
{
    // Hiding during an import would end exec() and emit importEnded while the reader is still
    // adding recipes.
    if (!running_)
        hide();
}

SourceEncoding ImportForm::chosenEncoding() const
{
    return SourceEncoding(EncodingList->currentData().toInt());
}

// The flag and the controls change together: the flag stops the click handlers, the disabled
// controls show that nothing can be chosen now.
void ImportForm::setBusy(bool busy)
{
    running_ = busy;
    for (QWidget* control : std::initializer_list<QWidget*>{SourceCommand, TypeList, EncodingList,
                                                            OKCommand, CancelCommand})
        control->setEnabled(!busy);
}

void ImportForm::runReader(ImportReaders::Type type)
{
    // Made anew for each transfer, so it writes to the database that is open at this moment.
    StoreImportSink sink(context_.database.get());
    PercentProgress progress(*PercentLabel);
    setBusy(true);
    {
        const MousePointer::BusyScope busy;
        // An empty removeCheck_ counts as unchecked, since calling an empty std::function would
        // throw. Both options are read at the start of the transfer, and the controls are disabled
        // by then.
        const ImportOptions options{removeCheck_ && removeCheck_(), chosenEncoding()};
        // Web pages go through runPages even when there is just one. Only the path of each page is
        // filled in, and the options are not passed on.
        if (type == ImportReaders::WebPageFile) {
            QList<WebPageSource> pages;
            for (const QString& path : sourcePaths_)
                pages.append({path, {}, {}, {}});
            ImportReaders::runPages(context_, sink, progress, pages);
        } else {
            ImportReaders::run(type, context_, sink, progress, options, SourcePath);
        }
    }
    // Comes before sink.finish(), so that an exception thrown there leaves the dialog enabled and
    // running_ false.
    setBusy(false);
    sink.finish();
}
