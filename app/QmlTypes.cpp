/*
 * Registers each type under its QML module URI at version 1.0, then hands the round-picture
 * singleton's registration to RoundPictures; a document importing one of these modules loads only
 * after this has run.
 */
#include "QmlTypes.h"

#include "RoundPictures.h"

#include <Clovix.h>
#include <OffScreenShells.h>
#include <Panello.h>
#include <QmlMouseFilter.h>

#include <QtQml>

void registerQmlTypes()
{
    qmlRegisterType<FramelessQuickWindow>("QtTorvel.Window", 1, 0, "FramelessWindow");
    qmlRegisterType<WindowFramelessHelper>("QtTorvel.Window", 1, 0, "FramelessHelper");
    qmlRegisterType<QtAV::QuickFBORenderer>("com.hvl", 1, 0, "HVLQMLRender");
    qmlRegisterType<QtWinMediaPlayer>("com.hvl", 1, 0, "HVLQMLPlayer");
    qmlRegisterType<QmlMouseFilter>("QMLUtils", 1, 0, "QmlMouseFilter");
    qmlRegisterType<OffScreenWebShell>("CustomControl", 1, 0, "WebviewShell");
    qmlRegisterType<OffScreenMp4Shell>("CustomControl", 1, 0, "Mp4Shell");
    // This registers only the singleton; the image provider it needs is installed per engine when
    // the singleton is first used, not here.
    RoundPictures::registerType();
}
