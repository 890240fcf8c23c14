// What keeps an idle main window busy: loads the main window document with
// the host's fakes, lets it settle, then lists every animation, animated
// picture and repeating timer still running, with whether its item is
// visible, and counts the frames drawn in a quiet spell. A companion of
// bench_idle for finding the cause of idle CPU:
//   bin/idle_probe [--settle S] [--room] [--document URL]
//       (--room: the room page shown; --document: another document)
#include <HostContext.h>
#include <QmlTypes.h>

#include "../common/QuickBench.h"

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QMetaMethod>
#include <QMetaProperty>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Builds a slash-joined path from the outermost ancestor down to the object, following an item's
// visual parent where it has one and the object parent otherwise; each class name is cut at its
// first "_QML", so "Button_QMLTYPE_5" shows as "Button", and a set object name follows it in
// quotes.
QString pathOf(QObject *object)
{
    QStringList parts;
    for (QObject *o = object; o; o = qobject_cast<QQuickItem *>(o) && qobject_cast<QQuickItem *>(o)->parentItem()
                                         ? qobject_cast<QQuickItem *>(o)->parentItem()
                                         : o->parent()) {
        QString name = QString::fromLatin1(o->metaObject()->className()).section(QLatin1String("_QML"), 0, 0);
        if (!o->objectName().isEmpty())
            name += QLatin1Char('"') + o->objectName() + QLatin1Char('"');
        parts.prepend(name);
    }
    return parts.join(QLatin1Char('/'));
}

// The item the object belongs to (itself, or the nearest item up its parents).
QQuickItem *itemOf(QObject *object)
{
    for (QObject *o = object; o; o = qobject_cast<QQuickItem *>(o) && qobject_cast<QQuickItem *>(o)->parentItem()
                                               ? qobject_cast<QQuickItem *>(o)->parentItem()
                                               : o->parent()) {
        if (auto *item = qobject_cast<QQuickItem *>(o))
            return item;
    }
    return nullptr;
}

// Null gives false; otherwise the item must have a visible window, and neither it nor any visual
// ancestor may be invisible or at opacity 0, since either hides everything below it.
bool shown(QQuickItem *item)
{
    if (!item || !item->window() || !item->window()->isVisible())
        return false;
    for (QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() == 0)
            return false;
    }
    return true;
}

// Every object below root: its object children and, for items, its child
// items (a view's delegates have no object parent).
QList<QObject *> allBelow(QObject *root)
{
    // Breadth-first; root itself is left out of the result, and seen drops objects reached twice,
    // as an item is often both an object child and a child item of its parent.
    QList<QObject *> found;
    QSet<QObject *> seen;
    QList<QObject *> queue{root};
    while (!queue.isEmpty()) {
        QObject *object = queue.takeFirst();
        if (seen.contains(object))
            continue;
        seen.insert(object);
        if (object != root)
            found.append(object);
        for (QObject *child : object->children())
            queue.append(child);
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            for (QQuickItem *child : item->childItems())
                queue.append(child);
        }
        // The content item is queued from the window so the scene is reached even when the walk
        // starts at a window.
        if (auto *window = qobject_cast<QQuickWindow *>(object))
            queue.append(window->contentItem());
    }
    return found;
}

