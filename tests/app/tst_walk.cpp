// A walk through the running client with the real resource bundle: the main
// window, the lobby, a room and the message centre, each shown in turn the
// way the navigation shows them. No picture of the bundle may fail to open.
#include <HostContext.h>
#include <QmlTypes.h>

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// Warnings that name a bundle picture that could not be read, collected from
// every message the process prints.
QStringList g_pictureWarnings;
QtMessageHandler g_previousHandler = nullptr;

void collectPictureWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QRegularExpression bundleFailure(QStringLiteral(
            "(Cannot open|Error Reading Animated Image File|image load failed)\\W*qrc:/?resource/"));
    if (bundleFailure.match(message).hasMatch())
        g_pictureWarnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Every image item below `item` has finished loading (or failed).
bool imagesSettled(QQuickItem *item)
{
    for (QQuickItem *child : item->findChildren<QQuickItem *>()) {
        // QQuickImageBase::Loading and AnimatedImage's Loading are both 2.
        if (child->inherits("QQuickImageBase") && child->property("status").toInt() == 2)
            return false;
    }
    return true;
}

} // namespace

class tst_Walk : public QObject
{
    Q_OBJECT

    QQuickView *m_view = nullptr;

    QObject *mainView() const
    {
        return m_view->rootContext()->contextProperty(QStringLiteral("mainView")).value<QObject *>();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        g_previousHandler = qInstallMessageHandler(collectPictureWarnings);
        registerQmlTypes();
        m_view = new QQuickView;
        Host::install(m_view->engine());
        mainView()->setProperty("chatRoomVisible", false);
        mainView()->setProperty("currentIndex", -1);
        m_view->resize(1280, 760);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setSource(QUrl(QStringLiteral("qrc:/qml/MainSpace/MainWindow.qml")));
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
    }

    void cleanupTestCase()
    {
        delete m_view;
        m_view = nullptr;
        qInstallMessageHandler(g_previousHandler);
    }

    // Steps in order, on one window, as a user walks: the rows share state.
    void everyPictureOpens_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("inRoom");
        QTest::addColumn<QString>("pageName");
        QTest::newRow("main window") << -1 << false << QString();
        QTest::newRow("lobby") << 0 << false << QStringLiteral("ChatRoomPage");
        QTest::newRow("room") << 0 << true << QStringLiteral("ChatRoomPage");
        QTest::newRow("message centre") << 4 << false << QStringLiteral("IMMainPage");
    }

    void everyPictureOpens()
    {
        QFETCH(int, page);
        QFETCH(bool, inRoom);
        QFETCH(QString, pageName);
        g_pictureWarnings.clear();

        mainView()->setProperty("currentIndex", page);
        mainView()->setProperty("chatRoomVisible", inRoom);
        auto *loader = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("pageLoader"));
        QVERIFY(loader);
        if (!pageName.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(loader->property("status").toInt(), 1, 20000); // Loader.Ready
            auto *pageItem = loader->property("item").value<QQuickItem *>();
            QVERIFY(pageItem);
            QVERIFY2(QString::fromLatin1(pageItem->metaObject()->className()).startsWith(pageName),
                     pageItem->metaObject()->className());
        }
        QTRY_VERIFY_WITH_TIMEOUT(imagesSettled(m_view->contentItem()), 20000);
        // Let the scene draw once, so pictures bound to what is shown load too.
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        QTest::qWait(50);
        QTRY_VERIFY_WITH_TIMEOUT(imagesSettled(m_view->contentItem()), 20000);

        QVERIFY2(g_pictureWarnings.isEmpty(), qPrintable(g_pictureWarnings.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_Walk)
#include "tst_walk.moc"
