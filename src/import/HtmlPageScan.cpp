// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/HtmlPageScan.h"

#include "import/HtmlText.h"

#include <QHash>
#include <QJsonArray>
#include <QScopeGuard>

#include <cstring>
#include <exception>
#include <libxml/HTMLparser.h>
#include <libxml/parserInternals.h>

namespace {

// libxml2's HTML parser hands tag and attribute names in lower case.
bool is(const char* a, const char* b)
{
    // Comparing the first characters settles most mismatches without a call to strcmp; both
    // pointers must be non-null.
    return a[0] == b[0] && std::strcmp(a, b) == 0;
}

// The attribute that holds a microdata value instead of the text.
const char* valueAttribute(const char* name)
{
    // A null result means that the element's text is its value. The time element is not listed
    // here, since startElement falls back to its datetime attribute.
    if (is(name, "meta"))
        return "content";
    if (is(name, "a") || is(name, "link") || is(name, "area"))
        return "href";
    if (is(name, "img") || is(name, "audio") || is(name, "video") || is(name, "source") ||
        is(name, "embed") || is(name, "iframe") || is(name, "track"))
        return "src";
    if (is(name, "object"))
        return "data";
    if (is(name, "data") || is(name, "meter"))
        return "value";
    return nullptr;
}

QString text(const char* value)
{
    return QString::fromUtf8(value).simplified();
}

// "https://schema.org/Recipe http://schema.org/Thing" -> Recipe, Thing
QStringList typeNames(const char* itemtype)
{
    QStringList names;
    for (const QString& type :
         QString::fromUtf8(itemtype).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype cut =
            std::max(type.lastIndexOf(QLatin1Char('/')), type.lastIndexOf(QLatin1Char('#')));
        names.append(type.mid(cut + 1).trimmed());
    }
    return names;
}

// Which visible list a class attribute marks, by the words sites use.
int listKindOf(const char* classes)
{
    // Looked for in place: most elements of a page have a class.
    if (strcasestr(classes, "ingredient"))
        return 0;
    // The result indexes lists_: 0 is Ingredients, 1 is Steps. Ingredients were tested first, so a
    // class such as "ingredient-step" counts as an ingredient list.
    for (const char* word : {"instruction", "direction", "method", "step"}) {
        if (strcasestr(classes, word))
            return 1;
    }
    return -1;
}

} // namespace

QByteArray HtmlPageScan::charsetOf(const QByteArray& contentType)
{
    // Searched in a lower-case copy but cut from the original, so the name keeps its case. In
    // text/html; charset="UTF-8" the word is found at 11, the name starts at 19, and the quotes
    // are taken off below.
    const qsizetype at = contentType.toLower().indexOf("charset=");
    if (at < 0)
        return QByteArray();
    QByteArray name = contentType.mid(at + 8);
    const qsizetype end = name.indexOf(';');
    if (end >= 0)
        name.truncate(end);
    name = name.trimmed();
    if (name.startsWith('"') || name.startsWith('\''))
        name = name.mid(1, name.size() - 2);
    return name.trimmed();
}

// What libxml2's input callback reads from: the source's current block.
struct HtmlPageScan::Reading {
    const Source& source;
    QByteArray block;
    // Bytes of block already handed to the parser; block is used up when this equals its size.
    qsizetype at = 0;
    std::exception_ptr failure;

    // Follows libxml2's read contract: the number of bytes written to buffer, 0 at the end of the
    // page, -1 on failure.
    static int next(void* context, char* buffer, int room)
    {
        auto& self = *static_cast<Reading*>(context);
        try {
            // Both are zero at the start, so the first call fetches the first block. An empty
            // block from the source ends the page at once.
            while (self.at == self.block.size()) {
                self.block = self.source();
                self.at = 0;
                if (self.block.isEmpty())
                    return 0;
            }
        } catch (...) {
            // Nothing may be thrown through libxml2.
            self.failure = std::current_exception();
            return -1;
        }
        // A block larger than room is given out over several calls: 10000 bytes with room for 4000
        // go as 4000, 4000 and 2000.
        const int part = int(std::min<qsizetype>(room, self.block.size() - self.at));
        std::memcpy(buffer, self.block.constData() + self.at, size_t(part));
        self.at += part;
        return part;
    }
};

