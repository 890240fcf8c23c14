#include "RoomKinds.h"

#include "RoomMsgListModel.h"

#include <QAbstractItemModel>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantList>

#include <algorithm>

namespace {

const QString kSeatDocument = QStringLiteral("qrc:/host/fakes/seat/SeatModel.qml");

// One seat of a kind's template: taken by the named user, or empty with its
// label. "me" is the signed-in user.
struct Seat {
    const char *nick; // empty: an empty seat
    const char *avatar;
    const char *seatNo;
    const char *emptyDesc;
    int seatUI = 0;
    int type = 0;
};

// How each kind looks.
struct Kind {
    const char *name;
    int tempType;
    int playType;
    QVector<Seat> seats;
    const char *notice;
    const char *helper;
    const char *background;
};

// The up-seat buttons of the tool bar.
const char *const kSeatConfigs =
        R"({"info":{"seatUpConfigs":[{"takeName":"上麦","seatType":1},{"takeName":"上老板位","seatType":2}]}})";
const char *const kBossSeatConfigs =
        R"({"info":{"seatUpConfigs":[{"takeName":"我要点单","seatType":4},{"takeName":"上麦","seatType":1}]}})";

const char *const kMoon = "qrc:/host/sample/user_moon.png";
const char *const kStar = "qrc:/host/sample/user_star.png";
const char *const kAvatar = "qrc:/host/sample/avatar.png";

const QVector<Kind> &kinds()
{
    static const QVector<Kind> all = {
            {"voice", 1, 0,
             {{"小鹿乱撞", kMoon, "主持", ""}, {"星星不眨眼", kStar, "1", ""}, {"", "", "2", "等待上麦"},
              {"路过的风", kAvatar, "3", ""}, {"", "", "4", "等待上麦"}, {"", "", "5", "等待上麦"},
              {"", "", "6", "等待上麦"}, {"", "", "7", "等待上麦"}, {"", "", "8", "等待上麦"}},
             "欢迎来到星河交友大厅！\n1. 新朋友请先在公屏打个招呼；\n2. 上麦请点击麦位或「上麦」，主持会安排；\n"
             "3. 点唱请看右上角的麦序，一人一首；\n4. 想玩游戏点输入框旁的游戏按钮。",
             "房间助手：交友大厅每晚 20:00 开放连麦，上麦前请调试好麦克风。", "qrc:/host/sample/room_bg_party.png"},
            {"radio", 3, 0, {},
             "欢迎来到深夜电台！\n1. 文明发言，友善交流，禁止刷屏与人身攻击；\n2. 点歌请在公屏留言，主播会按顺序安排；\n"
             "3. 每晚 22:00 至 24:00 为固定节目时间，欢迎准时收听；\n4. 喜欢房间的朋友记得点击收藏，下次进房更方便。",
             "房间助手：电台节目 22:00 开播，守护主播可坐上守护位。", "qrc:/host/sample/room_bg_radio.png"},
            {"blindDate", 1, 2,
             {{"me", "", "主持", ""},
              {"阿树", kAvatar, "1", "", 2, 0},
              {"", "", "2", "男嘉宾", 2, 0},
              {"不二", kStar, "3", "", 2, 0},
              {"", "", "4", "男嘉宾", 2, 0},
              {"星河", kStar, "5", "", 3, 1},
              {"", "", "6", "女嘉宾", 3, 1},
              {"山海", kMoon, "7", "", 3, 1},
              {"", "", "8", "女嘉宾", 3, 1}},
             "欢迎来到心动相亲角！\n1. 男嘉宾坐左侧，女嘉宾坐右侧；\n2. 主持宣布「选择心动」后，请选出你的心动嘉宾；\n"
             "3. 互选成功即可牵手，心动对决时送礼为你的一方加分。",
             "房间助手：相亲流程分为准备、选择心动与公布心动三步，主持可开启心动对决。",
             "qrc:/host/sample/room_bg_party.png"},
            {"premade", 4, 0,
             {{"me", "", "房主", ""}, {"阿树", kAvatar, "1", ""}, {"", "", "2", "等待队友"},
              {"", "", "3", "等待队友"}, {"", "", "4", "等待队友"}},
             "周末开黑车队：钻石段位三排上分。\n1. 召唤队友后请在五分钟内进房；\n2. 开黑请开麦沟通，禁止挂机。",
             "房间助手：房主可点标题栏的匹配入口召唤队友。", "qrc:/host/sample/room_bg_game.png"},
            {"snap", 4, 0,
             {{"星河", kStar, "接待", ""}, {"", "", "1", "陪玩位"}, {"", "", "2", "陪玩位"},
              {"", "", "3", "陪玩位"}, {"", "", "4", "陪玩位"}},
             "极速匹配：平台为你匹配的接待已在房间。\n1. 说出你的需求，接待会为你邀请大神；\n2. 不满意可以重新匹配。",
             "房间助手：接待正在为你安排，你也可以在右侧邀请好友。", "qrc:/host/sample/room_bg_game.png"},
            {"dispatch", 2, 0,
             {{"阿树", kAvatar, "主持", ""}, {"", "", "", "主持位"}, {"不二", kStar, "1", ""},
              {"", "", "2", "大神位"}, {"", "", "3", "大神位"}, {"", "", "4", "大神位"},
              {"", "", "5", "老板位"}, {"", "", "6", "老板位"}, {"", "", "7", "老板位"}, {"", "", "8", "老板位"}},
             "峡谷派单大厅：点「我要点单」申请上麦，主持会发布你的要求。\n大神试音后由你挑选，下单前请确认价格。",
             "房间助手：派单中，可点「派单品类」查看当前提供的服务。", "qrc:/host/sample/room_bg_game.png"},
            {"voiceDispatch", 5, 0,
             {{"山海", kMoon, "主持", ""}, {"", "", "", "主持位"}, {"星星不眨眼", kStar, "1", ""},
              {"", "", "2", "声优位"}, {"", "", "3", "声优位"}, {"", "", "4", "老板位"}},
             "声优派单厅：点单后声优逐个试音，供你挑选。\n语音订单按分钟计费，结束后请评价。",
             "房间助手：声音派单进行中，上麦后主持将询问你的要求。", "qrc:/host/sample/room_bg_radio.png"},
            {"personal", 4, 0,
             {{"me", "", "房主", ""}, {"", "", "1", "邀请好友"}, {"", "", "2", "邀请好友"},
              {"", "", "3", "邀请好友"}, {"", "", "4", "邀请好友"}},
             "我的个人房：和好友一起听歌、开黑、聊天。\n房主可切换房间模式、播放音乐、召唤队友。",
             "房间助手：这是你的个人房，点工具栏的音乐按钮可以放歌。", "qrc:/host/sample/room_bg_party.png"},
    };
    return all;
}

const Kind &kindNamed(const QString &name)
{
    for (const Kind &kind : kinds())
        if (name == QLatin1String(kind.name))
            return kind;
    return kinds().first();
}

QObject *object(QQmlContext *context, const char *name)
{
    return context->contextProperty(QString::fromLatin1(name)).value<QObject *>();
}

void set(QQmlContext *context, const char *name, const char *property, const QVariant &value)
{
    if (QObject *target = object(context, name))
        target->setProperty(property, value);
}

// The seat objects of a kind, made like the host's sample seats; they belong
// to templateModel, and the ones made for the room before are dropped.
QVariantList makeSeats(QQmlContext *context, QObject *templateModel, const Kind &kind)
{
    QVariantList seats;
    QString myNick, myAvatar;
    if (QObject *view = object(context, "mainView")) {
        myNick = view->property("userName").toString();
        myAvatar = view->property("avatarUrl").toString();
    }
    if (kind.seats.isEmpty()) {
        // The radio template's own sample seats, without the user, who sat
        // there on an earlier visit and left with the room.
        for (const char *name : {"hostSeat", "guestSeat", "firstGuardSeat", "secondGuardSeat"}) {
            QObject *seat = templateModel->property(name).value<QObject *>();
            if (seat && seat->property("seatState").toInt() == 1 && seat->property("seatNick").toString() == myNick) {
                seat->setProperty("seatState", 0);
                seat->setProperty("seatNick", QString());
                seat->setProperty("avaImage", QString());
                seat->setProperty("seatMute", false);
                seat->setProperty("waveVisible", false);
                seat->setProperty("seatBorder", QString());
            }
            seats << QVariant::fromValue(seat);
        }
        return seats;
    }
    QQmlComponent component(context->engine(), QUrl(kSeatDocument));
    for (const Seat &sample : kind.seats) {
        QObject *seat = component.beginCreate(context);
        if (!seat) {
            qWarning("room kinds: %s", qPrintable(component.errorString()));
            break;
        }
        const bool me = qstrcmp(sample.nick, "me") == 0;
        const bool taken = me || *sample.nick;
        seat->setProperty("seatState", taken ? 1 : 0);
        seat->setProperty("seatNick", me ? myNick : QString::fromUtf8(sample.nick));
        seat->setProperty("avaImage", me ? myAvatar : QString::fromLatin1(sample.avatar));
        if (me)
            seat->setProperty("seatBorder", RoomKinds::wornBy(context).pendant);
        seat->setProperty("seatNo", QString::fromUtf8(sample.seatNo));
        seat->setProperty("seatEmptyDesc", QString::fromUtf8(sample.emptyDesc));
        seat->setProperty("seatUI", sample.seatUI);
        seat->setProperty("type", sample.type);
        component.completeCreate();
        seat->setParent(templateModel);
        seat->setObjectName(QStringLiteral("kindSeat"));
        seats << QVariant::fromValue(seat);
    }
    return seats;
}

void setSeats(QQmlContext *context, const Kind &kind)
{
    QObject *templateModel = object(context, "templateModel");
    if (!templateModel)
        return;
    const QList<QObject *> before = templateModel->findChildren<QObject *>(QStringLiteral("kindSeat"),
                                                                          Qt::FindDirectChildrenOnly);
    for (QObject *seat : before)
        seat->setObjectName(QString());
    templateModel->setProperty("seatModels", makeSeats(context, templateModel, kind));
    templateModel->setProperty("isPKModel", false);
    for (QObject *seat : before)
        seat->deleteLater();
}

} // namespace

