#pragma once
// Sets up an engine the way the outside libraries do before they load a
// window document: the outside QML modules, and one fake per context object.
//
// QML fakes are the documents platform/host/fakes/<Name>.qml (qrc:/host/fakes/);
// each is created once per engine and set as the context property <Name>.
// C++ fakes register themselves with QUORVEL_HOST_FAKE(Name, Class).
#include <QObject>
#include <functional>

class QQmlEngine;
class QQmlContext;

namespace Host {

using FakeFactory = std::function<QObject *(QObject *parent)>;
// Registers a C++ fake under a context-property name (used by QUORVEL_HOST_FAKE).
bool registerFake(const char *name, FakeFactory factory);

// Registers the outside modules and sets every fake on context (the engine's
// root context when null). Returns the names set. Fakes live as long as the engine.
QStringList install(QQmlEngine *engine, QQmlContext *context = nullptr);

// Registers the outside QML modules ("quorvel.ui", "QuorvelLive"); idempotent.
void registerModules(QQmlEngine *engine);

} // namespace Host

#define QUORVEL_HOST_FAKE(Name, Class) \
    static const bool quorvelFakeRegistered_##Name = \
            Host::registerFake(#Name, [](QObject *parent) -> QObject * { return new Class(parent); });
