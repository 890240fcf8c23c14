#pragma once
// Crash reporting: the top-level crash filter writes a minidump into the dump
// folder and, when the report gate lets it, starts the crash reporter with a
// JSON argument.
#include <QDate>
#include <QString>

namespace os {
struct ExceptionPointers;
}

// Installs the process's top-level crash filter (first step of main).
void installCrashFilter();

// The filter: dump, gate, reporter. Returns os::kExceptionExecuteHandler.
long crashExceptionFilter(os::ExceptionPointers *exceptionInfo);

// True when the reporter is to be started: always for a logged-in user,
// otherwise once per local calendar day (remembered in the key-value store).
bool shouldStartCrashReporter();
// The same gate for the given local date.
bool shouldStartCrashReporter(const QDate &today);

// The reporter's argument: compact JSON, members in ascending key order.
// Makes the three temporary key-file copies it names.
QString buildCrashReportJson(const QString &dumpPath);
