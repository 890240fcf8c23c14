// A session dragged out of the message centre, end to end through the host:
// the row's drag calls `onDrag` of its session list and its drop
// `onListFreeze(false)`, whose answer opens the session in a frameless window
// of its own (no transient parent: not a dialog of the main window) where the
// row was dropped, with the page of its kind; the window's minimise and close buttons and its header
// (the drag area) work; dragging the session out again brings the same
// window forward; a text sent in that window goes to its own session even
// while the message centre shows another one.
#include <CallLog.h>
#include <HostAnswers.h>
#include <IM.h>
#include <ImModelLayer.h>
#include <NimSimControl.h>
#include <Panello.h>
#include <QmlTypes.h>
#include <RoomChatLogic.h>
#include <SessionDetailManager.h>
#include <SessionDragOut.h>
#include <SessionListModel.h>
#include <SessionManager.h>

#include "RoadTest.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kApp = QStringLiteral("zv"); // the first tab's sessions
} // namespace

class tst_DragOut : public road::RoadTest
{
    Q_OBJECT

    SessionDragOut *m_dragOut = nullptr;

    SessionDetailManager *detail() const
    {
        return qobject_cast<SessionDetailManager *>(contextObject("sessionDetailManager"));
    }

    // The row of the first tab's list showing nickName.
    QQuickItem *rowNamed(const QString &nickName) const
    {
        QQuickItem *list = road::itemNamed(m_view->rootObject(), QStringLiteral("sessionList0"));
        if (!list)
            return nullptr;
        for (QQuickItem *name : road::itemsNamed(list, QStringLiteral("nickName"))) {
            if (name->property("text").toString() == nickName)
                return name;
        }
        return nullptr;
    }

    // Presses on the row and moves the pointer by (dx, dy), as a user drags
    // a row out of the list, and lets it go there (`drop`, in screen
    // coordinates).
    void dragRow(const QString &nickName, int dx, int dy, QPoint *drop = nullptr)
    {
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = rowNamed(nickName)) && row->width() > 0);
        const QPoint at = row->mapToScene(QPointF(4, row->height() / 2)).toPoint();
        QTest::mousePress(m_view, Qt::LeftButton, {}, at);
        QTest::mouseMove(m_view, at + QPoint(dx / 2, dy / 2));
        QTest::mouseMove(m_view, at + QPoint(dx, dy));
        QTest::mouseRelease(m_view, Qt::LeftButton, {}, at + QPoint(dx, dy));
        if (drop)
            *drop = m_view->mapToGlobal(at + QPoint(dx, dy));
    }

    static void click(QQuickWindow *window, QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }

    FramelessQuickWindow *onlyWindow() const
    {
        const QList<FramelessQuickWindow *> windows = m_dragOut->windows();
        return windows.size() == 1 ? windows.first() : nullptr;
    }

    // The page the window's loader shows, once loaded.
    static QQuickItem *loadedPage(FramelessQuickWindow *window)
    {
        QQuickItem *loader = road::itemNamed(window->contentItem(), QStringLiteral("page"));
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }

protected:
    void tearDown() override { FramelessQuickWindow::setMainWindow(nullptr); }

