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
//   desktop offers one, else minimised; quitting quits;
// - the settings page's switches and recording folder, as the user left
//   them, are those of the next start (a new process);
// - host matching enters a dispatch hall of the kind chosen, which welcomes
//   the boss as such.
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
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace {

const QString kDemoRoom = QStringLiteral("20210001");

// The argument that makes this program the client's next start: it sets up
// the host's context objects and answers as a start does and prints the
// settings page's model as JSON.
const char kNextStart[] = "--next-start";

// The settings the settings page shows.
const char *const kSettings[] = {"msgCheck", "orderCheck", "voiceOrderCheck", "orderVoiceCheck", "voiceCheck",
                                 "closeOpt", "recordPath"};

int printSettingsAtStart()
{
    registerQmlTypes();
    QQmlEngine engine;
    Host::install(&engine);
    const QStringList problems = HostAnswers::install(&engine)->problems();
    if (!problems.isEmpty()) {
        qWarning("%s", qPrintable(problems.join(QLatin1Char('\n'))));
        return 1;
    }
    QObject *settings = road::contextObject(&engine, "sysSettingModel");
    QJsonObject shown;
    for (const char *name : kSettings)
        shown.insert(QLatin1String(name), QJsonValue::fromVariant(settings->property(name)));
    QTextStream(stdout) << QJsonDocument(shown).toJson(QJsonDocument::Compact) << Qt::endl;
    return 0;
}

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

    // A click on item once it is shown and stays put: a page slides in
    // when it is loaded.
    void clickSettled(QQuickItem *item)
    {
        QVERIFY(item);
        QPointF before(-1, -1);
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            const QPointF now = item->mapToScene(QPointF());
            const bool still = now == before;
            before = now;
            return still && item->isVisible() && item->width() > 0;
        }(), 20000);
        click(item);
    }

    // A click on item in its own window (a window of the page's own).
    void clickIn(QQuickWindow *window, QQuickItem *item)
    {
        QVERIFY(window && item);
        QTRY_VERIFY_WITH_TIMEOUT(item->isVisible() && item->width() > 0, 20000);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }

    // The settings the client shows at its next start.
    QJsonObject settingsAtNextStart()
    {
        QProcess next;
        next.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        next.start(QCoreApplication::applicationFilePath(), {QLatin1String(kNextStart)});
        if (!next.waitForFinished(120000) || next.exitStatus() != QProcess::NormalExit || next.exitCode() != 0)
            return {};
        return QJsonDocument::fromJson(next.readAllStandardOutput().trimmed()).object();
    }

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

    void matchingEntersAHallOfTheKindChosen_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("roomId");
        QTest::addColumn<QString>("welcome");
        QTest::newRow("游戏类") << "gameChoice" << "20210006" << "欢迎来到游戏派单厅";
        QTest::newRow("声优类") << "voiceChoice" << "20210007" << "欢迎来到声优派单厅";
    }

    // "尊享派单": the boss chooses the kind, a host is found, and the boss
    // lands in that host's hall, whose category panel welcomes to its kind.
    void matchingEntersAHallOfTheKindChosen()
    {
        QFETCH(QString, choice);
        QFETCH(QString, roomId);
        QFETCH(QString, welcome);
        if (m_room->roomId() == roomId) {
            QVERIFY(QMetaObject::invokeMethod(member("roomListModel", "model"), "enterRoom", Q_ARG(QString, kDemoRoom)));
            QTRY_VERIFY_WITH_TIMEOUT(m_room->isEntered() && m_room->roomId() == kDemoRoom, 20000);
        }
        auto *answers = qobject_cast<HostAnswers *>(contextObject("hostAnswers"));
        QVERIFY(answers);
        QObject *matching = answers->table(QStringLiteral("matchHostToOrder"));
        QVERIFY(matching);
        // A host found soon.
        const QVariant delay = matching->property("matchDelay");
        matching->setProperty("matchDelay", 300);
        showPage(6);
        QQuickItem *centre = page();
        QVERIFY(centre);
        clickSettled(itemNamed(centre, QStringLiteral("pushButton")));
        auto *chooser = centre->findChild<QQuickWindow *>(QStringLiteral("matchHostView"));
        QVERIFY(chooser);
        QTRY_VERIFY_WITH_TIMEOUT(chooser->isExposed(), 20000);
        clickIn(chooser, itemNamed(chooser->contentItem(), choice));
        clickIn(chooser, itemNamed(chooser->contentItem(), QStringLiteral("confirmButton")));
        QTRY_VERIFY_WITH_TIMEOUT(m_room->isEntered() && m_room->roomId() == roomId, 30000);
        matching->setProperty("matchDelay", delay);
        QTRY_VERIFY_WITH_TIMEOUT(mainView()->property("chatRoomVisible").toBool(), 20000);

        // The hall's category panel, opened from its button when the room
        // did not open it.
        QQuickItem *shown = nullptr;
        const auto panelWelcome = [&] {
            shown = itemNamed(m_view->contentItem(), QStringLiteral("welcome"));
            return shown && shown->isVisible();
        };
        if (!panelWelcome())
            clickSettled(itemNamed(m_view->rootObject(), QStringLiteral("categoryBar")));
        QTRY_VERIFY_WITH_TIMEOUT(panelWelcome(), 20000);
        QCOMPARE(shown->property("text").toString(), welcome);
        // The user closes the panel with a click beside it (on the room's
        // message feed).
        QTest::mouseClick(m_view, Qt::LeftButton, {}, QPoint(m_view->width() - 20, m_view->height() / 2));
        QTRY_VERIFY_WITH_TIMEOUT(!shown->isVisible(), 20000);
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

    // The switches and the recording folder the user changed on the
    // settings page are what the next start shows; the others keep their
    // defaults.
    void theSettingsAreKeptAtTheNextStart()
    {
        showPage(7);
        QQuickItem *settingsPage = page();
        QVERIFY(settingsPage);
        QObject *settings = contextObject("sysSettingModel");
        QJsonObject expected;
        for (const char *name : kSettings)
            expected.insert(QLatin1String(name), QJsonValue::fromVariant(settings->property(name)));
        // One switch turned on, one turned off ("声优派单信息推送" starts off).
        QVERIFY(!settings->property("voiceOrderCheck").toBool());
        QVERIFY(settings->property("msgCheck").toBool());
        for (const char *row : {"voiceOrderSwitch", "msgSwitch"}) {
            QQuickItem *sw = itemNamed(settingsPage, QLatin1String(row));
            QVERIFY2(sw, row);
            clickSettled(itemNamed(sw, QStringLiteral("button")));
        }
        QCOMPARE(settings->property("voiceOrderCheck").toBool(), true);
        QCOMPARE(settings->property("msgCheck").toBool(), false);
        expected.insert(QStringLiteral("voiceOrderCheck"), true);
        expected.insert(QStringLiteral("msgCheck"), false);
        // Another recording folder, chosen in the folder chooser.
        const QString folder = m_dir.filePath(QStringLiteral("records"));
        QVERIFY(QDir().mkpath(folder));
        QObject *answers = contextObject("hostAnswers");
        answers->setProperty("dialogAnswer", folder);
        clickSettled(itemNamed(settingsPage, QStringLiteral("changePathButton")));
        QTRY_COMPARE(settings->property("recordPath").toString(), folder);
        answers->setProperty("dialogAnswer", QVariant());
        expected.insert(QStringLiteral("recordPath"), folder);

        QCOMPARE(settingsAtNextStart(), expected);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kNextStart) == 0)
        return printSettingsAtStart();
    tst_MainRoads test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainroads.moc"
