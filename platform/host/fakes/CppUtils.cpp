/*
 * Copies a file named by an http(s), file or qrc address into a cache folder, then calls the
 * caller's script function with an object holding the caller's id and the cached file's URL; it
 * also sets an item's cursor from an image. A cache name is the SHA-1 hex of the address plus a
 * checked ending, so one address maps to one file. Requests for a target already being fetched
 * join its list in m_waiting, and all are answered when the first finishes; a failure drops them
 * without a call. Cached remote files are reused, local files are copied afresh each time, and
 * once the root context is gone no answer is delivered.
 */
#include "CppUtils.h"

#include "CallLog.h"
#include "HostContext.h"

#include <QCryptographicHash>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

QUORVEL_HOST_FAKE(CppUtils, CppUtils)

namespace {
const QString kObject = QStringLiteral("CppUtils");

// A file-name ending we accept from a caller or an address: letters and digits
// after one dot, so an ending can never reach outside the cache folder.
QString safeEnding(const QString &ending)
{
    // Example: ".png" passes; "png", "./../x" and ".tar.gz" all give an empty ending.
    static const QRegularExpression plain(QStringLiteral("^\\.[A-Za-z0-9]{1,8}$"));
    return plain.match(ending).hasMatch() ? ending : QString();
}
} // namespace

CppUtils::CppUtils(QObject *parent)
    : QObject(parent)
{
    // Answers hold script functions, which must go before the script engine
    // does; the root context is deleted while the engine still runs.
    if (auto *engine = qobject_cast<QQmlEngine *>(parent)) {
        connect(engine->rootContext(), &QObject::destroyed, this, [this] {
            m_engineGone = true;
            // Drops the held callbacks at once, so no script function outlives the root context
            // here.
            m_waiting.clear();
        });
    }
}

void CppUtils::download(const QString &url, const QJSValue &callback, const QVariant &id)
{
    CallLog::instance()->record(kObject, QStringLiteral("download"), {url, id});
    fetch(url, callback, id, QString());
}

void CppUtils::download(const QString &url, const QJSValue &callback, const QVariant &id, const QString &suffix)
{
    CallLog::instance()->record(kObject, QStringLiteral("download"), {url, id, suffix});
    fetch(url, callback, id, suffix);
}

QString CppUtils::cacheFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // With no cache location on the platform, a folder under the temp path is used instead.
    if (base.isEmpty())
        base = QDir::tempPath() + QStringLiteral("/quorvel");
    return base + QStringLiteral("/download");
}

QString CppUtils::cacheFilePath(const QUrl &url, const QString &suffix)
{
    QString ending = safeEnding(suffix);
    // A caller's ending comes first, then the address path's suffix; if neither passes, the file
    // has no ending.
    if (ending.isEmpty())
        ending = safeEnding(QLatin1Char('.') + QFileInfo(url.path()).suffix());
    // The key covers the whole encoded address, so two addresses that differ only in their query
    // get two files.
    const QByteArray key = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha1).toHex();
    return cacheFolder() + QLatin1Char('/') + QString::fromLatin1(key) + ending;
}

void CppUtils::fetch(const QString &url, const QJSValue &callback, const QVariant &id, const QString &suffix)
{
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    const bool remote = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    QString local;
    if (scheme == QLatin1String("file"))
        local = address.toLocalFile();
    else if (scheme == QLatin1String("qrc"))
        local = QLatin1Char(':') + address.path();
    // Invalid addresses, callbacks that cannot be called and other schemes are only logged; the
    // callback is never called.
    if (!address.isValid() || !callback.isCallable() || (!remote && local.isEmpty())) {
        qInfo("CppUtils: cannot download %s", qPrintable(url));
        return;
    }

    const QString target = cacheFilePath(address, suffix);
    // operator[] creates an empty list for a new target.
    QVector<Waiter> &waiters = m_waiting[target];
    // A non-empty list means a fetch for this target is already running; the new waiter just joins
    // it.
    const bool inFlight = !waiters.isEmpty();
    waiters.append({callback, id});
    if (inFlight)
        return;
    QDir().mkpath(cacheFolder());

    if (!remote) {
        // A fresh copy every time: the original may have changed.
        QMetaObject::invokeMethod(this, [this, local, target] { copyLocal(local, target); }, Qt::QueuedConnection);
        return;
    }
    // A remote file already in the cache with some content is reused; a missing or empty file is
    // fetched again.
    if (QFileInfo(target).size() > 0) {
        QMetaObject::invokeMethod(this, [this, target] { finish(target, true); }, Qt::QueuedConnection);
        return;
    }
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(address);
    // Redirects are followed unless they lead from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, target] { onReplyFinished(reply, target); });
}

