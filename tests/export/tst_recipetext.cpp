// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportFixture.h"
#include "export/ClipboardCopy.h"
#include "export/ExportEnding.h"
#include "export/ExportPreferences.h"
#include "export/RecipeText.h"
#include "export/TextFileExporter.h"
#include "frame/Guard.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

using namespace ExportFixture;

// The text of recipes: the body of one recipe, the preferences that shape it,
// and the text file and clipboard layouts of a selection.
class TestRecipeText : public QObject {
    Q_OBJECT

    static ExportPreferences examplePreferences(bool chapterHeadings)
    {
        // Starts from the defaults, so the tests that use this state just what differs: a visible
        // separator and the chapter headings.
        ExportPreferences p;
        p.SepText = Separator;
        p.ChapterCheck = chapterHeadings;
        return p;
    }

    // Gives what the clipboard received as one string. Silent keeps the copy from asking between
    // parts, so no answers need to be queued. The "<clear>" marks that the recording clipboard
    // notes are removed, which leaves the text alone.
    static QString copyText(TestEnvironment& env, const ExportPreferences& p, Recordset& rows)
    {
        RecordingClipboard clipboard;
        RecordingProgress progress;
        ClipboardCopy(*env.context, p, clipboard, progress, ClipboardCopy::Silent)
            .CopyToClipboard(rows);
        return clipboard.calls.join(QString()).remove(QStringLiteral("<clear>"));
    }

    // Runs the text file export and returns the file's bytes. The exporter's result is not looked
    // at, so a caller learns of a failure from the bytes or from the prompts. A second call in one
    // test replaces the same out.txt.
    static QByteArray fileText(TestEnvironment& env, const ExportPreferences& p, Recordset& rows)
    {
        RecordingProgress progress;
        const QString out = env.path(QStringLiteral("out.txt"));
        env.prompts.answerMessage(Prompts::Ok); // the export's ending
        TextFileExporter(*env.context, p, progress).CreateTextFile(out, rows);
        return StoreFixture::fileBytes(out);
    }

    // Nothing was said but the text export's ending, if there was one.
    static bool saidOnlyTheEnding(TestEnvironment& env)
    {
        // The clipboard copy says nothing when silent and the file export says one sentence, so
        // both kinds of test can share this check. An error report fails it, either as a second
        // message or by its different beginning.
        const QStringList said = env.prompts.messages();
        return said.isEmpty() ||
               (said.size() == 1 && said.front().startsWith("Export completed successfully."));
    }

private Q_SLOTS:
    // The expected texts depend on the locale: the date 3/4/2021 has the month first, and 33,000
    // is grouped with a comma.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }

