/*
 * Serves canned HTTP answers on a loopback port so tests can fetch pictures without a network.
 * Each connection gathers its bytes in a socket property until the blank line ending the request
 * head. Then the path is recorded in m_paths and either answered at once or, while m_holding is
 * set, queued in m_held. release() and reset() later pass queued entries to respond(), which picks
 * the answer by path and closes the connection. requestsChanged fires whenever m_paths or m_held
 * change.
 */
#include "HttpStub.h"

#include "TestFiles.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

HttpStub::HttpStub(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    // Port 0 lets the system choose a free port, which base() reads back, so no fixed port is
    // needed.
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        // Drains every pending connection, since one newConnection signal may cover several.
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            // The socket is freed once closed; Held keeps a QPointer, so a queued entry sees it
            // become null.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString HttpStub::base() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_server->serverPort());
}

void HttpStub::onReadyRead(QTcpSocket *socket)
{
    // Waits for the end of the request head; the stub reads nothing else.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    // Kept on the socket because a request head may arrive over several readyRead calls.
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    // Later bytes on the same socket are ignored, so each socket is answered at most once.
    socket->setProperty("answered", true);
    // For example, "GET /a.gif?v=2 HTTP/1.1" yields the path "/a.gif?v=2", query included.
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine.at(1)) : QString();
    m_paths << path;
    if (m_holding)
        m_held.append({socket, path});
    else
        respond(socket, path);
    emit requestsChanged();
}

int HttpStub::release(const QString &part)
{
    int released = 0;
    // i advances only when nothing was taken, because takeAt moves the next entry into slot i.
    for (int i = 0; i < m_held.size();) {
        if (m_held.at(i).path.contains(part)) {
            const Held held = m_held.takeAt(i);
            // A client that already hung up leaves a null pointer; the entry is still dropped and
            // counted.
            if (held.socket)
                respond(held.socket, held.path);
            ++released;
        } else {
            ++i;
        }
    }
    emit requestsChanged();
    return released;
}

void HttpStub::reset()
{
    // Held requests are answered, so no client keeps waiting on them.
    m_holding = false;
    // An empty part matches every path, so all held requests are answered.
    release();
    m_paths.clear();
    emit holdingChanged();
    emit requestsChanged();
}

void HttpStub::respond(QTcpSocket *socket, const QString &path)
{
    QByteArray status = "200 OK";
    QByteArray type = "image/png";
    QByteArray body;
    if (path.startsWith(QLatin1String("/missing"))) {
        status = "404 Not Found";
        type = "text/plain";
        body = "not found";
    } else if (path.section(QLatin1Char('?'), 0, 0).endsWith(QLatin1String(".gif"))) {
        // Only the part before '?' is tested, so "/a.gif?v=2" still gets a GIF.
        type = "image/gif";
        body = TestFiles::gif(3, 4);
    } else {
        body = TestFiles::png(4, 2);
    }
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type
                  + "\r\nContent-Length: " + QByteArray::number(body.size())
                  + "\r\nConnection: close\r\n\r\n" + body);
    // Qt sends the data already written before closing, matching "Connection: close".
    socket->disconnectFromHost();
}
