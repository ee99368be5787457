// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchRun.h"
#include "frame/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The translation files against the sources, the complete languages without
// an unfinished entry, and the translations loaded from the user's locale.
class TestTranslations : public QObject {
    Q_OBJECT

    struct Entry {
        // Context and source together identify an entry in the comparisons below, since the same
        // text may occur in several contexts.
        QString context, source;
        bool unfinished = false;
    };

    // Walks the .ts file once and returns its messages in file order. A file that cannot be opened
    // gives an empty list, and broken XML ends the loop early with the entries read so far.
    // Neither is reported, so a caller has to check for an empty result.
    static QList<Entry> entriesOf(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<Entry> entries;
        QXmlStreamReader xml(&file);
        QString context;
        Entry entry;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                // The name stands once at the head of a context, before its messages, so it is
                // kept for the messages that follow.
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Starts afresh, so that neither the source nor the unfinished flag of the message
                // before carries over.
                entry = {context, QString(), false};
            } else if (name == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                // Has to be read now: the attributes belong to the start tag and are gone once the
                // reader moves on.
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                bool empty = true;
                // The text, or its plural forms.
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) &&
                       !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters() && !xml.isWhitespace())
                        empty = false;
                    // readElementText() moves the reader on to the closing numerusform tag even
                    // when the form holds text. The condition is then false and the else branch
                    // sees that end tag and clears empty. With one filled and one empty form,
                    // empty becomes false, but the entry is still marked unfinished by the empty
                    // one.
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform") &&
                        xml.readElementText().isEmpty())
                        entry.unfinished = true;
                    else if (xml.isEndElement() && xml.name() == QLatin1String("numerusform"))
                        empty = false;
                }
                // Keeps the mark set by an empty plural form and adds the other reasons: no text
                // at all, or a type which says that the entry is not in proper use.
                entry.unfinished =
                    entry.unfinished || empty || type == QLatin1String("unfinished") ||
                    type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                entries.append(entry);
            }
        }
        return entries;
    }

    static QString tsFile(const QString& language)
    {
        // The folder macro has to be a string literal, because the preprocessor joins it with the
        // rest of the path.
        return QStringLiteral(QUELBO_TRANSLATIONS_DIR "/quelbo_%1.ts").arg(language);
    }

    // Splits a build setting at '|', so a single part may contain spaces. "de|fr" gives two
    // entries, and an empty setting gives an empty list, not a list with one empty text.
    static QStringList list(const char* spaced)
    {
        return QString::fromUtf8(spaced).split(u'|', Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    void tsFilesHoldEveryTextOfTheSources_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : list(QUELBO_LANGUAGES))
            QTest::newRow(qPrintable(language)) << language;
    }
    // Lets lupdate bring a copy of the .ts file up to date with the sources, then compares the
    // entries of both files in both directions. Only context and source count here, not the
    // translations.
    void tsFilesHoldEveryTextOfTheSources()
    {
        QFETCH(QString, language);
        QTemporaryDir scratch;
        // lupdate rewrites the file named after -ts, so it gets a copy and the file in the source
        // tree stays untouched. The temporary folder is removed on leaving the function, also
        // after a failed check.
        const QString copy = scratch.filePath(QStringLiteral("copy_%1.ts").arg(language));
        QVERIFY(QFile::copy(tsFile(language), copy));
        QProcess lupdate;
        // Warnings go to standard error; merging the channels lets the one readAll() below catch
        // them too.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(QUELBO_LUPDATE),
                      list(QUELBO_LUPDATE_OPTIONS) + QStringList{QStringLiteral(QUELBO_SOURCE_DIR),
                                                                 QStringLiteral("-ts"), copy});
        // Also false when the program could not be started, so a wrong lupdate path fails here
        // after no long wait.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        // lupdate complains about a tr() it cannot give a context.
        const QString said = QString::fromUtf8(lupdate.readAll());
        // Any output fails the test, even a plain progress line, so the options handed over by the
        // build have to keep lupdate quiet.
        QVERIFY2(said.trimmed().isEmpty(), qPrintable(said));
        QSet<QString> committed, fromSources;
        for (const Entry& entry : entriesOf(tsFile(language)))
            committed.insert(entry.context + u'|' + entry.source);
        // Whatever the copy still holds counts as present, whatever its type. A text gone from the
        // sources shows up as stale only when lupdate drops it from the copy.
        for (const Entry& entry : entriesOf(copy))
            fromSources.insert(entry.context + u'|' + entry.source);
        // Two empty sets would have no difference and pass, so an unreadable or empty copy is
        // caught first.
        QVERIFY(!fromSources.isEmpty());
        const QStringList missing = (fromSources - committed).values();
        const QStringList stale = (committed - fromSources).values();
        // The three texts go into one arg() call, which fills the places in a single pass. With
        // chained calls, a "%1" inside a listed source text would be taken for a place to fill.
        QVERIFY2(missing.isEmpty() && stale.isEmpty(),
                 qPrintable(QStringLiteral("run: cmake --build build --target "
                                           "update_translations\nnot in %1: %2\nno longer in the "
                                           "sources: %3")
                                .arg(tsFile(language), missing.join(QLatin1String("; ")),
                                     stale.join(QLatin1String("; ")))));
    }

    void completeLanguagesHaveNoUnfinishedEntry_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList complete = list(QUELBO_COMPLETE_LANGUAGES);
        // The empty language is a marker for the test, which then skips with a reason.
        if (complete.isEmpty())
            QTest::newRow("none yet") << QString();
        for (const QString& language : complete)
            QTest::newRow(qPrintable(language)) << language;
    }
    void completeLanguagesHaveNoUnfinishedEntry()
    {
        QFETCH(QString, language);
        if (language.isEmpty())
            QSKIP("no language is listed as complete yet (QUELBO_COMPLETE_LANGUAGES)");
        const QList<Entry> entries = entriesOf(tsFile(language));
        // Without entries the loop below would find nothing unfinished, so a missing file has to
        // fail here.
        QVERIFY(!entries.isEmpty());
        // Collected first and reported together, so one run names the whole list of entries still
        // to be done.
        QStringList unfinished;
        for (const Entry& entry : entries)
            if (entry.unfinished)
                unfinished << entry.context + u'|' + entry.source;
        QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(QLatin1String("\n"))));
    }

    // The first of the user's languages the program has is loaded; English
    // and a language it lacks keep the English texts.
    void installTakesTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("installed");
        QTest::newRow("German") << "de_DE"
                                << "de";
        QTest::newRow("French") << "fr_FR"
                                << "fr";
        // There is no row expecting a Swiss variant: the territory is dropped and plain French is
        // taken.
        QTest::newRow("Swiss French") << "fr_CH"
                                      << "fr";
        QTest::newRow("English") << "en_GB"
                                 << "";
        QTest::newRow("C") << "C"
                           << "";
        QTest::newRow("Japanese") << "ja_JP"
                                  << "";
    }
    void installTakesTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, installed);
        // install() returns the language it loaded, or an empty text when the English texts stay
        // in use.
        QCOMPARE(Translations::install(QLocale(locale)), installed);
        // The context and the text are the lookup key. A key without an entry comes back as the
        // text itself, so if the program's message is reworded, this one has to follow or the
        // German and French rows fail.
        const QString text = QCoreApplication::translate("BatchTool", "no command given");
        if (installed.isEmpty())
            QCOMPARE(text, QStringLiteral("no command given"));
        else
            QVERIFY2(text != QLatin1String("no command given"), qPrintable(text));
        // Translators stay installed in the application object beyond this row, so the C locale is
        // used to go back. The comparison after it proves that the earlier language is really
        // gone.
        Translations::install(QLocale::c());
        QCOMPARE(QCoreApplication::translate("BatchTool", "no command given"),
                 QStringLiteral("no command given"));
    }

    // Qt's own texts (the buttons of a message box) come along when Debian's
    // translations of Qt are installed.
    void qtsOwnTextsComeAlong()
    {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // The file belongs to Qt and not to this program, so its absence skips the test instead of
        // failing it.
        if (!QFile::exists(folder + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's German translation (qt6-translations-l10n) is not installed");
        Translations::install(QLocale(QStringLiteral("de_DE")));
        // translate() needs just the context and the text, so Qt's button label can be checked
        // without a message box or a display.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
        Translations::install(QLocale::c());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // The batch tool reads the language from the environment as the window
    // does: LANGUAGE before LANG.
    void batchToolSpeaksTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("says");
        QTest::newRow("LANG French") << ""
                                     << "fr_FR.UTF-8"
                                     << "aucune commande";
        QTest::newRow("LANGUAGE French over LANG") << "fr"
                                                   << "de_DE.UTF-8"
                                                   << "aucune commande";
        // LANG names no language here, yet LANGUAGE still decides.
        QTest::newRow("LANGUAGE German") << "de"
                                         << "C.UTF-8"
                                         << "kein Befehl";
        QTest::newRow("English") << ""
                                 << "C.UTF-8"
                                 << "no command given";
    }
    // Starts the batch tool as a process of its own, with the locale variables of the row, and
    // looks for the message in its error output.
    void batchToolSpeaksTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, lang);
        QFETCH(QString, says);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL and LC_MESSAGES outrank LANG, so values inherited from the machine running the
        // test would override the row.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QLatin1String(name));
        // An empty cell means that the variable is absent, not that it is set to an empty text.
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), language);
        environment.insert(QStringLiteral("LANG"), lang);
        // Run without arguments, the tool ends with exit code 2 and its "no command given"
        // message, which is the text the rows look for.
        const BatchRun::Result run = BatchRun::run({}, 60000, environment);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
    }

    // A text export is read by people: its headings are in their language.
    // A Meal-Master file is read by programs: it is the same in every language.
    void textExportsSpeakTheLanguageAndMealMasterFilesDoNot()
    {
        QTemporaryDir scratch;
        const QString book = scratch.filePath(QStringLiteral("dips.qcb"));
        // Runs the tool with a fixed LANG, so the language comes from LANGUAGE alone. The XDG
        // folders point into the scratch folder, which keeps the user's own settings and data out
        // of the result and untouched.
        const auto run = [&](const QStringList& arguments, const QString& language) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
                environment.remove(QLatin1String(name));
            environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
            environment.insert(QStringLiteral("LANGUAGE"), language);
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath("config"));
            environment.insert(QStringLiteral("XDG_DATA_HOME"), scratch.filePath("data"));
            return BatchRun::run(arguments, 60000, environment);
        };
        // The order matters: the cookbook has to exist before the import fills it, and both
        // exports read what the import stored.
        QCOMPARE(run({QStringLiteral("new"), book}, QStringLiteral("en")).exitCode, 0);
        QCOMPARE(
            run({QStringLiteral("import"), book, QStringLiteral(QUELBO_OWN_TESTDATA "/Dips.mmf")},
                QStringLiteral("en"))
                .exitCode,
            0);
        // The "-" sends the export to standard output, where the checks below find it in out.
        const QStringList text{QStringLiteral("export"),  book,
                               QStringLiteral("--scope"), QStringLiteral("file"),
                               QStringLiteral("--text"),  QStringLiteral("-")};
        const BatchRun::Result english = run(text, QStringLiteral("en"));
        const BatchRun::Result german = run(text, QStringLiteral("de"));
        QCOMPARE(german.exitCode, 0);
        QVERIFY(english.out.contains("Servings: 4"));
        QVERIFY2(german.out.contains("Portionen: 4"), german.out.constData());
        // Finding the German heading alone would not rule out that the English one is printed as
        // well.
        QVERIFY(!german.out.contains("Servings: "));
        const QStringList mealMaster{QStringLiteral("export"),       book,
                                     QStringLiteral("--scope"),      QStringLiteral("file"),
                                     QStringLiteral("--mealmaster"), QStringLiteral("-")};
        const BatchRun::Result mmEnglish = run(mealMaster, QStringLiteral("en"));
        const BatchRun::Result mmGerman = run(mealMaster, QStringLiteral("de"));
        QCOMPARE(mmGerman.exitCode, 0);
        // Two empty outputs would be equal too, so this shows first that there is something to
        // compare.
        QVERIFY(mmEnglish.out.contains("Servings:"));
        QCOMPARE(mmGerman.out, mmEnglish.out);
    }
};

// A QCoreApplication is enough: it carries the installed translators, and the batch tool runs in
// its own process.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
