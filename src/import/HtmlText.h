// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Text values of a web page's recipe data as a person reads them: markup
// taken out and entities decoded by libxml2's HTML parser, runs of white
// space made one space. Texts without "<" or "&" skip the parser.
namespace HtmlText {

// One line.
QString plain(const QString& html);
// One line per block of the markup (paragraph, list item, line break), each
// collapsed; empty lines dropped. Line breaks in the text itself count too.
QString lines(const QString& html);
// Each line of text collapsed, empty lines dropped.
QString collapseLines(const QString& text);
// Whether the start and end of the element (a tag name in any case) break
// the text of a block, as a browser shows it: p, li, br, div, h1...
bool breaksLine(const char* element);

} // namespace HtmlText
