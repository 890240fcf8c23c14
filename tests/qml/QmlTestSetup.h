#pragma once
// Prepares every Qt Quick Test engine exactly as the host prepares the
// client's: the client's registered types, the outside modules and the fakes.
// Any QML warning the engine reports fails the running test, and the runner
// exits non-zero; a resource-bundle image that cannot be opened does not count.
// With QUORVEL_QML_TEST_ANSWERS=1 (the road tests) the host's answer tables
// are installed too, and a problem they report fails the run as a warning does.
// Tests also get "httpStub" (a local HTTP server) and "testFiles" (pictures
// made on the fly).
#include <QObject>
#include <QQmlError>

class QQmlEngine;
class HttpStub;
class TestFiles;

class QmlTestSetup : public QObject
{
    Q_OBJECT
public:
    static bool isIgnorable(const QString &message);
    int warningCount() const { return m_warnings; }
    // The context objects the host set on the last engine.
    QStringList contextNames() const { return m_contextNames; }

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    void onWarnings(const QList<QQmlError> &warnings);
    void failOn(const QString &text);
    int m_warnings = 0;
    QStringList m_contextNames;
    HttpStub *m_httpStub = nullptr;
    TestFiles *m_testFiles = nullptr;
};
