/*
 * Loads QML answer tables, one for each "<Name>Answers.qml" file in a folder. It runs a table's
 * functions whenever the shared CallLog reports a call on a fake that the table covers, so
 * recorded calls turn into scripted replies. The same object is given to QML as "hostAnswers" and
 * offers the tables toasts, the clipboard, timers, file choosers, settings and windows built from
 * resources. Every problem goes through report, which logs it, keeps it and emits problem. install
 * must run first: it builds the object, connects it to CallLog, and then loads the tables.
 */
#include "HostAnswers.h"

#include "CallLog.h"

#include <Panello.h>
#include <SettingManager.h>

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QFileDialog>
#include <QMouseEvent>
#include <QWindow>
#include <QFileInfo>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>
#include <memory>

namespace {

// Answers may call other fakes, whose answers run in turn; a table that
// answers itself in a loop is a fault of the table.
constexpr int kMaxDepth = 16;

// Only plain methods and slots count, never signals or constructors. A function whose name starts
// with '_' is skipped, so a table can keep local functions that are neither checked nor called as
// answers.
bool isAction(const QMetaMethod &method)
{
    return (method.methodType() == QMetaMethod::Method || method.methodType() == QMetaMethod::Slot)
           && !method.name().startsWith('_');
}

// The loop starts at 0, so methods inherited from QObject (deleteLater, for one) also count as
// methods of the fake.
bool hasMethodNamed(const QObject *object, const QByteArray &name)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal && method.name() == name)
            return true;
    }
    return false;
}

// A QML document cannot declare a function whose name starts with an
// upper-case letter: a table answers the fake's `OnMusicBoxClicked` with
// `onMusicBoxClicked`.
QByteArray withFirstLetter(const QByteArray &name, bool upper)
{
    QByteArray changed = name;
    if (!changed.isEmpty()) {
        // Only the first byte changes, and it is read as a Latin-1 character: "OnMusicBoxClicked"
        // becomes "onMusicBoxClicked", and a name that starts with a non-letter is left as it is.
        const ushort first = uchar(changed.at(0));
        changed[0] = char(upper ? QChar::toUpper(first) : QChar::toLower(first));
    }
    return changed;
}

// Only methods the table itself declares are searched, starting past QObject's own. Of two
// functions with the same name, the first one declared wins, and -1 means there is none.
int actionIndex(const QObject *answers, const QByteArray &name)
{
    const QMetaObject *meta = answers->metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (isAction(method) && method.name() == name)
            return i;
    }
    return -1;
}

// The fake's method a table's function answers: the same name, or the
// upper-case one that function stands for.
bool answersMethodOf(const QObject *fake, const QByteArray &function)
{
    // For "onMusicBoxClicked" the fake has no such method, so "OnMusicBoxClicked" is tried next.
    // The upper != function test skips a second identical lookup.
    if (hasMethodNamed(fake, function))
        return true;
    const QByteArray upper = withFirstLetter(function, true);
    return upper != function && hasMethodNamed(fake, upper);
}

} // namespace

HostAnswers *HostAnswers::install(QQmlEngine *engine, QQmlContext *context, const QString &folder)
{
    // A null context means the engine's root context. The object is parented to the engine, which
    // therefore deletes it.
    auto *answers = new HostAnswers(engine, context ? context : engine->rootContext());
    answers->load(folder);
    return answers;
}

HostAnswers::HostAnswers(QQmlEngine *engine, QQmlContext *context)
    : QObject(engine)
    , m_engine(engine)
    , m_context(context)
{
    // This is set before any table is created, so table code can already refer to hostAnswers.
    m_context->setContextProperty(QStringLiteral("hostAnswers"), this);
    // Both objects live on the same thread, so the connection is direct: onCall runs inside
    // CallLog::record, before record returns.
    connect(CallLog::instance(), &CallLog::called, this, &HostAnswers::onCall);
    QCoreApplication::instance()->installEventFilter(this);
}

