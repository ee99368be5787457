// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "frame/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// cmake --install into a temporary prefix: every file in its XDG place, the
// desktop file and the software centre entry valid, and the cookbook file type
// known to the MIME database by its name and its SQLite header.
class TestInstall : public QObject {
    Q_OBJECT

private:
    QTemporaryDir prefix_;

    QString installed(const QString& relative) const { return prefix_.filePath(relative); }

    struct Run {
        int exitCode = -1;
        QString output;
    };
    static Run run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(120000))
            return {};
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAll())};
    }

    // A tool of the desktop, or a skip naming its Debian package.
    static QString tool(const char* name)
    {
        return QStandardPaths::findExecutable(QLatin1String(name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(prefix_.isValid());
        const Run install = run(QStringLiteral(QUELBO_CMAKE),
                                {QStringLiteral("--install"), QStringLiteral(QUELBO_BUILD_DIR),
                                 QStringLiteral("--prefix"), prefix_.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    void everyFileIsInItsPlace_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* path :
             {"bin/quelbo", "bin/quelbo-batch", "share/quelbo/help/index.txt",
              "share/quelbo/help/index.html", "share/quelbo/help/getting-started.html",
              "share/quelbo/help/printing.html", "share/quelbo/help/support.html",
              "share/quelbo/help/style.css", "share/quelbo/help/images/main-window.png",
              "share/applications/org.quelbo.RecipeFile.desktop",
              "share/metainfo/org.quelbo.RecipeFile.metainfo.xml",
              "share/mime/packages/quelbo-cookbook.xml",
              "share/icons/hicolor/scalable/apps/org.quelbo.RecipeFile.svg"})
            QTest::newRow(path) << QString::fromLatin1(path);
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
        if (path.startsWith(QLatin1String("share/")))
            QVERIFY(!file.isExecutable());
    }

    void everyProgramIsInBinAndRuns()
    {
        const QDir bin(installed(QStringLiteral("bin")));
        const QStringList programs = bin.entryList(QDir::Files);
        QVERIFY(programs.contains(QStringLiteral("quelbo")));
        for (const QString& program : programs)
            QVERIFY2(QFileInfo(bin.filePath(program)).isExecutable(), qPrintable(program));
        const Run batch = run(bin.filePath(QStringLiteral("quelbo-batch")), {"--help"});
        QCOMPARE(batch.exitCode, 0);
        QVERIFY(batch.output.contains(QStringLiteral("usage: quelbo-batch")));
        const Run version =
            run(bin.filePath(QStringLiteral("quelbo")), {QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        QVERIFY2(version.output.contains(QStringLiteral("%1.%2.%3")
                                             .arg(QUELBO_VERSION_MAJOR)
                                             .arg(QUELBO_VERSION_MINOR)
                                             .arg(QUELBO_VERSION_PATCH)),
                 qPrintable(version.output));
    }

    void theInstalledProgramReadsTheInstalledHelp()
    {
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
        QVERIFY2(check.exitCode == 0 && check.output.trimmed().isEmpty(), qPrintable(check.output));
    }

    void theMetainfoIsValid()
    {
        const QString appstream = tool("appstreamcli");
        if (appstream.isEmpty())
            QSKIP("appstreamcli is not installed (Debian package appstream)");
        const Run check =
            run(appstream,
                {QStringLiteral("validate"), QStringLiteral("--no-net"),
                 installed(QStringLiteral("share/metainfo/org.quelbo.RecipeFile.metainfo.xml"))});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    }

    void cookbooksAreKnownByNameAndHeader()
    {
        const QString update = tool("update-mime-database");
        if (update.isEmpty())
            QSKIP("update-mime-database is not installed (Debian package shared-mime-info)");
        const Run built = run(update, {installed(QStringLiteral("share/mime"))});
        QVERIFY2(built.exitCode == 0, qPrintable(built.output));
        // The MIME database reads its folders once, on first use in this process.
        qputenv("XDG_DATA_DIRS", (installed(QStringLiteral("share")) + QStringLiteral(":") +
                                  QStringLiteral("/usr/local/share:/usr/share"))
                                     .toLocal8Bit());
        const QMimeDatabase mime;
        const QMimeType cookbook =
            mime.mimeTypeForName(QStringLiteral("application/x-quelbo-cookbook"));
        QVERIFY(cookbook.isValid());
        QVERIFY(cookbook.globPatterns().contains(QStringLiteral("*.qcb")));

        TestEnvironment env;
        auto book = StoreFixture::newCookbook(env, QStringLiteral("Family.qcb"));
        QVERIFY(book);
        book->close();
        const QString path = env.path(QStringLiteral("Family.qcb"));
        QCOMPARE(mime.mimeTypeForFile(path).name(), cookbook.name());
        QVERIFY(QFile::copy(path, env.path(QStringLiteral("FAMILY.QCB"))));
        QCOMPARE(mime.mimeTypeForFile(env.path(QStringLiteral("FAMILY.QCB"))).name(),
                 cookbook.name());
        // By its header alone a cookbook is an SQLite database, as any other.
        QVERIFY(QFile::copy(path, env.path(QStringLiteral("family-copy"))));
        const QMimeType byContent = mime.mimeTypeForFile(env.path(QStringLiteral("family-copy")));
        QVERIFY2(byContent.inherits(QStringLiteral("application/vnd.sqlite3")) ||
                     byContent.name() == QLatin1String("application/vnd.sqlite3"),
                 qPrintable(byContent.name()));
        QVERIFY(cookbook.inherits(QStringLiteral("application/vnd.sqlite3")));
    }
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
