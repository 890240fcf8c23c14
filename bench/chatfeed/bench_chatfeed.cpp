// The chat feed under load: rows of the five chat kinds appended at a steady
// rate to the message list as the room shows it (MsgList following the
// newest row), with the host's fakes. Reports
//   - the cost per row: the model's append, the list's move to the new row
//     and the creation of its delegate (kind view included), plus the
//     frames that show it (the GUI thread's frame time shared out over the
//     rows appended since the previous frame);
//   - the objects created per row (every QObject, items included);
//   - the frames: the time each frame took (from its update request to its
//     swap) and the GUI-thread time before it (the rows appended since the
//     previous frame plus the frame itself), worst and 99th percentile;
//   - the memory: C heap in use and resident size per 1,000 rows.
// The floor is the same rows at the same rate in a plain list whose delegate
// is one Text of the message (BenchPlain.qml). Floor and feed alternate in
// rounds (floor first in one round, feed first in the next) so a busy
// machine weighs on both; the ratios are the medians of the rounds'.
// Aims: within 2.5 times the floor per row, frames included; no frame over
// 16 ms at 100 rows per second. Run by hand:
//   bin/bench_chatfeed [--rows 10000] [--rate 100] [--rounds 4]
// Without a display it runs on the offscreen platform with the software
// renderer; with one, on the display's platform and renderer.
#include <HostContext.h>
#include <QmlTypes.h>
#include <RoomMsgListModel.h>

#include "../common/QuickBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <numeric>
#include <random>
#include <unistd.h>
#include <vector>

// Qt's hook table for object creation (what inspection tools use); the
// benchmark counts the objects a row makes with it.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

// The object-creation hook's place in Qt's hook table (qhooks_p.h).
constexpr int kAddQObjectHook = 3;
quintptr g_previousAddHook = 0;
long g_objectsCreated = 0;

void countObject(QObject *object)
{
    ++g_objectsCreated;
    if (g_previousAddHook)
        reinterpret_cast<void (*)(QObject *)>(g_previousAddHook)(object);
}

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// Bytes of the C heap in use (the resident size moves in pages and keeps
// what the allocator holds on to).
double heapKb()
{
    return double(mallinfo2().uordblks) / 1024;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(std::min(values.size() - 1, size_t(p * (values.size() - 1) + 0.5)));
}

