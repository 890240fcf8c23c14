// The back-end with native libraries that lack some exports (a lean build of
// the simulated service, see CMakeLists.txt): each missing function is named
// on the console and its call does nothing.
#include <NimIM.h>
#include <NimIMTesting.h>
#include <NimSimControl.h>

#include "ImTestSupport.h"

#include <QTemporaryDir>
#include <QTest>

class TestNimLean : public QObject
{
    Q_OBJECT

private slots:
    void missingExportsAreSkipped()
    {
        QTemporaryDir dir;
        NimIM im;
        StdoutCapture out;
        im.Init(ImEnv(0), dir.path());
        QCOMPARE(out.text(), QStringLiteral("function [ nim_client_reg_kickout_cb ] not found \n"
                                            "function [ nim_chatroom_reg_link_condition_cb ] not found \n"));
        // The other ten are registered and work.
        int registered = 0;
        for (const QJsonValue &call : nimsim::calls())
            registered += call.toObject()["name"].toString().contains("_reg_") ? 1 : 0;
        QCOMPARE(registered, 10);
        int disconnects = 0;
        QObject receiver; // on this thread: the worker's signal arrives queued
        connect(&im, &IMInterface::networkStatus, &receiver, [&] { ++disconnects; });
        QVERIFY(!nimsim::deliver("kickout"));
        QVERIFY(nimsim::deliver("disconnect"));
        QTRY_COMPARE(disconnects, 1);

        // A missing call does nothing, so no answer comes.
        int pauses = 0;
        nimImSetLogoutPause([&](int) { ++pauses; });
        QCOMPARE(im.Logout(true), -1);
        QCOMPARE(pauses, 49);
        QVERIFY(out.text().endsWith("function [ nim_client_logout ] not found \n"));
        QCOMPARE(nimsim_call_count("nim_client_logout"), 0);
        nimImSetLogoutPause(nullptr);
        im.Uninit();
    }
};

QTEST_GUILESS_MAIN(TestNimLean)
#include "tst_nimlean.moc"
