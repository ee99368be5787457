// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// What one pass of libxml2's HTML parser finds in a web page: the text of
// every JSON-LD script, every microdata item (as a JSON object of the same
// shape as JSON-LD, so one reader takes both), and the page's own address,
// site name and title. The page is read in blocks as UTF-8 by libxml2's
// pull parser, which lets go of what it has parsed, and no tree is built, so
// memory stays near what is collected whatever the page's size.
//
//   HtmlPageScan scan;
//   scan.read([&] { return nextUtf8Block(); }); // an empty block ends the page
//   for (const QByteArray& json : scan.jsonLd()) ...
class HtmlPageScan {
public:
    HtmlPageScan();
    ~HtmlPageScan();
    HtmlPageScan(const HtmlPageScan&) = delete;
    HtmlPageScan& operator=(const HtmlPageScan&) = delete;

    // Reads the whole page from source, which gives its UTF-8 bytes block by
    // block and an empty block at its end. What source throws is thrown
    // again once the parser has stopped.
    using Source = std::function<QByteArray()>;
    void read(const Source& source);

    // The scripts of type application/ld+json, in page order.
    const QList<QByteArray>& jsonLd() const { return jsonLd_; }
    // The microdata items that are no property of another item, each with
    // "@type" (the last word of every itemtype) and its properties: a text,
    // a nested item, or a list of those when a name occurs more than once.
    // Texts keep a line break where the page breaks a block (a paragraph, a
    // list item).
    QList<QJsonObject> microdata() const;

    // The items of the page's visible lists of ingredients and of steps: the
    // list items (else paragraphs) of the first element whose class names it
    // so ("ingredients", "recipe-instructions", "directions", "method",
    // "steps"; hRecipe's "ingredient" and "instructions"), each one line.
    // For recipe data that lacks them.
    const QStringList& ingredientLines() const { return lists_[Ingredients].lines; }
    const QStringList& stepLines() const { return lists_[Steps].lines; }

    QString canonicalUrl() const { return canonical_; }
    QString openGraphUrl() const { return ogUrl_; }
    QString siteName() const { return siteName_; }
    QString title() const { return title_; }
    // The first <meta charset> or http-equiv Content-Type's charset.
    QByteArray metaCharset() const { return metaCharset_; }

    // The charset named in a Content-Type ("text/html; charset=UTF-8").
    static QByteArray charsetOf(const QByteArray& contentType);

    // A JSON-LD script longer than this is passed over (a recipe's is some KB).
    static constexpr qsizetype LargestScript = qsizetype(16) << 20;
    // Microdata values open inside each other beyond this depth are not kept.
    static constexpr int DeepestValue = 16;
    // A microdata text is kept up to this many bytes of its UTF-8.
    static constexpr qsizetype LongestValue = qsizetype(256) << 10;
    // A visible list is kept up to this many characters.
    static constexpr qsizetype LongestList = qsizetype(1) << 20;
    // At most this many microdata items are kept.
    static constexpr int MostItems = 100000;

    struct Handler;

private:
    struct Property {
        QString name;
        QString text;
        int item = -1; // a nested item instead of a text
    };
    struct Item {
        QStringList types;
        QList<Property> properties;
        bool isProperty = false;
    };
    struct Element {
        int item = -1;     // the item this element opened (itemscope)
        int inItem = -1;   // the item its content belongs to
        int valueOf = -1;  // the item whose properties its text is
        QStringList names; // its itemprop names, when its text is their value
        qsizetype textStart = -1;
    };

    void startElement(const char* name, const char** attributes);
    void endElement(const char* name);
    void characters(const char* text, int length);
    void blockBreak(const char* name);
    int currentItem() const;
    QJsonObject itemObject(int index, int depth) const;

    // One visible list being read: its element, the item open in it.
    enum ListKind { Ingredients, Steps, ListKinds };
    struct VisibleList {
        qsizetype container = -1; // the depth of its element while open
        qsizetype entry = -1;     // the depth of the open li (or p)
        bool entryIsItem = false;
        QByteArray entryText;
        QStringList lines;
        QStringList paragraphs; // used when it has no list items
        qsizetype size = 0;     // the characters of both
        bool done = false;
    };
    void startList(const char* name, const char* classes);
    void endList(qsizetype depth);

    struct Reading;
    VisibleList lists_[ListKinds];
    QList<Element> elements_;
    QList<Item> items_;
    QByteArray text_; // the text of the open microdata values, as UTF-8
    int openValues_ = 0;
    QByteArray script_;
    bool inScript_ = false;
    bool scriptTooLong_ = false;
    QByteArray titleText_;
    bool inTitle_ = false;
    QList<QByteArray> jsonLd_;
    QString canonical_;
    QString ogUrl_;
    QString siteName_;
    QString title_;
    QByteArray metaCharset_;
};
