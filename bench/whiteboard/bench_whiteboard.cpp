// The draw-and-guess whiteboard's strokes, with the host's fakes:
//   - the drawer: pen moves sent to the board as fast as the GUI thread takes
//     them (one every millisecond of the stroke's clock), in a long stroke
//     along a spiral; reports the moves handled per second, the frames (each
//     draws the newest segment) per second, the 30 ms samples handed to the
//     model, and the frame times while drawing;
//   - a receiver: one received stroke of 10,000 points (a zigzag over the
//     whole board); reports the time from the stroke's arrival to the frame
//     that shows it, and that frame's time;
//   - the floor: the same points as one QPainterPath stroked with the same
//     pen (4 px, round caps and joins, antialiased) onto the board as it was
//     before the stroke, in the same run (median of 5); the board's picture
//     after the stroke is compared with it pixel by pixel, and so are the
//     same points stroked by QPainter in the board's runs of 16 segments
//     (the Canvas's own rasterising differs from QPainter's on a few hundred
//     edge pixels whether it strokes one path or runs, so the runs' own
//     effect is judged on QPainter's pictures).
// Aims: the drawer's frames stay under 16 ms; a received stroke of 10,000
// points shows within 0.3 times the floor, its pixels within 16 per channel
// of the floor's. Run by hand:
//   bin/bench_whiteboard [--moves 3000] [--points 10000]
// Without a display it runs on the offscreen platform with the software
// renderer; with one, on the display's platform and renderer.
#include <CallLog.h>
#include <HostContext.h>
#include <QmlTypes.h>

#include "../common/QuickBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickItemGrabResult>
#include <QSharedPointer>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtMath>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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

void settle(QApplication &app, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        app.processEvents(QEventLoop::AllEvents, 10);
}

void sendMouse(QQuickView &view, QEvent::Type type, QPointF at)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, view.mapToGlobal(at.toPoint()), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}

// The item's picture as the scene graph draws it (empty when it cannot).
QImage grabItem(QApplication &app, QQuickItem *item)
{
    QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage();
    if (!grab)
        return QImage();
    bool ready = false;
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [&ready] { ready = true; });
    QElapsedTimer wait;
    wait.start();
    while (!ready && wait.elapsed() < 5000)
        app.processEvents(QEventLoop::AllEvents, 10);
    return ready ? grab->image().convertToFormat(QImage::Format_ARGB32_Premultiplied) : QImage();
}

} // namespace

