// The road of an incoming one-to-one message: the im library's c2cMessage
// reaches the host's model layer on the GUI thread, which sets what the
// message centre shows on the context objects (red dot, tab and row unread
// counts, last message, a new row in the open session) and marks read
// receipts. First the model layer on IM's signal alone, then the whole road
// from the simulated IM service through the real im library.
#include <HostContext.h>
#include <IM.h>
#include <ImModelLayer.h>
#include <MsgListModel.h>
#include <NimSimControl.h>
#include <QmlTypes.h>
#include <SessionDetailManager.h>
#include <SessionListModel.h>
#include <SessionManager.h>

#include "RoadFixture.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <memory>

namespace {

const QString kApp = QStringLiteral("quorvel"); // the im library's sessions: tab 1

// A received message as the back-end writes it (the members read here).
QJsonObject message(const QString &talkId, const QString &from, const QString &text, qint64 time,
                    const QString &nick = QString())
{
    return {{QStringLiteral("to_type"), 0},
            {QStringLiteral("to_accid"), QStringLiteral("me")},
            {QStringLiteral("from_id"), from},
            {QStringLiteral("talk_id"), talkId},
            {QStringLiteral("from_nick"), nick},
            {QStringLiteral("msg_type"), 0},
            {QStringLiteral("msg_body"), text},
            {QStringLiteral("time"), double(time)}};
}

} // namespace

using road::compact;
using road::itemsNamed;
using road::messageAt;
using road::roleOf;
using road::rowOf;

class TestImRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<QQmlEngine> m_engine;

    QObject *contextObject(const char *name) const { return road::contextObject(m_engine.get(), name); }
    SessionManager *manager() const { return qobject_cast<SessionManager *>(contextObject("QuorvelSessionManager")); }
    SessionListModel *sessions() const { return qobject_cast<SessionListModel *>(manager()->listModel()); }
    SessionDetailManager *detail() const
    {
        return qobject_cast<SessionDetailManager *>(contextObject("sessionDetailManager"));
    }
    bool redDot() const { return contextObject("mainView")->property("msgRedPointVisible").toBool(); }

    // Opens a session of the im library's tab in the message centre.
    MsgListModel *open(const QString &sessionId) const
    {
        detail()->open(kApp, sessionId);
        return detail()->openSessions()->messagesOf(kApp, sessionId);
    }

    void clearAllUnread() const { road::clearAllUnread(m_engine.get()); }

    static void emitC2c(C2CMessage type, const QString &body) { emit IM::ins()->c2cMessage(type, body); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The documents see the client's registered types, as in the client.
        registerQmlTypes();
        IM::ins()->Init(Nim, ImEnv(0), m_dir.path() + QStringLiteral("/log/NIM/"));
    }

    void cleanupTestCase() { IM::ins()->Uninit(); }

    // A fresh message centre per case: the host's fakes with the model layer.
    void init()
    {
        m_engine = std::make_unique<QQmlEngine>();
        Host::install(m_engine.get());
        new ImModelLayer(IM::ins(), m_engine->rootContext(), m_engine.get());
    }

    void cleanup() { m_engine.reset(); }

    // The model layer, on IM's signal

    void receivedMessage_data()
    {
        QTest::addColumn<QString>("talkId");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("session");
        QTest::addColumn<bool>("isOpen");
        QTest::addColumn<QString>("text");

        QTest::newRow("listed, open") << "20001" << "20001" << "20001" << true << "明天见";
        QTest::newRow("listed, not open") << "20004" << "20004" << "20004" << false << "好的";
        QTest::newRow("session from the sender") << "" << "20001" << "20001" << true << "在吗";
        QTest::newRow("markup escaped") << "20001" << "20001" << "20001" << true << "<b>hi</b> & <img src=x>";
    }

    void receivedMessage()
    {
        QFETCH(QString, talkId);
        QFETCH(QString, from);
        QFETCH(QString, session);
        QFETCH(bool, isOpen);
        QFETCH(QString, text);

        MsgListModel *openList = open(QStringLiteral("20001"));
        QVERIFY(openList);
        const int rowsBefore = openList->rowCount();
        const int unreadBefore = roleOf(sessions(), session, SessionListModel::UnreadNum).toInt();
        const int tabBefore = manager()->unread();
        const int listedBefore = sessions()->rowCount();

        emitC2c(C2CMessage::Received, compact(message(talkId, from, text, QDateTime::currentMSecsSinceEpoch())));

        QCOMPARE(roleOf(sessions(), session, SessionListModel::LastMsg).toString(), text);
        QCOMPARE(roleOf(sessions(), session, SessionListModel::UnreadNum).toInt(), unreadBefore + 1);
        QCOMPARE(roleOf(sessions(), session, SessionListModel::TimeStamp).toString(),
                 QTime::currentTime().toString(QStringLiteral("HH:mm")));
        QCOMPARE(sessions()->rowCount(), listedBefore);
        QCOMPARE(manager()->unread(), tabBefore + 1);
        QVERIFY(redDot());
        QCOMPARE(openList->rowCount(), rowsBefore + (isOpen ? 1 : 0));
        if (isOpen) {
            QObject *row = messageAt(openList, rowsBefore);
            QCOMPARE(openList->data(openList->index(rowsBefore), MsgListModel::MsgType).toInt(), 2);
            // Rich text, the peer's words escaped.
            QCOMPARE(row->property("showText").toString(), text.toHtmlEscaped());
            QCOMPARE(row->property("selfMsg").toBool(), false);
            QObject *sender = openList->data(openList->index(rowsBefore), MsgListModel::SenderModel).value<QObject *>();
            QCOMPARE(sender->property("avatar").toString(),
                     detail()->openSessions()->detailModelOf(kApp, session)->property("anotherAva").toString());
        }
    }

    // A message arriving in an open session keeps a reader at the end of
    // its list there, as the outside model does; one reading older messages
    // is left where they are.
    void readerAtTheEndFollows_data()
    {
        QTest::addColumn<bool>("atBottom");
        QTest::newRow("at the end") << true;
        QTest::newRow("reading older messages") << false;
    }

    void readerAtTheEndFollows()
    {
        QFETCH(bool, atBottom);
        MsgListModel *openList = open(QStringLiteral("20001"));
        QVERIFY(openList);
        openList->setIsBottom(atBottom);
        QSignalSpy toBottom(openList, &MsgListModel::sigScrollToBottom);
        const int rows = openList->rowCount();
        emitC2c(C2CMessage::Received, compact(message(QStringLiteral("20001"), QStringLiteral("20001"),
                                                      QStringLiteral("在吗"), QDateTime::currentMSecsSinceEpoch())));
        QCOMPARE(openList->rowCount(), rows + 1);
        QCOMPARE(toBottom.count(), atBottom ? 1 : 0);
        // A session not open has no list to move.
        emitC2c(C2CMessage::Received, compact(message(QStringLiteral("20004"), QStringLiteral("20004"),
                                                      QStringLiteral("好的"), 0)));
        QCOMPARE(toBottom.count(), atBottom ? 1 : 0);
    }

    void newSessionGetsARow()
    {
        const int tabBefore = manager()->unread();
        const int stuck = 1; // 20004 is stuck to the top of the sample list
        emitC2c(C2CMessage::Received,
                compact(message(QStringLiteral("30001"), QStringLiteral("30001"), QStringLiteral("你好"),
                                QDateTime(QDate(2024, 3, 2), QTime(9, 5)).toMSecsSinceEpoch(),
                                QStringLiteral("新朋友"))));
        QCOMPARE(rowOf(sessions(), QStringLiteral("30001")), stuck);
        QCOMPARE(roleOf(sessions(), QStringLiteral("30001"), SessionListModel::NickName).toString(),
                 QStringLiteral("新朋友"));
        QCOMPARE(roleOf(sessions(), QStringLiteral("30001"), SessionListModel::UnreadNum).toInt(), 1);
        // Not today: the date stands for the time.
        QCOMPARE(roleOf(sessions(), QStringLiteral("30001"), SessionListModel::TimeStamp).toString(),
                 QStringLiteral("03-02"));
        QCOMPARE(manager()->unread(), tabBefore + 1);

        // A second message counts on the same row; without a nick the account names it.
        emitC2c(C2CMessage::Received, compact(message(QString(), QStringLiteral("30002"), QStringLiteral("x"), 0)));
        QCOMPARE(roleOf(sessions(), QStringLiteral("30002"), SessionListModel::NickName).toString(),
                 QStringLiteral("30002"));
        emitC2c(C2CMessage::Received, compact(message(QStringLiteral("30001"), QStringLiteral("30001"),
                                                      QStringLiteral("还在吗"), 0)));
        QCOMPARE(roleOf(sessions(), QStringLiteral("30001"), SessionListModel::UnreadNum).toInt(), 2);
        QCOMPARE(roleOf(sessions(), QStringLiteral("30001"), SessionListModel::LastMsg).toString(),
                 QStringLiteral("还在吗"));
    }

    void ignoredBodies_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("body");
        QTest::newRow("not JSON") << int(C2CMessage::Received) << "not json";
        QTest::newRow("no session") << int(C2CMessage::Received)
                                    << compact(message(QString(), QString(), QStringLiteral("x"), 1));
        QTest::newRow("system message") << int(C2CMessage::System)
                                        << compact({{QStringLiteral("from_account"), QStringLiteral("20001")},
                                                    {QStringLiteral("msg"), QStringLiteral("x")}});
        QTest::newRow("receipt without time") << int(C2CMessage::ReadReceipt)
                                              << compact({{QStringLiteral("sessionId"), QStringLiteral("20001")},
                                                          {QStringLiteral("timestamp"), QStringLiteral("soon")}});
    }

    void ignoredBodies()
    {
        QFETCH(int, type);
        QFETCH(QString, body);
        MsgListModel *openList = open(QStringLiteral("20001"));
        const int rows = openList->rowCount();
        const int listed = sessions()->rowCount();
        const int unread = manager()->unread();
        emitC2c(C2CMessage(type), body);
        QCOMPARE(openList->rowCount(), rows);
        QCOMPARE(sessions()->rowCount(), listed);
        QCOMPARE(manager()->unread(), unread);
        for (QObject *own : openList->ownMessagesUntil(std::numeric_limits<qint64>::max()))
            QCOMPARE(own->property("msgStateText").toString(), QString());
    }

    void redDotFollowsUnread()
    {
        QVERIFY(redDot()); // the sample sessions have unread messages
        clearAllUnread();
        QVERIFY(!redDot());
        emitC2c(C2CMessage::Received, compact(message(QStringLiteral("20004"), QStringLiteral("20004"),
                                                      QStringLiteral("嗨"), 0)));
        QVERIFY(redDot());
        clearAllUnread();
        QVERIFY(!redDot());
    }

    void readReceipt()
    {
        MsgListModel *openList = open(QStringLiteral("20001"));
        const qint64 readUntil = 1700000000000;
        // An own message sent after the peer read: it stays unread.
        ImFakeSessions::Message later;
        later.self = true;
        later.time = readUntil + 1;
        later.fields = {{QStringLiteral("showText"), QStringLiteral("later")}};
        openList->appendMessage(later, MsgListModel::selfAvatar());
        QObject *laterMessage = messageAt(openList, openList->rowCount() - 1);

        // Another session's receipt marks nothing here.
        emitC2c(C2CMessage::ReadReceipt, compact({{QStringLiteral("sessionId"), QStringLiteral("20004")},
                                                  {QStringLiteral("timestamp"), QString::number(readUntil)}}));
        const QList<QObject *> sample = openList->ownMessagesUntil(readUntil);
        QVERIFY(!sample.isEmpty());
        QCOMPARE(sample.first()->property("msgStateText").toString(), QString());

        emitC2c(C2CMessage::ReadReceipt, compact({{QStringLiteral("sessionId"), QStringLiteral("20001")},
                                                  {QStringLiteral("timestamp"), QString::number(readUntil)}}));
        for (QObject *own : sample)
            QCOMPARE(own->property("msgStateText").toString(), QStringLiteral("已读"));
        QCOMPARE(laterMessage->property("msgStateText").toString(), QString());
        // The peer's messages carry no read mark.
        QCOMPARE(messageAt(openList, 1)->property("selfMsg").toBool(), false);
        QCOMPARE(messageAt(openList, 1)->property("msgStateText").toString(), QString());
    }

    // The whole road: simulated service -> im library -> model layer -> views

    void incomingMessageEndToEnd()
    {
        MsgListModel *openList = open(QStringLiteral("20001"));
        clearAllUnread();
        QVERIFY(!redDot());

        // The open session's message list, as its page shows it.
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick 2.12\nimport \"qrc:/qml/IM/sessionDetail\"\n"
                          "IMMessageList { width: 600; height: 4000 }",
                          QUrl(QStringLiteral("qrc:/tst_imroad/List.qml")));
        std::unique_ptr<QObject> list(component.create());
        QVERIFY2(list, qPrintable(component.errorString()));
        // In a window, as in the client: a list lays out its new rows when
        // its window polishes it.
        QQuickWindow window;
        window.resize(600, 4000);
        qobject_cast<QQuickItem *>(list.get())->setParentItem(window.contentItem());
        window.show();
        list->setProperty("model", QVariant::fromValue<QObject *>(openList));
        const int rows = openList->rowCount();
        QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), rows, 20000);

        // A message with a feature the back-end does not report comes first
        // and changes nothing; both travel in order on one lane and one worker.
        QVERIFY(nimsim::deliver("talk_receive", {{QStringLiteral("rescode"), 200},
                                                 {QStringLiteral("feature"), 1},
                                                 {QStringLiteral("content"),
                                                  message(QStringLiteral("20001"), QStringLiteral("20001"),
                                                          QStringLiteral("not for the client"), 0)}}));
        const QString text = QStringLiteral("<i>来自服务</i>");
        QVERIFY(nimsim::deliver("talk_receive",
                                {{QStringLiteral("rescode"), 200},
                                 {QStringLiteral("feature"), 0},
                                 {QStringLiteral("content"),
                                  message(QStringLiteral("20001"), QStringLiteral("20001"), text,
                                          QDateTime::currentMSecsSinceEpoch())}}));
        QTRY_VERIFY(redDot());
        QCOMPARE(manager()->unread(), 1);
        QCOMPARE(roleOf(sessions(), QStringLiteral("20001"), SessionListModel::UnreadNum).toInt(), 1);
        QCOMPARE(roleOf(sessions(), QStringLiteral("20001"), SessionListModel::LastMsg).toString(), text);
        QCOMPARE(openList->rowCount(), rows + 1);
        QTRY_COMPARE(list->property("count").toInt(), rows + 1);

        // The new row is a text item showing the message as text.
        QTRY_VERIFY([&] {
            const auto edits = itemsNamed(qobject_cast<QQuickItem *>(list.get()), QStringLiteral("messageText"));
            for (QQuickItem *edit : edits) {
                QString shown;
                QMetaObject::invokeMethod(edit, "getText", Q_RETURN_ARG(QString, shown), Q_ARG(int, 0),
                                          Q_ARG(int, edit->property("length").toInt()));
                if (shown == text)
                    return true;
            }
            return false;
        }());
    }

    void readReceiptEndToEnd()
    {
        MsgListModel *openList = open(QStringLiteral("20001"));
        const QList<QObject *> own = openList->ownMessagesUntil(1000);
        QVERIFY(!own.isEmpty());
        QJsonArray entries{QJsonObject{{QStringLiteral("status"), 7},
                                       {QStringLiteral("talk_id"), QStringLiteral("20001")},
                                       {QStringLiteral("msg_timetag"), 1000}}};
        QVERIFY(nimsim::deliver("msg_status_changed",
                                {{QStringLiteral("rescode"), 200}, {QStringLiteral("content"), entries}}));
        for (QObject *message : own)
            QTRY_COMPARE(message->property("msgStateText").toString(), QStringLiteral("已读"));
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestImRoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_imroad.moc"
