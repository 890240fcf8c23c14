/*
 * Keeps one ordered record of calls and lets callers query it. record appends a call and then
 * emits called (with the call) and changed, while clear emits only changed. The query methods
 * filter the record by object and method, and an empty string in callsOf matches any value.
 */
#include "CallLog.h"

#include <QVariantMap>

CallLog *CallLog::instance()
{
    static CallLog log;
    return &log;
}

void CallLog::record(const QString &object, const QString &method, const QVariantList &args)
{
    // The call is appended before the signals go out, so a handler of called or changed already
    // finds it in calls().
    m_calls.append({object, method, args});
    emit called(object, method, args);
    emit changed();
}

void CallLog::clear()
{
    m_calls.clear();
    emit changed();
}

QVariantList CallLog::calls() const
{
    return callsOf(QString(), QString());
}

QVariantList CallLog::callsOf(const QString &object, const QString &method) const
{
    QVariantList out;
    for (const Call &c : m_calls) {
        if ((object.isEmpty() || c.object == object) && (method.isEmpty() || c.method == method))
            out << QVariantMap{{QStringLiteral("object"), c.object},
                               {QStringLiteral("method"), c.method},
                               {QStringLiteral("args"), c.args}};
    }
    return out;
}

int CallLog::countOf(const QString &object, const QString &method) const
{
    return callsOf(object, method).size();
}

QVariant CallLog::lastArgs(const QString &object, const QString &method) const
{
    // Walking from the newest end returns the arguments of the last matching call. Unlike callsOf,
    // an empty object or method here matches only a call recorded with that empty name.
    for (auto it = m_calls.crbegin(); it != m_calls.crend(); ++it)
        if (it->object == object && it->method == method)
            return it->args;
    return QVariant();
}
