// SPDX-License-Identifier: GPL-3.0-or-later
// bench_webpages [FOLDER]
//
// Reads every saved page below FOLDER (../shared/testdata/web unless given)
// as the web page import does (WebPageReader::recipesOf: the file read, its
// charset found, libxml2's pull parser with our SAX callbacks, the JSON-LD
// and microdata turned into recipes) and measures beside it what libxml2
// alone takes to parse the same pages: htmlReadMemory building its tree from
// the bytes already in memory, then freeing it. Both are the best of five
// runs over all pages; the times and their ratio are printed.
#include "BenchTiming.h"
#include "import/WebPageReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdio>

#include <libxml/HTMLparser.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(QUELBO_WEB_PAGES);
    QStringList paths;
    QList<QByteArray> pages;
    qint64 bytes = 0;
    for (QDirIterator it(folder, {QStringLiteral("*.html")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        paths.append(it.next());
        QFile file(paths.last());
        if (!file.open(QIODevice::ReadOnly))
            return std::fprintf(stderr, "cannot read %s\n", qPrintable(paths.last())), 1;
        pages.append(file.readAll());
        bytes += pages.last().size();
    }
    if (paths.isEmpty())
        return std::fprintf(stderr, "no pages in %s\n", qPrintable(folder)), 1;

    const double parser = bestOf(5, [&] {
        for (const QByteArray& page : pages) {
            htmlDocPtr doc = htmlReadMemory(page.constData(), int(page.size()), nullptr, nullptr,
                                            HTML_PARSE_RECOVER | HTML_PARSE_NOERROR |
                                                HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
            xmlFreeDoc(doc);
        }
    });
    qsizetype recipes = 0;
    const double reader = bestOf(5, [&] {
        recipes = 0;
        for (const QString& path : paths)
            recipes += WebPageReader::recipesOf({path, {}, {}, {}}).size();
    });
    std::printf("%lld pages, %.1f MB, %lld recipes\n", qint64(paths.size()), double(bytes) / 1e6,
                qint64(recipes));
    std::printf("libxml2 parse alone: %8.1f ms\n", parser);
    std::printf("web page reader:     %8.1f ms\n", reader);
    std::printf("ratio:               %8.2f (at most 1.5)\n", reader / parser);
    return 0;
}