void CppUtils::copyLocal(const QString &localPath, const QString &target)
{
    QFile::remove(target);
    const bool ok = QFile::copy(localPath, target);
    if (!ok)
        qInfo("CppUtils: cannot copy %s", qPrintable(localPath));
    finish(target, ok);
}

void CppUtils::onReplyFinished(QNetworkReply *reply, const QString &target)
{
    // deleteLater keeps the reply readable for the rest of this call.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qInfo("CppUtils: download of %s failed: %s", qPrintable(reply->url().toString()),
              qPrintable(reply->errorString()));
        finish(target, false);
        return;
    }
    // Written aside and renamed, so a broken transfer never looks cached.
    QSaveFile file(target);
    // Any step failing (open, write or commit) counts as failure, and QSaveFile then leaves any
    // earlier file at target as it was.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(reply->readAll()) >= 0 && file.commit();
    if (!ok)
        qInfo("CppUtils: cannot write %s", qPrintable(target));
    finish(target, ok);
}

void CppUtils::finish(const QString &target, bool ok)
{
    // The list is taken out before any answer, so a callback that downloads the same address again
    // starts a new fetch. On failure the waiters are simply dropped.
    const QVector<Waiter> waiters = m_waiting.take(target);
    if (!ok)
        return;
    for (const Waiter &waiter : waiters)
        answer(waiter, target);
}

void CppUtils::answer(const Waiter &waiter, const QString &target)
{
    if (m_engineGone)
        return;
    QJSEngine *engine = qjsEngine(this);
    // Without an engine of its own, the parent is tried; with neither, the answer is skipped.
    if (!engine)
        engine = qobject_cast<QJSEngine *>(parent());
    if (!engine)
        return;
    QJSValue result = engine->newObject();
    result.setProperty(QStringLiteral("id"), engine->toScriptValue(waiter.id));
    result.setProperty(QStringLiteral("file"), QUrl::fromLocalFile(target).toString());
    const QJSValue returned = QJSValue(waiter.callback).call({result});
    // An exception thrown by the callback comes back as an error value and is only logged.
    if (returned.isError())
        qWarning("CppUtils: download answer failed: %s", qPrintable(returned.toString()));
}

void CppUtils::setCursor(const QVariant &image, QQuickItem *item)
{
    QImage picture;
    // Tried in turn: an image value, an object with an image property, then a local file URL;
    // anything else leaves a null picture.
    if (image.canConvert<QImage>())
        picture = image.value<QImage>();
    else if (QObject *grab = image.value<QObject *>()) // an ItemGrabResult
        picture = grab->property("image").value<QImage>();
    else if (image.canConvert<QUrl>() && image.toUrl().isLocalFile())
        picture.load(image.toUrl().toLocalFile());
    // A null picture is logged as 0 by 0.
    CallLog::instance()->record(kObject, QStringLiteral("setCursor"),
                                {QVariantMap{{QStringLiteral("width"), picture.width()},
                                             {QStringLiteral("height"), picture.height()}},
                                 item ? item->objectName() : QVariant()});
    // A null picture or a missing item leaves the cursor as it was.
    if (item && !picture.isNull())
        item->setCursor(QCursor(QPixmap::fromImage(picture)));
}