    void bodyHoldsTheChosenPieces_data()
    {
        // The fields are QVariants so that a row can tell a null value from an empty string; both
        // occur in a cookbook and both are tested.
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<QVariant>("servings");
        QTest::addColumn<QVariant>("notes");
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<QString>("appendText");
        // Names the fields to switch off, so a row with an empty list keeps the four checks on.
        // The date has its own column because it is off by default.
        QTest::addColumn<QStringList>("off");
        QTest::addColumn<bool>("dateOn");
        QTest::addColumn<QString>("expected");
        const QVariant null;
        const QString none;
        const QDate day(2021, 3, 4);
        // Shows the order of the pieces: source, servings, an empty line, the recipe, notes, date.
        // The body opens with a line break, and there is none after its last piece.
        QTest::newRow("all pieces")
            << QVariant("Grandma") << QVariant("4") << QVariant("Good") << QVariant(day) << none
            << QStringList() << true
            << "\r\nSource: Grandma\r\nServings: 4\r\n\r\n2 eggs\r\nMix.\r\nNotes: Good\r\n"
               "Last Modified: 3/4/2021";
        // Three line breaks come before the recipe: the one that opens the body and the two that
        // set the recipe apart. The latter do not depend on whether a source or servings line was
        // written.
        QTest::newRow("no source, no servings")
            << null << QVariant("") << QVariant("Good") << null << none << QStringList() << false
            << "\r\n\r\n\r\n2 eggs\r\nMix.\r\nNotes: Good";
        QTest::newRow("empty source takes the append text")
            << QVariant("") << null << null << null << "My Cookbook" << QStringList() << false
            << "\r\nSource: My Cookbook\r\n\r\n2 eggs\r\nMix.";
        QTest::newRow("null source takes the append text")
            << null << null << null << null << "My Cookbook" << QStringList() << false
            << "\r\nSource: My Cookbook\r\n\r\n2 eggs\r\nMix.";
        // Both the source and the append text are three spaces. Blank text counts as empty in the
        // replacement too, so no "Source:" line appears.
        QTest::newRow("spaces-only source counts as empty")
            << QVariant("   ") << null << null << null << "   " << QStringList() << false
            << "\r\n\r\n\r\n2 eggs\r\nMix.";
        // Spaces decide whether a value is empty but are not trimmed from a value that is written:
        // " Mom " after "Source: " gives two spaces before the name and one behind it.
        QTest::newRow("surrounding spaces are kept")
            << QVariant(" Mom ") << QVariant(" 2 ") << null << null << none << QStringList()
            << false << "\r\nSource:  Mom \r\nServings:  2 \r\n\r\n2 eggs\r\nMix.";
        // Notes made up of a line break, or of spaces as in the next row, are treated as absent,
        // so no "Notes:" label is left without text.
        QTest::newRow("notes of only CR LF")
            << null << null << QVariant("\r\n") << null << none << QStringList() << false
            << "\r\n\r\n\r\n2 eggs\r\nMix.";
        QTest::newRow("notes of only spaces")
            << null << null << QVariant("  ") << null << none << QStringList() << false
            << "\r\n\r\n\r\n2 eggs\r\nMix.";
        QTest::newRow("date on, no date") << null << null << null << null << none << QStringList()
                                          << true << "\r\n\r\n\r\n2 eggs\r\nMix.";
        // The append text must not bring the source line back when the source is switched off.
        // What remains is the line break that opens the body.
        QTest::newRow("every field off")
            << QVariant("Grandma") << QVariant("4") << QVariant("Good") << QVariant(day)
            << "My Cookbook" << QStringList{"Source", "Servings", "Recipe", "Notes"} << false
            << "\r\n";
        // Without the recipe its two leading line breaks go too, so the notes follow directly on
        // the servings.
        QTest::newRow("recipe off keeps the rest")
            << QVariant("Grandma") << QVariant("4") << QVariant("Good") << null << none
            << QStringList{"Recipe"} << false
            << "\r\nSource: Grandma\r\nServings: 4\r\nNotes: Good";
    }

    void bodyHoldsTheChosenPieces()
    {
        QFETCH(QVariant, source);
        QFETCH(QVariant, servings);
        QFETCH(QVariant, notes);
        QFETCH(QVariant, date);
        QFETCH(QString, appendText);
        QFETCH(QStringList, off);
        QFETCH(bool, dateOn);
        QFETCH(QString, expected);
        TestEnvironment env;
        openBook(env, {{QStringLiteral("C"), QStringLiteral("R"), source, servings,
                        QStringLiteral("2 eggs\r\nMix."), notes, date}});
        // The separator keeps its default here, and the expected file text below takes it from p,
        // so the row tests the body and not the separator.
        ExportPreferences p;
        p.AppendText = appendText;
        p.SourceCheck = !off.contains(QStringLiteral("Source"));
        p.ServingsCheck = !off.contains(QStringLiteral("Servings"));
        p.RecipeCheck = !off.contains(QStringLiteral("Recipe"));
        p.NotesCheck = !off.contains(QStringLiteral("Notes"));
        p.DateCheck = dateOn;
        Recordset& rows = select(env);
        // Checks the body built from the recordset's current row; the file export below must then
        // give the same text by its own route.
        QCOMPARE(RecipeText::GetTextString(rows, p, env.context->errorReport), expected);
        // The text file builds the same body from the stored bytes.
        QCOMPARE(fileText(env, p, rows),
                 (p.SepText + "\r\nR\r\n" + expected + "\r\n\r\n").toUtf8());
        // Nothing but the ending is said.
        QCOMPARE(env.prompts.messages(),
                 QStringList{ExportEnding::text(1, env.path(QStringLiteral("out.txt")))});
    }