// The filter never swallows an event: it only reports it and returns the base result.
bool HostAnswers::eventFilter(QObject *watched, QEvent *event)
{
    // As the outside logic hears it from its native window: on the press,
    // before the window's items have it (a click that opens a menu comes
    // after, on the release).
    if (event->type() == QEvent::MouseButtonPress && watched->isWindowType()) {
        // pos() is relative to the pressed window, not to the screen.
        const QPoint at = static_cast<QMouseEvent *>(event)->pos();
        emit windowPressed(watched->objectName(), at.x(), at.y());
    }
    return QObject::eventFilter(watched, event);
}

void HostAnswers::load(const QString &folder)
{
    // The search is not recursive. Sorting the paths fixes the order of m_tables, and onCall asks
    // the tables in that order, so when two tables answer the same call the earlier file's
    // function runs first.
    QDirIterator files(folder, {QStringLiteral("*Answers.qml")}, QDir::Files);
    QStringList paths;
    while (files.hasNext())
        paths << files.next();
    paths.sort();
    for (const QString &path : paths) {
        // "RoomAnswers.qml" has the complete base name "RoomAnswers", and dropping the seven
        // characters of "Answers" leaves "Room".
        const QString name = QFileInfo(path).completeBaseName().chopped(int(qstrlen("Answers")));
        // A resource path such as ":/host/RoomAnswers.qml" becomes the URL
        // "qrc:/host/RoomAnswers.qml".
        const QUrl url = path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                                           : QUrl::fromLocalFile(path);
        QQmlComponent component(m_engine, url);
        QObject *answers = component.create(m_context);
        // A table that fails to build is reported and left out, so no call is ever answered from
        // it.
        if (!answers) {
            report(QStringLiteral("answers %1: %2").arg(name, component.errorString()));
            continue;
        }
        answers->setParent(this);
        Table table{name, {}, answers};
        const QString calls = answers->property("calls").toString();
        // The pattern is anchored, so it must match the whole object name: "Room|Seat" matches
        // "Room" but not "RoomList". Once calls is set, onCall no longer matches on the table's
        // name.
        if (!calls.isEmpty())
            table.calls.setPattern(QRegularExpression::anchoredPattern(calls));

        // Every action must be a method of the fake it answers (for a table
        // of several objects, of its `fake` when it names one).
        QObject *fake = m_context->contextProperty(name).value<QObject *>();
        if (!fake)
            fake = answers->property("fake").value<QObject *>();
        // A table with a calls pattern and no fake raises no report here, and its functions are
        // then never checked against any fake.
        if (!fake && calls.isEmpty())
            report(QStringLiteral("answers %1: no context object of that name").arg(name));
        if (fake) {
            const QMetaObject *meta = answers->metaObject();
            for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
                const QMetaMethod method = meta->method(i);
                // A function that is not a method of the fake is reported, but the table is still
                // kept and can still answer calls.
                if (isAction(method) && !answersMethodOf(fake, method.name()))
                    report(QStringLiteral("answers %1: %2 is not a method of the fake")
                                   .arg(name, QString::fromLatin1(method.name())));
            }
        }
        m_tables << table;
    }
}

void HostAnswers::report(const QString &text)
{
    qWarning("%s", qPrintable(text));
    m_problems << text;
    emit problem(text);
}

QStringList HostAnswers::actions() const
{
    // Each entry reads "<table name>.<function>", sorted across all tables.
    QStringList names;
    for (const Table &table : m_tables) {
        const QMetaObject *meta = table.answers->metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            if (isAction(meta->method(i)))
                names << table.name + QLatin1Char('.') + QString::fromLatin1(meta->method(i).name());
        }
    }
    names.sort();
    return names;
}

