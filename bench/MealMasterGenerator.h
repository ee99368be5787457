// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

// Writes Meal-Master files of any number of recipes for the benchmarks, in
// the styles real files come in: "MMMMM----- Recipe via Meal-Master" headers
// ending at "MMMMM" and "---------- Recipe via Meal-Master" headers ending at
// "-----", one- and two-column ingredients, and accents in DOS code page 437
// or Windows-1252 (one code page per file, as real files have). Every
// distinct categories text becomes a chapter on import, as in real archives:
// chapters says how many distinct texts the file has.
class MealMasterGenerator {
public:
    enum CodePage { Dos437, Windows1252 };

    // One recipe as the import stores it (texts before clean-up).
    struct Row {
        QString title;
        QString chapter;
        qint32 chapterNumber = 0; // 1-based, in the order chapters first appear
        QString servings;
        QString body;
    };

    explicit MealMasterGenerator(CodePage codePage = Dos437, qint64 chapters = 30000)
        : codePage_(codePage), chapters_(chapters > 0 ? chapters : 1)
    {
    }

    // Writes count recipes to path, calling eachRow for every recipe written.
    // Returns false when the file cannot be written.
    bool write(const QString& path, qint64 count,
               const std::function<void(const Row&)>& eachRow = {}) const;

private:
    QByteArray encoded(const QString& text) const;
    CodePage codePage_;
    qint64 chapters_;
};
