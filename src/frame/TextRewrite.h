// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class Prompts;

// The text functions behind Edit > Replace and Edit > Remove Carriage Returns.
// A line break is CR LF, as in the stored recipe texts.
class TextRewrite {
    Q_DECLARE_TR_FUNCTIONS(TextRewrite)

public:
    // The text with every occurrence of find replaced, comparing without
    // regard to case. The search goes on right after each inserted
    // replacement, so a replacement that contains find is never replaced
    // again. An empty find leaves the text as it is.
    static QString ReplaceString(const QString& text, const QString& find,
                                 const QString& replacement);

    // Asks whether to join the lines of text; on Yes every CR LF becomes one
    // space (a lone CR or LF stays), on No the text comes back unchanged. An
    // empty text only shows how to select one, and gives an empty text.
    static QString RemoveLineFeeds(Prompts& prompts, const QString& text);
};
