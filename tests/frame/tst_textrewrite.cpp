// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"
#include "frame/TextRewrite.h"

#include <QTest>

// Search and replace, and joining the lines of a highlighted text.
class TestTextRewrite : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replaceString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("result");
        QTest::newRow("case ignored") << "1 cup flour, 2 CUP milk"
                                      << "cup"
                                      << "Cup"
                                      << "1 Cup flour, 2 Cup milk";
        // The match covers "CUP" and nothing more, so the capital S behind it stays as it was.
        QTest::newRow("only the matched letters") << "3 CUPS"
                                                  << "cup"
                                                  << "Cup"
                                                  << "3 CupS";
        // QString::replace() with an empty search text would insert the "x" around the characters.
        // Here the text has to come back unchanged.
        QTest::newRow("empty search text") << "a cup"
                                           << ""
                                           << "x"
                                           << "a cup";
        // The search goes on behind the inserted text. Looking at it again would find "a" in "aa"
        // without end.
        QTest::newRow("replacement holds the search text") << "banana"
                                                           << "a"
                                                           << "aa"
                                                           << "baanaanaa";
        QTest::newRow("deleting") << "a, b, c"
                                  << ", "
                                  << ""
                                  << "abc";
        // Two breaks in a row become two spaces; they are not merged into one.
        QTest::newRow("line breaks joined") << "one\r\ntwo\r\n\r\nthree"
                                            << "\r\n"
                                            << " "
                                            << "one two  three";
        QTest::newRow("no occurrence") << "salt"
                                       << "pepper"
                                       << "x"
                                       << "salt";
        QTest::newRow("occurrence at both ends") << "xax"
                                                 << "X"
                                                 << "yy"
                                                 << "yyayy";
        // The first two letters become "b" and the search continues behind them, where a single
        // "a" is too short to match.
        QTest::newRow("overlapping candidates taken left to right") << "aaa"
                                                                    << "aa"
                                                                    << "b"
                                                                    << "ba";
        // È and è have to count as the same letter, which ignoring case for ASCII letters alone
        // would not achieve.
        QTest::newRow("accented letters by case") << "Crème CRÈME"
                                                  << "crème"
                                                  << "cream"
                                                  << "cream cream";
    }
    void replaceString()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QString, result);
        QCOMPARE(TextRewrite::ReplaceString(text, find, replacement), result);
    }

    void removeLineFeeds_data()
    {
        QTest::addColumn<QString>("text");
        // The answers travel as int, so the enum needs no registration as a metatype for the test
        // table.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("result");
        QTest::newRow("yes") << "one\r\ntwo\r\n\r\nthree" << int(Prompts::Yes) << "one two  three";
        QTest::newRow("no") << "one\r\ntwo" << int(Prompts::No) << "one\r\ntwo";
        // In "\r\r\n" the second CR forms the pair with the LF. The first CR is left over and
        // stays before the new space.
        QTest::newRow("lone CR and LF stay")
            << "a\rb\nc\r\r\nd" << int(Prompts::Yes) << "a\rb\nc\r d";
        QTest::newRow("LF CR is no pair") << "a\n\rb" << int(Prompts::Yes) << "a\n\rb";
        // A closing break turns into a space as well; nothing is trimmed here.
        QTest::newRow("break at the end") << "a\r\n" << int(Prompts::Yes) << "a ";
    }
    void removeLineFeeds()
    {
        QFETCH(QString, text);
        QFETCH(int, answer);
        QFETCH(QString, result);
        ScriptedPrompts prompts;
        // The answer has to be in place before the call, because the question is asked while
        // RemoveLineFeeds() runs.
        prompts.answerMessage(answer);
        QCOMPARE(TextRewrite::RemoveLineFeeds(prompts, text), result);
        // Checked before front() is used, which is undefined on an empty container. QCOMPARE
        // leaves the function when it fails. The count also shows that the question came just
        // once.
        QCOMPARE(prompts.shown().size(), size_t(1));
        QCOMPARE(prompts.shown().front().text,
                 QStringLiteral("Remove carriage returns from the highlighted area?"));
        QCOMPARE(prompts.shown().front().style, int(Prompts::YesNo));
    }

    // With no text there is nothing to confirm, so a notice with a single button takes the place
    // of the Yes/No question.
    void removeLineFeedsOnNothingSaysWhatToSelect()
    {
        ScriptedPrompts prompts;
        prompts.answerMessage(Prompts::Ok);
        QCOMPARE(TextRewrite::RemoveLineFeeds(prompts, QString()), QString());
        // Comparing the whole list also proves that no second message followed, and that front()
        // below has an element.
        QCOMPARE(prompts.messages(),
                 QStringList{QStringLiteral("Please select the text area which the carriage "
                                            "returns will be removed from.")});
        QCOMPARE(prompts.shown().front().style, int(Prompts::OkOnly));
    }
};

// The prompts are answered by the script, so no window and no display are needed.
QTEST_GUILESS_MAIN(TestTextRewrite)
#include "tst_textrewrite.moc"
