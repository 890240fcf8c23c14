// The unhandled-exception filter in its Linux form.
//
// A crash can leave the heap or any lock in any state, so the signal handler
// does only async-signal-safe work: it captures the crashing thread's
// registers, lets the caller copy what it needs out of memory (collect),
// re-executes this program as a helper with the special argument, hands it
// the capture through a socket and waits for it. The helper runs the filter in
// a clean process; the handler then ends the process by the original signal,
// without a core dump.
#include "Crash.h"
#include "CrashRecord.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

extern char **environ;

namespace os {
using crashdetail::CrashRecord;

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
// The crashed process ends after this long even when its helper has not.
constexpr long kHelperTimeoutMs = 60000;
// A thread that crashes while another handles a crash waits this long for
// that one to end the process, then ends it itself.
constexpr long kSecondCrashWaitMs = kHelperTimeoutMs + 5000;
constexpr size_t kHandoverCapacity = 16 * 1024;
constexpr size_t kAltStackSize = 256 * 1024;

TopLevelExceptionFilter g_filter = nullptr;
CrashHandover g_handover;
std::atomic<pid_t> g_handlingThread{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);
CrashRecord g_record;
char g_handoverData[kHandoverCapacity];
char g_programPath[4096];
char g_descriptorArgument[16];
void *g_altStack = nullptr;

pid_t currentThreadId()
{
    return pid_t(syscall(SYS_gettid));
}

void sleepMs(long ms)
{
    timespec delay{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&delay, &delay) != 0 && errno == EINTR) {
    }
}

long elapsedMs(const timespec &since)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - since.tv_sec) * 1000 + (now.tv_nsec - since.tv_nsec) / 1000000;
}

// Every signal but the fatal ones is held off while a crash is handled, so no
// other handler of the program runs on this thread meanwhile.
void blockOtherSignals()
{
    sigset_t set;
    sigfillset(&set);
    for (int s : kFatalSignals)
        sigdelset(&set, s);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

[[noreturn]] void endProcess(int signalNumber)
{
    // The minidump is the record of this crash: no core dump besides it.
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    struct sigaction byDefault;
    std::memset(&byDefault, 0, sizeof byDefault);
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signalNumber, &byDefault, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    syscall(SYS_tgkill, getpid(), currentThreadId(), signalNumber);
    _exit(128 + signalNumber);
}

void formatDecimal(int value, char *out)
{
    char digits[12];
    int n = 0;
    unsigned v = unsigned(value < 0 ? 0 : value);
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    while (n)
        *out++ = digits[--n];
    *out = '\0';
}

bool sendAll(int fd, const void *data, size_t size)
{
    // MSG_NOSIGNAL: a helper that died early must not end this process by SIGPIPE.
    return crashdetail::putFully([fd](const char *p, size_t n) { return send(fd, p, n, MSG_NOSIGNAL); },
                                 data, size);
}

void capture(int signalNumber, const siginfo_t *info, const ucontext_t *context)
{
    g_record.processId = getpid();
    g_record.threadId = currentThreadId();
    g_record.signalNumber = signalNumber;
    g_record.signalCode = info ? info->si_code : 0;
    // si_addr is the faulting address for the hardware signals only.
    const bool hardware = signalNumber != SIGABRT && info && info->si_code > 0;
    g_record.faultAddress = hardware ? reinterpret_cast<uintptr_t>(info->si_addr) : 0;
    if (context) {
        std::memcpy(g_record.gregs, context->uc_mcontext.gregs, sizeof g_record.gregs);
        if (context->uc_mcontext.fpregs) {
            std::memcpy(g_record.fpState, context->uc_mcontext.fpregs, sizeof g_record.fpState);
            g_record.hasFpState = 1;
        }
    }
}

void waitForHelper(pid_t helper)
{
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(helper, &status, WNOHANG);
        if (done == helper || (done < 0 && errno != EINTR))
            return;
        if (elapsedMs(start) > kHelperTimeoutMs) {
            kill(helper, SIGKILL);
            waitpid(helper, &status, 0);
            return;
        }
        sleepMs(5);
    }
}

void runHelper()
{
    int channel[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0)
        return;
    formatDecimal(channel[1], g_descriptorArgument);
    char *const argv[] = {g_programPath, const_cast<char *>(crashdetail::kHelperArgument),
                          g_descriptorArgument, nullptr};
    // _Fork runs no fork handlers and takes no locks of the C library.
    const pid_t helper = _Fork();
    if (helper == 0) {
        // The helper (and the reporter it starts) gets the channel and the
        // standard streams, none of the crashed process's other descriptors.
        const unsigned keep = unsigned(channel[1]);
        if (keep > 3)
            close_range(3, keep - 1, 0);
        close_range(keep + 1, ~0u, 0);
        fcntl(channel[1], F_SETFD, 0);
        execve("/proc/self/exe", argv, environ);
        _exit(127);
    }
    close(channel[1]);
    if (helper < 0) {
        close(channel[0]);
        return;
    }
    // Under a restricted ptrace policy (Yama) only a named process may trace
    // its ancestor; the helper reads the whole record before it attaches.
    prctl(PR_SET_PTRACER, helper, 0, 0, 0);
    if (sendAll(channel[0], &g_record, sizeof g_record))
        sendAll(channel[0], g_handoverData, g_record.handoverSize);
    close(channel[0]);
    waitForHelper(helper);
}