    // The text file copies well-formed UTF-8 as it is stored; every other
    // stored value must come out as the recordset shows it.
    void textFileWritesStoredValuesAsTheRecordsetShowsThem_data()
    {
        // The value is an SQL expression that the test pastes into its UPDATE, so it has to be
        // valid SQL, with text in its own quotes.
        QTest::addColumn<QString>("value");
        // Sixteen ASCII letters, then an accented letter that takes two bytes in UTF-8, then ASCII
        // again.
        QTest::newRow("ASCII and accents") << "'abcdefghijklmnop' || char(233) || 'q'";
        QTest::newRow("four-byte character") << "CAST(X'41F09F8DB042' AS TEXT)";
        // CAST from a blob to TEXT keeps the bytes unchecked, which is how ill-formed UTF-8 gets
        // into a text value in these rows. The byte FF does not occur in UTF-8 at all.
        QTest::newRow("invalid byte") << "CAST(X'41FF42' AS TEXT)";
        QTest::newRow("continuation byte alone") << "CAST(X'4180' AS TEXT)";
        // C0 AF would decode to "/", which UTF-8 must write as the single byte 2F. A longer form
        // than needed is invalid, as is E0 80 80 in the next row.
        QTest::newRow("overlong") << "CAST(X'C0AF' AS TEXT)";
        QTest::newRow("overlong three bytes") << "CAST(X'E08080' AS TEXT)";
        // ED A0 80 would be U+D800, half of a UTF-16 pair, which UTF-8 must not encode.
        QTest::newRow("surrogate") << "CAST(X'EDA080' AS TEXT)";
        // F4 90 80 80 would be U+110000, one past the last code point.
        QTest::newRow("past U+10FFFF") << "CAST(X'F4908080' AS TEXT)";
        // E2 announces three bytes and the value ends after two. In the next row an "A" stands
        // where the third byte should be, with more text behind it.
        QTest::newRow("cut short at the end") << "CAST(X'41E282' AS TEXT)";
        QTest::newRow("cut short inside") << "CAST(X'41E2824142434445464748' AS TEXT)";
        // A mark at the start may be handled differently from one inside the text, so both places
        // have a row. The recordset's text decides what the file must show.
        QTest::newRow("leading byte order mark") << "CAST(X'EFBBBF41' AS TEXT)";
        QTest::newRow("byte order mark inside") << "CAST(X'41EFBBBF42' AS TEXT)";
        QTest::newRow("NUL inside") << "CAST(X'410042' AS TEXT)";
        QTest::newRow("spaces") << "'   '";
        QTest::newRow("line break") << "char(13, 10)";
        // This row and the three after it hold values that are not written as text: numbers, a
        // blob and Null.
        QTest::newRow("integer") << "42";
        QTest::newRow("real") << "1.5e20";
        QTest::newRow("blob") << "X'41C3A9'";
        QTest::newRow("Null") << "NULL";
    }

    void textFileWritesStoredValuesAsTheRecordsetShowsThem()
    {
        QFETCH(QString, value);
        TestEnvironment env;
        openBook(env, breakfast());
        // arg() replaces all occurrences of %1, so the four fields receive the same value, and the
        // optional pieces and the body are tested in one go.
        env.context->cookbook().connection().exec(
            QStringLiteral("UPDATE Recipes SET Source = %1, Servings = %1, Recipe = %1, "
                           "Notes = %1")
                .arg(value));
        // The name is changed in a statement of its own so that the NULL row can leave it as it
        // was.
        env.context->cookbook().connection().exec(
            QStringLiteral("UPDATE Recipes SET RecipeName = %1 WHERE %1 IS NOT NULL").arg(value));
        // Turns on the heading and the date and sets an append text, so that a value counting as
        // an empty source also shows its replacement.
        ExportPreferences p = examplePreferences(true);
        p.DateCheck = true;
        p.AppendText = QStringLiteral("Appended");
        Recordset& rows = select(env);
        rows.moveFirst();
        QByteArray expected;
        // Builds the expected file from the recordset and GetTextString(). The two breakfast
        // recipes share a chapter, so the heading stands before the first alone.
        for (qint64 i = 0; i < rows.recordCount(); ++i, rows.moveNext())
            expected +=
                ((i == 0 ? QStringLiteral("\r\nChapter: Breakfast\r\n\r\n") : QString()) +
                 p.SepText + "\r\n" + rows.field(QStringLiteral("RecipeName")).toString() + "\r\n" +
                 RecipeText::GetTextString(rows, p, env.context->errorReport) + "\r\n\r\n")
                    .toUtf8();
        // The loop has moved the recordset past its last row, so the exporter has to go back to
        // the first one by itself for this to match.
        QCOMPARE(fileText(env, p, rows), expected);
        QVERIFY(saidOnlyTheEnding(env));
    }

    void nullRecipeKeepsItsLineBreaks()
    {
        TestEnvironment env;
        openBook(env, {{QStringLiteral("C"), QStringLiteral("R"), QVariant(), QVariant(),
                        QVariant(), QVariant()}});
        // The opening line break and the two before the recipe remain, with nothing behind them. A
        // null recipe is thus an empty one and differs from a recipe switched off, which leaves
        // out its two line breaks.
        QCOMPARE(
            RecipeText::GetTextString(select(env), ExportPreferences(), env.context->errorReport),
            QStringLiteral("\r\n\r\n\r\n"));
    }

