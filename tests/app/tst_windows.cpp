// The client's windows over the real host's main window, moved away from the
// screen's origin:
// - every secondary window opens centred on the window that opened it, with
//   that window as its transient parent (so the window system keeps it
//   above it and a window-modal one blocks that window alone); on X the
//   window manager learns it from WM_TRANSIENT_FOR, read back from the server;
// - pop-ups (no transient parent) place themselves and close on a click on
//   the main window;
// - a window-modal window blocks the main window only while it is shown;
// - under a window manager (scripts/under-wm runs this test on Xvfb with
//   openbox), a click on the opener leaves the window above it;
// - an order row whose countdown reaches zero while its window closes, and
//   the message centre switching sessions quickly, print no warning;
// - windows made with no parent (the dragged-out session window, the room
//   helper) are windows of their own: no transient parent, no
//   WM_TRANSIENT_FOR, minimised apart from the main window; a session row
//   dropped at a point opens its window there;
// - the title bar's close and the window manager's close request follow the
//   close choice of the settings (a client of its own quits and exits 0);
//   on a dragged-out session window the close request closes it.
// Any QML warning, and any warning of the QML runtime printed outside the
// engine's warning signal (invalid contexts, cancelled incubations), fails
// the case.
#include <IM.h>
#include <NimSimDemo.h>

#include <BuyerOrderFakes.h>
#include <CallLog.h>
#include <HostContext.h>
#include <HostWindow.h>
#include <Panello.h>
#include <QmlTestSetup.h>
#include <QmlTypes.h>
#include <SessionDragOut.h>
#include <SessionListModel.h>
#include <SessionManager.h>

#include "RoadFixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

const QPoint kMainAt(150, 90);

// What the QML runtime prints past the engine's warning signal: a function
// or timer run in a released row, an incubation cut short, a view cancelling
// a row it never made.
QStringList g_runtimeWarnings;
QtMessageHandler g_previousHandler = nullptr;

void collectRuntimeWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QRegularExpression runtime(QStringLiteral(
            "QQmlVMEMetaObject|DelegateModel::|destroyed during incubation|TypeError|ReferenceError"));
    if (type != QtDebugMsg && type != QtInfoMsg && runtime.match(message).hasMatch())
        g_runtimeWarnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// A window of the client by its object name or, for one its document does
// not name, by its document (type) name.
QQuickWindow *windowNamed(const QString &name)
{
    for (QWindow *window : QGuiApplication::allWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick)
            continue;
        if (quick->objectName() == name
            || QString::fromLatin1(quick->metaObject()->className()).startsWith(name + QLatin1String("_QML")))
            return quick;
    }
    return nullptr;
}

QString describe(const QWindow *window)
{
    if (!window)
        return QStringLiteral("none");
    return QStringLiteral("%1 %2").arg(window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                                      : window->objectName())
            .arg(QStringLiteral("(%1,%2 %3x%4)")
                         .arg(window->x())
                         .arg(window->y())
                         .arg(window->width())
                         .arg(window->height()));
}

// The X server the test runs on, through a connection of its own: what the
// window manager reads (window properties) and what it does (stacking,
// focus), and real pointer clicks that reach the window manager first.
class XServer
{
public:
    ~XServer()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    // False but on Qt's X platform.
    bool open()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return false;
        int screen = 0;
        m_connection = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(m_connection))
            return false;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (; it.rem && screen > 0; --screen)
            xcb_screen_next(&it);
        m_root = it.data->root;
        return true;
    }
    bool isOpen() const { return m_root != 0; }

    // A window manager announces itself on the root window.
    bool hasWindowManager() { return isOpen() && !windows(m_root, "_NET_SUPPORTING_WM_CHECK").isEmpty(); }

    quint32 transientFor(WId window) { return windows(window, "WM_TRANSIENT_FOR").value(0); }
    // The managed windows, bottom to top.
    QVector<quint32> stacking() { return windows(m_root, "_NET_CLIENT_LIST_STACKING"); }
    quint32 activeWindow() { return windows(m_root, "_NET_ACTIVE_WINDOW").value(0); }

    // The window's WM_STATE, as the window manager keeps it (ICCCM):
    // NormalState, IconicState, or WithdrawnState when it has none.
    enum WmState : quint32 { WithdrawnState = 0, NormalState = 1, IconicState = 3 };
    quint32 wmState(WId window) { return values(xcb_window_t(window), "WM_STATE", atom("WM_STATE")).value(0); }
    // Mapped, and all of its ancestors (the window manager's frame) too.
    bool isViewable(WId window)
    {
        xcb_get_window_attributes_reply_t *reply = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, xcb_window_t(window)), nullptr);
        const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        free(reply);
        return viewable;
    }

    // The top-level windows of a process, as it names itself on them.
    QVector<quint32> windowsOf(qint64 pid)
    {
        QVector<quint32> list;
        for (quint32 window : windows(m_root, "_NET_CLIENT_LIST")) {
            if (values(window, "_NET_WM_PID", XCB_ATOM_CARDINAL).value(0) == quint32(pid))
                list << window;
        }
        return list;
    }

    // What a window manager sends for Alt+F4 or its close button: the
    // WM_DELETE_WINDOW protocol message.
    void closeRequest(WId window)
    {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = xcb_window_t(window);
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&event));
        roundTrip();
    }

    // A round trip through the window manager: it answers a frame-extents
    // request for a window of ours only after all it was asked before, and
    // the server has carried out all it did meanwhile once the answer shows.
    bool syncWithWindowManager()
    {
        const xcb_window_t probe = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, probe, m_root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = probe;
        event.type = atom("_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
        roundTrip();
        const bool answered = QTest::qWaitFor(
                [&] { return !values(probe, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).isEmpty(); }, 20000);
        xcb_destroy_window(m_connection, probe);
        roundTrip();
        return answered;
    }

    // A left click at a global position, as the pointer makes it.
    void click(const QPoint &at) { drag(at, at); }

    // A point of a window on the screen as the server has it now: the
    // client's own idea (QWindow::mapToGlobal) lags behind while the window
    // manager's moves of the window have not reached it yet.
    QPoint onScreen(WId window, const QPoint &local)
    {
        xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
                m_connection,
                xcb_translate_coordinates(m_connection, xcb_window_t(window), m_root, qint16(local.x()),
                                          qint16(local.y())),
                nullptr);
        const QPoint at = reply ? QPoint(reply->dst_x, reply->dst_y) : local;
        free(reply);
        return at;
    }

    // A left press at `from`, the pointer moved in a few steps to `to` with
    // the button held, and released there.
    void drag(const QPoint &from, const QPoint &to)
    {
        move(from);
        xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        if (from != to) {
            constexpr int kSteps = 8;
            for (int step = 1; step <= kSteps; ++step)
                move(from + (to - from) * step / kSteps);
        }
        xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        roundTrip();
    }

