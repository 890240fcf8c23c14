#pragma once
// The room lobby's context objects (page 0 of the main view): the room list,
// its paging, the category tabs and the favourites editor. They act on each
// other as the outside logic does: a tab click loads that tab's rooms and
// tells the favourites editor whether its tab is shown; the selection of the
// favourites decides whether they can be deleted.
#include "RoomListFake.h"

// `roomListModel`: holds the lobby's room list.
class RoomListModelFake : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *model READ model CONSTANT)
public:
    explicit RoomListModelFake(QObject *parent = nullptr);

    QObject *model() const { return m_rooms; }
    SelectableRoomListFake *rooms() const { return m_rooms; }
    // Loads the first page of a tab's rooms.
    void showTab(int tabId);
    // Appends the tab's next page, while it has one.
    void nextPage();

    // The user's favourite rooms, as the room logic keeps them: what the
    // favourites tab lists and what "已收藏" of a room shows.
    bool isFavourite(const QString &roomId) const { return m_favourites.contains(roomId); }
    // Adds the room first or removes it; the favourites tab follows at once.
    void setFavourite(const QString &roomId, bool favourite);
    // The favourites editor removed these rooms.
    void removeFavourites(const QStringList &roomIds);

    // The favourites tab, and how many pages the other tabs have.
    static constexpr int kFavouritesTabId = 100;
    static constexpr int kPages = 3;

private:
    QVector<QVariantMap> favouriteRooms() const;

    SelectableRoomListFake *m_rooms;
    QStringList m_favourites;
    int m_tabId = 0;
    int m_pages = 0;
};

// `chatRoomPageModel`: pages the lobby's rooms.
class ChatRoomPageModelFake : public QObject
{
    Q_OBJECT
public:
    explicit ChatRoomPageModelFake(QObject *parent = nullptr);

    Q_INVOKABLE void loadMore();
};

// `tabBarModel`: the room categories. The favourites tab comes first; the
// second is current at start.
class TabBarModelFake : public FakeRowsModel
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
public:
    explicit TabBarModelFake(QObject *parent = nullptr);

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);

signals:
    void currentIndexChanged();
    // A tab was chosen (by the tab row or elsewhere).
    void tabClicked(int tabId);

private:
    int m_currentIndex = 1;
};

// `collectRoomModel`: the favourites editor.
class CollectRoomModelFake : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int tabId READ tabId CONSTANT)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY editingChanged)
    Q_PROPERTY(bool deletable READ deletable WRITE setDeletable NOTIFY deletableChanged)
public:
    explicit CollectRoomModelFake(QObject *parent = nullptr);

    int tabId() const { return RoomListModelFake::kFavouritesTabId; }
    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    bool editing() const { return m_editing; }
    void setEditing(bool editing);
    bool deletable() const { return m_deletable; }
    void setDeletable(bool deletable);

    Q_INVOKABLE void manageCollect();
    // Removes the selected rooms from the favourites.
    Q_INVOKABLE void deleteSelect();
    Q_INVOKABLE void manageFinished();

signals:
    void editableChanged();
    void editingChanged();
    void deletableChanged();

private:
    bool m_editable = false;
    bool m_editing = false;
    bool m_deletable = false;
};
