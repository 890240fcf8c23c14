// The unhandled-exception filter in its Linux form.
//
// A crash can leave the heap or any lock in any state, so the signal handler
// does only async-signal-safe work: it captures the crashing thread's
// registers, lets the caller copy what it needs out of memory (collect),
// re-executes this program as a helper with the special argument, hands it
// the capture through a socket and waits for it. The helper runs the filter in
// a clean process; the handler then ends the process by the original signal,
// without a core dump.
//
// The helper stops the crashed process's threads while it reads them, the
// waiting handler among them, so the time limit cannot rest on the handler
// alone: the handler hands the helper an absolute deadline on the monotonic
// clock, and the helper arms a timer that kills it (SIGKILL, which no stop
// holds back) at that deadline; its death releases the stopped threads, and
// the handler, measuring on the same clock, ends the process.
//
// Every thread the program starts gets an alternate signal stack (through
// pthread_create below), so a stack overflow on any thread reaches the handler.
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
#include <dlfcn.h>
#include <exception>
#include <new>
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
// The crashed process ends after this long even when its helper has not;
// QUORVEL_CRASH_HELPER_TIMEOUT_MS gives another positive limit (tests).
constexpr long kHelperTimeoutMs = 60000;
// A thread that crashes while another handles a crash waits the limit and
// this much more for that one to end the process, then ends it itself.
constexpr long kSecondCrashGraceMs = 5000;
constexpr size_t kHandoverCapacity = 16 * 1024;
constexpr size_t kAltStackSize = 256 * 1024;

TopLevelExceptionFilter g_filter = nullptr;
long g_helperTimeoutMs = kHelperTimeoutMs;
std::atomic<bool> g_threadStacks{false};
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

timespec monotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now;
}

long elapsedMs(const timespec &since)
{
    const timespec now = monotonicNow();
    return (now.tv_sec - since.tv_sec) * 1000 + (now.tv_nsec - since.tv_nsec) / 1000000;
}

timespec addMs(timespec at, long ms)
{
    at.tv_sec += ms / 1000;
    at.tv_nsec += (ms % 1000) * 1000000L;
    if (at.tv_nsec >= 1000000000L) {
        at.tv_sec += 1;
        at.tv_nsec -= 1000000000L;
    }
    return at;
}

bool reached(const timespec &deadline)
{
    const timespec now = monotonicNow();
    return now.tv_sec > deadline.tv_sec || (now.tv_sec == deadline.tv_sec && now.tv_nsec >= deadline.tv_nsec);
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

// The deadline is on the monotonic clock, which runs on while the helper
// holds this thread stopped: once let go after the deadline, it ends the
// helper at once.
void waitForHelper(pid_t helper, const timespec &deadline)
{
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(helper, &status, WNOHANG);
        if (done == helper || (done < 0 && errno != EINTR))
            return;
        if (reached(deadline)) {
            kill(helper, SIGKILL);
            waitpid(helper, &status, 0);
            return;
        }
        sleepMs(5);
    }
}

void runHelper(const timespec &deadline)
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
    g_record.deadlineSec = deadline.tv_sec;
    g_record.deadlineNsec = deadline.tv_nsec;
    if (sendAll(channel[0], &g_record, sizeof g_record))
        sendAll(channel[0], g_handoverData, g_record.handoverSize);
    close(channel[0]);
    waitForHelper(helper, deadline);
}

[[noreturn]] void handleCrash(int signalNumber, const siginfo_t *info, const ucontext_t *context)
{
    const timespec start = monotonicNow();
    const pid_t self = currentThreadId();
    pid_t handling = 0;
    if (!g_handlingThread.compare_exchange_strong(handling, self)) {
        // A crash inside the handler ends the process at once; a crash on
        // another thread waits for the first one, which ends the process.
        // A dump the helper was still collecting is then never completed, and
        // the helper writes none.
        if (handling != self) {
            while (elapsedMs(start) < g_helperTimeoutMs + kSecondCrashGraceMs)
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
        runHelper(addMs(start, g_helperTimeoutMs));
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

// An alternate signal stack for the calling thread, so that a stack
// overflow still reaches the handler; a guard page below it. Returns the
// mapping (kAltStackSize + one page), or null.
void *installAltStack()
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    void *mapping = mmap(nullptr, page + kAltStackSize, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (mapping == MAP_FAILED)
        return nullptr;
    mprotect(mapping, page, PROT_NONE);
    stack_t altStack{};
    altStack.ss_sp = static_cast<char *>(mapping) + page;
    altStack.ss_size = kAltStackSize;
    if (sigaltstack(&altStack, nullptr) != 0) {
        munmap(mapping, page + kAltStackSize);
        return nullptr;
    }
    return mapping;
}

// The alternate stack of a thread the program started, released when the
// thread ends (also by pthread_exit).
struct ThreadAltStack {
    void *mapping = nullptr;
    ~ThreadAltStack()
    {
        if (!mapping)
            return;
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
        munmap(mapping, size_t(sysconf(_SC_PAGESIZE)) + kAltStackSize);
    }
};
thread_local ThreadAltStack t_altStack;

struct ThreadStart {
    void *(*routine)(void *);
    void *argument;
};

void *startWithAltStack(void *startInfo)
{
    const ThreadStart start = *static_cast<ThreadStart *>(startInfo);
    delete static_cast<ThreadStart *>(startInfo);
    t_altStack.mapping = installAltStack();
    return start.routine(start.argument);
}

void readLimit()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("QUORVEL_CRASH_HELPER_TIMEOUT_MS", &ok);
    g_helperTimeoutMs = ok && ms > 0 ? ms : kHelperTimeoutMs;
}

void installHandlers()
{
    const ssize_t n = readlink("/proc/self/exe", g_programPath, sizeof g_programPath - 1);
    g_programPath[n > 0 ? n : 0] = '\0';
    readLimit();

    if (!g_altStack)
        g_altStack = installAltStack();
    g_threadStacks.store(true, std::memory_order_release);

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

// The helper ends at the crashed process's deadline, whatever it is doing
// then: a SIGKILL timer on the monotonic clock fires also while the helper is
// stopped or blocked, and its end lets go of every thread it stopped.
void armDeadline(const CrashRecord &record)
{
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0)
        _exit(3); // without a deadline the helper must not touch the crashed process
    itimerspec when{};
    when.it_value.tv_sec = time_t(record.deadlineSec);
    when.it_value.tv_nsec = long(record.deadlineNsec);
    if (when.it_value.tv_sec <= 0 || timer_settime(timer, TIMER_ABSTIME, &when, nullptr) != 0)
        _exit(3);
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

    armDeadline(record);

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

// Every thread the program starts runs with an alternate signal stack once the
// filter is installed (std::thread, QThread, thread pools and the libraries'
// own threads all start here): without one, a stack overflow on that thread
// would end the process before any handler could run.
extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*routine)(void *),
                              void *argument) noexcept
{
    using Create = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    static const Create create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (!create)
        return EAGAIN;
    if (!os::g_threadStacks.load(std::memory_order_acquire))
        return create(thread, attributes, routine, argument);
    auto *start = new (std::nothrow) os::ThreadStart{routine, argument};
    if (!start)
        return create(thread, attributes, routine, argument);
    const int result = create(thread, attributes, os::startWithAltStack, start);
    if (result != 0)
        delete start;
    return result;
}