    void preferencesDefaults_data()
    {
        QTest::addColumn<int>("defaults");
        QTest::addColumn<QString>("separator");
        // The two kinds of defaults differ in the separator: none on first use, the visible one
        // when the dialog is shown.
        QTest::newRow("first use") << int(ExportPreferences::FirstUse) << QString();
        QTest::newRow("dialog shown") << int(ExportPreferences::DialogShown) << Separator;
    }

    void preferencesDefaults()
    {
        QFETCH(int, defaults);
        QFETCH(QString, separator);
        TestEnvironment env;
        ExportPreferences p;
        p.TitleCheck = false; // overwritten by the default
        Guard guard(env.context->errorReport, QStringLiteral("T"), Guard::ReportAndContinue);
        // Nothing has been stored in this environment, so the values checked below are the
        // defaults that load() puts in place.
        p.load(*env.settings, ExportPreferences::Defaults(defaults), guard);
        QCOMPARE(p.SepText, separator);
        QVERIFY(p.AppendText.isEmpty());
        QVERIFY(p.TitleCheck && p.RecipeCheck && p.SourceCheck && p.ServingsCheck && p.NotesCheck);
        QVERIFY(!p.DateCheck && !p.ChapterCheck);
    }

    void preferencesRoundTripThroughTheStore()
    {
        TestEnvironment env;
        ExportPreferences p;
        p.AppendText = QStringLiteral("Mine");
        p.SepText = QStringLiteral("***");
        // The four checks are set against their defaults, title and notes off, date and chapter
        // on. A value that was not saved or not loaded would show as its default.
        p.TitleCheck = p.NotesCheck = false;
        p.DateCheck = p.ChapterCheck = true;
        Guard guard(env.context->errorReport, QStringLiteral("T"), Guard::ReportAndContinue);
        p.save(*env.settings, guard);
        QCOMPARE(env.settings->get(QStringLiteral("Preferences"), QStringLiteral("NotesCheck"), {}),
                 QStringLiteral("0"));
        QCOMPARE(env.settings->get(QStringLiteral("Preferences"), QStringLiteral("DateCheck"), {}),
                 QStringLiteral("1"));
        // Written after save(), so it replaces the value stored there. It is neither "0" nor "1",
        // which a comparison with "1" would read as off.
        env.settings->save(QStringLiteral("Preferences"), QStringLiteral("RecipeCheck"),
                           QStringLiteral("5")); // any value but 0 is on
        ExportPreferences back;
        // Loads with the defaults whose separator is not empty, so the stored "***" must win over
        // them.
        back.load(*env.settings, ExportPreferences::DialogShown, guard);
        QCOMPARE(back.AppendText, p.AppendText);
        QCOMPARE(back.SepText, p.SepText);
        QVERIFY(!back.TitleCheck && back.RecipeCheck && !back.NotesCheck && back.DateCheck &&
                back.ChapterCheck);
        QVERIFY(env.prompts.shown().empty());
    }

    void storedCheckThatIsNotANumberIsReported()
    {
        TestEnvironment env;
        // "yes" cannot be read as a number, unlike the "0", "1" and "5" used above.
        env.settings->save(QStringLiteral("Preferences"), QStringLiteral("NotesCheck"),
                           QStringLiteral("yes"));
        env.prompts.answerMessage(Prompts::Yes);
        ExportPreferences p;
        // The name given to the guard appears in the report, and the last check looks for it
        // there.
        Guard guard(env.context->errorReport, QStringLiteral("PreferencesForm.Form_Load"),
                    Guard::ReportAndContinue);
        p.load(*env.settings, ExportPreferences::FirstUse, guard);
        QVERIFY(p.NotesCheck); // keeps its value
        QVERIFY(env.prompts.messages().constFirst().contains(
            QStringLiteral("PreferencesForm.Form_Load")));
    }

