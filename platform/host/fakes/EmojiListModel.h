#pragma once
// The emoji panel's lists: "recentEmojisModel" and "likeEmojisModel" (rows of
// emojis) and "emojisItemModel" (one row per emoji tab, its emojis as the
// role `model`).
#include <QAbstractListModel>
#include <QVariantMap>

class EmojiListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit EmojiListModel(const QVector<QVariantMap> &rows, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // For the emoji logic's answers: unlocks the locked emojis of that way
    // of unlocking (`unlockType`) and returns their ids.
    Q_INVOKABLE QVariantList unlock(int unlockType);

private:
    QVector<QVariantMap> m_rows;
};

class EmojiTabsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { Model = Qt::UserRole + 1, TabId };

    explicit EmojiTabsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Unlocks those emojis on every tab (EmojiListModel::unlock).
    Q_INVOKABLE QVariantList unlock(int unlockType);

private:
    QVector<EmojiListModel *> m_tabs;
};