private slots:
    void initTestCase()
    {
        QVERIFY(startClient());
        auto *room = new RoomChatLogic(IM::ins(), m_view->rootContext(), m_view);
        new ImModelLayer(IM::ins(), m_view->rootContext(), m_view);
        m_dragOut = new SessionDragOut(m_view->rootContext(), m_view);
        HostAnswers *answers = HostAnswers::install(m_view->engine());
        QCOMPARE(answers->problems(), QStringList());
        QVERIFY(road::signIn(room));

        // The message centre in the main window, at the left of the screen,
        // so that a window dropped near its session list fits in the width
        // of the offscreen screen (800 by 600).
        FramelessQuickWindow::setMainWindow(m_view);
        m_view->setPosition(0, 60);
        const QString shown = road::showDocument(m_view, QStringLiteral("qrc:/qml/IM/IMMainPage.qml"), QSize(1080, 708));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
    }

    void cleanup()
    {
        // Every case starts with no window out.
        for (FramelessQuickWindow *window : m_dragOut->windows())
            delete window;
        QCOMPARE(m_warnings, QStringList());
    }

    void aDraggedRowOpensItsWindow_data()
    {
        QTest::addColumn<QString>("nickName");
        QTest::addColumn<QString>("sessionId");
        QTest::addColumn<QString>("pageFile");
        QTest::newRow("user session") << "小鹿" << "20001" << "UserSessionPage.qml";
        QTest::newRow("notice") << "系统通知" << "10001" << "NoticePage.qml";
        QTest::newRow("order dispatch") << "派单消息" << "10002" << "OrderDispatchPage.qml";
    }

    void aDraggedRowOpensItsWindow()
    {
        QFETCH(QString, nickName);
        QFETCH(QString, sessionId);
        QFETCH(QString, pageFile);
        // Dragged to the left, where the window fits in the screen's width.
        QPoint drop;
        dragRow(nickName, -30, 10, &drop);
        QCOMPARE(CallLog::instance()->lastArgs(QStringLiteral("ZVSessionManager.listModel"), QStringLiteral("onDrag")),
                 QVariant(QVariantList{sessionId}));
        FramelessQuickWindow *window = nullptr;
        QTRY_VERIFY((window = onlyWindow()) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // Frameless, a plain window of its own, not a dialog of the main window.
        QVERIFY(window->flags() & Qt::FramelessWindowHint);
        QCOMPARE(window->type(), Qt::Window);
        QCOMPARE(window->transientParent(), nullptr);
        QCOMPARE(window->size(), QSize(727, 708));
        // Its top-left where the row was dropped; the offscreen screen is
        // lower than the window, whose top stays on it.
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY2(window->height() > screen.height(), "the screen changed: drop where the window fits");
        QCOMPARE(window->position(), QPoint(drop.x(), screen.top()));

        // The page of the session's kind, on that session's models.
        QQuickItem *page = nullptr;
        QTRY_VERIFY((page = loadedPage(window)) != nullptr);
        QVERIFY2(page->metaObject()->className() != nullptr
                         && QString::fromLatin1(page->metaObject()->className())
                                    .startsWith(pageFile.section(QLatin1Char('.'), 0, 0)),
                 page->metaObject()->className());
        QObject *detailModel = detail()->openSessions()->detailModelOf(kApp, sessionId);
        QVERIFY(detailModel);
        QQmlContext *context = qmlContext(page);
        QCOMPARE(context->contextProperty(QStringLiteral("detailModel")).value<QObject *>(), detailModel);
        QCOMPARE(context->contextProperty(QStringLiteral("msgListModel")).value<QObject *>(),
                 static_cast<QObject *>(detail()->openSessions()->messagesOf(kApp, sessionId)));
        QQuickItem *nick = road::itemNamed(page, QStringLiteral("nickName"));
        QVERIFY(nick);
        QCOMPARE(nick->property("text").toString(), nickName);
        // Its header is the window's drag area; minimise and close replace the menu.
        QTRY_COMPARE(window->titleBar(), road::itemNamed(page, QStringLiteral("header")));
        QVERIFY(road::itemNamed(page, QStringLiteral("miniButton"))->isVisible());
        QVERIFY(!road::itemNamed(page, QStringLiteral("menuButton"))->isVisible());
    }

    // A press that moves less than a drag opens the session in the message
    // centre only.
    void aPressIsNoDrag()
    {
        dragRow(QStringLiteral("阿杰"), 9, 9);
        QCOMPARE(CallLog::instance()->countOf(QStringLiteral("ZVSessionManager.listModel"), QStringLiteral("onDrag")), 0);
        QTest::qWait(50);
        QVERIFY(m_dragOut->windows().isEmpty());
        QCOMPARE(detail()->currentSessionId(), QStringLiteral("20002"));
    }

    void draggedAgainTheSameWindowComesForward()
    {
        dragRow(QStringLiteral("小鹿"), 12, 0);
        FramelessQuickWindow *window = nullptr;
        QTRY_VERIFY((window = onlyWindow()) != nullptr);
        window->showMinimized();
        dragRow(QStringLiteral("小鹿"), 0, -12);
        QCOMPARE(m_dragOut->windows().size(), 1);
        QCOMPARE(onlyWindow(), window);
        QVERIFY(!(window->windowStates() & Qt::WindowMinimized));
        QVERIFY(window->isVisible());

        // Another session gets a window of its own.
        dragRow(QStringLiteral("阿杰"), 0, 12);
        QTRY_COMPARE(m_dragOut->windows().size(), 2);
    }

    void minimiseCloseAndDrag()
    {
        dragRow(QStringLiteral("小鹿"), 0, 10);
        FramelessQuickWindow *window = nullptr;
        QTRY_VERIFY((window = onlyWindow()) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem *page = nullptr;
        QTRY_VERIFY((page = loadedPage(window)) != nullptr);

        // The header moves the window by where the pointer goes.
        QQuickItem *header = road::itemNamed(page, QStringLiteral("header"));
        QTRY_COMPARE(window->titleBar(), header);
        const QPoint before = window->position();
        const QPoint grip = header->mapToScene(QPointF(header->width() / 2, 10)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, grip);
        QTest::mouseMove(window, grip + QPoint(30, 20));
        // The window went with the pointer: the pointer is over the grip again.
        QTest::mouseRelease(window, Qt::LeftButton, {}, grip);
        QTRY_COMPARE(window->position(), before + QPoint(30, 20));

        click(window, road::itemNamed(page, QStringLiteral("miniButton")));
        QTRY_VERIFY(window->windowStates() & Qt::WindowMinimized);
        window->showNormal();

        QPointer<FramelessQuickWindow> closing(window);
        click(window, road::itemNamed(page, QStringLiteral("closeButton")));
        QTRY_VERIFY(closing.isNull());
        QVERIFY(m_dragOut->windows().isEmpty());
        // The session stays open in the message centre.
        QVERIFY(detail()->openSessions()->detailModelOf(kApp, QStringLiteral("20001")));
    }

    void aTextGoesToTheWindowsSession()
    {
        dragRow(QStringLiteral("小鹿"), 0, 10);
        FramelessQuickWindow *window = nullptr;
        QTRY_VERIFY((window = onlyWindow()) != nullptr);
        // The message centre shows another session meanwhile.
        detail()->open(kApp, QStringLiteral("20002"));
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));

        QObject *detailModel = detail()->openSessions()->detailModelOf(kApp, QStringLiteral("20001"));
        const QString text = QStringLiteral("窗口里说的话");
        detailModel->setProperty("inputText", text);
        QVERIFY(QMetaObject::invokeMethod(detailModel, "sendTextMsg", Q_ARG(QVariant, text)));
        QTRY_COMPARE(nimsim_call_count("nim_talk_send_msg"), 1);
        const QJsonObject message = QJsonDocument::fromJson(
                nimsim::lastArgs("nim_talk_send_msg").value(QStringLiteral("json_msg")).toString().toUtf8()).object();
        QCOMPARE(message.value(QStringLiteral("to_accid")).toString(), QStringLiteral("20001"));

        // From the main window, the message centre's session.
        m_view->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), static_cast<QWindow *>(m_view));
        QObject *shown = detail()->openSessions()->detailModelOf(kApp, QStringLiteral("20002"));
        QVERIFY(QMetaObject::invokeMethod(shown, "sendTextMsg", Q_ARG(QVariant, text)));
        QTRY_COMPARE(nimsim_call_count("nim_talk_send_msg"), 2);
        const QJsonObject second = QJsonDocument::fromJson(
                nimsim::lastArgs("nim_talk_send_msg").value(QStringLiteral("json_msg")).toString().toUtf8()).object();
        QCOMPARE(second.value(QStringLiteral("to_accid")).toString(), QStringLiteral("20002"));
    }
};

QTEST_MAIN(tst_DragOut)
#include "tst_dragout.moc"
