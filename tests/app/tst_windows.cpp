// The client's windows over the real host's main window, moved away from the
// screen's origin:
// - every secondary window opens centred on the window that opened it, with
//   that window as its transient parent (so the window system keeps it
//   above it and a window-modal one blocks that window alone);
// - a window-modal window blocks the main window only while it is shown;
// - an order row whose countdown reaches zero while its window closes, and
//   the message centre switching sessions quickly, print no warning.
// Any QML warning, and any warning of the QML runtime printed outside the
// engine's warning signal (invalid contexts, cancelled incubations), fails
// the case.
#include <IM.h>
#include <NimSimDemo.h>

#include <BuyerOrderFakes.h>
#include <CallLog.h>
#include <HostContext.h>
#include <HostWindow.h>
#include <Panello.h>
#include <QmlTestSetup.h>
#include <QmlTypes.h>
#include <SessionListModel.h>
#include <SessionManager.h>

#include "RoadFixture.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QPoint kMainAt(150, 90);

// What the QML runtime prints past the engine's warning signal: a function
// or timer run in a released row, an incubation cut short, a view cancelling
// a row it never made.
QStringList g_runtimeWarnings;
QtMessageHandler g_previousHandler = nullptr;

void collectRuntimeWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QRegularExpression runtime(QStringLiteral(
            "QQmlVMEMetaObject|DelegateModel::|destroyed during incubation|TypeError|ReferenceError"));
    if (type != QtDebugMsg && type != QtInfoMsg && runtime.match(message).hasMatch())
        g_runtimeWarnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// A window of the client by its object name or, for one its document does
// not name, by its document (type) name.
QQuickWindow *windowNamed(const QString &name)
{
    for (QWindow *window : QGuiApplication::allWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick)
            continue;
        if (quick->objectName() == name
            || QString::fromLatin1(quick->metaObject()->className()).startsWith(name + QLatin1String("_QML")))
            return quick;
    }
    return nullptr;
}

QString describe(const QWindow *window)
{
    if (!window)
        return QStringLiteral("none");
    return QStringLiteral("%1 %2").arg(window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                                      : window->objectName())
            .arg(QStringLiteral("(%1,%2 %3x%4)")
                         .arg(window->x())
                         .arg(window->y())
                         .arg(window->width())
                         .arg(window->height()));
}

} // namespace

