// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <functional>
#include <memory>

class QNetworkReply;
class QTemporaryFile;

// Fetches one web page into a temporary file, with Qt Network: http and
// https only, the system's proxy settings, at most MostRedirects redirects,
// TimeLimit for the whole fetch and LargestPage bytes, a User-Agent naming
// the program and its version, and no cookies sent or kept. Only a web page
// (text/html or application/xhtml+xml, or no type given) is taken.
//
//   WebFetch fetch;
//   connect(&fetch, &WebFetch::received, ...);  // progress; cancel() stops it
//   if (fetch.run(address)) read fetch.path() ... else show fetch.failure();
class WebFetch : public QObject {
    Q_OBJECT

public:
    explicit WebFetch(QObject* parent = nullptr);
    ~WebFetch() override;

    static constexpr int MostRedirects = 10;
    static constexpr int TimeLimitMs = 30000;
    static constexpr qint64 LargestPage = qint64(20) << 20;
    // For tests: a shorter time limit.
    void setTimeLimit(int milliseconds) { timeLimitMs_ = milliseconds; }

    // Fetches address, letting events run until it is done; false on a
    // failure (failure() says it in one sentence) or after cancel().
    bool run(const QString& address);
    // Ends a running fetch; run() then returns false with no failure text.
    void cancel();

    // After a successful run: the page's file, the address it came from at
    // last (after redirects) and the charset its server named.
    QString path() const;
    QString finalAddress() const { return finalAddress_; }
    QByteArray charset() const { return charset_; }
    // "The page https://... could not be fetched: the server answered 404 Not Found."
    QString failure() const { return failure_; }
    bool cancelled() const { return cancelled_; }

    // Whether text is an address this class fetches (http or https).
    static bool isWebAddress(const QString& text);

Q_SIGNALS:
    // Bytes received so far and the page's size (-1 when unknown).
    void received(qint64 bytes, qint64 total);

private:
    void fail(const QString& cause);
    void headersArrived();
    void dataArrived();
    void replyFinished();

    int timeLimitMs_ = TimeLimitMs;
    QString address_;
    QString finalAddress_;
    QByteArray charset_;
    QString failure_;
    bool cancelled_ = false;
    bool done_ = false;
    qint64 bytes_ = 0;
    QNetworkReply* reply_ = nullptr;
    std::unique_ptr<QTemporaryFile> file_;
    std::function<void()> quit_;
};
