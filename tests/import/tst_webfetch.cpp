// SPDX-License-Identifier: GPL-3.0-or-later
// Fetching a web page from a small HTTP server of the test's own on
// 127.0.0.1: pages, redirects, a redirect loop, 404, a server that never
// answers, one that sends for ever, what is no web page, and Cancel.
#include "TinyHttpServer.h"
#include "import/WebFetch.h"
#include "import/WebPageReader.h"

#include <QFile>
#include <QTest>

// Runs WebFetch against a TinyHttpServer on the loopback address, with new objects in each test so
// that no state passes between them. run() gives its verdict as a bool, and the details are then
// read from the same object: path(), finalAddress() and charset() after a success, failure() and
// cancelled() after a false. The refusals are table-driven, with a time limit in each row of the
// server failures. Where a run ends in an error from the server or in a cancel, the tests also
// require an empty path().
class TestWebFetch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test. A proxy left in the environment could
    // otherwise receive the requests meant for 127.0.0.1.
    void initTestCase()
    {
        // The fetch uses the system's proxy settings; none for these tests.
        for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "all_proxy"})
            qunsetenv(name);
    }

    void fetchesThePageAfterRedirects()
    {
        TinyHttpServer server;
        WebFetch fetch;
        QVERIFY2(fetch.run(server.url("/redirect")), qPrintable(fetch.failure()));
        QCOMPARE(fetch.finalAddress(), server.url("/page"));
        QCOMPARE(fetch.charset(), QByteArray("ISO-8859-1"));
        QFile page(fetch.path());
        QVERIFY(page.open(QIODevice::ReadOnly));
        // The file must hold the bytes as the server has them; turning them into text is left to
        // the reader, which is why charset() is handed on below.
        QCOMPARE(page.readAll(), TinyHttpServer::Recipe);
        // Read as a saved page, in the charset the server named.
        const QList<WebRecipeRecord> records =
            WebPageReader::recipesOf({fetch.path(), fetch.finalAddress(), fetch.charset(), {}});
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().recipe.RecipeName, QStringLiteral("Crème"));
        QCOMPARE(records.first().recipe.Notes, server.url("/page"));
        // Who is asking is said; the cookie of the redirect is not sent on.
        // (Qt may ask again on a connection the server has closed.)
        QVERIFY(server.requests.size() >= 3);
        // The request is lowercased because header names have no fixed case. The leading line
        // break ties the match to the start of a header line, so "cookie:" inside another header
        // would not count.
        for (const QByteArray& request : server.requests) {
            QVERIFY(request.contains("User-Agent: QuelboRecipeFile/"));
            QVERIFY(!request.toLower().contains("\r\ncookie:"));
        }
    }

    void failures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("timeLimit"); // shorter for the servers that never end
        // Rows that end for another reason get the full default limit, so that the clock does not
        // decide them first.
        const int whole = WebFetch::TimeLimitMs;
        QTest::newRow("404") << "/missing"
                             << "the server answered 404 Not Found." << whole;
        QTest::newRow("redirect loop")
            << "/loop"
            << "it was sent on more than 10 times (a redirect loop)." << whole;
        QTest::newRow("not a web page") << "/image"
                                        << "it is not a web page but image/png." << whole;
        QTest::newRow("declared too large") << "/declared-huge"
                                            << "it is larger than 20 MB." << whole;
        QTest::newRow("sends for ever") << "/forever"
                                        << "it is larger than 20 MB." << whole;
        // The limit of 500 ms returns in the message as "0.5 seconds", so the text has to be made
        // from the limit set and not from the default.
        QTest::newRow("never answers") << "/silent"
                                       << "it did not arrive within 0.5 seconds." << 500;
        QTest::newRow("trickles for ever") << "/trickle"
                                           << "it did not arrive within 0.5 seconds." << 500;
    }
    void failures()
    {
        QFETCH(QString, path);
        QFETCH(QString, cause);
        QFETCH(int, timeLimit);
        TinyHttpServer server;
        WebFetch fetch;
        fetch.setTimeLimit(timeLimit);
        const QString address = server.url(path.toLatin1().constData());
        QVERIFY(!fetch.run(address));
        QCOMPARE(fetch.failure(),
                 QStringLiteral("The page %1 could not be fetched: %2").arg(address, cause));
        QVERIFY(fetch.path().isEmpty());
    }

    void noServer()
    {
        // Declared outside the block because it must outlive the server. The block's end destroys
        // the server, which leaves a port number that was just in use and has no listener.
        quint16 port = 0;
        {
            TinyHttpServer gone;
            port = gone.serverPort();
        }
        WebFetch fetch;
        const QString address = QStringLiteral("http://127.0.0.1:%1/page").arg(port);
        QVERIFY(!fetch.run(address));
        // Only the beginning is compared; whatever follows "no answer" is left open and printed if
        // the check fails.
        QVERIFY2(fetch.failure().startsWith(QStringLiteral("The page %1 could not be fetched: "
                                                           "the server gave no answer")
                                                .arg(address)),
                 qPrintable(fetch.failure()));
    }

    void onlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("ftp") << "ftp://example.com/page.html";
        QTest::newRow("no scheme") << "example.com/page.html";
        QTest::newRow("words") << "a recipe";
    }
    void onlyWebAddresses()
    {
        QFETCH(QString, address);
        WebFetch fetch;
        QVERIFY(!fetch.run(address));
        // The refusal starts with the address as it was given, not with "The page ... could not be
        // fetched" as for an address that was tried.
        QCOMPARE(fetch.failure(),
                 address + QStringLiteral(" is not a web address; an address begins with "
                                          "http:// or https://."));
    }

    void cancelDuringTheDownload()
    {
        TinyHttpServer server;
        WebFetch fetch;
        // run() does not return until the fetch ends, so the cancel has to come from a signal
        // emitted while it is running. The endless page makes sure that data arrives before any
        // normal end.
        connect(&fetch, &WebFetch::received, &fetch, [&fetch] { fetch.cancel(); });
        QVERIFY(!fetch.run(server.url("/forever")));
        QVERIFY(fetch.cancelled());
        // A cancel is no failure: run() returns false with an empty failure(), so a caller must
        // ask cancelled() before showing a message.
        QVERIFY(fetch.failure().isEmpty());
        QVERIFY(fetch.path().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWebFetch)
#include "tst_webfetch.moc"
