// A room closed with "关闭" is entered again, as a user does it: the main
// window document with the host's fakes and answer tables, the room logic
// stand-in, the real im library and the simulated IM service. Every way back
// must show the room page at full size and leave the window answering:
// the page's own buttons while it shows, the lobby's cards and the
// navigation once it is closed again.
#include <IM.h>

#include <CallLog.h>
#include <HostAnswers.h>
#include <RoomChatLogic.h>

#include "RoadTest.h"

#include <QApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kDemoRoom = QStringLiteral("20210001");
// Another room of the lobby's first cards.
const QString kOtherRoom = QStringLiteral("310001");

bool wasCalled(const QString &object, const QString &method)
{
    return CallLog::instance()->countOf(object, method) > 0;
}

} // namespace

using road::itemNamed;

class tst_RoomReentry : public road::RoadTest
{
    Q_OBJECT


    QObject *mainView() const { return contextObject("mainView"); }
    bool roomPageFlag() const { return mainView()->property("chatRoomVisible").toBool(); }
    QQuickItem *named(const char *name) const { return itemNamed(m_view->contentItem(), QString::fromLatin1(name)); }

    // The room page as the user sees it: shown, at full size and opacity,
    // and the topmost item under its centre belongs to it.
    bool roomPageShown() const
    {
        QQuickItem *room = named("innerChatroom");
        if (!roomPageFlag() || !room || !room->isVisible() || room->scale() != 1.0 || room->opacity() != 1.0)
            return false;
        for (QQuickItem *item = room; item; item = item->parentItem()) {
            if (!item->isVisible())
                return false;
        }
        return true;
    }

    // What the user sees of the room page, for a failure's message.
    QByteArray roomPageState() const
    {
        QQuickItem *room = named("innerChatroom");
        if (!room)
            return "no room page";
        return QStringLiteral("chatRoomVisible %1, page visible %2, scale %3, opacity %4")
                .arg(roomPageFlag())
                .arg(room->isVisible())
                .arg(room->scale())
                .arg(room->opacity())
                .toUtf8();
    }

    // The lobby's card of roomId once the page has come in and placed it;
    // null (and why in m_missing) when it does not.
    QQuickItem *lobbyCard(const QString &roomId)
    {
        QQuickItem *card = nullptr;
        const bool found = QTest::qWaitFor([&] {
            QQuickItem *loader = named("pageLoader");
            auto *page = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
            if (!page) {
                m_missing = "no lobby page";
                return false;
            }
            if (page->opacity() < 1.0 || page->x() != 0) {
                m_missing = "the lobby page still coming in";
                return false;
            }
            if (QQuickItem *grid = itemNamed(page, QStringLiteral("roomGrid")))
                QMetaObject::invokeMethod(grid, "forceLayout");
            card = itemNamed(page, QStringLiteral("room_") + roomId);
            if (!card || !card->isVisible() || card->width() <= 0 || !card->isEnabled()) {
                m_missing = "no card of the room " + roomId.toUtf8() + (card ? " shown" : "")
                        + (loader->isEnabled() ? "" : " (the lobby is disabled)");
                return false;
            }
            return true;
        }, 60000);
        return found ? card : nullptr;
    }
    QByteArray m_missing;

    // The item of the page shown in the main view's page loader, once the
    // page has come in; null (and why in m_missing) when it does not.
    QQuickItem *shownOnPage(const char *name)
    {
        QQuickItem *found = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            QQuickItem *loader = named("pageLoader");
            auto *page = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
            if (!page || page->opacity() < 1.0 || page->x() != 0) {
                m_missing = "the page still coming in";
                return false;
            }
            found = itemNamed(page, QString::fromLatin1(name));
            if (!found || !found->isVisible() || found->width() <= 0) {
                m_missing = QByteArray("no ") + name + " shown on the page";
                return false;
            }
            return true;
        }, 60000);
        return shown ? found : nullptr;
    }

    QPoint centreOf(QQuickItem *item, qreal height = -1) const
    {
        const qreal h = height < 0 ? item->height() : height;
        return item->mapToScene(QPointF(item->width() / 2, h / 2)).toPoint();
    }

    void click(QQuickItem *item) { QTest::mouseClick(m_view, Qt::LeftButton, {}, centreOf(item)); }
    // On the card's cover, a square of its width.
    void doubleClickCard(QQuickItem *card) { QTest::mouseDClick(m_view, Qt::LeftButton, {}, centreOf(card, card->width())); }

    // "关闭" on the room page: the room is kept, its page goes.
    void closeRoomPage()
    {
        QTRY_VERIFY2_WITH_TIMEOUT(roomPageShown(), roomPageState(), 20000);
        CallLog::instance()->clear();
        QQuickItem *close = named("miniBtn");
        QVERIFY(close);
        click(close);
        QVERIFY2(wasCalled(QStringLiteral("RoomRightQmlModel"), QStringLiteral("closeRoomClick")),
                 "the room page did not answer the click on 关闭");
        QTRY_VERIFY_WITH_TIMEOUT(!roomPageFlag(), 20000);
        QVERIFY(m_room->isEntered());
        QCOMPARE(m_room->roomId(), kDemoRoom);
        QVERIFY(mainView()->property("inRoomVisible").toBool());
        QVERIFY(!named("chatRoom")->isVisible());
    }

    // Each case starts on the lobby with the room page hidden at full size,
    // whatever an earlier case left.
    void prepareCase() override
    {
        if (m_view && m_view->rootObject())
            showLobby();
    }

    void showLobby()
    {
        QMetaObject::invokeMethod(mainView(), "roomUpdate");
        mainView()->setProperty("chatRoomVisible", false);
        mainView()->setProperty("currentIndex", 0);
    }

