// Graphics-driver test: exits with -1 when no usable OpenGL is available, 0 otherwise.
// RENDSURE_RESULT forces an outcome for tests: "ok" (0), "fail" (-1), a number
// (that exit code) or "hang" (never ends).
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QThread>

namespace {
bool openGlUsable()
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    const QSurfaceFormat format = context.format();
    const bool recentEnough = format.majorVersion() >= 2;
    context.doneCurrent();
    return recentEnough;
}
} // namespace

int main(int argc, char *argv[])
{
    const QByteArray forced = qgetenv("RENDSURE_RESULT");
    if (forced == "ok")
        return 0;
    if (forced == "fail")
        return -1;
    if (forced == "hang") {
        for (;;)
            QThread::sleep(60);
    }
    bool isNumber = false;
    const int code = forced.toInt(&isNumber);
    if (isNumber)
        return code;

    QGuiApplication app(argc, argv);
    return openGlUsable() ? 0 : -1;
}
