// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "frame/ErrorNumbers.h"
#include "frame/OverwriteQuestion.h"
#include "store/BatchedTransaction.h"
#include "store/ChapterLookup.h"
#include "store/CookbookFiles.h"
#include "store/SqliteConnection.h"

#include <QProcess>
#include <QStandardPaths>
#include <sys/stat.h>

using namespace StoreFixture;

// The cookbook file as it is stored, the recordset operations and their
// failures, and CreateDB/OpenDB on good and bad files.
class TestCookbookStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. Fixing the default locale
    // keeps text formatted with it, such as numbers and dates in messages, the same on every
    // machine.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // CreateDB makes the file, and the checks then read it back with plain SQL. The sql() helper
    // gives one string per row with the columns joined by '|', which is the form of the expected
    // lists here and in the later tests.
    void newFileHasTheSchemaAndOneVersionRow()
    {
        TestEnvironment env;
        // The path is a variable and not a constant because CreateDB may change it:
        // createOverExistingFile shows it emptied when the answer is No. A successful creation
        // must leave it as it was.
        QString path = env.path(QStringLiteral("new.qcb"));
        CookbookFiles(*env.context).CreateDB(path);
        QVERIFY(env.prompts.shown().empty());
        QCOMPARE(path, env.path(QStringLiteral("new.qcb")));
        QVERIFY(!env.context->database); // CreateDB closes the file again

        // The lists are compared in order, so a column that is added, renamed or moved fails here
        // as well as one that is lost.
        QCOMPARE(sql(path, "SELECT name FROM pragma_table_info('Recipes')"),
                 QStringList({"RecipeID", "RecipeName", "Source", "ChapterID", "Servings", "Recipe",
                              "Notes", "DateModified"}));
        // SQLite does not enforce the length in VARCHAR(50). The declared type is only checked as
        // text here; that 51 characters are refused is checked in
        // refusedRowsFailWithEngineNumbers.
        QCOMPARE(sql(path, "SELECT name || ' ' || type FROM pragma_table_info('Chapters')"),
                 QStringList({"ChapterID INTEGER", "Chapter VARCHAR(50)"}));
        QCOMPARE(sql(path, "SELECT name FROM pragma_table_info('Version')"),
                 QStringList({"VersionID", "VersionNumber", "Current", "Name", "ID"}));
        // The list is exact. An index that SQLite makes by itself, for example for a UNIQUE
        // column, would also appear in sqlite_master and fail the comparison.
        QCOMPARE(sql(path, "SELECT name || ' on ' || tbl_name FROM sqlite_master WHERE type = "
                           "'index'"),
                 QStringList({"ChapterID on Recipes"}));
        // The CASCADE rule is what deletingAChapterDeletesItsRecipes relies on. The column names
        // table, from and to are SQL keywords, so they need the double quotes.
        QCOMPARE(sql(path, "SELECT \"table\", \"from\", \"to\", on_delete, on_update FROM "
                           "pragma_foreign_key_list('Recipes')"),
                 QStringList({"Chapters|ChapterID|ChapterID|CASCADE|NO ACTION"}));
        // The Name column holds the path the file was created under. Splitting at '|' gives five
        // parts only as long as that path holds no '|' itself.
        const QStringList version =
            sql(path, "SELECT VersionID, VersionNumber, \"Current\", Name, ID FROM Version");
        QCOMPARE(version.size(), 1);
        const QStringList parts = version.first().split(u'|');
        QCOMPARE(parts.mid(0, 4), QStringList({"1", "1.0", "1", path}));
        // The last part differs from file to file, so only its form is checked: one or more digits
        // and nothing else.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]+$")).match(parts.at(4)).hasMatch());
        // Each query returns a list with one string, and << joins them into one list of two, so
        // both tables are checked in one comparison.
        QCOMPARE(sql(path, "SELECT count(*) FROM Recipes")
                     << sql(path, "SELECT count(*) FROM Chapters"),
                 QStringList({"0", "0"}));
        // No temporary file is left beside it.
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"new.qcb"}));
    }

    void stockSqliteReadsTheFile()
    {
        // QSKIP leaves the function at once and reports the test as skipped, not failed, on
        // machines without the command line tool.
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (tool.isEmpty())
            QSKIP("no sqlite3 command on this machine");
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("stock.qcb"));
        const qint32 soups = addChapter(*db, QStringLiteral("Soupes"));
        // The values are picked to go wrong if encoded badly: an accented name, a CR LF pair
        // inside the text and a leap day.
        addRecipe(*db, soups, QStringLiteral("Crème"), QStringLiteral("a\r\nb"),
                  QDate(2024, 2, 29));
        // The connection is closed before the other process starts, so the tool reads what has
        // reached the file and meets no lock held by this test.
        db->close();
        QProcess sqlite;
        // One argument carries two statements. The tool prints the joined row with '|' between the
        // columns and then the result of the integrity check, which is the single word ok for a
        // sound file. The row also shows that dates are stored as text in year-month-day order.
        sqlite.start(tool, {env.path(QStringLiteral("stock.qcb")),
                            "SELECT RecipeName, DateModified, Chapter FROM Recipes JOIN Chapters "
                            "USING (ChapterID) ORDER BY RecipeName; PRAGMA integrity_check;"});
        QVERIFY(sqlite.waitForFinished());
        QCOMPARE(sqlite.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(sqlite.readAllStandardOutput()),
                 QStringLiteral("Crème|2024-02-29|Soupes\nok\n"));
    }

    // Each row names one field, one value it must refuse, the expected error number and a piece of
    // text the description must contain. The function below takes these by column name.
    void refusedRowsFailWithEngineNumbers_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        // 101 characters is one more than the longest recipe name that
        // emptyOptionalTextsAndNullsAreStored stores, so the two tests together pin the limit at
        // 100.
        QTest::newRow("name too long") << "Recipes"
                                       << "RecipeName" << QVariant(QString(101, u'x'))
                                       << int(ErrorNumbers::FieldTooSmall) << "too small";
        QTest::newRow("servings too long") << "Recipes"
                                           << "Servings" << QVariant(QString(51, u'x'))
                                           << int(ErrorNumbers::FieldTooSmall) << "Servings";
        // A recipe name may not be empty, while Source, Servings and Recipe may be, as
        // emptyOptionalTextsAndNullsAreStored shows. The whole sentence is expected here, with
        // table and field name joined by a dot.
        QTest::newRow("empty name")
            << "Recipes"
            << "RecipeName" << QVariant(QString("")) << int(ErrorNumbers::ZeroLengthString)
            << "Field 'Recipes.RecipeName' cannot be a zero-length string.";
        QTest::newRow("empty chapter")
            << "Chapters"
            << "Chapter" << QVariant(QString("")) << int(ErrorNumbers::ZeroLengthString)
            << "Field 'Chapters.Chapter' cannot be a zero-length string.";
        // The message states the limit in characters. 51 letters é are one character too many,
        // though they take 102 bytes in UTF-8.
        QTest::newRow("chapter too long") << "Chapters"
                                          << "Chapter" << QVariant(QString(51, u'é'))
                                          << int(ErrorNumbers::FieldTooSmall) << "50 characters";
        // The new cookbook has a single chapter, so 99 refers to nothing. The description has to
        // name the table in which the related row is missing.
        QTest::newRow("missing chapter")
            << "Recipes"
            << "ChapterID" << QVariant(99) << int(ErrorNumbers::RelatedRecordRequired)
            << "'Chapters'";
        // RecipeID is numbered by the database, so a value from outside is refused even though 5
        // is not in use.
        QTest::newRow("counter") << "Recipes"
                                 << "RecipeID" << QVariant(5)
                                 << int(ErrorNumbers::FieldNotUpdatable) << "RecipeID";
        QTest::newRow("text into a number")
            << "Recipes"
            << "ChapterID" << QVariant("one") << int(ErrorNumbers::ConversionError) << "ChapterID";
    }

    // The row is made storable first and then gets the one bad value, so a failure can only come
    // from the field under test.
    void refusedRowsFailWithEngineNumbers()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(int, number);
        QFETCH(QString, text);
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("refuse.qcb"));
        const qint32 chapter = addChapter(*db, QStringLiteral("Soups"));
        auto rows = db->openRecordset(table);
        rows->addNew();
        // A recipe needs a name and an existing chapter before it can be stored. A row of Chapters
        // needs nothing beyond the field that is tested.
        if (table == QLatin1String("Recipes")) {
            rows->setField(QStringLiteral("RecipeName"), QStringLiteral("Soup"));
            rows->setField(QStringLiteral("ChapterID"), chapter);
        }
        // Both calls stand in the try block because a value may be refused when it is set or only
        // when the row is stored; the test accepts either. QFAIL does not throw a QuelboError, so
        // the handler below cannot swallow it.
        try {
            rows->setField(field, value);
            rows->update();
            QFAIL("the row was stored");
        } catch (const QuelboError& e) {
            QCOMPARE(e.number(), number);
            QVERIFY2(e.description().contains(text), qPrintable(e.description()));
        }
        // Reading the file shows that the refused row left nothing behind. Chapters still holds
        // the one chapter added above, so its count is 1, and Recipes holds none.
        const QString count = sql(db->name(), "SELECT count(*) FROM " + table).first();
        QCOMPARE(count, table == QLatin1String("Chapters") ? QStringLiteral("1") : "0");
    }

    void emptyOptionalTextsAndNullsAreStored()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("empty.qcb"));
        const qint32 chapter = addChapter(*db, QStringLiteral("Soups"));
        auto rows = db->openRecordset(QStringLiteral("Recipes"));
        rows->addNew();
        // 100 characters is the longest name that is accepted; one more is refused in
        // refusedRowsFailWithEngineNumbers.
        rows->setField(QStringLiteral("RecipeName"), QString(100, u'n'));
        rows->setField(QStringLiteral("ChapterID"), chapter);
        rows->setField(QStringLiteral("Source"), QString(""));
        rows->setField(QStringLiteral("Servings"), QString(""));
        rows->setField(QStringLiteral("Recipe"), QString(""));
        rows->update();
        // Storing an added row does not make it the current one. lastModified() gives its
        // bookmark, and the fields of the new row can be read only after moving there.
        rows->moveToBookmark(rows->lastModified());
        QCOMPARE(rows->field(QStringLiteral("Source")), QVariant(QString("")));
        QVERIFY(rows->field(QStringLiteral("Notes")).isNull());
        QVERIFY(rows->field(QStringLiteral("DateModified")).isNull());
        // Source was set to an empty text and Notes was never set. quote() writes the first as two
        // apostrophes and the second as NULL, so the file itself shows that the two stay
        // different.
        QCOMPARE(sql(db->name(), "SELECT quote(Source), quote(Notes) FROM Recipes"),
                 QStringList({"''|NULL"}));
    }

    // A dynaset keeps the keys it was opened with: rows added through it join
    // at the end, deleted rows leave, counts are exact and not 16-bit.
    void dynasetOperations()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("dyn.qcb"));
        const qint32 soups = addChapter(*db, QStringLiteral("Soups"));
        {
            // The block ends the batch and its recordset before the list under test is opened.
            // finish() must come after the last rowStored(), so that the rows are stored before
            // they are queried.
            BatchedTransaction batch(*db, 5000);
            auto rows = db->openRecordset(QStringLiteral("Recipes"));
            // 40000 is above 32767, the largest signed 16-bit number. A count cut to 16 bits would
            // come out as 40000 - 65536 = -25536.
            for (int i = 0; i < 40000; ++i) {
                rows->addNew();
                rows->setField(QStringLiteral("RecipeName"), QStringLiteral("Recipe %1").arg(i));
                rows->setField(QStringLiteral("ChapterID"), soups);
                rows->update();
                batch.rowStored();
            }
            batch.finish();
        }
        // The list of keys is fixed by this call. The changes below go through this same
        // recordset, which is why it can keep its list in step with them.
        auto rows = db->openRecordset(
            QStringLiteral("SELECT * FROM Recipes WHERE ChapterID = %1").arg(soups));
        rows->moveLast();
        rows->moveFirst();
        QCOMPARE(rows->recordCount(), qint64(40000));
        QCOMPARE(rows->field(QStringLiteral("RecipeName")).toString(), QStringLiteral("Recipe 0"));
        QCOMPARE(rows->field(QStringLiteral("recipeid")).toInt(),
                 1); // names without regard to case

        // A value set during an edit can be read back at once, but it reaches the file only with
        // update(). The SQL query after that checks the stored row.
        rows->edit();
        rows->setField(QStringLiteral("RecipeName"), QStringLiteral("Changed"));
        QCOMPARE(rows->field(QStringLiteral("RecipeName")).toString(), QStringLiteral("Changed"));
        rows->update();
        // A bookmark is the key of the row: Recipe 0 was added first, so its RecipeID and its
        // bookmark are both 1.
        QCOMPARE(rows->lastModified(), Recordset::Bookmark(1));
        QCOMPARE(sql(db->name(), "SELECT RecipeName FROM Recipes WHERE RecipeID = 1"),
                 QStringList{"Changed"});

        rows->addNew();
        rows->setField(QStringLiteral("RecipeName"), QStringLiteral("Added"));
        rows->setField(QStringLiteral("ChapterID"), soups);
        rows->update();
        // The count rises from 40000 to 40001 without reopening, and the current row is still the
        // one edited before. Only the move to the bookmark reaches the added row, which moveLast()
        // then finds at the end with RecipeID 40001.
        QCOMPARE(rows->recordCount(), qint64(40001));
        QCOMPARE(rows->field(QStringLiteral("RecipeName")).toString(), QStringLiteral("Changed"));
        rows->moveToBookmark(rows->lastModified());
        QCOMPARE(rows->field(QStringLiteral("RecipeName")).toString(), QStringLiteral("Added"));
        rows->moveLast();
        QCOMPARE(rows->field(QStringLiteral("RecipeID")).toInt(), 40001);

        // A deleted row stays the current position, but reading it fails until the next move.
        // moveNext() then goes to Recipe 1, the direct successor, and does not skip a row because
        // the list got shorter.
        rows->moveFirst();
        rows->deleteRow();
        QCOMPARE(failureOf([&] { rows->field(QStringLiteral("RecipeName")); }),
                 int(ErrorNumbers::RecordDeleted));
        rows->moveNext();
        QCOMPARE(rows->field(QStringLiteral("RecipeName")).toString(), QStringLiteral("Recipe 1"));
        QCOMPARE(rows->recordCount(), qint64(40000));

        // Text is compared without regard to case. Names start at 0 and keys at 1, so Recipe 39999
        // has RecipeID 40000.
        rows->findFirst(QStringLiteral("RecipeName = 'recipe 39999'"));
        QVERIFY(!rows->noMatch());
        QCOMPARE(rows->field(QStringLiteral("RecipeID")).toInt(), 40000);
        // The asterisk is the wildcard for any run of characters. A search without a result sets
        // noMatch() and leaves the current row alone, so callers must test noMatch() before they
        // read fields.
        rows->findFirst(QStringLiteral("RecipeName LIKE 'none*'"));
        QVERIFY(rows->noMatch());
        QCOMPARE(rows->field(QStringLiteral("RecipeID")).toInt(), 40000); // position kept

        // One step past the last row is allowed and sets eof(). A second step fails, and so does
        // reading a field there.
        rows->moveLast();
        rows->moveNext();
        QVERIFY(rows->eof());
        QCOMPARE(failureOf([&] { rows->moveNext(); }), int(ErrorNumbers::NoCurrentRecord));
        QCOMPARE(failureOf([&] { rows->field(QStringLiteral("RecipeID")); }),
                 int(ErrorNumbers::NoCurrentRecord));
        // The unknown field name is reported although there is no current row either, so the name
        // is checked before the position.
        QCOMPARE(failureOf([&] { rows->field(QStringLiteral("Calories")); }),
                 int(ErrorNumbers::ItemNotFound));
        // No addNew() or edit() is open here, so update() has nothing to store. Bookmark 1 in the
        // next check belonged to the row deleted above and is no longer valid.
        QCOMPARE(failureOf([&] { rows->update(); }), int(ErrorNumbers::UpdateWithoutEdit));
        QCOMPARE(failureOf([&] { rows->moveToBookmark(1); }), int(ErrorNumbers::NotValidBookmark));
    }

    // A recordset that lists its rows when first used (a table, or the
    // window's chapters) and is first used to add one: the new row is in
    // its list once, beside the rows stored before.
    void aRowAddedFirstJoinsTheListOnce_data()
    {
        // The enum values travel as int because the data columns are declared as int. They are
        // turned back into Recordset types where the recordset is opened.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("listing");
        QTest::newRow("table") << int(Recordset::Table) << int(Recordset::ListedAtOpen);
        QTest::newRow("dynaset listed when first used")
            << int(Recordset::Dynaset) << int(Recordset::ListedWhenFirstUsed);
        QTest::newRow("dynaset listed at open")
            << int(Recordset::Dynaset) << int(Recordset::ListedAtOpen);
    }

    void aRowAddedFirstJoinsTheListOnce()
    {
        QFETCH(int, type);
        QFETCH(int, listing);
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("first.qcb"));
        addChapter(*db, QStringLiteral("Soups"));
        // The empty braces name no fields to be read along with the keys. Type and listing
        // together decide whether the chapter stored on the next line will be in the list.
        auto chapters = db->openRecordset(QStringLiteral("Chapters"), Recordset::Type(type), {},
                                          Recordset::Listing(listing));
        addChapter(*db, QStringLiteral("Breads")); // another writer, before the first use
        // addNew() is the first use of the recordset. If listing the rows and appending the new
        // one were not kept apart, Cakes could be picked up from the file and then be added a
        // second time.
        chapters->addNew();
        chapters->setField(QStringLiteral("Chapter"), QStringLiteral("Cakes"));
        chapters->update();
        QStringList listed;
        for (chapters->moveFirst(); !chapters->eof(); chapters->moveNext())
            listed << chapters->field(QStringLiteral("Chapter")).toString();
        // Only a dynaset listed at open misses Breads, because its keys were taken before that row
        // was stored. The table row of the data also passes ListedAtOpen but is expected to show
        // Breads, so a table lists its rows at first use in spite of that value.
        if (listing == Recordset::ListedAtOpen && type == Recordset::Dynaset)
            QCOMPARE(listed, (QStringList{"Soups", "Cakes"}));
        else
            QCOMPARE(listed, (QStringList{"Soups", "Breads", "Cakes"}));
        QCOMPARE(chapters->recordCount(), qint64(listed.size()));
    }

    // Rows deleted by key in key order leave the list together: the rest
    // keep their order and the current row its place; a current row that
    // went leaves no current row until the next move, as a delete does.
    void rowsDeletedByKeyLeaveTheListAtOnce_data()
    {
        QTest::addColumn<int>("current"); // position before, -1: past the last
        QTest::addColumn<QList<qint64>>("deleted");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("currentAfter"); // empty: no current row
        QTest::addColumn<QString>("nextAfter");    // after moveNext; empty: past the last
        // Positions count from 0 and keys from 1, so position 2 is Kale with key 3. Removing keys
        // 1, 3 and 5 takes the current row away, and the next move lands on Bean, the first row
        // left after it.
        QTest::newRow("the current row and rows around it")
            << 2 << QList<qint64>{1, 3, 5} << QStringList{"Leek", "Bean"} << QString()
            << QStringLiteral("Bean");
        // Position 3 is Bean with key 4. With Pea and Kale gone before it, Bean moves from
        // position 3 to position 1, and the recordset must still stand on it.
        QTest::newRow("rows before the current one")
            << 3 << QList<qint64>{1, 3} << QStringList{"Leek", "Bean", "Corn"}
            << QStringLiteral("Bean") << QStringLiteral("Corn");
        // The walk is already past the last row when all rows go, so there is no current row and
        // no step forward to test.
        QTest::newRow("every row, the walk past the last")
            << -1 << QList<qint64>{1, 2, 3, 4, 5} << QStringList{} << QString() << QString();
        QTest::newRow("none") << 0 << QList<qint64>{}
                              << QStringList{"Pea", "Leek", "Kale", "Bean", "Corn"}
                              << QStringLiteral("Pea") << QStringLiteral("Leek");
    }

    void rowsDeletedByKeyLeaveTheListAtOnce()
    {
        QFETCH(int, current);
        QFETCH(QList<qint64>, deleted);
        QFETCH(QStringList, left);
        QFETCH(QString, currentAfter);
        QFETCH(QString, nextAfter);
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("forget.qcb"));
        const qint32 chapter = addChapter(*db, QStringLiteral("Soups"));
        for (const char* name : {"Pea", "Leek", "Kale", "Bean", "Corn"})
            addRecipe(*db, chapter, QString::fromLatin1(name));
        // A new file numbers its recipes from 1, so Pea to Corn have keys 1 to 5. Sorting by
        // RecipeID puts the list in key order, the order in which the deleted keys are given too.
        auto rows = db->openRecordset(QStringLiteral("SELECT * FROM Recipes ORDER BY RecipeID"));
        rows->moveLast();
        // A negative position means past the last row: moveLast() was just called, so one step
        // more gets there. Otherwise the walk starts at the first row and takes as many steps as
        // the position says.
        if (current < 0)
            rows->moveNext();
        else
            for (rows->moveFirst(); current > 0; --current)
                rows->moveNext();
        // deleteByKey() takes the rows out of the file one by one, and forgetRows() then takes all
        // of them out of the list in one call. Both must get the same keys, or list and file would
        // differ, which the last two comparisons would show.
        for (const qint64 key : deleted)
            rows->deleteByKey(key);
        rows->forgetRows({deleted.cbegin(), deleted.cend()});

        QCOMPARE(rows->recordCount(), qint64(left.size()));
        // Any failure will do here, because the position may be on a row that was deleted or past
        // the last one.
        if (currentAfter.isEmpty())
            QVERIFY(failureOf([&] { rows->field(QStringLiteral("RecipeName")); }) != 0);
        else
            QCOMPARE(rows->field(QStringLiteral("RecipeName")).toString(), currentAfter);
        // moveNext() at the end fails with an error, so the step is taken only while a row or a
        // deleted place is current.
        if (rows->eof()) {
            QVERIFY(nextAfter.isEmpty());
        } else {
            rows->moveNext();
            if (nextAfter.isEmpty())
                QVERIFY(rows->eof());
            else
                QCOMPARE(rows->field(QStringLiteral("RecipeName")).toString(), nextAfter);
        }
        QStringList listed;
        // moveFirst() fails on a recordset without rows, so an emptied list is not walked at all.
        if (!left.isEmpty())
            for (rows->moveFirst(); !rows->eof(); rows->moveNext())
                listed << rows->field(QStringLiteral("RecipeName")).toString();
        QCOMPARE(listed, left);
        QCOMPARE(sql(db->name(), "SELECT RecipeName FROM Recipes ORDER BY RecipeID"), left);
    }

    // Rows are read ahead in blocks: a change through another recordset and a
    // walk backwards still show each row's own, current values.
    void readAheadShowsCurrentValues()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("ahead.qcb"));
        const qint32 soups = addChapter(*db, QStringLiteral("Soups"));
        for (int i = 0; i < 600; ++i)
            addRecipe(*db, soups, QStringLiteral("R%1").arg(i));
        // The list is opened before the change, and its first row is read before the change too,
        // so the rows after it may already be in memory when the other recordset writes.
        auto list = db->openRecordset(QStringLiteral("SELECT * FROM Recipes ORDER BY RecipeID"));
        list->moveFirst();
        QCOMPARE(list->field(QStringLiteral("RecipeName")).toString(), QStringLiteral("R0"));
        auto editor = db->openRecordset(QStringLiteral("Recipes"), Recordset::Table);
        editor->setIndex(QStringLiteral("RecipeID"));
        // RecipeID 2 is R1, the row right after the list's current one. Being so near, it is the
        // likeliest to have been read ahead and so to show a stale name.
        editor->seek(QStringLiteral("="), 2);
        editor->edit();
        editor->setField(QStringLiteral("RecipeName"), QStringLiteral("Renamed"));
        editor->update();
        list->moveNext();
        QCOMPARE(list->field(QStringLiteral("RecipeName")).toString(), QStringLiteral("Renamed"));
        list->moveLast();
        // Prepending while walking backwards leaves the names in ascending order, so index 1 is
        // the second row. The last of the 600 backward steps goes in front of the first row, which
        // is why bof() is true at the end.
        QStringList backwards;
        for (int i = 0; i < 600; ++i, list->movePrevious())
            backwards.prepend(list->field(QStringLiteral("RecipeName")).toString());
        QCOMPARE(backwards.size(), 600);
        QCOMPARE(backwards.at(1), QStringLiteral("Renamed"));
        QCOMPARE(backwards.at(599), QStringLiteral("R599"));
        QVERIFY(list->bof());
    }

    void emptyRecordsetHasNoCurrentRecord()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("none.qcb"));
        // No chapter has the key -1. Opening a query without rows is not an error; only moving in
        // it is, and so is asking for the last modified row before any change.
        auto rows = db->openRecordset(QStringLiteral("SELECT * FROM Recipes WHERE ChapterID = -1"));
        QCOMPARE(rows->recordCount(), qint64(0));
        QCOMPARE(failureOf([&] { rows->moveLast(); }), int(ErrorNumbers::NoCurrentRecord));
        QCOMPARE(failureOf([&] { rows->moveFirst(); }), int(ErrorNumbers::NoCurrentRecord));
        QCOMPARE(failureOf([&] { rows->lastModified(); }), int(ErrorNumbers::NoCurrentRecord));
    }

    void tableSeekOnNamedIndexes()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("seek.qcb"));
        const qint32 soups = addChapter(*db, QStringLiteral("Soups"));
        const qint32 cakes = addChapter(*db, QStringLiteral("Cakes"));
        addRecipe(*db, soups, QStringLiteral("Onion"));
        const qint32 cake = addRecipe(*db, cakes, QStringLiteral("Cake"), QStringLiteral("body"),
                                      QDate(2001, 2, 3));
        auto recipes = db->openRecordset(QStringLiteral("Recipes"), Recordset::Table);
        // A table has no current index when it is opened. setIndex() has to come before seek().
        QCOMPARE(failureOf([&] { recipes->seek(QStringLiteral("="), 1); }),
                 int(ErrorNumbers::NoCurrentIndex));
        // The file holds one named index, ChapterID on Recipes, as
        // newFileHasTheSchemaAndOneVersionRow checks. RecipeID and PrimaryKey are therefore names
        // that the recordset itself has to relate to the key of the table.
        recipes->setIndex(QStringLiteral("RecipeID"));
        recipes->seek(QStringLiteral("="), cake);
        QVERIFY(!recipes->noMatch());
        QCOMPARE(recipes->field(QStringLiteral("Recipe")).toString(), QStringLiteral("body"));
        // The date comes back as a QDate although it is stored as text, and the chapter comes back
        // as a number. QVariant comparison would fail if either arrived as a string.
        QCOMPARE(recipes->field(QStringLiteral("DateModified")), QVariant(QDate(2001, 2, 3)));
        QCOMPARE(recipes->field(QStringLiteral("ChapterID")), QVariant(cakes));
        recipes->seek(QStringLiteral("="), 999);
        QVERIFY(recipes->noMatch());
        recipes->setIndex(QStringLiteral("ChapterID"));
        recipes->seek(QStringLiteral("="), soups);
        QCOMPARE(recipes->field(QStringLiteral("RecipeName")).toString(), QStringLiteral("Onion"));
        recipes->setIndex(QStringLiteral("PrimaryKey"));
        recipes->seek(QStringLiteral("="), cake);
        QCOMPARE(recipes->field(QStringLiteral("RecipeName")).toString(), QStringLiteral("Cake"));
        QCOMPARE(failureOf([&] { recipes->setIndex(QStringLiteral("Nope")); }),
                 int(ErrorNumbers::IndexNotFound));

        auto chapters = db->openRecordset(QStringLiteral("Chapters"), Recordset::Table);
        // In Chapters the index name ChapterID stands for the table's own key, while in Recipes
        // the same name finds recipes by their chapter.
        chapters->setIndex(QStringLiteral("ChapterID"));
        chapters->seek(QStringLiteral("="), cakes);
        QCOMPARE(chapters->field(QStringLiteral("Chapter")).toString(), QStringLiteral("Cakes"));
        QCOMPARE(chapters->recordCount(), qint64(2));
    }

    // Only the chapter row is deleted through the recordset; its recipes go by the CASCADE rule in
    // the file. SQLite follows that rule only on connections where foreign keys are switched on,
    // which is off by default, and without it Onion and Leek would remain.
    void deletingAChapterDeletesItsRecipes()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("cascade.qcb"));
        const qint32 soups = addChapter(*db, QStringLiteral("Soups"));
        const qint32 cakes = addChapter(*db, QStringLiteral("Cakes"));
        addRecipe(*db, soups, QStringLiteral("Onion"));
        addRecipe(*db, soups, QStringLiteral("Leek"));
        addRecipe(*db, cakes, QStringLiteral("Cake"));
        auto chapters = db->openRecordset(QStringLiteral("Chapters"));
        chapters->findFirst(QStringLiteral("ChapterID = %1").arg(soups));
        chapters->deleteRow();
        QCOMPARE(sql(db->name(), "SELECT RecipeName FROM Recipes"), QStringList{"Cake"});
    }

    // The target chapter rule: found by value, apostrophes and case included.
    void chapterLookupBindsTheName()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("lookup.qcb"));
        ChapterLookup lookup(*db);
        // An apostrophe would end a text literal if the name were pasted into a statement. The
        // second call, in capitals, must find the same row and add none.
        const qint32 grandma = lookup.findOrAdd(QStringLiteral("Grandma's"));
        QVERIFY(grandma > 0);
        QCOMPARE(lookup.findOrAdd(QStringLiteral("GRANDMA'S")), grandma);
        // Pasted into a condition, this text would make it true for every row and return
        // Grandma's. Bound as a value it is just a name that does not exist, for which find()
        // returns -1.
        QCOMPARE(lookup.find(QStringLiteral("x' OR '1'='1")), -1);
        const qint32 quote = lookup.findOrAdd(QStringLiteral("x' OR '1'='1"));
        QVERIFY(quote != grandma);
        // Three findOrAdd() calls leave two rows, each with its text exactly as it was given the
        // first time.
        QCOMPARE(sql(db->name(), "SELECT Chapter FROM Chapters ORDER BY ChapterID"),
                 QStringList({"Grandma's", "x' OR '1'='1"}));
    }

    // Chapters another connection committed are seen after refresh(), so a
    // second writer adds no chapter twice; forget() drops IDs that a
    // rollback undid.
    void chapterLookupSeesOtherWritersAndForgetsRolledBackChapters()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("two.qcb"));
        const qint32 soups = addChapter(*db, QStringLiteral("Soups"));
        ChapterLookup lookup(*db);
        // Both lookups happen before the other connection writes, so the lookup has already
        // answered that Crème is missing. It has to give up that answer after refresh().
        QCOMPARE(lookup.find(QStringLiteral("SOUPS")), soups);
        QCOMPARE(lookup.find(QStringLiteral("Crème")), -1);
        qint32 creme = 0;
        {
            // The second connection lives only in this block, so its chapter is stored and its
            // connection gone before the lookup reads again.
            auto other = Workspace().openDatabase(db->name());
            creme = addChapter(*other, QStringLiteral("Crème"));
        }
        lookup.refresh();
        // CREME finds Crème, so accents are ignored as well as case. Since the call found a row
        // and added none, added() is still false.
        QCOMPARE(lookup.findOrAdd(QStringLiteral("CREME")), creme);
        QVERIFY(!lookup.added());

        // The chapter is added inside a transaction that is then rolled back, so its ID belongs to
        // no row. A lookup that kept it would hand out that ID, and recipes stored under it would
        // be refused.
        db->beginTrans();
        QVERIFY(lookup.findOrAdd(QStringLiteral("Cakes")) > creme);
        db->rollback();
        lookup.forget();
        QCOMPARE(lookup.find(QStringLiteral("Cakes")), -1);
        // This time no transaction is undone, so the chapter stays and is listed once, after the
        // other two.
        lookup.findOrAdd(QStringLiteral("Cakes"));
        QVERIFY(lookup.added());
        QCOMPARE(sql(db->name(), "SELECT Chapter FROM Chapters ORDER BY ChapterID"),
                 QStringList({"Soups", "Crème", "Cakes"}));
    }

    // Rows stored before a failure stay stored; nothing committed is undone.
    void batchedTransactionKeepsWhatWasStored()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("batch.qcb"));
        const qint32 soups = addChapter(*db, QStringLiteral("Soups"));
        try {
            // With a batch size of 2, a and b fill a batch and c begins the next. beforeQuestion()
            // is called once storedRows() reports 3, and the empty name then fails in update()
            // before rowStored() can count it.
            BatchedTransaction batch(*db, 2);
            auto rows = db->openRecordset(QStringLiteral("Recipes"));
            for (const QString name : {"a", "b", "c", ""}) {
                rows->addNew();
                rows->setField(QStringLiteral("RecipeName"), name);
                rows->setField(QStringLiteral("ChapterID"), soups);
                rows->update();
                batch.rowStored();
                if (batch.storedRows() == 3)
                    batch.beforeQuestion();
            }
            QFAIL("the empty name was stored");
        } catch (const QuelboError& e) {
            QCOMPARE(e.number(), int(ErrorNumbers::ZeroLengthString));
        }
        // The exception has left the try block, so the batch and its recordset are destroyed by
        // now. No transaction may be left open, or later work on this connection would join it.
        QVERIFY(!db->inTransaction());
        // The file is read after closing, so the three names are what was really stored and not
        // what the connection still held.
        db->close();
        QCOMPARE(sql(env.path(QStringLiteral("batch.qcb")), "SELECT RecipeName FROM Recipes"),
                 QStringList({"a", "b", "c"}));
    }

    // A file there is replaced only on Yes to a question whose default is
    // No; a cookbook is asked about as a cookbook, any other file plainly.
    void createOverExistingFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cookbook");
        QTest::newRow("a cookbook, Yes replaces it") << int(Prompts::Yes) << true;
        QTest::newRow("a cookbook, No keeps it") << int(Prompts::No) << true;
        QTest::newRow("another file, Yes replaces it") << int(Prompts::Yes) << false;
        QTest::newRow("another file, No keeps it") << int(Prompts::No) << false;
    }

    void createOverExistingFile()
    {
        QFETCH(int, answer);
        QFETCH(bool, cookbook);
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("old.qcb"));
        // The cookbook or the notes file is closed when its variable leaves the block, so
        // everything is on disk before the bytes are taken for comparison.
        if (cookbook) {
            auto db = newCookbook(env, QStringLiteral("old.qcb"));
            addChapter(*db, QStringLiteral("Kept?"));
        } else {
            QFile notes(path);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("My notes\r\n");
        }
        const QByteArray before = fileBytes(path);
        // The text must be made before CreateDB runs, because for other files it describes what
        // the file holds now, and on Yes that file is replaced.
        const QString question =
            cookbook ? path + QStringLiteral(" is a cookbook. Making a new, empty cookbook under "
                                             "its name deletes every recipe in it. Do you want "
                                             "to replace the cookbook with a new one?")
                     : OverwriteQuestion::text(path);
        // Only the beginning is spelled out, since what follows the bracket depends on the file.
        if (!cookbook)
            QVERIFY2(question.startsWith(path + QStringLiteral(" already exists. Do you want to "
                                                               "overwrite it? All that it holds "
                                                               "now (")),
                     qPrintable(question));
        // The answer has to be set in advance because the question comes up inside CreateDB.
        env.prompts.answerMessage(answer);
        QString name = path;
        CookbookFiles(*env.context).CreateDB(name);
        // Comparing with a list of one shows that the question was asked once and that no error
        // report followed it.
        QCOMPARE(env.prompts.messages(), QStringList{question});
        // Enter keeps the file.
        QCOMPARE(env.prompts.shown().front().style,
                 Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2);
        QCOMPARE(env.prompts.shown().front().title, QStringLiteral("Quelbo Recipe File"));
        QCOMPARE(env.context->errorReport.ErrorAnswer, answer);
        if (answer == Prompts::Yes) {
            QCOMPARE(name, path);
            QCOMPARE(sql(path, "SELECT count(*) FROM Chapters"), QStringList{"0"});
            QCOMPARE(sql(path, "SELECT count(*) FROM Version"), QStringList{"1"});
        } else {
            // An emptied name tells the caller that no cookbook was made. The byte comparison
            // shows that the old file was not touched before the question was answered.
            QVERIFY(name.isEmpty());
            QCOMPARE(fileBytes(path), before);
        }
    }

    void createInAMissingFolderIsReported()
    {
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Yes);
        // Neither of the two folders exists. The failure must come back as one report that names
        // CreateDB, and must not leave a file behind.
        QString name = env.path(QStringLiteral("no/such/folder.qcb"));
        CookbookFiles(*env.context).CreateDB(name);
        QCOMPARE(env.prompts.messages().size(), 1);
        QVERIFY(
            env.prompts.messages().first().contains(QStringLiteral("Module: QuelboCook.CreateDB")));
        QVERIFY(!QFileInfo::exists(name));
    }

    // Files that are not cookbooks: reported from OpenDB, and not changed.
    void openingWhatIsNotACookbook_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("number");
        QTest::newRow("text file") << QByteArray("MMMMM----- Recipe via Meal-Master\r\n") << 3343;
        // SQLite itself takes a file of zero bytes for a new, empty database, so this one has to
        // be refused by the cookbook code.
        QTest::newRow("empty file") << QByteArray() << 3343;
        // The length 16 keeps the closing zero byte, so the file starts with a complete SQLite
        // signature and is damaged only after it. A check of the first bytes alone would let it
        // pass.
        QTest::newRow("damaged database")
            << QByteArray("SQLite format 3\0", 16) + QByteArray(4000, '\x7f') << 3343;
        QTest::newRow("other program's database") << QByteArray("sqlite") << 3343;
        QTest::newRow("missing file") << QByteArray("<none>") << 3024;
    }

    void openingWhatIsNotACookbook()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, number);
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("file.qcb"));
        if (content == "sqlite") {
            SqliteConnection other(path, SqliteConnection::Create);
            // The other database is written in WAL mode and then set back to DELETE, which folds
            // the log into the file and removes the extra files. The check at the end expects a
            // single file in the folder.
            other.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
            other.exec(QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT);"
                                      "INSERT INTO notes (text) VALUES ('hello')"));
            other.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
        } else if (content != "<none>") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const QByteArray before = fileBytes(path);
        // This answers the error report itself, which OpenDB shows through the same prompts.
        env.prompts.answerMessage(Prompts::No);
        env.context->CookbookPath = path;
        CookbookFiles(*env.context).OpenDB();
        QVERIFY(!env.context->database);
        QCOMPARE(env.prompts.messages().size(), 1);
        const QString report = env.prompts.messages().first();
        QVERIFY(report.contains(QStringLiteral("Module: QuelboCook.OpenDB")));
        QVERIFY2(report.contains(QStringLiteral("Error Number: %1").arg(number)),
                 qPrintable(report));
        QVERIFY(report.contains(path));
        QCOMPARE(fileBytes(path), before);
        // A missing file must still be missing afterwards: opening may not create it. The next
        // line also finds any journal or copy that the attempt might have left beside the file.
        QCOMPARE(QFileInfo::exists(path), content != "<none>");
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files).size(), content == "<none>" ? 0 : 1);
    }

    void readOnlyFileOpensAndRefusesWrites()
    {
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("ro.qcb"));
        {
            auto db = newCookbook(env, QStringLiteral("ro.qcb"));
            addChapter(*db, QStringLiteral("Soups"));
        }
        // The permission to write is taken away only after the block above has closed its
        // connection, since the chapter had to be stored first.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const QByteArray before = fileBytes(path);
        env.context->CookbookPath = path;
        CookbookFiles(*env.context).OpenDB();
        QVERIFY(env.prompts.shown().empty());
        QVERIFY(env.context->database);
        QVERIFY(env.context->database->isReadOnly());
        auto chapters = env.context->database->openRecordset(QStringLiteral("Chapters"));
        chapters->moveFirst();
        QCOMPARE(chapters->field(QStringLiteral("Chapter")).toString(), QStringLiteral("Soups"));
        // The refusal comes from addNew() already, before any field is typed in, and not only when
        // the row would be stored. The description is checked too, so this case catches the
        // exception itself and does not use failureOf().
        try {
            chapters->addNew();
            QFAIL("a read-only file took a change");
        } catch (const QuelboError& e) {
            QCOMPARE(e.number(), int(ErrorNumbers::CannotUpdateReadOnly));
            QVERIFY(e.description().contains(QStringLiteral("read-only")));
            QVERIFY(e.description().contains(path));
        }
        QCOMPARE(failureOf([&] { chapters->edit(); }), int(ErrorNumbers::CannotUpdateReadOnly));
        QCOMPARE(failureOf([&] { chapters->deleteRow(); }),
                 int(ErrorNumbers::CannotUpdateReadOnly));
        // The connection is closed before the bytes are compared, so a write made on closing would
        // be noticed as well.
        env.context->database.reset();
        QCOMPARE(fileBytes(path), before);
    }

    void recordsetOfAClosedDatabaseFailsCleanly()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("closed.qcb"));
        addChapter(*db, QStringLiteral("Soups"));
        auto chapters = db->openRecordset(QStringLiteral("Chapters"));
        // The database goes while the recordset lives on. Using the recordset must then give an
        // error that can be caught, and not reach into the connection that is gone.
        db.reset();
        QCOMPARE(failureOf([&] { chapters->moveFirst(); }), int(ErrorNumbers::ObjectClosed));
    }

    // A new cookbook can be read by whoever the user's other files can be read by.
    void aNewCookbookGetsTheUsersUsualPermissions()
    {
        TestEnvironment env;
        // The mask belongs to the whole process, so it must be set before the file is made and put
        // back afterwards. With 022 the usual mode 0666 becomes 0644: all may read, only the owner
        // may write.
        const mode_t old = ::umask(022);
        auto db = newCookbook(env, QStringLiteral("shared.qcb"));
        db->close();
        ::umask(old);
        const QFileDevice::Permissions p =
            QFileInfo(env.path(QStringLiteral("shared.qcb"))).permissions();
        QVERIFY(p & QFileDevice::ReadGroup);
        QVERIFY(p & QFileDevice::ReadOther);
        QVERIFY(p & QFileDevice::WriteOwner);
        QVERIFY(!(p & QFileDevice::WriteOther));
    }

    // Fields read with the keys give the same values as rows read by key,
    // and a change made after the dynaset opened is seen.
    void fieldsReadWithTheKeysStayTrueAfterChanges()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("withkeys.qcb"));
        const qint32 chapter = addChapter(*db, QStringLiteral("Soups"));
        for (const char* name : {"Pea", "Leek", "Bean", "Corn"})
            addRecipe(*db, chapter, QLatin1String(name));
        // The braces name the fields that are read together with the keys when the list is made.
        // Other fields of this dynaset read as null.
        auto list = db->openRecordset(QStringLiteral("SELECT * FROM Recipes ORDER BY RecipeName"),
                                      Recordset::Dynaset,
                                      {QStringLiteral("RecipeName"), QStringLiteral("RecipeID")});
        // Each entry joins name and key with '#'. The walk counts rows, so it ends past the last
        // one, and every use after it has to start with moveFirst().
        auto names = [&] {
            QStringList all;
            list->moveFirst();
            for (qint64 i = 0; i < list->recordCount(); ++i, list->moveNext())
                all << list->field(QStringLiteral("RecipeName")).toString() + QLatin1Char('#') +
                           QString::number(list->field(QStringLiteral("RecipeID")).toInt());
            return all;
        };
        QCOMPARE(names(), QStringList({"Bean#3", "Corn#4", "Leek#2", "Pea#1"}));
        list->moveFirst();
        QVERIFY(list->field(QStringLiteral("Recipe")).isNull()); // not read with the keys

        auto other = db->openRecordset(QStringLiteral("Recipes"), Recordset::Table);
        other->setIndex(QStringLiteral("RecipeID"));
        // Key 4 is Corn, which the list has already read. The change goes through another
        // recordset on the same database.
        other->seek(QStringLiteral("="), 4);
        other->edit();
        other->setField(QStringLiteral("RecipeName"), QStringLiteral("Sweet corn"));
        other->update();
        // The new name shows up, but the row keeps the second place although it would now sort
        // last. The order was fixed when the list was opened.
        QCOMPARE(names(), QStringList({"Bean#3", "Sweet corn#4", "Leek#2", "Pea#1"}));

        list->moveFirst();
        list->deleteRow();
        QCOMPARE(names(), QStringList({"Sweet corn#4", "Leek#2", "Pea#1"}));
        // An unknown field in the list is reported when the recordset is opened, not when the
        // field is first read.
        QCOMPARE(failureOf([&] {
                     db->openRecordset(QStringLiteral("Recipes"), Recordset::Dynaset,
                                       {QStringLiteral("NoSuchField")});
                 }),
                 3265);
    }

    // The lists' reader gives each name and ID as a recordset's field() does,
    // whatever type a strange file stored, in the dynaset's order.
    void textAndIdListsReadAsFieldsDo()
    {
        TestEnvironment env;
        auto db = newCookbook(env, QStringLiteral("textids.qcb"));
        const qint32 chapter = addChapter(*db, QStringLiteral("Soups"));
        // The names get keys 1 to 8 in this order. They need one, two or three bytes for a
        // character in UTF-8, and the updates below then replace five of them by stranger values.
        for (const char* name : {"Pea", "Leek", "Bean", "Corn", "Crème", "Tea € 2", "½ cup Ω", "A"})
            addRecipe(*db, chapter, QString::fromUtf8(name));
        // These updates run as SQL on the connection, past the recordset's own checks, so they can
        // store values that setField() might not accept. A null name must read as an empty text,
        // which gives the entry #2.
        db->connection().exec(QStringLiteral("UPDATE Recipes SET RecipeName = NULL WHERE "
                                             "RecipeID = 2"));
        // This stores bytes as a blob where a text belongs. Both readers have to take them as
        // UTF-8, which gives the name Okra é expected below.
        db->connection().exec(QStringLiteral("UPDATE Recipes SET RecipeName = X'4F6B726120C3A9' "
                                             "WHERE RecipeID = 3"));
        db->connection().exec(QStringLiteral("UPDATE Recipes SET RecipeName = 42 WHERE "
                                             "RecipeID = 4"));
        // A byte-order mark and a byte that is no UTF-8, as another program
        // may have stored them.
        db->connection().exec(QStringLiteral("UPDATE Recipes SET RecipeName = "
                                             "CAST(X'EFBBBF4869C328' AS TEXT) WHERE RecipeID = 5"));
        // An overlong form and a sequence cut short.
        db->connection().exec(QStringLiteral("UPDATE Recipes SET RecipeName = "
                                             "CAST(X'C080412DC3' AS TEXT) WHERE RecipeID = 8"));
        const QString query = QStringLiteral("SELECT * FROM Recipes ORDER BY RecipeName");
        // The recordset gives the reference. Both readers run the same query, so they must agree
        // on the order of mixed types as well as on each text.
        auto rows = db->openRecordset(query);
        QStringList expected;
        for (rows->moveFirst(); !rows->eof(); rows->moveNext())
            expected << rows->field(QStringLiteral("RecipeName")).toString() + QLatin1Char('#') +
                            QString::number(rows->field(QStringLiteral("RecipeID")).toInt());
        QStringList read;
        const TextAndIdRows listed =
            db->readTextAndIds(query, QStringLiteral("RecipeName"), QStringLiteral("RecipeID"));
        // Texts and IDs are kept side by side, and the same row number belongs to both.
        for (size_t row = 0; row < listed.size(); ++row)
            read << listed.text(row).toString() + QLatin1Char('#') +
                        QString::number(listed.ids[row]);
        QCOMPARE(read, expected);
        // The comparison above would also pass if both readers dropped the same rows. The count of
        // 8 and the two entries below rule that out.
        QCOMPARE(read.size(), 8);
        QVERIFY(read.contains(QString::fromUtf8("Okra é#3")));
        QVERIFY(read.contains(QStringLiteral("#2")));
        // A query without rows gives an empty result here and no error, unlike moveFirst() on an
        // empty recordset.
        QVERIFY(db->readTextAndIds(QStringLiteral("SELECT * FROM Recipes WHERE ChapterID = 99"),
                                   QStringLiteral("RecipeName"), QStringLiteral("RecipeID"))
                    .empty());
        QCOMPARE(failureOf([&] {
                     db->readTextAndIds(QStringLiteral("Recipes"), QStringLiteral("NoSuchField"),
                                        QStringLiteral("RecipeID"));
                 }),
                 3265);
        // The first argument may be a table name as well as a SELECT statement. An unknown table
        // and an unknown field are told apart by their numbers.
        QCOMPARE(failureOf([&] {
                     db->readTextAndIds(QStringLiteral("NoSuchTable"), QStringLiteral("RecipeName"),
                                        QStringLiteral("RecipeID"));
                 }),
                 3078);
    }
};

// This main function starts without a GUI, so the tests run where there is no display. The moc
// include after it is needed because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestCookbookStore)
#include "tst_cookbookstore.moc"
