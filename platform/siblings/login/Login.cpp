/*
 * Signs in a fixed demo account, then hands control to the registered host or shows a placeholder
 * label, and can schedule the application to quit.
 */
#include "Login.h"

#include "LoginCache.h"
#include "SiblingRecord.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {
std::function<void()> &host()
{
    // Empty until setLoginHost; ShowLoginForm checks it before calling.
    static std::function<void()> h;
    return h;
}
} // namespace

void LoginStandIn::setLoginHost(std::function<void()> h)
{
    host() = std::move(h);
}

void ShowLoginForm()
{
    SiblingRecord::record(QStringLiteral("login"), QStringLiteral("ShowLoginForm"));
    LoginCache::ins()->setUser(QStringLiteral("10086"), 1000001, QStringLiteral("20001"),
                               {QStringLiteral("20001"), QStringLiteral("demo-ticket"),
                                QStringLiteral("demo-access-token")});
    if (host()) {
        host()();
    } else {
        auto *label = new QLabel(QStringLiteral("Quorvel 已启动"));
        label->setAttribute(Qt::WA_DeleteOnClose);
        label->setMinimumSize(320, 120);
        label->setAlignment(Qt::AlignCenter);
        label->show();
    }
    bool ok = false;
    // Unset or non-numeric leaves ok false and nothing is scheduled; 0 quits on the next
    // event-loop pass, and negatives are ignored.
    const int quitAfter = qEnvironmentVariableIntValue("QUORVEL_QUIT_AFTER_MS", &ok);
    if (ok && quitAfter >= 0)
        QTimer::singleShot(quitAfter, qApp, &QCoreApplication::quit);
}
