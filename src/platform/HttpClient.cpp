#include "platform/HttpClient.h"

#include <QDir>
#include <QNetworkReply>
#include <QRandomGenerator>

namespace {

constexpr int silenceLimitMs = 5000;

// An answer that never ends would otherwise hold up start-up until memory runs out.
constexpr qint64 sizeLimit = qint64{32} * 1024 * 1024;

bool succeeded(const QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status / 100 == 2;
}

} // namespace

HttpClient::HttpClient(QUrl server)
    : server(std::move(server))
{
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
    url.setPath(QDir::cleanPath(server.path() + path), QUrl::DecodedMode);
    return url;
}

void HttpClient::request(const QUrl &url, OnLoaded onLoaded, OnError onError)
{
    if (server.isEmpty()) {
        QMetaObject::invokeMethod(&network, std::move(onError), Qt::QueuedConnection);
        return;
    }
    QNetworkReply *reply = network.get(QNetworkRequest(url));
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        if (reply->bytesAvailable() > sizeLimit)
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    QObject::connect(reply, &QNetworkReply::finished, &network,
                     [reply, onLoaded = std::move(onLoaded), onError = std::move(onError)] {
                         if (succeeded(*reply))
                             onLoaded(reply->readAll());
                         else
                             onError();
                     });
}
