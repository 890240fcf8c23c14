// The document smoke test: every document under qml/ is compiled and created
// with the fakes, inside a wrapper standing for the document that creates it,
// with the initial properties that creator gives (smoke_table.json). A row
// fails on any QML warning, and on any `<contextObject>.<member>` in the
// document's code that names a member the context object does not have (such
// a read yields undefined without a warning).
//
//   tst_smoke [--documents <folder>] [Qt Test options]
// With --documents the rows are the .qml files of that folder instead.
#include "QmlTestSetup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Blanks comments and the insides of string literals, keeping every line
// break and offset, so names are only found in code.
QString codeOnly(const QString &source)
{
    // Walks the source once with four states. Because `out` starts as a copy, its length, offsets
    // and line breaks always match the source. Quote characters stay, so `x = "a.b"` becomes `x =
    // "   "`, and no name inside a string is seen as code.
    enum State { Code, LineComment, BlockComment, String } state = Code;
    QString out = source;
    QChar quote;
    for (int i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        // At the last character `next` is a null QChar, so the lookahead never reads past the end.
        const QChar next = i + 1 < source.size() ? source.at(i + 1) : QChar();
        switch (state) {
        case Code:
            if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
                state = LineComment;
                out[i] = QLatin1Char(' ');
            } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                state = BlockComment;
                out[i] = QLatin1Char(' ');
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
                state = String;
                quote = c;
            }
            break;
        case LineComment:
            // The newline that ends a line comment is kept, so line counts in memberProblems stay
            // right.
            if (c == QLatin1Char('\n'))
                state = Code;
            else
                out[i] = QLatin1Char(' ');
            break;
        case BlockComment:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                out[i] = out[i + 1] = QLatin1Char(' ');
                ++i;
                state = Code;
            } else if (c != QLatin1Char('\n')) {
                out[i] = QLatin1Char(' ');
            }
            break;
        case String:
            // A backslash and the character after it are consumed together, so an escaped quote
            // does not end the string. An escaped line break is kept so later line numbers still
            // match.
            if (c == QLatin1Char('\\') && i + 1 < source.size()) {
                out[i] = QLatin1Char(' ');
                if (next != QLatin1Char('\n'))
                    out[i + 1] = QLatin1Char(' ');
                ++i;
            } else if (c == quote) {
                state = Code;
            } else if (c != QLatin1Char('\n')) {
                out[i] = QLatin1Char(' ');
            }
            break;
        }
    }
    return out;
}

// One smoke_table.json row as entryFor reads it; a document with no row gets the "Default" wrapper
// and empty maps.
struct Entry {
    QString wrapper = QStringLiteral("Default");
    QVariantMap properties;
    // Names the creator's context gives the document beyond the wrapper's
    // ids: a delegate's roles (`model`, `index`, `modelData`, ...).
    QVariantMap context;
    // Context-object names that memberProblems does not check in this document.
    QStringList shadowed;
};

} // namespace

// Qt Test runs initTestCase before the other slots and cleanupTestCase after them. The engine,
// member sets, table and window built first are shared by table() and documents().
class tst_Smoke : public QObject
{
    Q_OBJECT
public:
    // An empty folder selects the listed documents under qml/ and the table check; a folder comes
    // from `--documents`.
    explicit tst_Smoke(const QString &documentsFolder)
        : m_folder(documentsFolder)
    {
    }

private slots:
    void initTestCase();
    void table();
    void documents_data();
    void documents();
    void cleanupTestCase();

private:
    Entry entryFor(const QString &key) const;
    QObject *wrapper(const QString &name);
    QStringList memberProblems(const QString &sourceFile, const QStringList &shadowed) const;
    static void settle();

    QString m_folder;
    QmlTestSetup m_setup;
    QQmlEngine *m_engine = nullptr;
    QQuickWindow *m_window = nullptr;
    QJsonObject m_table;
    // Compiled wrapper components keyed by name, made on first request by wrapper() and deleted in
    // cleanupTestCase.
    QHash<QString, QQmlComponent *> m_wrappers;
    // For each context-object name, every member name a document may read through it.
    QHash<QString, QSet<QString>> m_members;
};

