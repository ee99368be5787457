// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/HelpTopics.h"

#include "frame/ErrorNumbers.h"
#include "frame/ProgramFolder.h"
#include "frame/QuelboError.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

HelpTopics HelpTopics::load(const QString& folder)
{
    // Filled locally and returned only at the end, so a bad line leaves the caller with an
    // exception and no half-read table.
    HelpTopics topics;
    topics.folder_ = folder;
    const QString path = folder + QLatin1Char('/') + ProgramFolder::helpIndexName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw QuelboError(
            ErrorNumbers::FileNotFound,
            QCoreApplication::translate("HelpTopics", "The help pages were not found: %1")
                .arg(path));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Counts comments and empty lines as well, so the number in the message matches the line
        // an editor shows.
        ++lineNumber;
        // The # must be the very first character; an indented one is taken for an entry and
        // refused below.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool numbered = false;
        // value(1) gives an empty string when the line has no tab, so numbered stays false and
        // nothing is read out of range.
        const int number = fields.value(1).toInt(&numbered);
        // Exactly three fields are required, so a stray tab makes a line unreadable. A page line
        // has the file before the title and a keyword line the word before the file, hence the
        // swapped order when the entries are filled.
        if (fields.size() == 3 && fields[0] == QLatin1String("page"))
            topics.contents_.push_back({fields[2], fields[1]});
        else if (fields.size() == 3 && fields[0] == QLatin1String("topic") && numbered)
            topics.topics_.emplace_back(number, fields[2]);
        else if (fields.size() == 3 && fields[0] == QLatin1String("keyword"))
            topics.keywords_.push_back({fields[1], fields[2]});
        else
            throw QuelboError(ErrorNumbers::Unexpected,
                              QCoreApplication::translate("HelpTopics", "Unreadable line %1 of %2")
                                  .arg(lineNumber)
                                  .arg(path));
    }
    return topics;
}

QString HelpTopics::pageOf(int context) const
{
    // Searched in file order: if a number is listed twice, its first line wins.
    for (const auto& [number, page] : topics_)
        if (number == context)
            return page;
    return QString();
}

QString HelpTopics::pathOf(const QString& page) const
{
    // Cuts the anchor, which is no part of the file name: "soup.html#salt" gives the path of
    // soup.html. An empty page, as pageOf returns for an unknown number, gives only the folder and
    // a slash, so test for it first.
    return folder_ + QLatin1Char('/') + page.section(QLatin1Char('#'), 0, 0);
}
