// The road of a chat-room text message, end to end: the input row and the
// chat feed (the client's documents), the room logic stand-in, the im library
// with its NIM back-end, and the simulated IM service. Typing and Enter send
// the text; the row appears once the service acknowledged it; a refused
// message is not shown as sent; messages of others appear as rows.
#include <IM.h>
#include <NimSimChatRoom.h>

#include <CallLog.h>
#include <HostContext.h>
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

// The room every case works in. The simulated service carries room ids as numbers, so comparisons
// convert this text with toLongLong.
const QString kRoomId = QStringLiteral("20210001");

// The signed-in user's room entry. Its uid and nick are what a sent message must carry in its ext
// member, and what the feed shows for that user's rows.
RoomChatLogic::Room me()
{
    return {kRoomId, QStringLiteral("20001"), QStringLiteral("林间小鹿"), QStringLiteral("qrc:/host/sample/avatar.png")};
}

} // namespace

using road::compact;

// One view and one signed-in room logic serve every case. For that reason each case measures
// against the row count it finds at its start rather than against zero.
class tst_ChatRoad : public road::RoadTest
{
    Q_OBJECT

    RoomChatLogic *m_logic = nullptr;

    // findChild follows object parents, so it reaches the named items of the document's own tree.
    // On a miss it logs the name and returns null.
    QQuickItem *item(const char *name) const
    {
        auto *found = m_view->rootObject()->findChild<QQuickItem *>(QLatin1String(name));
        if (!found)
            qWarning("no item %s", name);
        return found;
    }

    // The feed model that the room logic publishes as the historyMsgModel context property.
    // qobject_cast gives null when the property holds another type.
    RoomMsgListModel *history() const
    {
        return qobject_cast<RoomMsgListModel *>(
                m_view->rootContext()->contextProperty(QStringLiteral("historyMsgModel")).value<QObject *>());
    }

    // Empty text for a row that has no item data.
    QString rowText(int row) const
    {
        ChatRowData *data = history()->itemDataAt(row);
        return data ? data->textStr : QString();
    }

    // Empty when the row has no data or when its userInfo is not a ChatUserData.
    QString rowNick(int row) const
    {
        ChatRowData *data = history()->itemDataAt(row);
        auto *user = data ? qobject_cast<ChatUserData *>(data->userInfo) : nullptr;
        return user ? user->nickName : QString();
    }

    QString fieldText() const { return item("inputEdit")->property("text").toString(); }

