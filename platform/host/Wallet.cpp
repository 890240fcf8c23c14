#include "Wallet.h"

Wallet *Wallet::instance()
{
    // Never destroyed: bindings of QML objects that may outlive their engine
    // read it, and a static destroyed at exit would re-run them through its
    // destroyed() signal with the engine already gone. It holds no resource.
    static Wallet *const wallet = new Wallet;
    return wallet;
}

void Wallet::setDiamonds(int diamonds)
{
    if (diamonds == m_diamonds)
        return;
    m_diamonds = diamonds;
    emit diamondsChanged();
}

void Wallet::setCoins(int coins)
{
    if (coins == m_coins)
        return;
    m_coins = coins;
    emit coinsChanged();
}

bool Wallet::pay(int amount)
{
    if (!covers(amount))
        return false;
    setDiamonds(m_diamonds - amount);
    return true;
}

bool Wallet::payCoins(int amount)
{
    if (amount < 0 || amount > m_coins)
        return false;
    setCoins(m_coins - amount);
    return true;
}

void Wallet::receive(int amount)
{
    if (amount > 0)
        setDiamonds(m_diamonds + amount);
}

void Wallet::reset()
{
    setDiamonds(kSampleDiamonds);
    setCoins(kSampleCoins);
}
