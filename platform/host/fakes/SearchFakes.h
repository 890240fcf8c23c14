#pragma once
// The context objects of the history page (`recentRoom`) and of the search
// results (`searchViewModel` with its room, live and user lists). Each list
// has a few more pages that the "next" requests append.
//
// The search acts as the outside logic does on the title bar's requests
// (followed through the call log): `mainTitleBar.search(text)` fills the three
// result lists with the sample rooms, live rooms and users whose id, number,
// title or nickname holds the text; `mainTitleBar.realTimeSearch(text)` fills
// the live drop-down (`mainTitleBar.searchPopup`) with the first few of them.
// Found words are marked in the rich-text members, after the text around
// them was escaped.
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

    // The room logic's note of a room the user entered (roomId and the room
    // roles): it heads the history, once.
    void visited(const QVariantMap &room);

private:
    QVector<QVariantMap> firstPart() const;

    RoomListFake *m_rooms;
    int m_parts = 1;
    // Entered since the start (or the last clearing), newest first, before
    // the sample part.
    QVector<QVariantMap> m_visited;
};

// `searchViewModel.livePage`: live rooms found.
class LiveListFake : public FakeRowsModel
{
    Q_OBJECT
public:
    explicit LiveListFake(QObject *parent = nullptr);

    // Opening a live room is the outside logic's; recorded only.
    Q_INVOKABLE void enterRoom(const QString &liveRoomId, int liveType);

    // Every sample live room, its texts plain.
    static const QVector<QVariantMap> &catalog();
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

    // Every sample user, the number plain; the users the other sample data
    // names also carry their profile's `userSign`, `nobleIcon`, `superNoble`
    // and `superNobleRank`.
    static const QVector<QVariantMap> &catalog();
    // The sample user of that id, or an empty map.
    static QVariantMap user(const QString &uid);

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

    // The title bar's search: the results of key, shown from their first page.
    void search(const QString &key);
    // The title bar's live search: the first results of key in the drop-down.
    void realTimeSearch(const QString &key);

signals:
    void searchKeyChanged();
    void pageIndexChanged();

private:
    // Results of one kind and how many of them the list shows.
    struct Results {
        QVector<QVariantMap> rows;
        int shown = 0;
    };
    void onCall(const QString &object, const QString &method, const QVariantList &args);
    static void showNext(Results &results, FakeRowsModel *list, int pageSize);
    static void show(Results &results, FakeRowsModel *list, int pageSize);

    QString m_searchKey;
    int m_pageIndex = 0;
    RoomListFake *m_rooms;
    LiveListFake *m_lives;
    UserListFake *m_users;
    Results m_roomResults;
    Results m_liveResults;
    Results m_userResults;
};