    // Types an ASCII text into the input field.
    void type(const QString &text)
    {
        // Focus has to land on the field before the key clicks, because the clicks go to whichever
        // item holds focus. Each character is sent through toLatin1, which is why the text must be
        // ASCII. The last compare checks that the field took every key.
        QQuickItem *edit = item("inputEdit");
        QVERIFY(edit);
        edit->forceActiveFocus();
        QTRY_VERIFY_WITH_TIMEOUT(edit->hasActiveFocus(), 20000);
        for (const QChar c : text)
            QTest::keyClick(m_view, c.toLatin1());
        QCOMPARE(fieldText(), text);
    }

protected:
    // The field is emptied before each case because a refused send leaves its text in place.
    void prepareCase() override { item("inputEdit")->setProperty("text", QString()); }

private slots:
    void initTestCase()
    {
        // startClient must run first: it starts the im library and creates m_view.
        QVERIFY(startClient());
        // The host's mainView is marked as showing the chat room before any document loads.
        m_view->rootContext()->contextProperty(QStringLiteral("mainView")).value<QObject *>()->setProperty(
                "chatRoomVisible", true);

        // The room logic is parented to the view, so it is deleted together with the view in
        // cleanupTestCase.
        m_logic = new RoomChatLogic(IM::ins(), m_view->rootContext(), m_view);
        QSignalSpy entered(m_logic, &RoomChatLogic::entered);
        m_logic->enter(QStringLiteral("1000001"), QStringLiteral("demo-access-token"), me());
        // entered fires once and carries the outcome as its first argument. The wait allows up to
        // 20 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(entered.count(), 1, 20000);
        QCOMPARE(entered.first().first().toBool(), true);
        QVERIFY(m_logic->isEntered());
        // The simulated service records the arguments of its last nim_chatroom_enter call, which
        // must name this room.
        QCOMPARE(nimsim::lastArgs("nim_chatroom_enter").value(QStringLiteral("room_id")).toVariant().toLongLong(),
                 kRoomId.toLongLong());

        // CHATROAD_DIR is set by the build. The document is loaded only after sign-in, so its
        // bindings find the room logic's context objects already in place.
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(CHATROAD_DIR "/ChatRoad.qml")));
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
        m_view->show();
        // Key clicks reach only the active window, so the view must become active before any case
        // types.
        m_view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_view));
    }

    void sentAfterTheAcknowledgement_data()
    {
        // Only 200 counts as an acknowledgement. The two other codes, named by their rows, are
        // refusals.
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("shownAsSent");
        QTest::newRow("acknowledged") << 200 << true;
        QTest::newRow("refused: too frequent") << 416 << false;
        QTest::newRow("refused: muted") << 13004 << false;
    }

    void sentAfterTheAcknowledgement()
    {
        QFETCH(int, code);
        QFETCH(bool, shownAsSent);
        const QString text = QStringLiteral("good evening %1").arg(code);
        // The service holds its acknowledgement until releaseRoomSends. That lets the case look at
        // the input field and the feed while the send is still pending.
        nimsim::setRoomSendAck(code, NIMSIM_ANSWER_HOLD);
        const int rows = history()->rowCount();

        type(text);
        QTest::keyClick(m_view, Qt::Key_Return);

        // Sent through the im library to the room, with the sender in the extension.
        QCOMPARE(CallLog::instance()->lastArgs(QStringLiteral("RoomInputAreaQmlModel"), QStringLiteral("sendMsg")),
                 QVariant(QVariantList{text}));
        // Exactly one send reached the service.
        QTRY_COMPARE(nimsim_call_count("nim_chatroom_send_msg"), 1);
        const QJsonObject sent = nimsim::lastArgs("nim_chatroom_send_msg");
        QCOMPARE(sent.value(QStringLiteral("room_id")).toVariant().toLongLong(), kRoomId.toLongLong());
        const QJsonObject message = sent.value(QStringLiteral("msg")).toObject();
        // Type 0 is the type the other cases deliver as text. The text itself travels as the
        // attachment.
        QCOMPARE(message.value(QStringLiteral("msg_type")).toInt(), 0);
        QCOMPARE(message.value(QStringLiteral("msg_attach")).toString(), text);
        // ext is a JSON text inside the message, so it is parsed a second time to read the sender.
        const QJsonObject sender = QJsonDocument::fromJson(message.value(QStringLiteral("ext")).toString().toUtf8()).object();
        QCOMPARE(sender.value(QStringLiteral("nick")).toString(), me().nick);
        QCOMPARE(sender.value(QStringLiteral("uid")).toString(), me().uid);

        // Nothing shows before the service answers (it holds the answer).
        QCOMPARE(history()->rowCount(), rows);
        // The field keeps the text while the answer is pending.
        QCOMPARE(fieldText(), text);

        // Exactly one held send is released, and its acknowledgement then carries the row's code.
        QCOMPARE(nimsim::releaseRoomSends(), 1);
        // Both outcomes add exactly one row: the message itself, or the failure notice.
        QTRY_COMPARE(history()->rowCount(), rows + 1);
        const int last = history()->rowCount() - 1;
        if (shownAsSent) {
            // When acknowledged, the row is an ImTextMsg holding the text and the user's nick, the
            // field is cleared, and the list moves to the new last row.
            QCOMPARE(history()->kindAt(last), QStringLiteral("ImTextMsg"));
            QCOMPARE(rowText(last), text);
            QCOMPARE(rowNick(last), me().nick);
            QTRY_COMPARE(fieldText(), QString());
            QQuickItem *view = item("msgListView");
            QTRY_COMPARE(view->property("currentIndex").toInt(), last);
        } else {
            // When refused, the row is a PureTextMsg with a fixed notice. The loop checks that no
            // row holds the refused text.
            QCOMPARE(history()->kindAt(last), QStringLiteral("PureTextMsg"));
            QCOMPARE(rowText(last), QStringLiteral("消息发送失败，请稍后重试"));
            for (int row = 0; row <= last; ++row)
                QVERIFY(rowText(row) != text);
            // The user may send it again.
            QCOMPARE(fieldText(), text);
        }
    }

    void othersMessagesAppear_data()
    {
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("夜猫") << QStringLiteral("大家晚上好");
        // This row checks that markup in a name or a text is shown as typed and is not rendered.
        QTest::newRow("markup in the name and text")
                << QStringLiteral("<b>夜猫</b><img src=\"http://example.invalid/a.png\">")
                << QStringLiteral("<font color=\"red\">hi</font>");
    }

    void othersMessagesAppear()
    {
        QFETCH(QString, nick);
        QFETCH(QString, text);
        const int rows = history()->rowCount();
        // The sender travels in the message's ext as compact JSON with uid, nick and avatar, the
        // same shape that sent messages carry.
        const QString extension = compact({{QStringLiteral("uid"), QStringLiteral("20009")},
                                           {QStringLiteral("nick"), nick},
                                           {QStringLiteral("avatar"), QString()}});
        // The service delivers this as an incoming message of the room, from a user other than the
        // signed-in one.
        QVERIFY(nimsim::deliverRoomMessage(kRoomId.toLongLong(), {{QStringLiteral("msg_type"), 0},
                                                                  {QStringLiteral("msg_attach"), text},
                                                                  {QStringLiteral("client_msg_id"), QStringLiteral("{c1}")},
                                                                  {QStringLiteral("from_id"), QStringLiteral("20009")},
                                                                  {QStringLiteral("ext"), extension}}));
        QTRY_COMPARE(history()->rowCount(), rows + 1);
        // The new row is the last one, so its index equals the count taken before delivery.
        const int last = rows;
        QCOMPARE(history()->kindAt(last), QStringLiteral("ImTextMsg"));
        QCOMPARE(rowText(last), text);
        QCOMPARE(rowNick(last), nick);

        // The feed shows it, the name as typed.
        QQuickItem *view = item("msgListView");
        // The list has to reach the row first: itemAtIndex gives only delegates that exist.
        QTRY_COMPARE(view->property("currentIndex").toInt(), last);
        QQuickItem *row = nullptr;
        // itemAtIndex is a QML-invokable method of the list, so it is called through the
        // meta-object.
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, last));
        QVERIFY(row);
        auto *shownNick = row->findChild<QQuickItem *>(QStringLiteral("nickName"));
        QVERIFY(shownNick);
        QCOMPARE(shownNick->property("text").toString(), nick);
        // PlainText is what keeps the markup as literal characters.
        QCOMPARE(shownNick->property("textFormat").toInt(), int(Qt::PlainText));
        auto *shownText = row->findChild<QQuickItem *>(QStringLiteral("message"));
        QVERIFY(shownText);
        QCOMPARE(shownText->property("text").toString(), text);
    }

    void otherRoomsAndKindsShowNothing()
    {
        const int rows = history()->rowCount();
        // A message of another room, and a custom message of this one.
        QVERIFY(nimsim::deliverRoomMessage(kRoomId.toLongLong() + 1,
                                           {{QStringLiteral("msg_type"), 0}, {QStringLiteral("msg_attach"), "elsewhere"}}));
        // Type 100 is a custom message. It goes to this room but is not a text.
        QVERIFY(nimsim::deliverRoomMessage(kRoomId.toLongLong(),
                                           {{QStringLiteral("msg_type"), 100}, {QStringLiteral("msg_attach"), "{}"}}));
        // A text of this room after them: once it shows, the others were handled.
        QVERIFY(nimsim::deliverRoomMessage(kRoomId.toLongLong(),
                                           {{QStringLiteral("msg_type"), 0}, {QStringLiteral("msg_attach"), "here"}}));
        // Exactly one row was added, and it holds the last text delivered, so neither of the first
        // two messages made a row.
        QTRY_COMPARE(history()->rowCount(), rows + 1);
        QCOMPARE(rowText(rows), QStringLiteral("here"));
    }

    void blankMessagesAreNotSent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
    }

    void blankMessagesAreNotSent()
    {
        QFETCH(QString, text);
        const int rows = history()->rowCount();
        // Focus is given here because the empty row skips type(), which would otherwise set it.
        item("inputEdit")->forceActiveFocus();
        if (!text.isEmpty())
            type(text);
        QTest::keyClick(m_view, Qt::Key_Return);
        // The input row asks; the room logic sends nothing.
        QCOMPARE(CallLog::instance()->countOf(QStringLiteral("RoomInputAreaQmlModel"), QStringLiteral("sendMsg")), 1);
        // A send would have reached the service at once, on this thread.
        QCOMPARE(nimsim_call_count("nim_chatroom_send_msg"), 0);
        // No row was added, not even a failure notice.
        QCOMPARE(history()->rowCount(), rows);
    }
};

int main(int argc, char **argv)
{
    // A QApplication is built by hand before qExec, and the test object is created after it.
    QApplication app(argc, argv);
    tst_ChatRoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chatroad.moc"
