// The road of an emoji picked in the room's emoji panel, end to end: the
// input row's panel (the client's documents), the emoji logic's answer (the
// host's table), the room logic stand-in, the im library and the simulated IM
// service. The emoji goes to the room as the user's message and appears in
// the feed like a text once the service acknowledged it; a refused one is
// not shown as sent; another user's emoji appears too.
#include <IM.h>
#include <NimSimChatRoom.h>

#include <CallLog.h>
#include <HostAnswers.h>
#include <QmlTypes.h>
#include <RoomChatLogic.h>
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

// The room's id as text; the tests compare it with the sent message's room_id and pass it to the
// simulated service as a 64-bit number through toLongLong.
const QString kRoomId = QStringLiteral("20210001");

// The signed-in user in the room; its nick is what both the sent attachment and the history row
// must carry.
RoomChatLogic::Room me()
{
    return {kRoomId, QStringLiteral("20001"), QStringLiteral("林间小鹿"), QStringLiteral("qrc:/host/sample/avatar.png")};
}

QJsonObject parse(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// Visible items under item (through the visual tree) that have the property.
void collect(QQuickItem *item, const char *property, QList<QQuickItem *> *found)
{
    for (QQuickItem *child : item->childItems()) {
        // A hidden child is skipped together with its whole subtree, so cells on panel pages that
        // are not shown are never collected.
        if (!child->isVisible())
            continue;
        if (child->property(property).isValid())
            *found << child;
        collect(child, property, found);
    }
}

} // namespace

class tst_EmojiRoad : public road::RoadTest
{
    Q_OBJECT

    RoomChatLogic *m_logic = nullptr;

    QQuickItem *item(const char *name) const
    {
        return road::itemNamed(m_view->contentItem(), QLatin1String(name));
    }

    // Looked up in the root context on each call; qobject_cast yields null if historyMsgModel
    // holds an object of another type.
    RoomMsgListModel *history() const
    {
        return qobject_cast<RoomMsgListModel *>(
                m_view->rootContext()->contextProperty(QStringLiteral("historyMsgModel")).value<QObject *>());
    }

    void click(QQuickItem *target)
    {
        // A null target fails the test here, and QVERIFY returns only from this helper.
        QVERIFY(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_view, Qt::LeftButton, {}, centre.toPoint());
    }

