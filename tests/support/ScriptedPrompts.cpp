// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedPrompts.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"

#include <QTest>

// Stands in for the user at the program's dialogs. A test fills a first-in, first-out queue
// through the answer and cancel methods, and each dialog call records what it was asked in shown_
// before take() hands it the front answer. Only the front is looked at, so answers must be queued
// in the order the questions come. A cancelled file, font or printer dialog reaches the caller as
// a thrown DialogCancelled error, not as a return value. Help requests are recorded but use up no
// answer.
void ScriptedPrompts::queue(const QString& kind, int number, const QString& text, bool cancel,
                            const FontChoice& font)
{
    Queued q;
    q.kind = kind;
    q.number = number;
    q.text = text;
    q.cancel = cancel;
    q.font = font;
    answers_.push_back(q);
}

void ScriptedPrompts::answerMessage(int answer)
{
    queue(QStringLiteral("message"), answer);
}
void ScriptedPrompts::answerInput(const QString& text)
{
    queue(QStringLiteral("input"), 0, text);
}
void ScriptedPrompts::answerOpen(const QString& fileName)
{
    queue(QStringLiteral("open"), 0, fileName);
}
void ScriptedPrompts::cancelOpen()
{
    queue(QStringLiteral("open"), 0, QString(), true);
}
void ScriptedPrompts::answerSave(const QString& fileName)
{
    queue(QStringLiteral("save"), 0, fileName);
}
void ScriptedPrompts::cancelSave()
{
    queue(QStringLiteral("save"), 0, QString(), true);
}
void ScriptedPrompts::answerFont(const FontChoice& font)
{
    queue(QStringLiteral("font"), 0, QString(), false, font);
}
void ScriptedPrompts::cancelFont()
{
    queue(QStringLiteral("font"), 0, QString(), true);
}
void ScriptedPrompts::answerPrinterSetup(bool ok)
{
    queue(QStringLiteral("printer"), 0, QString(), !ok);
}

ScriptedPrompts::Queued ScriptedPrompts::take(const QString& kind, const QString& text)
{
    // A front answer of another kind stays queued: with "open" then "message" scripted, a message
    // box that comes first fails the test, and a later open dialog still gets its file name.
    if (answers_.empty() || answers_.front().kind != kind) {
        const QString expected =
            answers_.empty() ? QStringLiteral("nothing") : answers_.front().kind;
        QTest::qFail(qPrintable(QStringLiteral("unscripted %1 question (script expects %2): %3")
                                    .arg(kind, expected, text)),
                     __FILE__, __LINE__);
        // Answer as a careful user would, so the program does not loop.
        Queued careful;
        careful.kind = kind;
        // One fallback serves every kind: message boxes read the number, file, font and printer
        // dialogs throw on cancel, and inputBox() checks unscripted.
        careful.number = Prompts::No;
        careful.cancel = true;
        careful.unscripted = true;
        return careful;
    }
    // The answer is moved out first because pop_front() destroys the element that front() refers
    // to.
    Queued next = std::move(answers_.front());
    answers_.pop_front();
    return next;
}

int ScriptedPrompts::messageBox(const QString& text, int style, const QString& title)
{
    shown_.push_back({QStringLiteral("message"), text, style, title, {}});
    return take(QStringLiteral("message"), text).number;
}

QString ScriptedPrompts::inputBox(const QString& prompt, const QString& title,
                                  const QString& defaultText)
{
    shown_.push_back({QStringLiteral("input"), prompt, 0, title, defaultText});
    const Queued q = take(QStringLiteral("input"), prompt);
    // An unscripted question has failed the test already; a short answer keeps
    // a question that repeats until answered (or until the answer fits) from
    // looping.
    if (q.unscripted)
        return QStringLiteral("?");
    return q.text;
}

QString ScriptedPrompts::openFile(const QString& filter, int& filterIndex, const QString& lastName)
{
    return chooseFile(QStringLiteral("open"), filter, filterIndex, lastName);
}

QStringList ScriptedPrompts::openFiles(const QString& filter, int& filterIndex,
                                       const QString& lastName)
{
    // Undoes the join in answerOpenFiles(): "a\nb" gives "a" and "b". An empty answer gives a list
    // of one empty string, not an empty list. A cancel throws in openFile(), before the split.
    return openFile(filter, filterIndex, lastName).split(QLatin1Char('\n'));
}

void ScriptedPrompts::answerOpenFiles(const QStringList& fileNames)
{
    answerOpen(fileNames.join(QLatin1Char('\n')));
}

QString ScriptedPrompts::saveFile(const QString& filter, int& filterIndex, const QString& lastName,
                                  const QString& title)
{
    return chooseFile(QStringLiteral("save"), filter, filterIndex, lastName, title);
}

QString ScriptedPrompts::chooseFile(const QString& kind, const QString& filter, int& filterIndex,
                                    const QString& lastName, const QString& title)
{
    // The caller's index keeps the value it came in with.
    Q_UNUSED(filterIndex);
    // Set before the answer is taken, so a test can check the filter and start name after a
    // cancelled dialog too.
    lastOpenFilter = filter;
    lastStartName = lastName;
    shown_.push_back({kind, filter, 0, title, {}});
    const Queued q = take(kind, filter);
    if (q.cancel)
        throw QuelboError::of(ErrorNumbers::DialogCancelled);
    return q.text;
}

FontChoice ScriptedPrompts::chooseFont(const FontChoice& initial)
{
    shown_.push_back({QStringLiteral("font"), initial.name, 0, QString(), {}});
    const Queued q = take(QStringLiteral("font"), initial.name);
    if (q.cancel)
        throw QuelboError::of(ErrorNumbers::DialogCancelled);
    return q.font;
}

void ScriptedPrompts::printerSetup()
{
    shown_.push_back({QStringLiteral("printer"), QString(), 0, QString(), {}});
    if (take(QStringLiteral("printer"), QString()).cancel)
        throw QuelboError::of(ErrorNumbers::DialogCancelled);
}

void ScriptedPrompts::showHelp(int command, int context)
{
    shown_.push_back({QStringLiteral("help"), QString::number(context), command, QString(), {}});
}

QStringList ScriptedPrompts::messages() const
{
    QStringList texts;
    // Message boxes nobody scripted are included, since messageBox() records before it asks for an
    // answer.
    for (const Shown& s : shown_)
        if (s.kind == QLatin1String("message"))
            texts << s.text;
    return texts;
}

// Unused answers go along with the record; waits, lastOpenFilter and lastStartName keep their
// values.
void ScriptedPrompts::clear()
{
    answers_.clear();
    shown_.clear();
}
