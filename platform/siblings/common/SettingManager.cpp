/*
 * Reads and writes named settings in an INI file, and an environment variable overrides any read.
 * The three typed getters read through value() with fixed fallbacks.
 */
#include "SettingManager.h"

#include <QSettings>
#include <QStandardPaths>

SettingManager *SettingManager::ins()
{
    static SettingManager instance;
    return &instance;
}

QVariant SettingManager::value(const QString &name, const QVariant &fallback) const
{
    // For "envType" this looks up QUORVEL_ENVTYPE; a set variable returns its text, so "1" becomes
    // 1 after toInt.
    const QByteArray envName = "QUORVEL_" + name.toUpper().toLatin1();
    if (qEnvironmentVariableIsSet(envName.constData()))
        return qEnvironmentVariable(envName.constData());
    // A fresh QSettings on each call means every read sees the file as it is now.
    QSettings settings(filePath(), QSettings::IniFormat);
    return settings.value(name, fallback);
}

void SettingManager::setValue(const QString &name, const QVariant &value)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setValue(name, value);
}

QString SettingManager::filePath()
{
    // A non-empty QUORVEL_SETTINGS replaces the default path under the user's generic config
    // directory.
    const QString path = qEnvironmentVariable("QUORVEL_SETTINGS");
    if (!path.isEmpty())
        return path;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Quorvel/settings.ini");
}

int SettingManager::envType() const
{
    // 0 is returned when neither the environment nor the file holds the name.
    return value(QStringLiteral("envType"), 0).toInt();
}

bool SettingManager::webRemoteDebugging() const
{
    return value(QStringLiteral("webRemoteDebugging"), false).toBool();
}

bool SettingManager::webSecurityRelaxed() const
{
    return value(QStringLiteral("webSecurityRelaxed"), false).toBool();
}
