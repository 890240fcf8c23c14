#pragma once
// The signed-in user's balances as the outside account service keeps them:
// one figure of diamonds and one of the app coin for the whole client. Every
// window that shows a balance reads it here (the red packet, the game reward,
// the order payment, the decorations) and every payment the host answers
// takes from it, so all of them show the same figure and a payment lowers it
// everywhere at once. Exposed to the fakes and the answer tables as the
// context property "hostWallet"; C++ fakes use Wallet::instance().
#include <QObject>

class Wallet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int diamonds READ diamonds WRITE setDiamonds NOTIFY diamondsChanged)
    // Zelvani币; one is worth 100 diamonds.
    Q_PROPERTY(int coins READ coins WRITE setCoins NOTIFY coinsChanged)
public:
    // The demo account's balances at the start.
    static constexpr int kSampleDiamonds = 12800;
    static constexpr int kSampleCoins = 500;
    static constexpr int kDiamondsPerCoin = 100;

    static Wallet *instance();

    int diamonds() const { return m_diamonds; }
    void setDiamonds(int diamonds);
    int coins() const { return m_coins; }
    void setCoins(int coins);

    // Whether the diamonds cover amount.
    Q_INVOKABLE bool covers(int amount) const { return amount >= 0 && amount <= m_diamonds; }
    // Takes amount diamonds when they cover it; false (and nothing taken)
    // when they do not.
    Q_INVOKABLE bool pay(int amount);
    // The same in the app coin.
    Q_INVOKABLE bool payCoins(int amount);
    // Diamonds the user receives (a red packet grabbed).
    Q_INVOKABLE void receive(int amount);
    // The demo balances again (tests).
    Q_INVOKABLE void reset();

signals:
    void diamondsChanged();
    void coinsChanged();

private:
    int m_diamonds = kSampleDiamonds;
    int m_coins = kSampleCoins;
};
