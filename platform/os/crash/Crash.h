#pragma once
// The Windows crash services the client relies on, in their Linux form: the
// top-level unhandled-exception filter, the minidump writer and private file
// creation. How a crash travels from the signal handler to the filter is told
// in platform/README.md ("Crash handling").
#include <QString>

namespace os {

// What the filter receives. The filter runs in a fresh helper process that the
// crashed process started; the fields name the crashed process and thread.
struct ExceptionPointers {
    int processId = 0;    // the crashed process (the helper's parent)
    int threadId = 0;     // its thread that crashed
    int signalNumber = 0; // SIGSEGV, SIGBUS, SIGILL, SIGFPE or SIGABRT (uncaught C++ exception too)
    int signalCode = 0;   // si_code
    quint64 faultAddress = 0;
    const void *context = nullptr; // the crashing thread's registers, as captured (opaque)
};

// The filter's result that ends the crashed process without the system's own
// crash handling (no core dump).
constexpr long kExceptionExecuteHandler = 1;

using TopLevelExceptionFilter = long (*)(ExceptionPointers *exceptionInfo);

// Data the filter needs from the crashed process's memory. collect runs inside
// the crashing thread's signal handler and must be async-signal-safe: no
// allocation, no locks; it writes at most capacity bytes and returns how many.
// restore runs in the helper before the filter and gets those bytes back.
struct CrashHandover {
    size_t (*collect)(char *buffer, size_t capacity) = nullptr;
    void (*restore)(const char *data, size_t size) = nullptr;
};

// Makes filter the process's top-level unhandled-exception filter (the
// previous one is not kept): handlers for SIGSEGV, SIGBUS, SIGILL, SIGFPE and
// SIGABRT on an alternate stack for the calling thread and for every thread
// started afterwards, and a terminate handler for uncaught C++ exceptions. The
// filter runs once; a second crash ends the process without another dump.
// The crashed process ends within 60 s (QUORVEL_CRASH_HELPER_TIMEOUT_MS: another
// positive limit) whatever the filter does: the helper is killed at that time.
//
// In the helper process (this program re-executed by the crashed process with
// a special argument) this call does not return: it runs the filter for the
// crashed process and ends the helper.
void setUnhandledExceptionFilter(TopLevelExceptionFilter filter, const CrashHandover &handover = {});

// Writes a minidump of the crashed process named by exceptionInfo into fd:
// system information, the exception (crashing thread and signal), every
// thread with its registers and stack memory, the modules from the process's
// mappings. False when the dump could not be written completely, also when
// the crashed process ended before everything was read from it.
bool miniDumpWriteDump(const ExceptionPointers *exceptionInfo, int fd);

// Creates path for writing, readable by the user alone (0600), never through a
// link. replaceExisting removes an existing file first; otherwise an existing
// file makes the creation fail. Returns the descriptor, or -1.
int createPrivateFile(const QString &path, bool replaceExisting);
// A file that gets its name only once it is complete: written without a name
// (O_TMPFILE) and linked under its final name by commitPendingFile. A writer
// that is killed or gives up leaves nothing behind.
struct PendingFile {
    int fd = -1;
    QString temporaryPath; // only where the file system cannot hold nameless files
    bool isOpen() const { return fd >= 0; }
};
// Opens a pending file for path's folder, readable by the user alone (0600).
PendingFile createPendingFile(const QString &path);
// Closes the file and gives it the name path, replacing an existing file of
// that name (never writing through a link). False when it could not be named.
bool commitPendingFile(PendingFile &file, const QString &path);
// Closes the file and forgets it.
void discardPendingFile(PendingFile &file);

// Creates one folder level, accessible by the user alone (0700).
bool createPrivateFolder(const QString &path);
void closeFile(int fd);

} // namespace os