void tst_Smoke::initTestCase()
{
    // The loop below expects each name of contextNames() to be a QObject already set on the
    // engine's root context by this setup call.
    m_setup.applicationAvailable();
    m_engine = new QQmlEngine(this);
    m_setup.qmlEngineAvailable(m_engine);

    // What each context object offers to the views: its properties, signals
    // and methods, and what every object wrapper has.
    for (const QString &name : m_setup.contextNames()) {
        QObject *object = m_engine->rootContext()->contextProperty(name).value<QObject *>();
        QVERIFY2(object, qPrintable(name));
        // toString and destroy are added by hand because they are not on the object's meta-object,
        // yet a document may call them.
        QSet<QString> members{QStringLiteral("toString"), QStringLiteral("destroy")};
        const QMetaObject *meta = object->metaObject();
        // Counting from 0 includes inherited members such as objectName and deleteLater. Overloads
        // repeat a name, and the set keeps it once.
        for (int i = 0; i < meta->propertyCount(); ++i)
            members << QString::fromLatin1(meta->property(i).name());
        for (int i = 0; i < meta->methodCount(); ++i)
            members << QString::fromLatin1(meta->method(i).name());
        m_members.insert(name, members);
    }

    QFile table(QStringLiteral(SMOKE_DIR "/smoke_table.json"));
    QVERIFY2(table.open(QIODevice::ReadOnly), qPrintable(table.fileName()));
    QJsonParseError error;
    // A file that is not a JSON object leaves m_table empty; a parse failure stops the test on the
    // next line.
    m_table = QJsonDocument::fromJson(table.readAll(), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));

    // One window for every document, as the views live in one.
    m_window = new QQuickWindow;
    m_window->resize(1280, 800);
    m_window->show();
}

void tst_Smoke::cleanupTestCase()
{
    qDeleteAll(m_wrappers);
    m_wrappers.clear();
    delete m_window;
    m_window = nullptr;
}

// Every row of the table names a document that exists and a wrapper that
// compiles, so a renamed document does not silently lose its row.
void tst_Smoke::table()
{
    if (!m_folder.isEmpty())
        QSKIP("the table describes the documents under qml/");
    for (auto it = m_table.constBegin(); it != m_table.constEnd(); ++it) {
        // Keys starting with '_' are skipped; they name no document.
        if (it.key().startsWith(QLatin1Char('_')))
            continue;
        QVERIFY2(QFile::exists(QStringLiteral(QML_SOURCE_DIR "/") + it.key()), qPrintable(it.key()));
        const Entry entry = entryFor(it.key());
        // Only compiling matters here, so the instance is deleted at once while the component
        // stays cached.
        QObject *host = wrapper(entry.wrapper);
        QVERIFY2(host, qPrintable(it.key() + QStringLiteral(": no wrapper ") + entry.wrapper));
        delete host;
    }
}

void tst_Smoke::documents_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("sourceFile");

    // With a folder, each top-level .qml file becomes a row, sorted by name and loaded by file
    // URL; subfolders are not read.
    if (!m_folder.isEmpty()) {
        const QDir folder(m_folder);
        for (const QString &name : folder.entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name)) {
            const QString path = folder.absoluteFilePath(name);
            QTest::newRow(qPrintable(name)) << QUrl::fromLocalFile(path).toString() << path;
        }
        return;
    }
    // One path per line, relative to qml/, loaded from the resource bundle but scanned from the
    // source tree; blank lines are dropped.
    QFile list(QStringLiteral(SMOKE_DOCUMENTS));
    QVERIFY2(list.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(list.fileName()));
    const QStringList paths = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!paths.isEmpty());
    for (const QString &path : paths)
        QTest::newRow(qPrintable(path)) << QStringLiteral("qrc:/qml/") + path
                                        << QStringLiteral(QML_SOURCE_DIR "/") + path;
}

// A key missing from the table gives an empty row, so every field keeps its default.
Entry tst_Smoke::entryFor(const QString &key) const
{
    Entry entry;
    const QJsonObject row = m_table.value(key).toObject();
    if (row.contains(QLatin1String("wrapper")))
        entry.wrapper = row.value(QLatin1String("wrapper")).toString();
    entry.properties = row.value(QLatin1String("properties")).toObject().toVariantMap();
    entry.context = row.value(QLatin1String("context")).toObject().toVariantMap();
    for (const QJsonValue &name : row.value(QLatin1String("shadowed")).toArray())
        entry.shadowed << name.toString();
    return entry;
}

QObject *tst_Smoke::wrapper(const QString &name)
{
    // operator[] inserts a null entry on first use, and assigning through the reference stores the
    // new component. A wrapper that failed to compile stays cached and fails again with the same
    // warning.
    QQmlComponent *&component = m_wrappers[name];
    if (!component)
        component = new QQmlComponent(
                m_engine, QUrl::fromLocalFile(QStringLiteral(SMOKE_DIR "/wrappers/") + name + QStringLiteral(".qml")));
    if (!component->isReady()) {
        qWarning("wrapper %s: %s", qPrintable(name), qPrintable(component->errorString()));
        return nullptr;
    }
    // The caller owns the created object and must delete it.
    return component->create();
}

