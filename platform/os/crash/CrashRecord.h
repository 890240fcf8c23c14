#pragma once
// The crash as the signal handler captured it, handed byte for byte to the
// helper process. Plain data only: the handler fills it without allocating.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <sys/types.h>
#include <sys/ucontext.h>

#if !defined(__x86_64__)
#error "The crash handler captures x86-64 registers only"
#endif

namespace os::crashdetail {

constexpr uint32_t kRecordMagic = 0x48524351; // "QCRH"
constexpr int kFpStateSize = 512;             // the FXSAVE area

struct CrashRecord {
    uint32_t magic = kRecordMagic;
    uint32_t size = sizeof(CrashRecord);
    int32_t processId = 0;
    int32_t threadId = 0;
    int32_t signalNumber = 0;
    int32_t signalCode = 0;
    uint64_t faultAddress = 0;
    int32_t hasFpState = 0;
    uint32_t handoverSize = 0; // bytes that follow the record
    // When the helper must be gone, on the system-wide monotonic clock: the
    // helper ends itself then, whatever it is doing.
    int64_t deadlineSec = 0;
    int64_t deadlineNsec = 0;
    uint64_t gregs[NGREG] = {};
    uint8_t fpState[kFpStateSize] = {};
};

// The argument that makes a program start as the crash helper; the next
// argument is the descriptor the record arrives on.
inline constexpr char kHelperArgument[] = "--quorvel-crash-helper";

// Tests stall the helper at a named point ("before-stop", "mid-write") with
// this variable, the way a helper that hangs would.
inline constexpr char kStallVariable[] = "QUORVEL_CRASH_TEST_STALL";

// Hands all of data to put (a write-like call: bytes in, count or -1 out),
// again after interruptions. Async-signal-safe when put is.
template<typename Put>
bool putFully(Put put, const void *data, size_t size)
{
    const char *p = static_cast<const char *>(data);
    while (size) {
        const ssize_t n = put(p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace os::crashdetail