// Prints only what is running. Kinds are told apart by traits: an animation or transition by a
// base-class name, a timer by its triggeredOnStart property, an animated picture by having both
// frameCount and playing.
void list(QObject *root)
{
    const QList<QObject *> all = allBelow(root);
    for (QObject *object : all) {
        const QMetaObject *meta = object->metaObject();
        bool isAnimation = false;
        // The whole superclass chain is checked so every subclass of the animation base counts,
        // not just the base itself.
        for (const QMetaObject *m = meta; m; m = m->superClass()) {
            const QByteArray name = m->className();
            isAnimation = isAnimation || name == "QQuickAbstractAnimation" || name == "QQuickTransition";
        }
        const bool isTimer = meta->indexOfProperty("triggeredOnStart") >= 0;
        const bool isAnimated = meta->indexOfProperty("frameCount") >= 0 && meta->indexOfProperty("playing") >= 0;
        bool running = false;
        QString what;
        if (isAnimation && object->property("running").toBool()) {
            running = true;
            what = QStringLiteral("animation");
        } else if (isTimer && object->property("running").toBool() && object->property("repeat").toBool()) {
            running = true;
            what = QStringLiteral("timer %1 ms").arg(object->property("interval").toInt());
        } else if (isAnimated && object->property("playing").toBool() && !object->property("paused").toBool()
                   && object->property("frameCount").toInt() > 1) {
            running = true;
            what = QStringLiteral("animated picture %1").arg(object->property("source").toString());
        }
        // With IDLE_PROBE_VERBOSE every animated picture is printed, running or not, with only the
        // last 120 characters of its path.
        if (isAnimated && qEnvironmentVariableIsSet("IDLE_PROBE_VERBOSE"))
            std::printf("picture playing %d paused %d frames %d status %d visible %d: %s\n",
                        object->property("playing").toBool(), object->property("paused").toBool(),
                        object->property("frameCount").toInt(), object->property("status").toInt(),
                        object->property("visible").toBool(), qPrintable(pathOf(object).right(120)));
        // HIDDEN marks work that goes on although nothing of it can be seen.
        if (running)
            std::printf("%-8s %s: %s\n", shown(itemOf(object)) ? "shown" : "HIDDEN", qPrintable(what),
                        qPrintable(pathOf(object)));
    }
}

// Counts the property changes of every object while the window should be
// quiet: what changes is what makes it draw.
class ChangeCounter : public QObject
{
    Q_OBJECT
public:
    // Only objects present now are watched; the connections stay, so changes after the call keep
    // counting. Root is prepended because allBelow leaves it out.
    void watch(QObject *root)
    {
        // The slot is found by its signature so it can be connected to notify signals of any type.
        const QMetaMethod hit = staticMetaObject.method(staticMetaObject.indexOfSlot("hit()"));
        QList<QObject *> all = allBelow(root);
        all.prepend(root);
        for (QObject *object : all) {
            const QMetaObject *meta = object->metaObject();
            for (int i = 0; i < meta->propertyCount(); ++i) {
                const QMetaProperty property = meta->property(i);
                if (property.hasNotifySignal())
                    connect(object, property.notifySignal(), this, hit);
            }
        }
    }
    void report() const
    {
        QList<QPair<int, QString>> rows;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
            rows.append({it.value(), it.key()});
        // Highest counts first; at most 15 rows are printed.
        std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        for (int i = 0; i < rows.size() && i < 15; ++i)
            std::printf("%6d changes: %s\n", rows.at(i).first, qPrintable(rows.at(i).second));
    }

public slots:
    // The key joins the sender's path and the signal's name, so two properties of one object are
    // counted apart.
    void hit()
    {
        QObject *object = sender();
        const QMetaMethod signal = object->metaObject()->method(senderSignalIndex());
        ++m_counts[pathOf(object) + QLatin1Char('.') + QString::fromLatin1(signal.name())];
    }

private:
    QHash<QString, int> m_counts;
};

} // namespace