double worst(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double mean(const std::vector<double> &values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0 : sum / values.size();
}

// Rows of the five kinds in the mix a busy room shows.
class RowMaker
{
public:
    explicit RowMaker(RoomMsgListModel *model)
        : m_model(model)
    {
        const char *const avatars[] = {"avatar", "user_moon", "user_star"};
        for (int i = 0; i < 30; ++i) {
            ChatUser user;
            user.uid = QString::number(30000 + i);
            user.nickName = QStringLiteral("听众%1号").arg(i);
            user.avatar = QStringLiteral("qrc:/host/sample/%1.png").arg(QLatin1String(avatars[i % 3]));
            if (i % 4 == 0)
                user.guardTag = {{QStringLiteral("customizedName"), QStringLiteral("鹿鸣")},
                                 {QStringLiteral("textColour"), QStringLiteral("#FF69C5E4")},
                                 {QStringLiteral("fmName"), QStringLiteral("深夜")},
                                 {QStringLiteral("gold"), i % 8 == 0},
                                 {QStringLiteral("iconUrl"), QStringLiteral("qrc:/host/sample/guard_tag.png")},
                                 {QStringLiteral("level"), i % 31}};
            m_users.push_back(user);
        }
    }

    void append()
    {
        const ChatUser &user = m_users.at(m_random() % m_users.size());
        const int kind = m_random() % 20;
        if (kind < 10) {
            static const QString words = QStringLiteral("今晚的歌真好听主播声音好温柔来一首夜空中最亮的星吧晚安大家");
            const int length = 2 + m_random() % 120;
            QString text;
            for (int i = 0; i < length; ++i)
                text += words.at(m_random() % words.size());
            m_model->appendText(user, text);
        } else if (kind < 13) {
            m_model->appendEmoji(user, QStringLiteral("qrc:/host/sample/noble_icon.png"));
        } else if (kind < 16) {
            m_model->appendInOut(user, QStringLiteral("进入了房间"), m_random() % 2);
        } else if (kind < 19) {
            m_model->appendReward(user,
                                  QStringLiteral("送给 <font color=\"#FF16AEF0\">%1</font> 星光")
                                          .arg(m_users.front().nickName.toHtmlEscaped()),
                                  QStringLiteral("qrc:/host/sample/diamond_level.png"), 10);
        } else {
            m_model->appendPureText(QStringLiteral("欢迎来到深夜电台，请文明发言。"), QStringLiteral("#FF16AEF0"));
        }
    }

private:
    RoomMsgListModel *m_model;
    std::vector<ChatUser> m_users;
    std::mt19937 m_random{1};
};

// What one run of rows through a list gave.
struct Result {
    std::vector<double> frameMs, busyMs, appendMs;
    double frameTotalMs = 0;
    long objects = 0;
    double heapPerThousandKb = 0;
    // The heap the view holds at the end (rows built, garbage collected),
    // against the heap before the view was made.
    double heapOfViewKb = 0;
    double rssPerThousandKb = 0;
    double heapStartKb = 0;
    double heapEndKb = 0;
    double seconds = 0;
    int appended = 0;
};

// Appends rows to model at rate while view shows them (document: the view's
// QML file, whose root holds the list "msgListView"), timing each append and
// frame.
bool runFeed(QApplication &app, const char *name, const QString &document, int rows, double rate, Result *result)
{
    malloc_trim(0);
    const double heapBeforeView = heapKb();
    QQuickView view;
    Host::install(view.engine());
    view.rootContext()->contextProperty(QStringLiteral("mainView")).value<QObject *>()->setProperty("chatRoomVisible",
                                                                                                     true);
    auto *model = new RoomMsgListModel(QStringLiteral("benchModel"), &view);
    view.rootContext()->setContextProperty(QStringLiteral("benchModel"), model);
    view.setSource(QUrl::fromLocalFile(document));
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "%s did not load\n", name);
        return false;
    }
    QQuickItem *list = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("msgListView"));
    if (!list) {
        std::fprintf(stderr, "%s has no msgListView\n", name);
        return false;
    }
    view.show();

    // Frames: from the update request to the swap; and the GUI thread's busy
    // time before each swap (appends since the previous frame plus the frame).
    std::vector<double> &frameMs = result->frameMs, &busyMs = result->busyMs, &appendMs = result->appendMs;
    Clock::time_point frameStart = Clock::now();
    bool inFrame = false;
    double appendedSinceFrame = 0;
    struct UpdateFilter : QObject {
        std::function<void()> onUpdate;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::UpdateRequest)
                onUpdate();
            return false;
        }
    } filter;
    filter.onUpdate = [&] {
        frameStart = Clock::now();
        inFrame = true;
    };
    view.installEventFilter(&filter);
    QObject::connect(&view, &QQuickWindow::beforeSynchronizing, &view, [&] {
        // The threaded render loop: the frame's GUI-thread part starts with polish.
        if (!inFrame) {
            frameStart = Clock::now();
            inFrame = true;
        }
    }, Qt::DirectConnection);
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (!inFrame)
            return;
        const double frame = msSince(frameStart);
        frameMs.push_back(frame);
        result->frameTotalMs += frame;
        busyMs.push_back(frame + appendedSinceFrame);
        appendedSinceFrame = 0;
        inFrame = false;
    }, Qt::DirectConnection);

    // Warm up: the first view of each kind loads its type, the first texts
    // fill the glyph caches. Then settle before measuring.
    RowMaker maker(model);
    for (int i = 0; i < 100; ++i)
        maker.append();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        app.processEvents(QEventLoop::AllEvents, 50);
    frameMs.clear();
    busyMs.clear();
    result->frameTotalMs = 0;
    appendedSinceFrame = 0;

    // Memory is compared with garbage collected and deletions done.
    const auto collect = [&] {
        view.engine()->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        malloc_trim(0);
    };
    collect();
    const long rssStart = residentKb();
    const double heapStart = heapKb();
    std::vector<long> rssAtThousands;
    int appended = 0;
    const auto interval = std::chrono::duration<double>(1.0 / rate);
    const Clock::time_point runStart = Clock::now();
    const long objectsStart = g_objectsCreated;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QEventLoop loop;
    QObject::connect(&tick, &QTimer::timeout, &app, [&] {
        // Steady: every row whose time has come, so a late tick catches up.
        while (appended < rows
               && Clock::now() >= runStart + std::chrono::duration_cast<Clock::duration>(interval * appended)) {
            const Clock::time_point start = Clock::now();
            maker.append();
            QMetaObject::invokeMethod(list, "forceLayout");
            const double ms = msSince(start);
            appendMs.push_back(ms);
            appendedSinceFrame += ms;
            ++appended;
            if (appended % 1000 == 0) {
                rssAtThousands.push_back(residentKb());
                const long previous = rssAtThousands.size() > 1 ? rssAtThousands.at(rssAtThousands.size() - 2) : rssStart;
                std::printf("%-6s %6d rows, %.0f s, resident %ld KB (%+ld KB), heap in use %.0f KB\n", name, appended,
                            msSince(runStart) / 1000, rssAtThousands.back(), rssAtThousands.back() - previous,
                            heapKb());
                std::fflush(stdout);
            }
        }
        if (appended >= rows) {
            tick.stop();
            QTimer::singleShot(300, &loop, &QEventLoop::quit);
        }
    });
    tick.start();
    loop.exec();
    result->objects = g_objectsCreated - objectsStart;
    result->seconds = msSince(runStart) / 1000;
    collect();
    result->appended = appended;
    result->heapStartKb = heapStart;
    result->heapEndKb = heapKb();
    result->heapOfViewKb = result->heapEndKb - heapBeforeView;
    const double thousands = double(appended) / 1000;
    result->heapPerThousandKb = (result->heapEndKb - heapStart) / thousands;
    result->rssPerThousandKb = double(residentKb() - rssStart) / thousands;
    return true;
}