private:
    void move(const QPoint &at)
    {
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, qint16(at.x()),
                            qint16(at.y()), 0);
    }

    // The server has taken every request sent before this returns.
    void roundTrip() { free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                m_connection, xcb_intern_atom(m_connection, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }

    // A property of window type (a list of windows).
    QVector<quint32> windows(xcb_window_t window, const char *property)
    {
        return values(window, property, XCB_ATOM_WINDOW);
    }

    // A property of 32-bit values of the given type.
    QVector<quint32> values(xcb_window_t window, const char *property, xcb_atom_t type)
    {
        QVector<quint32> list;
        if (!isOpen())
            return list;
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, window, atom(property), type, 0, 4096), nullptr);
        if (reply && reply->format == 32) {
            const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply));
            const int count = xcb_get_property_value_length(reply) / 4;
            for (int i = 0; i < count; ++i)
                list << values[i];
        }
        free(reply);
        return list;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
};

// Counts the mouse presses a window takes (a window blocked by a modal one
// takes none).
class PressCounter : public QObject
{
public:
    using QObject::QObject;
    int presses = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class tst_Windows : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    FramelessQuickWindow *m_main = nullptr;
    // The window the outside room logic opens the room settings in.
    QQuickWindow *m_settings = nullptr;
    QStringList m_warnings;
    XServer m_x;
    // A window a document of the room settings window makes with no
    // declaration and no Loader: Qt gives it no transient parent.
    QQuickWindow *m_madeInSettings = nullptr;
    // The profile's CP cards, declared in an item of the main window.
    QQuickItem *m_cpList = nullptr;

    QObject *contextObject(const char *name) const { return road::contextObject(m_main->engine(), name); }

    QQuickItem *mainItem(const QString &name) const { return road::itemNamed(m_main->contentItem(), name); }

    // Shows the main view's page index and waits until it is loaded: built
    // in the background, its windows take their declared visibility only
    // when the build completes, which would hide one shown before.
    bool showPage(int index, const QString &document)
    {
        contextObject("mainView")->setProperty("currentIndex", index);
        return QTest::qWaitFor([&] {
            QQuickItem *loader = mainItem(QStringLiteral("pageLoader"));
            auto *page = loader ? loader->property("item").value<QObject *>() : nullptr;
            return loader->property("status").toInt() == 1 && page
                   && QString::fromLatin1(page->metaObject()->className()).startsWith(document + QLatin1String("_QML"));
        }, 20000);
    }

    // Opens a secondary window the way the client opens it; returns it shown.
    QQuickWindow *open(QString which)
    {
        const auto emitOn = [this](const char *object, const char *signal) {
            QMetaObject::invokeMethod(contextObject(object), signal);
        };
        const auto showChild = [](QQuickWindow *parent, const QString &name) -> QQuickWindow * {
            if (!parent)
                return nullptr;
            for (QQuickWindow *window : parent->findChildren<QQuickWindow *>()) {
                if (window->objectName() == name
                    || QString::fromLatin1(window->metaObject()->className()).startsWith(name + QLatin1String("_QML"))) {
                    QMetaObject::invokeMethod(window, "showAndActive");
                    return window;
                }
            }
            return nullptr;
        };
        if (which == QLatin1String("myGuild"))
            emitOn("mainWindow", "sigShowMyGuid");
        else if (which == QLatin1String("inviteGuild"))
            emitOn("mainWindow", "sigShowInviteGuid");
        else if (which == QLatin1String("orderRecord"))
            emitOn("mainWindow", "sigShowOrderRecord");
        else if (which == QLatin1String("bossOrderRecord"))
            emitOn("mainWindow", "sigShowBossOrderRecord");
        else if (which == QLatin1String("complaintView"))
            return showChild(open(QStringLiteral("orderRecord")), which);
        else if (which == QLatin1String("EditComplaintView"))
            return showChild(open(QStringLiteral("complaintView")), which);
        else if (which == QLatin1String("protocolView"))
            return showChild(open(QStringLiteral("inviteGuild")), which);
        else if (which == QLatin1String("dispatchHall") || which == QLatin1String("matchHostView")) {
            if (!showPage(6, QStringLiteral("OrderRoom")))
                return nullptr;
            // The page may still be building: asked again until it answers.
            const char *signal = which == QLatin1String("dispatchHall") ? "sigShowQmlDispatchHall" : "sigShowQmlPushView";
            const bool shown = QTest::qWaitFor([&] {
                emitOn("orderRoom", signal);
                QQuickWindow *window = windowNamed(which);
                return window && window->isVisible();
            });
            if (!shown)
                return nullptr;
        } else if (which == QLatin1String("picker"))
            return showChild(m_settings, which);
        else if (which == QLatin1String("madeInSettings"))
            QMetaObject::invokeMethod(m_madeInSettings, "showAndActive");
        else if (which == QLatin1String("afterAgree")) {
            // "同意" on an invitation whose guild terms are not accepted yet.
            if (!open(QStringLiteral("inviteGuild")))
                return nullptr;
            QMetaObject::invokeMethod(contextObject("inviteGuildModel"), "addGuild", Q_ARG(QVariant, QStringLiteral("1")),
                                      Q_ARG(QVariant, QStringLiteral("2")), Q_ARG(QVariant, 1), Q_ARG(QVariant, 0));
            which = QStringLiteral("protocolView");
        } else if (which == QLatin1String("giftBoxWindow"))
            QMetaObject::invokeMethod(contextObject("hostAnswers"), "openWindow", Q_ARG(QString, QStringLiteral("GiftBoxWindow")));
        else if (which == QLatin1String("sessionMenu")) {
            // The message centre's menu, asked for at the screen's origin.
            QObject *table = nullptr;
            QMetaObject::invokeMethod(contextObject("hostAnswers"), "table", Q_RETURN_ARG(QObject *, table),
                                      Q_ARG(QString, QStringLiteral("detailModel")));
            if (!table)
                return nullptr;
            QMetaObject::invokeMethod(table, "_open", Q_ARG(QVariant, QStringLiteral("SessionMenu")), Q_ARG(QVariant, 0),
                                      Q_ARG(QVariant, 0), Q_ARG(QVariant, false));
        } else if (which == QLatin1String("noblePopup")) {
            QObject *popup = contextObject("nobleLogicHandler")->property("noblePopup").value<QObject *>();
            popup->setProperty("visible", true);
            which = QStringLiteral("NoblePopupView");
        } else if (which == QLatin1String("cardMenu")) {
            QMetaObject::invokeMethod(m_cpList, "entryClicked", Q_ARG(QVariant, QVariant::fromValue<QObject *>(m_cpList)),
                                      Q_ARG(QVariant, 1), Q_ARG(QVariant, QStringLiteral("https://example.invalid/house")),
                                      Q_ARG(QVariant, QStringLiteral("https://example.invalid/info")));
        }
        else if (which == QLatin1String("CheckBigMap"))
            QMetaObject::invokeMethod(contextObject("QmlSignalManager"), "showBigImage",
                                      Q_ARG(QString, QStringLiteral("qrc:/host/sample/avatar.png")));
        QQuickWindow *window = windowNamed(which);
        return window && window->isVisible() ? window : nullptr;
    }

