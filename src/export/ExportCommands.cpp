// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportCommands.h"

#include "browser/BrowserState.h"
#include "browser/RecipeEditor.h"
#include "browser/RecipeLists.h"
#include "export/ClipboardCopy.h"
#include "export/ClipboardSink.h"
#include "export/ExportForm.h"
#include "export/ExportProgress.h"
#include "export/PreferencesForm.h"
#include "export/Selections.h"
#include "frame/ErrorNumbers.h"
#include "frame/EventPacer.h"
#include "frame/Guard.h"
#include "frame/MousePointer.h"
#include "store/AppContext.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Runs the preferences, clipboard copy and export commands of the File menu. A copy or export
// passes a function that yields its query to a shared routine, which first stores a changed
// recipe, then opens the context's main recordset on that query. The clipboard copy and the export
// dialog both read this recordset from the context, so it must be open before either runs. Each
// command has its own Guard, and the writing step runs only when opening succeeded.
class SystemClipboard : public ClipboardSink {
public:
    void clear() override { QGuiApplication::clipboard()->clear(); }
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

// The copy has no progress line; it lets pending window events run every
// EventPacer interval.
class PendingEvents : public ExportProgress {
public:
    // Both numbers go unused because nothing is displayed; the pacer alone decides when events
    // run, so a copy of many short recipes does not stop for them at each one.
    void recipe(qint64, qint64) override
    {
        if (pacer_.due())
            EventPacer::runEvents();
    }

private:
    EventPacer pacer_;
};

} // namespace

ExportCommands::ExportCommands(AppContext& context, BrowserState& state, RecipeLists& lists,
                               RecipeEditor& editor, std::function<const OptionsForm&()> options,
                               QWidget* dialogParent)
    : context_(context), state_(state), lists_(lists), editor_(editor),
      options_(std::move(options)), dialogParent_(dialogParent)
{
}

PreferencesForm& ExportCommands::preferencesForm()
{
    if (!preferencesForm_)
        preferencesForm_ = new PreferencesForm(context_, dialogParent_);
    return *preferencesForm_;
}

ExportForm& ExportCommands::exportForm()
{
    // The form is built once but receives functions, not values, so a preference changed between
    // two exports still reaches the second.
    if (!exportForm_)
        exportForm_ = new ExportForm(
            context_, [this] { return preferences(); }, options_, dialogParent_);
    return *exportForm_;
}

ExportPreferences ExportCommands::preferences()
{
    return preferencesForm().preferences();
}

void ExportCommands::FileMenuPref_Click()
{
    Guard guard(context_.errorReport, QStringLiteral("ViewCookbook.FileMenuPref_Click"),
                Guard::ReportAndContinue);
    guard.run([&] { preferencesForm().exec(); });
}

void ExportCommands::FileMenuCCRF_Click()
{
    copy("ViewCookbook.FileMenuCCRF_Click", [] { return Selections::recipeFile(); });
}

void ExportCommands::FileMenuCCCh_Click()
{
    // The lambda reads the id only when openSelection calls it, after the changed recipe was
    // stored, so an id altered by storing is the one used.
    copy("ViewCookbook.FileMenuCCCh_Click",
         [this] { return Selections::chapter(context_.CurrentChapterID); });
}

void ExportCommands::FileMenuCCRec_Click()
{
    copy("ViewCookbook.FileMenuCCRec_Click",
         [this] { return Selections::recipe(context_.CurrentRecipeID); });
}

void ExportCommands::FileMenuCCSR_Click()
{
    copy("ViewCookbook.FileMenuCCSR_Click", [this] { return context_.SearchSQL; });
}

void ExportCommands::FileMenuExportRF_Click()
{
    exportSelection("ViewCookbook.FileMenuExportRF_Click", [] { return Selections::recipeFile(); });
}

void ExportCommands::FileMenuExportCh_Click()
{
    exportSelection("ViewCookbook.FileMenuExportCh_Click",
                    [this] { return Selections::chapter(context_.CurrentChapterID); });
}

void ExportCommands::FileMenuExportRec_Click()
{
    exportSelection("ViewCookbook.FileMenuExportRec_Click",
                    [this] { return Selections::recipe(context_.CurrentRecipeID); });
}

void ExportCommands::FileMenuExportSR_Click()
{
    exportSelection("ViewCookbook.FileMenuExportSR_Click", [this] { return context_.SearchSQL; });
}

bool ExportCommands::openSelection(Guard& guard, const std::function<QString()>& query)
{
    // An empty selection ends the command without an error report.
    guard.quietly(ErrorNumbers::NoCurrentRecord, Guard::Leave);
    bool saved = true;
    guard.run([&] { saved = editor_.saveIfChanged(true); });
    if (!saved)
        return false;
    // Turns true only after openMainRecordset has returned; an error while building or opening the
    // query leaves it false, and the callers then keep away from the main recordset.
    bool opened = false;
    guard.run([&] {
        Selections::openMainRecordset(context_, query());
        opened = true;
    });
    return opened;
}

void ExportCommands::copy(const char* location, const std::function<QString()>& query)
{
    Guard guard(context_.errorReport, QLatin1String(location), Guard::ReportAndContinue);
    if (openSelection(guard, query))
        guard.run([&] { CopyToClipboard(); });
}

void ExportCommands::CopyToClipboard()
{
    const MousePointer::BusyScope busy;
    SystemClipboard clipboard;
    PendingEvents progress;
    // Taken once as a copy: window events run during the walk, and a preference changed meanwhile
    // must not alter the text halfway.
    const ExportPreferences current = preferences();
    ClipboardCopy(context_, current, clipboard, progress).CopyToClipboard(*context_.mainRecordset);
}

void ExportCommands::exportSelection(const char* location, const std::function<QString()>& query)
{
    Guard guard(context_.errorReport, QLatin1String(location), Guard::ReportAndContinue);
    if (!openSelection(guard, query))
        return;
    guard.run([&] { exportForm().exec(); });
    // A cookbook export can delete recipes from the open cookbook, so the list and the fields are
    // filled again, also after Cancel. This is a guard step of its own, so an error reported from
    // the dialog does not skip it.
    guard.run([&] {
        state_.FillMode = BrowserState::RecipeFill::Edit;
        lists_.FillRecipeList();
        editor_.FillRecipeFields();
    });
}
