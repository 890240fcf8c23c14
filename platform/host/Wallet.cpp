#include "Wallet.h"

Wallet *Wallet::instance()
{
    static Wallet wallet;
    return &wallet;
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
