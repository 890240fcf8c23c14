#pragma once
// Stand-in for the outside logging library: Qt's message handler writes every
// line to a file in the folder given to Init (and to standard error).
#include <QString>

namespace Log {
// folder: where the log file goes; the two flags are recorded, not interpreted.
void Init(const QString &folder, bool async, bool console);
void StartWritePerformanceInfo();
void UnInit();
// The file Init opened ("" before Init).
QString currentLogFile();
} // namespace Log
