// The roads a user takes from the main window, end to end through the host:
// the documents with the host's fakes, the room logic and the model layer of
// the message centre, the real im library and the simulated IM service.
// - a double click on a lobby card enters that room and shows its page and
//   feed; entering another room leaves the first; a refused enter stays in
//   the lobby with a toast;
// - a one-to-one message appears on its acknowledgement, a refused one is
//   marked and its text goes back into the input;
// - a demo peer's answer raises the red dot and the counts, and shows in the
//   open session without counting; every peer answers in the session the
//   user wrote from, under its name;
// - a new peer gets a row that opens on its messages;
// - the title bar's searches find only matching sample data;
// - windows opening over the main window are centred on it.
// The cases run in order on one client, as a user would walk.
#include <IM.h>
#include <NimSimChatRoom.h>
#include <NimSimDemo.h>
#include <NimSimTalk.h>

#include <CallLog.h>
#include <HostAnswers.h>
#include <HostContext.h>
#include <HostWindow.h>
#include <ImFakeSessions.h>
#include <ImModelLayer.h>
#include <MsgListModel.h>
#include <Panello.h>
#include <QmlTypes.h>
#include <RoomChatLogic.h>
#include <RoomKinds.h>
#include <RoomListFake.h>
#include <RoomMsgListModel.h>
#include <SessionDetailManager.h>
#include <SessionListModel.h>

#include "RoadTest.h"
#include <SessionManager.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kApp = QStringLiteral("quorvel"); // the im library's sessions: tab 1
const QString kDemoRoom = QStringLiteral("20210001");

qint64 roomArg(const char *op)
{
    return nimsim::lastArgs(op).value(QStringLiteral("room_id")).toVariant().toLongLong();
}

} // namespace

using road::itemNamed;
using road::messageAt;
using road::roleOf;

class tst_Roads : public road::RoadTest
{
    Q_OBJECT

    RoomChatLogic *m_room = nullptr;

    QObject *mainView() const { return contextObject("mainView"); }
    SessionManager *manager() const { return qobject_cast<SessionManager *>(contextObject("QuorvelSessionManager")); }
    SessionListModel *sessions() const { return qobject_cast<SessionListModel *>(manager()->listModel()); }
    SessionDetailManager *detail() const
    {
        return qobject_cast<SessionDetailManager *>(contextObject("sessionDetailManager"));
    }
    QObject *lobbyRooms() const { return contextObject("roomListModel")->property("model").value<QObject *>(); }
    RoomMsgListModel *feed() const { return qobject_cast<RoomMsgListModel *>(contextObject("normalMsgModel")); }

    void clearAllUnread() const { road::clearAllUnread(m_view->engine()); }

    // Sends text from the open session's input, as Enter does.
    void sendFrom(QObject *page, const QString &text)
    {
        page->setProperty("inputText", text);
        QVERIFY(QMetaObject::invokeMethod(page, "sendTextMsg", Q_ARG(QVariant, text)));
    }

protected:
    void tearDown() override { nimsim_demo_peers(0, 0); }

private slots:
    void initTestCase()
    {
        QVERIFY(startClient());
        m_room = new RoomChatLogic(IM::ins(), m_view->rootContext(), m_view);
        new ImModelLayer(IM::ins(), m_view->rootContext(), m_view);

        // Signed in and in the demo room, as after the login form.
        QVERIFY(road::signIn(m_room, kDemoRoom));
        QVERIFY(m_room->isEntered());

        // The lobby page, as the main view shows it.
        const QString shown = road::showDocument(m_view, QStringLiteral("qrc:/qml/MainSpace/ChatRoomPage/ChatRoomPage.qml"), QSize(1080, 708));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
    }

    // Rooms

