/*
 * Fetches files over HTTP and hands each outcome to one of two handlers. get() and getFresh()
 * build the address; request() sends it and ties a time limit and a shared buffer to the reply.
 * The body gathers in that buffer as data arrives, and the finished handler reads the rest before
 * it judges size, status and error.
 */
#include "platform/HttpClient.h"

#include <QDir>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTimer>

namespace {

constexpr int silenceLimitMs = 5000;
constexpr int requestLimitMs = 30'000;

// An answer that never ends would otherwise hold up start-up until memory runs out.
constexpr qint64 sizeLimit = qint64{32} * 1024 * 1024;

// A packed answer is unpacked only as it is read, so nothing but reading it tells its size.
bool readWithinLimit(QNetworkReply &reply, QByteArray &body)
{
    // The body may pass the limit by up to one piece, which is how the result tells an oversized
    // answer from one that just fits. A closed reply cannot be read, so the loop leaves it alone.
    while (reply.isOpen() && body.size() <= sizeLimit) {
        const QByteArray piece = reply.read(qint64{64} * 1024);
        if (piece.isEmpty())
            break;
        body += piece;
    }
    return body.size() <= sizeLimit;
}

// Both time limits abort the request, which Qt reports as cancelled.
bool timedOut(const QNetworkReply &reply)
{
    return reply.error() == QNetworkReply::OperationCanceledError
           || reply.error() == QNetworkReply::TimeoutError;
}

bool succeeded(const QNetworkReply &reply)
{
    // Without any answer the status is 0 and fails the test; 204 passes, 304 does not.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status / 100 == 2;
}

} // namespace

HttpClient::HttpClient(QUrl server)
    : server(std::move(server))
{
    // This limit starts again whenever data moves. A server that sends a little every four seconds
    // never meets it, and is stopped by the overall limit in request().
    network.setTransferTimeout(silenceLimitMs);
    network.setAutoDeleteReplies(true);
}

void HttpClient::get(const QString &path, OnLoaded onLoaded, OnError onError)
{
    request(locate(path), std::move(onLoaded), std::move(onError));
}

void HttpClient::getFresh(const QString &path, OnLoaded onLoaded, OnError onError)
{
    QUrl url = locate(path);
    url.setQuery("random" + QString::number(QRandomGenerator::global()->bounded(10000.0), 'f', 12));
    request(url, std::move(onLoaded), std::move(onError));
}

QUrl HttpClient::locate(const QString &path) const
{
    QUrl url = server;
    // Cleaning the path removes the doubled slash where the two parts meet: "/app/" and "/list"
    // give "/app/list". Decoded mode takes a percent sign as itself.
    url.setPath(QDir::cleanPath(server.path() + path), QUrl::DecodedMode);
    return url;
}

void HttpClient::request(const QUrl &url, OnLoaded onLoaded, OnError onError)
{
    if (server.isEmpty()) {
        // Queued, so that even this failure reaches the handler only after the call has returned.
        QMetaObject::invokeMethod(&network, std::bind_front(std::move(onError), Failure::Other),
                                  Qt::QueuedConnection);
        return;
    }
    QNetworkReply *reply = network.get(QNetworkRequest(url));
    QTimer::singleShot(requestLimitMs, Qt::PreciseTimer, reply, &QNetworkReply::abort);
    const auto body = std::make_shared<QByteArray>();
    // abort() emits finished() on the spot, so it is queued to keep that from happening inside
    // this handler.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body] {
        if (!readWithinLimit(*reply, *body))
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    QObject::connect(reply, &QNetworkReply::finished, &network,
                     [reply, body, onLoaded = std::move(onLoaded), onError = std::move(onError)] {
                         // Size is judged first: an oversized answer was aborted too, and
                         // timedOut() would take that for a time limit.
                         if (!readWithinLimit(*reply, *body))
                             onError(Failure::Other);
                         else if (succeeded(*reply))
                             onLoaded(*body);
                         else
                             onError(timedOut(*reply) ? Failure::TimedOut : Failure::Other);
                     });
}
