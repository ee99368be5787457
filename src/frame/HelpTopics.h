// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

// The table of the help pages: the contents in reading order, the page of
// each topic number the program asks for, and the keyword index. It is read
// from the index file beside the pages, one tab-separated entry a line:
//   page<TAB>file.html<TAB>Title
//   topic<TAB>number<TAB>file.html#anchor
//   keyword<TAB>word<TAB>file.html#anchor
// Lines that are empty or begin with # are comments.
class HelpTopics {
public:
    struct Entry {
        QString title; // the page title or the keyword
        QString page;  // a file of the help folder, with an optional #anchor
    };

    // Reads folder's index file; 53 when it is missing, 31000 naming the line
    // when a line is not one of the three kinds.
    static HelpTopics load(const QString& folder);

    const QString& folder() const { return folder_; }
    const std::vector<Entry>& contents() const { return contents_; }
    const std::vector<Entry>& keywords() const { return keywords_; }
    // The page of a topic number; empty when the number has none.
    QString pageOf(int context) const;
    // A page (with anchor) as a path in the help folder.
    QString pathOf(const QString& page) const;

private:
    QString folder_;
    std::vector<Entry> contents_;
    std::vector<std::pair<int, QString>> topics_;
    std::vector<Entry> keywords_;
};