// Bridges libxml2's C callbacks to the scan's private members; user is the HtmlPageScan that
// read() stored as the context's userData.
struct HtmlPageScan::Handler {
    static HtmlPageScan& scan(void* user) { return *static_cast<HtmlPageScan*>(user); }
    static void start(void* user, const xmlChar* name, const xmlChar** attributes)
    {
        scan(user).startElement(reinterpret_cast<const char*>(name),
                                reinterpret_cast<const char**>(attributes));
    }
    static void end(void* user, const xmlChar* name)
    {
        scan(user).endElement(reinterpret_cast<const char*>(name));
    }
    static void characters(void* user, const xmlChar* text, int length)
    {
        scan(user).characters(reinterpret_cast<const char*>(text), length);
    }
    static void script(void* user, const xmlChar* text, int length)
    {
        HtmlPageScan& self = scan(user);
        // The parser reports the content of style elements and of other scripts here too;
        // inScript_ is set only for JSON-LD, so the rest is dropped.
        if (!self.inScript_ || self.scriptTooLong_)
            return;
        // Tested before appending, as a script may come in several pieces; script_ never grows
        // beyond LargestScript. Once over, what was gathered is released and endElement leaves the
        // script out.
        if (self.script_.size() + length > LargestScript) {
            self.scriptTooLong_ = true;
            self.script_.clear();
            return;
        }
        self.script_.append(reinterpret_cast<const char*>(text), length);
    }
};

HtmlPageScan::HtmlPageScan() = default;

HtmlPageScan::~HtmlPageScan() = default;

// Nothing gathered earlier is cleared here, so each page needs a scan of its own. The parser's
// result is not looked at: a malformed page simply yields what was found in it.
void HtmlPageScan::read(const Source& source)
{
    static const htmlSAXHandler handler = [] {
        htmlSAXHandler h;
        std::memset(&h, 0, sizeof h);
        h.startElement = Handler::start;
        h.endElement = Handler::end;
        h.characters = Handler::characters;
        // White space between elements must reach the collected texts as well, or words on either
        // side of it would run together.
        h.ignorableWhitespace = Handler::characters;
        h.cdataBlock = Handler::script;
        return h;
    }();
    htmlParserCtxtPtr context = htmlNewParserCtxt();
    if (!context)
        throw std::bad_alloc();
    const auto freeContext = qScopeGuard([context] { htmlFreeParserCtxt(context); });
    // The table is copied into the one the context already owns, so freeing the context never
    // touches the static handler.
    std::memcpy(context->sax, &handler, sizeof handler);
    context->userData = this;
    // The bytes come as UTF-8 whatever the page declares; a script that
    // holds "</p>" in a text does not end there.
    htmlCtxtUseOptions(context, HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                                    HTML_PARSE_NONET | HTML_PARSE_IGNORE_ENC);
    // The input buffer keeps a pointer to this local, so it must live until parsing is over. It is
    // destroyed before freeContext runs, which does no harm because no close callback is given.
    Reading reading{source, {}, 0, {}};
    xmlParserInputBufferPtr buffer =
        xmlParserInputBufferCreateIO(&Reading::next, nullptr, &reading, XML_CHAR_ENCODING_UTF8);
    if (!buffer)
        throw std::bad_alloc();
    xmlParserInputPtr input = xmlNewIOInputStream(context, buffer, XML_CHAR_ENCODING_UTF8);
    if (!input) {
        xmlFreeParserInputBuffer(buffer);
        throw std::bad_alloc();
    }
    if (inputPush(context, input) < 0) {
        xmlFreeInputStream(input);
        throw std::bad_alloc();
    }
    // The pull parser, unlike the push parser, drops the input it has parsed.
    htmlParseDocument(context);
    // Only here, with the parser's C frames gone, can the source's exception travel on;
    // freeContext still releases the context.
    if (reading.failure)
        std::rethrow_exception(reading.failure);
}

