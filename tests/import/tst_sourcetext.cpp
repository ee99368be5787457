// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"
#include "frame/QuelboError.h"
#include "import/SourceFileScan.h"
#include "import/SourceLineReader.h"

#include <QFile>
#include <QTest>

// Checks how SourceLineReader and SourceFileScan turn the raw bytes of a recipe file into lines of
// text. Most tests write a few bytes into a temporary folder, open them with a chosen encoding and
// a tie default, and read to the end; the scan alone is also fed bytes straight from memory. Each
// slot ending in _data fills a table, and Qt Test runs the slot of the same name once per row.
// Failures are compared by the number of the QuelboError thrown. The macro here lets a
// SourceEncoding stand in those tables.
Q_DECLARE_METATYPE(SourceEncoding)

// Reading source text files: character set, line ends, odd bytes, streaming.
class TestSourceText : public QObject {
    Q_OBJECT

private:
    // Returns the full path of the new file. It ends the whole run with qFatal because QVERIFY
    // holds a plain return, which a function with a result cannot use.
    static QString write(const TestEnvironment& env, const QString& name, const QByteArray& bytes)
    {
        QFile file(env.path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
        // The QFile goes out of scope here, which flushes and closes it, so a reader opened on the
        // returned path finds all the bytes.
        return file.fileName();
    }

    // Reads from the reader's present position to the end. atEnd() is asked before each line,
    // since one readLine() too many throws. All lines are kept, so the test of the large file runs
    // its own loop instead.
    static QStringList readAll(SourceLineReader& reader)
    {
        QStringList lines;
        while (!reader.atEnd())
            lines << reader.readLine();
        return lines;
    }

    // Gives 0 when the action throws nothing, so a missing failure shows up as a wrong number.
    // Exceptions of another type pass through and fail the test.
    static int failureNumber(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const QuelboError& e) {
            return e.number();
        }
        return 0;
    }

private Q_SLOTS:
    // The fragments with accents or signs appear only when the right table was used: the degree
    // sign is byte F8 in code page 437 but B0 in Windows-1252. Pure ASCII files are expected as
    // Utf8, since ASCII is valid UTF-8 as it stands.
    void encodingOfRealFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<SourceEncoding>("expected");
        QTest::addColumn<QString>("fragment");
        const auto utf8 = SourceEncoding::Utf8;
        const auto cp437 = SourceEncoding::Ibm437;
        const auto cp1252 = SourceEncoding::Windows1252;
        // Meal-Master archives are DOS files.
        QTest::newRow("apetizer") << "mealmaster/apetizer.mmf" << cp437 << "oven to 325°F.";
        // The sign in this fragment is the ordinal U+00BA, not the degree sign U+00B0 of the row
        // above. They look alike but do not match each other.
        QTest::newRow("apetizer utf8") << "mealmaster/apetizer_utf8_lf.mmf" << utf8 << "to 325ºF.";
        QTest::newRow("0222-1") << "mealmaster/0222-1.TXT" << cp437 << "350°F oven";
        QTest::newRow("31000") << "mealmaster/31000.mmf" << cp437 << "Yield: 6 Servings";
        QTest::newRow("Vegan") << "mealmaster/Vegan.mmf" << cp437 << "sauté them";
        QTest::newRow("CHOCLATE") << "mealmaster/CHOCLATE.MMF" << cp437
                                  << QStringLiteral("  \u00a0\u00a0\u00a0\u00a01 x");
        QTest::newRow("Chickenb") << "mealmaster/Chickenb.mmf" << cp437 << "CHICKEN RAGOûT";
        QTest::newRow("Turkey") << "mealmaster/Turkey.mmf" << cp437 << "TURKEY JALAPEñO";
        QTest::newRow("VEGAN6") << "mealmaster/VEGAN6.MMF" << cp437 << "Torte à la Provençal";
        QTest::newRow("HOLIDAY") << "mealmaster/HOLIDAY.MMF" << cp437 << "350F°.";
        QTest::newRow("brisket") << "mealmaster/brisket.mmf" << cp437 << "reheat it ── along";
        QTest::newRow("Noodles") << "mealmaster/Noodles.mmf" << cp437 << "(or sauté pan)";
        // The file really holds the letter ø in UTF-8. The reader must hand it on as it is and not
        // turn it into a degree sign.
        QTest::newRow("5.txt") << "mealmaster/5.txt" << utf8 << "(365ø F)";
        QTest::newRow("Sour (ASCII)") << "mealmaster/Sour.mmf" << utf8 << "Meal-Master";
        QTest::newRow("Pasta (ASCII, Ctrl-Z)") << "mealmaster/Pasta.mmf" << utf8 << "v6.14";
        QTest::newRow("mealmaster (LF)") << "mealmaster/mealmaster.mmf" << utf8 << "v7.07";
        // MasterCook ran on Windows.
        QTest::newRow("BBQ-ARC2") << "mastercook/BBQ-ARC2.MXP" << cp1252 << "lightly sauté them";
        QTest::newRow("BBQ-ARC2 1998")
            << "mastercook/BBQ-ARC2_zip1998.MXP" << cp1252 << "lightly sauté them";
        QTest::newRow("BBQ-ARC1 1998")
            << "mastercook/BBQ-ARC1_zip1998.MXP" << cp1252 << "***VEGETABLE SAUTÉ***";
        // U+FFFD is expected as a character stored in the file. Broken UTF-8 would not be taken
        // for Utf8 at all, as the rows of scanVotes show.
        QTest::newRow("BBQ-ARC1 (UTF-8)")
            << "mastercook/BBQ-ARC1.MXP" << utf8 << QStringLiteral("tomatoes -- \ufffd");
        QTest::newRow("b3q96") << "mastercook/b3q96.txt" << cp1252 << "preheated 400° oven";
        QTest::newRow("webducks") << "mastercook/webducks.mxp" << cp1252 << "oven at 450°.";
        QTest::newRow("b1q00 (ASCII)") << "mastercook/b1q00.txt" << utf8 << "MasterCook";
        QTest::newRow("mxptest (LF)") << "mastercook/mxptest.txt" << utf8 << "MasterCook";
    }

    void encodingOfRealFiles()
    {
        QFETCH(QString, file);
        QFETCH(SourceEncoding, expected);
        QFETCH(QString, fragment);
        // An empty path means that the shared folder is not there; the row is then skipped, not
        // failed.
        const QString path = TestEnvironment::realData(file);
        if (path.isEmpty())
            QSKIP("the shared folder of real files is missing");
        // The tie default is the one readers pass: CP437 for Meal-Master.
        const SourceEncoding tie = file.startsWith(QLatin1String("mealmaster"))
                                       ? SourceEncoding::Ibm437
                                       : SourceEncoding::Windows1252;
        SourceLineReader reader;
        reader.open(path, SourceEncoding::Automatic, tie);
        // The encoding is asked before the first readLine(), so open() must already have settled
        // it.
        QCOMPARE(reader.encoding(), expected);
        bool found = false;
        // Stops at the first line that holds the fragment, so a fragment must lie within one line.
        while (!reader.atEnd() && !found)
            found = reader.readLine().contains(fragment);
        QVERIFY2(found, qPrintable(fragment));
    }

    void scanVotes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<SourceEncoding>("expected");
        QTest::newRow("ASCII") << QByteArray("plain\r\n") << SourceEncoding::Utf8;
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9\r\n") << SourceEncoding::Utf8;
        // C3 announces a sequence of two bytes and the text ends after one, so this is not UTF-8.
        QTest::newRow("UTF-8 cut at the end")
            << QByteArray("caf\xc3") << SourceEncoding::Windows1252;
        // C0 AF would be a two-byte form of the slash, which UTF-8 forbids.
        QTest::newRow("overlong UTF-8") << QByteArray("\xc0\xaf") << SourceEncoding::Windows1252;
        // The literal is split because a \x escape takes every hex digit that follows: "\xf8F"
        // would be one number too large for a char.
        QTest::newRow("CP437 degree") << QByteArray("350\xf8"
                                                    "F")
                                      << SourceEncoding::Ibm437;
        // AB is ½ in code page 437 and « in Windows-1252.
        QTest::newRow("CP437 halves") << QByteArray("\xab cup") << SourceEncoding::Ibm437;
        QTest::newRow("CP437 pilcrow") << QByteArray("Stir.\x14 \xe1") << SourceEncoding::Ibm437;
        // E9 is é in Windows-1252 and a Greek capital theta in code page 437.
        QTest::newRow("CP1252 e-acute") << QByteArray("saut\xe9") << SourceEncoding::Windows1252;
        QTest::newRow("CP1252 degree") << QByteArray("400\xb0") << SourceEncoding::Windows1252;
        // E1 is ß in one table and á in the other, both plausible letters, so the tie default
        // passed by scanVotes() is the answer.
        QTest::newRow("tie: the default") << QByteArray("\xe1") << SourceEncoding::Ibm437;
        // The bytes that count among long runs of ASCII, which are passed in words.
        const QByteArray run(21, 'a');
        // Two pilcrows stand against one E9. If they were skipped along with the ASCII, the E9
        // alone would give Windows1252.
        QTest::newRow("pilcrows among runs")
            << run + "\x14" + run + "\x14" + run + "\xe9" + run << SourceEncoding::Ibm437;
        QTest::newRow("UTF-8 among runs")
            << run + "caf\xc3\xa9" + run + "\xe2\x80\x94" + run << SourceEncoding::Utf8;
        // The byte after C3 is an "a", not a continuation byte from 80 to BF.
        QTest::newRow("a broken UTF-8 lead among runs")
            << run + "\xc3" + run << SourceEncoding::Windows1252;
    }

    // The tie default is Ibm437 here, so a row that expects Windows1252 can pass only through its
    // own bytes.
    void scanVotes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(SourceEncoding, expected);
        const SourceFileScan scan = SourceFileScan::ofBytes(bytes);
        QCOMPARE(scan.encoding(SourceEncoding::Automatic, SourceEncoding::Ibm437), expected);
    }

    // Reads one file three times through the same reader, so it also shows that open() starts
    // afresh on a reader already in use.
    void chosenEncodingWinsOverTheScan()
    {
        TestEnvironment env;
        const QString path = write(env, QStringLiteral("x.mmf"),
                                   "350\xf8"
                                   "F\r\n");
        SourceLineReader reader;
        reader.open(path, SourceEncoding::Windows1252, SourceEncoding::Ibm437);
        QCOMPARE(reader.readLine(), QStringLiteral("350øF"));
        // The tie is Windows1252 this time, so the degree sign can come only from the scan's own
        // finding.
        reader.open(path, SourceEncoding::Automatic, SourceEncoding::Windows1252);
        QCOMPARE(reader.readLine(), QStringLiteral("350°F"));
        // F8 can never occur in UTF-8. It becomes one replacement character and the F after it
        // survives.
        reader.open(path, SourceEncoding::Utf8, SourceEncoding::Ibm437);
        QCOMPARE(reader.readLine(), QStringLiteral("350\ufffdF"));
    }

    // Code page 437 shows its pictures for the control bytes; TAB, LF and CR
    // stay the characters, and a final Ctrl-Z ends the text.
    void ibm437ControlBytesAreTheCodePagesPictures_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("shown");
        // Entry byte - 1 belongs to each byte from 01 to 1F, 31 in all. NUL has no entry.
        const char16_t pictures[] = {0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8,
                                     0x0009, 0x000A, 0x2642, 0x2640, 0x000D, 0x266B, 0x263C, 0x25BA,
                                     0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191,
                                     0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
        for (int byte = 0x01; byte <= 0x1F; ++byte)
            QTest::addRow("0x%02X", byte) << byte << QString(QChar(pictures[byte - 1]));
        QTest::newRow("0x7F") << 0x7F << QStringLiteral("⌂");
        QTest::newRow("0xF8 stays") << 0xF8 << QStringLiteral("°");
    }
    // Each byte is put between "a" and "b", and the file ends in a Ctrl-Z that must vanish. The
    // row for 1A therefore has both kinds: the inner one is shown as U+2192, the final one is
    // dropped.
    void ibm437ControlBytesAreTheCodePagesPictures()
    {
        QFETCH(int, byte);
        QFETCH(QString, shown);
        TestEnvironment env;
        // In a file of CR LF lines a lone LF is a character of the line.
        const QByteArray bytes = QByteArray("a") + char(byte) + "b\r\nend\r\n\x1a";
        const QString path = write(env, QStringLiteral("x.mmf"), bytes);
        SourceLineReader reader;
        reader.open(path, SourceEncoding::Ibm437, SourceEncoding::Ibm437);
        const QStringList lines = readAll(reader);
        // A lone CR ends a line even among CR LF ends, so this row gives three lines instead of
        // two.
        if (byte == '\r')
            QCOMPARE(lines, QStringList({"a", "b", "end"}));
        else
            QCOMPARE(lines,
                     QStringList({QStringLiteral("a") + shown + QStringLiteral("b"), "end"}));
    }

    // The upper-case names show that fromName() ignores case. An unknown name gives a result that
    // tests as false, not a default encoding.
    void encodingNames()
    {
        for (const auto e : {SourceEncoding::Automatic, SourceEncoding::Utf8,
                             SourceEncoding::Windows1252, SourceEncoding::Ibm437})
            QCOMPARE(SourceEncodings::fromName(SourceEncodings::name(e).toUpper()), e);
        QVERIFY(!SourceEncodings::fromName(QStringLiteral("latin-1")));
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("CR alone") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("LF only (Unix)")
            << QByteArray("a\nb\n\nc") << QStringList{"a", "b", "", "c"};
        // The lone LF comes before the first CR LF, so the reader must know the file's kind of
        // line end before it hands out the first line.
        QTest::newRow("lone LF among CR LF stays")
            << QByteArray("a\nb\r\nc\r\n") << QStringList{"a\nb", "c"};
        // Three line ends make three lines; the last end does not open a fourth, empty one.
        QTest::newRow("empty lines") << QByteArray("a\r\n\r\n\r\n") << QStringList{"a", "", ""};
        QTest::newRow("no end on the last line") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("trailing Ctrl-Z") << QByteArray("a\r\nb\r\n\x1a") << QStringList{"a", "b"};
        // Plain ASCII is read as Utf8, so the inner 1A stays a control character here instead of
        // becoming a picture.
        QTest::newRow("inner Ctrl-Z stays") << QByteArray("a\x1a"
                                                          "b\r\n")
                                            << QStringList{"a\x1a"
                                                           "b"};
        // The length 6 is given because the constructor would otherwise stop at the first NUL.
        QTest::newRow("NUL dropped") << QByteArray("a\0\0b\r\n", 6) << QStringList{"ab"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("Ctrl-Z only") << QByteArray("\x1a") << QStringList{};
        QTest::newRow("UTF-8 BOM") << QByteArray("\xef\xbb\xbfM\r\n") << QStringList{"M"};
    }

    void lineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        TestEnvironment env;
        SourceLineReader reader;
        reader.open(write(env, QStringLiteral("lines.txt"), bytes), SourceEncoding::Automatic,
                    SourceEncoding::Ibm437);
        QCOMPARE(readAll(reader), lines);
        // lineNumber() counts the lines handed out, so it is 0 for the empty file and for the lone
        // Ctrl-Z.
        QCOMPARE(reader.lineNumber(), qint64(lines.size()));
        QCOMPARE(failureNumber([&] { reader.readLine(); }), 62);
    }

    // A missing file and an empty path fail with the same number, a folder with another.
    void failures()
    {
        TestEnvironment env;
        SourceLineReader reader;
        QCOMPARE(failureNumber([&] {
                     reader.open(env.path(QStringLiteral("missing.mmf")), SourceEncoding::Automatic,
                                 SourceEncoding::Ibm437);
                 }),
                 53);
        QCOMPARE(failureNumber([&] {
                     reader.open(QString(), SourceEncoding::Automatic, SourceEncoding::Ibm437);
                 }),
                 53);
        QCOMPARE(failureNumber([&] {
                     reader.open(env.folder(), SourceEncoding::Automatic, SourceEncoding::Ibm437);
                 }),
                 75);
        // After a failed open() the reader counts as at its end, so a reading loop does nothing. A
        // direct readLine() fails with 52, not with the 62 of reading past the end of an open
        // file.
        QVERIFY(reader.atEnd());
        QCOMPARE(failureNumber([&] { reader.readLine(); }), 52);
    }

    // A few MB through the reader: every line comes back, and what the reader
    // holds at once stays within one block and one line.
    void largeFileStreamsInBoundedMemory()
    {
        TestEnvironment env;
        QFile file(env.path(QStringLiteral("large.mmf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray line = QByteArray(70, 'x') + "\r\n";
        const int lineCount = 60000; // about 4.3 MB
        for (int i = 0; i < lineCount; ++i)
            file.write(line);
        file.close();

        SourceLineReader reader;
        reader.open(file.fileName(), SourceEncoding::Automatic, SourceEncoding::Ibm437);
        qint64 lines = 0;
        while (!reader.atEnd()) {
            if (reader.readLine().size() != 70)
                QFAIL("a line came back wrong");
            ++lines;
        }
        QCOMPARE(lines, qint64(lineCount));
        // lineBytesRead() leaves out the line ends: 60000 lines of 72 bytes are 4,320,000, less
        // 120,000 for CR and LF gives 4,200,000.
        QCOMPARE(reader.lineBytesRead(), reader.fileSize() - 2 * lineCount);
        QVERIFY(reader.peakBufferedBytes() <= SourceLineReader::BlockSize + line.size());
    }

    // Garbage without a single line end is read in pieces, never held whole.
    void endlessLineComesInPieces()
    {
        TestEnvironment env;
        // Two full pieces and a rest of 1000 bytes, hence the three pieces below. The filler is
        // ASCII, so characters and bytes count the same.
        const qsizetype size = SourceLineReader::MaxLineBytes * 2 + 1000;
        const QString path = write(env, QStringLiteral("garbage.bin"), QByteArray(size, '\x7f'));
        SourceLineReader reader;
        reader.open(path, SourceEncoding::Automatic, SourceEncoding::Ibm437);
        const QStringList pieces = readAll(reader);
        QCOMPARE(pieces.size(), 3);
        QCOMPARE(pieces.at(0).size(), SourceLineReader::MaxLineBytes);
        QCOMPARE(pieces.at(2).size(), qsizetype(1000));
        QVERIFY(reader.peakBufferedBytes() <=
                SourceLineReader::MaxLineBytes + SourceLineReader::BlockSize);
    }

    // A CR LF whose LF starts the next block is still one line end.
    void lineEndAcrossBlocks()
    {
        TestEnvironment env;
        // Puts the CR at offset BlockSize - 1, the last byte of the first block. Taken as two
        // ends, CR and LF would give an extra empty line before "b".
        QByteArray bytes(SourceLineReader::BlockSize - 1, 'a');
        bytes += "\r\nb\r\n";
        SourceLineReader reader;
        reader.open(write(env, QStringLiteral("edge.txt"), bytes), SourceEncoding::Automatic,
                    SourceEncoding::Ibm437);
        const QStringList lines = readAll(reader);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(1), QStringLiteral("b"));
    }
};

// The guiless main makes a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestSourceText)
#include "tst_sourcetext.moc"
