// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "frame/ProgramFolder.h"
#include "frame/ProgramVersion.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// cmake --install into a temporary prefix: every file in its XDG place, the
// desktop file and the software centre entry valid, and the cookbook file type
// known to the MIME database by its name and its SQLite header.
class TestInstall : public QObject {
    Q_OBJECT

private:
    // One install serves all the tests, so a file added or changed here by one test is seen by
    // those after it. The folder goes with this object, and the private MIME folder and the print
    // test's cookbook lie in it too.
    QTemporaryDir prefix_;

    QString installed(const QString& relative) const { return prefix_.filePath(relative); }

    // What a finished program left behind. The -1 stands for a program that did not start, did not
    // end in time or crashed, so comparing with 0 or 2 fails in those cases as well.
    struct Run {
        int exitCode = -1;
        QString output;
    };
    // Runs a program to its end and waits for it. The default environment is taken anew at each
    // call, so a variable set in this process earlier is passed on.
    static Run
    run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        // Standard error is folded into the output, so a usage message is found whichever stream
        // it was written to. This has to be set before the start.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        // False both when the program could not be started and when it runs longer than two
        // minutes. The empty result then carries -1 and no output.
        if (!process.waitForFinished(120000))
            return {};
        // The exit code means something only after a normal exit; a crash is turned into -1.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAll())};
    }

    // The MIME database as a package installed in /usr/share has it: the
    // system's types and ours in one folder. (A folder above the system's, as
    // a prefix install makes, lets its own *.mmf name outweigh the system's
    // in Qt's reading, so the contents would not be asked.) It is read once,
    // on first use in this process.
    bool useInstalledMimeDatabase()
    {
        // Both this tool and the system's type definitions are needed. Without either the answer
        // is false, which the two calling tests turn into a skip.
        const QString update = tool("update-mime-database");
        const QString system = QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml");
        if (update.isEmpty() || !QFileInfo(system).isFile())
            return false;
        // Each data row of the archive test comes through here, as does the cookbook test. The
        // path, once filled, keeps later calls from making the folder again.
        if (mimeShare_.isEmpty()) {
            // The path ends above "mime" because a folder named in XDG_DATA_DIRS is searched for a
            // "mime" folder below it.
            mimeShare_ = prefix_.filePath(QStringLiteral("mime-database/share"));
            const QString packages = mimeShare_ + QStringLiteral("/mime/packages");
            // QFile::copy makes no folders, so the whole path has to exist before the two
            // definitions are copied.
            QDir().mkpath(packages);
            QFile::copy(system, packages + QStringLiteral("/freedesktop.org.xml"));
            QFile::copy(installed(QStringLiteral("share/mime/packages/org.quelbo.RecipeFile.xml")),
                        packages + QStringLiteral("/org.quelbo.RecipeFile.xml"));
            // The tool is given the "mime" folder, reads the definitions in its "packages" folder
            // and writes the merged database beside that.
            if (run(update, {mimeShare_ + QStringLiteral("/mime")}).exitCode != 0)
                return false;
            // Replaces the whole list instead of adding to it, so that the system's own data
            // folders do not count beside this one. It must be set before this process first asks
            // a QMimeDatabase, hence the callers call this function first.
            qputenv("XDG_DATA_DIRS", mimeShare_.toLocal8Bit());
        }
        return true;
    }
    // Empty until the MIME folder is first wanted. It points into prefix_, which owns the files.
    QString mimeShare_;

    // A terminal without a display, as over ssh or in a package check.
    static QProcessEnvironment withoutDisplay()
    {
        // A copy of the present environment less three variables; PATH and the rest stay.
        // QT_QPA_PLATFORM goes too, since a value such as "offscreen" would let a program start
        // without a display and hide that it needs one.
        QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            bare.remove(QLatin1String(name));
        return bare;
    }

    // A tool of the desktop, or a skip naming its Debian package.
    static QString tool(const char* name)
    {
        // Searches PATH and returns an empty string when nothing is found. The skip itself is left
        // to the caller, because QSKIP has to leave the test function.
        return QStandardPaths::findExecutable(QLatin1String(name));
    }

