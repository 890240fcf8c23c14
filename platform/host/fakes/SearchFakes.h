#pragma once
// The context objects of the history page (`recentRoom`) and of the search
// results (`searchViewModel` with its room, live and user lists). Each list
// has a few more pages that the "next" requests append.
#include "RoomListFake.h"

// `recentRoom`: the rooms the user visited lately.
class RecentRoomFake : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *model READ model CONSTANT)
public:
    explicit RecentRoomFake(QObject *parent = nullptr);

    QObject *model() const { return m_rooms; }

    // nextPart: true asks for the part after the rooms already listed.
    Q_INVOKABLE void requestRecentRoom(bool nextPart);
    Q_INVOKABLE void requestClearRecent();

private:
    RoomListFake *m_rooms;
    int m_parts = 1;
};

// `searchViewModel.livePage`: live rooms found.
class LiveListFake : public FakeRowsModel
{
    Q_OBJECT
public:
    explicit LiveListFake(QObject *parent = nullptr);

    // Opening a live room is the outside logic's; recorded only.
    Q_INVOKABLE void enterRoom(const QString &liveRoomId, int liveType);

    void appendPage(int page);
};

// `searchViewModel.modelUser`: users found, with their follow state.
class UserListFake : public FakeRowsModel
{
    Q_OBJECT
public:
    explicit UserListFake(QObject *parent = nullptr);

    // Opening a profile is the outside logic's; recorded only.
    Q_INVOKABLE void enterUserProfile(const QString &uid);
    // Follows the user when followed is false, unfollows otherwise; the
    // outcome comes back through signalFollow.
    Q_INVOKABLE void followUser(const QString &uid, bool followed);

    void appendPage(int page);

signals:
    void signalFollow(const QString &chooseUid, bool followStatu);
};

// `searchViewModel`: the search key, the tab to show first and the three result lists.
class SearchViewModelFake : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString searchKey READ searchKey WRITE setSearchKey NOTIFY searchKeyChanged)
    Q_PROPERTY(int pageIndex READ pageIndex WRITE setPageIndex NOTIFY pageIndexChanged)
    Q_PROPERTY(QObject *roomPage READ roomPage CONSTANT)
    Q_PROPERTY(QObject *livePage READ livePage CONSTANT)
    Q_PROPERTY(QObject *modelUser READ modelUser CONSTANT)
public:
    explicit SearchViewModelFake(QObject *parent = nullptr);

    QString searchKey() const { return m_searchKey; }
    void setSearchKey(const QString &key);
    int pageIndex() const { return m_pageIndex; }
    void setPageIndex(int index);
    QObject *roomPage() const { return m_rooms; }
    QObject *livePage() const { return m_lives; }
    QObject *modelUser() const { return m_users; }

    Q_INVOKABLE void queryNextChatRoom();
    Q_INVOKABLE void queryNextLiveRoom();
    Q_INVOKABLE void queryNextUser();

signals:
    void searchKeyChanged();
    void pageIndexChanged();

private:
    QString m_searchKey;
    int m_pageIndex = 0;
    RoomListFake *m_rooms;
    LiveListFake *m_lives;
    UserListFake *m_users;
    int m_roomPages = 1;
    int m_livePages = 1;
    int m_userPages = 1;
};
