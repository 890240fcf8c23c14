/*
 * Gathers the start-up steps main runs around its event loop: the data root path, preflight
 * checks, fonts, style sheet and the emptying of web-engine folders. Order matters in
 * runPreflightChecks: it claims the single-instance mutex first, then sets environment variables,
 * attributes and the scaling policy that Qt reads only before the application object exists, then
 * runs the external graphics test while a PluginWarmUp thread maps the first window's plug-ins. A
 * false result makes main return before any application object is made.
 */
#include "Startup.h"

#include "Constants.h"
#include "Os.h"
#include "SettingManager.h"

#include <Common.h>
#include <Panello.h>

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>

#include <dlfcn.h>
#include <thread>

namespace quorvel {
const QString kDolvAppId = QStringLiteral("1000");
const QString kGrellAppId = QStringLiteral("1");
} // namespace quorvel

std::string localAppDataFolder()
{
    return os::localAppDataFolder();
}

std::string executableBaseName()
{
    // Example: /opt/q/quorvel.bin gives "quorvel"; "a.b.c" loses only ".c"; ".hidden" keeps its
    // leading dot because the dot must lie past index 0.
    const std::string path = os::moduleFileName();
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name;
}

QString dataRoot()
{
    // The folder arrives in the local 8-bit encoding, hence fromLocal8Bit.
    return QString::fromLocal8Bit((localAppDataFolder() + "/" + executableBaseName()).c_str());
}

int graphicsTestTimeoutMs()
{
    bool ok = false;
    // ok stays false when the variable is unset or not a number; then, as for 0 or "-5", the limit
    // is 30000.
    const int ms = qEnvironmentVariableIntValue("QUORVEL_GRAPHICS_TEST_TIMEOUT_MS", &ok);
    // Only a positive limit: zero would skip the check in a shipped client.
    return ok && ms > 0 ? ms : 30000;
}

std::vector<std::string> startupLibraries()
{
    const QString imports = QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath);
    const QString plugins = QLibraryInfo::location(QLibraryInfo::PluginsPath);
    // Only the part before the first ':' names the plug-in: "offscreen:foo" gives
    // libqoffscreen.so; unset or empty falls back to xcb.
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0);
    if (platform.isEmpty())
        platform = QStringLiteral("xcb");
    const QStringList paths{
        plugins + QStringLiteral("/platforms/libq") + platform + QStringLiteral(".so"),
        imports + QStringLiteral("/QtQml/libqmlplugin.so"),
        imports + QStringLiteral("/QtQml/Models.2/libmodelsplugin.so"),
        imports + QStringLiteral("/QtQuick.2/libqtquick2plugin.so"),
        imports + QStringLiteral("/QtQuick/Window.2/libwindowplugin.so"),
        imports + QStringLiteral("/QtQuick/Layouts/libqquicklayoutsplugin.so"),
        imports + QStringLiteral("/QtQuick/Templates.2/libqtquicktemplates2plugin.so"),
        imports + QStringLiteral("/QtQuick/Controls.2/libqtquickcontrols2plugin.so"),
        imports + QStringLiteral("/QtGraphicalEffects/libqtgraphicaleffectsplugin.so"),
        imports + QStringLiteral("/QtGraphicalEffects/private/libqtgraphicaleffectsprivate.so"),
        plugins + QStringLiteral("/imageformats/libqgif.so"),
        plugins + QStringLiteral("/imageformats/libqwebp.so"),
    };
    std::vector<std::string> libraries;
    for (const QString &path : paths)
        libraries.push_back(QFile::encodeName(path).toStdString());
    return libraries;
}

