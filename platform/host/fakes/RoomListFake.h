#pragma once
// Lists of rooms as the room pages show them, in three steps of what their
// context objects offer:
// - RoomRowsModel: the rows (`myRoomListModel`);
// - RoomListFake: also `enterRoomId` and `enterRoom` (`recentRoom.model`,
//   `searchViewModel.roomPage`);
// - SelectableRoomListFake: also `changeSelected` (the lobby's `roomListModel.model`).
// Calls are recorded under the name given at construction.
#include "FakeRowsModel.h"

#include <functional>

class RoomRowsModel : public FakeRowsModel
{
    Q_OBJECT
public:
    RoomRowsModel(const QString &logName, QObject *parent);

    // Sample rooms of one list (`list` picks titles and covers), ids unique per list and page.
    static QVector<QVariantMap> samples(int list, int page, int size);
    // Every sample room any list shows (the lobby's tabs with all their
    // pages, favourites, own rooms, history, search results) and the demo
    // room: what the search looks through and what entering a room finds.
    static const QVector<QVariantMap> &catalog();
    // The catalog's room of that id ({} when there is none).
    static QVariantMap sampleRoom(const QString &roomId);
    // A room as a card row: every role a room card binds, the sample data's
    // where it knows the room, then what room itself gives (a room entered
    // from a list of another kind carries only some of them).
    static QVariantMap cardRow(const QVariantMap &room);
    // The demo account's room, entered at sign-in.
    static QString demoRoomId();
    // One sample room of each room kind (the demo room is the radio room),
    // with the member "kind" (see RoomKinds.h). The lobby's first tab shows
    // the others' rooms among its first cards, own rooms list the user's.
    static const QVector<QVariantMap> &kindRooms();
    // The kind rooms the user owns (the personal and the premade-team room).
    static QVector<QVariantMap> ownKindRooms();
    // The kind rooms of someone else, as the lobby's first tab shows them.
    static QVector<QVariantMap> lobbyKindRooms();

    // For the other fakes.
    void setRooms(const QVector<QVariantMap> &rooms);
    void removeSelected();
    void clearSelection();
    bool hasSelection() const;
    // Called after every change of the selection.
    std::function<void()> selectionChanged;

protected:
    void record(const QString &method, const QVariantList &args);
    void toggleSelection(const QString &roomId);

private:
    void notifySelection();

    QString m_logName;
};

class RoomListFake : public RoomRowsModel
{
    Q_OBJECT
    // The room being entered: its card shows the entering animation.
    Q_PROPERTY(QString enterRoomId READ enterRoomId WRITE setEnterRoomId NOTIFY enterRoomIdChanged)
public:
    using RoomRowsModel::RoomRowsModel;

    QString enterRoomId() const { return m_enterRoomId; }
    void setEnterRoomId(const QString &roomId);

    // Entering is the outside logic's (it opens the room page); recorded only.
    Q_INVOKABLE void enterRoom(const QString &roomId);

signals:
    void enterRoomIdChanged();

private:
    QString m_enterRoomId;
};

class SelectableRoomListFake : public RoomListFake
{
    Q_OBJECT
public:
    using RoomListFake::RoomListFake;

    // Toggles the room's selection in the favourites editor.
    Q_INVOKABLE void changeSelected(const QString &roomId);
};