private Q_SLOTS:
    // Qt Test runs this before all other tests, and a failure here keeps them from running. They
    // all rely on the installed tree it makes.
    void initTestCase()
    {
        QVERIFY(prefix_.isValid());
        // --prefix overrides the prefix the build was configured with, so nothing of the system is
        // touched. --strip is what theInstalledProgramsAreStripped() depends on.
        const Run install =
            run(QStringLiteral(QUELBO_CMAKE),
                {QStringLiteral("--install"), QStringLiteral(QUELBO_BUILD_DIR),
                 QStringLiteral("--prefix"), prefix_.path(), QStringLiteral("--strip")});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    void everyFileIsInItsPlace_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* path :
             {"bin/quelbo", "bin/quelbo-batch", "libexec/quelbo/quelbo-jetcopy",
              "libexec/quelbo/quelbo-batch-print", "share/man/man1/quelbo.1.gz",
              "share/man/man1/quelbo-batch.1.gz", "share/doc/quelbo/copyright",
              "share/doc/quelbo/changelog.gz", "share/quelbo/help/index.txt",
              "share/quelbo/help/index.html", "share/quelbo/help/getting-started.html",
              "share/quelbo/help/printing.html", "share/quelbo/help/support.html",
              "share/quelbo/help/style.css", "share/quelbo/help/images/main-window.png",
              "share/applications/org.quelbo.RecipeFile.desktop",
              "share/metainfo/org.quelbo.RecipeFile.metainfo.xml",
              "share/mime/packages/org.quelbo.RecipeFile.xml",
              "share/icons/hicolor/scalable/apps/org.quelbo.RecipeFile.svg"})
            QTest::newRow(path) << QString::fromLatin1(path);
        // Both %1 of the path are filled by the one arg() call: 16 gives
        // share/icons/hicolor/16x16/apps/org.quelbo.RecipeFile.png.
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/org.quelbo.RecipeFile.png")
                       .arg(size);
    }

    void everyFileIsInItsPlace()
    {
        QFETCH(QString, path);
        const QFileInfo file(installed(path));
        QVERIFY2(file.isFile(), qPrintable(file.filePath()));
        QVERIFY(file.size() > 0);
        // Only data files are held to this. The execute permission of the programs is checked in
        // theProgramsAreInBinAndTheHelperInLibexec().
        if (path.startsWith(QLatin1String("share/")))
            QVERIFY(!file.isExecutable());
    }

    // bin holds the two programs a user runs; the Access/Jet helper is
    // internal and lives in libexec, where the installed programs find it.
    void theProgramsAreInBinAndTheHelperInLibexec()
    {
        const QDir bin(installed(QStringLiteral("bin")));
        // The sorted list is compared as a whole, so an additional file in bin fails the test just
        // as a missing one does.
        QCOMPARE(bin.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList({QStringLiteral("quelbo"), QStringLiteral("quelbo-batch")}));
        for (const QString& program : bin.entryList(QDir::Files))
            QVERIFY2(QFileInfo(bin.filePath(program)).isExecutable(), qPrintable(program));
        const QString helper = installed(QStringLiteral("libexec/quelbo/quelbo-jetcopy"));
        QVERIFY(QFileInfo(helper).isExecutable());
        // The lookup starts from the bin folder and is compared as text, so it must give this very
        // path and not an equivalent one with ".." in it.
        QCOMPARE(ProgramFolder::jetHelper(bin.path()), helper);
        // Called without arguments, the helper has to answer with its usage and status 2. This
        // also shows that it can be started from its installed place, as a failed start would give
        // -1.
        const Run usage = run(helper, {});
        QCOMPARE(usage.exitCode, 2);
        QVERIFY2(usage.output.contains(QStringLiteral("usage: quelbo-jetcopy")),
                 qPrintable(usage.output));
    }

    // The README's install line strips the programs of their debugging data.
    void theInstalledProgramsAreStripped()
    {
        const QString readelf = tool("readelf");
        if (readelf.isEmpty())
            QSKIP("readelf is not installed (Debian package binutils)");
        for (const char* program :
             {"bin/quelbo", "bin/quelbo-batch", "libexec/quelbo/quelbo-jetcopy",
              "libexec/quelbo/quelbo-batch-print"}) {
            // -S lists the section headers. The names looked for below are absent from a stripped
            // program.
            const Run sections =
                run(readelf, {QStringLiteral("-S"), installed(QLatin1String(program))});
            QCOMPARE(sections.exitCode, 0);
            QVERIFY2(!sections.output.contains(QStringLiteral(".debug_info")), program);
            // The full symbol table, which stripping removes. The dynamic one a program needs at
            // run time is named .dynsym and so does not trip this check.
            QVERIFY2(!sections.output.contains(QStringLiteral(".symtab")), program);
        }
    }

    // --help and --version are read before anything needs a display: they
    // work in a terminal without one (ssh, help2man, package checks).
    void helpAndVersionNeedNoDisplay_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("argument");
        // The end of this text chooses the comparison: with a final newline it is the entire
        // output, without one it is a part that must occur in it.
        QTest::addColumn<QString>("expected");
        const QString version = ProgramVersion::text();
        QTest::newRow("quelbo --version")
            << "quelbo"
            << "--version" << QStringLiteral("Quelbo Recipe File ") + version + u'\n';
        QTest::newRow("quelbo -v")
            << "quelbo"
            << "-v" << QStringLiteral("Quelbo Recipe File ") + version + u'\n';
        QTest::newRow("quelbo --help") << "quelbo"
                                       << "--help"
                                       << "--version";
        QTest::newRow("quelbo-batch --help") << "quelbo-batch"
                                             << "--help"
                                             << "usage: quelbo-batch";
    }

    void helpAndVersionNeedNoDisplay()
    {
        QFETCH(QString, program);
        QFETCH(QString, argument);
        QFETCH(QString, expected);
        // Not done with run(), which merges the streams: here the text must come on standard
        // output, and anything on standard error must not be mixed into an exact comparison.
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        process.start(installed(QStringLiteral("bin/") + program), {argument});
        QVERIFY(process.waitForFinished(120000));
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        // The --version rows end in a newline and must match exactly, so an extra line fails them.
        // "usage: quelbo-batch" has none and need only occur somewhere in the help.
        if (expected.endsWith(u'\n'))
            QCOMPARE(output, expected);
        else
            QVERIFY2(output.contains(expected), qPrintable(output));
    }

    void wrongUsageIsToldWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'";
        // The test makes neither file; the number of arguments alone must bring the refusal.
        QTest::newRow("two files") << QStringList{"a.qcb", "b.qcb"} << "one file at a time";
    }

    void wrongUsageIsToldWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run usage = run(installed(QStringLiteral("bin/quelbo")), arguments, withoutDisplay());
        // Status 2 tells a reported usage error from a program that Qt aborted for want of a
        // display, which run() gives as -1.
        QCOMPARE(usage.exitCode, 2);
        QVERIFY2(usage.output.contains(message), qPrintable(usage.output));
    }

    // The batch tool's manual page names every command and option its --help
    // names, and the exit statuses.
    void theBatchManualPageNamesEveryCommandAndOption()
    {
        const Run help = run(installed(QStringLiteral("bin/quelbo-batch")), {"--help"});
        QCOMPARE(help.exitCode, 0);
        // The page is read from the source folder, since the installed one is compressed. The
        // macro must be a string literal, as it is joined to the file name at compile time.
        QFile source(QStringLiteral(QUELBO_MAN_DIR "/quelbo-batch.1"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QString page = QString::fromUtf8(source.readAll());
        // Manual page markup writes a hyphen as \- and switches fonts with \fB, \fI and \fR. With
        // these undone, \fB\-\-pdf\fR reads --pdf and can be compared with the help text.
        page.replace(QStringLiteral("\\-"), QStringLiteral("-"));
        page.remove(QStringLiteral("\\fB"))
            .remove(QStringLiteral("\\fR"))
            .remove(QStringLiteral("\\fI"));
        QStringList missing;
        // A command is a lower-case word after exactly two spaces at the start of a line: "  print
        // BOOK" would give "print". The multiline option makes ^ match at each line and not just
        // at the start of the text.
        static const QRegularExpression command(QStringLiteral("^  ([a-z]+) "),
                                                QRegularExpression::MultilineOption);
        // The newline before the macro ties the command to the start of a line in the page, so a
        // mention in running text does not count.
        for (const auto& match : command.globalMatch(help.output))
            if (!page.contains(QStringLiteral("\n.BI ") + match.captured(1)) &&
                !page.contains(QStringLiteral("\n.B ") + match.captured(1)))
                missing.append(match.captured(1));
        // The match must end in a letter, so a value or punctuation after the option is left out:
        // "--scope=file" gives "--scope".
        static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*[a-z]"));
        // The help may name an option more than once; it is listed as missing only once.
        for (const auto& match : option.globalMatch(help.output))
            if (!page.contains(match.captured(0)) && !missing.contains(match.captured(0)))
                missing.append(match.captured(0));
        // All gaps are collected first, so that one failure names every one of them.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
        QVERIFY(page.contains(QStringLiteral(".SH EXIT STATUS")));
        QVERIFY(page.contains(QStringLiteral(".SH QUERY TEXTS")));
    }

    // A plain install updates the MIME, desktop and icon caches of its prefix.
    void theDesktopCachesAreUpdated_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("cache");
        QTest::newRow("MIME") << "update-mime-database"
                              << "share/mime/mime.cache";
        QTest::newRow("desktop") << "update-desktop-database"
                                 << "share/applications/mimeinfo.cache";
        QTest::newRow("icons") << "gtk-update-icon-cache"
                               << "share/icons/hicolor/icon-theme.cache";
    }

    void theDesktopCachesAreUpdated()
    {
        // This variable hides the function tool() in this scope, so the search below calls
        // QStandardPaths directly.
        QFETCH(QString, tool);
        QFETCH(QString, cache);
        // Without its tool the install has nothing to write this cache with, so the row is skipped
        // and not failed.
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(tool + QStringLiteral(" is not installed")));
        QVERIFY2(QFileInfo(installed(cache)).isFile(), qPrintable(cache));
        // Of the three caches only this one is looked into. Its lines have the form "type=desktop
        // files", and the "=" in the texts sought makes sure that the type name ends there.
        if (cache.endsWith(QLatin1String("mimeinfo.cache"))) {
            QFile file(installed(cache));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            for (const char* type :
                 {"application/x-quelbo-cookbook=", "text/x-mealmaster=", "text/x-mastercook="})
                QVERIFY2(text.contains(type), type);
        }
    }

    // The installed tool's print command runs the installed print helper.
    void theInstalledBatchToolPrints()
    {
        const QDir bin(installed(QStringLiteral("bin")));
        // Kept out of bin, whose exact contents another test compares.
        const QString book = prefix_.filePath(QStringLiteral("print.qcb"));
        const QString tool = bin.filePath(QStringLiteral("quelbo-batch"));
        QCOMPARE(run(tool, {QStringLiteral("new"), book}).exitCode, 0);
        // The new cookbook holds no recipes, so printing it has to end with status 0 and the
        // message below, which is compared in full with both streams merged.
        const Run print = run(tool, {QStringLiteral("print"), book, QStringLiteral("--scope=file"),
                                     QStringLiteral("--pdf"), prefix_.filePath("out.pdf")});
        QCOMPARE(print.exitCode, 0);
        QCOMPARE(print.output,
                 QStringLiteral("quelbo-batch: the selection holds no recipes; nothing was "
                                "written\n"));
    }

    void theInstalledProgramReadsTheInstalledHelp()
    {
        // The expected path is cleaned because the two are compared as text, where a doubled slash
        // or ".." would count as a difference.
        QCOMPARE(ProgramFolder::helpFolder(installed(QStringLiteral("bin"))),
                 QDir::cleanPath(installed(QStringLiteral("share/quelbo/help"))));
    }

    void theDesktopFileIsValid()
    {
        const QString validate = tool("desktop-file-validate");
        if (validate.isEmpty())
            QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
        const Run check =
            run(validate,
                {installed(QStringLiteral("share/applications/org.quelbo.RecipeFile.desktop"))});
        // The validator can print warnings and still end with 0, so its output has to be empty as
        // well.
        QVERIFY2(check.exitCode == 0 && check.output.trimmed().isEmpty(), qPrintable(check.output));
    }

    void theMetainfoIsValid()
    {
        const QString appstream = tool("appstreamcli");
        if (appstream.isEmpty())
            QSKIP("appstreamcli is not installed (Debian package appstream)");
        // --no-net keeps the result from depending on a network connection. Unlike the desktop
        // file, the entry is judged by the exit status alone.
        const Run check =
            run(appstream,
                {QStringLiteral("validate"), QStringLiteral("--no-net"),
                 installed(QStringLiteral("share/metainfo/org.quelbo.RecipeFile.metainfo.xml"))});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    }

    void cookbooksAreKnownByNameAndHeader()
    {
        // Has to come before the QMimeDatabase is used, since the folder it sets is read on first
        // use.
        if (!useInstalledMimeDatabase())
            QSKIP("update-mime-database is not installed (Debian package shared-mime-info)");
        const QMimeDatabase mime;
        const QMimeType cookbook =
            mime.mimeTypeForName(QStringLiteral("application/x-quelbo-cookbook"));
        QVERIFY(cookbook.isValid());
        QVERIFY(cookbook.globPatterns().contains(QStringLiteral("*.qcb")));

        TestEnvironment env;
        auto book = StoreFixture::newCookbook(env, QStringLiteral("Family.qcb"));
        QVERIFY(book);
        // The cookbook is closed before its file is examined and copied, so that both work on a
        // finished file.
        book->close();
        const QString path = env.path(QStringLiteral("Family.qcb"));
        QCOMPARE(mime.mimeTypeForFile(path).name(), cookbook.name());
        // The same contents under an upper-case name: the pattern *.qcb must match without regard
        // to case.
        QVERIFY(QFile::copy(path, env.path(QStringLiteral("FAMILY.QCB"))));
        QCOMPARE(mime.mimeTypeForFile(env.path(QStringLiteral("FAMILY.QCB"))).name(),
                 cookbook.name());
        // By its header alone a cookbook is an SQLite database, as any other.
        QVERIFY(QFile::copy(path, env.path(QStringLiteral("family-copy"))));
        // This name has no ending to go by, which leaves only the contents to decide the type.
        const QMimeType byContent = mime.mimeTypeForFile(env.path(QStringLiteral("family-copy")));
        QVERIFY2(byContent.inherits(QStringLiteral("application/vnd.sqlite3")) ||
                     byContent.name() == QLatin1String("application/vnd.sqlite3"),
                 qPrintable(byContent.name()));
        // Makes the two answers agree: the type found by name is a kind of the type found by the
        // header.
        QVERIFY(cookbook.inherits(QStringLiteral("application/vnd.sqlite3")));
    }

    // Meal-Master and MasterCook files are recipe archives, not Yamaha audio or
    // nothing: known by their name and by the header text inside.
    void recipeArchivesAreKnownByNameAndHeader_data()
    {
        // The source is a file of the test data, or empty for one written by the test itself; the
        // name is what the copy is called when its type is asked.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        const QString mealMaster = QStringLiteral("text/x-mealmaster");
        const QString masterCook = QStringLiteral("text/x-mastercook");
        QTest::newRow("Meal-Master .mmf") << "Dips.mmf"
                                          << "Dips.mmf" << mealMaster;
        QTest::newRow("Meal-Master .MMF") << "Dips.mmf"
                                          << "DIPS.MMF" << mealMaster;
        QTest::newRow("Meal-Master, a line above the header") << "1.txt"
                                                              << "1.mmf" << mealMaster;
        // With no ending the header text inside must suffice; the same is tried for MasterCook
        // below.
        QTest::newRow("Meal-Master without a name ending") << "Dips.mmf"
                                                           << "Dips" << mealMaster;
        QTest::newRow("MasterCook .mxp") << "mastercook_text_export.mxp"
                                         << "export.mxp" << masterCook;
        QTest::newRow("MasterCook, single spaces") << "mxptest.txt"
                                                   << "test.MXP" << masterCook;
        QTest::newRow("MasterCook without a name ending") << "mastercook_text_export.mxp"
                                                          << "export" << masterCook;
        // The ending .mmf belongs to both types, so here the contents must outweigh the recipe
        // type's claim to the name.
        QTest::newRow("a Yamaha ringtone stays audio") << ""
                                                       << "ring.mmf"
                                                       << "application/vnd.smaf";
    }

    void recipeArchivesAreKnownByNameAndHeader()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QString, type);
        if (!useInstalledMimeDatabase())
            QSKIP("update-mime-database is not installed (Debian package shared-mime-info)");
        const QMimeDatabase mime;
        TestEnvironment env;
        const QString path = env.path(name);
        if (source.isEmpty()) {
            // The file object ends with this block, which closes the file and puts its bytes on
            // disk before the type is asked.
            QFile ring(path);
            QVERIFY(ring.open(QIODevice::WriteOnly));
            // The length is given because the literal holds zero bytes, at which it would
            // otherwise be cut: 4 letters, 3 bytes, a space and 4 letters make 12. The space also
            // ends the \x01 escape, as the C after it is a hexadecimal digit. With the 64 zeros
            // the file has 76 bytes.
            ring.write(QByteArray("MMMD\0\0\x01 CNTI", 12) + QByteArray(64, '\0'));
        } else {
            QVERIFY(QFile::copy(TestEnvironment::realCopy(source), path));
        }
        QCOMPARE(mime.mimeTypeForFile(path).name(), type);
        // Being a kind of plain text lets programs that open text files open these archives too.
        // The ringtone, the row without a source, is exempt.
        if (!source.isEmpty())
            QVERIFY(mime.mimeTypeForName(type).inherits(QStringLiteral("text/plain")));
    }
};

// Gives this process an application object of its own. The environment without a display is handed
// only to the programs it starts.
QTEST_MAIN(TestInstall)
#include "tst_install.moc"
