// Idle CPU: the client started and left alone in the lobby (nothing touched)
// beside the floor, a bare Qt Quick window with one Rectangle
// (BenchBareWindow), each in turn under one Xvfb server with the software
// scene graph. After its first frame each program settles (the client builds
// its hidden windows in the background), then its CPU time (all threads,
// user and system) and the X server's are read over the measuring window.
// Prints each run, the medians and the client's figure beside the floor's.
// Aim: the client idles at no more than 3% of a core.
//
//   bench_idle [--runs N] [--seconds S] [--settle S]
//       (3 runs of each, 10 s measured after 6 s of settling)
//
// It starts its own Xvfb (on the first free display from :90) unless
// QUORVEL_IDLE_DISPLAY names one to use.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// CPU seconds (user + system, all threads) the process has used so far.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces: fields are counted after its ")".
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    // utime and stime are fields 14 and 15 of the line, 12 and 13 here.
    return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / sysconf(_SC_CLK_TCK);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Idle {
    double percent = -1; // the program's CPU, % of one core
    double serverPercent = 0; // the X server's over the same window
};

Idle measure(const QString &program, QProcessEnvironment env, qint64 serverPid, int settleMs, int seconds)
{
    QTemporaryDir home;
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    QDir(home.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, QStringList());
    Idle idle;
    if (!process.waitForStarted(10000))
        return idle;
    bool shown = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!shown && std::chrono::steady_clock::now() < deadline && process.state() == QProcess::Running) {
        if (!process.canReadLine() && !process.waitForReadyRead(1000))
            continue;
        while (process.canReadLine()) {
            if (process.readLine().startsWith("first-frame "))
                shown = true;
        }
    }
    if (shown) {
        QThread::msleep(settleMs);
        const double before = cpuSeconds(process.processId());
        const double serverBefore = cpuSeconds(serverPid);
        const auto start = std::chrono::steady_clock::now();
        QThread::sleep(seconds);
        const double after = cpuSeconds(process.processId());
        const double serverAfter = cpuSeconds(serverPid);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (before >= 0 && after >= 0) {
            idle.percent = 100 * (after - before) / wall;
            idle.serverPercent = serverPid > 0 ? 100 * (serverAfter - serverBefore) / wall : 0;
        }
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
    return idle;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 3, seconds = 10, settle = 6;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--runs"))
            runs = qMax(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--seconds"))
            seconds = qMax(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--settle"))
            settle = qMax(0, args.at(i + 1).toInt());
    }

    // The X server: one of our own unless given.
    QString display = qEnvironmentVariable("QUORVEL_IDLE_DISPLAY");
    QProcess server;
    if (display.isEmpty()) {
        for (int n = 90; n < 200 && display.isEmpty(); ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
                || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                continue;
            server.setStandardErrorFile(QProcess::nullDevice());
            server.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"),
                                                  QStringLiteral("0"), QStringLiteral("1600x1000x24"),
                                                  QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!server.waitForStarted(5000))
                break;
            for (int wait = 0; wait < 100 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)); ++wait)
                QThread::msleep(50);
            if (server.state() == QProcess::Running)
                display = QStringLiteral(":%1").arg(n);
        }
        if (display.isEmpty()) {
            std::fprintf(stderr, "no Xvfb could be started\n");
            return 1;
        }
    }
    const qint64 serverPid = server.state() == QProcess::Running ? server.processId() : 0;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("QUORVEL_FIRST_FRAME_MARK"), QStringLiteral("stay"));
    env.insert(QStringLiteral("RENDSURE_RESULT"), QStringLiteral("ok"));
    env.insert(QStringLiteral("QUORVEL_MESSAGEBOX_AUTOCLOSE"), QStringLiteral("1"));
    env.remove(QStringLiteral("QUORVEL_QUIT_AFTER_MS"));
    if (!env.contains(QStringLiteral("FONTCONFIG_FILE")))
        env.insert(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral(QUORVEL_FONTCONFIG));

    const QString bin = QStringLiteral(QUORVEL_BIN_DIR);
    std::printf("idle CPU over %d s after %d s of settling, Xvfb %s, software scene graph; %% of one core\n", seconds,
                settle, qPrintable(display));
    std::printf("%4s %14s %14s %14s %14s\n", "run", "client", "(X server)", "bare window", "(X server)");
    std::vector<double> client, bare, clientServer, bareServer;
    for (int i = 1; i <= runs; ++i) {
        // Alternate which goes first, so a busy spell weighs on both.
        Idle c, b;
        if (i % 2) {
            c = measure(bin + QStringLiteral("/Quorvel"), env, serverPid, settle * 1000, seconds);
            b = measure(bin + QStringLiteral("/BenchBareWindow"), env, serverPid, settle * 1000, seconds);
        } else {
            b = measure(bin + QStringLiteral("/BenchBareWindow"), env, serverPid, settle * 1000, seconds);
            c = measure(bin + QStringLiteral("/Quorvel"), env, serverPid, settle * 1000, seconds);
        }
        if (c.percent < 0 || b.percent < 0) {
            std::fprintf(stderr, "run %d: no first frame (another client running, or a failed start?)\n", i);
            return 1;
        }
        client.push_back(c.percent);
        bare.push_back(b.percent);
        clientServer.push_back(c.serverPercent);
        bareServer.push_back(b.serverPercent);
        std::printf("%4d %13.2f%% %13.2f%% %13.2f%% %13.2f%%\n", i, c.percent, c.serverPercent, b.percent,
                    b.serverPercent);
        std::fflush(stdout);
    }
    const double c = median(client), b = median(bare);
    std::printf("median: client %.2f%% of a core (X server %.2f%%), bare window %.2f%% (X server %.2f%%); client - "
                "bare = %.2f points\n",
                c, median(clientServer), b, median(bareServer), c - b);
    std::printf("aim: the idle client at most 3%% of a core -> %s\n", c <= 3 ? "met" : "NOT met");

    if (server.state() == QProcess::Running) {
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
    }
    return 0;
}
