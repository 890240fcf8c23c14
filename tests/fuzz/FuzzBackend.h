#pragma once
// Shared by the im fuzz targets: one NimIM against the simulated service for
// the whole run, the input split into a selector byte and a text, and a wait
// until everything an input set off (on the service's threads and on the
// worker) has run, so a fault shows up with the input that caused it.
#include <NimIM.h>
#include <NimSim.h>

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>

namespace fuzz {

inline QCoreApplication *app()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *instance = new QCoreApplication(argc, argv);
    return instance;
}

inline NimIM *backend()
{
    static NimIM *im = [] {
        app();
        auto *created = new NimIM;
        created->Init(ImEnv(0), QDir::tempPath() + QStringLiteral("/quorvel-im-fuzz"));
        return created;
    }();
    return im;
}

// Waits for the service's lanes and then the worker; drops the service's
// record of calls, which would otherwise grow with every input.
inline void settle()
{
    nimsim_wait_idle();
    auto reached = std::make_shared<std::promise<void>>();
    std::future<void> future = reached->get_future();
    backend()->PostTask([reached] { reached->set_value(); });
    if (future.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
        __builtin_trap(); // a hang is a fault as well
    nimsim_clear_calls();
    QCoreApplication::processEvents();
}

inline void finish()
{
    settle();
    backend()->Uninit();
    delete backend();
}

struct Input {
    uint8_t selector = 0;
    QString text;        // the rest, read as UTF-8 (invalid bytes become U+FFFD)
    std::string bytes;   // the rest as it is
};

inline Input split(const uint8_t *data, size_t size)
{
    Input input;
    if (size == 0)
        return input;
    input.selector = data[0];
    input.bytes.assign(reinterpret_cast<const char *>(data + 1), size - 1);
    input.text = QString::fromUtf8(input.bytes.data(), int(input.bytes.size()));
    return input;
}

} // namespace fuzz

extern "C" void FuzzTargetFinish()
{
    fuzz::finish();
}
