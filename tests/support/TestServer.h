#pragma once

#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

inline const QString cataloguePath = "/appImages/masterCatalog.xml";
inline const QString rarityPath = "/rarityScore.csv";

// Real HTTP on loopback. Serves the sample server's files, except where told otherwise.
class TestServer
{
public:
    TestServer();

    QUrl url() const;

    void answer(const QString &path, const QByteArray &body, int status = 200);
    void answerRaw(const QString &path, const QByteArray &bytes);

    // Keeps the request for the path waiting, until release().
    void hold(const QString &path);
    void release(const QString &path);

    // Answers with a byte a second, without end.
    void drip(const QString &path) { dripping.append(path); }

    QStringList requests; // paths with their queries

private:
    void onRequest(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const QString &path);

    QHash<QString, QByteArray> answers;
    QHash<QString, QPointer<QTcpSocket>> held;
    QStringList dripping;
    QTcpServer listener;
};

QByteArray contentsOf(const QString &file);
