// The sample rooms of every kind, entered as a user enters them: the room
// page (HvlChatRoom with the host's fakes, the room logic, the im library and
// the simulated IM service) shows each room's own title, notice, room helper,
// seat template and the controls of its kind; "已收藏", the favourites and the
// history follow the room actually entered. What the user did in a room (a
// seat, the microphone's mute, a red packet sent) stays in that room; the
// room's speak mode, its microphone queue, its settings window and its online
// list are the room's own.
#include <IM.h>
#include <NimSimChatRoom.h>
#include <NimSimDemo.h>

#include <CallLog.h>
#include <HostAnswers.h>
#include <HostContext.h>
#include <LobbyFakes.h>
#include <QmlTypes.h>
#include <RoomChatLogic.h>
#include <RoomKinds.h>
#include <RoomListFake.h>
#include <RoomMsgListModel.h>

#include "RoadTest.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QAbstractItemModel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QString kDemoRoom = QStringLiteral("20210001");

QString textOf(QObject *item)
{
    return item ? item->property("text").toString() : QString();
}

} // namespace

using road::itemNamed;

class tst_RoomKinds : public road::RoadTest
{
    Q_OBJECT


    QQuickItem *item(const char *name) const
    {
        // Pop-ups show in the window's overlay, beside the page.
        return itemNamed(m_view->contentItem(), QString::fromLatin1(name));
    }
    RoomListModelFake *lobby() const { return qobject_cast<RoomListModelFake *>(contextObject("roomListModel")); }
    bool collected() const { return contextObject("RoomRightQmlModel")->property("collected").toBool(); }

    // Enters the room as a double click on its card does.
    void enter(const QString &roomId)
    {
        QSignalSpy entered(m_room, &RoomChatLogic::entered);
        const bool own = RoomRowsModel::sampleRoom(roomId).value(QStringLiteral("kind")) == QLatin1String("personal")
                         || RoomRowsModel::sampleRoom(roomId).value(QStringLiteral("kind")) == QLatin1String("premade");
        if (own)
            QVERIFY(QMetaObject::invokeMethod(contextObject("myRoomQmlModel"), "onRoomItemClicked",
                                              Q_ARG(QVariant, roomId), Q_ARG(QVariant, QString()),
                                              Q_ARG(QVariant, QString()), Q_ARG(QVariant, 1)));
        else
            QVERIFY(QMetaObject::invokeMethod(lobby()->model(), "enterRoom", Q_ARG(QString, roomId)));
        QTRY_COMPARE_WITH_TIMEOUT(entered.count(), 1, 20000);
        QVERIFY(entered.first().first().toBool());
        QCOMPARE(m_room->roomId(), roomId);
    }

    void click(QQuickItem *target)
    {
        QVERIFY(target);
        // Shown, and still where it was a moment ago: a page still laying
        // itself out would move it from under the pointer.
        QPointF before(-1, -1);
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            const QPointF now = target->mapToScene(QPointF());
            const bool still = now == before;
            before = now;
            return still && target->isVisible() && target->width() > 0;
        }(), 20000);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(target->window() ? target->window() : m_view, Qt::LeftButton, {}, centre.toPoint());
    }

    // Calls a method of a context object (as a view does, through its fake).
    void call(const char *object, const char *method, const QVariantList &args = {})
    {
        QObject *target = contextObject(object);
        QVERIFY(target);
        QGenericArgument passed[3];
        for (int i = 0; i < args.size() && i < 3; ++i)
            passed[i] = Q_ARG(QVariant, args.at(i));
        QVERIFY2(QMetaObject::invokeMethod(target, method, passed[0], passed[1], passed[2]), method);
    }

    QVariant value(const char *object, const char *property) const
    {
        return contextObject(object)->property(property);
    }

    QList<QObject *> seats() const
    {
        QList<QObject *> found;
        for (const QVariant &seat : contextObject("templateModel")->property("seatModels").toList())
            found << seat.value<QObject *>();
        return found;
    }

    // The seat the user sits on, or null.
    QObject *ownSeat() const
    {
        const QString me = value("mainView", "userName").toString();
        for (QObject *seat : seats()) {
            if (seat->property("seatState").toInt() == 1 && seat->property("seatNick").toString() == me)
                return seat;
        }
        return nullptr;
    }

    // The names the play area's first queue lists, top first.
    QStringList queuedNames() const
    {
        QList<QQuickItem *> names;
        if (QQuickItem *list = item("queueList0")) {
            for (QQuickItem *name : road::itemsNamed(list, QStringLiteral("nickName"))) {
                if (name->isVisible() && name->parentItem() && name->parentItem()->isVisible())
                    names << name;
            }
        }
        std::sort(names.begin(), names.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        QStringList texts;
        for (QQuickItem *name : names)
            texts << textOf(name);
        return texts;
    }

    // The play area's queue tab, once its pages have slid to the queues.
    void openQueues()
    {
        click(item("queueTab"));
        QObject *pages = item("playPages");
        QVERIFY(pages);
        QCOMPARE(pages->property("currentIndex").toInt(), 1);
        const auto *view = pages->property("contentItem").value<QQuickItem *>();
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(view->property("contentX").toReal() - view->property("originX").toReal()
                                      - view->width()) < 0.5,
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(item("queueList0") && item("queueList0")->isVisible(), 20000);
    }

    // "同意" on the queued user of that name (the room's speak mode is normal).
    void agreeTo(const QString &name)
    {
        QQuickItem *list = item("queueList0");
        QVERIFY(list);
        QQuickItem *agree = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            for (QQuickItem *button : road::itemsNamed(list, QStringLiteral("agreeButton"))) {
                // The queue row the button is on.
                QQuickItem *row = button;
                while (row && !row->property("proNickName").isValid())
                    row = row->parentItem();
                if (row && row->property("proNickName").toString() == name && button->isVisible())
                    agree = button;
            }
            return agree != nullptr;
        }(), 20000);
        click(agree);
    }

