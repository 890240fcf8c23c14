#pragma once
// A tiny HTTP server on 127.0.0.1 for the QML tests (context property
// "httpStub"), so downloads are tested without the network.
//   GET /missing...  -> 404
//   GET /....gif     -> an animated GIF of 3 frames
//   GET /...         -> a 4 by 2 PNG picture
// While `holding` is true, requests wait until release() lets them through,
// so a test decides in which order answers arrive.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>

class QTcpServer;
class QTcpSocket;

class HttpStub : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString base READ base CONSTANT)
    Q_PROPERTY(bool holding MEMBER m_holding NOTIFY holdingChanged)
    Q_PROPERTY(int heldCount READ heldCount NOTIFY requestsChanged)
    Q_PROPERTY(QStringList requestedPaths READ requestedPaths NOTIFY requestsChanged)
public:
    explicit HttpStub(QObject *parent = nullptr);

    // "http://127.0.0.1:<port>/"
    QString base() const;
    int heldCount() const { return m_held.size(); }
    QStringList requestedPaths() const { return m_paths; }

    // Lets the held requests whose path contains `part` through (all for "").
    Q_INVOKABLE int release(const QString &part = QString());
    // Answers what is held, stops holding and forgets the requests seen.
    Q_INVOKABLE void reset();

signals:
    void holdingChanged();
    void requestsChanged();

private:
    struct Held {
        QPointer<QTcpSocket> socket;
        QString path;
    };
    void onReadyRead(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const QString &path);

    QTcpServer *m_server = nullptr;
    bool m_holding = false;
    QVector<Held> m_held;
    QStringList m_paths;
};
