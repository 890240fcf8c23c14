// What the Qt Quick benchmarks set up before their application: the
// offscreen platform with the software renderer when there is no display,
// the bundle's fonts, and a message handler that keeps the figures readable.
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace bench {

// Sample rows name pictures the bundle does not carry; their load failures
// would bury the figures.
inline void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("Cannot open")) || message.contains(QLatin1String("image load failed"))
        || message.contains(QLatin1String("Error Reading")))
        return;
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

inline void prepareQuickEnvironment(const char *fontConfig)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        qputenv("FONTCONFIG_FILE", fontConfig);
    qInstallMessageHandler(quietHandler);
}

} // namespace bench
