// A program that runs one start-up step of the client in a fresh process, as
// main runs it, and prints what the step left behind, one "key=value" a line:
//   environment  the pre-flight checks, then the application object: the
//                environment variables, application attributes and the
//                high-DPI rounding policy the client starts Qt with
//   fonts        the bundle's fonts added and the default font
//   style        the focus-rectangle primitive and another one, drawn by the
//                client's style and by the style it wraps (painted pixels)
//   quit         the event loop after its last window closed
#include <MyProxyStyle.h>
#include <Startup.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

void put(const char *key, const QString &value)
{
    std::printf("%s=%s\n", key, value.toUtf8().constData());
    std::fflush(stdout);
}

void putEnv(const char *name)
{
    put(name, qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : QStringLiteral("(unset)"));
}

int environment(int argc, char **argv)
{
    put("preflight", runPreflightChecks() ? QStringLiteral("true") : QStringLiteral("false"));
    // Read by the web engine and the OpenGL selection when they start.
    for (const char *name : {"QTWEBENGINE_REMOTE_DEBUGGING", "QTWEBENGINE_CHROMIUM_FLAGS",
                             "QML_USE_GLYPHCACHE_WORKAROUND", "QT_OPENGL_BUGLIST"})
        putEnv(name);
    QApplication app(argc, argv);
    put("AA_UseHighDpiPixmaps", QString::number(QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps)));
    put("AA_EnableHighDpiScaling", QString::number(QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling)));
    put("rounding", QString::number(int(QGuiApplication::highDpiScaleFactorRoundingPolicy())));
    return 0;
}

int fonts(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QFont before = QGuiApplication::font();
    loadApplicationFonts();
    // The families the client added, by the order it added them; then the
    // families of each bundle file, read again here.
    for (int id = 0; id < 5; ++id)
        put(qPrintable(QStringLiteral("added%1").arg(id)), QFontDatabase::applicationFontFamilies(id).join(QLatin1Char(',')));
    static const char *const files[] = {
        ":/resource/fonts/Alibaba-PuHuiTi-Regular.ttf",
        ":/resource/fonts/Alibaba-PuHuiTi-Medium.ttf",
        ":/resource/fonts/DIN Condensed Bold.ttf",
        ":/resource/fonts/DINAlternateBold.ttf",
    };
    int index = 0;
    for (const char *file : files) {
        QFile f(QString::fromLatin1(file));
        const int id = f.open(QIODevice::ReadOnly) ? QFontDatabase::addApplicationFontFromData(f.readAll()) : -1;
        put(qPrintable(QStringLiteral("file%1").arg(index++)), QFontDatabase::applicationFontFamilies(id).join(QLatin1Char(',')));
    }
    const QFont font = QGuiApplication::font();
    put("family", font.family());
    put("italic", QString::number(font.italic()));
    put("weight", QString::number(font.weight()));
    put("size", QString::number(font.pointSizeF()));
    put("size before", QString::number(before.pointSizeF()));
    return 0;
}

// Pixels that are no longer fully transparent once element is drawn.
int painted(const QStyle *style, QStyle::PrimitiveElement element)
{
    QImage image(64, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QStyleOptionFocusRect option;
    option.rect = QRect(4, 4, 56, 24);
    option.state = QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    option.palette = QGuiApplication::palette();
    option.backgroundColor = Qt::white;
    {
        QPainter painter(&image);
        style->drawPrimitive(element, &option, &painter);
    }
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 0;
    return count;
}

int style(int argc, char **argv)
{
    QApplication app(argc, argv);
    auto *style = new qWidgetUtil::MyProxyStyle;
    QApplication::setStyle(style);
    put("base", style->baseStyle()->objectName());
    put("focus", QString::number(painted(style, QStyle::PE_FrameFocusRect)));
    put("focus by the base", QString::number(painted(style->baseStyle(), QStyle::PE_FrameFocusRect)));
    put("button", QString::number(painted(style, QStyle::PE_PanelButtonCommand)));
    put("button by the base", QString::number(painted(style->baseStyle(), QStyle::PE_PanelButtonCommand)));
    return 0;
}

int quit(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWindow window;
    window.resize(100, 100);
    window.show();
    // Many turns of the loop after the close: any quit that the close asked
    // for has ended the loop by then.
    std::function<void(int)> turn = [&turn](int left) {
        if (left == 0) {
            put("after the close", QStringLiteral("running"));
            QCoreApplication::quit();
            return;
        }
        QTimer::singleShot(0, qApp, [&turn, left] { turn(left - 1); });
    };
    QTimer::singleShot(0, &window, [&] {
        put("close", window.close() ? QStringLiteral("accepted") : QStringLiteral("refused"));
        turn(20);
    });
    runEventLoop();
    put("loop", QStringLiteral("ended"));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "";
    if (!std::strcmp(mode, "environment"))
        return environment(argc, argv);
    if (!std::strcmp(mode, "fonts"))
        return fonts(argc, argv);
    if (!std::strcmp(mode, "style"))
        return style(argc, argv);
    if (!std::strcmp(mode, "quit"))
        return quit(argc, argv);
    std::fprintf(stderr, "usage: tst_startup_child environment|fonts|style|quit\n");
    return 2;
}