    void workedExample_data()
    {
        QTest::addColumn<bool>("file");
        QTest::addColumn<bool>("headings");
        QTest::addColumn<QString>("expected");
        // In the clipboard text a recipe begins with an empty line and the last one ends right
        // after its body. Toast has neither source nor servings, so three empty lines stand
        // between its name and "Bread".
        const QStringList clipboard{
            QString(),     Separator, "Pancakes", QString(), "Source: Grandma",
            "Servings: 4", QString(), "2 eggs",   "Mix.",    "Notes: Good",
            QString(),     Separator, "Toast",    QString(), QString(),
            QString(),     "Bread"};
        // The file puts the empty line behind a recipe instead of before it, so it starts with the
        // separator.
        const QStringList file{Separator, "Pancakes", QString(), "Source: Grandma", "Servings: 4",
                               QString(), "2 eggs",   "Mix.",    "Notes: Good",     QString(),
                               Separator, "Toast",    QString(), QString(),         QString(),
                               "Bread",   QString()};
        QTest::newRow("clipboard") << false << false << lines(clipboard);
        // The heading goes straight before the first recipe's empty line. In the file it brings an
        // empty line before it and another after it.
        QTest::newRow("clipboard with chapter names")
            << false << true << lines(QStringList{"Chapter: Breakfast"} + clipboard);
        QTest::newRow("text file") << true << false << lines(file);
        QTest::newRow("text file with chapter names")
            << true << true
            << lines(QStringList{QString(), "Chapter: Breakfast", QString()} + file);
    }

    void workedExample()
    {
        QFETCH(bool, file);
        QFETCH(bool, headings);
        QFETCH(QString, expected);
        TestEnvironment env;
        openBook(env, breakfast());
        Recordset& rows = select(env);
        const ExportPreferences p = examplePreferences(headings);
        if (file)
            QCOMPARE(fileText(env, p, rows), expected.toUtf8());
        else
            QCOMPARE(copyText(env, p, rows), expected);
        QVERIFY(saidOnlyTheEnding(env));
    }

    void nameLineLeftOutWhenTitleIsOff()
    {
        TestEnvironment env;
        openBook(env, breakfast());
        ExportPreferences p = examplePreferences(false);
        p.TitleCheck = false;
        const QByteArray text = fileText(env, p, select(env));
        QVERIFY(!text.contains("Pancakes"));
        // The name goes together with its line break. The first break here ends the separator's
        // line and the second opens the body; an empty line in the name's place would give three.
        QVERIFY(text.startsWith((Separator + "\r\n\r\nSource: Grandma\r\n").toUtf8()));
    }

