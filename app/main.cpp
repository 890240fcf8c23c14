// The client program's entry.
#include "CrashReport.h"
#include "MyProxyStyle.h"
#include "QmlTypes.h"
#include "Services.h"
#include "Startup.h"

#include <AppkitMgr.h>
#include <Common.h>
#include <Log.h>
#include <Login.h>
#include <ResourceCache.h>

#include <QApplication>
#include <QMap>
#include <QMetaType>

namespace {
// Registered at load, before main, as the sibling libraries expect.
const int kIntMapType = qRegisterMetaType<QMap<int, int>>("QMap<int, int>");
} // namespace

int main(int argc, char *argv[])
{
    Q_UNUSED(kIntMapType);
    installCrashFilter();

    const QString root = dataRoot();
    Log::Init(root + QStringLiteral("/log/app/"), true, false);

    if (!runPreflightChecks())
        return -1;

    checkCommonResurces();
    // The documents' compiled units and their resources, from the build-time
    // QML compiler (quorvel_qml). They registered themselves at load; Qt keeps
    // one registration per resource tree, so this call adds none.
    Q_INIT_RESOURCE(qml);

    auto *app = new QApplication(argc, argv);
    Log::StartWritePerformanceInfo();

    emptyWebEngineFolders(root);
    loadApplicationFonts();
    registerQmlTypes();
    QApplication::setStyle(new qWidgetUtil::MyProxyStyle);
    app->setStyleSheet(composeStyleSheet());

    startServices();

    AppkitMgr::GetInstance()->RequestAppKit();
    ResourceCache::GetInstance()->CacheEmoji();
    ShowLoginForm();

    runEventLoop();

    stopServices();
    Log::UnInit();
    delete app;
    return 0;
}