    QWindow *openerNamed(const QString &name)
    {
        if (name == QLatin1String("main"))
            return m_main;
        if (name == QLatin1String("settings"))
            return m_settings;
        return windowNamed(name);
    }

    // A point of the main window that no secondary window covers: the
    // bottom of the navigation bar.
    QPoint mainBareSpot() const { return QPoint(100, m_main->height() - 40); }

    // What a user's click on the main window does: under a window manager a
    // real click, which the window manager turns into focus; elsewhere the
    // activation the window system reports for it, and the click.
    void clickMainWindow()
    {
        if (m_x.hasWindowManager()) {
            m_x.click(m_x.onScreen(m_main->winId(), mainBareSpot()));
            return;
        }
        m_main->requestActivate();
        QTest::mouseClick(m_main, Qt::LeftButton, {}, mainBareSpot());
    }

    SessionDragOut *dragOut() const { return qobject_cast<SessionDragOut *>(contextObject("sessionDragOut")); }

    // A window made with no parent, shown: a dragged-out session (with its
    // top-left at `at`) or the room helper.
    QQuickWindow *openOwn(const QString &which, const QPoint &at = QPoint(300, 150))
    {
        if (which == QLatin1String("dragOut")) {
            QObject *window = dragOut()->open(QStringLiteral("ZVSessionManager.listModel"), QStringLiteral("20001"), at);
            return qobject_cast<QQuickWindow *>(window);
        }
        QQuickItem *popOut = mainItem(QStringLiteral("popOutButton"));
        if (!popOut)
            return nullptr;
        QMetaObject::invokeMethod(popOut, "clicked");
        QQuickWindow *helper = windowNamed(QStringLiteral("RoomHelper"));
        return helper && helper->isVisible() ? helper : nullptr;
    }

    // The centre of a window's item in screen coordinates.
    static QPoint centreOf(QQuickItem *item)
    {
        return item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // The main window back as it was: shown, not minimised, where it stood.
    void restoreMainWindow()
    {
        if (!m_main->isVisible() || (m_main->windowStates() & Qt::WindowMinimized))
            m_main->showNormal();
        QTRY_VERIFY(m_main->isVisible() && !(m_main->windowStates() & Qt::WindowMinimized));
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        if (m_x.hasWindowManager())
            QTRY_COMPARE(m_x.wmState(m_main->winId()), quint32(XServer::NormalState));
        m_main->setPosition(kMainAt);
        QTRY_COMPARE(m_main->position(), kMainAt);
    }

    void hideSecondaryWindows()
    {
        for (FramelessQuickWindow *window : dragOut()->windows())
            delete window;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window != m_main && window != m_settings && window->isVisible())
                window->hide();
        }
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        g_previousHandler = qInstallMessageHandler(collectRuntimeWarnings);
        registerQmlTypes();
        IM::ins()->Init(ImSdkType::Nim, ImEnv(0), m_dir.path() + QStringLiteral("/log/NIM/"));

