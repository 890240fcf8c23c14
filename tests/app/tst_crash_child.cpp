// A program that installs the client's crash filter, then crashes the way its
// argument says. It follows the client's data-root rule (XDG_DATA_HOME).
// QUORVEL_TEST_LOGIN="hvlNo|accId|userId|accessToken" signs a user in first.
// Before crashing it prints "tid=<id>" for the thread that will crash.
#include <CrashReport.h>
#include <LoginCache.h>

#include <QByteArray>
#include <QList>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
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
