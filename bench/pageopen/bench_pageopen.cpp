// Opening the heavy pages, with the host's fakes, in the main window as the
// client shows it (1280 by 760):
//   - the home page (page 1) chosen from the navigation: from the change of
//     the main view's index to the first frame that shows the page, on the
//     first visit and on a revisit (after the lobby was shown again);
//   - the room page shown at the main window's first frame, before its
//     background build has ended: from showing it to the frame that shows it;
//     beside it, how long the request itself holds the GUI thread, when the
//     next frame comes and the longest gap between frames until then (a
//     page built behind a placeholder answers at once but shows later).
// The floor: a bare page of the page area's size opened by an asynchronous
// loader by address, from setting its source to the frame that shows it, in
// the same run. Each figure is the median of the runs, each run a fresh
// window; the client's and the floor's runs alternate.
// Aims: the home page within 30 ms on a revisit and 50 ms on the first
// visit; the room page within 100 ms. Run by hand:
//   bin/bench_pageopen [--runs 5]
// Without a display it runs on the offscreen platform with the software
// renderer; with one, on the display's platform and renderer.
#include <HostContext.h>
#include <QmlTypes.h>

#include "../common/QuickBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void settle(QApplication &app, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        app.processEvents(QEventLoop::AllEvents, 10);
}

// Milliseconds from act() to the first frame swapped once shown() holds.
double timeToShown(QApplication &app, QQuickView &view, const std::function<void()> &act,
                   const std::function<bool()> &shown)
{
    double ms = -1;
    Clock::time_point start;
    QMetaObject::Connection swapped = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (ms < 0 && shown())
            ms = msSince(start);
    }, Qt::DirectConnection);
    start = Clock::now();
    act();
    view.update();
    QElapsedTimer wait;
    wait.start();
    while (ms < 0 && wait.elapsed() < 20000) {
        app.processEvents(QEventLoop::AllEvents, 5);
        if (ms < 0 && shown())
            view.update();
    }
    QObject::disconnect(swapped);
    return ms;
}

// What showing the room page costs the user: how long the request itself
// holds the GUI thread, the first frame after it (the window answers), the
// frame that shows the page, and the longest gap between frames until then.
struct Opening {
    double returned = -1, answered = -1, shown = -1, longestGap = 0;
};

Opening openAndWatch(QApplication &app, QQuickView &view, const std::function<void()> &act,
                     const std::function<bool()> &shown)
{
    Opening o;
    Clock::time_point start, lastFrame;
    QMetaObject::Connection swapped = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (o.shown >= 0 || o.returned < 0)
            return;
        const Clock::time_point now = Clock::now();
        o.longestGap = std::max(o.longestGap, std::chrono::duration<double, std::milli>(now - lastFrame).count());
        lastFrame = now;
        if (o.answered < 0)
            o.answered = msSince(start);
        if (shown())
            o.shown = msSince(start);
    }, Qt::DirectConnection);
    start = Clock::now();
    act();
    o.returned = msSince(start);
    lastFrame = start;
    view.update();
    QElapsedTimer wait;
    wait.start();
    while (o.shown < 0 && wait.elapsed() < 20000) {
        app.processEvents(QEventLoop::AllEvents, 5);
        view.update();
    }
    QObject::disconnect(swapped);
    return o;
}

