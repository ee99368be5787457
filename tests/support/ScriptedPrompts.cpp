#include "ScriptedPrompts.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"

#include <QTest>

void ScriptedPrompts::answerMessage(int answer)
{
    answers_.push_back({QStringLiteral("message"), answer});
}
void ScriptedPrompts::answerInput(const QString& text)
{
    answers_.push_back({QStringLiteral("input"), text});
}
void ScriptedPrompts::answerOpen(const QString& fileName)
{
    answers_.push_back({QStringLiteral("open"), fileName});
}
void ScriptedPrompts::cancelOpen()
{
    answers_.push_back({QStringLiteral("open"), Cancel{}});
}
void ScriptedPrompts::answerFont(const FontChoice& font)
{
    answers_.push_back({QStringLiteral("font"), font});
}
void ScriptedPrompts::cancelFont()
{
    answers_.push_back({QStringLiteral("font"), Cancel{}});
}
void ScriptedPrompts::answerPrinterSetup(bool ok)
{
    answers_.push_back({QStringLiteral("printer"), ok});
}

ScriptedPrompts::Queued ScriptedPrompts::take(const QString& kind, const QString& text)
{
    if (answers_.empty() || answers_.front().kind != kind) {
        const QString expected =
            answers_.empty() ? QStringLiteral("nothing") : answers_.front().kind;
        QTest::qFail(qPrintable(QStringLiteral("unscripted %1 question (script expects %2): %3")
                                    .arg(kind, expected, text)),
                     __FILE__, __LINE__);
        // Answer as a careful user would, so the program does not loop.
        if (kind == QLatin1String("message"))
            return {kind, int(Prompts::No)};
        return {kind, Cancel{}};
    }
    Queued next = answers_.front();
    answers_.pop_front();
    return next;
}

int ScriptedPrompts::messageBox(const QString& text, int style, const QString& title)
{
    shown_.push_back({QStringLiteral("message"), text, style, title});
    const Queued q = take(QStringLiteral("message"), text);
    return std::get<int>(q.answer);
}

QString ScriptedPrompts::inputBox(const QString& prompt, const QString& title,
                                  const QString& defaultText)
{
    shown_.push_back({QStringLiteral("input"), prompt, 0, title});
    const Queued q = take(QStringLiteral("input"), prompt);
    // An unscripted question has failed the test already; the default answer
    // keeps a question that repeats until answered from looping.
    if (!std::holds_alternative<QString>(q.answer))
        return defaultText.isEmpty() ? QStringLiteral("?") : defaultText;
    return std::get<QString>(q.answer);
}

QString ScriptedPrompts::openFile(const QString& filter, int& filterIndex, const QString& lastName)
{
    Q_UNUSED(filterIndex);
    Q_UNUSED(lastName);
    lastOpenFilter = filter;
    shown_.push_back({QStringLiteral("open"), filter, 0, QString()});
    const Queued q = take(QStringLiteral("open"), filter);
    if (std::holds_alternative<Cancel>(q.answer))
        throw QuelboError::of(ErrorNumbers::DialogCancelled);
    return std::get<QString>(q.answer);
}

FontChoice ScriptedPrompts::chooseFont(const FontChoice& initial)
{
    shown_.push_back({QStringLiteral("font"), initial.name, 0, QString()});
    const Queued q = take(QStringLiteral("font"), initial.name);
    if (std::holds_alternative<Cancel>(q.answer))
        throw QuelboError::of(ErrorNumbers::DialogCancelled);
    return std::get<FontChoice>(q.answer);
}

void ScriptedPrompts::printerSetup()
{
    shown_.push_back({QStringLiteral("printer"), QString(), 0, QString()});
    const Queued q = take(QStringLiteral("printer"), QString());
    if (std::holds_alternative<Cancel>(q.answer) || !std::get<bool>(q.answer))
        throw QuelboError::of(ErrorNumbers::DialogCancelled);
}

QStringList ScriptedPrompts::messages() const
{
    QStringList texts;
    for (const Shown& s : shown_)
        if (s.kind == QLatin1String("message"))
            texts << s.text;
    return texts;
}

void ScriptedPrompts::clear()
{
    answers_.clear();
    shown_.clear();
}