private slots:
    void initTestCase()
    {
        // The outside logic's answers installed, as in the running client.
        const QString started = startRoad(kDemoRoom, QStringLiteral("qrc:/qml/ChatRoom/HvlChatRoom.qml"), QSize(1280, 708));
        QVERIFY2(started.isEmpty(), qPrintable(started));
    }


    void everyKindHasASampleRoom()
    {
        QStringList kinds;
        for (const QVariantMap &room : RoomRowsModel::kindRooms())
            kinds << RoomKinds::kindOf(room);
        kinds.sort();
        QCOMPARE(kinds, QStringList({"blindDate", "dispatch", "personal", "premade", "radio", "snap", "voice",
                                     "voiceDispatch"}));
        // The others' rooms are cards of the lobby, the user's own rooms are
        // among own rooms.
        QObject *own = contextObject("myRoomListModel");
        for (const QVariantMap &room : RoomRowsModel::kindRooms()) {
            const QString roomId = room.value(QStringLiteral("roomId")).toString();
            const bool mine = RoomRowsModel::ownKindRooms().contains(room);
            auto *rows = qobject_cast<FakeRowsModel *>(mine ? own : lobby()->model());
            QVERIFY(rows);
            QVERIFY2(rows->findRow(QStringLiteral("roomId"), roomId) >= 0, qPrintable(roomId));
        }
    }

    void everyKindHasItsOwnTexts()
    {
        QSet<QString> notices, helpers;
        for (const QVariantMap &room : RoomRowsModel::kindRooms()) {
            notices << RoomKinds::noticeOf(room);
            helpers << RoomKinds::helperTextOf(room);
        }
        QCOMPARE(notices.size(), RoomRowsModel::kindRooms().size());
        QCOMPARE(helpers.size(), RoomRowsModel::kindRooms().size());
        // Rooms of the lists name themselves.
        const QVariantMap listed = RoomRowsModel::sampleRoom(QStringLiteral("310000"));
        QVERIFY(RoomKinds::noticeOf(listed).contains(listed.value(QStringLiteral("roomTitle")).toString()));
        QVERIFY(RoomKinds::helperTextOf(listed).contains(listed.value(QStringLiteral("roomTitle")).toString()));
    }

    void enteringARoomShowsItsKind_data()
    {
        QTest::addColumn<QString>("roomId");
        QTest::addColumn<QString>("seatTemplate");
        QTest::addColumn<int>("seats");
        // HvlChatroomQmlModel's isDispatch, isPersonal, isBlindate, isRadio
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("premade");
        QTest::addColumn<bool>("snap");
        QTest::addColumn<bool>("games");
        // The music button and the mode switch of the tool bar.
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("modes");
        QTest::newRow("voice") << "20210002" << "Temp1To8.qml" << 9 << "----" << false << false << true << false << false;
        QTest::newRow("radio") << "20210001" << "Temp1To2.qml" << 4 << "---r" << false << false << false << false << false;
        QTest::newRow("blind date") << "20210003" << "Temp1To8Blind.qml" << 9 << "--b-" << false << false << false << false
                                    << true;
        QTest::newRow("premade team") << "20210004" << "Temp1To4.qml" << 5 << "-p--" << true << false << false << false
                                      << false;
        QTest::newRow("snap") << "20210005" << "Temp1To4.qml" << 5 << "----" << false << true << false << false << false;
        QTest::newRow("game dispatch") << "20210006" << "Temp2To8.qml" << 10 << "d---" << false << false << false << false
                                       << false;
        QTest::newRow("voice dispatch") << "20210007" << "Temp2To4.qml" << 6 << "d---" << false << false << false << false
                                        << false;
        QTest::newRow("personal") << "20210008" << "Temp1To4.qml" << 5 << "-p--" << false << false << true << true << true;
        QTest::newRow("a lobby room") << "310000" << "Temp1To8.qml" << 9 << "----" << false << false << true << false
                                      << false;
    }

    void enteringARoomShowsItsKind()
    {
        QFETCH(QString, roomId);
        QFETCH(QString, seatTemplate);
        QFETCH(int, seats);
        QFETCH(QString, flags);
        QFETCH(bool, premade);
        QFETCH(bool, snap);
        QFETCH(bool, games);
        QFETCH(bool, music);
        QFETCH(bool, modes);
        if (roomId == m_room->roomId() && m_room->isEntered())
            enter(QStringLiteral("20210002") == roomId ? kDemoRoom : QStringLiteral("20210002"));
        enter(roomId);
        const QVariantMap room = RoomRowsModel::sampleRoom(roomId);
        const QString title = room.value(QStringLiteral("roomTitle")).toString();

        // Its own title, notice, helper text and feed.
        if (!snap)
            QCOMPARE(textOf(item("roomName")), title);
        QCOMPARE(item("noticeBtn")->isVisible(), !snap);
        if (!snap) {
            click(item("noticeBtn"));
            QTRY_VERIFY_WITH_TIMEOUT(item("noticeText") && item("noticeText")->isVisible(), 20000);
            QCOMPARE(textOf(item("noticeText")), RoomKinds::noticeOf(room));
            QObject *notice = m_view->rootObject()->findChild<QObject *>(QStringLiteral("noticeArea"));
            QVERIFY(QMetaObject::invokeMethod(notice, "close"));
        }
        auto *helper = qobject_cast<RoomMsgListModel *>(contextObject("playAreaMsgListModel"));
        QCOMPARE(helper->rowCount(), 1);
        QCOMPARE(helper->itemDataAt(0)->textStr, RoomKinds::helperTextOf(room));
        auto *feed = qobject_cast<RoomMsgListModel *>(contextObject("normalMsgModel"));
        QVERIFY(feed->itemDataAt(0)->textStr.contains(title));

        // Its seats.
        QTRY_VERIFY_WITH_TIMEOUT(item("seatTemplate"), 20000);
        QVERIFY2(item("seatTemplate")->property("source").toString().endsWith(seatTemplate),
                 qPrintable(item("seatTemplate")->property("source").toString()));
        QCOMPARE(contextObject("templateModel")->property("seatModels").toList().size(), seats);

        // Its kind.
        QObject *kind = contextObject("HvlChatroomQmlModel");
        QCOMPARE(kind->property("isDispatch").toBool(), flags.at(0) == QLatin1Char('d'));
        QCOMPARE(kind->property("isPersonal").toBool(), flags.at(1) == QLatin1Char('p'));
        QCOMPARE(kind->property("isBlindate").toBool(), flags.at(2) == QLatin1Char('b'));
        QCOMPARE(kind->property("isRadio").toBool(), flags.at(3) == QLatin1Char('r'));
        QCOMPARE(contextObject("RoomTitileBarQmlModel")->property("isPremadeMode").toBool(), premade);
        QCOMPARE(contextObject("vuradirLogicHandler")->property("isSnaproom").toBool(), snap);
        QCOMPARE(contextObject("RoomInputAreaQmlModel")->property("showGameBox").toBool(), games);
        QCOMPARE(item("musicBtn")->isVisible(), music);
        QCOMPARE(item("roomModeBtn")->isVisible(), modes);
        // A dispatch room loads its category panel, a personal room the
        // teammate summon, a blind-date room its time picker.
        QCOMPARE(!item("dispatchBtn") ? false : item("dispatchBtn")->isVisible(), flags.at(0) == QLatin1Char('d'));

        // The background is one of the dark room pictures, never the cover.
        QCOMPARE(contextObject("RoomLeftQmlModel")->property("backImage").toString(), RoomKinds::backgroundOf(room));
        QVERIFY(RoomKinds::backgroundOf(room) != room.value(QStringLiteral("roomCover")).toString());
    }

    // What the room logic tells the room page of the user's part in it: the
    // blind date's host buttons are the host seat's user's, a dispatch room
    // shows its hall buttons in the top three's place and offers a boss the
    // order button, and a draw-and-guess game stays in the room it was
    // started in.
    void theUsersPartFollowsTheRoom_data()
    {
        QTest::addColumn<QString>("roomId");
        QTest::addColumn<QVariantMap>("info");
        QTest::addColumn<bool>("blindHost");
        QTest::addColumn<bool>("hallButtons");
        QTest::addColumn<QString>("firstUpSeat");
        const QVariantMap none;
        const QVariantMap boss{{QStringLiteral("roomId"), QStringLiteral("20210006")},
                               {QStringLiteral("kind"), QStringLiteral("dispatch")},
                               {QStringLiteral("roomTitle"), QStringLiteral("峡谷派单大厅")},
                               {QStringLiteral("host"), false}};
        QTest::newRow("blind date, hosted by the user") << "20210003" << none << true << false << "上麦";
        QTest::newRow("voice room") << "20210002" << none << false << false << "上麦";
        QTest::newRow("dispatch room, its host") << "20210006" << none << false << true << "上麦";
        QTest::newRow("dispatch room, a boss") << "20210006" << boss << false << true << "我要点单";
    }

    void theUsersPartFollowsTheRoom()
    {
        QFETCH(QString, roomId);
        QFETCH(QVariantMap, info);
        QFETCH(bool, blindHost);
        QFETCH(bool, hallButtons);
        QFETCH(QString, firstUpSeat);
        if (m_room->isEntered() && m_room->roomId() == roomId)
            enter(QStringLiteral("20210002") == roomId ? kDemoRoom : QStringLiteral("20210002"));
        // A game the user started in the room before.
        contextObject("GuessModel")->setProperty("guessbubbleStatus", 1);
        contextObject("templateModel")->setProperty("isCurrentHost", !blindHost);
        QSignalSpy entered(m_room, &RoomChatLogic::entered);
        m_room->enterRoom(roomId, info);
        QTRY_COMPARE(entered.count(), 1);
        QVERIFY(entered.first().first().toBool());

        QCOMPARE(contextObject("templateModel")->property("isCurrentHost").toBool(), blindHost);
        QCOMPARE(contextObject("DispatchAreaQmlModel")->property("visible").toBool(), hallButtons);
        QCOMPARE(contextObject("RankTopThreeQmlModel")->property("isVisible").toBool(), !hallButtons);
        QCOMPARE(contextObject("GuessModel")->property("guessbubbleStatus").toInt(), 0);
        const auto firstButton = [this] {
            QQuickItem *row = item("upSeatRow");
            return row && !row->childItems().isEmpty() ? row->childItems().first()->property("textStr").toString()
                                                       : QString();
        };
        QTRY_COMPARE(firstButton(), firstUpSeat);
    }

    void collectedFollowsTheRoomEntered()
    {
        const QString first = QStringLiteral("20210002");
        const QString second = QStringLiteral("20210003");
        QVERIFY(!lobby()->isFavourite(first) && !lobby()->isFavourite(second));
        enter(first);
        QVERIFY(!collected());

        // The user collects the room: it becomes a favourite.
        click(item("collectBtn"));
        QTRY_VERIFY(collected());
        QVERIFY(lobby()->isFavourite(first));
        QCOMPARE(CallLog::instance()->countOf(QStringLiteral("RoomRightQmlModel"), QStringLiteral("onColletedClicked")), 1);

        // The next room is not collected; coming back, the first still is.
        enter(second);
        QVERIFY(!collected());
        enter(first);
        QVERIFY(collected());

        // The favourites tab lists it first; uncollecting removes it.
        QVERIFY(QMetaObject::invokeMethod(contextObject("tabBarModel"), "tabClicked",
                                          Q_ARG(int, RoomListModelFake::kFavouritesTabId)));
        auto *shown = qobject_cast<FakeRowsModel *>(lobby()->model());
        QCOMPARE(shown->value(0, QStringLiteral("roomId")).toString(), first);
        click(item("collectBtn"));
        QTRY_VERIFY(!collected());
        QVERIFY(!lobby()->isFavourite(first));
        QVERIFY(shown->findRow(QStringLiteral("roomId"), first) < 0);
        QVERIFY(QMetaObject::invokeMethod(contextObject("tabBarModel"), "tabClicked", Q_ARG(int, 1)));
    }

    void aSampleFavouriteShowsCollected()
    {
        const QString favourite = RoomRowsModel::samples(RoomListModelFake::kFavouritesTabId, 0, 1)
                                          .first()
                                          .value(QStringLiteral("roomId"))
                                          .toString();
        QVERIFY(lobby()->isFavourite(favourite));
        enter(favourite);
        QVERIFY(collected());
    }

    void theHistoryListsTheRoomsEnteredLatestFirst()
    {
        enter(QStringLiteral("20210005"));
        enter(QStringLiteral("20210006"));
        auto *history = qobject_cast<FakeRowsModel *>(
                contextObject("recentRoom")->property("model").value<QObject *>());
        QCOMPARE(history->value(0, QStringLiteral("roomId")).toString(), QStringLiteral("20210006"));
        QCOMPARE(history->value(1, QStringLiteral("roomId")).toString(), QStringLiteral("20210005"));
        // Entering one again moves it to the front, once.
        enter(QStringLiteral("20210005"));
        QCOMPARE(history->value(0, QStringLiteral("roomId")).toString(), QStringLiteral("20210005"));
        QCOMPARE(history->value(1, QStringLiteral("roomId")).toString(), QStringLiteral("20210006"));
    }

    // A room entered from a list that knows only some of a card's roles (a
    // party room, a dispatch room of the dispatch centre) still gives the
    // history and the favourites a value for every role their cards bind.
    void aRoomEnteredFromAnotherListIsAWholeCard()
    {
        const QString roomId = QStringLiteral("880001");
        QSignalSpy entered(m_room, &RoomChatLogic::entered);
        m_room->enterRoom(roomId, {{QStringLiteral("roomId"), roomId},
                                   {QStringLiteral("roomTitle"), QStringLiteral("周末派对")},
                                   {QStringLiteral("roomCover"), QStringLiteral("qrc:/host/sample/room_party.png")}});
        QTRY_COMPARE(entered.count(), 1);
        QVERIFY(entered.first().first().toBool());
        QVERIFY(QMetaObject::invokeMethod(contextObject("RoomRightQmlModel"), "onColletedClicked"));
        QTRY_VERIFY(collected());

        auto *history = qobject_cast<FakeRowsModel *>(
                contextObject("recentRoom")->property("model").value<QObject *>());
        QVERIFY(QMetaObject::invokeMethod(contextObject("tabBarModel"), "tabClicked",
                                          Q_ARG(int, RoomListModelFake::kFavouritesTabId)));
        auto *favourites = qobject_cast<FakeRowsModel *>(lobby()->model());
        for (FakeRowsModel *list : {history, favourites}) {
            const int row = list->findRow(QStringLiteral("roomId"), roomId);
            QVERIFY2(row >= 0, list == history ? "history" : "favourites");
            QCOMPARE(list->value(row, QStringLiteral("roomTitle")).toString(), QStringLiteral("周末派对"));
            for (const QByteArray &role : list->roleNames())
                QVERIFY2(list->value(row, QString::fromUtf8(role)).isValid(), role.constData());
        }
        QVERIFY(QMetaObject::invokeMethod(contextObject("RoomRightQmlModel"), "onColletedClicked"));
        QTRY_VERIFY(!collected());
        QVERIFY(QMetaObject::invokeMethod(contextObject("tabBarModel"), "tabClicked", Q_ARG(int, 1)));
    }

    // What the user does in a room stays there: the next room shows its own
    // state, not the one left behind.
    void roomStateStaysInTheRoom()
    {
        enter(QStringLiteral("20210002"));
        QVERIFY(!ownSeat());
        QVERIFY(value("RoomToolBarQmlModel", "upSeatVisible").toBool());
        QVERIFY(!value("redPacketEntryQmlModel", "visible").toBool());
        QVERIFY(!value("boxEntryQmlModel", "visible").toBool());

        call("RoomToolBarQmlModel", "onUpSeatClicked", {1, 0, 0});
        QVERIFY(ownSeat());
        call("RoomToolBarQmlModel", "onMicBtnClicked", {true});
        QVERIFY(ownSeat()->property("seatMute").toBool());
        QObject *packet = contextObject("sendRedPacket");
        packet->setProperty("diamond", QStringLiteral("2000"));
        packet->setProperty("count", QStringLiteral("10"));
        call("sendRedPacket", "requestSendPacket");
        QCOMPARE(value("redPacketEntryQmlModel", "packetCount").toInt(), 1);
        QVERIFY(value("boxEntryQmlModel", "visible").toBool());
        QVERIFY(!value("RoomToolBarQmlModel", "upSeatVisible").toBool());
        QVERIFY(value("RoomToolBarQmlModel", "downSeatVisible").toBool());

        for (const char *next : {"20210005", "20210002"}) {
            enter(QString::fromLatin1(next));
            QVERIFY2(!ownSeat(), next);
            QVERIFY(value("RoomToolBarQmlModel", "upSeatVisible").toBool());
            QVERIFY(!value("RoomToolBarQmlModel", "downSeatVisible").toBool());
            QVERIFY(!value("RoomToolBarQmlModel", "micMute").toBool());
            QVERIFY(!value("redPacketEntryQmlModel", "visible").toBool());
            QCOMPARE(value("redPacketEntryQmlModel", "packetCount").toInt(), 0);
            QVERIFY(!value("boxEntryQmlModel", "visible").toBool());
            QVERIFY(!item("downSeatBtn")->isVisible());
        }

        // In the user's own room they sit from the start: "下麦", no "上麦".
        enter(QStringLiteral("20210008"));
        QVERIFY(ownSeat());
        QVERIFY(!value("RoomToolBarQmlModel", "upSeatVisible").toBool());
        QVERIFY(value("RoomToolBarQmlModel", "downSeatVisible").toBool());
        // The radio room's own seats no longer hold the user who sat there.
        enter(kDemoRoom);
        call("RoomToolBarQmlModel", "onUpSeatClicked", {1, 0, 0});
        QVERIFY(ownSeat());
        enter(QStringLiteral("20210002"));
        enter(kDemoRoom);
        QVERIFY(!ownSeat());
    }

    // The queue offers "同意" where the owner must agree (normal speak
    // mode) and "置顶" in free mode; a room keeps the mode its owner chose.
    void speakModeIsTheRoomsOwn()
    {
        QObject *speak = contextObject("speakTypeModel");
        enter(QStringLiteral("20210006"));
        QCOMPARE(value("WaitListQmlModel", "personalSpeakType").toInt(), 2);
        enter(QStringLiteral("20210002"));
        QCOMPARE(speak->property("speakType").toInt(), 1);
        QCOMPARE(value("WaitListQmlModel", "personalSpeakType").toInt(), 1);
        // The settings page switches the voice room to free mode.
        speak->setProperty("speakType", 2);
        QCOMPARE(value("WaitListQmlModel", "personalSpeakType").toInt(), 2);
        enter(QStringLiteral("20210003"));
        QCOMPARE(value("WaitListQmlModel", "personalSpeakType").toInt(), 1);
        enter(QStringLiteral("20210002"));
        QCOMPARE(value("WaitListQmlModel", "personalSpeakType").toInt(), 2);
        speak->setProperty("speakType", 1);
    }

    // What a room's queue holds is that room's: agreeing to a user in one
    // room leaves the other rooms' queues as they are, and a room entered
    // again shows its queue as it was left.
    void theQueueIsTheRoomsOwn()
    {
        const QString first = QStringLiteral("310000");
        const QString second = QStringLiteral("20210002");
        const QStringList sample{QStringLiteral("星星不眨眼"), QStringLiteral("夜听主播"), QStringLiteral("路过的风")};
        QObject *tab = nullptr;
        const auto tabText = [&tab] { return tab ? tab->property("buttonText").toString() : QString(); };
        if (m_room->roomId() == first && m_room->isEntered())
            enter(second);
        enter(first);
        openQueues();
        tab = item("queueTab0");
        QTRY_COMPARE(tabText(), QStringLiteral("老板麦序(3)"));
        QTRY_COMPARE(queuedNames(), sample);
        agreeTo(QStringLiteral("星星不眨眼"));
        QTRY_COMPARE(tabText(), QStringLiteral("老板麦序(2)"));
        QTRY_COMPARE(queuedNames(), QStringList({QStringLiteral("夜听主播"), QStringLiteral("路过的风")}));

        // The next room's queue is its own.
        enter(second);
        openQueues();
        QTRY_COMPARE(tabText(), QStringLiteral("老板麦序(3)"));
        QTRY_COMPARE(queuedNames(), sample);
        agreeTo(QStringLiteral("夜听主播"));
        QTRY_COMPARE(queuedNames(), QStringList({QStringLiteral("星星不眨眼"), QStringLiteral("路过的风")}));

        // Back in the first room, its queue is as it was left.
        enter(first);
        openQueues();
        QTRY_COMPARE(tabText(), QStringLiteral("老板麦序(2)"));
        QTRY_COMPARE(queuedNames(), QStringList({QStringLiteral("夜听主播"), QStringLiteral("路过的风")}));
    }

    // The room settings window is the room's: the speak mode chosen there
    // shows in that room only, and in another room the window opens on its
    // first page whatever page was used last.
    void roomSettingsAreTheRoomsOwn()
    {
        const QString first = QStringLiteral("20210002");
        const QString second = QStringLiteral("310000");
        QObject *speak = contextObject("speakTypeModel");
        if (m_room->roomId() == first && m_room->isEntered())
            enter(second);
        enter(first);
        click(item("roomsetBtn"));
        QObject *made = nullptr;
        QVERIFY(QMetaObject::invokeMethod(contextObject("hostAnswers"), "window", Q_RETURN_ARG(QObject *, made),
                                          Q_ARG(QString, QStringLiteral("RoomSettingsWindow"))));
        auto *settings = qobject_cast<QQuickWindow *>(made);
        QVERIFY(settings);
        QTRY_VERIFY(settings->isVisible());
        const auto in = [settings](const char *name) {
            return itemNamed(settings->contentItem(), QString::fromLatin1(name));
        };
        const auto checked = [&in](const char *name) { return in(name) && in(name)->property("checked").toBool(); };
        QCOMPARE(settings->property("current").toInt(), 0);
        QTRY_VERIFY(in("speakType1"));
        QVERIFY(checked("speakType1"));
        click(in("speakType2"));
        QCOMPARE(speak->property("speakType").toInt(), 2);
        QVERIFY(checked("speakType2") && !checked("speakType1"));
        // The last page used is the hall's.
        click(in("settingsTab1"));
        QCOMPARE(settings->property("current").toInt(), 1);

        // Another room: the window left with the room; opened again, it
        // shows the first page and that room's own mode.
        enter(second);
        QTRY_VERIFY(!settings->isVisible());
        click(item("roomsetBtn"));
        QTRY_VERIFY(settings->isVisible());
        QCOMPARE(settings->property("current").toInt(), 0);
        QTRY_VERIFY(in("speakType1"));
        QVERIFY(checked("speakType1") && !checked("speakType2"));
        QCOMPARE(value("WaitListQmlModel", "personalSpeakType").toInt(), 1);

        // The first room kept its free mode.
        enter(first);
        click(item("roomsetBtn"));
        QTRY_VERIFY(settings->isVisible());
        QTRY_VERIFY(in("speakType2"));
        QVERIFY(checked("speakType2") && !checked("speakType1"));
        settings->close();
        speak->setProperty("speakType", 1);
    }

    // The online tab's count is the list's length: the user first, the
    // users on the seats, then the others, a page at a time.
    void onlineListHoldsTheRoomsUsers_data()
    {
        QTest::addColumn<QString>("roomId");
        QTest::newRow("voice room") << "20210002";
        QTest::newRow("radio room") << kDemoRoom;
        QTest::newRow("a lobby room") << "310000";
    }

    void onlineListHoldsTheRoomsUsers()
    {
        QFETCH(QString, roomId);
        if (roomId == m_room->roomId() && m_room->isEntered())
            enter(QStringLiteral("20210005"));
        enter(roomId);
        const int online = value("RoomTitileBarQmlModel", "onlineNum").toInt();
        QCOMPARE(value("RoomTitileBarQmlModel", "onlineCount").toInt(), online);
        QObject *list = contextObject("onlineListModel");
        call("OnlineListQmlModel", "ResetList");
        const auto rows = [list] { return list->property("count").toInt(); };
        QVERIFY(rows() > 0 && rows() <= online);
        for (int asked = 0; rows() < online && asked < online; ++asked)
            call("OnlineListQmlModel", "OnLoadMore");
        QCOMPARE(rows(), online);
        // Asking past the end adds no one.
        call("OnlineListQmlModel", "OnLoadMore");
        QCOMPARE(rows(), online);

        const auto *users = qobject_cast<QAbstractItemModel *>(list);
        QVERIFY(users);
        const int nickName = users->roleNames().key("nickName", -1);
        QStringList names;
        for (int i = 0; i < rows(); ++i)
            names << users->data(users->index(i, 0), nickName).toString();
        QCOMPARE(names.first(), value("mainView", "userName").toString());
        QCOMPARE(names.removeDuplicates(), 0);
        for (QObject *seat : seats()) {
            if (seat->property("seatState").toInt() == 1)
                QVERIFY2(names.contains(seat->property("seatNick").toString()), qPrintable(seat->property("seatNick").toString()));
        }
    }

    // The title bar and the online tab count the room's users as its card
    // does; a room whose count is behind counts at least the user and the
    // others on its seats.
    void onlineCountIsTheRooms_data()
    {
        QTest::addColumn<QVariantMap>("room");
        QTest::addColumn<int>("online");
        QTest::newRow("voice room") << RoomRowsModel::sampleRoom(QStringLiteral("20210002")) << 512;
        QTest::newRow("radio room") << RoomRowsModel::sampleRoom(kDemoRoom) << 268;
        // Entered from the order hall (-1: the user and the dispatch room's
        // seated users).
        QTest::newRow("a count behind its seats")
                << QVariantMap{{QStringLiteral("roomId"), QStringLiteral("20219001")},
                               {QStringLiteral("roomTitle"), QStringLiteral("派单测试厅")},
                               {QStringLiteral("roomCover"), QStringLiteral("qrc:/host/sample/room_game.png")},
                               {QStringLiteral("onlineCount"), 1},
                               {QStringLiteral("dispatch"), true}}
                << -1;
    }

    void onlineCountIsTheRooms()
    {
        QFETCH(QVariantMap, room);
        QFETCH(int, online);
        const QString roomId = room.value(QStringLiteral("roomId")).toString();
        if (roomId == m_room->roomId() && m_room->isEntered())
            enter(QStringLiteral("20210005"));
        if (RoomRowsModel::sampleRoom(roomId).isEmpty()) {
            QSignalSpy entered(m_room, &RoomChatLogic::entered);
            QVERIFY(QMetaObject::invokeMethod(contextObject("hostAnswers"), "enterRoom", Q_ARG(QVariantMap, room)));
            QTRY_COMPARE_WITH_TIMEOUT(entered.count(), 1, 20000);
        } else {
            enter(roomId);
        }
        if (online < 0) {
            online = 1;
            const QString me = value("mainView", "userName").toString();
            for (QObject *seat : seats())
                online += seat->property("seatState").toInt() == 1 && seat->property("seatNick").toString() != me;
            QVERIFY(online > 1);
        }
        QCOMPARE(value("RoomTitileBarQmlModel", "onlineCount").toInt(), online);
        QCOMPARE(value("RoomTitileBarQmlModel", "onlineNum").toInt(), online);
        QTRY_COMPARE(textOf(item("onlineCount")), QStringLiteral("在线: %1").arg(online));
    }

    // A click on the nickname pendant of the user's own message opens the
    // detail of the pendant they wear; a right click on its chat bubble, the
    // bubble's.
    void decorationDetailIsTheOneWorn()
    {
        enter(QStringLiteral("20210003"));
        call("userDecorateModel", "usePendant", {QStringLiteral("p1002")});
        call("userDecorateModel", "usePendant", {QStringLiteral("p1001")});
        auto *feed = qobject_cast<RoomMsgListModel *>(contextObject("normalMsgModel"));
        const int before = feed->rowCount();
        call("RoomInputAreaQmlModel", "sendMsg", {QStringLiteral("看看我的头饰")});
        QTRY_COMPARE_WITH_TIMEOUT(feed->rowCount(), before + 1, 15000);
        QObject *detail = contextObject("pendantDetail");
        QSignalSpy shown(detail, SIGNAL(popup()));
        const auto clickPendant = [](QObject *user) {
            QVERIFY(QMetaObject::invokeMethod(user, "onNicknameTaillightClick",
                                              Q_ARG(QVariant, user->property("uid")),
                                              Q_ARG(QVariant, user->property("nickLightId")),
                                              Q_ARG(QVariant, user->property("nickName"))));
        };

        QObject *mine = feed->itemDataAt(before)->userInfo;
        clickPendant(mine);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(detail->property("pendantName").toString(), QStringLiteral("星河头饰"));
        QCOMPARE(detail->property("pendantImg").toString(), mine->property("nicknameTaillight").toString());
        QCOMPARE(detail->property("nickname").toString(), value("mainView", "userName").toString());
        QCOMPARE(detail->property("userOwnerStatus").toInt(), 1);
        QCOMPARE(detail->property("isBubble").toBool(), false);

        QVERIFY(QMetaObject::invokeMethod(mine, "onBubbleImgClick"));
        QCOMPARE(shown.count(), 2);
        QCOMPARE(detail->property("pendantName").toString(), QStringLiteral("月光气泡"));
        QCOMPARE(detail->property("pendantImg").toString(), mine->property("msgBubbleImg").toString());
        QCOMPARE(detail->property("isBubble").toBool(), true);
    }

    // A taken seat's and an online user's card lie outside the client: a
    // click says so.
    void userCardsAnswerWithTheToast()
    {
        enter(QStringLiteral("20210002"));
        QSignalSpy toasts(contextObject("QmlSignalManager"), SIGNAL(showToast(QString, QString, int)));
        QObject *taken = seats().first();
        QCOMPARE(taken->property("seatState").toInt(), 1);
        QVERIFY(QMetaObject::invokeMethod(taken, "onSeatClicked", Q_ARG(QVariant, 0), Q_ARG(QVariant, 0)));
        QCOMPARE(toasts.count(), 1);
        call("OnlineListQmlModel", "onAvaClicked", {QStringLiteral("300001")});
        QCOMPARE(toasts.count(), 2);
        QCOMPARE(toasts.last().first().toString(), HostAnswers::unavailableText());
    }

    // The guard medal chosen, the chat bubble and the pendant worn show on
    // the user's own messages; the pendant also round the avatar on their
    // seat. The medal is the radio room's (where the input row offers it).
    void ownMessagesShowWhatTheUserWears_data()
    {
        QTest::addColumn<QString>("roomId");
        QTest::addColumn<bool>("medal");
        QTest::newRow("radio room") << kDemoRoom << true;
        QTest::newRow("voice room") << "20210002" << false;
    }

    void ownMessagesShowWhatTheUserWears()
    {
        QFETCH(QString, roomId);
        QFETCH(bool, medal);
        if (roomId == m_room->roomId() && m_room->isEntered())
            enter(QStringLiteral("20210005"));
        enter(roomId);
        QObject *medals = contextObject("guardLogicHandler")->property("guardTagList").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(medals, "requestSelGuardTag", Q_ARG(QVariant, QStringLiteral("1003"))));
        call("userDecorateModel", "usePendant", {QStringLiteral("p1002")});
        call("userDecorateModel", "usePendant", {QStringLiteral("p1001")});
        const QString bubble = QStringLiteral("qrc:/host/sample/bubble_moon.png");
        const QString pendant = QStringLiteral("qrc:/host/sample/pendant_frame.png");

        call("RoomToolBarQmlModel", "onUpSeatClicked", {1, 0, 0});
        QVERIFY(ownSeat());
        QCOMPARE(ownSeat()->property("seatBorder").toString(), pendant);

        auto *feed = qobject_cast<RoomMsgListModel *>(contextObject("normalMsgModel"));
        const int before = feed->rowCount();
        call("RoomInputAreaQmlModel", "sendMsg", {QStringLiteral("晚上好")});
        QTRY_COMPARE_WITH_TIMEOUT(feed->rowCount(), before + 1, 15000);
        const QObject *user = feed->itemDataAt(before)->userInfo;
        QCOMPARE(user->property("nickName").toString(), value("mainView", "userName").toString());
        QCOMPARE(user->property("msgBubbleImg").toString(), bubble);
        QVERIFY(!user->property("noBubbleImg").toBool());
        QCOMPARE(user->property("nicknameTaillight").toString(), pendant);
        const QVariantMap tag = user->property("guardTagModel").toMap();
        QCOMPARE(tag.value(QStringLiteral("customizedName")).toString(), medal ? QStringLiteral("清辉") : QString());

        // The sample medal again, and the seat left.
        QVERIFY(QMetaObject::invokeMethod(medals, "requestSelGuardTag", Q_ARG(QVariant, QStringLiteral("1002"))));
        call("RoomToolBarQmlModel", "onDownSeatClicked");
    }
};

QTEST_MAIN(tst_RoomKinds)
#include "tst_roomkinds.moc"
