/*
 * Tests IM's facade over its back-end. Init keeps the first back-end it creates and only logs
 * repeated calls. Uninit drops the back-end, so a later Init creates a new one. Without a
 * back-end, IM's calls return failure values and never call their callbacks. Signals a back-end
 * emits on any thread reach IM's receivers on the GUI thread. The cleanup slot runs Uninit after
 * each test, so each test starts with no back-end.
 */
#include <IM.h>
#include <IMTesting.h>

#include "ImTestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>

class TestImFacade : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { IM::ins()->Uninit(); }

    void repeatedInitKeepsFirstBackend()
    {
        IM::ins()->Init(Nim, ImEnv(0), QStringLiteral("/tmp/a"));
        IMInterface *first = imCurrentBackend();
        QVERIFY(first);
        // Capture starts after the first Init, so only the two repeated calls are logged.
        LogCapture log;
        IM::ins()->Init(Nim, ImEnv(1), QStringLiteral("/tmp/b"));
        // Even a different SDK type does not replace the back-end.
        IM::ins()->Init(Tencent, ImEnv(2), QString());
        QCOMPARE(imCurrentBackend(), first);
        QCOMPARE(log.lines(), QStringList({"IM> sdk has been init.", "IM> sdk has been init."}));
    }

    void tencentLeavesNoBackend()
    {
        LogCapture log;
        IM::ins()->Init(Tencent, ImEnv(0), QString());
        QVERIFY(!imCurrentBackend());
        QCOMPARE(log.lines(), QStringList{"IM> sdk init Tencent."});
        // An unknown type logs nothing and creates nothing, so the log still holds one line.
        IM::ins()->Init(static_cast<ImSdkType>(7), ImEnv(0), QString());
        QVERIFY(!imCurrentBackend());
        QCOMPARE(log.lines().size(), 1);
        // A failed Init does not block a later Nim Init.
        IM::ins()->Init(Nim, ImEnv(0), QString());
        QVERIFY(imCurrentBackend());
    }

    void uninitThenInitCreatesFreshBackend()
    {
        IM::ins()->Init(Nim, ImEnv(0), QString());
        QVERIFY(imCurrentBackend());
        LogCapture log;
        IM::ins()->Uninit();
        QVERIFY(!imCurrentBackend());
        // Both lines are written on Uninit, in this order.
        QCOMPARE(log.lines(), QStringList({"IM> sdk UnInit.", "IM> sdk Clean Up."}));
        IM::ins()->Init(Nim, ImEnv(0), QString());
        QVERIFY(imCurrentBackend());
    }

    void failureValuesWithoutBackend()
    {
        // The previous test's cleanup already ran Uninit.
        QVERIFY(!imCurrentBackend());
        LogCapture log;
        bool called = false;
        auto done = [&called](int, QString) { called = true; };
        // The sends fail with false and write no log line; only logout and login are logged below.
        QCOMPARE(IM::ins()->SendText("u1", "hi", "{}", done, P2P), false);
        QCOMPARE(IM::ins()->SendImage("u1", "/p.png", 1, 1, "{}", done), false);
        QCOMPARE(IM::ins()->SendSticker("u1", "a", "b", "{}", done), false);
        QCOMPARE(IM::ins()->SendCustomMsg("1", "{}", "", done, ChatRoom), false);
        // Logout reports failure as -1 rather than false.
        QCOMPARE(IM::ins()->Logout(true), -1);
        IM::ins()->Login("acc", "token", done);
        IM::ins()->ChatRoomEnter("1", "n", "a", "", [&called](int) { called = true; });
        // Neither Login nor ChatRoomEnter calls its callback when there is no back-end.
        QVERIFY(!called);
        QCOMPARE(log.lines(), QStringList({"IM> sdk logout.", "IM> sdk login."}));
        // Uninit without a back-end still writes both lines.
        IM::ins()->Uninit();
        // The capture still holds the first two lines, so only the lines after them are compared.
        QCOMPARE(log.lines().mid(2), QStringList({"IM> sdk UnInit.", "IM> sdk Clean Up."}));
    }

    void threeArgumentRoomMessageIsSuccess()
    {
        IM::ins()->Init(Nim, ImEnv(0), QString());
        QSignalSpy spy(IM::ins(), &IM::chatRoomMessage);
        // The back-end's three-argument form reaches IM with a fourth argument, true, at index 3.
        emit imCurrentBackend()->chatRoomMessage(GroupMessage::Received, QStringLiteral("42"), QStringLiteral("{}"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("42"));
        QCOMPARE(spy.at(0).at(3).toBool(), true);
    }

    void workerSignalsArriveOnGuiThread()
    {
        IM::ins()->Init(Nim, ImEnv(0), QString());
        IMInterface *backend = imCurrentBackend();
        std::atomic<int> seen{0};
        QThread *receiverThread = nullptr;
        const auto check = [&] {
            receiverThread = QThread::currentThread();
            ++seen;
        };
        QObject context;
        // A direct connection runs check on whichever thread IM emits from, so receiverThread
        // shows where IM re-emits the back-end's signals.
        connect(IM::ins(), &IM::commonEvent, &context, check, Qt::DirectConnection);
        connect(IM::ins(), &IM::networkStatus, &context, check, Qt::DirectConnection);
        connect(IM::ins(), &IM::c2cMessage, &context, check, Qt::DirectConnection);
        connect(IM::ins(), &IM::chatRoomMessage, &context, check, Qt::DirectConnection);
        connect(IM::ins(), &IM::rtsRoomCreated, &context, check, Qt::DirectConnection);
        QSignalSpy c2c(IM::ins(), &IM::c2cMessage);

        QThread *worker = QThread::create([backend] {
            emit backend->commonEvent(KickedOut);
            emit backend->networkStatus(ChatRoomLink, 3);
            emit backend->c2cMessage(C2CMessage::Received, QStringLiteral("{\"a\":1}"));
            emit backend->chatRoomMessage(GroupMessage::Exited, QStringLiteral("7"), QStringLiteral("2"), false);
            emit backend->rtsRoomCreated(true, QStringLiteral("ok"));
        });
        worker->start();
        worker->wait();
        delete worker;
        // Nothing arrives until the GUI thread's loop runs.
        QCOMPARE(seen.load(), 0);
        // QTRY_COMPARE runs the event loop until all five signals arrive or it times out.
        QTRY_COMPARE(seen.load(), 5);
        QCOMPARE(receiverThread, QThread::currentThread());
        // The enum comes out of the queued arguments intact, so it survives the hand-over between
        // threads.
        QCOMPARE(c2c.at(0).at(0).value<C2CMessage>(), C2CMessage::Received);
        QCOMPARE(c2c.at(0).at(1).toString(), QStringLiteral("{\"a\":1}"));
    }
};

QTEST_GUILESS_MAIN(TestImFacade)
#include "tst_imfacade.moc"
