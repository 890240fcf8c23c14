#include "HostWindow.h"

#include "CallLog.h"
#include "HostAnswers.h"
#include "HostContext.h"
#include "ImModelLayer.h"
#include "RoomChatLogic.h"
#include "SessionDragOut.h"

#include <Login.h>
#include <Panello.h>

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QSystemTrayIcon>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <atomic>
#include <chrono>
#include <memory>
#include <cstdio>

namespace {

const QUrl kMainWindowDocument(QStringLiteral("qrc:/qml/MainSpace/MainWindow.qml"));
// The room page is 1280 by 708 under the 52-pixel title bar. It is also the
// smallest size at which nothing overlaps: the message centre (1080 by 708)
// beside the 200-pixel navigation bar, and the room page's two columns.
const QSize kInitialSize(1280, 760);
const QSize kMinimumSize = kInitialSize;

// Keeps the fake `mainWindow` and the real window in step.
class MainWindowBridge : public QObject
{
    Q_OBJECT
public:
    MainWindowBridge(FramelessQuickWindow *window, QObject *fake)
        : QObject(window)
        , m_window(window)
        , m_fake(fake)
    {
        connect(window, &QWindow::xChanged, this, &MainWindowBridge::pushGeometry);
        connect(window, &QWindow::yChanged, this, &MainWindowBridge::pushGeometry);
        connect(window, &QWindow::widthChanged, this, &MainWindowBridge::pushGeometry);
        connect(window, &QWindow::heightChanged, this, &MainWindowBridge::pushGeometry);
        const int index = fake->metaObject()->indexOfProperty("titleBar");
        if (index >= 0) {
            const QMetaProperty titleBar = fake->metaObject()->property(index);
            if (titleBar.hasNotifySignal())
                connect(fake, titleBar.notifySignal(), this,
                        metaObject()->method(metaObject()->indexOfSlot("followTitleBar()")));
        }
        pushGeometry();
    }

public slots:
    void followTitleBar()
    {
        m_window->setTitleBar(qobject_cast<QQuickItem *>(m_fake->property("titleBar").value<QObject *>()));
    }

    void pushGeometry()
    {
        m_fake->setProperty("x", m_window->x());
        m_fake->setProperty("y", m_window->y());
        m_fake->setProperty("width", m_window->width());
        m_fake->setProperty("height", m_window->height());
    }

private:
    FramelessQuickWindow *m_window;
    QObject *m_fake;
};

void markFirstFrame(FramelessQuickWindow *window)
{
    const QByteArray mode = qgetenv("QUORVEL_FIRST_FRAME_MARK");
    if (mode.isEmpty())
        return;
    const bool quit = mode == "quit";
    auto marked = std::make_shared<std::atomic_bool>(false);
    // frameSwapped comes from the render thread with the threaded render loop.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [marked, quit] {
        if (marked->exchange(true))
            return;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-frame %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        // The process's peak resident size so far, for the start-up benchmark.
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
}

// The event loop has ended: the windows go now, with the QML engine and its
// type loader's thread, before main destroys the application object and the
// libraries unload. A loader thread still compiling a document while the
// process runs its exit handlers crashes it. The dragged-out session windows
// go first: their pages belong to the main window's engine.
void destroyOnQuit(FramelessQuickWindow *window, SessionDragOut *dragOut)
{
    QPointer<FramelessQuickWindow> main(window);
    QPointer<SessionDragOut> sessions(dragOut);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, QCoreApplication::instance(),
                     [main, sessions] {
                         if (sessions)
                             qDeleteAll(sessions->windows());
                         delete main.data();
                     });
}

// After the demo sign-in the login library hands over to the host.
const bool kRegisteredWithLogin = [] {
    LoginStandIn::setLoginHost([] { Host::showMainWindow(); });
    return true;
}();

} // namespace

namespace Host {

QSize mainWindowMinimumSize()
{
    return kMinimumSize;
}

QSystemTrayIcon *closeMainWindow(QWindow *window, int closeOpt, bool trayAvailable)
{
    constexpr int kToTray = 1;
    if (closeOpt != kToTray) {
        window->close();
        QCoreApplication::quit();
        return nullptr;
    }
    if (!trayAvailable) {
        window->showMinimized();
        return nullptr;
    }
    auto *tray = window->findChild<QSystemTrayIcon *>(QString(), Qt::FindDirectChildrenOnly);
    if (!tray) {
        tray = new QSystemTrayIcon(QIcon(QStringLiteral(":/resource/harvenly.ico")), window);
        tray->setToolTip(QStringLiteral("Quorvel"));
        QObject::connect(tray, &QSystemTrayIcon::activated, window, [window, tray] {
            tray->hide();
            window->show();
            window->raise();
            window->requestActivate();
        });
    }
    window->hide();
    tray->show();
    return tray;
}

FramelessQuickWindow *showMainWindow()
{
    Q_UNUSED(kRegisteredWithLogin);
    auto *window = new FramelessQuickWindow;
    window->setObjectName(QStringLiteral("mainWindow"));
    window->setTitle(QStringLiteral("Quorvel"));
    window->setResizeMode(QQuickView::SizeRootObjectToView);
    window->setBorderWidth(5);
    // The window manager learns the minimum from the size hints.
    window->setMinimumSize(kMinimumSize);
    window->resize(kInitialSize);
    // Guild, room-creation and order windows open over this one.
    FramelessQuickWindow::setMainWindow(window);

    install(window->engine());
    new ImModelLayer(IM::ins(), window->rootContext(), window);
    auto *dragOut = new SessionDragOut(window->rootContext(), window);
    (new RoomChatLogic(IM::ins(), window->rootContext(), window))->enterDemoRoom();
    HostAnswers::install(window->engine());
    if (auto *fake = window->rootContext()->contextProperty(QStringLiteral("mainWindow")).value<QObject *>())
        new MainWindowBridge(window, fake);
    QObject::connect(CallLog::instance(), &CallLog::called, window,
                     [window](const QString &object, const QString &method) {
                         if (object != QLatin1String("mainTitleBar"))
                             return;
                         if (method == QLatin1String("minimized")) {
                             window->showMinimized();
                         } else if (method == QLatin1String("close")) {
                             QObject *settings = window->rootContext()
                                                         ->contextProperty(QStringLiteral("sysSettingModel"))
                                                         .value<QObject *>();
                             closeMainWindow(window, settings ? settings->property("closeOpt").toInt() : 2,
                                             QSystemTrayIcon::isSystemTrayAvailable());
                         }
                     });

    destroyOnQuit(window, dragOut);
    markFirstFrame(window);
    window->setSource(kMainWindowDocument);
    for (const QQmlError &error : window->errors())
        qWarning("%s", qPrintable(error.toString()));
    window->show();
    return window;
}

} // namespace Host

#include "HostWindow.moc"
