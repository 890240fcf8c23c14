#include "QmlTestSetup.h"

#include "HttpStub.h"
#include "TestFiles.h"

#include <CallLog.h>
#include <CppUtils.h>
#include <HostAnswers.h>
#include <HostContext.h>
#include <QmlTypes.h>

#include <QCoreApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

bool QmlTestSetup::isIgnorable(const QString &message)
{
    // Pictures of the resource bundle are stand-ins and may be missing
    // (some documents name them "qrc:resource/...", without the slash).
    static const QRegularExpression missingPicture(
            QStringLiteral("(Cannot open:|Error Reading Animated Image File) (qrc:/?resource/|file:|https?:)"
                           "|Error transferring|Host .* not found"));
    return missingPicture.match(message).hasMatch();
}

namespace {
QmlTestSetup *g_setup = nullptr;
QtMessageHandler g_previousHandler = nullptr;
} // namespace

bool QmlTestSetup::isRuntimeFault(const QString &message)
{
    // What the QML runtime prints past the engine's warning signal: a script
    // function run in a released context, an item still building when its
    // context went.
    static const QRegularExpression fault(QStringLiteral(
            "QQmlVMEMetaObject: Internal error|destroyed during incubation"));
    return fault.match(message).hasMatch();
}

void QmlTestSetup::onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    if (g_setup && isRuntimeFault(message)) {
        ++g_setup->m_warnings;
        QTest::qFail(qPrintable(QStringLiteral("QML runtime warning: ") + message), __FILE__, __LINE__);
    }
}

void QmlTestSetup::applicationAvailable()
{
    g_setup = this;
    // Downloaded pictures land in a test cache, not the user's: one folder
    // per run (named after the run, as one runner serves several), emptied so
    // that no run answers from an earlier run's copies.
    QStandardPaths::setTestModeEnabled(true);
    const QByteArray runName = qgetenv("QUORVEL_QML_TEST_NAME");
    if (!runName.isEmpty())
        QCoreApplication::setApplicationName(QString::fromLocal8Bit(runName));
    QDir(CppUtils::cacheFolder()).removeRecursively();
    registerQmlTypes();
    m_httpStub = new HttpStub(this);
    m_testFiles = new TestFiles(this);
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    CallLog::instance()->clear();
    m_contextNames = Host::install(engine);
    if (m_httpStub) {
        m_httpStub->reset();
        engine->rootContext()->setContextProperty(QStringLiteral("httpStub"), m_httpStub);
        engine->rootContext()->setContextProperty(QStringLiteral("testFiles"), m_testFiles);
    }
    connect(engine, &QQmlEngine::warnings, this, &QmlTestSetup::onWarnings);
    // In front of the test log's own handler, which is in place by now.
    const QtMessageHandler previous = qInstallMessageHandler(&QmlTestSetup::onMessage);
    if (previous != &QmlTestSetup::onMessage)
        g_previousHandler = previous;
    // The road tests walk with the outside logic's answers; every other test
    // checks a document's own duty against fakes that only record.
    if (qEnvironmentVariableIntValue("QUORVEL_QML_TEST_ANSWERS")) {
        HostAnswers *answers = HostAnswers::install(engine);
        for (const QString &problem : answers->problems())
            failOn(QStringLiteral("answers: ") + problem);
        connect(answers, &HostAnswers::problem, this,
                [this](const QString &problem) { failOn(QStringLiteral("answers: ") + problem); });
    }
}

void QmlTestSetup::failOn(const QString &text)
{
    ++m_warnings;
    QTest::qFail(qPrintable(text), __FILE__, __LINE__);
}

void QmlTestSetup::onWarnings(const QList<QQmlError> &warnings)
{
    for (const QQmlError &w : warnings) {
        const QString text = w.toString();
        if (isIgnorable(text))
            continue;
        failOn(QStringLiteral("QML warning: ") + text);
    }
}