int HtmlPageScan::currentItem() const
{
    // Each element carries the item its content belongs to, so the innermost open element answers
    // without a search up the stack.
    return elements_.isEmpty() ? -1 : elements_.constLast().inItem;
}

// Takes the attributes in one pass, then handles page data, visible lists and microdata in that
// order. The element is pushed last, because the steps before it need the stack as its parent left
// it.
void HtmlPageScan::startElement(const char* name, const char** attributes)
{
    const char* itemprop = nullptr;
    const char* itemtype = nullptr;
    bool itemscope = false;
    const char* rel = nullptr;
    const char* href = nullptr;
    const char* property = nullptr;
    const char* content = nullptr;
    const char* type = nullptr;
    const char* datetime = nullptr;
    const char* charset = nullptr;
    const char* httpEquiv = nullptr;
    const char* classes = nullptr;
    const char* valueName = valueAttribute(name);
    const char* value = nullptr;
    // The array holds name and value pairs and ends with a null name; it is null itself for an
    // element without attributes. An attribute without a value, such as a bare itemscope, is read
    // as an empty string.
    for (const char** a = attributes; a && a[0]; a += 2) {
        const char* attribute = a[0];
        const char* v = a[1] ? a[1] : "";
        if (is(attribute, "itemprop"))
            itemprop = v;
        else if (is(attribute, "itemscope"))
            itemscope = true;
        else if (is(attribute, "itemtype"))
            itemtype = v;
        else if (is(attribute, "rel"))
            rel = v;
        else if (is(attribute, "href"))
            href = v;
        else if (is(attribute, "property"))
            property = v;
        else if (is(attribute, "content"))
            content = v;
        else if (is(attribute, "type"))
            type = v;
        else if (is(attribute, "datetime"))
            datetime = v;
        else if (is(attribute, "charset"))
            charset = v;
        else if (is(attribute, "http-equiv"))
            httpEquiv = v;
        else if (is(attribute, "class"))
            classes = v;
        // Kept out of the chain above because the value attribute can be one already matched
        // there: a meta's content serves both as content and as value.
        if (valueName && is(attribute, valueName))
            value = v;
    }

    if (is(name, "script")) {
        // A prefix test, so parameters after the type, as in "application/ld+json; charset=utf-8",
        // do not matter.
        inScript_ = type && QByteArray(type).trimmed().toLower().startsWith("application/ld+json");
        script_.clear();
        scriptTooLong_ = false;
    } else if (is(name, "title") && title_.isEmpty() && currentItem() < 0) {
        inTitle_ = true;
        titleText_.clear();
    } else if (is(name, "link") && rel && href && canonical_.isEmpty()) {
        // The rel attribute is a list of words in any case, so "Canonical nofollow" matches too.
        // The first address that is not empty wins.
        if (QByteArray(rel).toLower().split(' ').contains("canonical"))
            canonical_ = text(href);
    } else if (is(name, "meta") && metaCharset_.isEmpty() && (charset || httpEquiv)) {
        if (charset)
            metaCharset_ = QByteArray(charset).trimmed();
        else if (content && is(httpEquiv, "content-type"))
            metaCharset_ = charsetOf(content);
    }
    if (is(name, "meta") && property && content) {
        if (is(property, "og:site_name") && siteName_.isEmpty())
            siteName_ = text(content);
        else if (is(property, "og:url") && ogUrl_.isEmpty())
            ogUrl_ = text(content);
    }

    // Done before textStart is taken below, so a block element that is itself a value starts after
    // its own line break.
    if (openValues_ > 0 && HtmlText::breaksLine(name))
        text_.append('\n');

    // Must come before the element is appended: the stack's size is then the index the element
    // will get, which endList is given when it closes.
    startList(name, classes);

    Element element;
    const int parent = currentItem();
    QStringList names;
    // An itemprop outside every item has no owner, so its names stay empty and it is ignored.
    if (itemprop && parent >= 0)
        names = QString::fromUtf8(itemprop).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (itemscope && items_.size() < MostItems) {
        // Items refer to each other by index, since appending may move items_ in memory. A Recipe
        // with a nested author gives item 0 for the Recipe and item 1 for the author, marked
        // isProperty, and item 0 gets the property author with item 1.
        element.item = int(items_.size());
        Item item;
        item.types = itemtype ? typeNames(itemtype) : QStringList();
        item.isProperty = !names.isEmpty();
        items_.append(item);
        for (const QString& n : names)
            items_[parent].properties.append({n, QString(), element.item});
    } else if (!names.isEmpty()) {
        if (!value && datetime && is(name, "time"))
            value = datetime;
        if (value) {
            // One itemprop may hold several names, as in "name headline"; each gets the same
            // value.
            for (const QString& n : names)
                items_[parent].properties.append({n, text(value), -1});
        } else if (openValues_ < DeepestValue) {
            // Open values share text_, each remembering where it starts. With value b around "y"
            // inside value a around "xyz", b starts at offset 1 and takes "y", while a starts at 0
            // and takes "xyz". Beyond DeepestValue open values no new one is started, but the text
            // still reaches the outer ones.
            element.valueOf = parent;
            element.names = names;
            element.textStart = text_.size();
            ++openValues_;
        }
    }
    // An element that opens an item hands that item down to its children; others pass on their
    // parent's.
    element.inItem = element.item >= 0 ? element.item : parent;
    elements_.append(std::move(element));
}

