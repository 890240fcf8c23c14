// The sample rooms of every kind, entered as a user enters them: the room
// page (HvlChatRoom with the host's fakes, the room logic, the im library and
// the simulated IM service) shows each room's own title, notice, room helper,
// seat template and the controls of its kind; "已收藏", the favourites and the
// history follow the room actually entered.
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
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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

    RoomChatLogic *m_room = nullptr;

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
        QTest::mouseClick(m_view, Qt::LeftButton, {}, centre.toPoint());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(startClient());
        m_room = new RoomChatLogic(IM::ins(), m_view->rootContext(), m_view);
        // The outside logic's answers, as in the running client.
        QCOMPARE(HostAnswers::install(m_view->engine())->problems(), QStringList());
        QVERIFY(road::signIn(m_room, kDemoRoom));

        const QString shown = road::showDocument(m_view, QStringLiteral("qrc:/qml/ChatRoom/HvlChatRoom.qml"), QSize(1280, 708));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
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
};

QTEST_MAIN(tst_RoomKinds)
#include "tst_roomkinds.moc"
