#pragma once
// Prepares every Qt Quick Test engine exactly as the host prepares the
// client's: the client's registered types, the outside modules and the fakes.
// Any QML warning the engine reports fails the running test, and the runner
// exits non-zero; a resource-bundle image that cannot be opened does not count.
#include <QObject>
#include <QQmlError>

class QQmlEngine;

class QmlTestSetup : public QObject
{
    Q_OBJECT
public:
    static bool isIgnorable(const QString &message);
    int warningCount() const { return m_warnings; }

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    void onWarnings(const QList<QQmlError> &warnings);
    int m_warnings = 0;
};
