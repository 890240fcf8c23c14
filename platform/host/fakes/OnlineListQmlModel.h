#pragma once
// The room's online list logic. C++ because its methods begin with an
// upper-case letter, which a QML document cannot declare.
#include <QObject>
#include <QVariant>

class OnlineListQmlModel : public QObject
{
    Q_OBJECT
public:
    explicit OnlineListQmlModel(QObject *parent = nullptr);

    // Starts the list again from its first page.
    Q_INVOKABLE void ResetList();
    // Asks for the next page of users.
    Q_INVOKABLE void OnLoadMore();
    Q_INVOKABLE void onAvaClicked(const QVariant &uid);
};
