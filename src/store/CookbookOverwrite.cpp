// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CookbookOverwrite.h"

#include "frame/FileNames.h"
#include "frame/Prompts.h"
#include "store/CookbookSchema.h"
#include "store/Database.h"
#include "store/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace CookbookOverwrite {

// Guards cookbooks against being overwritten by other output. isCookbook inspects the file, ask
// words the question for the kind of output, and mayReplace joins the two, while refusePdfTarget
// adds a flat refusal for the open cookbook. The functions only answer; replacing the file is left
// to the caller.
bool isCookbook(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    // An SQLite file begins with these 15 characters and a zero byte, hence the explicit 16. An
    // empty or shorter file yields fewer bytes and does not match.
    if (!file.open(QIODevice::ReadOnly) || file.read(16) != QByteArray("SQLite format 3", 16))
        return false;
    file.close();
    try {
        const std::unique_ptr<Database> database = Workspace().openDatabase(path, true);
        return CookbookSchema::missingCookbookTable(*database).isEmpty();
    } catch (...) {
        // Only files with the SQLite header get this far. A wrong yes costs the user one question,
        // a wrong no could cost the recipes.
        return true;
    }
}

bool mayReplace(const QString& target, Output output, Prompts& prompts)
{
    // The question is put only when target is a cookbook; any answer but Yes keeps the file.
    return !isCookbook(target) || ask(target, output, prompts) == Prompts::Yes;
}

int ask(const QString& target, Output output, Prompts& prompts)
{
    const QString shown = QDir::toNativeSeparators(target);
    QString text;
    // There is no default case: a new Output value needs its own text here, or the question would
    // be empty.
    switch (output) {
    case Output::Pdf:
        text = QCoreApplication::translate("CookbookOverwrite",
                                           "%1 is a cookbook. Saving the PDF file under its name "
                                           "deletes every recipe in it. Do you want to replace "
                                           "the cookbook with the PDF file?");
        break;
    case Output::Text:
        text = QCoreApplication::translate("CookbookOverwrite",
                                           "%1 is a cookbook. Saving the text file under its name "
                                           "deletes every recipe in it. Do you want to replace "
                                           "the cookbook with the text file?");
        break;
    case Output::NewCookbook:
        text = QCoreApplication::translate("CookbookOverwrite",
                                           "%1 is a cookbook. Making a new, empty cookbook under "
                                           "its name deletes every recipe in it. Do you want to "
                                           "replace the cookbook with a new one?");
        break;
    }
    // The second of the Yes and No buttons is No, so pressing Enter keeps the cookbook.
    return prompts.messageBox(text.arg(shown),
                              Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2,
                              Prompts::applicationTitle());
}

bool refusePdfTarget(const QString& target, const QString& cookbookPath, Prompts& prompts)
{
    // Tested before mayReplace, so the open cookbook gets no question that a Yes could answer.
    if (FileNames::isSameFile(target, cookbookPath)) {
        prompts.messageBox(QCoreApplication::translate("CookbookOverwrite",
                                                       "%1 is the open cookbook. The PDF file "
                                                       "cannot take its place; choose another "
                                                       "file.")
                               .arg(QDir::toNativeSeparators(target)),
                           Prompts::OkOnly + Prompts::Exclamation, Prompts::applicationTitle());
        return true;
    }
    // The sense turns round here: Yes to replacing another cookbook makes mayReplace true and this
    // result false, and the print may go on.
    return !mayReplace(target, Output::Pdf, prompts);
}

} // namespace CookbookOverwrite
