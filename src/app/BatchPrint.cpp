// SPDX-License-Identifier: GPL-3.0-or-later
// The print command, in the print helper only: it links the window system's
// libraries, which the batch tool itself does not load.
#include "app/BatchArguments.h"
#include "app/BatchCommands.h"
#include "app/BatchPrompts.h"
#include "app/BatchSteps.h"
#include "app/BatchTool.h"
#include "frame/Guard.h"
#include "print/IndexCards.h"
#include "print/LayoutProgress.h"
#include "print/PageLayout.h"
#include "print/PrintChoices.h"
#include "print/PrintSettings.h"
#include "print/engine/PdfTarget.h"
#include "print/engine/PrintEngine.h"
#include "store/AppContext.h"
#include "store/CookbookOverwrite.h"

#include <QPageSize>
#include <memory>

namespace BatchCommands {

using namespace BatchSteps;

namespace {

// Prints the selected recipes into a PDF file and writes the page count to stdout. The command
// line is checked in full before the cookbook is opened, then the selection is opened, and only
// then does the layout run under the guard. Stored print settings are loaded first and the index
// card options laid over them. The layout requires a progress object, and this one ignores its
// calls.
class SilentLayout : public LayoutProgress {
public:
    void recipe(qint64, qint64) override {}
};

// A paper by its QPageSize key or name ("A4", "Letter", "Legal"); false when none is.
bool paperNamed(const QString& name, QPageSize::PageSizeId& id)
{
    // The first paper whose key or name matches wins, ignoring case; without a match id keeps its
    // value.
    for (int code = 0; code < QPageSize::LastPageSize; ++code) {
        const QPageSize size{QPageSize::PageSizeId(code)};
        if (size.key().compare(name, Qt::CaseInsensitive) == 0 ||
            size.name().compare(name, Qt::CaseInsensitive) == 0) {
            id = QPageSize::PageSizeId(code);
            return true;
        }
    }
    return false;
}

bool cardNamed(const QString& name, PrintChoices::Card& card)
{
    for (PrintChoices::Card each :
         {PrintChoices::SmallCard, PrintChoices::LargeCard, PrintChoices::BigCard}) {
        // Captions are compared with their spaces removed and, unlike paper names, with case
        // counting, so a name typed with a space never matches.
        if (QString(IndexCards::of(each).caption).remove(u' ') == name) {
            card = each;
            return true;
        }
    }
    return false;
}

} // namespace

int printScope(AppContext& context, BatchPrompts& prompts, const BatchArguments& args)
{
    QString query;
    if (!scopeQuery(args, query))
        return BatchTool::WrongUsage;
    const QString pdf = args.value(QStringLiteral("pdf"));
    if (pdf.isEmpty())
        return args.wrongUsage(
            QCoreApplication::translate("BatchPrint", "give the PDF file with --pdf"));
    const QString cards = args.value(QStringLiteral("cards"));
    PrintChoices::Card card = PrintChoices::LargeCard;
    if (!cards.isEmpty() && !cardNamed(cards, card))
        return args.unknown(QStringLiteral("card"), cards);
    // Index cards are printed for one recipe only, as File > Print > Recipe allows.
    if (!cards.isEmpty() &&
        !args.value(QStringLiteral("scope")).startsWith(QLatin1String("recipe:")))
        return args.wrongUsage(
            QCoreApplication::translate("BatchPrint", "--cards goes with --scope recipe:ID only"));
    QPageSize::PageSizeId paperId = PrintEngine::defaultPaper();
    const QString paper = args.value(QStringLiteral("paper"));
    if (!paper.isEmpty() && !paperNamed(paper, paperId))
        return args.unknown(QStringLiteral("paper"), paper);
    const QString book = args.at(0);
    if (!openCookbook(context, prompts, book))
        return BatchTool::Failed;

    Guard guard(context.errorReport, QStringLiteral("QuelboBatch.Print"), Guard::ReportAndAsk);
    bool empty = false;
    if (!openSelection(context, guard, query, empty))
        return empty ? BatchTool::Success : BatchTool::Failed;

    // Quick Print with the stored check boxes, fonts, format and margins.
    PrintChoices choices;
    PrintSettings::loadOptions(context.settings, choices);
    PrintSettings::loadFields(context.settings, choices);
    choices.IndexEnabled = !cards.isEmpty();
    if (choices.IndexEnabled) {
        choices.IndexCheck = true;
        choices.card = card;
    }

    // The open cookbook, or another one, never silently becomes the PDF.
    if (CookbookOverwrite::refusePdfTarget(pdf, context.CookbookPath, context.prompts))
        return BatchTool::Failed;
    PrintEngine engine;
    std::unique_ptr<PdfTarget> target;
    const auto layOut = [&](const QString& path) {
        bool laidOut = false;
        guard.run([&] {
            // A target that cannot take the file is refused before the layout.
            target = std::make_unique<PdfTarget>(path);
            engine.setPaperSizeCode(paperId);
            if (choices.indexCardMode()) {
                const IndexCards::Geometry geometry = IndexCards::of(card);
                engine.setPageOrientation(PrintEngine::Landscape);
                engine.setPaperHeightTwips(geometry.paperHeight);
                engine.setPaperWidthTwips(geometry.paperWidth);
            }
            engine.setPrinter(target.get());
            engine.PreviewMode = false;
            SilentLayout progress;
            PageLayout(context, engine, progress).RefreshCB(choices);
            laidOut = true;
        });
        return laidOut && !prompts.failureReported();
    };
    // The PDF to stdout is made as a file first: the PDF writer puts its
    // table of contents in at the end.
    if (isStandardStream(pdf)
            ? !throughStandardOutput(context, prompts, QStringLiteral("print.pdf"), layOut)
            : !layOut(pdf))
        return BatchTool::Failed;
    tell(pdf, QByteArray::number(engine.DocumentPageCount()) + '\n');
    return BatchTool::Success;
}

} // namespace BatchCommands
