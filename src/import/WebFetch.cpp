// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/WebFetch.h"

#include "frame/ProgramVersion.h"
#include "import/HtmlPageScan.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>

namespace {

// Fetches one web page into a temporary file, holding its caller in a local event loop until the
// reply finishes or is aborted. The reply's signals drive the work: the headers are judged, the
// data is appended under a size limit, and the finish turns a remaining error into a message.
// Problems go through fail(), which keeps the first cause and aborts the reply; run() then keeps
// the file only if there is no cause and no cancel. Each run() first resets this state, dropping
// the page fetched before.
QString mebibytes(qint64 bytes)
{
    return QString::number(bytes >> 20);
}

} // namespace

WebFetch::WebFetch(QObject* parent) : QObject(parent) {}

WebFetch::~WebFetch() = default;

bool WebFetch::isWebAddress(const QString& text)
{
    // StrictMode refuses a malformed address where the tolerant mode would repair it. QUrl
    // lowercases the scheme, so "HTTPS" passes too; "https:soup" has no host and does not.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QString WebFetch::path() const
{
    // The temporary file is removed along with file_, so the path holds only until the next run()
    // or the end of this object.
    return file_ ? file_->fileName() : QString();
}

void WebFetch::fail(const QString& cause)
{
    // Set before abort(), which makes the reply finish: replyFinished() must find the first cause
    // in place, or it would report the abort itself. After a cancel no cause is recorded.
    if (failure_.isEmpty() && !cancelled_)
        failure_ = tr("The page %1 could not be fetched: %2.").arg(address_, cause);
    if (reply_ && reply_->isRunning())
        reply_->abort();
}

void WebFetch::cancel()
{
    // Set before abort() for the same reason as in fail(). Between runs reply_ is null, and the
    // next run() clears the flag.
    cancelled_ = true;
    if (reply_ && reply_->isRunning())
        reply_->abort();
}

bool WebFetch::run(const QString& address)
{
    address_ = address.trimmed();
    failure_.clear();
    finalAddress_.clear();
    charset_.clear();
    cancelled_ = false;
    done_ = false;
    bytes_ = 0;
    file_.reset();
    if (!isWebAddress(address_)) {
        failure_ = tr("%1 is not a web address; an address begins with http:// or https://.")
                       .arg(address_);
        return false;
    }
    file_ = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                             QStringLiteral("/quelbo-page-XXXXXX.html"));
    if (!file_->open()) {
        failure_ = tr("The page %1 could not be fetched: no temporary file could be made (%2).")
                       .arg(address_, file_->errorString());
        file_.reset();
        return false;
    }

    // This setting holds for the whole application, not just for this fetch.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // A manager of this fetch alone: nothing it learns (cookies, connections) stays.
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(address_, QUrl::StrictMode));
    request.setHeader(
        QNetworkRequest::UserAgentHeader,
        QStringLiteral("QuelboRecipeFile/%1 (recipe import)").arg(ProgramVersion::text()));
    request.setRawHeader("Accept", "text/html,application/xhtml+xml;q=0.9,*/*;q=0.1");
    // Redirects may go from http to https but not back; a step back ends in InsecureRedirectError.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MostRedirects);
    // With both set to Manual, cookies are neither sent nor kept, even between the redirects of
    // one fetch.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    // The limit covers the whole fetch, redirects and body included, and is not restarted when
    // data arrives.
    connect(&limit, &QTimer::timeout, this,
            [this] { fail(tr("it did not arrive within %1 seconds").arg(timeLimitMs_ / 1000.0)); });
    reply_ = manager.get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &WebFetch::headersArrived);
    connect(reply_, &QNetworkReply::readyRead, this, &WebFetch::dataArrived);
    connect(reply_, &QNetworkReply::finished, &loop, [&] {
        // Runs before quit(), so the outcome is settled when exec() returns.
        replyFinished();
        loop.quit();
    });
    limit.start(timeLimitMs_);
    // A reply that has already finished would have called quit() before the loop ran, where it has
    // no effect, and exec() would then wait on.
    if (!done_)
        loop.exec();
    limit.stop();
    reply_->deleteLater();
    // The reply belongs to the local manager and does not outlive this call, so cancel() must not
    // find it afterwards.
    reply_ = nullptr;
    if (!failure_.isEmpty() || cancelled_) {
        // Drops a partly written page; path() is then empty.
        file_.reset();
        return false;
    }
    return true;
}

void WebFetch::headersArrived()
{
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400)
        return; // a redirect, followed by Qt
    const QByteArray type = reply_->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    const QByteArray mime = type.split(';').constFirst().trimmed().toLower();
    // Error answers pass whatever their type, so that replyFinished() can name the status. A
    // missing type is accepted, and "Text/HTML; charset=utf-8" is compared as "text/html".
    if (status < 400 && !mime.isEmpty() && mime != "text/html" && mime != "application/xhtml+xml") {
        fail(tr("it is not a web page but %1").arg(QString::fromLatin1(mime)));
        return;
    }
    charset_ = HtmlPageScan::charsetOf(type);
    // Refuses a large page before its body is read; the header may be missing, so dataArrived()
    // counts the bytes as well.
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (status < 400 && length.isValid() && length.toLongLong() > LargestPage)
        fail(tr("it is larger than %1 MB").arg(mebibytes(LargestPage)));
}

void WebFetch::dataArrived()
{
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Read even when it is then discarded, so that bodies of redirects and error pages do not pile
    // up in the reply.
    const QByteArray data = reply_->readAll();
    if (status >= 300 || !failure_.isEmpty())
        return;
    bytes_ += data.size();
    if (bytes_ > LargestPage) {
        fail(tr("it is larger than %1 MB").arg(mebibytes(LargestPage)));
        return;
    }
    if (file_->write(data) != data.size()) {
        fail(tr("it could not be written to a temporary file (%1)").arg(file_->errorString()));
        return;
    }
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    // A total of -1 means the server gave no length.
    Q_EMIT received(bytes_, length.isValid() ? length.toLongLong() : -1);
}

void WebFetch::replyFinished()
{
    done_ = true;
    if (!failure_.isEmpty() || cancelled_)
        return;
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason =
        reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
    // Tested before error(), since Qt reports such answers as errors too. Status 404 with reason
    // "Not Found" gives "404 Not Found"; without a reason, trimming leaves "404".
    if (status >= 400) {
        fail(tr("the server answered %1")
                 .arg(QStringLiteral("%1 %2").arg(status).arg(reason).trimmed()));
        return;
    }
    switch (reply_->error()) {
    case QNetworkReply::NoError: break;
    case QNetworkReply::TooManyRedirectsError:
        fail(tr("it was sent on more than %1 times (a redirect loop)").arg(MostRedirects));
        return;
    case QNetworkReply::InsecureRedirectError:
        fail(tr("it was sent on from a secure to an insecure address"));
        return;
    case QNetworkReply::SslHandshakeFailedError:
        fail(tr("the secure connection was refused (%1)").arg(reply_->errorString()));
        return;
    case QNetworkReply::HostNotFoundError:
        fail(tr("the server %1 was not found").arg(reply_->url().host()));
        return;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
        fail(tr("the server gave no answer (%1)").arg(reply_->errorString()));
        return;
    default: fail(reply_->errorString()); return;
    }
    // Writes are buffered, so a full disk may show only here; the flush also lets a reader opening
    // path() see the whole page.
    if (!file_->flush()) {
        fail(tr("it could not be written to a temporary file (%1)").arg(file_->errorString()));
        return;
    }
    // The address after redirects, which can differ from address_.
    finalAddress_ = reply_->url().toString();
}
