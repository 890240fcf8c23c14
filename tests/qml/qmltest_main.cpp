// The runner of every QML test area: Qt Quick Test with our setup, failing
// when the engine reported any QML warning.
#include "QmlTestSetup.h"

#include <QtQuickTest>
#include <cstdio>

int main(int argc, char **argv)
{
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
