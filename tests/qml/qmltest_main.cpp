// The runner of every QML test area: Qt Quick Test with our setup, failing
// when the engine reported any QML warning.
#include "QmlTestSetup.h"

#include <QTemporaryDir>
#include <QtQuickTest>
#include <cstdio>

int main(int argc, char **argv)
{
    // The settings the answers keep (a first-use tip closed) belong to this
    // run alone: a file shared with another run of the same area, beside it
    // in the same build, would hand one run the other's tip.
    QTemporaryDir settingsDir;
    if (!settingsDir.isValid()) {
        fprintf(stderr, "no temporary folder for the settings: %s\n", qPrintable(settingsDir.errorString()));
        return 1;
    }
    qputenv("QUORVEL_SETTINGS", settingsDir.filePath(QStringLiteral("settings.ini")).toUtf8());

    QmlTestSetup setup;
    const QByteArray name = qgetenv("QUORVEL_QML_TEST_NAME");
    const int result = quick_test_main_with_setup(argc, argv, name.isEmpty() ? "qml" : name.constData(),
                                                  nullptr, &setup);
    if (setup.warningCount() > 0) {
        fprintf(stderr, "%d QML warning(s) were reported: failing.\n", setup.warningCount());
        return result ? result : 1;
    }
    return result;
}
