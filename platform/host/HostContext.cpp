/*
 * Puts the call log, the wallet and every fake on an engine's context. C++ fakes come first, from
 * the registry that QUORVEL_HOST_FAKE fills during static initialisation, then one object per QML
 * document in :/host/fakes. Each fake is set as a context property under its name, and a later
 * name replaces an earlier property of the same name.
 */
#include "HostContext.h"

#include "CallLog.h"
#include "Wallet.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace Host {
namespace {
QMap<QString, FakeFactory> &cppFakes()
{
    // A function-local static is built on first use, so a registration from another file's static
    // initialiser never meets an unconstructed map.
    static QMap<QString, FakeFactory> fakes;
    return fakes;
}
} // namespace

bool registerFake(const char *name, FakeFactory factory)
{
    // insert replaces an existing entry, so the last registration under a name wins; returning
    // true lets the macro keep it in a static bool.
    cppFakes().insert(QString::fromLatin1(name), std::move(factory));
    return true;
}

void registerModules(QQmlEngine *engine)
{
    // The stand-in modules live in qrc:/host/modules/<uri>/ with a qmldir.
    if (!engine->importPathList().contains(QStringLiteral("qrc:/host/modules")))
        engine->addImportPath(QStringLiteral("qrc:/host/modules"));
}

QStringList install(QQmlEngine *engine, QQmlContext *context)
{
    if (!context)
        context = engine->rootContext();
    registerModules(engine);
    context->setContextProperty(QStringLiteral("fakeCallLog"), CallLog::instance());
    // Before the fakes: their balances bind to it.
    context->setContextProperty(QStringLiteral("hostWallet"), Wallet::instance());

    QStringList names;
    for (auto it = cppFakes().cbegin(); it != cppFakes().cend(); ++it) {
        context->setContextProperty(it.key(), it.value()(engine));
        names << it.key();
    }

    QDirIterator files(QStringLiteral(":/host/fakes"), {QStringLiteral("*.qml")}, QDir::Files);
    QStringList qmlFakes;
    while (files.hasNext())
        qmlFakes << files.next();
    // QDirIterator gives no set order, so the documents are sorted and created in name order.
    qmlFakes.sort();
    for (const QString &path : qmlFakes) {
        const QString name = QFileInfo(path).completeBaseName();
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc") + path));
        QObject *fake = component.create(context);
        // A document that fails to build is warned about and skipped, and its name is left out of
        // the returned list.
        if (!fake) {
            qWarning("fake %s: %s", qPrintable(name), qPrintable(component.errorString()));
            continue;
        }
        // The engine becomes the owner, since the QQmlComponent on the stack goes away at the end
        // of the loop.
        fake->setParent(engine);
        context->setContextProperty(name, fake);
        names << name;
    }
    return names;
}

} // namespace Host