private slots:
    void initTestCase()
    {
        // The outside logic's answers installed, as in the running client.
        const QString started = startRoad(kDemoRoom, QStringLiteral("qrc:/qml/MainSpace/MainWindow.qml"), QSize(1280, 760));
        QVERIFY2(started.isEmpty(), qPrintable(started));
    }

    void aClosedRoomComesBack_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("its lobby card") << "lobby";
        QTest::newRow("the minimised room card") << "inRoomCard";
        QTest::newRow("the live search of the title bar") << "search";
        QTest::newRow("the current room on the user's home page") << "homePage";
    }

    void aClosedRoomComesBack()
    {
        QFETCH(QString, way);
        if (!m_room->isEntered() || m_room->roomId() != kDemoRoom) {
            QVERIFY(QMetaObject::invokeMethod(contextObject("roomListModel")->property("model").value<QObject *>(),
                                              "enterRoom", Q_ARG(QString, kDemoRoom)));
            QTRY_VERIFY_WITH_TIMEOUT(m_room->isEntered() && m_room->roomId() == kDemoRoom, 20000);
            // The room entered shows its page; back to the lobby.
            QTRY_VERIFY2_WITH_TIMEOUT(roomPageShown(), roomPageState(), 20000);
            showLobby();
        }
        // In by the lobby card, out by "关闭".
        QQuickItem *card = lobbyCard(kDemoRoom);
        QVERIFY2(card, m_missing);
        doubleClickCard(card);
        closeRoomPage();
        if (QTest::currentTestFailed())
            return;

        // Back into the same room.
        const int enters = nimsim_call_count("nim_chatroom_enter");
        if (way == QLatin1String("lobby")) {
            card = lobbyCard(kDemoRoom);
            QVERIFY2(card, m_missing);
            doubleClickCard(card);
        } else if (way == QLatin1String("inRoomCard")) {
            QQuickItem *inRoom = named("inRoomArea");
            QVERIFY(inRoom && inRoom->isVisible());
            click(inRoom);
        } else if (way == QLatin1String("homePage")) {
            // The navigation's avatar opens the user's own page, which names
            // the room they are in.
            QQuickItem *avatar = named("avatar");
            QVERIFY(avatar && avatar->isVisible());
            click(avatar);
            QQuickItem *room = shownOnPage("roomNameArea");
            QVERIFY2(room, m_missing);
            click(room);
            QVERIFY(wasCalled(QStringLiteral("homePageModel"), QStringLiteral("enterCurrentRoom")));
        } else {
            QObject *search = contextObject("mainTitleBar")->property("searchPopup").value<QObject *>();
            QVERIFY(search);
            QVERIFY(QMetaObject::invokeMethod(search, "onItemClicked", Q_ARG(QVariant, 0), Q_ARG(QVariant, kDemoRoom)));
        }
        QTRY_VERIFY2_WITH_TIMEOUT(roomPageShown(), roomPageState(), 20000);
        // The same room: not entered a second time.
        QCOMPARE(nimsim_call_count("nim_chatroom_enter"), enters);
        QCOMPARE(m_room->roomId(), kDemoRoom);

        // The page answers, and closes again.
        closeRoomPage();
        if (QTest::currentTestFailed())
            return;
        if (mainView()->property("currentIndex").toInt() != 0) {
            click(named("navChatRoom"));
            QTRY_COMPARE(mainView()->property("currentIndex").toInt(), 0);
        }

        // A lobby card answers: another room is entered and shown. A busy
        // machine may still be laying the lobby's cards out again when the
        // first double-click comes (it then lands on a card being replaced):
        // the card is looked up again and clicked again, a few times at most,
        // so a lobby that ignores clicks still fails here.
        CallLog::instance()->clear();
        for (int attempt = 0; attempt < 3 && !wasCalled(QStringLiteral("roomListModel.model"), QStringLiteral("enterRoom")); ++attempt) {
            card = lobbyCard(kOtherRoom);
            QVERIFY2(card, m_missing);
            doubleClickCard(card);
            (void)QTest::qWaitFor([] { return wasCalled(QStringLiteral("roomListModel.model"), QStringLiteral("enterRoom")); }, 5000);
        }
        QVERIFY2(wasCalled(QStringLiteral("roomListModel.model"), QStringLiteral("enterRoom")),
                 "the lobby card did not answer a double-click");
        QTRY_VERIFY_WITH_TIMEOUT(m_room->isEntered() && m_room->roomId() == kOtherRoom, 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(roomPageShown(), roomPageState(), 20000);
        QQuickItem *close = named("miniBtn");
        click(close);
        QTRY_VERIFY_WITH_TIMEOUT(!roomPageFlag(), 20000);

        // The navigation answers.
        CallLog::instance()->clear();
        QQuickItem *party = named("navParty");
        QVERIFY(party && party->isEnabled());
        click(party);
        QVERIFY(wasCalled(QStringLiteral("mainView"), QStringLiteral("partyClicked")));
        QTRY_COMPARE(mainView()->property("currentIndex").toInt(), 9);
        QQuickItem *lobby = named("navChatRoom");
        click(lobby);
        QTRY_COMPARE(mainView()->property("currentIndex").toInt(), 0);
    }

    // Closing and coming back asked for in quick turns: the later request
    // wins, and the window still answers once both animations are over.
    void quickTurns_data()
    {
        QTest::addColumn<bool>("lastComesBack");
        QTest::newRow("asked back while it shrinks") << true;
        QTest::newRow("closed while it grows back") << false;
    }

    void quickTurns()
    {
        QFETCH(bool, lastComesBack);
        QVERIFY(QMetaObject::invokeMethod(m_room, "enterRoom", Q_ARG(QString, kDemoRoom)));
        QTRY_VERIFY_WITH_TIMEOUT(m_room->isEntered() && m_room->roomId() == kDemoRoom, 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(roomPageShown(), roomPageState(), 20000);
        QObject *shrink = m_view->rootObject()->findChild<QObject *>(QStringLiteral("miniAnimation"));
        QObject *grow = m_view->rootObject()->findChild<QObject *>(QStringLiteral("maxAnimation"));
        QVERIFY(shrink && grow);
        QObject *right = contextObject("RoomRightQmlModel");

        if (lastComesBack) {
            // "关闭", and the same room chosen again before the page is gone.
            QVERIFY(QMetaObject::invokeMethod(right, "showMiniSize"));
            QVERIFY(shrink->property("running").toBool());
            QVERIFY(QMetaObject::invokeMethod(m_room, "enterRoom", Q_ARG(QString, kDemoRoom)));
        } else {
            closeRoomPage();
            if (QTest::currentTestFailed())
                return;
            click(named("inRoomArea"));
            QVERIFY(grow->property("running").toBool());
            QVERIFY(QMetaObject::invokeMethod(right, "showMiniSize"));
        }
        // Once neither animation runs, nothing changes the page any more.
        QTRY_VERIFY_WITH_TIMEOUT(!shrink->property("running").toBool() && !grow->property("running").toBool(), 20000);
        if (lastComesBack) {
            QVERIFY2(roomPageShown(), roomPageState());
            closeRoomPage();
            if (QTest::currentTestFailed())
                return;
        } else {
            QVERIFY2(!roomPageFlag(), roomPageState());
            QVERIFY(!named("chatRoom")->isVisible());
        }
        // The minimised card answers and brings the page back.
        QQuickItem *inRoom = named("inRoomArea");
        QVERIFY(inRoom && inRoom->isVisible() && inRoom->isEnabled());
        click(inRoom);
        QTRY_VERIFY2_WITH_TIMEOUT(roomPageShown(), roomPageState(), 20000);
    }

    // The room's tip pop-up that comes while the room page shrinks away goes
    // with the page: nothing of the room stays over the lobby, whose card
    // under where the tip stood answers a double-click.
    void aTipAsThePageClosesGoesWithIt()
    {
        QVERIFY(QMetaObject::invokeMethod(m_room, "enterRoom", Q_ARG(QString, kDemoRoom)));
        QTRY_VERIFY_WITH_TIMEOUT(m_room->isEntered() && m_room->roomId() == kDemoRoom, 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(roomPageShown(), roomPageState(), 20000);
        QObject *shrink = m_view->rootObject()->findChild<QObject *>(QStringLiteral("miniAnimation"));
        QVERIFY(shrink);

        QVERIFY(QMetaObject::invokeMethod(contextObject("RoomRightQmlModel"), "showMiniSize"));
        QVERIFY(shrink->property("running").toBool());
        QVERIFY(roomPageFlag());
        QVERIFY(QMetaObject::invokeMethod(contextObject("windowTipsModel"), "popupShow", Q_ARG(int, 3)));
        QQuickItem *tip = named("popupContent");
        QVERIFY(tip && tip->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!roomPageFlag(), 20000);
        QVERIFY(!tip->isVisible());

        CallLog::instance()->clear();
        QQuickItem *card = lobbyCard(kOtherRoom);
        QVERIFY2(card, m_missing);
        QVERIFY(tip->contains(tip->mapFromScene(centreOf(card, card->width()))));
        doubleClickCard(card);
        QVERIFY2(wasCalled(QStringLiteral("roomListModel.model"), QStringLiteral("enterRoom")),
                 "the lobby card did not answer a double-click");
        QTRY_VERIFY_WITH_TIMEOUT(m_room->isEntered() && m_room->roomId() == kOtherRoom, 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(roomPageShown(), roomPageState(), 20000);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_RoomReentry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_roomreentry.moc"