    void textFileIsUtf8AndReplacesAnOldFile()
    {
        TestEnvironment env;
        openBook(env, {{QStringLiteral("Desserts"), QStringLiteral("Crème brûlée"),
                        QStringLiteral("Ça"), QVariant(), QStringLiteral("ß"), QVariant()}});
        QFile old(env.path(QStringLiteral("out.txt")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old file is much longer than the new text, so old bytes left at the end would show
        // in the comparison.
        old.write(QByteArray(10000, 'x'));
        old.close();
        const QByteArray text = fileText(env, examplePreferences(true), select(env));
        // An exact comparison from the first byte, so a byte order mark in front of the text would
        // fail it.
        QCOMPARE(text,
                 lines({QString(), "Chapter: Desserts", QString(), Separator,
                        QStringLiteral("Crème brûlée"), QString(), QStringLiteral("Source: Ça"),
                        QString(), QStringLiteral("ß"), QString()})
                     .toUtf8());
    }

    void headingAtEveryChangeOfChapter_data()
    {
        QTest::addColumn<bool>("file");
        QTest::newRow("clipboard") << false;
        QTest::newRow("text file") << true;
    }

    void headingAtEveryChangeOfChapter()
    {
        QFETCH(bool, file);
        TestEnvironment env;
        openBook(env, {{"A", "a1", {}, {}, "x", {}},
                       {"B", "b1", {}, {}, "x", {}},
                       {"A", "a2", {}, {}, "x", {}},
                       {"A", "a3", {}, {}, "x", {}}});
        // Sorts by RecipeID to keep the order in which the rows were added. Sorted by chapter, the
        // A recipes would stand together and the return to A could not be tested.
        Recordset& rows = select(env, QStringLiteral("SELECT * FROM Recipes ORDER BY RecipeID"));
        const ExportPreferences p = examplePreferences(true);
        const QString text =
            file ? QString::fromUtf8(fileText(env, p, rows)) : copyText(env, p, rows);
        QStringList headings;
        for (const QString& line : text.split(QStringLiteral("\r\n")))
            if (line.startsWith(QLatin1String("Chapter: ")))
                headings << line;
        // The heading depends on the previous recipe's chapter, not on whether the chapter was
        // seen before: A returns after B and gets a second heading, while a3 follows a2 without
        // one.
        QCOMPARE(headings, QStringList({"Chapter: A", "Chapter: B", "Chapter: A"}));
    }

    void recipesWithoutAChapterAreExportedUnderAnEmptyHeading_data()
    {
        // The same two rows, clipboard and text file, drive this test as well.
        headingAtEveryChangeOfChapter_data();
    }

    void recipesWithoutAChapterAreExportedUnderAnEmptyHeading()
    {
        QFETCH(bool, file);
        TestEnvironment env;
        // Null sorts first: the whole cookbook begins with the chapterless ones.
        openBook(env, {{"A", "a1", {}, {}, "x", {}},
                       {QString(), "n1", {}, {}, "x", {}},
                       {QString(), "n2", {}, {}, "x", {}}});
        Recordset& rows = select(env);
        const ExportPreferences p = examplePreferences(true);
        const QString text =
            file ? QString::fromUtf8(fileText(env, p, rows)) : copyText(env, p, rows);
        QStringList headingsAndNames;
        for (const QString& line : text.split(QStringLiteral("\r\n")))
            if (line.startsWith(QLatin1String("Chapter: ")) ||
                QStringList{"a1", "n1", "n2"}.contains(line))
                headingsAndNames << line;
        // The first recipe has no chapter and still gets a heading, so "no heading written yet"
        // must not be confused with an empty chapter. n1 and n2 share that heading.
        QCOMPARE(headingsAndNames, QStringList({"Chapter: ", "n1", "n2", "Chapter: A", "a1"}));
        QVERIFY(saidOnlyTheEnding(env));
    }

    void clipboardParts_data()
    {
        QTest::addColumn<int>("recipeLength");
        QTest::addColumn<bool>("headings");
        QTest::addColumn<bool>("title");
        QTest::addColumn<int>("inFirstPart");
        QTest::addColumn<int>("firstPartLength");
        // Block of one recipe: CR LF, empty separator, CR LF, name (3), CR LF,
        // body (CR LF, CR LF, CR LF, recipe), CR LF = 17 + recipe characters.
        QTest::newRow("exactly 65,000 after ten") << 6483 << false << true << 10 << 65000;
        // A block is 6481 + 17 = 6498 characters and a heading 12. After ten recipes the part
        // holds 64,992; the heading for B makes it 65,004, and the cut comes after it, before the
        // eleventh recipe. In the row above, ten blocks of 6500 reach 65,000 exactly and still
        // fit.
        QTest::newRow("heading of the eleventh joins the first part")
            << 6481 << true << true << 10 << 12 + 10 * 6498 + 12;
        // A block counts 6488 + 17 = 6505 characters, but 5 of them, the name and its line break,
        // are not written. Ten would count 65,050 and pass the limit, so nine go in, with 9 * 6500
        // = 58,500 characters, although ten written blocks would have been just 65,000.
        QTest::newRow("a name left out still counts") << 6488 << false << false << 9 << 9 * 6500;
    }

    void clipboardParts()
    {
        QFETCH(int, recipeLength);
        QFETCH(bool, headings);
        QFETCH(bool, title);
        QFETCH(int, inFirstPart);
        QFETCH(int, firstPartLength);
        TestEnvironment env;
        QList<RecipeRow> rows;
        // Twelve recipes are enough for two parts in all rows. The number is padded to two digits
        // so that each name has the three characters the length sums rely on. The chapter changes
        // at the eleventh recipe.
        for (int i = 1; i <= 12; ++i)
            rows.append({i <= 10 ? "A" : "B", QStringLiteral("R%1").arg(i, 2, 10, QChar(u'0')),
                         QVariant(), QVariant(), QString(recipeLength, u'x'), QVariant()});
        openBook(env, rows);
        ExportPreferences p;
        p.SourceCheck = p.ServingsCheck = p.NotesCheck = false;
        p.ChapterCheck = headings;
        p.TitleCheck = title;
        // The first Ok answers the question to paste the first part, the second the message that
        // the copy is complete.
        env.prompts.answerMessage(Prompts::Ok);
        env.prompts.answerMessage(Prompts::Ok);
        RecordingClipboard clipboard;
        RecordingProgress progress;
        QCOMPARE(ClipboardCopy(*env.context, p, clipboard, progress).CopyToClipboard(select(env)),
                 ClipboardCopy::Completed);
        QCOMPARE(env.prompts.messages(),
                 QStringList({ClipboardCopy::pasteQuestion(), "Copy complete. Paste now."}));
        QCOMPARE(env.prompts.shown().at(0).style, 1);
        QCOMPARE(env.prompts.shown().at(1).style, 0);
        // One clearing and two parts. The second part replaces the first on the clipboard, which
        // is why the user is asked to paste in between.
        QCOMPARE(clipboard.calls.size(), 3);
        QCOMPARE(clipboard.calls.at(0), QStringLiteral("<clear>"));
        const QString first = clipboard.calls.at(1);
        QCOMPARE(first.size(), firstPartLength);
        // A recipe's text is an unbroken run of exactly this length, so each one is counted once.
        // The twelve must be shared out between the two parts without loss or repetition.
        QCOMPARE(first.count(QString(recipeLength, u'x')), inFirstPart);
        QCOMPARE(clipboard.calls.at(2).count(QString(recipeLength, u'x')), 12 - inFirstPart);
        if (headings) {
            QVERIFY(first.endsWith(QStringLiteral("Chapter: B\r\n")));
            // The heading went out with the first part, so the second must not repeat it. It
            // begins with R11's own block: a line break, the empty separator and its line break,
            // then the name.
            QVERIFY(clipboard.calls.at(2).startsWith(QStringLiteral("\r\n\r\nR11\r\n")));
        }
    }

    void firstRecipeOverTheLimit()
    {
        TestEnvironment env;
        // Longer by itself than the 65,000 characters of a part, so it cannot fit wherever the cut
        // falls.
        openBook(env, {{"A", "Long", {}, {}, QString(70000, u'y'), {}}});
        env.prompts.answerMessage(Prompts::Ok);
        env.prompts.answerMessage(Prompts::Ok);
        RecordingClipboard clipboard;
        RecordingProgress progress;
        ClipboardCopy(*env.context, ExportPreferences(), clipboard, progress)
            .CopyToClipboard(select(env));
        QCOMPARE(clipboard.calls.size(), 3);
        // The cut comes before the recipe that does not fit, even when nothing precedes it. The
        // first part is therefore empty, and the recipe follows whole in the second.
        QCOMPARE(clipboard.calls.at(1), QString());
        QVERIFY(clipboard.calls.at(2).contains(QString(70000, u'y')));
    }

    void cancelAtThePasteQuestionKeepsThePart()
    {
        TestEnvironment env;
        QList<RecipeRow> rows;
        // Two recipes of 30,000 characters fit in one part and the third passes the limit, so the
        // question comes once, before the third.
        for (int i = 1; i <= 3; ++i)
            rows.append({"A", QStringLiteral("R%1").arg(i), {}, {}, QString(30000, u'z'), {}});
        openBook(env, rows);
        env.prompts.answerMessage(Prompts::Cancel);
        RecordingClipboard clipboard;
        RecordingProgress progress;
        QCOMPARE(ClipboardCopy(*env.context, ExportPreferences(), clipboard, progress)
                     .CopyToClipboard(select(env)),
                 ClipboardCopy::Cancelled);
        QCOMPARE(env.prompts.messages(), QStringList{ClipboardCopy::pasteQuestion()});
        // The clearing and the first part; after Cancel the clipboard is neither cleared nor given
        // the rest, so its two recipes can still be pasted.
        QCOMPARE(clipboard.calls.size(), 2);
        QCOMPARE(clipboard.calls.at(1).count(QString(30000, u'z')), 2);
    }

    void textFileCountsItsProgress()
    {
        // More rows than a 16-bit count holds.
        TestEnvironment env;
        QList<RecipeRow> rows;
        for (int i = 0; i < 33000; ++i)
            rows.append({"A", QStringLiteral("R"), {}, {}, QStringLiteral("b"), {}});
        openBook(env, rows);
        RecordingProgress progress;
        const QString out = env.path(QStringLiteral("big.txt"));
        env.prompts.answerMessage(Prompts::Ok);
        QVERIFY(TextFileExporter(*env.context, ExportPreferences(), progress)
                    .CreateTextFile(out, select(env)));
        QCOMPARE(progress.texts.size(), 33000);
        QCOMPARE(progress.texts.constFirst(), QStringLiteral("Processing recipe 1 of 33000"));
        QCOMPARE(progress.texts.constLast(), QStringLiteral("Processing recipe 33000 of 33000"));
        // The progress display must be gone once the export has returned.
        QVERIFY(!progress.shown);
        // Counts the name lines in the file itself, so the number in the message is checked
        // against what was written.
        QCOMPARE(StoreFixture::fileBytes(out).count("\r\nR\r\n"), 33000);
        QCOMPARE(env.prompts.messages(),
                 QStringList{QStringLiteral("Export completed successfully. 33,000 recipes were "
                                            "written to ") +
                             out + u'.'});
    }

    void textFileThatCannotBeCreated_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(Prompts::Yes);
        QTest::newRow("No") << int(Prompts::No);
    }

    void textFileThatCannotBeCreated()
    {
        QFETCH(int, answer);
        TestEnvironment env;
        openBook(env, breakfast());
        env.prompts.answerMessage(answer);
        RecordingProgress progress;
        // The folder "missing" does not exist, so the file cannot be opened for writing.
        QVERIFY(!TextFileExporter(*env.context, ExportPreferences(), progress)
                     .CreateTextFile(env.path(QStringLiteral("missing/out.txt")), select(env)));
        QCOMPARE(env.prompts.messages().size(), 1); // one report, not one per recipe
        QVERIFY(env.prompts.messages().constFirst().contains(
            QStringLiteral("ExportForm.CreateTextFile")));
        // No progress text at all: the export gives up before the first recipe, whichever answer
        // the report gets.
        QVERIFY(progress.texts.isEmpty());
    }

    // A recipe deleted after the selection was taken is reported; No ends the
    // export and Yes leaves the recipe out, and either way the recipes
    // written before it are put in place.
    void textFileKeepsWhatWasWrittenBeforeAFailure_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("No") << int(Prompts::No) << QStringList{"a1"};
        QTest::newRow("Yes") << int(Prompts::Yes) << QStringList{"a1", "a3"};
    }

