#pragma once
// The fakes' shared call log: every method a view calls on a fake context
// object is recorded here (object, method, arguments) for tests to read.
// Exposed to QML as the context property "fakeCallLog".
#include <QObject>
#include <QVariantList>

class CallLog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed)
public:
    static CallLog *instance();

    Q_INVOKABLE void record(const QString &object, const QString &method, const QVariantList &args = {});
    Q_INVOKABLE void clear();
    int count() const { return m_calls.size(); }
    // Every call as {object, method, args}, oldest first.
    Q_INVOKABLE QVariantList calls() const;
    // Calls of one method ("" matches any method of the object).
    Q_INVOKABLE QVariantList callsOf(const QString &object, const QString &method = QString()) const;
    Q_INVOKABLE int countOf(const QString &object, const QString &method) const;
    // The arguments of the newest call of object.method (undefined when none).
    Q_INVOKABLE QVariant lastArgs(const QString &object, const QString &method) const;

signals:
    void changed();
    void called(const QString &object, const QString &method, const QVariantList &args);

private:
    struct Call {
        QString object;
        QString method;
        QVariantList args;
    };
    QVector<Call> m_calls;
};
