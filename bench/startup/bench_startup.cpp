// Start-up time: from starting the process to the first frame of the main
// window, for the client with its documents compiled ahead of time (Quorvel)
// and for the same client compiling them from source at run time
// (QuorvelSourceQml), in alternating runs. Prints each run, the medians and
// their ratio.
//
//   bench_startup [--runs N]     (N runs of each program, default 7)
//
// Every run sets QML_DISABLE_DISK_CACHE=1, so no run profits from one before
// it: the units compiled into Quorvel are the only cache in play. Without a
// display the runs use the offscreen platform and the software scene graph
// (and skip the graphics-driver test, which has no OpenGL to check there).
// The host prints "first-frame <ns>" (steady clock) when
// QUORVEL_FIRST_FRAME_MARK is set; "quit" ends the process right after it.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

QProcessEnvironment runEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORVEL_FIRST_FRAME_MARK"), QStringLiteral("quit"));
    env.insert(QStringLiteral("QML_DISABLE_DISK_CACHE"), QStringLiteral("1"));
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

// Milliseconds from process start to the first frame; negative on failure.
double timeToFirstFrame(const QString &program, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    const auto start = std::chrono::steady_clock::now();
    process.start(program, QStringList());
    if (!process.waitForStarted(10000))
        return -1;
    long long frameNs = -1;
    const auto deadline = start + std::chrono::seconds(60);
    while (frameNs < 0 && std::chrono::steady_clock::now() < deadline) {
        if (!process.canReadLine() && !process.waitForReadyRead(1000)) {
            if (process.state() == QProcess::NotRunning)
                break;
            continue;
        }
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith("first-frame "))
                frameNs = line.mid(12).toLongLong();
        }
    }
    if (!process.waitForFinished(30000))
        process.kill();
    if (frameNs < 0)
        return -1;
    const long long startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    return (frameNs - startNs) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 7;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--runs"));
    if (at > 0 && at + 1 < args.size())
        runs = qMax(1, args.at(at + 1).toInt());

    const QString bin = QStringLiteral(QUORVEL_BIN_DIR);
    const QString compiled = bin + QStringLiteral("/Quorvel");
    const QString source = bin + QStringLiteral("/QuorvelSourceQml");
    const QProcessEnvironment env = runEnvironment();

    std::vector<double> compiledMs;
    std::vector<double> sourceMs;
    std::printf("start-up to first frame (ms), %d runs each, platform %s\n", runs,
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("default"))));
    std::printf("%4s %12s %12s\n", "run", "compiled", "source");
    for (int i = 1; i <= runs; ++i) {
        const double c = timeToFirstFrame(compiled, env);
        const double s = timeToFirstFrame(source, env);
        if (c < 0 || s < 0) {
            std::fprintf(stderr, "run %d: no first frame (another client running, or a failed start?)\n", i);
            return 1;
        }
        compiledMs.push_back(c);
        sourceMs.push_back(s);
        std::printf("%4d %12.1f %12.1f\n", i, c, s);
        std::fflush(stdout);
    }
    const double mc = median(compiledMs);
    const double ms = median(sourceMs);
    std::printf("median: compiled %.1f ms, source %.1f ms; source / compiled = %.2f\n", mc, ms, ms / mc);
    return 0;
}
