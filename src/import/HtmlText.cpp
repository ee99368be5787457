// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/HtmlText.h"

#include <QByteArray>
#include <QStringList>

#include <cstring>
#include <libxml/HTMLparser.h>

namespace {

// Turns marked-up text into plain text by feeding it to libxml2's push parser, whose callbacks
// append to a single UTF-8 buffer: text as it comes, and a newline at the start and end of each
// block element. The two public conversions differ only in what they do with those newlines: one
// folds them into spaces, the other keeps them as line ends. Text without markup or entities goes
// straight to that last step.
bool breaksText(const xmlChar* name)
{
    return HtmlText::breaksLine(reinterpret_cast<const char*>(name));
}

void addText(void* user, const xmlChar* text, int length)
{
    static_cast<QByteArray*>(user)->append(reinterpret_cast<const char*>(text), length);
}

void startElement(void* user, const xmlChar* name, const xmlChar**)
{
    if (breaksText(name))
        static_cast<QByteArray*>(user)->append('\n');
}

void endElement(void* user, const xmlChar* name)
{
    if (breaksText(name))
        static_cast<QByteArray*>(user)->append('\n');
}

void ignore(void*, const xmlChar*, int) {}

QString parsed(const QString& html)
{
    static htmlSAXHandler handler = [] {
        htmlSAXHandler h;
        std::memset(&h, 0, sizeof h);
        h.startElement = startElement;
        h.endElement = endElement;
        h.characters = addText;
        h.ignorableWhitespace = addText;
        h.cdataBlock = ignore; // a script or style inside a text is no text
        return h;
    }();
    // Passed to the parser as user data; the callbacks cast it back to QByteArray, so the two
    // types must stay in step.
    QByteArray out;
    const QByteArray utf8 = html.toUtf8();
    htmlParserCtxtPtr context =
        htmlCreatePushParserCtxt(&handler, &out, nullptr, 0, nullptr, XML_CHAR_ENCODING_UTF8);
    if (!context)
        throw std::bad_alloc();
    htmlCtxtUseOptions(context, HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                                    HTML_PARSE_NONET | HTML_PARSE_IGNORE_ENC);
    // A leading text would otherwise be taken for the document's name.
    htmlParseChunk(context, "<body>", 6, 0);
    // The parser takes lengths as int, so the text goes in pieces of at most 1 MB: 2.5 MB is
    // passed as 1, 1 and 0.5 MB.
    for (qsizetype at = 0; at < utf8.size(); at += 1 << 20)
        htmlParseChunk(context, utf8.constData() + at,
                       int(std::min<qsizetype>(utf8.size() - at, 1 << 20)), 0);
    // The final flag makes the parser deliver what it still holds back and close the open
    // elements.
    htmlParseChunk(context, nullptr, 0, 1);
    htmlFreeParserCtxt(context);
    return QString::fromUtf8(out);
}

bool needsParser(const QString& text)
{
    return text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('&'));
}

} // namespace

namespace HtmlText {

QString plain(const QString& html)
{
    return (needsParser(html) ? parsed(html) : html).simplified();
}

QString lines(const QString& html)
{
    return collapseLines(needsParser(html) ? parsed(html) : html);
}

bool breaksLine(const char* element)
{
    static const char* const blocks[] = {
        "p",   "div",    "li",    "br",      "ol",      "ul",     "dl",     "dt",
        "dd",  "tr",     "td",    "th",      "h1",      "h2",     "h3",     "h4",
        "h5",  "h6",     "table", "section", "article", "header", "footer", "blockquote",
        "pre", "figure", "aside", "hr",      "main"};
    for (const char* block : blocks) {
        if (qstricmp(element, block) == 0)
            return true;
    }
    return false;
}

QString collapseLines(const QString& text)
{
    QStringList kept;
    // For example "  2  eggs \n\n milk" becomes "2 eggs\nmilk": the empty middle line is dropped.
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const QString collapsed = line.toString().simplified();
        if (!collapsed.isEmpty())
            kept.append(collapsed);
    }
    return kept.join(QLatin1Char('\n'));
}

} // namespace HtmlText
