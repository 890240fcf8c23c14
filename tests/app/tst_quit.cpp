// The client quits with a session dragged out of the message centre: when the
// event loop ends, the host's main window, its QML engine and every
// dragged-out session window are gone before exec returns, so nothing of the
// engine outlives main (a type loader still compiling while the process runs
// its exit handlers crashes it). The main window as the host opens it after
// sign-in, the real im library and the simulated IM service.
#include <IM.h>

#include <HostWindow.h>
#include <Panello.h>
#include <QmlTypes.h>
#include <SessionDragOut.h>
#include <SessionListModel.h>
#include <SessionManager.h>

#include "RoadFixture.h"

#include <QApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
const QString kListModel = QStringLiteral("ZVSessionManager.listModel");
const QString kSessions[] = {QStringLiteral("20001"), QStringLiteral("20002")};
} // namespace

class tst_Quit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        registerQmlTypes();
        IM::ins()->Init(ImSdkType::Nim, ImEnv(0), m_dir.path() + QStringLiteral("/log/NIM/"));
    }

    void quittingTakesTheWindowsAndTheEngineFirst()
    {
        QPointer<FramelessQuickWindow> main = Host::showMainWindow();
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QPointer<QQmlEngine> engine = main->engine();
        QQmlContext *context = main->rootContext();
        auto *dragOut = qobject_cast<SessionDragOut *>(context->contextProperty(QStringLiteral("sessionDragOut")).value<QObject *>());
        QVERIFY(dragOut);
        auto *manager = qobject_cast<SessionManager *>(context->contextProperty(QStringLiteral("ZVSessionManager")).value<QObject *>());
        QVERIFY(manager);
        auto *sessions = qobject_cast<SessionListModel *>(manager->listModel());
        QVERIFY(sessions);

        // Two chats dragged out, their pages loaded from the main window's engine.
        QList<QPointer<FramelessQuickWindow>> chats;
        for (const QString &session : kSessions) {
            QTRY_VERIFY_WITH_TIMEOUT(sessions->session(session), 30000);
            auto *window = qobject_cast<FramelessQuickWindow *>(dragOut->open(kListModel, session, QPoint(100, 100)));
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QQuickItem *loader = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((loader = road::itemNamed(window->contentItem(), QStringLiteral("page")))
                                             && loader->property("item").value<QQuickItem *>(),
                                     30000);
            chats << window;
        }
        QCOMPARE(dragOut->windows().size(), 2);

        // The pages of the dragged-out windows are the engine's objects:
        // they must be gone before it.
        QStringList outlived;
        connect(engine, &QObject::destroyed, this, [&chats, &outlived] {
            for (const QPointer<FramelessQuickWindow> &chat : chats) {
                if (chat)
                    outlived << chat->title();
            }
        });

        // A component asks the application to quit; the loop ends.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();

        // All gone before exec returned; nothing waits for a later turn of a
        // loop that will not run again.
        for (const QPointer<FramelessQuickWindow> &chat : chats)
            QVERIFY2(!chat, "a dragged-out session window outlived the event loop");
        QVERIFY2(!main, "the main window outlived the event loop");
        QVERIFY2(!engine, "the main window's engine outlived the event loop");
        QVERIFY2(outlived.isEmpty(), qPrintable("dragged-out windows outlived the engine: " + outlived.join(QLatin1Char(' '))));
        QVERIFY(QGuiApplication::topLevelWindows().isEmpty());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_Quit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quit.moc"
