#pragma once
// The host's file utility (context object "CppUtils").
//
// download(url, callback, id[, suffix]) fetches url into the cache folder and
// later calls callback once with {id, file}, file being a "file:///" URL of the
// cached copy. http(s) addresses are downloaded (a copy already in the cache is
// reused); file and qrc addresses are copied. A failed fetch gets no answer.
// setCursor(image, item) makes the picture the mouse cursor over the item.
// Every call is recorded in the CallLog.
#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QVector>

class QNetworkAccessManager;
class QNetworkReply;
class QQuickItem;

class CppUtils : public QObject
{
    Q_OBJECT
public:
    explicit CppUtils(QObject *parent = nullptr);

    Q_INVOKABLE void download(const QString &url, const QJSValue &callback, const QVariant &id);
    Q_INVOKABLE void download(const QString &url, const QJSValue &callback, const QVariant &id,
                              const QString &suffix);
    Q_INVOKABLE void setCursor(const QVariant &image, QQuickItem *item);

    // Where cached copies are kept, and the name one address gets there.
    static QString cacheFolder();
    static QString cacheFilePath(const QUrl &url, const QString &suffix);

private:
    struct Waiter {
        QJSValue callback;
        QVariant id;
    };

    void fetch(const QString &url, const QJSValue &callback, const QVariant &id, const QString &suffix);
    void copyLocal(const QString &localPath, const QString &target);
    void onReplyFinished(QNetworkReply *reply, const QString &target);
    void finish(const QString &target, bool ok);
    void answer(const Waiter &waiter, const QString &target);

    QNetworkAccessManager *m_network = nullptr;
    // Callers waiting for a cached copy, by the copy's path: one fetch per copy.
    QHash<QString, QVector<Waiter>> m_waiting;
    bool m_engineGone = false;
};
