#pragma once
// Shared by the im tests: log and standard-output capture, and waiting for the
// back-end's worker.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <unistd.h>

// Under ThreadSanitizer: Qt is not instrumented and its QMutex is futex-based,
// so the sanitizer cannot see the locking inside Qt (posting events between
// threads, QThread::wait) and reports Qt's own memory use as races: only
// instrumented code (ours) is checked. The arguments of a queued signal are
// copied by Qt's meta-type helpers, instantiated in our code, on the sending
// thread and read on the receiving one after that invisible hand-over; the
// same holds for a functor posted with QMetaObject::invokeMethod, built on one
// thread and called on the other.
// (Defined here: every im test executable has this header in its one file.)
extern "C" __attribute__((used)) const char *__tsan_default_options()
{
    return "ignore_noninstrumented_modules=1";
}
extern "C" __attribute__((used)) const char *__tsan_default_suppressions()
{
    return "";
}

// Waits at most 10 s for future; true when it is ready.
template <class T> bool ready(const std::future<T> &future)
{
    return future.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}
template <class T> bool ready(const std::shared_future<T> &future)
{
    return future.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

// Collects the Qt log lines written while it exists.
class LogCapture
{
public:
    LogCapture()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() { qInstallMessageHandler(s_previous); }
    QStringList lines() const { return s_lines; }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg) { s_lines << msg; }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

// Collects what is written to the standard output while it exists.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        m_file = std::tmpfile();
        m_saved = dup(STDOUT_FILENO);
        dup2(fileno(m_file), STDOUT_FILENO);
    }
    ~StdoutCapture()
    {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
        std::fclose(m_file);
    }
    QString text() const
    {
        std::fflush(stdout);
        QByteArray bytes;
        std::rewind(m_file);
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
            bytes.append(buffer, static_cast<int>(n));
        return QString::fromUtf8(bytes);
    }

private:
    std::FILE *m_file = nullptr;
    int m_saved = -1;
};

// Returns true once every closure posted to the back-end so far (by the
// simulated service, which is waited for first, or by the caller) has run on
// its worker; false when the worker does not get there.
template <class Backend> bool settle(Backend *im, void (*waitForService)() = nullptr)
{
    if (waitForService)
        waitForService();
    auto reached = std::make_shared<std::promise<void>>();
    std::future<void> future = reached->get_future();
    im->PostTask([reached] { reached->set_value(); });
    return ready(future);
}
