// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class Prompts;
class QLabel;
class QLineEdit;

// The size of a text field of a cookbook, shown in its box: while the user
// types there, or whenever the text is too long, the box's right end counts
// the characters against the limit, in red past it. The cookbook refuses a
// longer text; the program says so first, in words that name the field.
class FieldLimit : public QObject {
    Q_OBJECT

public:
    // The fields' sizes, as the cookbook's tables hold them.
    static constexpr int RecipeName = 100;
    static constexpr int Source = 100;
    static constexpr int Servings = 50;
    static constexpr int Chapter = 50;

    // Counts in box, which it belongs to; field is the name the user knows.
    FieldLimit(QLineEdit* box, QString field, int limit);

    QLineEdit* box() const { return box_; }
    const QString& field() const { return field_; }
    int limit() const { return limit_; }
    // The counter, for tests and screen readers.
    QLabel* counter() const { return counter_; }
    bool tooLong() const;

    // Characters as the cookbook counts them (a pair of surrogates is one).
    static qsizetype characters(const QString& text);
    // "Servings can hold at most 50 characters; this one has 63."
    static QString tooLongText(const QString& field, int limit, qsizetype characters);

    // What a refused chapter name calls its field.
    static QString chapterField();

    // Asks with an input box until the answer fits limit (or is empty, on
    // Cancel); a longer answer is refused in plain words and asked again
    // with the typed text.
    static QString askWithin(Prompts& prompts, const QString& prompt, const QString& title,
                             const QString& defaultText, const QString& field, int limit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();

    QLineEdit* box_;
    QString field_;
    int limit_;
    QLabel* counter_;
};