QStringList tst_Smoke::memberProblems(const QString &sourceFile, const QStringList &shadowed) const
{
    QFile file(sourceFile);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + sourceFile};
    const QString code = codeOnly(QString::fromUtf8(file.readAll()));

    QStringList problems;
    for (auto it = m_members.cbegin(); it != m_members.cend(); ++it) {
        // Escaped so the context name matches literally.
        const QString name = QRegularExpression::escape(it.key());
        // A document that declares the name itself (an id or a property)
        // means its own object by it.
        const QRegularExpression ownName(QStringLiteral("\\bid\\s*:\\s*%1\\b|\\bproperty\\s+\\S+\\s+%1\\b").arg(name));
        if (shadowed.contains(it.key()) || ownName.match(code).hasMatch())
            continue;
        // The lookbehind rejects names inside longer ones or after a dot or `$`, so `mysettings.x`
        // and `a.settings.x` are not matched. In `settings . theme` the capture is "theme".
        const QRegularExpression use(QStringLiteral("(?<![\\w.$])%1\\s*\\.\\s*([A-Za-z_$][\\w$]*)").arg(name));
        for (auto match = use.globalMatch(code); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            if (it.value().contains(m.captured(1)))
                continue;
            // codeOnly kept every line break, so the offset gives the source's line number.
            const int line = code.leftRef(m.capturedStart()).count(QLatin1Char('\n')) + 1;
            problems << QStringLiteral("line %1: %2 has no member %3").arg(line).arg(it.key(), m.captured(1));
        }
    }
    return problems;
}

void tst_Smoke::settle()
{
    // Three short rounds let queued work finish. DeferredDelete events are sent explicitly so
    // deleteLater objects are gone before the next row.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void tst_Smoke::documents()
{
    QFETCH(QString, url);
    QFETCH(QString, sourceFile);
    // The table key is the path below qrc:/qml/: "qrc:/qml/a/b.qml" gives "a/b.qml". With a folder
    // it is the bare file name.
    const QString key = m_folder.isEmpty() ? url.mid(int(strlen("qrc:/qml/"))) : QFileInfo(sourceFile).fileName();
    const Entry entry = entryFor(key);

    // The member check runs before compiling, so a wrong member fails the row even if the document
    // loads.
    const QStringList problems = memberProblems(sourceFile, entry.shadowed);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));

    QQmlComponent component(m_engine, QUrl(url));
    QTRY_VERIFY(!component.isLoading());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));

    QObject *host = wrapper(entry.wrapper);
    QVERIFY2(host, qPrintable(QStringLiteral("no wrapper ") + entry.wrapper));
    // A window wrapper lends its content item; an item wrapper is placed in the shared window so
    // the document gets a scene.
    QQuickItem *hostItem = qobject_cast<QQuickItem *>(host);
    if (auto *hostWindow = qobject_cast<QQuickWindow *>(host))
        hostItem = hostWindow->contentItem();
    else if (hostItem)
        hostItem->setParentItem(m_window->contentItem());

    // Created in the wrapper's context, so the document reaches its names.
    QQmlContext *context = qmlContext(host);
    if (!entry.context.isEmpty()) {
        // The child context is owned by host and goes with it. Its entries, such as a delegate's
        // `model` and `index`, are visible only to this document.
        context = new QQmlContext(context, host);
        for (auto it = entry.context.cbegin(); it != entry.context.cend(); ++it)
            context->setContextProperty(it.key(), it.value());
    }
    // Creating in two steps lets the parent and initial properties be set before completion runs
    // the document's own completion code.
    QObject *object = component.beginCreate(context);
    if (!object) {
        delete host;
        QFAIL(qPrintable(component.errorString()));
    }
    QVariantMap properties = entry.properties;
    auto *window = qobject_cast<QWindow *>(object);
    // A window document is kept hidden through its initial properties and again after completion.
    if (window)
        properties.insert(QStringLiteral("visible"), false);
    else if (auto *item = qobject_cast<QQuickItem *>(object))
        item->setParentItem(hostItem);
    else
        object->setParent(hostItem); // a pop-up finds its item through its parent
    component.setInitialProperties(object, properties);
    component.completeCreate();
    if (window)
        window->setVisible(false);
    // Errors are kept before cleanup and checked only after it, since a failing QVERIFY2 returns
    // and would otherwise leave object and host alive.
    const QString errors = component.errorString();
    settle();

    // The object goes first because it may be a child of host's item; deleting host first would
    // delete it too.
    delete object;
    delete host;
    settle();
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString folder;
    QStringList args;
    // argv[0] and every other argument pass to Qt Test, but `--documents` and its value are
    // removed.
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--documents") && i + 1 < argc)
            folder = QString::fromLocal8Bit(argv[++i]);
        else
            args << arg;
    }
    tst_Smoke test(folder);
    return QTest::qExec(&test, args);
}

#include "tst_smoke.moc"