    void textFileKeepsWhatWasWrittenBeforeAFailure()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, names);
        TestEnvironment env;
        openBook(env, {{"A", "a1", {}, {}, "x", {}},
                       {"A", "a2", {}, {}, "x", {}},
                       {"A", "a3", {}, {}, "x", {}}});
        const QString out = env.path(QStringLiteral("out.txt"));
        QFile old(out);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older file\r\n");
        old.close();
        // Taken before the delete, so the selection still lists a2, between a recipe that can be
        // written and another one.
        Recordset& rows = select(env);
        env.context->cookbook().connection().exec(
            QStringLiteral("DELETE FROM Recipes WHERE RecipeName = 'a2'"));
        // One answer is enough: no ending follows the report, not even after Yes.
        env.prompts.answerMessage(answer);
        RecordingProgress progress;
        // The result is false for both answers, since one recipe is absent from the file even when
        // the export went on.
        QVERIFY(!TextFileExporter(*env.context, examplePreferences(true), progress)
                     .CreateTextFile(out, rows));
        // One report and no ending: not every recipe was written.
        QCOMPARE(env.prompts.messages().size(), 1);
        QVERIFY(env.prompts.messages().constFirst().startsWith("ERROR!"));
        QStringList written;
        // Of the lines in this file, the names alone begin with "a"; the bodies are "x". An "older
        // file" line would be left out of this list.
        for (const QString& line : QString::fromUtf8(StoreFixture::fileBytes(out)).split("\r\n"))
            if (line.startsWith(u'a'))
                written << line;
        QCOMPARE(written, names);
        // Leaving a2 out must not make a3 look like the start of a new chapter.
        QCOMPARE(StoreFixture::fileBytes(out).count("Chapter: A"), 1);
        // Lists the names that begin with "out", so a temporary file left beside the target would
        // be noticed.
        QCOMPARE(QDir(env.folder()).entryList({"out*"}, QDir::Files), QStringList{"out.txt"});
    }

    void textFileOverTheOpenCookbookIsRefused()
    {
        TestEnvironment env;
        const QString book = openBook(env, breakfast());
        const QByteArray before = StoreFixture::fileBytes(book);
        env.prompts.answerMessage(Prompts::Ok);
        RecordingProgress progress;
        // The path reaches the open cookbook through "/./", so comparing the two paths as plain
        // text would miss that they name the same file.
        QVERIFY(!TextFileExporter(*env.context, ExportPreferences(), progress)
                     .CreateTextFile(env.folder() + QStringLiteral("/./open.qcb"), select(env)));
        QVERIFY(
            env.prompts.messages().constFirst().contains(QStringLiteral("is the open cookbook")));
        // The refusal has to come before the target is opened for writing, as the unchanged bytes
        // show.
        QCOMPARE(StoreFixture::fileBytes(book), before);
    }
};

QTEST_GUILESS_MAIN(TestRecipeText)
#include "tst_recipetext.moc"
