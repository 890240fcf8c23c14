// The start-up floor: a bare Qt Quick window showing one Rectangle, marking
// its first frame and peak memory the way the client's host does
// ("first-frame <ns>", "peak-kb <KB>") and quitting then unless
// QUORVEL_FIRST_FRAME_MARK says otherwise (the idle benchmark keeps it open).
#include <QFile>
#include <QGuiApplication>
#include <QQuickView>
#include <chrono>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    const bool quit = qgetenv("QUORVEL_FIRST_FRAME_MARK") != "stay";
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [quit] {
        static bool marked = false;
        if (marked)
            return;
        marked = true;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-frame %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("VmHWM:"))
                    std::printf("peak-kb %lld\n", line.mid(6).trimmed().split(' ').value(0).toLongLong());
            }
        }
        std::fflush(stdout);
        if (quit)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }, Qt::DirectConnection);
    view.setSource(QUrl(QStringLiteral("qrc:/bench/BareWindow.qml")));
    view.show();
    return app.exec();
}
