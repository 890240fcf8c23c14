#pragma once
// Settings of the client. Each value comes from the environment variable
// QUORVEL_<NAME> (upper case) when set, else from the ini file named by
// QUORVEL_SETTINGS, else from <config home>/Quorvel/settings.ini.
#include <QString>
#include <QVariant>

class SettingManager
{
public:
    static SettingManager *ins();

    // 0 production, 1 test; any other value is passed on unchanged.
    int envType() const;
    // Web engine developer settings: both off unless configured.
    bool webRemoteDebugging() const;
    bool webSecurityRelaxed() const;

    QVariant value(const QString &name, const QVariant &fallback = {}) const;
    // Stores a value in the settings file (the environment still wins when read).
    void setValue(const QString &name, const QVariant &value);

private:
    static QString filePath();
};
