#pragma once
// What kind of room the user is in, as the outside room logic tells the room
// page: the kind flags of the context objects, the seat template and its
// seats, the notice, the room helper's first lines and the room background.
//
// The sample rooms of each kind are RoomRowsModel::kindRooms(); their member
// "kind" is one of:
// - "voice": an ordinary voice room (nine seats, games offered, sing order);
// - "radio": a radio room (host, guest and two guard seats, sing order);
// - "blindDate": a blind-date room (the host's half over eight guests);
// - "premade": a premade-team room the user owns, in its team mode;
// - "snap": a quick-match room, the user its buyer;
// - "dispatch" and "voiceDispatch": the two dispatch rooms (game and voice
//   orders);
// - "personal": the user's own personal room (music player, mode switch,
//   teammate summon, personal-room dispatch).
// Any other room of the sample data is a voice room, or a radio room when
// its tag is "电台".
#include <QString>
#include <QVariantMap>

class QQmlContext;

namespace RoomKinds {

// The kind of a sample room (see above).
QString kindOf(const QVariantMap &room);

// The room's notice and the first line of its room helper.
QString noticeOf(const QVariantMap &room);
QString helperTextOf(const QVariantMap &room);

// The picture behind the room page: dark, so the page's light texts stay
// readable whatever the room's cover.
QString backgroundOf(const QVariantMap &room);

// What the signed-in user wears (the rows of "userDecorateModel" they own
// and use): pictures, empty where none is worn.
struct Worn {
    QString bubble;
    QString pendant;
    QString pendantId;
};
Worn wornBy(QQmlContext *context);

// Sets the room's kind on the context objects of context (those that are
// set; a missing one is skipped).
void apply(QQmlContext *context, const QVariantMap &room);

} // namespace RoomKinds