// Per row: the append (delegate included) and the frames after it.
double perRowMs(const Result &r)
{
    return r.appended ? (std::accumulate(r.appendMs.begin(), r.appendMs.end(), 0.0) + r.frameTotalMs) / r.appended
                      : 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const char *name, const Result &r)
{
    const size_t over = size_t(std::count_if(r.busyMs.begin(), r.busyMs.end(), [](double ms) { return ms > 16; }));
    std::printf("%-6s per row: %.3f ms with its frames (append %.3f ms mean, p99 %.3f ms, worst %.3f ms); "
                "%.1f objects a row\n",
                name, perRowMs(r), mean(r.appendMs), percentile(r.appendMs, 0.99), worst(r.appendMs),
                r.appended ? double(r.objects) / r.appended : 0);
    std::printf("%-6s frames: %zu; frame time p99 %.2f ms, worst %.2f ms\n", name, r.frameMs.size(),
                percentile(r.frameMs, 0.99), worst(r.frameMs));
    std::printf("%-6s GUI busy before a frame (appends + frame): p99 %.2f ms, worst %.2f ms; over 16 ms: %zu\n", name,
                percentile(r.busyMs, 0.99), worst(r.busyMs), over);
    std::printf("%-6s memory: the view holds %.0f KB of heap at the end; per 1,000 rows: heap in use %.0f KB, "
                "resident %.0f KB (heap %.0f KB before, %.0f KB after)\n",
                name, r.heapOfViewKb, r.heapPerThousandKb, r.rssPerThousandKb, r.heapStartKb, r.heapEndKb);
}

} // namespace

int main(int argc, char **argv)
{
    int rows = 10000;
    double rate = 100;
    int rounds = 4;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (qstrcmp(argv[i], "--rows") == 0)
            rows = std::max(1, atoi(argv[i + 1]));
        else if (qstrcmp(argv[i], "--rate") == 0)
            rate = std::max(1.0, atof(argv[i + 1]));
        else if (qstrcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, atoi(argv[i + 1]));
    }
    bench::prepareQuickEnvironment(QUORVEL_FONTCONFIG);
    QApplication app(argc, argv);
    registerQmlTypes();
    g_previousAddHook = qtHookData[kAddQObjectHook];
    qtHookData[kAddQObjectHook] = reinterpret_cast<quintptr>(&countObject);

    const int perRound = std::max(1, rows / rounds);
    std::vector<double> timeRatios, heapRatios, objectRatios;
    double worstFeedBusy = 0;
    for (int round = 0; round < rounds; ++round) {
        Result plain, feed;
        const bool floorFirst = round % 2 == 0;
        const auto runFloor = [&] {
            return runFeed(app, "floor", QStringLiteral(BENCH_DIR "/BenchPlain.qml"), perRound, rate, &plain);
        };
        const auto runList = [&] {
            return runFeed(app, "feed", QStringLiteral(BENCH_DIR "/BenchFeed.qml"), perRound, rate, &feed);
        };
        if (floorFirst ? !(runFloor() && runList()) : !(runList() && runFloor()))
            return 1;
        std::printf("\nround %d of %d: %d rows at %.0f rows/s (%.1f s), %s first, platform %s, scene graph %s\n",
                    round + 1, rounds, perRound, rate, feed.seconds, floorFirst ? "floor" : "feed",
                    qPrintable(QGuiApplication::platformName()),
                    qPrintable(QQuickWindow::sceneGraphBackend().isEmpty() ? QStringLiteral("default")
                                                                           : QQuickWindow::sceneGraphBackend()));
        report("floor", plain);
        report("feed", feed);
        timeRatios.push_back(perRowMs(feed) / perRowMs(plain));
        heapRatios.push_back(plain.heapOfViewKb > 0 ? feed.heapOfViewKb / plain.heapOfViewKb : 0);
        objectRatios.push_back(plain.objects > 0 ? double(feed.objects) / plain.objects : 0);
        worstFeedBusy = std::max(worstFeedBusy, worst(feed.busyMs));
        std::printf("round %d feed / floor: per row with frames %.2f, heap %.2f, objects %.2f\n", round + 1,
                    timeRatios.back(), heapRatios.back(), objectRatios.back());
        std::fflush(stdout);
    }
    const double ratio = median(timeRatios);
    std::printf("\nfeed / floor, medians of %d rounds: per row with frames %.2f (rounds:", rounds, ratio);
    for (double r : timeRatios)
        std::printf(" %.2f", r);
    std::printf("), heap held by the view %.2f, objects per row %.2f\n", median(heapRatios), median(objectRatios));
    std::printf("aim: within 2.5 of the floor per row, frames included -> %s; no frame over 16 ms -> %s (worst %.1f ms)\n",
                ratio <= 2.5 ? "met" : "NOT met", worstFeedBusy <= 16 ? "met" : "NOT met", worstFeedBusy);
    return 0;
}