    void doubleClickOnALobbyCardEntersTheRoom()
    {
        const QString roomId = QStringLiteral("310001");
        QQuickItem *card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((card = itemNamed(m_view->rootObject(), QStringLiteral("room_") + roomId)) && card->width() > 0, 20000);
        nimsim_set_answer("nim_chatroom_enter", NIMSIM_ANSWER_HOLD, 200);

        const QPointF centre = card->mapToScene(QPointF(card->width() / 2, card->width() / 2));
        QTest::mouseDClick(m_view, Qt::LeftButton, {}, centre.toPoint());

        // The demo room is left first; the card shows the entering animation.
        QTRY_COMPARE(roomArg("nim_plugin_chatroom_request_enter_async"), roomId.toLongLong());
        QCOMPARE(roomArg("nim_chatroom_exit"), kDemoRoom.toLongLong());
        QCOMPARE(lobbyRooms()->property("enterRoomId").toString(), roomId);
        QCOMPARE(card->property("enterAnim").toString(), QStringLiteral("qrc:/resource/common/loading.apng"));
        QVERIFY(!mainView()->property("chatRoomVisible").toBool());

        QTRY_COMPARE(nimsim_call_count("nim_chatroom_enter"), 1);
        QCOMPARE(nimsim_release("nim_chatroom_enter"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(mainView()->property("chatRoomVisible").toBool(), 20000);
        QVERIFY(m_room->isEntered());
        QCOMPARE(roomArg("nim_chatroom_enter"), roomId.toLongLong());
        QCOMPARE(lobbyRooms()->property("enterRoomId").toString(), QString());

        // The room's context objects and its feed.
        const QVariantMap sample = RoomRowsModel::sampleRoom(roomId);
        const QString title = sample.value(QStringLiteral("roomTitle")).toString();
        QCOMPARE(contextObject("RoomTitileBarQmlModel")->property("roomName").toString(), title);
        QCOMPARE(contextObject("RoomTitileBarQmlModel")->property("roomId").toString(), roomId);
        QCOMPARE(contextObject("RoomLeftQmlModel")->property("backImage").toString(), RoomKinds::backgroundOf(sample));
        QCOMPARE(mainView()->property("roomName").toString(), title);
        QVERIFY(mainView()->property("inRoomVisible").toBool());
        QCOMPARE(feed()->rowCount(), 1);
        QVERIFY(feed()->itemDataAt(0)->textStr.contains(title));
    }

    void enteringAnotherRoomLeavesTheFirst_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("roomId");
        QTest::newRow("history") << "recentRoom" << "model" << "500001";
        QTest::newRow("search results") << "searchViewModel" << "roomPage" << "510002";
    }

    void enteringAnotherRoomLeavesTheFirst()
    {
        QFETCH(QString, object);
        QFETCH(QString, member);
        QFETCH(QString, roomId);
        const QString before = m_room->roomId();
        QVERIFY(m_room->isEntered());
        QSignalSpy destroyed(mainView(), SIGNAL(chatRoomDestoryed()));
        mainView()->setProperty("chatRoomVisible", false);

        QObject *list = contextObject(object.toLatin1().constData())->property(member.toLatin1().constData()).value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(list, "enterRoom", Q_ARG(QString, roomId)));

        QTRY_VERIFY_WITH_TIMEOUT(mainView()->property("chatRoomVisible").toBool(), 20000);
        QCOMPARE(destroyed.count(), 1);
        const QJsonArray calls = nimsim::calls();
        int exitAt = -1, enterAt = -1;
        for (int i = 0; i < calls.size(); ++i) {
            const QString name = calls.at(i).toObject().value(QStringLiteral("name")).toString();
            if (name == QLatin1String("nim_chatroom_exit") && exitAt < 0)
                exitAt = i;
            if (name == QLatin1String("nim_chatroom_enter"))
                enterAt = i;
        }
        QVERIFY(exitAt >= 0 && exitAt < enterAt);
        QCOMPARE(roomArg("nim_chatroom_exit"), before.toLongLong());
        QCOMPARE(roomArg("nim_chatroom_enter"), roomId.toLongLong());
        QCOMPARE(m_room->roomId(), roomId);
    }