// Pops the innermost element without comparing names, so it counts on the parser reporting an end
// for each start, including empty elements such as br.
void HtmlPageScan::endElement(const char* name)
{
    if (inScript_ && is(name, "script")) {
        inScript_ = false;
        if (!scriptTooLong_ && !script_.trimmed().isEmpty())
            jsonLd_.append(script_);
        script_.clear();
    } else if (inTitle_ && is(name, "title")) {
        inTitle_ = false;
        title_ = QString::fromUtf8(titleText_).simplified();
    }
    if (openValues_ > 0 && HtmlText::breaksLine(name))
        text_.append('\n');
    if (elements_.isEmpty())
        return;
    // Called while the element is still on the stack, so the index equals the depth startList saw.
    endList(elements_.size() - 1);
    const Element element = elements_.takeLast();
    if (element.valueOf < 0)
        return;
    // Everything from the value's start to the end of text_ belongs to it, nested values included;
    // at most LongestValue bytes are taken.
    const QString value =
        HtmlText::collapseLines(QString::fromUtf8(text_.mid(element.textStart, LongestValue)));
    for (const QString& n : element.names)
        items_[element.valueOf].properties.append({n, value, -1});
    // The buffer may be emptied only when the outermost value closes, as the offsets of the values
    // still open point into it.
    if (--openValues_ == 0)
        text_.clear();
}

void HtmlPageScan::characters(const char* data, int length)
{
    if (inTitle_)
        titleText_.append(data, length);
    if (openValues_ > 0)
        text_.append(data, length);
    for (VisibleList& list : lists_) {
        // The limit is tested before appending, so an entry can pass LongestValue by the last
        // piece of text.
        if (list.entry >= 0 && list.entryText.size() < LongestValue)
            list.entryText.append(data, length);
    }
}

