// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportCommands.h"

#include "browser/BrowserState.h"
#include "browser/RecipeEditor.h"
#include "browser/RecipeLists.h"
#include "frame/Guard.h"
#include "frame/MousePointer.h"
#include "frame/Prompts.h"
#include "import/ImportAddressForm.h"
#include "import/ImportForm.h"
#include "import/ImportReaders.h"
#include "import/ProgressSink.h"
#include "import/StoreImportSink.h"
#include "import/WebFetch.h"
#include "store/AppContext.h"
#include "store/Database.h"

#include <QProgressDialog>

// Runs the import commands, from files and from a web address, each under a guard that reports a
// failure and goes on. Both routes first have the editor save the open recipe and stop if that
// returns false, then import through a dialog, and finally reload the chapters and recipe lists.
// The web route asks for an address, fetches the page behind a cancellable progress window, and
// passes the downloaded file to the page reader, which writes into the open database.
ImportCommands::ImportCommands(AppContext& context, BrowserState& state, RecipeLists& lists,
                               RecipeEditor& editor, std::function<bool()> removeCheck,
                               QWidget* dialogParent)
    : context_(context), state_(state), lists_(lists), editor_(editor),
      removeCheck_(std::move(removeCheck)), dialogParent_(dialogParent)
{
}

ImportForm& ImportCommands::importForm()
{
    // Created on first use and then used again for later imports.
    if (!importForm_)
        importForm_ = new ImportForm(context_, removeCheck_, dialogParent_);
    return *importForm_;
}

void ImportCommands::ImportMenuClick()
{
    // Without a type the form is opened with no sources chosen for it.
    runImportForm({}, std::nullopt);
}

void ImportCommands::importFile(const QString& sourcePath, ImportReaders::Type type)
{
    runImportForm({sourcePath}, type);
}

void ImportCommands::importFiles(const QStringList& sourcePaths, ImportReaders::Type type)
{
    runImportForm(sourcePaths, type);
}

void ImportCommands::runImportForm(const QStringList& sourcePaths,
                                   std::optional<ImportReaders::Type> type)
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.ImportMenuClick"),
                Guard::ReportAndContinue);
    // Stays true if the save throws, since the assignment is then never made; only a false answer
    // from saveIfChanged stops the import.
    bool saved = true;
    guard.run([&] { saved = editor_.saveIfChanged(true); });
    if (!saved)
        return;
    guard.run([&] {
        if (type)
            importForm().chooseSources(sourcePaths, *type);
        importForm().showModally();
    });
    refresh(guard);
}

void ImportCommands::refresh(Guard& guard)
{
    // Whatever happened in the dialog, the chapters and recipes it added are shown.
    guard.run([&] { lists_.reopenChapters(); });
    // A guarded step of its own, so a failure to reopen the chapters does not keep the lists from
    // being filled.
    guard.run([&] { lists_.FillChapterComboListAndFields(); });
}

void ImportCommands::ImportAddressClick()
{
    importAddress(QString());
}

void ImportCommands::importAddress(const QString& address)
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.ImportAddressClick"),
                Guard::ReportAndContinue);
    bool saved = true;
    guard.run([&] { saved = editor_.saveIfChanged(true); });
    if (!saved)
        return;
    if (!addressForm_)
        addressForm_ = new ImportAddressForm(dialogParent_);
    // Remains empty if asking fails, which then ends the command just as Cancel does.
    QString chosen;
    guard.run([&] { chosen = addressForm_->ask(address); });
    if (chosen.isEmpty())
        return;
    guard.run([&] { fetchAndImport(chosen); });
    // Runs after a failed or cancelled fetch as well, because fetchAndImport returns nothing that
    // would tell them apart.
    refresh(guard);
}

namespace {

// Reading one fetched page takes no time worth showing.
class NoProgress : public ProgressSink {
public:
    void progress(double) override {}
};

} // namespace

void ImportCommands::fetchAndImport(const QString& address)
{
    WebFetch fetch;
    // A range of 0 to 0 shows a busy bar, which stays until the page's size is known.
    QProgressDialog progress(tr("Fetching %1").arg(address), tr("Cancel"), 0, 0, dialogParent_);
    progress.setObjectName(QStringLiteral("FetchProgress"));
    progress.setWindowTitle(Prompts::applicationTitle());
    progress.setWindowModality(Qt::WindowModal);
    // The dialog would otherwise wait some seconds before it appeared.
    progress.setMinimumDuration(0);
    // With closing and resetting off, the window stays up when the bar reaches its maximum, until
    // the fetch itself returns.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    QObject::connect(&progress, &QProgressDialog::canceled, &fetch, &WebFetch::cancel);
    QObject::connect(&fetch, &WebFetch::received, &progress,
                     [&progress](qint64 bytes, qint64 total) {
                         // In KB: a page's size passes what the bar's int holds in bytes only above
                         // 2 GB.
                         progress.setMaximum(total > 0 ? int(total >> 10) : 0);
                         // A page of 300000 bytes gives a maximum of 292, and 150000 received
                         // bytes put the bar at 146. With an unknown total both are 0 and the bar
                         // stays busy.
                         progress.setValue(total > 0 ? int(bytes >> 10) : 0);
                     });
    progress.show();
    const bool fetched = fetch.run(address);
    progress.hide();
    if (!fetched) {
        // The user who cancelled knows why nothing was imported, so only a real failure gets a
        // message.
        if (!fetch.cancelled())
            context_.prompts.messageBox(fetch.failure(), Prompts::OkOnly + Prompts::Exclamation,
                                        Prompts::applicationTitle());
        return;
    }
    StoreImportSink sink(context_.database.get());
    NoProgress silent;
    {
        // The busy pointer lasts for this block only and is gone before the sink finishes.
        const MousePointer::BusyScope busy;
        // The reader is given both the address the fetch ended at and the one the user entered,
        // which can differ after a redirect.
        ImportReaders::runPages(context_, sink, silent,
                                {{fetch.path(), fetch.finalAddress(), fetch.charset(), address}});
    }
    sink.finish();
}
