#include "Os.h"

#include "SiblingRecord.h"

#include <QApplication>
#include <QMessageBox>
#include <memory>

namespace os {

void messageBox(const QString &caption, const QString &text, MessageIcon icon)
{
    SiblingRecord::record(QStringLiteral("os"), QStringLiteral("MessageBox"), {caption, text});
    if (qEnvironmentVariable("QUORVEL_MESSAGEBOX_AUTOCLOSE") == QLatin1String("1"))
        return;
    // A box without owner can come before the application object exists:
    // borrow a short-lived one for it.
    std::unique_ptr<QApplication> temporary;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "Quorvel";
        static char *argv[] = {name, nullptr};
        temporary = std::make_unique<QApplication>(argc, argv);
    }
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    caption, text, QMessageBox::Ok);
    box.exec();
}

} // namespace os
