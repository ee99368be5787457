// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <vector>

// The rows of a list that shows a text and finds its row by ID. The texts
// stand one after another in one buffer: a list of tens of thousands of names
// is a few allocations, not one per name.
struct TextAndIdRows {
    QString texts;
    std::vector<qsizetype> ends; // where each row's text ends in texts
    std::vector<qint32> ids;

    size_t size() const { return ids.size(); }
    bool empty() const { return ids.empty(); }
    QStringView text(size_t row) const
    {
        const qsizetype start = row == 0 ? 0 : ends[row - 1];
        return QStringView(texts).sliced(start, ends[row] - start);
    }
    void add(QStringView text, qint32 id)
    {
        texts.append(text);
        ends.push_back(texts.size());
        ids.push_back(id);
    }
    // The same for a text in UTF-8, decoded as QString::fromUtf8 decodes it.
    void addUtf8(QByteArrayView text, qint32 id);
};