        // The main window as the host opens it after sign-in, then moved
        // away from the origin, where an unplaced window would open.
        m_main = Host::showMainWindow();
        QVERIFY(m_main);
        connect(m_main->engine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &list) {
            for (const QQmlError &w : list) {
                if (!QmlTestSetup::isIgnorable(w.toString()))
                    m_warnings << w.toString();
            }
        });
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        m_main->setPosition(kMainAt);
        QTRY_COMPARE(m_main->position(), kMainAt);
        // The host builds the main window's own windows once its first frame is out.
        QTRY_VERIFY_WITH_TIMEOUT(windowNamed(QStringLiteral("bossOrderRecord")), 20000);
        // Its order tabs, built in the background too, come in showing the
        // model's tab and ask for no list on their own.
        QQuickItem *tabs = nullptr;
        QTRY_VERIFY((tabs = road::itemNamed(windowNamed(QStringLiteral("bossOrderRecord"))->contentItem(),
                                            QStringLiteral("orderTabs")))
                    && tabs->property("count").toInt() == 4);
        QTRY_COMPARE(tabs->property("currentIndex").toInt(), 0);
        QTest::qWait(50);
        QCOMPARE(tabs->property("currentIndex").toInt(), 0);
        QCOMPARE(CallLog::instance()->countOf(QStringLiteral("BossOrderRecordModel"), QStringLiteral("getXdList")), 0);

        // The room settings window of the outside room logic, with its privacy page.
        m_settings = new QQuickWindow;
        m_settings->setObjectName(QStringLiteral("roomSettings"));
        m_settings->setTransientParent(m_main);
        QQmlComponent page(m_main->engine(), QUrl(QStringLiteral("qrc:/qml/ChatRoom/roomsetting/RoomPrivacyPage.qml")));
        auto *pageItem = qobject_cast<QQuickItem *>(page.create());
        QVERIFY2(pageItem, qPrintable(page.errorString()));
        pageItem->setParent(m_settings);
        pageItem->setParentItem(m_settings->contentItem());
        m_settings->setGeometry(QRect(kMainAt + QPoint(700, 120), QSize(520, 555)));
        m_settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_settings));

        QQmlComponent made(m_main->engine());
        made.setData("import QtQuick 2.12\nimport QtQuick.Window 2.12\n"
                     "Window { objectName: \"madeInSettings\"; width: 240; height: 150;"
                     " flags: Qt.FramelessWindowHint | Qt.Window;"
                     " function showAndActive() { show(); requestActivate() } }",
                     QUrl(QStringLiteral("qrc:/tests/MadeInSettings.qml")));
        m_madeInSettings = qobject_cast<QQuickWindow *>(made.create());
        QVERIFY2(m_madeInSettings, qPrintable(made.errorString()));
        static_cast<QObject *>(m_madeInSettings)->setParent(pageItem);

        // The room page, built in the background, declares the noble pop-up.
        QTRY_VERIFY_WITH_TIMEOUT(windowNamed(QStringLiteral("NoblePopupView")), 20000);
        // The profile's CP cards, as the profile page declares them.
        QQmlComponent cards(m_main->engine());
        cards.setData("import QtQuick 2.12\nimport \"HomePage\"\nCPListView { width: 600; height: 300; visible: false }",
                      QUrl(QStringLiteral("qrc:/qml/MainSpace/Cards.qml")));
        m_cpList = qobject_cast<QQuickItem *>(cards.create());
        QVERIFY2(m_cpList, qPrintable(cards.errorString()));
        m_cpList->setParent(m_main->contentItem());
        m_cpList->setParentItem(m_main->contentItem());

        if (m_x.open())
            qInfo("on X, with%s a window manager", m_x.hasWindowManager() ? "" : "out");
    }

    void cleanupTestCase()
    {
        hideSecondaryWindows();
        delete m_settings;
        m_settings = nullptr;
        nimsim_demo_peers(0, 0);
        qInstallMessageHandler(g_previousHandler);
    }

    void init()
    {
        CallLog::instance()->clear();
        m_warnings.clear();
        g_runtimeWarnings.clear();
    }

    void cleanup()
    {
        hideSecondaryWindows();
        // A case that failed half-way leaves no minimised main window behind.
        if (!m_main->isVisible() || (m_main->windowStates() & Qt::WindowMinimized))
            restoreMainWindow();
        QTest::qWait(20);
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
        QVERIFY2(g_runtimeWarnings.isEmpty(), qPrintable(g_runtimeWarnings.join(QLatin1Char('\n'))));
    }

    void secondaryWindowsOpenOverTheirOpener_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("opener");
        QTest::newRow("我的公会") << "myGuild" << "main";
        QTest::newRow("邀请公会") << "inviteGuild" << "main";
        QTest::newRow("guild terms") << "protocolView" << "inviteGuild";
        QTest::newRow("点单记录") << "orderRecord" << "main";
        QTest::newRow("complaint detail") << "complaintView" << "orderRecord";
        QTest::newRow("complaint form") << "EditComplaintView" << "complaintView";
        QTest::newRow("我的订单") << "bossOrderRecord" << "main";
        QTest::newRow("尊享接单") << "dispatchHall" << "main";
        QTest::newRow("请选择派单类型") << "matchHostView" << "main";
        QTest::newRow("选择好友") << "picker" << "settings";
        QTest::newRow("温馨提示 after 同意") << "afterAgree" << "inviteGuild";
        QTest::newRow("made in the settings window") << "madeInSettings" << "settings";
        QTest::newRow("礼物") << "giftBoxWindow" << "main";
    }

    void secondaryWindowsOpenOverTheirOpener()
    {
        QFETCH(QString, window);
        QFETCH(QString, opener);
        QQuickWindow *shown = open(window);
        QVERIFY2(shown, qPrintable(window + QLatin1String(" did not open")));
        QWindow *expected = openerNamed(opener);
        QVERIFY(expected);
        QCOMPARE(describe(shown->transientParent()), describe(expected));
        // What the window manager reads to keep the window above its opener.
        if (m_x.isOpen())
            QTRY_COMPARE(m_x.transientFor(shown->winId()), quint32(expected->winId()));
        const QPoint offset = shown->frameGeometry().center() - expected->frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 1,
                 qPrintable(QStringLiteral("%1 over %2").arg(describe(shown), describe(expected))));

        // Closed as its close button closes it, then shown again after its
        // opener moved, it opens over it again, where the window system put
        // it once it is on the screen.
        shown->close();
        const QPoint openerAt = expected->position();
        expected->setPosition(openerAt + QPoint(-40, 30));
        QTRY_VERIFY(!shown->isVisible());
        QTRY_COMPARE(expected->position(), openerAt + QPoint(-40, 30));
        QMetaObject::invokeMethod(shown, "showAndActive");
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        if (m_x.hasWindowManager())
            QTRY_VERIFY(m_x.stacking().contains(quint32(shown->winId())));
        const auto centred = [&] {
            return (shown->frameGeometry().center() - expected->frameGeometry().center()).manhattanLength() <= 1;
        };
        QTRY_VERIFY2(centred(), qPrintable(QStringLiteral("%1 over %2").arg(describe(shown), describe(expected))));
        expected->setPosition(openerAt);
        QTRY_COMPARE(expected->position(), openerAt);
    }

    void aWindowPlacedByItsDocumentStaysThere()
    {
        QQuickWindow *hall = open(QStringLiteral("dispatchHall"));
        QVERIFY(hall);
        hall->hide();
        // The user dragged it aside before closing it.
        hall->setPosition(QPoint(20, 30));
        QMetaObject::invokeMethod(hall, "showAndActive");
        QCOMPARE(hall->position(), QPoint(20, 30));
    }

    // close() destroys a window's native window, and with it the window's
    // place: the native window made anew comes back at the origin or where
    // Qt last heard of it, which misses a move the window system has not
    // reported yet. Shown again, the window is where it was when its native
    // window went (also when it was moved while hidden, when no hide comes
    // with the close), not centred again.
    void aClosedWindowComesBackWhereItWas_data()
    {
        QTest::addColumn<bool>("movedWhileHidden");
        QTest::newRow("moved, then closed") << false;
        QTest::newRow("hidden, moved, then closed") << true;
    }

    void aClosedWindowComesBackWhereItWas()
    {
        QFETCH(bool, movedWhileHidden);
        QQuickWindow *window = open(QStringLiteral("myGuild"));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QPoint centred = window->position();
        const QPoint aside = centred + QPoint(-60, 45);
        if (movedWhileHidden)
            window->hide();
        // Closed in the same turn of the event loop as the move.
        window->setPosition(aside);
        QCOMPARE(window->position(), aside);
        window->close();
        QVERIFY(!window->handle());
        QMetaObject::invokeMethod(window, "showAndActive");
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (m_x.hasWindowManager())
            QTRY_VERIFY(m_x.stacking().contains(quint32(window->winId())));
        QTRY_COMPARE(window->position(), aside);
        // Where it opens for the other cases: centred.
        window->hide();
        window->setPosition(centred);
        QTRY_COMPARE(window->position(), centred);
    }

    // A window manager may map a window at the place where its native
    // window was made (the origin) instead of where the placement put it
    // before the window was mapped: the first exposure puts it back.
    void aWindowMappedAtTheOriginIsPutBack()
    {
        // Stands for that window manager: sees the show after the placement.
        class AtTheOrigin : public QObject
        {
        public:
            using QObject::QObject;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Show)
                    static_cast<QWindow *>(watched)->setPosition(0, 0);
                return false;
            }
        };
        QQuickWindow *window = windowNamed(QStringLiteral("myGuild"));
        QVERIFY(window);
        AtTheOrigin wm;
        window->installEventFilter(&wm);
        QVERIFY(open(QStringLiteral("myGuild")));
        window->removeEventFilter(&wm);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto centred = [&] {
            return (window->frameGeometry().center() - m_main->frameGeometry().center()).manhattanLength() <= 1;
        };
        QTRY_VERIFY2(centred(), qPrintable(describe(window)));
    }

    void popUpsPlaceThemselvesAndCloseOnAClickElsewhere_data()
    {
        QTest::addColumn<QString>("popUp");
        QTest::addColumn<QString>("flag");
        QTest::newRow("查看大图") << "CheckBigMap" << "";
        QTest::newRow("noble pop-up") << "noblePopup" << "visible";
        QTest::newRow("CP card menu") << "cardMenu" << "";
        QTest::newRow("session menu") << "sessionMenu" << "";
    }

    // A pop-up has no transient parent (else it would count as active while
    // the window under it is), is where its document put it, inside the
    // screen, and goes when the user clicks the main window.
    void popUpsPlaceThemselvesAndCloseOnAClickElsewhere()
    {
        QFETCH(QString, popUp);
        QFETCH(QString, flag);
        QQuickWindow *window = open(popUp);
        QVERIFY2(window, qPrintable(popUp + QLatin1String(" did not open")));
        QCOMPARE(describe(window->transientParent()), QStringLiteral("none"));
        // Asked for at the screen's origin, it opens there, not over a window.
        if (popUp == QLatin1String("sessionMenu"))
            QCOMPARE(window->position(), QPoint(0, 0));
        QTRY_VERIFY2_WITH_TIMEOUT(window->isActive(), qPrintable(describe(QGuiApplication::focusWindow())), 10000);

        clickMainWindow();
        QTRY_VERIFY2_WITH_TIMEOUT(!window->isVisible(), qPrintable(describe(QGuiApplication::focusWindow())), 10000);
        QObject *popup = contextObject("nobleLogicHandler")->property("noblePopup").value<QObject *>();
        if (!flag.isEmpty())
            QTRY_VERIFY(!popup->property(qPrintable(flag)).toBool());
    }

    // A menu asked for at a button near the screen's edge opens inside the
    // screen, whoever placed it.
    void menusStayInsideTheScreen_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::newRow("CP card menu") << "cardMenu";
        QTest::newRow("session menu") << "sessionMenu";
    }

    void menusStayInsideTheScreen()
    {
        QFETCH(QString, menu);
        const QRect screen = m_main->screen()->availableGeometry();
        // The button's point: the screen's bottom right corner.
        const QPoint corner = screen.bottomRight();
        QQuickWindow *window = nullptr;
        if (menu == QLatin1String("cardMenu")) {
            m_cpList->setPosition(m_cpList->parentItem()->mapFromGlobal(corner) - QPointF(m_cpList->width() / 2, m_cpList->height()));
            window = open(menu);
        } else {
            QObject *table = nullptr;
            QMetaObject::invokeMethod(contextObject("hostAnswers"), "table", Q_RETURN_ARG(QObject *, table),
                                      Q_ARG(QString, QStringLiteral("detailModel")));
            QVERIFY(table);
            QMetaObject::invokeMethod(table, "_open", Q_ARG(QVariant, QStringLiteral("SessionMenu")), Q_ARG(QVariant, corner.x()),
                                      Q_ARG(QVariant, corner.y()), Q_ARG(QVariant, false));
            window = windowNamed(menu);
        }
        m_cpList->setPosition(QPointF(0, 0));
        QVERIFY2(window && window->isVisible(), qPrintable(menu + QLatin1String(" did not open")));
        QTRY_VERIFY2(screen.contains(window->frameGeometry()), qPrintable(describe(window)));
    }

    // A window-modal window blocks its opener alone: a window outside its
    // opener's family (a pop-up) still takes clicks.
    void modalWindowsBlockWhatTheirDocumentsSay_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("modality");
        QTest::newRow("我的公会") << "myGuild" << int(Qt::WindowModal);
        QTest::newRow("公会邀请") << "inviteGuild" << int(Qt::WindowModal);
        QTest::newRow("点单记录") << "orderRecord" << int(Qt::WindowModal);
        QTest::newRow("请选择派单类型") << "matchHostView" << int(Qt::WindowModal);
        QTest::newRow("选择好友") << "picker" << int(Qt::ApplicationModal);
    }

    void modalWindowsBlockWhatTheirDocumentsSay()
    {
        QFETCH(QString, window);
        QFETCH(int, modality);
        QQuickWindow *shown = open(window);
        QVERIFY2(shown, qPrintable(window + QLatin1String(" did not open")));
        QCOMPARE(int(shown->modality()), modality);
        QCOMPARE(QGuiApplication::modalWindow(), shown);

        QQuickWindow free;
        free.setFlags(Qt::Tool | Qt::FramelessWindowHint);
        free.setGeometry(QRect(m_main->position() + QPoint(20, 20), QSize(80, 60)));
        PressCounter counter;
        free.installEventFilter(&counter);
        free.show();
        QVERIFY(QTest::qWaitForWindowExposed(&free));
        QTest::mouseClick(&free, Qt::LeftButton, {}, QPoint(40, 30));
        QCOMPARE(counter.presses, modality == Qt::WindowModal ? 1 : 0);
    }

    // Under a window manager: a click on the opener leaves the window above
    // it (the window manager's stacking, bottom to top), modal or not.
    void aClickOnTheOpenerLeavesTheWindowAbove_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("我的订单") << "bossOrderRecord";
        QTest::newRow("我的公会 (window-modal)") << "myGuild";
    }

    void aClickOnTheOpenerLeavesTheWindowAbove()
    {
        if (!m_x.hasWindowManager())
            QSKIP("needs X with a window manager: scripts/under-wm runs this test so");
        QFETCH(QString, window);
        QQuickWindow *shown = open(window);
        QVERIFY2(shown, qPrintable(window + QLatin1String(" did not open")));
        const auto above = [&] {
            const QVector<quint32> stack = m_x.stacking();
            const int at = stack.indexOf(quint32(shown->winId()));
            return at >= 0 && at > stack.indexOf(quint32(m_main->winId()));
        };
        QTRY_VERIFY_WITH_TIMEOUT(above(), 10000);

        // A window that nothing blocks, away from the main window, takes the
        // focus first, so that the window manager's answer to the click on
        // the main window shows.
        QQuickWindow elsewhere;
        elsewhere.setFlags(Qt::Tool | Qt::FramelessWindowHint);
        elsewhere.setGeometry(QRect(QPoint(10, 10), QSize(120, 70)));
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
        // The window manager acts on what the client asked before (the
        // opened window's own activation, the new window's mapping) ahead
        // of the click; a late activation would otherwise take the focus
        // back from `elsewhere` after the click gave it.
        QVERIFY(m_x.syncWithWindowManager());
        m_x.click(m_x.onScreen(elsewhere.winId(), QPoint(60, 35)));
        QTRY_COMPARE_WITH_TIMEOUT(m_x.activeWindow(), quint32(elsewhere.winId()), 10000);
        QVERIFY(m_x.syncWithWindowManager());
        // On two busy cores openbox now and then takes no notice of a click
        // on the main window (the focus stays on `elsewhere`; why is not
        // known). What is under test is the stacking once the window
        // manager has answered a click, so the click is made again, within
        // the same ten seconds, until it answers.
        bool answered = false;
        for (int click = 0; click < 3 && !answered; ++click) {
            m_x.click(m_x.onScreen(m_main->winId(), mainBareSpot()));
            answered = QTest::qWaitFor([&] { return m_x.activeWindow() != quint32(elsewhere.winId()); }, 3333);
        }
        QVERIFY2(answered, "the window manager took no notice of a click on the main window");
        QVERIFY2(above(), qPrintable(describe(shown) + QLatin1String(" went behind the main window")));
    }

    void aWindowModalWindowBlocksTheMainWindowOnlyWhileShown()
    {
        // A click on the title bar's settings button reaches its object.
        QQuickItem *button = mainItem(QStringLiteral("settingButton"));
        QVERIFY(button);
        const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        const auto clickedThrough = [&] {
            CallLog::instance()->clear();
            QTest::mouseClick(m_main, Qt::LeftButton, {}, at);
            return CallLog::instance()->countOf(QStringLiteral("mainTitleBar"), QStringLiteral("setting")) > 0;
        };
        QVERIFY2(clickedThrough(), "the main window takes no click to begin with");

        QQuickWindow *record = open(QStringLiteral("orderRecord"));
        QVERIFY(record);
        QCOMPARE(record->modality(), Qt::WindowModal);
        QVERIFY2(!clickedThrough(), "the main window took a click under the modal window");
        // The window's own close button closes it.
        QQuickItem *close = road::itemNamed(record->contentItem(), QStringLiteral("closeButton"));
        QVERIFY(close);
        QTest::mouseClick(record, Qt::LeftButton, {},
                          close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
        QTRY_VERIFY(!record->isVisible());
        QVERIFY2(clickedThrough(), "the main window stays blocked after the modal window closed");

        // The room settings window is not the modal window's parent: it
        // stays usable while the main window is blocked.
        QVERIFY(open(QStringLiteral("myGuild")));
        QQuickWindow *picker = open(QStringLiteral("picker"));
        QVERIFY(picker);
        QCOMPARE(QGuiApplication::modalWindow(), picker);
    }

    void aCountdownReachingZeroWhileItsWindowCloses()
    {
        auto *orders = qobject_cast<OrderListModelFake *>(contextObject("orderListModel"));
        QVERIFY(orders);
        QObject *model = contextObject("BossOrderRecordModel");
        model->setProperty("pageNo", 0);
        QQuickWindow *window = open(QStringLiteral("bossOrderRecord"));
        QVERIFY(window);
        // Every waiting order has one second left: each row's first tick
        // ends its countdown and asks for the list, which recreates the rows.
        QVector<QVariantMap> rows = OrderListModelFake::samples();
        for (QVariantMap &row : rows) {
            if (row.value(QStringLiteral("remaintime")).toInt() > 0)
                row[QStringLiteral("remaintime")] = 1;
        }
        orders->setRows(rows);
        window->close();
        QTRY_VERIFY(CallLog::instance()->countOf(QStringLiteral("BossOrderRecordModel"), QStringLiteral("getXdList")) > 0);
        // Rows released in between ticked no more.
        orders->setRows(rows);
        orders->setRows(rows);
        QTest::qWait(1200);
    }

    void theMessageCentreSwitchingSessionsQuickly()
    {
        QVERIFY(showPage(4, QStringLiteral("IMMainPage")));
        // The im library's tab, whose rows open sessions.
        SessionListModel *sessions = nullptr;
        for (const char *name : {"ZVSessionManager", "QuorvelSessionManager", "OLMSessionManager"}) {
            auto *manager = qobject_cast<SessionManager *>(contextObject(name));
            auto *list = manager ? qobject_cast<SessionListModel *>(manager->listModel()) : nullptr;
            if (list && (!sessions || list->rowCount() > sessions->rowCount()))
                sessions = list;
        }
        QVERIFY(sessions);
        QStringList ids;
        for (int row = 0; row < sessions->rowCount(); ++row)
            ids << sessions->data(sessions->index(row), SessionListModel::SessionId).toString();
        QVERIFY2(ids.size() >= 3, qPrintable(QString::number(ids.size())));
        for (int round = 0; round < 3; ++round) {
            for (const QString &id : qAsConst(ids)) {
                sessions->onItemClicked(id);
                QCoreApplication::processEvents();
            }
        }
        QTest::qWait(300);
        // Away from the message centre while its pages still build, and back.
        for (int round = 0; round < 3; ++round) {
            contextObject("mainView")->setProperty("currentIndex", 0);
            QCoreApplication::processEvents();
            contextObject("mainView")->setProperty("currentIndex", 4);
            sessions->onItemClicked(ids.at(round % ids.size()));
            QCoreApplication::processEvents();
        }
        QTest::qWait(300);
        contextObject("mainView")->setProperty("currentIndex", 0);
    }

    // The title bar's close, and the window manager's close request (Alt+F4,
    // WM_DELETE_WINDOW), with "最小化到托盘" chosen on the settings page: the
    // window goes to the tray where the desktop has one, else it is
    // minimised; it is never closed, and comes back.
    void theCloseFollowsTheSettingsChoice_data()
    {
        QTest::addColumn<bool>("byWindowManager");
        QTest::newRow("the title bar's close") << false;
        QTest::newRow("the window manager's close request") << true;
    }

    void theCloseFollowsTheSettingsChoice()
    {
        QFETCH(bool, byWindowManager);
        QObject *settings = contextObject("sysSettingModel");
        QVERIFY(QMetaObject::invokeMethod(settings, "closeOption", Q_ARG(QVariant, 1)));
        QCOMPARE(settings->property("closeOpt").toInt(), 1);
        const WId native = m_main->winId();
        if (!byWindowManager) {
            QVERIFY(QMetaObject::invokeMethod(contextObject("mainTitleBar"), "close"));
        } else if (m_x.hasWindowManager()) {
            QTRY_COMPARE(m_x.wmState(native), quint32(XServer::NormalState));
            m_x.closeRequest(native);
        } else {
            // What Qt makes of the request.
            QCloseEvent close;
            QCoreApplication::sendEvent(m_main, &close);
        }
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            QSystemTrayIcon *tray = nullptr;
            QTRY_VERIFY((tray = m_main->findChild<QSystemTrayIcon *>()) && tray->isVisible());
            QVERIFY(!m_main->isVisible());
            emit tray->activated(QSystemTrayIcon::Trigger);
        } else {
            QTRY_VERIFY(m_main->windowStates() & Qt::WindowMinimized);
            QVERIFY(m_main->isVisible());
            if (m_x.hasWindowManager())
                QTRY_COMPARE(m_x.wmState(native), quint32(XServer::IconicState));
        }
        // Never closed: the same native window.
        QVERIFY(m_main->handle());
        QCOMPARE(m_main->winId(), native);
        restoreMainWindow();
    }

    // A window made with no parent is a window of its own: a plain window
    // with no transient parent, so the window manager reads no
    // WM_TRANSIENT_FOR and gives it a task-bar entry of its own.
    void windowsOfTheirOwnAreNoDialogs_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("dragged-out session") << "dragOut";
        QTest::newRow("房间助手") << "roomHelper";
    }

    void windowsOfTheirOwnAreNoDialogs()
    {
        QFETCH(QString, window);
        QQuickWindow *shown = openOwn(window);
        QVERIFY2(shown, qPrintable(window + QLatin1String(" did not open")));
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCOMPARE(describe(shown->transientParent()), QStringLiteral("none"));
        QCOMPARE(shown->type(), Qt::Window);
        if (m_x.hasWindowManager())
            QTRY_COMPARE(m_x.wmState(shown->winId()), quint32(XServer::NormalState));
        if (m_x.isOpen())
            QCOMPARE(m_x.transientFor(shown->winId()), quint32(0));
    }

    // Under a window manager: a window of its own is minimised by itself,
    // and left as it is when the main window is minimised (the room helper
    // pinned on top of other windows stays on the screen).
    void minimisingOneLeavesTheOther_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("minimiseMain"); // else the window's own minimise button
        QTest::addColumn<bool>("pinned");
        QTest::newRow("dragged-out session, its minimise button") << "dragOut" << false << false;
        QTest::newRow("dragged-out session, the main window minimised") << "dragOut" << true << false;
        QTest::newRow("房间助手 pinned on top, the main window minimised") << "roomHelper" << true << true;
    }

    void minimisingOneLeavesTheOther()
    {
        if (!m_x.hasWindowManager())
            QSKIP("needs X with a window manager: scripts/under-wm runs this test so");
        QFETCH(QString, window);
        QFETCH(bool, minimiseMain);
        QFETCH(bool, pinned);
        QQuickWindow *shown = openOwn(window);
        QVERIFY2(shown, qPrintable(window + QLatin1String(" did not open")));
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QTRY_COMPARE(m_x.wmState(shown->winId()), quint32(XServer::NormalState));
        QTRY_COMPARE(m_x.wmState(m_main->winId()), quint32(XServer::NormalState));
        if (pinned) {
            // The user pins it with its pin button.
            QQuickItem *pin = road::itemNamed(shown->contentItem(), QStringLiteral("pinButton"));
            QVERIFY(pin);
            m_x.click(centreOf(pin));
            QTRY_VERIFY(shown->flags() & Qt::WindowStaysOnTopHint);
            QTRY_VERIFY(shown->isExposed());
        }

        QQuickWindow *minimised = minimiseMain ? static_cast<QQuickWindow *>(m_main) : shown;
        QQuickWindow *other = minimiseMain ? shown : static_cast<QQuickWindow *>(m_main);
        QQuickItem *button = nullptr;
        if (minimiseMain) {
            button = mainItem(QStringLiteral("minimizeButton"));
        } else {
            QQuickItem *page = nullptr;
            QTRY_VERIFY((page = road::itemNamed(shown->contentItem(), QStringLiteral("page")))
                        && (page = page->property("item").value<QQuickItem *>()));
            button = road::itemNamed(page, QStringLiteral("miniButton"));
        }
        QVERIFY(button);
        m_x.click(centreOf(button));
        QTRY_COMPARE_WITH_TIMEOUT(m_x.wmState(minimised->winId()), quint32(XServer::IconicState), 10000);
        // All the window manager did for that minimise is done.
        QVERIFY(m_x.syncWithWindowManager());
        QCOMPARE(m_x.wmState(other->winId()), quint32(XServer::NormalState));
        QVERIFY2(m_x.isViewable(other->winId()), qPrintable(describe(other) + QLatin1String(" left the screen")));

        if (pinned) {
            QQuickItem *pin = road::itemNamed(shown->contentItem(), QStringLiteral("pinButton"));
            pin->setProperty("checked", false);
        }
        if (minimiseMain)
            restoreMainWindow();
    }

    // A session row dragged out of the message centre and dropped opens its
    // window with its top-left at the drop, or as near as keeps all of it on
    // the screen.
    void aDroppedRowOpensItsWindowThere_data()
    {
        QTest::addColumn<QPoint>("drop"); // from the screen's top-left
        QTest::addColumn<QPoint>("expected"); // the same, or from the bottom-right when negative
        QTest::newRow("in the open") << QPoint(400, 200) << QPoint(400, 200);
        QTest::newRow("over the main window") << QPoint(700, 150) << QPoint(700, 150);
        QTest::newRow("by the screen's bottom-right corner") << QPoint(-5, -5) << QPoint(-1, -1);
    }

    void aDroppedRowOpensItsWindowThere()
    {
        if (!m_x.hasWindowManager())
            QSKIP("needs X with a window manager: scripts/under-wm runs this test so");
        QFETCH(QPoint, drop);
        QFETCH(QPoint, expected);
        QVERIFY(showPage(4, QStringLiteral("IMMainPage")));
        const QRect screen = m_main->screen()->availableGeometry();
        const QSize size(727, 708);
        const QPoint at(drop.x() < 0 ? screen.right() + drop.x() : screen.left() + drop.x(),
                        drop.y() < 0 ? screen.bottom() + drop.y() : screen.top() + drop.y());
        const QPoint topLeft(expected.x() < 0 ? screen.right() + 1 - size.width() : screen.left() + expected.x(),
                             expected.y() < 0 ? screen.bottom() + 1 - size.height() : screen.top() + expected.y());

        QQuickItem *list = mainItem(QStringLiteral("sessionList0"));
        QQuickItem *row = nullptr;
        QTRY_VERIFY(list && (row = road::itemsNamed(list, QStringLiteral("nickName")).value(0)) && row->width() > 0);
        const QString nickName = row->property("text").toString();
        m_x.drag(centreOf(row), at);
        FramelessQuickWindow *window = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(!dragOut()->windows().isEmpty() && (window = dragOut()->windows().first()), 10000);
        QCOMPARE(window->title(), nickName);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(m_x.wmState(window->winId()), quint32(XServer::NormalState));
        // Where the window manager put it on the screen.
        QTRY_COMPARE(window->frameGeometry().topLeft(), topLeft);
        QVERIFY2(screen.contains(window->frameGeometry()), qPrintable(describe(window)));
        contextObject("mainView")->setProperty("currentIndex", 0);
    }

    // The window manager's close request (Alt+F4) on a dragged-out session
    // window does what its close button does: the window goes, the session
    // stays open in the message centre.
    void theWindowManagersCloseOnADraggedOutWindow()
    {
        QQuickWindow *shown = openOwn(QStringLiteral("dragOut"));
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QPointer<QQuickWindow> window(shown);
        if (m_x.hasWindowManager()) {
            QTRY_COMPARE(m_x.wmState(shown->winId()), quint32(XServer::NormalState));
            m_x.closeRequest(shown->winId());
        } else {
            // What Qt makes of the request.
            QCloseEvent close;
            QCoreApplication::sendEvent(shown, &close);
        }
        QTRY_VERIFY(window.isNull());
        QVERIFY(dragOut()->windows().isEmpty());
        QVERIFY(m_main->isVisible());
    }

    // The window manager's close request on the main window of a client
    // whose settings say "退出程序" (closeOpt 2): the client quits through its
    // whole stop order and exits 0, releasing the single-instance lock, so a
    // new start runs.
    void theWindowManagersCloseQuitsWhenTheChoiceSaysSo()
    {
        if (!m_x.hasWindowManager())
            QSKIP("needs X with a window manager: scripts/under-wm runs this test so");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QFile settings(home.filePath(QStringLiteral("settings.ini")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\ncloseOpt=2\n");
        settings.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUORVEL_SETTINGS"), settings.fileName());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        // The single-instance lock lies here: the second start meets it.
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("run")));
        QFile::setPermissions(home.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("RENDSURE_RESULT"), QStringLiteral("ok"));
        env.insert(QStringLiteral("QUORVEL_FIRST_FRAME_MARK"), QStringLiteral("1"));
        env.remove(QStringLiteral("QUORVEL_QUIT_AFTER_MS"));
        env.remove(QStringLiteral("QUORVEL_DEMO_PEERS"));

        for (int start = 1; start <= 2; ++start) {
            const QString trace = home.filePath(QStringLiteral("trace%1").arg(start));
            env.insert(QStringLiteral("QUORVEL_SIBLING_TRACE"), trace);
            QProcess client;
            client.setProcessEnvironment(env);
            client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            client.start(QStringLiteral(QUORVEL_BIN_DIR "/Quorvel"), QStringList());
            QVERIFY(client.waitForStarted());
            const QByteArray where = "start " + QByteArray::number(start);
            // Its main window is on the screen, mapped by the window manager.
            QByteArray output;
            QVERIFY2(QTest::qWaitFor([&] {
                         output += client.readAllStandardOutput();
                         return output.contains("first-frame") || client.state() == QProcess::NotRunning;
                     }, 120000),
                     where);
            QVERIFY2(output.contains("first-frame"), where + " did not run: " + output);
            quint32 main = 0;
            QVERIFY2(QTest::qWaitFor([&] {
                         for (quint32 window : m_x.windowsOf(client.processId())) {
                             if (m_x.wmState(window) == XServer::NormalState)
                                 main = window;
                         }
                         return main != 0;
                     }, 60000),
                     where + " shows no window");

            m_x.closeRequest(main);
            QVERIFY2(client.waitForFinished(120000), where + " still runs after the close request");
            QCOMPARE(client.exitStatus(), QProcess::NormalExit);
            QCOMPARE(client.exitCode(), 0);
            // The whole stop order ran: the im library, the long connection, logging.
            QFile lines(trace);
            QVERIFY(lines.open(QIODevice::ReadOnly));
            const QStringList recorded = QString::fromUtf8(lines.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            const int imDown = recorded.indexOf(QStringLiteral("Log|line|IM> sdk Clean Up."));
            QVERIFY2(imDown >= 0, where);
            QVERIFY2(imDown < recorded.indexOf(QStringLiteral("Sendrel|Stop")), where);
            QCOMPARE(recorded.mid(recorded.size() - 2), (QStringList{"Sendrel|Stop", "Log|UnInit"}));
        }
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_Windows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windows.moc"