class tst_Windows : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    FramelessQuickWindow *m_main = nullptr;
    // The window the outside room logic opens the room settings in.
    QQuickWindow *m_settings = nullptr;
    QStringList m_warnings;

    QObject *contextObject(const char *name) const { return road::contextObject(m_main->engine(), name); }

    QQuickItem *mainItem(const QString &name) const { return road::itemNamed(m_main->contentItem(), name); }

    // Shows the main view's page index and waits until it is loaded.
    bool showPage(int index, const QString &document)
    {
        contextObject("mainView")->setProperty("currentIndex", index);
        return QTest::qWaitFor([&] {
            QQuickItem *view = mainItem(QStringLiteral("mainview"));
            for (QQuickItem *item : view->findChildren<QQuickItem *>()) {
                if (QString::fromLatin1(item->metaObject()->className()).startsWith(document + QLatin1String("_QML")))
                    return true;
            }
            return false;
        });
    }

    // Opens a secondary window the way the client opens it; returns it shown.
    QQuickWindow *open(const QString &which)
    {
        const auto emitOn = [this](const char *object, const char *signal) {
            QMetaObject::invokeMethod(contextObject(object), signal);
        };
        const auto showChild = [](QQuickWindow *parent, const QString &name) -> QQuickWindow * {
            if (!parent)
                return nullptr;
            for (QQuickWindow *window : parent->findChildren<QQuickWindow *>()) {
                if (window->objectName() == name
                    || QString::fromLatin1(window->metaObject()->className()).startsWith(name + QLatin1String("_QML"))) {
                    QMetaObject::invokeMethod(window, "showAndActive");
                    return window;
                }
            }
            return nullptr;
        };
        if (which == QLatin1String("myGuild"))
            emitOn("mainWindow", "sigShowMyGuid");
        else if (which == QLatin1String("inviteGuild"))
            emitOn("mainWindow", "sigShowInviteGuid");
        else if (which == QLatin1String("orderRecord"))
            emitOn("mainWindow", "sigShowOrderRecord");
        else if (which == QLatin1String("bossOrderRecord"))
            emitOn("mainWindow", "sigShowBossOrderRecord");
        else if (which == QLatin1String("complaintView"))
            return showChild(open(QStringLiteral("orderRecord")), which);
        else if (which == QLatin1String("EditComplaintView"))
            return showChild(open(QStringLiteral("complaintView")), which);
        else if (which == QLatin1String("protocolView"))
            return showChild(open(QStringLiteral("inviteGuild")), which);
        else if (which == QLatin1String("dispatchHall") || which == QLatin1String("matchHostView")) {
            if (!showPage(6, QStringLiteral("OrderRoom")))
                return nullptr;
            // The page may still be building: asked again until it answers.
            const char *signal = which == QLatin1String("dispatchHall") ? "sigShowQmlDispatchHall" : "sigShowQmlPushView";
            const bool shown = QTest::qWaitFor([&] {
                emitOn("orderRoom", signal);
                QQuickWindow *window = windowNamed(which);
                return window && window->isVisible();
            });
            if (!shown)
                return nullptr;
        } else if (which == QLatin1String("picker"))
            return showChild(m_settings, which);
        else if (which == QLatin1String("CheckBigMap"))
            QMetaObject::invokeMethod(contextObject("QmlSignalManager"), "showBigImage",
                                      Q_ARG(QString, QStringLiteral("qrc:/host/sample/avatar.png")));
        QQuickWindow *window = windowNamed(which);
        return window && window->isVisible() ? window : nullptr;
    }

    QWindow *openerNamed(const QString &name)
    {
        if (name == QLatin1String("main"))
            return m_main;
        if (name == QLatin1String("settings"))
            return m_settings;
        return windowNamed(name);
    }

    void hideSecondaryWindows()
    {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window != m_main && window != m_settings && window->isVisible())
                window->hide();
        }
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        g_previousHandler = qInstallMessageHandler(collectRuntimeWarnings);
        registerQmlTypes();
        IM::ins()->Init(ImSdkType::Nim, ImEnv(0), m_dir.path() + QStringLiteral("/log/NIM/"));

        // The main window as the host opens it after sign-in, then moved
        // away from the origin, where an unplaced window would open.
        m_main = Host::showMainWindow();
        QVERIFY(m_main);
        connect(m_main->engine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &list) {
            for (const QQmlError &w : list) {
                if (!QmlTestSetup::isIgnorable(w.toString()))
                    m_warnings << w.toString();
            }
        });
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        m_main->setPosition(kMainAt);
        QTRY_COMPARE(m_main->position(), kMainAt);
        // The host builds the main window's own windows once its first frame is out.
        QTRY_VERIFY_WITH_TIMEOUT(windowNamed(QStringLiteral("bossOrderRecord")), 20000);
        // Its order tabs, built in the background too, come in showing the
        // model's tab and ask for no list on their own.
        QQuickItem *tabs = nullptr;
        QTRY_VERIFY((tabs = road::itemNamed(windowNamed(QStringLiteral("bossOrderRecord"))->contentItem(),
                                            QStringLiteral("orderTabs")))
                    && tabs->property("count").toInt() == 4);
        QTRY_COMPARE(tabs->property("currentIndex").toInt(), 0);
        QTest::qWait(50);
        QCOMPARE(tabs->property("currentIndex").toInt(), 0);
        QCOMPARE(CallLog::instance()->countOf(QStringLiteral("BossOrderRecordModel"), QStringLiteral("getXdList")), 0);

        // The room settings window of the outside room logic, with its privacy page.
        m_settings = new QQuickWindow;
        m_settings->setObjectName(QStringLiteral("roomSettings"));
        m_settings->setTransientParent(m_main);
        QQmlComponent page(m_main->engine(), QUrl(QStringLiteral("qrc:/qml/ChatRoom/roomsetting/RoomPrivacyPage.qml")));
        auto *pageItem = qobject_cast<QQuickItem *>(page.create());
        QVERIFY2(pageItem, qPrintable(page.errorString()));
        pageItem->setParent(m_settings);
        pageItem->setParentItem(m_settings->contentItem());
        m_settings->setGeometry(QRect(kMainAt + QPoint(700, 120), QSize(520, 555)));
        m_settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_settings));
    }

    void cleanupTestCase()
    {
        hideSecondaryWindows();
        delete m_settings;
        m_settings = nullptr;
        nimsim_demo_peers(0, 0);
        qInstallMessageHandler(g_previousHandler);
    }

    void init()
    {
        CallLog::instance()->clear();
        m_warnings.clear();
        g_runtimeWarnings.clear();
    }

    void cleanup()
    {
        hideSecondaryWindows();
        QTest::qWait(20);
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
        QVERIFY2(g_runtimeWarnings.isEmpty(), qPrintable(g_runtimeWarnings.join(QLatin1Char('\n'))));
    }

    void secondaryWindowsOpenOverTheirOpener_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("opener");
        QTest::newRow("我的公会") << "myGuild" << "main";
        QTest::newRow("邀请公会") << "inviteGuild" << "main";
        QTest::newRow("guild terms") << "protocolView" << "inviteGuild";
        QTest::newRow("点单记录") << "orderRecord" << "main";
        QTest::newRow("complaint detail") << "complaintView" << "orderRecord";
        QTest::newRow("complaint form") << "EditComplaintView" << "complaintView";
        QTest::newRow("我的订单") << "bossOrderRecord" << "main";
        QTest::newRow("尊享接单") << "dispatchHall" << "main";
        QTest::newRow("请选择派单类型") << "matchHostView" << "main";
        QTest::newRow("查看大图") << "CheckBigMap" << "main";
        QTest::newRow("选择好友") << "picker" << "settings";
    }

    void secondaryWindowsOpenOverTheirOpener()
    {
        QFETCH(QString, window);
        QFETCH(QString, opener);
        QQuickWindow *shown = open(window);
        QVERIFY2(shown, qPrintable(window + QLatin1String(" did not open")));
        QWindow *expected = openerNamed(opener);
        QVERIFY(expected);
        QCOMPARE(describe(shown->transientParent()), describe(expected));
        const QPoint offset = shown->frameGeometry().center() - expected->frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 1,
                 qPrintable(QStringLiteral("%1 over %2").arg(describe(shown), describe(expected))));

        // Shown again after its opener moved, it opens over it again.
        shown->hide();
        expected->setPosition(expected->position() + QPoint(-40, 30));
        QTRY_VERIFY(!shown->isVisible());
        QMetaObject::invokeMethod(shown, "showAndActive");
        const QPoint again = shown->frameGeometry().center() - expected->frameGeometry().center();
        expected->setPosition(expected->position() - QPoint(-40, 30));
        QVERIFY2(again.manhattanLength() <= 1,
                 qPrintable(QStringLiteral("%1 over %2").arg(describe(shown), describe(expected))));
    }

    void aWindowPlacedByItsDocumentStaysThere()
    {
        QQuickWindow *hall = open(QStringLiteral("dispatchHall"));
        QVERIFY(hall);
        hall->hide();
        // The user dragged it aside before closing it.
        hall->setPosition(QPoint(20, 30));
        QMetaObject::invokeMethod(hall, "showAndActive");
        QCOMPARE(hall->position(), QPoint(20, 30));
    }

    void aWindowModalWindowBlocksTheMainWindowOnlyWhileShown()
    {
        // A click on the title bar's settings button reaches its object.
        QQuickItem *button = mainItem(QStringLiteral("settingButton"));
        QVERIFY(button);
        const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        const auto clickedThrough = [&] {
            CallLog::instance()->clear();
            QTest::mouseClick(m_main, Qt::LeftButton, {}, at);
            return CallLog::instance()->countOf(QStringLiteral("mainTitleBar"), QStringLiteral("setting")) > 0;
        };
        QVERIFY2(clickedThrough(), "the main window takes no click to begin with");

        QQuickWindow *record = open(QStringLiteral("orderRecord"));
        QVERIFY(record);
        QCOMPARE(record->modality(), Qt::WindowModal);
        QVERIFY2(!clickedThrough(), "the main window took a click under the modal window");
        // The window's own close button closes it.
        QQuickItem *close = road::itemNamed(record->contentItem(), QStringLiteral("closeButton"));
        QVERIFY(close);
        QTest::mouseClick(record, Qt::LeftButton, {},
                          close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
        QTRY_VERIFY(!record->isVisible());
        QVERIFY2(clickedThrough(), "the main window stays blocked after the modal window closed");

        // The room settings window is not the modal window's parent: it
        // stays usable while the main window is blocked.
        QVERIFY(open(QStringLiteral("myGuild")));
        QQuickWindow *picker = open(QStringLiteral("picker"));
        QVERIFY(picker);
        QCOMPARE(QGuiApplication::modalWindow(), picker);
    }

    void aCountdownReachingZeroWhileItsWindowCloses()
    {
        auto *orders = qobject_cast<OrderListModelFake *>(contextObject("orderListModel"));
        QVERIFY(orders);
        QObject *model = contextObject("BossOrderRecordModel");
        model->setProperty("pageNo", 0);
        QQuickWindow *window = open(QStringLiteral("bossOrderRecord"));
        QVERIFY(window);
        // Every waiting order has one second left: each row's first tick
        // ends its countdown and asks for the list, which recreates the rows.
        QVector<QVariantMap> rows = OrderListModelFake::samples();
        for (QVariantMap &row : rows) {
            if (row.value(QStringLiteral("remaintime")).toInt() > 0)
                row[QStringLiteral("remaintime")] = 1;
        }
        orders->setRows(rows);
        window->close();
        QTRY_VERIFY(CallLog::instance()->countOf(QStringLiteral("BossOrderRecordModel"), QStringLiteral("getXdList")) > 0);
        // Rows released in between ticked no more.
        orders->setRows(rows);
        orders->setRows(rows);
        QTest::qWait(1200);
    }

    void theMessageCentreSwitchingSessionsQuickly()
    {
        QVERIFY(showPage(4, QStringLiteral("IMMainPage")));
        // The im library's tab, whose rows open sessions.
        SessionListModel *sessions = nullptr;
        for (const char *name : {"ZVSessionManager", "QuorvelSessionManager", "OLMSessionManager"}) {
            auto *manager = qobject_cast<SessionManager *>(contextObject(name));
            auto *list = manager ? qobject_cast<SessionListModel *>(manager->listModel()) : nullptr;
            if (list && (!sessions || list->rowCount() > sessions->rowCount()))
                sessions = list;
        }
        QVERIFY(sessions);
        QStringList ids;
        for (int row = 0; row < sessions->rowCount(); ++row)
            ids << sessions->data(sessions->index(row), SessionListModel::SessionId).toString();
        QVERIFY2(ids.size() >= 3, qPrintable(QString::number(ids.size())));
        for (int round = 0; round < 3; ++round) {
            for (const QString &id : qAsConst(ids)) {
                sessions->onItemClicked(id);
                QCoreApplication::processEvents();
            }
        }
        QTest::qWait(300);
        // Away from the message centre while its pages still build, and back.
        for (int round = 0; round < 3; ++round) {
            contextObject("mainView")->setProperty("currentIndex", 0);
            QCoreApplication::processEvents();
            contextObject("mainView")->setProperty("currentIndex", 4);
            sessions->onItemClicked(ids.at(round % ids.size()));
            QCoreApplication::processEvents();
        }
        QTest::qWait(300);
        contextObject("mainView")->setProperty("currentIndex", 0);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_Windows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windows.moc"