void HtmlPageScan::startList(const char* name, const char* classes)
{
    const qsizetype depth = elements_.size();
    const bool item = is(name, "li");
    const int kind = classes ? listKindOf(classes) : -1;
    // An element starts a list only if that kind has found nothing final and has neither a
    // container nor an entry open, so a marked element inside a marked list does not restart it.
    if (kind >= 0 && !lists_[kind].done && lists_[kind].container < 0 && lists_[kind].entry < 0) {
        VisibleList& list = lists_[kind];
        // An item marked itself (hRecipe's li class="ingredient") is one
        // line of a list that runs over the page.
        if (item) {
            // The container stays -1 here, so endList never marks the list done and later marked
            // items still add their lines.
            list.entry = depth;
            list.entryIsItem = true;
            list.entryText.clear();
            return;
        }
        list.container = depth;
    }
    for (VisibleList& list : lists_) {
        // Only an li or p below the container opens an entry, and only when none is open. In an li
        // that holds a p, the p becomes part of the li's entry and merely adds a space through the
        // branch below.
        if (list.container >= 0 && list.entry < 0 && depth > list.container &&
            (item || is(name, "p"))) {
            list.entry = depth;
            list.entryIsItem = item;
            list.entryText.clear();
        } else if (list.entry >= 0 && HtmlText::breaksLine(name)) {
            list.entryText.append(' ');
        }
    }
}

void HtmlPageScan::endList(qsizetype depth)
{
    for (VisibleList& list : lists_) {
        if (depth == list.entry) {
            list.entry = -1;
            const QString line = QString::fromUtf8(list.entryText).simplified();
            // A line that would take the list past LongestList is dropped whole; a shorter one
            // after it may still fit.
            if (!line.isEmpty() && list.size + line.size() <= LongestList) {
                list.size += line.size();
                (list.entryIsItem ? list.lines : list.paragraphs).append(line);
            }
        }
        if (depth == list.container) {
            list.container = -1;
            // Steps written as paragraphs rather than a list.
            if (list.lines.isEmpty())
                list.lines = std::exchange(list.paragraphs, {});
            // Paragraphs are dropped when list items were found, so the size is counted anew from
            // the lines that remain.
            list.paragraphs.clear();
            list.size = 0;
            for (const QString& line : std::as_const(list.lines))
                list.size += line.size();
            // A marked element without any text, such as an empty wrapper, leaves the list open
            // for the next element of its kind.
            list.done = !list.lines.isEmpty();
        }
    }
}

// Builds the object recursively. The root has depth 0, and an item nested in one at depth
// DeepestValue becomes null, which bounds the recursion.
QJsonObject HtmlPageScan::itemObject(int index, int depth) const
{
    const Item& item = items_.at(index);
    QJsonObject object;
    // A single type is a plain string; none or several become an array, empty for none.
    if (item.types.size() == 1)
        object.insert(QStringLiteral("@type"), item.types.constFirst());
    else
        object.insert(QStringLiteral("@type"), QJsonArray::fromStringList(item.types));
    // Texts of microdata are plain already: no markup to take out.
    object.insert(QStringLiteral("@plain"), true);
    // Gathered name by name first: a list grown inside the object is copied at each append.
    QStringList order;
    QHash<QString, QJsonArray> values;
    for (const Property& property : item.properties) {
        QJsonValue value = property.text;
        if (property.item >= 0)
            value = depth < DeepestValue ? QJsonValue(itemObject(property.item, depth + 1))
                                         : QJsonValue();
        auto found = values.find(property.name);
        if (found == values.end()) {
            // Noted at a name's first occurrence only, so each name is inserted once below, with
            // its values in the order they were recorded.
            order.append(property.name);
            found = values.insert(property.name, QJsonArray());
        }
        found->append(value);
    }
    for (const QString& name : order) {
        // One value stands alone and several form an array: a single recipeIngredient gives a
        // string, two give a list of two.
        const QJsonArray& list = values[name];
        object.insert(name, list.size() == 1 ? list.first() : QJsonValue(list));
    }
    return object;
}

QList<QJsonObject> HtmlPageScan::microdata() const
{
    QList<QJsonObject> roots;
    for (int i = 0; i < items_.size(); ++i) {
        // Nested items appear inside their owners through itemObject, so listing them here would
        // give them twice.
        if (!items_.at(i).isProperty)
            roots.append(itemObject(i, 0));
    }
    return roots;
}