namespace RoomKinds {

Worn wornBy(QQmlContext *context)
{
    Worn worn;
    const auto *decorations = qobject_cast<const QAbstractItemModel *>(object(context, "userDecorateModel"));
    if (!decorations)
        return worn;
    const QHash<int, QByteArray> roles = decorations->roleNames();
    const auto roleOf = [&roles](const char *name) { return roles.key(QByteArray(name), -1); };
    for (int row = 0; row < decorations->rowCount(); ++row) {
        const QModelIndex at = decorations->index(row, 0);
        if (decorations->data(at, roleOf("userOwnerStatus")).toInt() != 1
            || decorations->data(at, roleOf("userUseStatus")).toInt() == 0)
            continue;
        const bool bubble = decorations->data(at, roleOf("pendantTypeDesc")).toString() == QStringLiteral("聊天气泡");
        QString &picture = bubble ? worn.bubble : worn.pendant;
        if (!picture.isEmpty())
            continue;
        picture = decorations->data(at, roleOf("pendantImg")).toString();
        if (!bubble)
            worn.pendantId = decorations->data(at, roleOf("pendantId")).toString();
    }
    return worn;
}

QString kindOf(const QVariantMap &room)
{
    const QString kind = room.value(QStringLiteral("kind")).toString();
    if (!kind.isEmpty())
        return kind;
    return room.value(QStringLiteral("roomTag")).toString() == QStringLiteral("电台") ? QStringLiteral("radio")
                                                                                      : QStringLiteral("voice");
}

QString noticeOf(const QVariantMap &room)
{
    const QString kind = kindOf(room);
    if (room.contains(QStringLiteral("kind")))
        return QString::fromUtf8(kindNamed(kind).notice);
    // A room of the lists: its own title, the kind's rules.
    const QString title = room.value(QStringLiteral("roomTitle")).toString();
    return QStringLiteral("欢迎来到%1！\n1. 文明发言，友善交流，禁止刷屏与人身攻击；\n2. 上麦请点击空麦位，房主会安排。").arg(title);
}

QString helperTextOf(const QVariantMap &room)
{
    if (room.contains(QStringLiteral("kind")))
        return QString::fromUtf8(kindNamed(kindOf(room)).helper);
    return QStringLiteral("房间助手：%1 的房间动态会在这里提醒你。").arg(room.value(QStringLiteral("roomTitle")).toString());
}

QString backgroundOf(const QVariantMap &room)
{
    return QString::fromLatin1(kindNamed(kindOf(room)).background);
}

void apply(QQmlContext *context, const QVariantMap &room)
{
    if (!context)
        return;
    const QString name = kindOf(room);
    const Kind &kind = kindNamed(name);
    const bool personal = name == QLatin1String("personal");
    const bool premade = name == QLatin1String("premade");
    const bool owner = personal || premade;
    const bool dispatch = name == QLatin1String("dispatch") || name == QLatin1String("voiceDispatch");
    const bool blindDate = name == QLatin1String("blindDate");
    const bool radio = name == QLatin1String("radio");
    const bool voice = name == QLatin1String("voice");

    // The kind flags (they gate the room page's pop-ups and tool-bar entries).
    set(context, "HvlChatroomQmlModel", "isDispatch", dispatch);
    set(context, "HvlChatroomQmlModel", "isPersonal", owner);
    set(context, "HvlChatroomQmlModel", "isBlindate", blindDate);
    set(context, "HvlChatroomQmlModel", "isRadio", radio);
    set(context, "RoomTitileBarQmlModel", "isPremadeMode", premade);
    // The dispatch hall's buttons above the seats, in the place of the
    // room's top three.
    set(context, "DispatchAreaQmlModel", "visible", dispatch);
    set(context, "RankTopThreeQmlModel", "isVisible", !dispatch);
    set(context, "DispatchAreaQmlModel", "isplaying", false);
    set(context, "vuradirLogicHandler", "isSnaproom", name == QLatin1String("snap"));
    set(context, "vuradirLogicHandler", "ffIdentidy", 0);
    set(context, "OrderDataTransfer", "roomType", name == QLatin1String("voiceDispatch") ? 2 : 1);
    // The category panel welcomes to a voice-actor hall or to a game hall.
    set(context, "CategoryPanelQmlModel", "isVoice", name == QLatin1String("voiceDispatch"));
    set(context, "WaitListQmlModel", "isDispatchRoom", dispatch);
    set(context, "RoomRightQmlModel", "showSingEntry", voice || radio);
    set(context, "RoomRightQmlModel", "showOrderInfo", dispatch);

    // What the user may do there: the owner of a personal room switches its
    // mode and plays music; games are offered in the voice and personal rooms.
    set(context, "RoomToolBarQmlModel", "isRoomMaster", owner);
    set(context, "RoomToolBarQmlModel", "switchModelBtnVisible", personal || blindDate);
    // The dispatch button is the room host's: the sample dispatch rooms are
    // the user's to host, a room asked for says whether the user hosts it (a
    // host who took a hall order) or not (a boss).
    const bool host = room.contains(QStringLiteral("host")) ? room.value(QStringLiteral("host")).toBool() : dispatch;
    const bool dispatchHost = (dispatch || room.value(QStringLiteral("dispatch")).toBool()) && host;
    set(context, "RoomToolBarQmlModel", "patchVisible", dispatchHost);
    // A boss of a dispatch room asks for a seat by ordering ("我要点单", the
    // boss seat the category panel's button asks for too); elsewhere the
    // user may take a seat or the boss seat.
    set(context, "RoomToolBarQmlModel", "seatConfigs",
        QString::fromUtf8(dispatch && !host ? kBossSeatConfigs : kSeatConfigs));
    set(context, "RoomToolBarQmlModel", "isIntimate", false);
    set(context, "RoomToolBarQmlModel", "curPersonalMode", premade ? 8 : 7);
    set(context, "MusicLogicHandler", "isCreator", personal);
    set(context, "RoomInputAreaQmlModel", "isPersonalRoom", owner);
    set(context, "RoomInputAreaQmlModel", "showGameBox", voice || personal);
    set(context, "giftTreeEntry", "visible", personal);

    // A draw-and-guess game belongs to the room it was started in.
    set(context, "GuessModel", "guessbubbleStatus", 0);

    // The blind date starts over: the host's buttons are the host's alone,
    // and only the user on the host seat hosts it.
    set(context, "templateModel", "isCurrentHost",
        !kind.seats.isEmpty() && qstrcmp(kind.seats.first().nick, "me") == 0);
    set(context, "templateModel", "currentStep", 0);
    set(context, "templateModel", "blindPKStep", 0);
    set(context, "templateModel", "nextStepBtnVisible", true);
    set(context, "templateModel", "startPKEnabled", false);

    // The seats. The user sits only where the room seats them from the
    // start (their own rooms): what they did in the room before (a seat, the
    // microphone's mute, the red packets sent there) stayed there.
    set(context, "RoomSeatAreaModel", "tempType", kind.tempType);
    set(context, "RoomSeatAreaModel", "playType", kind.playType);
    set(context, "RoomSeatAreaModel", "functionCode", QString());
    setSeats(context, kind);
    const bool seated = std::any_of(kind.seats.begin(), kind.seats.end(),
                                    [](const Seat &seat) { return qstrcmp(seat.nick, "me") == 0; });
    set(context, "RoomToolBarQmlModel", "upSeatVisible", !seated);
    set(context, "RoomToolBarQmlModel", "downSeatVisible", seated);
    set(context, "RoomToolBarQmlModel", "micMute", false);
    set(context, "redPacketEntryQmlModel", "visible", false);
    set(context, "redPacketEntryQmlModel", "packetCount", 0);
    set(context, "redPacketEntryQmlModel", "countDown", QString());
    set(context, "redPacketEntryQmlModel", "bubbleVisible", false);
    set(context, "boxEntryQmlModel", "visible", false);
    set(context, "TreasureEntryQmlModel", "opened", false);
    set(context, "TreasureEntryQmlModel", "countText", QStringLiteral("04:30"));

    // The notice, the helper and the background.
    set(context, "RoomNoticeAreaQmlModel", "notice", noticeOf(room));
    if (auto *helper = qobject_cast<RoomMsgListModel *>(object(context, "playAreaMsgListModel"))) {
        helper->clear();
        helper->appendPureText(helperTextOf(room), QStringLiteral("#FF16AEF0"));
    }
    set(context, "RoomLeftQmlModel", "backImage", backgroundOf(room));
}

} // namespace RoomKinds
