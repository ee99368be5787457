// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/TextRewrite.h"

#include "frame/Prompts.h"

// Rewrites a text and returns the result, leaving the caller's text as it was. ReplaceString()
// builds a new string from the pieces between matches, while RemoveLineFeeds() first asks through
// Prompts and then works on a copy.
QString TextRewrite::ReplaceString(const QString& text, const QString& find,
                                   const QString& replacement)
{
    if (find.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(find, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(find, from, Qt::CaseInsensitive)) {
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        // Advancing by the length of find, which is not empty here, guarantees an end. "Egg, egg"
        // with "egg" to "eggs" matches at 0 and 5 and gives "eggs, eggs".
        from = at + find.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

QString TextRewrite::RemoveLineFeeds(Prompts& prompts, const QString& text)
{
    if (text.isEmpty()) {
        prompts.messageBox(tr("Please select the text area which the carriage returns will be "
                              "removed from."),
                           Prompts::OkOnly, Prompts::applicationTitle());
        return QString();
    }
    if (prompts.messageBox(tr("Remove carriage returns from the highlighted area?"), Prompts::YesNo,
                           Prompts::applicationTitle()) != Prompts::Yes)
        return text;
    QString joined = text;
    // An empty line between paragraphs is two breaks in a row and so leaves two spaces.
    return joined.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}
