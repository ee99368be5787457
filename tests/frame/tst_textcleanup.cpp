// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/TextCleanup.h"

#include <QTest>

// The clean-up of recipe bodies and notes before they are stored.
class TestTextCleanup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest pairs this with cleanUpString() by the _data suffix and runs that test once per row.
    // The column names have to match the QFETCH names.
    void cleanUpString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("line breaks before and after") << "\r\n\r\nabc\r\n"
                                                      << "abc";
        QTest::newRow("LF then CR at the end") << "abc\n\r"
                                               << "abc";
        // Stripping from the end takes the last CR LF, meets the space and stops, so the first CR
        // LF survives in front of it.
        QTest::newRow("a space stops the stripping") << "abc\r\n \r\n"
                                                     << "abc\r\n ";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("CR LF alone") << "\r\n"
                                     << "";
        // CR and LF go one by one in either order here. Stripping CR LF pairs alone would leave a
        // rest.
        QTest::newRow("line breaks only, any mix") << "\n\r\r\n\n\r"
                                                   << "";
        QTest::newRow("inner breaks stay") << "\na\r\n\r\nb\r"
                                           << "a\r\n\r\nb";
        QTest::newRow("a tab stops the stripping") << "\tabc\r\n"
                                                   << "\tabc";
        QTest::newRow("leading space keeps the breaks behind it") << " \r\nabc"
                                                                  << " \r\nabc";
    }

    void cleanUpString()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Compared again after the call, so that a clean-up which worked on its argument in place
        // would fail the test.
        const QString original = text;
        QCOMPARE(TextCleanup::CleanUpString(text), expected);
        QCOMPARE(text, original);
    }

    void removeSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // A run between words shrinks to one space, but a run right behind CR LF goes entirely.
        QTest::newRow("runs and line start") << "a   b\r\n  c"
                                             << "a b\r\nc";
        QTest::newRow("space before a break stays") << "a \r\nb"
                                                    << "a \r\nb";
        QTest::newRow("nothing to do") << "a b\r\nc d"
                                       << "a b\r\nc d";
        QTest::newRow("tabs stay") << "a\t\tb\r\n\tc"
                                   << "a\t\tb\r\n\tc";
        QTest::newRow("lone LF is no line break") << "a\n b"
                                                  << "a\n b";
        QTest::newRow("lone CR is no line break") << "a\r b"
                                                  << "a\r b";
        // No CR LF stands before the first line, so its run only shrinks to one space.
        // TrimSpaces() takes that one away later.
        QTest::newRow("first line keeps its space") << "  a"
                                                    << " a";
        QTest::newRow("every line start") << "x\r\n \r\n  y\r\n   "
                                          << "x\r\n\r\ny\r\n";
        // One pass that replaced two spaces by one would still leave 20 of the 40.
        QTest::newRow("long run") << QString(QStringLiteral("a") + QString(40, QLatin1Char(' ')) +
                                             QStringLiteral("b"))
                                  << "a b";
        QTest::newRow("empty") << ""
                               << "";
    }

    void removeSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TextCleanup::RemoveSpaces(text), expected);
    }

    void trimSpacesTouchesSpacesOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("spaces") << "  a b  "
                                << "a b";
        // The outermost characters are a tab and a LF, so even the space behind the "a" stays.
        // QString::trimmed() would give "a".
        QTest::newRow("tabs and breaks stay") << "\t a \r\n"
                                              << "\t a \r\n";
        QTest::newRow("only spaces") << "   "
                                     << "";
    }

    void trimSpacesTouchesSpacesOnly()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TextCleanup::TrimSpaces(text), expected);
    }

    // The order the callers use: clean up, remove spaces, trim.
    void cleanedTextOfTheCallers()
    {
        // Clean-up drops the outer breaks, space removal gives " Mix well.\r\nServe hot. " and
        // trimming takes the two outer spaces. Trimming first would find CR and LF at the ends and
        // remove nothing.
        const QString text = QStringLiteral("\r\n  Mix  well.\r\n  Serve hot.  \r\n\r\n");
        QCOMPARE(
            TextCleanup::TrimSpaces(TextCleanup::RemoveSpaces(TextCleanup::CleanUpString(text))),
            QStringLiteral("Mix well.\r\nServe hot."));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTextCleanup)
#include "tst_textcleanup.moc"
