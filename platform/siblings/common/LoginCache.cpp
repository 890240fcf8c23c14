/*
 * Keeps one process-wide signed-in user; setUser overwrites every field, and clear resets them all
 * by assigning a default-built instance.
 */
#include "LoginCache.h"

LoginCache *LoginCache::ins()
{
    static LoginCache instance;
    return &instance;
}

QString LoginCache::hvlNo() const { return m_hvlNo; }

QString LoginCache::accId(int base) const
{
    if (!m_accId)
        return QString();
    // A zero id gives an empty string; base 10 copies the text built in setUser, other bases
    // format now, so 255 in base 16 gives "ff".
    return base == 10 ? m_accIdDecimal : QString::number(m_accId, base);
}

QString LoginCache::userId() const { return m_userId; }

Passport LoginCache::getPassport() const { return m_passport; }

void LoginCache::setUser(const QString &hvlNo, qint64 accId, const QString &userId, const Passport &passport)
{
    m_hvlNo = hvlNo;
    m_accId = accId;
    m_accIdDecimal = accId ? QString::number(accId) : QString();
    m_userId = userId;
    m_passport = passport;
}

void LoginCache::clear()
{
    *this = LoginCache();
}
