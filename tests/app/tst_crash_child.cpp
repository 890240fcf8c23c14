// A program that installs the client's crash filter, then crashes the way its
// argument says. It follows the client's data-root rule (XDG_DATA_HOME).
// QUORVEL_TEST_LOGIN="hvlNo|accId|userId|accessToken" signs a user in first.
// Before crashing it prints "tid=<id>" for the thread that will crash.
// "replaced-program" first moves another file over its own program file, as a
// package upgrade does to a running client.
#include <CrashReport.h>
#include <LoginCache.h>

#include <QByteArray>
#include <QList>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

void announce()
{
    std::printf("tid=%ld\n", long(syscall(SYS_gettid)));
    std::fflush(stdout);
}

__attribute__((noinline)) void writeThroughNull()
{
    volatile int *volatile target = nullptr;
    *target = 42;
}

__attribute__((noinline)) int recurse(volatile char *previous, int depth)
{
    volatile char frame[512];
    frame[0] = char(depth);
    frame[511] = previous ? previous[0] : 0;
    if (depth < 0)
        return 0;
    return recurse(frame, depth + 1) + frame[1];
}

// Puts a new file where this program's file was, the way an upgrade does:
// written beside it, then renamed over it.
bool replaceProgramFile()
{
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return false;
    const std::string path(buf, size_t(n));
    const std::string next = path + ".new";
    FILE *f = std::fopen(next.c_str(), "w");
    if (!f)
        return false;
    std::fputs("#!/bin/sh\nexit 0\n", f);
    std::fclose(f);
    chmod(next.c_str(), 0755);
    return std::rename(next.c_str(), path.c_str()) == 0;
}

void signIn()
{
    const QList<QByteArray> login = qgetenv("QUORVEL_TEST_LOGIN").split('|');
    if (login.size() != 4)
        return;
    Passport passport;
    passport.uid = QString::fromUtf8(login.at(2));
    passport.ticket = QStringLiteral("ticket");
    passport.accessToken = QString::fromUtf8(login.at(3));
    LoginCache::ins()->setUser(QString::fromUtf8(login.at(0)), login.at(1).toLongLong(),
                               QString::fromUtf8(login.at(2)), passport);
}

} // namespace

int main(int argc, char *argv[])
{
    installCrashFilter();
    signIn();
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();

    if (mode == "null-worker") {
        std::thread worker([] {
            announce();
            writeThroughNull();
        });
        worker.join();
    } else if (mode == "stack-overflow") {
        announce();
        return recurse(nullptr, 0);
    } else if (mode == "stack-overflow-worker") {
        std::thread worker([] {
            announce();
            recurse(nullptr, 0);
        });
        worker.join();
    } else if (mode == "stack-overflow-qthread") {
        QThread *worker = QThread::create([] {
            announce();
            recurse(nullptr, 0);
        });
        worker->start();
        worker->wait();
    } else if (mode == "replaced-program") {
        if (!replaceProgramFile())
            return 4;
        announce();
        writeThroughNull();
    } else if (mode == "abort") {
        announce();
        std::abort();
    } else if (mode == "exception") {
        announce();
        throw std::runtime_error("nobody catches this");
    } else if (mode == "two-threads") {
        // Two threads fault at the same moment: one dump, one end.
        std::atomic<int> ready{0};
        auto crash = [&ready] {
            ready.fetch_add(1);
            while (ready.load() < 2) {
            }
            writeThroughNull();
        };
        std::thread first(crash);
        std::thread second(crash);
        first.join();
        second.join();
    }
    return 3; // no crash happened
}
