#pragma once
// Call log shared by the sibling-library stand-ins.
//
// Every stand-in call is kept in memory (for in-process tests) and, when the
// environment variable QUORVEL_SIBLING_TRACE names a file, appended to it as
// one line "library|call|arg1|arg2..." (for tests that run the client as a
// child process).
#include <QString>
#include <QStringList>
#include <QVector>

namespace SiblingRecord {

struct Call {
    QString library;
    QString call;
    QStringList args;
    QString toLine() const;
};

void record(const QString &library, const QString &call, const QStringList &args = {});
QVector<Call> calls();
void clear();
// "library|call|args" of every call so far, in order.
QStringList lines();

} // namespace SiblingRecord
