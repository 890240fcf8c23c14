// The main window's roads that end in the room logic or the host window, end
// to end: the main window document with the host's fakes and answer tables,
// the room logic stand-in, the real im library and the simulated IM service.
// - a room entered heads the browsing history, and a history card enters it;
// - a room created on the own-rooms page is entered from its card;
// - a dispatch room of the dispatch centre, a hall order and "去接单" on a
//   dispatched order's message enter a dispatch room, and the card's
//   entering animation ends;
// - the first-use bubble closed once stays closed at the next start;
// - the title bar's close follows the close choice: to the tray where the
//   desktop offers one, else minimised; quitting quits.
#include <IM.h>
#include <NimSimChatRoom.h>

#include <CallLog.h>
#include <HostAnswers.h>
#include <HostContext.h>
#include <HostWindow.h>
#include <QmlTypes.h>
#include <RoomChatLogic.h>
#include <MsgListModel.h>
#include <RoomMsgListModel.h>
#include <SessionDetailManager.h>
#include <Wallet.h>

#include "RoadTest.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString kDemoRoom = QStringLiteral("20210001");

// The ways into a dispatch room.
enum Way { CentreCard, HallOrder, OrderMessage };

qint64 roomArg(const char *op)
{
    return nimsim::lastArgs(op).value(QStringLiteral("room_id")).toVariant().toLongLong();
}

} // namespace

using road::itemNamed;

class tst_MainRoads : public road::RoadTest
{
    Q_OBJECT


    QObject *mainView() const { return contextObject("mainView"); }
    QObject *member(const char *object, const char *name) const
    {
        return contextObject(object)->property(name).value<QObject *>();
    }

    // The page the main view shows, once loaded and laid out.
    QQuickItem *page()
    {
        QQuickItem *loader = itemNamed(m_view->rootObject(), QStringLiteral("pageLoader"));
        if (!loader)
            return nullptr;
        QQuickItem *item = nullptr;
        if (!QTest::qWaitFor([&] { return (item = loader->property("item").value<QQuickItem *>()) && item->width() > 0; }, 20000))
            return nullptr;
        return item;
    }

    QQuickItem *card(QQuickItem *page, const QString &roomId)
    {
        // The grid places its cards now, as it would by the next frame.
        if (QQuickItem *grid = itemNamed(page, QStringLiteral("roomGrid")))
            QMetaObject::invokeMethod(grid, "forceLayout");
        QQuickItem *found = nullptr;
        if (!QTest::qWaitFor([&] { return (found = itemNamed(page, QStringLiteral("room_") + roomId)) && found->width() > 0; }, 20000))
            return nullptr;
        return found;
    }

