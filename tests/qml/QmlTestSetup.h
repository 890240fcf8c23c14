#pragma once
// Prepares every Qt Quick Test engine exactly as the host prepares the
// client's: the client's registered types, the outside modules and the fakes.
// Any QML warning the engine reports, and any fault the QML runtime prints
// outside of it, fails the running test, and the runner exits non-zero; a
// resource-bundle image that cannot be opened does not count.
// With QUORVEL_QML_TEST_ANSWERS=1 (the road tests) the host's answer tables
// are installed too, and a problem they report fails the run as a warning does.
// Tests also get "httpStub" (a local HTTP server) and "testFiles" (pictures
// made on the fly).
#include <QObject>
#include <QQmlError>
#include <QtGlobal>

class QQmlEngine;
class HttpStub;
class TestFiles;

class QmlTestSetup : public QObject
{
    Q_OBJECT
public:
    static bool isIgnorable(const QString &message);
    // A line the QML runtime prints outside the engine's warnings that shows
    // a fault all the same; it fails the running test too.
    static bool isRuntimeFault(const QString &message);
    int warningCount() const { return m_warnings; }
    // The context objects the host set on the last engine.
    QStringList contextNames() const { return m_contextNames; }

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    static void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);
    void onWarnings(const QList<QQmlError> &warnings);
    void failOn(const QString &text);
    int m_warnings = 0;
    QStringList m_contextNames;
    HttpStub *m_httpStub = nullptr;
    TestFiles *m_testFiles = nullptr;
};