void HostAnswers::onCall(const QString &object, const QString &method, const QVariantList &args)
{
    // Every table that covers the object gets its turn, so one call can run functions in several
    // tables.
    for (const Table &table : qAsConst(m_tables)) {
        const bool ours = table.calls.pattern().isEmpty() ? object == table.name
                                                          : table.calls.match(object).hasMatch();
        if (!ours)
            continue;
        // The exact name is tried first. For a method that starts with an upper-case letter, the
        // lower-case form a QML table must use is tried next.
        int index = actionIndex(table.answers, method.toLatin1());
        if (index < 0 && method.at(0).isUpper())
            index = actionIndex(table.answers, withFirstLetter(method.toLatin1(), false));
        if (index < 0)
            continue;
        // When an answer calls another fake, that call's record re-enters onCall while the outer
        // answer is still running. At 16 nested levels the call is reported, and the return also
        // skips any tables left for it.
        if (m_depth >= kMaxDepth) {
            report(QStringLiteral("answers %1: %2 answered in a loop").arg(object, method));
            return;
        }
        const QMetaMethod action = table.answers->metaObject()->method(index);
        // QML functions take QVariants; missing arguments arrive undefined.
        QVariant values[10];
        for (int i = 0; i < 10 && i < args.size(); ++i)
            values[i] = args.at(i);
        // A default QGenericArgument has no name, so invoke treats it as the end of the list. Only
        // as many values as the function declares are passed.
        QGenericArgument passed[10];
        for (int i = 0; i < action.parameterCount() && i < 10; ++i)
            passed[i] = Q_ARG(QVariant, values[i]);
        // m_caller is saved and restored, so once a nested answer returns the outer answer again
        // sees its own calling object.
        const QString outerCaller = m_caller;
        m_caller = object;
        ++m_depth;
        QVariant result;
        // The QVariant return slot is what a QML function needs. The returned value is not used.
        action.invoke(table.answers, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result), passed[0], passed[1],
                      passed[2], passed[3], passed[4], passed[5], passed[6], passed[7], passed[8], passed[9]);
        --m_depth;
        m_caller = outerCaller;
        // This is emitted once for every table that ran a function for the call.
        emit answered(object, method);
    }
}

void HostAnswers::toast(const QString &text, int type)
{
    // Without a context, or without a "QmlSignalManager" that has showToast(QString, QString,
    // int), no toast appears and nothing is reported.
    if (!m_context)
        return;
    if (QObject *manager = m_context->contextProperty(QStringLiteral("QmlSignalManager")).value<QObject *>())
        QMetaObject::invokeMethod(manager, "showToast", Q_ARG(QString, text), Q_ARG(QString, QString()),
                                  Q_ARG(int, type));
}

QString HostAnswers::unavailableText()
{
    return QStringLiteral("该功能在此处不可用");
}

void HostAnswers::unavailable()
{
    toast(unavailableText());
}

void HostAnswers::copyText(const QString &text)
{
    // Only a GUI application has a clipboard. Under a plain core application the text is dropped
    // without notice.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        application->clipboard()->setText(text);
}

void HostAnswers::after(int ms, const QJSValue &function)
{
    if (!function.isCallable()) {
        report(QStringLiteral("answers: after() needs a function"));
        return;
    }
    // The timer belongs to this object, so if it is destroyed first the callback never runs. The
    // captured QJSValue keeps the function alive until then.
    QTimer::singleShot(ms, this, [this, function] { callBack(function); });
}

void HostAnswers::callBack(QJSValue function, const QJSValueList &args)
{
    // An exception thrown in the function comes back as an error value rather than propagating. It
    // is reported along with its line number.
    const QJSValue result = function.call(args);
    if (result.isError())
        report(QStringLiteral("answers: %1 (line %2)")
                       .arg(result.toString(), result.property(QStringLiteral("lineNumber")).toString()));
}

void HostAnswers::choosePicture(const QJSValue &function)
{
    choose(Chooser::Picture, QString(), function);
}

void HostAnswers::chooseFolder(const QString &start, const QJSValue &function)
{
    choose(Chooser::Folder, start, function);
}

