/*
 * A small HTTP server that handles one request per connection, within the event loop of the test.
 * onRequest() records each request and then holds it, drips into it or passes it to respond(), in
 * that order of precedence. respond() prefers an answer set by the test to the sample file of that
 * path, and then closes the connection.
 */
#include "support/TestServer.h"

#include <QFile>
#include <QTimer>

namespace {

QByteArray response(const QByteArray &body, int status)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nConnection: close\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

void dripInto(QTcpSocket *socket)
{
    // Without a Content-Length the client cannot tell that the body is over, so it goes on
    // reading. The timer belongs to the socket and ends with it.
    socket->write("HTTP/1.1 200 OK\r\n\r\n");
    auto *timer = new QTimer(socket);
    timer->callOnTimeout(socket, [socket] { socket->write("x"); });
    timer->start(1000);
}

} // namespace

QByteArray contentsOf(const QString &file)
{
    QFile source(file);
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

TestServer::TestServer()
{
    // The system picks a free port, which url() reads back.
    listener.listen(QHostAddress::LocalHost);
    QObject::connect(&listener, &QTcpServer::newConnection, [this] {
        QTcpSocket *socket = listener.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { onRequest(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
}

QUrl TestServer::url() const
{
    return QUrl(QString("http://127.0.0.1:%1/").arg(listener.serverPort()));
}

void TestServer::answer(const QString &path, const QByteArray &body, int status)
{
    answerRaw(path, response(body, status));
}

void TestServer::answerRaw(const QString &path, const QByteArray &bytes)
{
    answers.insert(path, bytes);
}

void TestServer::hold(const QString &path)
{
    // A null socket means that the path is held but nothing has asked for it yet.
    held.insert(path, nullptr);
}

void TestServer::release(const QString &path)
{
    // Ends the hold in any case. The socket is null if no request came or if the client's
    // connection has since been deleted.
    if (QTcpSocket *socket = held.take(path))
        respond(socket, path);
}

void TestServer::onRequest(QTcpSocket *socket)
{
    // Peeking leaves an incomplete request in the buffer until its closing blank line arrives.
    if (!socket->peek(socket->bytesAvailable()).endsWith("\r\n\r\n"))
        return;
    // The second word of "GET /a?b HTTP/1.1" is "/a?b"; the query is recorded but dropped for the
    // lookup.
    requests.append(socket->readAll().split(' ').value(1));
    const QString path = QUrl(requests.last()).path();
    if (held.contains(path))
        held[path] = socket;
    else if (dripping.contains(path))
        dripInto(socket);
    else
        respond(socket, path);
}

void TestServer::respond(QTcpSocket *socket, const QString &path)
{
    const QByteArray sample = contentsOf(SOURCE_DIR "/server" + path);
    // A missing sample file reads as empty and so becomes a 404.
    socket->write(answers.value(path, response(sample, sample.isEmpty() ? 404 : 200)));
    socket->disconnectFromHost();
}