int main(int argc, char **argv)
{
    int moves = 3000;
    int points = 10000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (qstrcmp(argv[i], "--moves") == 0)
            moves = std::max(2, atoi(argv[i + 1]));
        else if (qstrcmp(argv[i], "--points") == 0)
            points = std::max(2, atoi(argv[i + 1]));
    }
    bench::prepareQuickEnvironment(QUORVEL_FONTCONFIG);
    QApplication app(argc, argv);
    registerQmlTypes();

    QQuickView view;
    Host::install(view.engine());
    QObject *model = view.rootContext()->contextProperty(QStringLiteral("GuessInModel")).value<QObject *>();
    model->setProperty("isDrawer", true);
    view.setSource(QUrl::fromLocalFile(QStringLiteral(BENCH_DIR "/BenchBoard.qml")));
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "the board did not load\n");
        return 1;
    }
    QQuickItem *board = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("board"));
    QQuickItem *canvas = board ? board->findChild<QQuickItem *>(QStringLiteral("canvas")) : nullptr;
    if (!canvas) {
        std::fprintf(stderr, "the board has no canvas\n");
        return 1;
    }
    std::vector<double> frameMs;
    Clock::time_point frameStart = Clock::now();
    QObject::connect(&view, &QQuickWindow::beforeSynchronizing, &view, [&] { frameStart = Clock::now(); },
                     Qt::DirectConnection);
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { frameMs.push_back(msSince(frameStart)); },
                     Qt::DirectConnection);
    view.show();
    settle(app, 500);

    // The drawer's stroke: a spiral around the board's centre.
    const QPointF origin = board->mapToScene(QPointF(0, 0));
    const auto at = [&](int i) {
        const double turn = double(i) / 200;
        const double radius = 20 + 90 * double(i) / moves;
        return origin + QPointF(224 + radius * qCos(turn * 2 * M_PI), 126 + radius * 0.9 * qSin(turn * 2 * M_PI));
    };
    CallLog::instance()->clear();
    frameMs.clear();
    const Clock::time_point strokeStart = Clock::now();
    sendMouse(view, QEvent::MouseButtonPress, at(0));
    for (int i = 1; i < moves; ++i) {
        sendMouse(view, QEvent::MouseMove, at(i));
        app.processEvents();
        // The pen moves at most once a millisecond, as a fast mouse reports it.
        while (msSince(strokeStart) < i)
            app.processEvents();
    }
    sendMouse(view, QEvent::MouseButtonRelease, at(moves - 1));
    const double strokeSeconds = msSince(strokeStart) / 1000;
    settle(app, 100);
    const std::vector<double> drawerFrames = frameMs;
    const int captures = CallLog::instance()->countOf(QStringLiteral("GuessInModel"), QStringLiteral("capture"));
    const int emitted = CallLog::instance()->countOf(QStringLiteral("GuessInModel"), QStringLiteral("emitpoint"));

    // A received stroke.
    model->setProperty("isDrawer", false);
    QVariantList batch;
    for (int i = 0; i < points; ++i)
        batch.append(QVariantMap{{QStringLiteral("x"), 0.02 + 0.96 * double(i) / points},
                                 {QStringLiteral("y"), (i % 40) < 20 ? 0.05 + 0.045 * (i % 20) : 0.95 - 0.045 * (i % 20)}});
    settle(app, 200);
    const QImage before = grabItem(app, board);
    frameMs.clear();
    const Clock::time_point arrival = Clock::now();
    QMetaObject::invokeMethod(model, "sigRecvPoints", Q_ARG(QVariant, QVariant(batch)), Q_ARG(int, 4),
                              Q_ARG(QString, QStringLiteral("#FF0000")));
    double shownAfterMs = 0;
    {
        QMetaObject::Connection shown = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
            if (shownAfterMs == 0)
                shownAfterMs = msSince(arrival);
        }, Qt::DirectConnection);
        QElapsedTimer wait;
        wait.start();
        while (shownAfterMs == 0 && wait.elapsed() < 10000)
            app.processEvents(QEventLoop::AllEvents, 10);
        QObject::disconnect(shown);
    }

    settle(app, 100);
    const QImage after = grabItem(app, board);

    // The floor: the points as the board places them, one path, one stroke.
    const QPointF canvasOrigin = canvas->mapToItem(board, QPointF(0, 0));
    const double canvasWidth = canvas->width(), canvasHeight = canvas->height();
    std::vector<QPointF> placed;
    for (const QVariant &value : batch) {
        const QVariantMap point = value.toMap();
        placed.emplace_back(qRound(point.value(QStringLiteral("x")).toDouble() * canvasWidth),
                            qRound(point.value(QStringLiteral("y")).toDouble() * canvasHeight));
    }
    // Strokes the points onto a copy of the board as it was, in runs of
    // segmentsPerRun segments (0: one path).
    const auto paint = [&](int segmentsPerRun) {
        QImage image = before;
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(canvasOrigin);
        painter.setPen(QPen(QColor(QStringLiteral("#FF0000")), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath path;
        path.moveTo(placed.front());
        for (size_t i = 1; i < placed.size(); ++i) {
            path.lineTo(placed[i]);
            if (segmentsPerRun > 0 && (i % segmentsPerRun == 0 || i + 1 == placed.size())) {
                painter.drawPath(path);
                path = QPainterPath();
                path.moveTo(placed[i]);
            }
        }
        if (segmentsPerRun == 0)
            painter.drawPath(path);
        painter.end();
        return image;
    };
    std::vector<double> floorMs;
    QImage floorImage;
    for (int run = 0; run < 5; ++run) {
        const Clock::time_point start = Clock::now();
        floorImage = paint(0);
        floorMs.push_back(msSince(start));
    }
    const double floor = percentile(floorMs, 0.5);

    // Where either picture differs from the board before the stroke.
    struct Difference {
        int worstChannel = 0;
        long over16 = 0, drawn = 0;
    };
    const auto compareImages = [&](const QImage &one, const QImage &other) {
        Difference result;
        if (one.isNull() || one.size() != other.size() || one.size() != before.size()) {
            result.worstChannel = 256;
            return result;
        }
        for (int y = 0; y < one.height(); ++y) {
            const QRgb *a = reinterpret_cast<const QRgb *>(one.constScanLine(y));
            const QRgb *f = reinterpret_cast<const QRgb *>(other.constScanLine(y));
            const QRgb *b = reinterpret_cast<const QRgb *>(before.constScanLine(y));
            for (int x = 0; x < one.width(); ++x) {
                if (a[x] == b[x] && f[x] == b[x])
                    continue;
                const int d = std::max({std::abs(qRed(a[x]) - qRed(f[x])), std::abs(qGreen(a[x]) - qGreen(f[x])),
                                        std::abs(qBlue(a[x]) - qBlue(f[x]))});
                result.worstChannel = std::max(result.worstChannel, d);
                result.over16 += d > 16;
                ++result.drawn;
            }
        }
        return result;
    };
    const Difference shown = compareImages(after, floorImage);
    const Difference runs = compareImages(paint(16), floorImage);

    std::printf("whiteboard: platform %s, scene graph %s\n", qPrintable(QGuiApplication::platformName()),
                qPrintable(QQuickWindow::sceneGraphBackend().isEmpty() ? QStringLiteral("default")
                                                                       : QQuickWindow::sceneGraphBackend()));
    std::printf("drawer: %d pen moves in %.2f s: %.0f moves/s handled; %zu frames (%.0f/s); samples to the model "
                "%d (%.1f/s), strokes sent %d\n",
                moves, strokeSeconds, moves / strokeSeconds, drawerFrames.size(), drawerFrames.size() / strokeSeconds,
                captures, captures / strokeSeconds, emitted);
    std::printf("drawer frames: p99 %.2f ms, worst %.2f ms\n", percentile(drawerFrames, 0.99), worst(drawerFrames));
    std::printf("receiver: a stroke of %d points shown after %.2f ms; frame time %.2f ms\n", points, shownAfterMs,
                frameMs.empty() ? 0 : frameMs.front());
    std::printf("floor: the same points as one QPainterPath, one stroke: %.2f ms (median of 5); received / floor "
                "%.2f\n",
                floor, shownAfterMs / floor);
    std::printf("pixels, where either drew: the board against the floor: worst channel difference %d, %ld of %ld "
                "over 16; the same points stroked in runs of 16 segments against one path: worst %d, %ld of %ld over "
                "16\n",
                shown.worstChannel, shown.over16, shown.drawn, runs.worstChannel, runs.over16, runs.drawn);
    std::printf("aim: drawer frames under 16 ms -> %s; a received stroke within 0.3 of the floor -> %s; runs' pixels "
                "within 16 per channel of one path -> %s\n",
                worst(drawerFrames) < 16 ? "met" : "NOT met", shownAfterMs <= 0.3 * floor ? "met" : "NOT met",
                runs.worstChannel <= 16 ? "met" : "NOT met");
    return 0;
}