int main(int argc, char **argv)
{
    int settle = 5;
    bool room = false;
    QUrl document(QStringLiteral("qrc:/qml/MainSpace/MainWindow.qml"));
    // A flag missing its value keeps the default; a non-numeric settle value becomes 0 through
    // atoi.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--settle") == 0 && i + 1 < argc)
            settle = atoi(argv[++i]);
        else if (qstrcmp(argv[i], "--room") == 0)
            room = true;
        else if (qstrcmp(argv[i], "--document") == 0 && i + 1 < argc)
            document = QUrl::fromUserInput(QString::fromLocal8Bit(argv[++i]), QDir::currentPath());
    }
    // The platform variables must be set before the application object exists, as it reads them
    // when built.
    bench::prepareQuickEnvironment(QUORVEL_FONTCONFIG);
    QApplication app(argc, argv);
    registerQmlTypes();
    QQuickView view;
    QElapsedTimer installTimer;
    installTimer.start();
    // Types and host context objects must exist before setSource, or the document cannot resolve
    // them.
    Host::install(view.engine());
    // The host's stand-ins for the context objects are themselves documents:
    // their cost is the host's, not the views'.
    std::printf("host context objects made in %lld ms\n", installTimer.elapsed());
    installTimer.restart();
    // Set before the document loads, so the window starts on the room page.
    if (room)
        view.rootContext()->contextProperty(QStringLiteral("mainView")).value<QObject *>()->setProperty(
                "chatRoomVisible", true);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 760);
    view.setSource(document);
    if (view.status() != QQuickView::Ready)
        return 1;
    std::printf("document made in %lld ms\n", installTimer.elapsed());
    int frames = 0;
    // Direct, so the count is taken in whichever thread emits the swap.
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&frames] { ++frames; }, Qt::DirectConnection);
    view.show();
    QElapsedTimer timer;
    timer.start();
    int second = 0;
    // Events are run in slices of at most 50 ms; with settle 5 a line is printed for each of
    // seconds 1 to 5.
    while (timer.elapsed() < settle * 1000) {
        app.processEvents(QEventLoop::AllEvents, 50);
        if (timer.elapsed() >= (second + 1) * 1000) {
            ++second;
            std::printf("second %d: %d frames so far, %d incubating\n", second, frames,
                        view.engine()->incubationController()->incubatingObjectCount());
        }
    }
    // Watching starts only after settling, so the changes of start-up are not counted.
    ChangeCounter changes;
    for (QWindow *window : QGuiApplication::allWindows())
        changes.watch(window);
    // Reset so the figure covers only the 3 s of quiet.
    frames = 0;
    timer.restart();
    while (timer.elapsed() < 3000)
        app.processEvents(QEventLoop::AllEvents, 50);
    std::printf("frames in 3 s of quiet: %d; objects still incubating: %d\n", frames,
                view.engine()->incubationController() ? view.engine()->incubationController()->incubatingObjectCount()
                                                      : -1);
    changes.report();
    for (QWindow *window : QGuiApplication::allWindows())
        list(window);
    // The engine is listed too, for objects that hang under no window.
    list(view.engine());

    // Hides parts of the window in turn to find what keeps it drawing.
    const auto framesWith = [&](QQuickItem *hidden) {
        // Hides the item, waits 300 ms so the redraw caused by hiding is not counted, then counts
        // frames for one second, giving frames per second, and restores the old visibility.
        const bool was = hidden->isVisible();
        hidden->setVisible(false);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300)
            app.processEvents(QEventLoop::AllEvents, 20);
        frames = 0;
        t.restart();
        while (t.elapsed() < 1000)
            app.processEvents(QEventLoop::AllEvents, 20);
        const int counted = frames;
        hidden->setVisible(was);
        return counted;
    };
    // Tries each visible child in order; the first whose hiding drops drawing to 3 frames/s or
    // fewer is printed and searched further, and its later siblings are not tried. If no child
    // does, nothing is printed at that level. Depth stops at 25.
    std::function<void(QQuickItem *, int)> descend = [&](QQuickItem *item, int depth) {
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible())
                continue;
            const int n = framesWith(child);
            if (qEnvironmentVariableIsSet("IDLE_PROBE_VERBOSE"))
                std::printf("%*s%s hidden: %d frames/s\n", depth * 2, "", qPrintable(pathOf(child)), n);
            if (n <= 3) {
                std::printf("%*shiding %s: %d frames/s\n", depth * 2, "", qPrintable(pathOf(child)), n);
                if (depth < 25)
                    descend(child, depth + 1);
                return;
            }
        }
    };
    // The bisection runs only when IDLE_PROBE_BISECT is set, as it hides each child for 1.3 s.
    if (qEnvironmentVariableIsSet("IDLE_PROBE_BISECT"))
        descend(view.contentItem(), 0);
    return 0;
}

#include "idle_probe.moc"