[[noreturn]] void handleCrash(int signalNumber, const siginfo_t *info, const ucontext_t *context)
{
    const pid_t self = currentThreadId();
    pid_t handling = 0;
    if (!g_handlingThread.compare_exchange_strong(handling, self)) {
        // A crash inside the handler ends the process at once; a crash on
        // another thread waits for the first one, which ends the process.
        if (handling != self) {
            timespec start{};
            clock_gettime(CLOCK_MONOTONIC, &start);
            while (elapsedMs(start) < kSecondCrashWaitMs)
                sleepMs(100);
        }
        endProcess(signalNumber);
    }
    blockOtherSignals();
    capture(signalNumber, info, context);
    if (g_handover.collect) {
        const size_t n = g_handover.collect(g_handoverData, sizeof g_handoverData);
        g_record.handoverSize = uint32_t(n <= sizeof g_handoverData ? n : 0);
    }
    if (g_filter)
        runHelper();
    endProcess(signalNumber);
}

void onFatalSignal(int signalNumber, siginfo_t *info, void *context)
{
    handleCrash(signalNumber, info, static_cast<const ucontext_t *>(context));
}

// An uncaught C++ exception: handled like an abort, from the throwing thread.
[[noreturn]] void onTerminate()
{
    static ucontext_t context;
    getcontext(&context);
    siginfo_t info;
    std::memset(&info, 0, sizeof info);
    info.si_signo = SIGABRT;
    info.si_code = SI_TKILL;
    handleCrash(SIGABRT, &info, &context);
}

void installHandlers()
{
    const ssize_t n = readlink("/proc/self/exe", g_programPath, sizeof g_programPath - 1);
    g_programPath[n > 0 ? n : 0] = '\0';

    // An alternate stack, so a stack overflow of this thread still reaches the handler.
    if (!g_altStack) {
        void *stack = mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
        if (stack != MAP_FAILED)
            g_altStack = stack;
    }
    if (g_altStack) {
        stack_t altStack{};
        altStack.ss_sp = g_altStack;
        altStack.ss_size = kAltStackSize;
        sigaltstack(&altStack, nullptr);
    }

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = onFatalSignal;
    // SA_NODEFER: a crash inside the handler re-enters it, which then ends the process.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigfillset(&action.sa_mask);
    for (int s : kFatalSignals)
        sigdelset(&action.sa_mask, s);
    for (int s : kFatalSignals)
        sigaction(s, &action, nullptr);
    std::set_terminate(onTerminate);
}

// The helper's own arguments, or an empty list when this is no helper.
QList<QByteArray> helperArguments()
{
    QFile cmdline(QStringLiteral("/proc/self/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> args = cmdline.readAll().split('\0');
    if (args.size() < 3 || args.at(1) != crashdetail::kHelperArgument)
        return {};
    return args;
}

QByteArray readAll(int fd)
{
    QByteArray data;
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data.append(chunk, int(n));
    }
    return data;
}

[[noreturn]] void runAsHelper(const QList<QByteArray> &args, TopLevelExceptionFilter filter,
                              const CrashHandover &handover)
{
    sigset_t none;
    sigemptyset(&none);
    pthread_sigmask(SIG_SETMASK, &none, nullptr);

    bool ok = false;
    const int fd = args.at(2).toInt(&ok);
    if (!ok || fd < 0)
        _exit(2);
    const QByteArray data = readAll(fd);
    close(fd);

    // Only the parent that started this helper is dumped and reported.
    static CrashRecord record;
    if (size_t(data.size()) < sizeof record)
        _exit(2);
    std::memcpy(&record, data.constData(), sizeof record);
    if (record.magic != crashdetail::kRecordMagic || record.size != sizeof record
        || record.processId != getppid() || size_t(data.size()) != sizeof record + record.handoverSize)
        _exit(2);

    static QByteArray program = args.at(0);
    static int argc = 1;
    static char *argv[] = {program.data(), nullptr};
    QCoreApplication app(argc, argv);
    if (handover.restore)
        handover.restore(data.constData() + sizeof record, record.handoverSize);

    ExceptionPointers pointers;
    pointers.processId = record.processId;
    pointers.threadId = record.threadId;
    pointers.signalNumber = record.signalNumber;
    pointers.signalCode = record.signalCode;
    pointers.faultAddress = record.faultAddress;
    pointers.context = &record;
    const long result = filter ? filter(&pointers) : kExceptionExecuteHandler;
    std::fflush(nullptr);
    // The crashed process's state may be anywhere: end without running exit handlers.
    _exit(result == kExceptionExecuteHandler ? 0 : 1);
}

} // namespace

void setUnhandledExceptionFilter(TopLevelExceptionFilter filter, const CrashHandover &handover)
{
    const QList<QByteArray> args = helperArguments();
    if (!args.isEmpty())
        runAsHelper(args, filter, handover);
    g_filter = filter;
    g_handover = handover;
    installHandlers();
}

} // namespace os