namespace {

// While the graphics test runs (a process of its own, up to hundreds of
// milliseconds on a real display), the plug-ins the first window needs are
// mapped and linked beside it: Qt finds them loaded when it asks. Nothing
// here is visible; a library that is missing is simply not preloaded.
class PluginWarmUp
{
public:
    // m_thread is declared last, so it starts only once m_libraries and m_handles exist; members
    // are built in declaration order.
    PluginWarmUp()
        : m_libraries(startupLibraries())
        , m_thread([this] {
            for (const std::string &library : m_libraries) {
                // RTLD_LOCAL keeps the library's symbols out of the global scope; a file that
                // fails to open is skipped.
                if (void *handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL))
                    m_handles.push_back(handle);
            }
        })
    {
    }
    // Kept loaded for the process's life, as Qt keeps its plug-ins.
    ~PluginWarmUp() { m_thread.join(); }

private:
    std::vector<std::string> m_libraries;
    std::vector<void *> m_handles;
    // Must remain the last member, for the constructor's start order.
    std::thread m_thread;
};

} // namespace

bool runPreflightChecks()
{
    // The name is fixed, so a second process finds the mutex existing and stops before changing
    // any setting.
    bool alreadyExists = false;
    os::createNamedMutex(QString::fromLatin1(quorvel::kSingleInstanceMutex), &alreadyExists);
    if (alreadyExists) {
        qInfo("应用已经启动");
        return false;
    }

    SettingManager *settings = SettingManager::ins();
    if (settings->webRemoteDebugging())
        qputenv("QTWEBENGINE_REMOTE_DEBUGGING", "54311");
    if (settings->webSecurityRelaxed())
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-web-security");

    qputenv("QML_USE_GLYPHCACHE_WORKAROUND", "1");

    // These attributes and the rounding policy take effect only before the application object is
    // created, which main does after this returns.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    qputenv("QT_OPENGL_BUGLIST", ":/resource/blacklist/default.json");

    // Its destructor joins the loader thread, so each return below waits for the loads to end.
    const PluginWarmUp warmUp;
    const os::RunResult test = os::runAndWait(QStringLiteral("Rendsure.exe"), graphicsTestTimeoutMs());
    // Only exit code -1 from a test that started and finished stops start-up; a test that could
    // not start, timed out or exited otherwise lets the client go on.
    if (test.started && test.finished && test.exitCode == -1) {
        qInfo("显卡驱动不支持");
        os::messageBox(QStringLiteral("OpenGl check"),
                       QStringLiteral("当前设备显卡驱动版本较低，无法正常使用Quorvel客户端，请先升级驱动后再试"),
                       os::MessageIcon::Error);
        return false;
    }
    return true;
}

void loadApplicationFonts()
{
    static const char *const fonts[] = {
        ":/resource/fonts/Alibaba-PuHuiTi-Regular.ttf",
        ":/resource/fonts/Alibaba-PuHuiTi-Medium.ttf",
        ":/resource/fonts/DIN Condensed Bold.ttf",
        ":/resource/fonts/DINAlternateBold.ttf",
    };
    // Results are not checked; if a font is missing, the family set below falls back to a
    // substitute.
    for (const char *font : fonts)
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));
    QGuiApplication::setFont(QFont(QStringLiteral("Alibaba PuHuiTi R")));
}

void runEventLoop()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::exec();
}

QStringList webEngineFolders(const QString &root)
{
    static const char *const relative[] = {
        "/WebEngine/",
        "/QtWebEngine/",
        "/cache/QtWebEngine/",
        "/../rezirezaze/WebEngine/",
        "/../quorvelRender/QtWebEngine/",
        "/../quorvelRender/cache/QtWebEngine/",
    };
    // Each entry is appended to root as it is: root /home/u/q gives
    // /home/u/q/../quorvelRender/QtWebEngine/, a folder beside root.
    QStringList folders;
    for (const char *r : relative)
        folders << root + QString::fromLatin1(r);
    return folders;
}

void emptyWebEngineFolders(const QString &root)
{
    for (const QString &folder : webEngineFolders(root))
        Util::Misc::removeFolderContent(folder);
}

QString composeStyleSheet(const QString &qssPath)
{
    QString sheet = qWidget::ThemeManager::GetStylesheetByTheme(QStringLiteral("default"));
    QFile file(qssPath);
    if (file.open(QIODevice::ReadOnly)) {
        // Appended after the theme's sheet, so its rules win on equal selectors; a file that
        // cannot be opened leaves the theme's sheet alone.
        sheet += QString::fromUtf8(file.readAll());
        file.close();
    }
    return sheet;
}
