// The buttons of a one-to-one session page, answered as the outside model
// layer does, through the real im library and the simulated IM service:
// - the picture button: the chosen picture goes out and shows, scaled down
//   to fit; a cancelled choice or a file that is no picture sends nothing;
// - the sticker and gift buttons open their choosers, whose choice goes out
//   and shows as the user's message; the gift chooser marks the gift chosen;
// - the menu's "清空聊天记录" empties the conversation, and its session row
//   shows no last message any more;
// - a picture message opens in the picture viewer; the peer's avatar answers
//   with the toast;
// - the settings page's folder choice and update check.
#include <CallLog.h>
#include <HostAnswers.h>
#include <IM.h>
#include <ImModelLayer.h>
#include <MsgListModel.h>
#include <NimSimControl.h>
#include <NimSimDemo.h>
#include <QmlTypes.h>
#include <RoomChatLogic.h>
#include <SessionDetailManager.h>
#include <SessionListModel.h>
#include <SessionManager.h>

#include "RoadTest.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// kApp and kPeer name the one session opened in initTestCase; messages() and page() look it up by
// this pair.
const QString kApp = QStringLiteral("quorvel");
const QString kPeer = QStringLiteral("20001");
} // namespace

// Cases over one session page, run in their declared order on shared state:
// menuClearsTheConversation needs the rows the picture, sticker and gift cases leave behind.
class tst_SessionButtons : public road::RoadTest
{
    Q_OBJECT

    HostAnswers *m_answers = nullptr;

    // Null when the context object is missing or is not a SessionDetailManager, and then the
    // accessors below dereference null.
    SessionDetailManager *detail() const
    {
        return qobject_cast<SessionDetailManager *>(contextObject("sessionDetailManager"));
    }
    MsgListModel *messages() const { return detail()->openSessions()->messagesOf(kApp, kPeer); }
    QObject *page() const { return detail()->openSessions()->detailModelOf(kApp, kPeer); }

    // Returns the first visible top-level window with that object name; hidden windows of the same
    // name are skipped. Null when none is shown or the window is not a QQuickWindow.
    static QQuickWindow *shownWindow(const QString &name)
    {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window->objectName() == name && window->isVisible())
                return qobject_cast<QQuickWindow *>(window);
        }
        return nullptr;
    }

    // Clicks the centre of the named item inside window, in scene coordinates. A missing item
    // fails the test with its name; that QVERIFY2 returns from this helper only.
    static void click(QQuickWindow *window, const QString &itemName)
    {
        QQuickItem *item = road::itemNamed(window->contentItem(), itemName);
        QVERIFY2(item, qPrintable(itemName));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }

    // Calls the named method of the session page with QPoint(400, 600) as the button's position;
    // the menu and the choosers are placed from that point, as menuClearsTheConversation and
    // stickerAndGift check.
    void press(const char *button) { QVERIFY(QMetaObject::invokeMethod(page(), button, Q_ARG(QVariant, QPoint(400, 600)))); }

