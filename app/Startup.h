#pragma once
// Start-up of the client program: everything main does but the event loop.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

std::string localAppDataFolder();
std::string executableBaseName();
// localAppDataFolder() + "/" + executableBaseName(), converted once from 8 bits.
QString dataRoot();

// Runs the graphics test with the first window's plug-ins loading beside it.
bool runPreflightChecks();
// The plug-in files (platform, QML modules, picture formats) the first
// window loads, for loading beside the graphics test.
std::vector<std::string> startupLibraries();
void loadApplicationFonts();

// The event loop of the client: closing the last window does not end the
// application; the loop runs until a component asks it to quit. The loop's
// result is not used.
void runEventLoop();

// The six web-engine folders emptied at every start, in order, below root.
QStringList webEngineFolders(const QString &root);
void emptyWebEngineFolders(const QString &root);

// The theme's sheet followed by the bundle's quorvel.qss (UTF-8).
QString composeStyleSheet(const QString &qssPath = QStringLiteral(":/resource/qss/quorvel.qss"));

// How long the graphics test may run: 30000 ms unless
// QUORVEL_GRAPHICS_TEST_TIMEOUT_MS gives another positive limit (tests).
int graphicsTestTimeoutMs();
