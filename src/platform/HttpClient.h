#pragma once

#include <QNetworkAccessManager>
#include <QUrl>

#include <functional>

// Fetches files from the app server.
class HttpClient
{
public:
    // TimedOut: the server fell silent, or did not get to the end of its answer in time.
    enum class Failure { TimedOut, Other };

    using OnLoaded = std::function<void(const QByteArray &body)>;
    using OnError = std::function<void(Failure)>;

    // With an empty address every request fails at once.
    explicit HttpClient(QUrl server);

    // Exactly one of the handlers runs, and never before this call has returned.
    void get(const QString &path, OnLoaded onLoaded, OnError onError);

    // Like get(), with a random query that keeps caches from answering.
    void getFresh(const QString &path, OnLoaded onLoaded, OnError onError);

private:
    QUrl locate(const QString &path) const;
    void request(const QUrl &url, OnLoaded onLoaded, OnError onError);

    QUrl server;
    QNetworkAccessManager network;
};
