// Start-up: from starting the process to the first frame of the main window,
// and the peak resident size until then, for the client (Quorvel) beside the
// floor, a bare Qt Quick window showing one Rectangle (BenchBareWindow), in
// alternating runs of the same session:
//   - cold: each run in a fresh home (empty QML disk cache, no settings, no
//     data folder), as on a first start;
//   - warm: every run in one home that an untimed run filled first.
// Prints each run, the medians and the ratios client / floor.
// Aims: cold within 2 times the floor, peak memory within 1.3 times.
//
//   bench_startup [--runs N]     (N runs of each program and mode, default 5)
//
// Without a display the runs use the offscreen platform and the software
// scene graph (and skip the graphics-driver test, which has no OpenGL to
// check there). Both programs print "first-frame <ns>" (steady clock) and
// "peak-kb <KB>" at their first frame and quit then.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

QProcessEnvironment runEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORVEL_FIRST_FRAME_MARK"), QStringLiteral("quit"));
    env.remove(QStringLiteral("QML_DISABLE_DISK_CACHE"));
    env.remove(QStringLiteral("QUORVEL_QUIT_AFTER_MS"));
    if (!env.contains(QStringLiteral("FONTCONFIG_FILE")))
        env.insert(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral(QUORVEL_FONTCONFIG));
    const bool display = env.contains(QStringLiteral("DISPLAY")) || env.contains(QStringLiteral("WAYLAND_DISPLAY"));
    if (!display && !env.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        // Nothing to draw with OpenGL here: the graphics-driver test would refuse.
        env.insert(QStringLiteral("RENDSURE_RESULT"), QStringLiteral("ok"));
    }
    // A refusing start must end, not wait for its message box to be closed.
    env.insert(QStringLiteral("QUORVEL_MESSAGEBOX_AUTOCLOSE"), QStringLiteral("1"));
    return env;
}

// The environment of a run whose home (and every per-user folder) is home.
QProcessEnvironment inHome(QProcessEnvironment env, const QString &home)
{
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    QDir(home).mkpath(QStringLiteral("run"));
    QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                | QFileDevice::ExeOwner);
    return env;
}

struct Run {
    double ms = -1; // process start to first frame; negative on failure
    double peakMb = 0;
};

Run timeToFirstFrame(const QString &program, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    const auto start = std::chrono::steady_clock::now();
    process.start(program, QStringList());
    Run run;
    if (!process.waitForStarted(10000))
        return run;
    long long frameNs = -1;
    long long peakKb = -1;
    const auto deadline = start + std::chrono::seconds(60);
    while (peakKb < 0 && std::chrono::steady_clock::now() < deadline) {
        if (!process.canReadLine() && !process.waitForReadyRead(1000)) {
            if (process.state() == QProcess::NotRunning)
                break;
            continue;
        }
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith("first-frame "))
                frameNs = line.mid(12).toLongLong();
            else if (line.startsWith("peak-kb "))
                peakKb = line.mid(8).toLongLong();
        }
    }
    if (!process.waitForFinished(30000))
        process.kill();
    if (frameNs < 0)
        return run;
    const long long startNs =
            std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    run.ms = (frameNs - startNs) / 1e6;
    run.peakMb = peakKb / 1024.0;
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    std::vector<double> ms, peakMb;
    void add(const Run &run)
    {
        ms.push_back(run.ms);
        peakMb.push_back(run.peakMb);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 5;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--runs"));
    if (at > 0 && at + 1 < args.size())
        runs = qMax(1, args.at(at + 1).toInt());

    const QString bin = QStringLiteral(QUORVEL_BIN_DIR);
    const QString client = bin + QStringLiteral("/Quorvel");
    const QString bare = bin + QStringLiteral("/BenchBareWindow");
    const QProcessEnvironment env = runEnvironment();

    QTemporaryDir clientHome, bareHome;
    const QProcessEnvironment clientWarm = inHome(env, clientHome.path());
    const QProcessEnvironment bareWarm = inHome(env, bareHome.path());
    // Fill the warm homes (disk cache, settings, data folder).
    if (timeToFirstFrame(client, clientWarm).ms < 0 || timeToFirstFrame(bare, bareWarm).ms < 0) {
        std::fprintf(stderr, "no first frame (another client running, or a failed start?)\n");
        return 1;
    }

    Series clientCold, bareCold, clientWarmRuns, bareWarmRuns;
    std::printf("start-up to first frame, %d runs each, platform %s\n", runs,
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("default"))));
    std::printf("%4s %22s %22s %22s %22s\n", "run", "client cold ms (MB)", "bare cold ms (MB)",
                "client warm ms (MB)", "bare warm ms (MB)");
    for (int i = 1; i <= runs; ++i) {
        QTemporaryDir freshClient, freshBare;
        const Run cc = timeToFirstFrame(client, inHome(env, freshClient.path()));
        const Run bc = timeToFirstFrame(bare, inHome(env, freshBare.path()));
        const Run cw = timeToFirstFrame(client, clientWarm);
        const Run bw = timeToFirstFrame(bare, bareWarm);
        if (cc.ms < 0 || bc.ms < 0 || cw.ms < 0 || bw.ms < 0) {
            std::fprintf(stderr, "run %d: no first frame (another client running, or a failed start?)\n", i);
            return 1;
        }
        clientCold.add(cc);
        bareCold.add(bc);
        clientWarmRuns.add(cw);
        bareWarmRuns.add(bw);
        std::printf("%4d %14.1f (%5.1f) %14.1f (%5.1f) %14.1f (%5.1f) %14.1f (%5.1f)\n", i, cc.ms, cc.peakMb,
                    bc.ms, bc.peakMb, cw.ms, cw.peakMb, bw.ms, bw.peakMb);
        std::fflush(stdout);
    }

    const auto report = [](const char *mode, const Series &c, const Series &b, double aim) {
        const double ratio = median(c.ms) / median(b.ms);
        std::printf("%-5s median: client %.1f ms, bare window %.1f ms; client / bare = %.2f%s\n", mode,
                    median(c.ms), median(b.ms), ratio,
                    aim > 0 ? (ratio <= aim ? "  (aim 2: met)" : "  (aim 2: NOT met)") : "");
    };
    report("cold", clientCold, bareCold, 2);
    report("warm", clientWarmRuns, bareWarmRuns, 0);
    const double peakRatio = median(clientCold.peakMb) / median(bareCold.peakMb);
    std::printf("peak memory at the first frame (cold, median): client %.1f MB, bare window %.1f MB; "
                "client / bare = %.2f  (aim 1.3: %s)\n",
                median(clientCold.peakMb), median(bareCold.peakMb), peakRatio, peakRatio <= 1.3 ? "met" : "NOT met");
    return 0;
}