    void aRefusedEnterStaysInTheLobby()
    {
        mainView()->setProperty("chatRoomVisible", false);
        QSignalSpy toast(contextObject("QmlSignalManager"), SIGNAL(showToast(QString, QString, int)));
        nimsim_set_answer("nim_chatroom_enter", NIMSIM_ANSWER_LATER, 408);

        QVERIFY(QMetaObject::invokeMethod(lobbyRooms(), "enterRoom", Q_ARG(QString, QStringLiteral("310003"))));

        QTRY_COMPARE(toast.count(), 1);
        QCOMPARE(toast.first().first().toString(), QStringLiteral("进入房间失败，请稍后重试"));
        QVERIFY(!m_room->isEntered());
        QVERIFY(!mainView()->property("chatRoomVisible").toBool());
        QVERIFY(!mainView()->property("inRoomVisible").toBool());
        QCOMPARE(lobbyRooms()->property("enterRoomId").toString(), QString());
    }

    // One-to-one messages

    void aSendAppearsOnItsAcknowledgement_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("sent");
        QTest::newRow("acknowledged") << 200 << true;
        QTest::newRow("refused") << 414 << false;
    }

    void aSendAppearsOnItsAcknowledgement()
    {
        QFETCH(int, code);
        QFETCH(bool, sent);
        detail()->open(kApp, QStringLiteral("20004"));
        mainView()->setProperty("currentIndex", ImModelLayer::kMessagePage);
        MsgListModel *messages = detail()->openSessions()->messagesOf(kApp, QStringLiteral("20004"));
        QObject *page = detail()->openSessions()->detailModelOf(kApp, QStringLiteral("20004"));
        QVERIFY(messages && page);
        nimsim_set_answer("nim_talk_send_msg", NIMSIM_ANSWER_HOLD, code);
        const int rows = messages->rowCount();
        const QString text = QStringLiteral("<b>见</b> %1").arg(code);

        sendFrom(page, text);
        QTRY_COMPARE(nimsim_call_count("nim_talk_send_msg"), 1);
        const QJsonObject message = QJsonDocument::fromJson(
                nimsim::lastArgs("nim_talk_send_msg").value(QStringLiteral("json_msg")).toString().toUtf8()).object();
        QCOMPARE(message.value(QStringLiteral("to_accid")).toString(), QStringLiteral("20004"));
        QCOMPARE(message.value(QStringLiteral("msg_body")).toString(), text);
        // Nothing shows before the acknowledgement.
        QTest::qWait(50);
        QCOMPARE(messages->rowCount(), rows);

        QCOMPARE(nimsim_release("nim_talk_send_msg"), 1);
        QTRY_COMPARE(messages->rowCount(), rows + 1);
        QObject *own = messageAt(messages, rows);
        QVERIFY(own->property("selfMsg").toBool());
        QCOMPARE(own->property("showText").toString(), text.toHtmlEscaped());
        QCOMPARE(own->property("msgStateText").toString(), sent ? QString() : QStringLiteral("发送失败"));
        QCOMPARE(page->property("inputText").toString(), sent ? QString() : text);
        QCOMPARE(roleOf(sessions(), QStringLiteral("20004"), SessionListModel::LastMsg).toString() == text, sent);
    }

    void aDemoPeerAnswers()
    {
        nimsim_demo_peers(30, 0);
        clearAllUnread();
        detail()->open(kApp, QStringLiteral("20001"));
        QObject *page = detail()->openSessions()->detailModelOf(kApp, QStringLiteral("20001"));
        MsgListModel *messages = detail()->openSessions()->messagesOf(kApp, QStringLiteral("20001"));

        // Away from the message centre: the answer counts.
        mainView()->setProperty("currentIndex", 0);
        QVERIFY(!mainView()->property("msgRedPointVisible").toBool());
        sendFrom(page, QStringLiteral("在吗"));
        QTRY_VERIFY(mainView()->property("msgRedPointVisible").toBool());
        QCOMPARE(manager()->unread(), 1);
        QCOMPARE(roleOf(sessions(), QStringLiteral("20001"), SessionListModel::UnreadNum).toInt(), 1);
        const int rows = messages->rowCount();
        QVERIFY(!messageAt(messages, rows - 1)->property("selfMsg").toBool());

        // Back in the message centre with the session open: read and reported.
        mainView()->setProperty("currentIndex", ImModelLayer::kMessagePage);
        QCOMPARE(manager()->unread(), 0);
        QVERIFY(!mainView()->property("msgRedPointVisible").toBool());
        QCOMPARE(nimsim_call_count("nim_msglog_send_receipt_async"), 1);

        // An answer while the session shows: a new row, nothing counted.
        sendFrom(page, QStringLiteral("好的"));
        QTRY_COMPARE(messages->rowCount(), rows + 2);
        QCOMPARE(manager()->unread(), 0);
        QVERIFY(!mainView()->property("msgRedPointVisible").toBool());
        QCOMPARE(nimsim_call_count("nim_msglog_send_receipt_async"), 2);
        nimsim_demo_peers(0, 0);
    }

    // Each demo peer answers in the session the user wrote from, under the
    // name that session shows, and no other tab hears of it.
    void everyPeerAnswersInItsSession_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("peer");
        QTest::addColumn<QString>("name");
        QTest::newRow("first tab") << 0 << "20001" << QStringLiteral("小鹿");
        QTest::newRow("first tab, muted, no session elsewhere") << 0 << "20002" << QStringLiteral("阿杰");
        QTest::newRow("im library's tab, same id as the first tab's") << 1 << "20001" << QStringLiteral("月半");
        QTest::newRow("im library's tab") << 1 << "20004" << QStringLiteral("橘子汽水");
    }

    void everyPeerAnswersInItsSession()
    {
        QFETCH(int, tab);
        QFETCH(QString, peer);
        QFETCH(QString, name);
        const char *const managers[] = {"ZVSessionManager", "QuorvelSessionManager"};
        const auto listOf = [&](int index) {
            return qobject_cast<SessionListModel *>(
                    qobject_cast<SessionManager *>(contextObject(managers[index]))->listModel());
        };
        SessionListModel *list = listOf(tab);
        SessionListModel *other = listOf(1 - tab);
        const QString app = ImFakeSessions::appIdOfTab(tab);
        nimsim_demo_peers(30, 0);
        mainView()->setProperty("currentIndex", ImModelLayer::kMessagePage);
        detail()->open(app, peer);
        QObject *page = detail()->openSessions()->detailModelOf(app, peer);
        MsgListModel *messages = detail()->openSessions()->messagesOf(app, peer);
        QVERIFY(page && messages);
        const int rows = messages->rowCount();
        const int otherRows = other->rowCount();
        const QVariant otherLast = roleOf(other, peer, SessionListModel::LastMsg);

        sendFrom(page, QStringLiteral("在吗"));
        QTRY_COMPARE_WITH_TIMEOUT(messages->rowCount(), rows + 2, 20000);
        QVERIFY(messageAt(messages, rows)->property("selfMsg").toBool());
        QObject *answer = messageAt(messages, rows + 1);
        QVERIFY(!answer->property("selfMsg").toBool());
        QCOMPARE(roleOf(list, peer, SessionListModel::NickName).toString(), name);
        QCOMPARE(roleOf(list, peer, SessionListModel::LastMsg).toString(), answer->property("showText").toString());
        QCOMPARE(other->rowCount(), otherRows);
        QCOMPARE(roleOf(other, peer, SessionListModel::LastMsg), otherLast);
        nimsim_demo_peers(0, 0);
    }

    void aNewPeerGetsARowThatOpens()
    {
        mainView()->setProperty("currentIndex", 0);
        const QJsonObject msg{{QStringLiteral("from_id"), QStringLiteral("30007")},
                              {QStringLiteral("from_nick"), QStringLiteral("新朋友")},
                              {QStringLiteral("msg_type"), 0},
                              {QStringLiteral("msg_body"), QStringLiteral("你好呀")}};
        QVERIFY(nimsim_talk_receive(QJsonDocument(msg).toJson(QJsonDocument::Compact).constData(), 0, 0));
        QTRY_COMPARE(roleOf(sessions(), QStringLiteral("30007"), SessionListModel::NickName).toString(),
                     QStringLiteral("新朋友"));
        QVERIFY(!roleOf(sessions(), QStringLiteral("30007"), SessionListModel::AvaUrl).toString().isEmpty());

        sessions()->onItemClicked(QStringLiteral("30007"));
        MsgListModel *messages = detail()->openSessions()->messagesOf(kApp, QStringLiteral("30007"));
        QVERIFY(messages);
        QCOMPARE(messages->rowCount(), 1);
        QCOMPARE(messageAt(messages, 0)->property("showText").toString(), QStringLiteral("你好呀"));
        QCOMPARE(detail()->openSessions()->detailModelOf(kApp, QStringLiteral("30007"))->property("anotherNickName"),
                 QVariant(QStringLiteral("新朋友")));
    }

    // Search

    void searchShowsOnlyMatches_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("rooms");
        QTest::addColumn<int>("users");
        QTest::newRow("room id") << "31010" << 8 << 0;
        QTest::newRow("title") << "情感咨询" << 8 << 0;
        QTest::newRow("nickname") << "橘子" << 0 << 1;
        QTest::newRow("nothing") << "无此房间" << 0 << 0;
    }

    void searchShowsOnlyMatches()
    {
        QFETCH(QString, key);
        QFETCH(int, rooms);
        QFETCH(int, users);
        QObject *titleBar = contextObject("mainTitleBar");
        QObject *search = contextObject("searchViewModel");
        QVERIFY(QMetaObject::invokeMethod(titleBar, "search", Q_ARG(QVariant, key)));

        QCOMPARE(search->property("searchKey").toString(), key);
        auto *roomPage = qobject_cast<RoomRowsModel *>(search->property("roomPage").value<QObject *>());
        auto *userPage = qobject_cast<FakeRowsModel *>(search->property("modelUser").value<QObject *>());
        QCOMPARE(roomPage->count(), rooms);
        for (int row = 0; row < roomPage->count(); ++row)
            QVERIFY(roomPage->value(row, QStringLiteral("roomId")).toString().contains(key)
                    || roomPage->value(row, QStringLiteral("roomTitle")).toString().contains(key));
        QCOMPARE(userPage->count(), users);
        for (int row = 0; row < userPage->count(); ++row)
            QVERIFY(userPage->value(row, QStringLiteral("name1")).toString().contains(key));

        // The live drop-down: the first few of the same.
        QVERIFY(QMetaObject::invokeMethod(titleBar, "realTimeSearch", Q_ARG(QVariant, key)));
        QObject *popup = titleBar->property("searchPopup").value<QObject *>();
        QCOMPARE(popup->property("roomModel").value<QObject *>()->property("count").toInt(), qMin(rooms, 3));
        QCOMPARE(popup->property("userModel").value<QObject *>()->property("count").toInt(), qMin(users, 3));
        // Open on what it found; with nothing found it does not show an empty box.
        QCOMPARE(popup->property("visible").toBool(), rooms + users > 0);
    }

    // Windows

    // A window opened over the main window (made in it, or modal with no
    // opener named) is a dialog of it; a window made with no parent is a
    // plain window of its own. Either opens centred over the main window
    // unless its document placed it.
    void windowsOpenOverTheMainWindow_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("placed");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("guild window, centred") << "in the main window" << QRect(100, 50, 1280, 760) << QSize(400, 500)
                                              << QPoint() << QPoint(100 + 440, 50 + 130);
        QTest::newRow("room modes, centred") << "in the main window" << QRect(0, 0, 1280, 760) << QSize(400, 241)
                                            << QPoint() << QPoint(440, 259);
        QTest::newRow("placed by its document") << "in the main window" << QRect(100, 50, 1280, 760) << QSize(400, 500)
                                               << QPoint(7, 9) << QPoint(7, 9);
        QTest::newRow("modal, no opener named") << "modal" << QRect(100, 50, 1280, 760) << QSize(400, 500) << QPoint()
                                               << QPoint(100 + 440, 50 + 130);
        QTest::newRow("a window of its own, centred") << "own" << QRect(100, 50, 1280, 760) << QSize(425, 760)
                                                     << QPoint() << QPoint(100 + 427, 50);
        QTest::newRow("a window of its own, placed") << "own" << QRect(100, 50, 1280, 760) << QSize(727, 708)
                                                    << QPoint(300, 200) << QPoint(300, 200);
    }

    void windowsOpenOverTheMainWindow()
    {
        QFETCH(QString, made);
        QFETCH(QRect, main);
        QFETCH(QSize, size);
        QFETCH(QPoint, placed);
        QFETCH(QPoint, expected);
        FramelessQuickWindow mainWindow;
        mainWindow.setGeometry(main);
        mainWindow.setMinimumSize(Host::mainWindowMinimumSize());
        mainWindow.show();
        FramelessQuickWindow::setMainWindow(&mainWindow);
        FramelessQuickWindow window;
        if (made == QLatin1String("in the main window"))
            static_cast<QObject &>(window).setParent(&mainWindow);
        else if (made == QLatin1String("modal"))
            window.setModality(Qt::ApplicationModal);
        window.resize(size);
        if (!placed.isNull())
            window.setPosition(placed);
        window.showAndActive();
        QCOMPARE(window.position(), expected);
        const bool own = made == QLatin1String("own");
        QCOMPARE(window.transientParent(), own ? nullptr : &mainWindow);
        // The type for which the window manager learns of the opener.
        QCOMPARE(window.type(), own ? Qt::Window : Qt::Dialog);
        // Shown again after the main window moved: centred again.
        if (placed.isNull()) {
            window.hide();
            mainWindow.setPosition(main.topLeft() + QPoint(30, 20));
            window.show();
            QCOMPARE(window.position(), expected + QPoint(30, 20));
        }
        window.hide();
        static_cast<QObject &>(window).setParent(nullptr);
        FramelessQuickWindow::setMainWindow(nullptr);
    }

    // The host's folder chooser (the settings page's recording folder) opens
    // over the main window and stays above it, as the client's own windows.
    void folderChooserOpensOverTheMainWindow()
    {
        FramelessQuickWindow mainWindow;
        mainWindow.setGeometry(QRect(100, 50, 1280, 760));
        mainWindow.show();
        FramelessQuickWindow::setMainWindow(&mainWindow);
        QQmlEngine engine;
        Host::install(&engine);
        HostAnswers *answers = HostAnswers::install(&engine);
        QVERIFY(answers);
        QVERIFY(QMetaObject::invokeMethod(answers, "chooseFolder", Q_ARG(QString, QDir::tempPath()),
                                          Q_ARG(QJSValue, engine.evaluate(QStringLiteral("(function(path) {})")))));
        QFileDialog *dialog = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            dialog = dialog ? dialog : qobject_cast<QFileDialog *>(widget);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowHandle()->transientParent(), &mainWindow);
        const QPoint centre = dialog->frameGeometry().center();
        QVERIFY2(qAbs(centre.x() - mainWindow.frameGeometry().center().x()) <= 2
                         && qAbs(centre.y() - mainWindow.frameGeometry().center().y()) <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
        dialog->reject();
        FramelessQuickWindow::setMainWindow(nullptr);
    }

    void theMainWindowHasItsSmallestSize()
    {
        // The message centre beside the navigation bar, under the title bar.
        QCOMPARE(Host::mainWindowMinimumSize(), QSize(200 + 1080, 52 + 708));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_Roads test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_roads.moc"