private slots:
    void initTestCase()
    {
        // The client starts first; the room logic and the model layer are then attached to the
        // view's root context, and HostAnswers is installed on its engine before signing in.
        QVERIFY(startClient());
        auto *room = new RoomChatLogic(IM::ins(), m_view->rootContext(), m_view);
        new ImModelLayer(IM::ins(), m_view->rootContext(), m_view);
        m_answers = HostAnswers::install(m_view->engine());
        // An empty list means HostAnswers reported nothing it could not install.
        QCOMPARE(m_answers->problems(), QStringList());
        QVERIFY(road::signIn(room));
        // Opening the session creates the message list and page model that messages() and page()
        // return.
        detail()->open(kApp, kPeer);
        QVERIFY(messages());
    }


    // Pictures are fitted inside 240x240 keeping their ratio: 600x300 becomes 240x120, 100x480
    // becomes 50x240, and 120x80 already fits.
    void picture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("small, as it is") << QSize(120, 80) << QSize(120, 80);
        QTest::newRow("wide, fitted") << QSize(600, 300) << QSize(240, 120);
        QTest::newRow("tall, fitted") << QSize(100, 480) << QSize(50, 240);
    }

    void picture()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, shown);
        const QString path = m_dir.filePath(QStringLiteral("picture.png"));
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path));
        // dialogAnswer is the path the file dialog answers with.
        m_answers->setProperty("dialogAnswer", path);
        const int before = messages()->rowCount();
        press("openImageSelect");
        // The sent message arrives through the simulated service, so the row count is polled.
        QTRY_COMPARE(messages()->rowCount(), before + 1);
        QCOMPARE(messages()->data(messages()->index(before), MsgListModel::MsgType).toInt(), 6);
        QObject *row = road::messageAt(messages(), before);
        QCOMPARE(row->property("selfMsg").toBool(), true);
        // The row holds the picture's path as a file URL string, not as a local path.
        QCOMPARE(row->property("path").toString(), QUrl::fromLocalFile(path).toString());
        QCOMPARE(QSize(row->property("width").toInt(), row->property("height").toInt()), shown);
    }

    void pictureNotSent_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("toast");
        // An empty answer is a cancelled choice: neither a toast nor a message.
        QTest::newRow("cancelled") << QString() << QString();
        QTest::newRow("not a picture") << QStringLiteral("notes.txt") << QStringLiteral("图片无法打开");
    }

    void pictureNotSent()
    {
        QFETCH(QString, answer);
        QFETCH(QString, toast);
        if (!answer.isEmpty()) {
            QFile file(m_dir.filePath(answer));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
            // The relative name is replaced by the full path of the text file written into m_dir.
            answer = file.fileName();
        }
        m_answers->setProperty("dialogAnswer", answer);
        QSignalSpy toasts(contextObject("QmlSignalManager"), SIGNAL(showToast(QString, QString, int)));
        const int before = messages()->rowCount();
        press("openImageSelect");
        if (toast.isEmpty()) {
            // No toast is awaited, so a fixed 300 ms wait gives a late one time to arrive before
            // zero is checked.
            QTest::qWait(300);
            QCOMPARE(toasts.count(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(toasts.count(), 1, 20000);
            QCOMPARE(toasts.first().first().toString(), toast);
        }
        // Cancelled or refused, the conversation keeps its row count.
        QCOMPARE(messages()->rowCount(), before);
    }

    void stickerAndGift_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // A sticker goes out on one click; a gift needs its choice and then giftSend.
        QTest::newRow("sticker") << QByteArray("openEmoji") << "stickerChooser" << QStringList{"sticker1"} << 5
                                 << "stickerPath" << "qrc:/host/sample/user_moon.png";
        QTest::newRow("gift") << QByteArray("openGift") << "giftChooser" << QStringList{"gift1", "giftSend"} << 8
                              << "msg" << QStringLiteral("送出月亮");
    }

    void stickerAndGift()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, window);
        QFETCH(QStringList, clicks);
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(QString, value);
        const int before = messages()->rowCount();
        press(button.constData());
        QQuickWindow *chooser = shownWindow(window);
        QVERIFY(chooser);
        // It opens over the button, not over the input.
        QVERIFY(chooser->y() + chooser->height() <= 600);
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        for (const QString &name : clicks)
            click(chooser, name);
        // Choosing closes the chooser before the message row is checked.
        QTRY_VERIFY(!chooser->isVisible());
        QTRY_COMPARE(messages()->rowCount(), before + 1);
        QCOMPARE(messages()->data(messages()->index(before), MsgListModel::MsgType).toInt(), type);
        // field names the message's property that holds the chosen sticker or gift.
        QCOMPARE(road::messageAt(messages(), before)->property(qPrintable(field)).toString(), value);
    }

    // The gift chooser marks the chosen gift, and that one only, with the
    // blue border.
    void theChosenGiftIsMarked()
    {
        press("openGift");
        QQuickWindow *chooser = shownWindow(QStringLiteral("giftChooser"));
        QVERIFY(chooser);
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        // Collects the indexes of gift0 to gift3 whose border colour is #16AEF0.
        const auto marked = [chooser] {
            QList<int> found;
            for (int index = 0; index < 4; ++index) {
                QQuickItem *gift = road::itemNamed(chooser->contentItem(), QStringLiteral("gift%1").arg(index));
                const QObject *border = gift ? gift->property("border").value<QObject *>() : nullptr;
                if (border && border->property("color").value<QColor>() == QColor(QStringLiteral("#16AEF0")))
                    found << index;
            }
            return found;
        };
        // Choosing gift2 and then gift0 checks that the mark moves: after the second click only
        // gift0 is marked.
        for (int chosen : {2, 0}) {
            click(chooser, QStringLiteral("gift%1").arg(chosen));
            QCOMPARE(marked(), QList<int>({chosen}));
        }
        // Closed so that later cases do not find this chooser shown.
        chooser->close();
    }

    void menuClearsTheConversation()
    {
        // The rows come from the earlier sending cases.
        QVERIFY(messages()->rowCount() > 0);
        press("showMenu");
        QQuickWindow *menu = shownWindow(QStringLiteral("sessionMenu"));
        QVERIFY(menu);
        // The menu opens exactly at the point press gives.
        QCOMPARE(menu->position(), QPoint(400, 600));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        auto *manager = qobject_cast<SessionManager *>(contextObject("QuorvelSessionManager"));
        auto *sessions = qobject_cast<SessionListModel *>(manager->listModel());
        QVERIFY(!road::roleOf(sessions, kPeer, SessionListModel::LastMsg).toString().isEmpty());
        // sessionMenuEntry0 is the menu's first entry, clicked here as the clearing one.
        click(menu, QStringLiteral("sessionMenuEntry0"));
        // Checked without polling: the rows must be gone as soon as the click is handled.
        QCOMPARE(messages()->rowCount(), 0);
        QVERIFY(!menu->isVisible());
        QCOMPARE(road::roleOf(sessions, kPeer, SessionListModel::LastMsg).toString(), QString());
        // Only that session's row.
        QVERIFY(!road::roleOf(sessions, QStringLiteral("20004"), SessionListModel::LastMsg).toString().isEmpty());
    }

    // The peer's avatar: their user card lies outside the client.
    void avatarAnswersWithTheToast()
    {
        QSignalSpy toasts(contextObject("QmlSignalManager"), SIGNAL(showToast(QString, QString, int)));
        QVERIFY(QMetaObject::invokeMethod(page(), "onAvaClicked"));
        QCOMPARE(toasts.count(), 1);
        // The toast text must be HostAnswers' text for what the client cannot show.
        QCOMPARE(toasts.first().first().toString(), HostAnswers::unavailableText());
    }

    // A button at the screen's right or bottom edge (a maximised window's)
    // opens its menu or chooser on the screen, not off it.
    void staysOnTheScreen_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("menu") << QByteArray("showMenu") << QStringLiteral("sessionMenu");
        QTest::newRow("stickers") << QByteArray("openEmoji") << QStringLiteral("stickerChooser");
    }

    void staysOnTheScreen()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, window);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // A point 10 pixels inside the bottom-right corner of the primary screen stands for the
        // button's position.
        const QPoint corner = screen.bottomRight() - QPoint(10, 10);
        QVERIFY(QMetaObject::invokeMethod(page(), button.constData(), Q_ARG(QVariant, corner)));
        QQuickWindow *shown = shownWindow(window);
        QVERIFY(shown);
        // On failure the window's position and size are printed.
        QVERIFY2(screen.contains(shown->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown->x()).arg(shown->y()).arg(shown->width()).arg(shown->height())));
        // Closed so that the next row finds only its own window shown.
        shown->close();
    }

    void pictureMessageOpensTheViewer()
    {
        QSignalSpy viewer(contextObject("QmlSignalManager"), SIGNAL(showBigImage(QString)));
        QObject *sample = contextObject("MsgModel");
        // openImage on the MsgModel context object must emit showBigImage once, with that object's
        // own path.
        QVERIFY(QMetaObject::invokeMethod(sample, "openImage"));
        QCOMPARE(viewer.count(), 1);
        QCOMPARE(viewer.first().first().toString(), sample->property("path").toString());
    }

    void settings()
    {
        QObject *settings = contextObject("sysSettingModel");
        // dialogAnswer now answers the folder dialog with m_dir.
        m_answers->setProperty("dialogAnswer", m_dir.path());
        QVERIFY(QMetaObject::invokeMethod(settings, "changeRecordPath"));
        QTRY_COMPARE(settings->property("recordPath").toString(), m_dir.path());
        // A cancelled choice keeps the folder.
        m_answers->setProperty("dialogAnswer", QString());
        QVERIFY(QMetaObject::invokeMethod(settings, "changeRecordPath"));
        // Nothing is awaited for a cancelled choice, so a short wait lets any change land before
        // the folder is compared again.
        QTest::qWait(50);
        QCOMPARE(settings->property("recordPath").toString(), m_dir.path());

        QSignalSpy toasts(contextObject("QmlSignalManager"), SIGNAL(showToast(QString, QString, int)));
        QVERIFY(QMetaObject::invokeMethod(settings, "checkVersionUpdate"));
        // Counted right after the call: the toast must be emitted during checkVersionUpdate
        // itself.
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.first().first().toString(), QStringLiteral("当前已是最新版本"));
    }
};

QTEST_MAIN(tst_SessionButtons)
#include "tst_sessionbuttons.moc"