void HostAnswers::choose(Chooser kind, const QString &start, const QJSValue &function)
{
    if (!function.isCallable()) {
        report(QStringLiteral("answers: a chooser needs a function"));
        return;
    }
    // A preset answer replaces the dialog for both kinds of chooser. It is still delivered through
    // a zero timer, so the function runs later, just as it would after a real chooser.
    if (m_dialogAnswer.isValid()) {
        const QString answer = m_dialogAnswer.toString();
        QTimer::singleShot(0, this, [this, function, answer] { callBack(function, {QJSValue(answer)}); });
        return;
    }
    // QFileDialog is a widget, so it needs a QApplication rather than a QGuiApplication.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        report(QStringLiteral("answers: no desktop chooser without a widget application"));
        return;
    }
    // Not modal to the whole application: the client keeps running while
    // the user looks for a file, and the callback runs when the chooser ends.
    auto *dialog = new QFileDialog;
    // The dialog has no parent. It deletes itself when closed, and the destroyed connection below
    // deletes it if this object goes first.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (kind == Chooser::Picture) {
        dialog->setWindowTitle(QStringLiteral("选择图片"));
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setNameFilter(QStringLiteral("图片 (*.png *.jpg *.jpeg *.gif *.bmp *.webp)"));
    } else {
        dialog->setWindowTitle(QStringLiteral("选择文件夹"));
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        dialog->setDirectory(start);
    }
    // The flag stops a rejection that follows a selection from calling the function a second time
    // with an empty path.
    auto done = std::make_shared<bool>(false);
    connect(dialog, &QFileDialog::fileSelected, this, [this, function, done](const QString &path) {
        *done = true;
        callBack(function, {QJSValue(path)});
    });
    connect(dialog, &QFileDialog::rejected, this, [this, function, done] {
        if (!*done)
            callBack(function, {QJSValue(QString())});
    });
    connect(this, &QObject::destroyed, dialog, &QObject::deleteLater);
    // Over the main window and above it, as every other window of the
    // client: a dialog without a parent widget would place itself on the
    // screen's middle and could fall behind the main window.
    if (QWindow *main = FramelessQuickWindow::mainWindow()) {
        dialog->adjustSize();
        // winId() creates the native window, so windowHandle() is not null when the transient
        // parent is set on it.
        dialog->winId();
        dialog->windowHandle()->setTransientParent(main);
        const QRect over = main->frameGeometry();
        // The dialog is centred on the main window's frame. A frame at x 100 with width 1200 and a
        // dialog 600 wide gives x = 100 + (1200 - 600) / 2 = 400.
        dialog->move(over.x() + (over.width() - dialog->width()) / 2, over.y() + (over.height() - dialog->height()) / 2);
    }
    // open() returns at once. The result reaches the function through the connections above.
    dialog->open();
}

QVariant HostAnswers::setting(const QString &name, const QVariant &fallback) const
{
    return SettingManager::ins()->value(name, fallback);
}

void HostAnswers::saveSetting(const QString &name, const QVariant &value)
{
    SettingManager::ins()->setValue(name, value);
}

void HostAnswers::enterRoom(const QVariantMap &room)
{
    // The call is only recorded, under the object "hostAnswers", so it is answered by any table
    // named or matched as "hostAnswers".
    CallLog::instance()->record(QStringLiteral("hostAnswers"), QStringLiteral("enterRoom"), {room});
}

QObject *HostAnswers::table(const QString &name) const
{
    // The first table loaded with that name is returned, or null if there is none.
    for (const Table &table : m_tables) {
        if (table.name == name)
            return table.answers;
    }
    return nullptr;
}

QObject *HostAnswers::madeWindow(const QString &name)
{
    // Windows are created once from qrc:/host/windows/<name>.qml and then reused. A window that
    // fails to build is not cached, so the next call tries again. With no context the result is
    // null.
    QObject *window = m_windows.value(name);
    if (!window && m_context) {
        QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/host/windows/%1.qml").arg(name)));
        window = component.create(m_context);
        if (!window) {
            report(QStringLiteral("window %1: %2").arg(name, component.errorString()));
            return nullptr;
        }
        window->setParent(this);
        m_windows.insert(name, window);
    }
    return window;
}

QObject *HostAnswers::openWindow(const QString &name)
{
    QObject *window = madeWindow(name);
    if (!window)
        return nullptr;
    // A window's own showAndActive(), when it declares one with no arguments, is preferred to a
    // plain show.
    if (window->metaObject()->indexOfMethod("showAndActive()") >= 0)
        QMetaObject::invokeMethod(window, "showAndActive");
    else
        QMetaObject::invokeMethod(window, "show");
    return window;
}