QQuickItem *child(QQuickView &view, const char *name)
{
    return view.rootObject() ? view.rootObject()->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

bool ready(QQuickItem *loader)
{
    return loader && loader->property("status").toInt() == 1 && loader->isVisible();
}

struct Figures {
    std::vector<double> homeFirst, homeAgain, room, roomReturned, roomAnswered, roomGap, bare;
};

bool runClient(QApplication &app, Figures *f)
{
    QQuickView view;
    Host::install(view.engine());
    QObject *mainView = view.rootContext()->contextProperty(QStringLiteral("mainView")).value<QObject *>();
    mainView->setProperty("currentIndex", 0);
    mainView->setProperty("chatRoomVisible", false);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 760);
    view.setSource(QUrl(QStringLiteral("qrc:/qml/MainSpace/MainWindow.qml")));
    if (view.status() != QQuickView::Ready)
        return false;
    QQuickItem *chatRoom = child(view, "chatRoom");
    QQuickItem *pageLoader = child(view, "pageLoader");
    if (!chatRoom || !pageLoader)
        return false;
    // The room page at the first frame, while its background build has begun.
    bool firstFrame = false;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { firstFrame = true; }, Qt::DirectConnection);
    view.show();
    while (!firstFrame)
        app.processEvents(QEventLoop::AllEvents, 1);
    const Opening room = openAndWatch(
            app, view, [&] { mainView->setProperty("chatRoomVisible", true); }, [&] { return ready(chatRoom); });
    f->room.push_back(room.shown);
    f->roomReturned.push_back(room.returned);
    f->roomAnswered.push_back(room.answered);
    f->roomGap.push_back(room.longestGap);
    mainView->setProperty("chatRoomVisible", false);
    settle(app, 1500);

    const auto home = [&] {
        return timeToShown(
                app, view, [&] { mainView->setProperty("currentIndex", 1); },
                [&] { return ready(pageLoader) && pageLoader->property("source").toString().contains("HomePage"); });
    };
    f->homeFirst.push_back(home());
    settle(app, 500);
    mainView->setProperty("currentIndex", 0);
    settle(app, 1000);
    f->homeAgain.push_back(home());
    return true;
}

bool runBare(QApplication &app, Figures *f)
{
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 760);
    view.setSource(QUrl::fromLocalFile(QStringLiteral(BENCH_DIR "/BenchBareHost.qml")));
    if (view.status() != QQuickView::Ready)
        return false;
    QQuickItem *pageLoader = child(view, "pageLoader");
    view.show();
    settle(app, 300);
    f->bare.push_back(timeToShown(
            app, view,
            [&] { view.rootObject()->setProperty("pageSource", QUrl::fromLocalFile(QStringLiteral(BENCH_DIR "/BarePage.qml"))); },
            [&] { return ready(pageLoader); }));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (qstrcmp(argv[i], "--runs") == 0)
            runs = std::max(1, atoi(argv[i + 1]));
    }
    bench::prepareQuickEnvironment(QUORVEL_FONTCONFIG);
    QApplication app(argc, argv);
    registerQmlTypes();

    Figures f;
    for (int run = 0; run < runs; ++run) {
        const bool ok = run % 2 ? runBare(app, &f) && runClient(app, &f) : runClient(app, &f) && runBare(app, &f);
        if (!ok) {
            std::fprintf(stderr, "run %d: a window did not load\n", run + 1);
            return 1;
        }
        std::printf("run %d: home page first %.1f ms, again %.1f ms; room page %.1f ms (request %.1f ms, first frame "
                    "%.1f ms, longest frame gap %.1f ms); bare page %.1f ms\n",
                    run + 1, f.homeFirst.back(), f.homeAgain.back(), f.room.back(), f.roomReturned.back(),
                    f.roomAnswered.back(), f.roomGap.back(), f.bare.back());
        std::fflush(stdout);
    }
    const double bare = median(f.bare);
    std::printf("\npage opening, medians of %d runs, platform %s: bare page %.1f ms\n", runs,
                qPrintable(QGuiApplication::platformName()), bare);
    const auto row = [bare](const char *name, double ms, double aim) {
        std::printf("%-34s %8.1f ms  (%.1fx the bare page)  aim %.0f ms -> %s\n", name, ms, ms / bare, aim,
                    ms <= aim ? "met" : "NOT met");
    };
    row("home page, first visit", median(f.homeFirst), 50);
    row("home page, revisit", median(f.homeAgain), 30);
    row("room page before its build ends", median(f.room), 100);
    std::printf("  while it is built: the request returns in %.1f ms, the next frame comes at %.1f ms, the longest "
                "gap between frames is %.1f ms\n",
                median(f.roomReturned), median(f.roomAnswered), median(f.roomGap));
    return 0;
}