    // Opens the emoji panel and picks the first unlocked emoji shown on its
    // first page (the recently used ones); returns its animated picture.
    QString pickEmoji()
    {
        QQuickItem *bar = nullptr;
        QObject *panel = item("input")->property("emojiBar").value<QObject *>();
        // The button is clicked only when the panel is missing or closed, so a panel left open by
        // an earlier case is not clicked again.
        if (!panel || !panel->property("opened").toBool())
            click(item("emojiButton"));
        // The QTRY macros return on failure, which does not compile in a function returning
        // QString; each wait therefore runs inside a lambda that returns void.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(panel && panel->property("opened").toBool(), 20000); }();
        bar = panel->property("contentItem").value<QQuickItem *>();
        QList<QQuickItem *> cells;
        [&] {
            // The comma expression clears and re-collects on every retry, so cells always reflects
            // the current tree, and the wait ends once it is non-empty.
            QTRY_VERIFY_WITH_TIMEOUT((cells.clear(), collect(bar, "proGifUrl", &cells), !cells.isEmpty()), 20000);
        }();
        for (QQuickItem *cell : cells) {
            const QPointF at = cell->mapToItem(bar, QPointF(0, 0));
            // Only active cells lying wholly inside the bar's rectangle are eligible. For example,
            // a cell at x = -10 is partly scrolled out and is skipped, so the click at its centre
            // lands on the cell.
            if (cell->property("proIsActive").toBool() && at.x() >= 0 && at.x() + cell->width() <= bar->width()
                && at.y() >= 0 && at.y() + cell->height() <= bar->height()) {
                const QString gif = cell->property("proGifUrl").toString();
                click(cell);
                return gif;
            }
        }
        // No eligible cell: the caller's isEmpty check fails the case.
        return QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(startClient());
        m_view->rootContext()->contextProperty(QStringLiteral("mainView")).value<QObject *>()->setProperty(
                "chatRoomVisible", true);
        m_logic = new RoomChatLogic(IM::ins(), m_view->rootContext(), m_view);
        HostAnswers *answers = HostAnswers::install(m_view->engine());
        QVERIFY2(answers->problems().isEmpty(), qPrintable(answers->problems().join(QLatin1Char('\n'))));

        // The spy exists before enter runs, so an entered signal emitted during the call is still
        // counted.
        QSignalSpy entered(m_logic, &RoomChatLogic::entered);
        m_logic->enter(QStringLiteral("1000001"), QStringLiteral("demo-access-token"), me());
        QTRY_COMPARE_WITH_TIMEOUT(entered.count(), 1, 20000);
        QVERIFY(m_logic->isEntered());

        // The document is loaded only after the room is entered.
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(CHATROAD_DIR "/ChatRoad.qml")));
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
        m_view->show();
        m_view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_view));
        // The wait lasts until the button has a width, so that click computes a centre inside it.
        QTRY_VERIFY_WITH_TIMEOUT(item("emojiButton") && item("emojiButton")->width() > 0, 20000);
    }


    void pickedEmojiIsSentToTheRoom_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("shownAsSent");
        QTest::newRow("acknowledged") << 200 << true;
        QTest::newRow("refused") << 416 << false;
    }

    void pickedEmojiIsSentToTheRoom()
    {
        QFETCH(int, code);
        QFETCH(bool, shownAsSent);
        // The service's answer, with this code, is held back, so the case can check that nothing
        // is shown before it is released.
        nimsim::setRoomSendAck(code, NIMSIM_ANSWER_HOLD);
        const int rows = history()->rowCount();

        const QString gif = pickEmoji();
        QVERIFY(!gif.isEmpty());
        QCOMPARE(CallLog::instance()->countOf(QStringLiteral("emojiModel"), QStringLiteral("emojiClicked")), 1);

        // A custom message of the room naming the emoji and its sender.
        QTRY_COMPARE(nimsim_call_count("nim_chatroom_send_msg"), 1);
        const QJsonObject sent = nimsim::lastArgs("nim_chatroom_send_msg");
        QCOMPARE(sent.value(QStringLiteral("room_id")).toVariant().toLongLong(), kRoomId.toLongLong());
        const QJsonObject message = sent.value(QStringLiteral("msg")).toObject();
        QCOMPARE(message.value(QStringLiteral("msg_type")).toInt(), 100);
        const QJsonObject attachment = parse(message.value(QStringLiteral("msg_attach")).toString());
        QCOMPARE(attachment.value(QStringLiteral("emojiUrl")).toString(), gif);
        QCOMPARE(attachment.value(QStringLiteral("nick")).toString(), me().nick);

        // Shown once the service answered.
        QCOMPARE(history()->rowCount(), rows);
        // Releasing the held answers must deliver exactly the one send made above.
        QCOMPARE(nimsim::releaseRoomSends(), 1);
        QTRY_COMPARE(history()->rowCount(), rows + 1);
        // The new row is appended, so its index is the row count before the send.
        const int last = rows;
        if (shownAsSent) {
            QCOMPARE(history()->kindAt(last), QStringLiteral("EmojiMsg"));
            QCOMPARE(history()->itemDataAt(last)->emojiUrl, gif);
            auto *user = qobject_cast<ChatUserData *>(history()->itemDataAt(last)->userInfo);
            QVERIFY(user);
            QCOMPARE(user->nickName, me().nick);
        } else {
            QCOMPARE(history()->kindAt(last), QStringLiteral("PureTextMsg"));
            QCOMPARE(history()->itemDataAt(last)->textStr, QStringLiteral("消息发送失败，请稍后重试"));
        }
    }

    void othersEmojiAppears()
    {
        const int rows = history()->rowCount();
        // The other user is built as a Room, so emojiAttachment writes the same attachment form
        // that an own send carries.
        const RoomChatLogic::Room other{kRoomId, QStringLiteral("20009"), QStringLiteral("夜猫"), QString()};
        QVERIFY(nimsim::deliverRoomMessage(
                kRoomId.toLongLong(),
                {{QStringLiteral("msg_type"), 100},
                 {QStringLiteral("msg_attach"),
                  RoomChatLogic::emojiAttachment(other, QStringLiteral("3"), QStringLiteral("qrc:/host/sample/user_star.png"))},
                 {QStringLiteral("client_msg_id"), QStringLiteral("{e1}")},
                 {QStringLiteral("from_id"), QStringLiteral("20009")}}));
        QTRY_COMPARE(history()->rowCount(), rows + 1);
        QCOMPARE(history()->kindAt(rows), QStringLiteral("EmojiMsg"));
        QCOMPARE(history()->itemDataAt(rows)->emojiUrl, QStringLiteral("qrc:/host/sample/user_star.png"));
        QCOMPARE(qobject_cast<ChatUserData *>(history()->itemDataAt(rows)->userInfo)->nickName, QStringLiteral("夜猫"));
    }
};

int main(int argc, char *argv[])
{
    // The application object is created before the test object, so the views the test makes have
    // one.
    QApplication app(argc, argv);
    tst_EmojiRoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_emojiroad.moc"
