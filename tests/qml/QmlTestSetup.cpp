#include "QmlTestSetup.h"

#include <CallLog.h>
#include <HostContext.h>
#include <QmlTypes.h>

#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

bool QmlTestSetup::isIgnorable(const QString &message)
{
    // Pictures of the resource bundle are stand-ins and may be missing.
    static const QRegularExpression missingPicture(
            QStringLiteral("Cannot open: (qrc:/resource/|file:|https?:)|Error transferring|Host .* not found"));
    return missingPicture.match(message).hasMatch();
}

void QmlTestSetup::applicationAvailable()
{
    registerQmlTypes();
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    CallLog::instance()->clear();
    Host::install(engine);
    connect(engine, &QQmlEngine::warnings, this, &QmlTestSetup::onWarnings);
}

void QmlTestSetup::onWarnings(const QList<QQmlError> &warnings)
{
    for (const QQmlError &w : warnings) {
        const QString text = w.toString();
        if (isIgnorable(text))
            continue;
        ++m_warnings;
        QTest::qFail(qPrintable(QStringLiteral("QML warning: ") + text), __FILE__, __LINE__);
    }
}