    void doubleClick(QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->width() / 2));
        QTest::mouseDClick(m_view, Qt::LeftButton, {}, centre.toPoint());
    }

    void click(QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_view, Qt::LeftButton, {}, centre.toPoint());
    }

    void leaveRoomPage() { mainView()->setProperty("chatRoomVisible", false); }

    void showPage(int index)
    {
        leaveRoomPage();
        mainView()->setProperty("currentIndex", index);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("QUORVEL_SETTINGS", m_dir.filePath(QStringLiteral("settings.ini")).toUtf8());
        // The outside logic's answers installed, as in the running client.
        const QString started = startRoad(kDemoRoom, QStringLiteral("qrc:/qml/MainSpace/MainWindow.qml"), QSize(1280, 760));
        QVERIFY2(started.isEmpty(), qPrintable(started));
    }


    void anEnteredRoomHeadsTheHistoryAndEntersFromIt()
    {
        const QString roomId = QStringLiteral("310002");
        leaveRoomPage();
        QVERIFY(QMetaObject::invokeMethod(member("roomListModel", "model"), "enterRoom", Q_ARG(QString, roomId)));
        QTRY_VERIFY_WITH_TIMEOUT(m_room->isEntered() && m_room->roomId() == roomId, 20000);
        QObject *history = member("recentRoom", "model");
        QVariantMap first;
        QVERIFY(QMetaObject::invokeMethod(history, "get", Q_RETURN_ARG(QVariantMap, first), Q_ARG(int, 0)));
        QCOMPARE(first.value(QStringLiteral("roomId")).toString(), roomId);

        // Back to the demo room, then the history page enters the first again.
        QVERIFY(QMetaObject::invokeMethod(history, "enterRoom", Q_ARG(QString, kDemoRoom)));
        QTRY_VERIFY_WITH_TIMEOUT(m_room->isEntered() && m_room->roomId() == kDemoRoom, 20000);
        showPage(3);
        QQuickItem *recent = page();
        QVERIFY(recent);
        QVariantMap head;
        QVERIFY(QMetaObject::invokeMethod(history, "get", Q_RETURN_ARG(QVariantMap, head), Q_ARG(int, 1)));
        QCOMPARE(head.value(QStringLiteral("roomId")).toString(), roomId);
        QQuickItem *roomCard = card(recent, roomId);
        QVERIFY(roomCard);
        doubleClick(roomCard);
        QTRY_VERIFY_WITH_TIMEOUT(mainView()->property("chatRoomVisible").toBool(), 20000);
        QCOMPARE(m_room->roomId(), roomId);
        QCOMPARE(roomArg("nim_chatroom_enter"), roomId.toLongLong());
    }

    void aCreatedRoomIsEnteredFromItsCard()
    {
        showPage(2);
        QQuickItem *rooms = page();
        QVERIFY(rooms);
        QObject *model = contextObject("myRoomQmlModel");
        QVERIFY(QMetaObject::invokeMethod(model, "onCreateRoomClicked"));
        QVERIFY(QMetaObject::invokeMethod(model, "createChatroom", Q_ARG(QVariant, 3)));
        QObject *list = contextObject("myRoomListModel");
        QVariantMap created;
        QVERIFY(QMetaObject::invokeMethod(list, "get", Q_RETURN_ARG(QVariantMap, created), Q_ARG(int, 0)));
        const QString roomId = created.value(QStringLiteral("roomId")).toString();
        QVERIFY(!roomId.isEmpty());

        QQuickItem *roomCard = card(rooms, roomId);
        QVERIFY(roomCard);
        doubleClick(roomCard);
        QTRY_VERIFY_WITH_TIMEOUT(mainView()->property("chatRoomVisible").toBool(), 20000);
        QCOMPARE(m_room->roomId(), roomId);
        QCOMPARE(roomArg("nim_chatroom_enter"), roomId.toLongLong());
        QCOMPARE(contextObject("RoomTitileBarQmlModel")->property("roomName").toString(),
                 created.value(QStringLiteral("roomTitle")).toString());
        QCOMPARE(contextObject("myRoomQmlModel")->property("enterRoomId").toString(), QString());
    }

    void aDispatchRoomIsEntered_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("roomId");
        QTest::addColumn<QString>("title");
        QTest::newRow("a card of the centre") << int(CentreCard) << "510003" << "和平精英 · 四排吃鸡";
        QTest::newRow("an order of the hall") << int(HallOrder) << "620002" << "声优陪聊 · 想听晚安故事";
        QTest::newRow("去接单 on a dispatched order's message")
                << int(OrderMessage) << "620001" << "王者荣耀 · 求带上星耀";
    }

    void aDispatchRoomIsEntered()
    {
        QFETCH(int, way);
        QFETCH(QString, roomId);
        QFETCH(QString, title);
        const bool fromHall = way != CentreCard;
        showPage(6);
        QQuickItem *centre = page();
        QVERIFY(centre);
        contextObject("HvlChatroomQmlModel")->setProperty("isDispatch", false);
        nimsim_set_answer("nim_chatroom_enter", NIMSIM_ANSWER_HOLD, 200);
        QObject *rooms = member("orderRoom", "model");
        if (way == HallOrder) {
            QVERIFY(QMetaObject::invokeMethod(contextObject("orderRoom"), "hostEnterRoomFromHall",
                                              Q_ARG(QVariant, roomId), Q_ARG(QVariant, 1)));
        } else if (way == OrderMessage) {
            // The "派单消息" session's order that can still be taken, as its
            // "去接单" button calls it; the expired ones cannot be taken.
            auto *detail = qobject_cast<SessionDetailManager *>(contextObject("sessionDetailManager"));
            const QString app = QStringLiteral("zv");
            const QString orders = QStringLiteral("10002");
            detail->open(app, orders);
            MsgListModel *messages = detail->openSessions()->messagesOf(app, orders);
            QVERIFY(messages);
            QObject *order = nullptr;
            QObject *expired = nullptr;
            for (int row = 0; row < messages->rowCount(); ++row) {
                QObject *message = road::messageAt(messages, row);
                if (message->property("roomId").toString() == roomId)
                    order = message;
                else if (!message->property("roomId").toString().isEmpty() && !message->property("isStart").toBool())
                    expired = message;
            }
            QVERIFY(order && expired);
            QVERIFY(order->property("isStart").toBool());
            QCOMPARE(order->property("catName").toString() + QStringLiteral(" · ") + order->property("roomTitle").toString(),
                     title);
            QVERIFY(QMetaObject::invokeMethod(order, "openLinkUrl"));
        } else {
            QQuickItem *roomCard = card(centre, roomId);
            QVERIFY(roomCard);
            doubleClick(roomCard);
            // The card animates while the room is being entered, and no longer.
            QTRY_COMPARE(rooms->property("enterRoomId").toString(), roomId);
            QCOMPARE(roomCard->property("enterAnim").toString(), QStringLiteral("qrc:/resource/common/loading.apng"));
        }
        QTRY_COMPARE(nimsim_call_count("nim_chatroom_enter"), 1);
        QCOMPARE(nimsim_release("nim_chatroom_enter"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(mainView()->property("chatRoomVisible").toBool(), 20000);
        QCOMPARE(m_room->roomId(), roomId);
        QCOMPARE(rooms->property("enterRoomId").toString(), QString());
        QVERIFY(contextObject("HvlChatroomQmlModel")->property("isDispatch").toBool());
        QCOMPARE(contextObject("RoomTitileBarQmlModel")->property("roomName").toString(), title);
        // The host who took a hall order dispatches; a boss does not.
        QCOMPARE(contextObject("RoomToolBarQmlModel")->property("patchVisible").toBool(), fromHall);

        // The order waits for the boss's payment, which the user's diamonds
        // cover; paying takes it from them, marks the card paid and tells
        // the coin window.
        auto *feed = qobject_cast<RoomMsgListModel *>(contextObject("normalMsgModel"));
        QVERIFY(feed);
        int cardRow = -1;
        for (int row = 0; row < feed->rowCount(); ++row) {
            if (feed->kindAt(row) == QLatin1String("BossPayMsg"))
                cardRow = row;
        }
        QVERIFY(cardRow >= 0);
        QObject *card = feed->itemDataAt(cardRow);
        const int diamonds = Wallet::instance()->diamonds();
        QVERIFY(diamonds >= 240);
        QCOMPARE(card->property("balanceStatus").toString(), QStringLiteral("1"));
        QCOMPARE(card->property("diamondBalance").toString(), QString::number(diamonds));
        QCOMPARE(card->property("payStatus").toString(), QStringLiteral("1"));
        QObject *voice = contextObject("PushVoiceQmlModel");
        QSignalSpy paid(voice, SIGNAL(sigContractStatusChanged(QString)));
        QVERIFY(QMetaObject::invokeMethod(voice, "onPayNow", Q_ARG(QVariant, card->property("contractId")),
                                          Q_ARG(QVariant, card->property("bossUid")), Q_ARG(QVariant, 8)));
        QCOMPARE(card->property("payStatus").toString(), QStringLiteral("2"));
        QCOMPARE(paid.count(), 1);
        QCOMPARE(Wallet::instance()->diamonds(), diamonds - 240);
    }

    void aPartyRoomIsNoDispatchRoom()
    {
        showPage(9);
        QVERIFY(page());
        QVERIFY(QMetaObject::invokeMethod(contextObject("voiceParty"), "quickJoin"));
        QTRY_VERIFY_WITH_TIMEOUT(mainView()->property("chatRoomVisible").toBool(), 20000);
        QVERIFY(!contextObject("HvlChatroomQmlModel")->property("isDispatch").toBool());
        int row = -1;
        QVERIFY(QMetaObject::invokeMethod(contextObject("partyRooms"), "indexOf", Q_RETURN_ARG(int, row),
                                          Q_ARG(QString, QStringLiteral("roomId")),
                                          Q_ARG(QVariant, m_room->roomId())));
        QVERIFY2(row > 0, qPrintable(m_room->roomId()));
    }

    // A second engine stands for the next start.
    void theBubbleStaysClosedAtTheNextStart()
    {
        leaveRoomPage();
        QVERIFY(mainView()->property("showPersonalRoomBuddle").toBool());
        QQuickItem *bubble = itemNamed(m_view->rootObject(), QStringLiteral("personalRoomBubble"));
        QVERIFY(bubble && bubble->isVisible());
        QQuickItem *close = itemNamed(bubble, QStringLiteral("closeButton"));
        QVERIFY(close);
        click(close);
        QVERIFY(!bubble->isVisible());
        QVERIFY(!mainView()->property("showPersonalRoomBuddle").toBool());

        QStringList warnings;
        QQuickView next;
        QObject::connect(next.engine(), &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError> &list) {
            for (const QQmlError &w : list)
                warnings << w.toString();
        });
        Host::install(next.engine());
        HostAnswers::install(next.engine());
        QObject *nextView = road::contextObject(next.engine(), "mainView");
        QVERIFY(nextView != mainView());
        QVERIFY(!nextView->property("showPersonalRoomBuddle").toBool());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void theCloseChoice_data()
    {
        QTest::addColumn<bool>("trayAvailable");
        QTest::newRow("a desktop with a tray") << true;
        QTest::newRow("no tray") << false;
    }

    // "最小化到托盘": to the tray where the desktop offers one, else minimised.
    void theCloseChoice()
    {
        QFETCH(bool, trayAvailable);
        QWindow window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSystemTrayIcon *tray = Host::closeMainWindow(&window, 1, trayAvailable);
        QCOMPARE(tray != nullptr, trayAvailable);
        if (!trayAvailable) {
            QTRY_VERIFY(window.windowStates() & Qt::WindowMinimized);
            return;
        }
        QVERIFY(!window.isVisible());
        QVERIFY(tray->isVisible());
        // A click on the icon brings the window back, and the icon goes.
        emit tray->activated(QSystemTrayIcon::Trigger);
        QVERIFY(window.isVisible());
        QVERIFY(!tray->isVisible());
        // Closed again: the same icon.
        QCOMPARE(Host::closeMainWindow(&window, 1, trayAvailable), tray);
        QVERIFY(!window.isVisible());
    }

    // "退出程序": the application quits (a running event loop ends at once).
    void theCloseButtonQuits()
    {
        QWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QEventLoop loop;
        bool timedOut = false;
        QTimer::singleShot(0, &loop, [&window] { Host::closeMainWindow(&window, 2, true); });
        QTimer::singleShot(5000, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        loop.exec();
        QVERIFY(!timedOut);
        QVERIFY(!window.isVisible());
    }

    // The close choice is a setting: the next start has it.
    void theCloseChoiceIsKept()
    {
        QObject *settings = contextObject("sysSettingModel");
        QVERIFY(QMetaObject::invokeMethod(settings, "closeOption", Q_ARG(QVariant, 2)));
        QCOMPARE(settings->property("closeOpt").toInt(), 2);
        QQuickView next;
        Host::install(next.engine());
        HostAnswers::install(next.engine());
        QCOMPARE(road::contextObject(next.engine(), "sysSettingModel")->property("closeOpt").toInt(), 2);
        QVERIFY(QMetaObject::invokeMethod(settings, "closeOption", Q_ARG(QVariant, 1)));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_MainRoads test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainroads.moc"
