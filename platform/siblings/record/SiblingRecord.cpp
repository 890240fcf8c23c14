#include "SiblingRecord.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace SiblingRecord {
namespace {
QMutex &mutex()
{
    static QMutex m;
    return m;
}
QVector<Call> &store()
{
    static QVector<Call> s;
    return s;
}
} // namespace

QString Call::toLine() const
{
    // Call{"Log","Init",{"logs","true","false"}} gives "Log|Init|logs|true|false".
    QStringList parts{library, call};
    parts += args;
    return parts.join(QLatin1Char('|'));
}

void record(const QString &library, const QString &call, const QStringList &args)
{
    const Call c{library, call, args};
    QMutexLocker lock(&mutex());
    store().append(c);
    // Read on each call while the lock is held, so concurrent calls reach the file in the same
    // order as the list; unset or empty means memory only.
    const QString tracePath = qEnvironmentVariable("QUORVEL_SIBLING_TRACE");
    if (tracePath.isEmpty())
        return;
    QFile f(tracePath);
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write(c.toLine().toUtf8() + '\n');
}

QVector<Call> calls()
{
    QMutexLocker lock(&mutex());
    return store();
}

void clear()
{
    QMutexLocker lock(&mutex());
    store().clear();
}

QStringList lines()
{
    QStringList out;
    for (const Call &c : calls())
        out << c.toLine();
    return out;
}

} // namespace SiblingRecord
