/*
 * Builds the data objects behind the room's notice rows and fills a message-list model with one
 * sample row for each notice kind. Each row is a NoticeRowData parented to the model. A kind's
 * sub-objects (noble content, gift-tree and new-year tips) are parented to their row, and all of
 * them are marked C++-owned. Every action a view triggers is recorded in the CallLog under the
 * owning model's name; join and follow clicks also set their flag the first time. A noble notice's
 * laid-out width is worked out again whenever the view writes a new maxWidth.
 */
#include "RoomNoticeRows.h"

#include "CallLog.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQmlEngine>

namespace {

const QString kTextContent = QStringLiteral("textContent");
const QString kTextColor = QStringLiteral("textColor");

// The row keeps its objects; the views only read them.
template<typename T>
T *kept(T *object)
{
    // CppOwnership stops the QML engine from deleting an object it receives through a QObject*
    // property, so the object's lifetime follows the Qt parent it was constructed with.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

ChatUser sampleHost()
{
    return {QStringLiteral("20001"), QStringLiteral("夜听主播"), QStringLiteral("qrc:/host/sample/user_moon.png"),
            QStringLiteral("#FFFFB600"), {}, {}, {}};
}

QVariantMap sampleGuardTag()
{
    return {{QStringLiteral("customizedName"), QStringLiteral("鹿鸣")},
            {QStringLiteral("textColour"), QStringLiteral("#FF69C5E4")},
            {QStringLiteral("fmName"), QStringLiteral("深夜")},
            {QStringLiteral("gold"), false},
            {QStringLiteral("iconUrl"), QStringLiteral("qrc:/host/sample/guard_tag.png")},
            {QStringLiteral("level"), 5}};
}

// A user's name inside the room logic's rich text.
QString highlighted(const QString &name)
{
    // The name is escaped before it is wrapped, so a name containing < or & shows as literal text
    // instead of adding markup. Only the fixed font tag is markup.
    return QStringLiteral("<font color=\"#FFFFF385\">%1</font>").arg(name.toHtmlEscaped());
}

} // namespace

NobleContentModel::NobleContentModel(QObject *parent)
    : FakeRowsModel({kTextContent, kTextColor}, parent)
{
}

void NobleContentModel::layOut(qreal maxWidth)
{
    // The view's row: the pieces at 16 pixels, 4, the noble badge (with a
    // super noble's rank, up to 64), 8, the link with its arrow; the view's
    // paddings (24) come off the width.
    QFont font(QStringLiteral("Alibaba PuHuiTi R"));
    font.setPixelSize(16);
    const QFontMetricsF metrics(font);
    // The fixed parts come first: 4 spacing, 64 for the widest badge, 8 spacing, the link text's
    // advance and 16 for its arrow. Then every piece's advance is added. For example, with a link
    // of 64 and pieces totalling 200, natural is 4+64+8+64+16+200 = 356.
    qreal natural = 4 + 64 + 8 + metrics.horizontalAdvance(QStringLiteral("前去围观")) + 16;
    for (int row = 0; row < count(); ++row)
        natural += metrics.horizontalAdvance(value(row, kTextContent).toString());
    // The width is capped by maxWidth minus the 24 of padding and never goes below zero. With
    // maxWidth 300 the 356 above becomes 276; with maxWidth 10 the cap is -14, so the width is 0.
    const qreal width = qMax<qreal>(0, qMin(natural, maxWidth - 24));
    // Both sides are shifted by 1 because qFuzzyCompare does not work near zero. An unchanged
    // width returns without emitting, so bindings on itemWidth are not stirred for nothing.
    if (qFuzzyCompare(width + 1, m_itemWidth + 1))
        return;
    m_itemWidth = width;
    emit itemWidthChanged();
}

NobleNoticeData::NobleNoticeData(const QString &owner, QObject *parent)
    : QObject(parent)
    , m_owner(owner)
    , m_content(kept(new NobleContentModel(this)))
{
}

void NobleNoticeData::setMaxWidth(qreal width)
{
    if (qFuzzyCompare(width + 1, m_maxWidth + 1))
        return;
    m_maxWidth = width;
    // The width is laid out before maxWidthChanged is emitted, so anything reacting to that signal
    // already sees the matching itemWidth.
    m_content->layOut(width);
    emit maxWidthChanged();
}

void NobleNoticeData::onItemClicked()
{
    CallLog::instance()->record(m_owner, QStringLiteral("onItemClicked"));
}

GiftTreeTipsData::GiftTreeTipsData(const QString &owner, QObject *parent)
    : QObject(parent)
    , m_owner(owner)
{
}

void GiftTreeTipsData::jumpH5()
{
    CallLog::instance()->record(m_owner, QStringLiteral("jumpH5"));
}

NewYearTipsData::NewYearTipsData(const QString &owner, QObject *parent)
    : QObject(parent)
    , m_owner(owner)
{
}

void NewYearTipsData::openH5()
{
    CallLog::instance()->record(m_owner, QStringLiteral("openH5"));
}

NoticeRowData::NoticeRowData(const QString &owner, QObject *parent)
    : ChatRowData(owner, parent)
    , m_owner(owner)
{
}

void NoticeRowData::onJoinClicked(const QVariant &uid, const QVariant &roomId)
{
    CallLog::instance()->record(m_owner, QStringLiteral("onJoinClicked"), {uid, roomId});
    // Only the first click sets the flag and emits. Later clicks are still recorded but change
    // nothing, so a join stays in effect.
    if (!joinedGurd) {
        joinedGurd = true;
        emit joinedGurdChanged();
    }
}

void NoticeRowData::onFollowClicked(const QVariant &uid)
{
    CallLog::instance()->record(m_owner, QStringLiteral("onFollowClicked"), {uid});
    // Works the same way as the join flag: once set, followed never returns to false through this
    // method.
    if (!followed) {
        followed = true;
        emit followedChanged();
    }
}

void NoticeRowData::onContentClick()
{
    CallLog::instance()->record(m_owner, QStringLiteral("onContentClick"));
}

void NoticeRowData::onEventMsgClick()
{
    CallLog::instance()->record(m_owner, QStringLiteral("onEventMsgClick"));
}

void NoticeRowData::onRewardHost()
{
    CallLog::instance()->record(m_owner, QStringLiteral("onRewardHost"));
}

void NoticeRowData::onGameClicked()
{
    CallLog::instance()->record(m_owner, QStringLiteral("onGameClicked"));
}

void appendSampleNotices(RoomMsgListModel *model)
{
    // The model's name becomes the owner of every row and sub-object, so the whole sample's calls
    // are recorded under that one name.
    const QString owner = model->name();
    const ChatUser host = sampleHost();
    const QString fan = QStringLiteral("星星不眨眼");
    // Each row is parented to the model and kept C++-owned, so the rows live exactly as long as
    // the model does.
    auto row = [&]() { return kept(new NoticeRowData(owner, model)); };

    NoticeRowData *noble = row();
    // The noble data is parented to its row rather than to the model, so it goes away together
    // with the row.
    auto *nobleModel = kept(new NobleNoticeData(owner, noble));
    nobleModel->backgroundColor = QStringLiteral("#FFFFC03B");
    nobleModel->canJump = true;
    // The rows are set here, before any view writes maxWidth, because only that later write runs
    // the width layout over them. The middle piece is the fan's name in its own color.
    nobleModel->content()->setRows({{{kTextContent, QStringLiteral("恭喜 ")}, {kTextColor, QStringLiteral("#FFE8E8E9")}},
                                    {{kTextContent, fan}, {kTextColor, QStringLiteral("#FFFFF385")}},
                                    {{kTextContent, QStringLiteral(" 开通了 公爵")}, {kTextColor, QStringLiteral("#FFE8E8E9")}}});
    noble->nobleModel = nobleModel;
    noble->superNoble = true;
    noble->superNobleRank = 3;
    noble->nobleIcon = QStringLiteral("qrc:/host/sample/noble_icon.png");
    // The first argument of appendRow is the kind name. Rows are appended in this order, so the
    // list shows the kinds in the order they are built here.
    model->appendRow("NobleTips", noble);

    NoticeRowData *guardTips = row();
    guardTips->guardTips = highlighted(fan) + QStringLiteral(" 成为了主播的守护");
    guardTips->guardTagModel = sampleGuardTag();
    model->appendRow("GuardTips", guardTips);

    NoticeRowData *guardCard = row();
    // The guard and follow cards show the same host user, but each card gets its own ChatUserData
    // parented to that card.
    guardCard->userInfo = kept(new ChatUserData(owner, host, guardCard));
    guardCard->roomId = QStringLiteral("20210001");
    model->appendRow("GuardCardMsg", guardCard);

    NoticeRowData *followCard = row();
    followCard->userInfo = kept(new ChatUserData(owner, host, followCard));
    model->appendRow("FollowedCardMsg", followCard);

    NoticeRowData *diamond = row();
    diamond->textStr = QStringLiteral("恭喜 %1 的钻石等级升至").arg(fan);
    diamond->giftUrl = QStringLiteral("qrc:/host/sample/diamond_level.png");
    model->appendRow("DiamondLevelMsg", diamond);

    NoticeRowData *event = row();
    event->frontIcon = QStringLiteral("qrc:/host/sample/noble_icon.png");
    event->textStr = highlighted(QStringLiteral("深夜电台")) + QStringLiteral(" 周末音乐节火热进行中，点击查看活动详情");
    event->rearIcon = QStringLiteral("qrc:/host/sample/room_party.png");
    model->appendRow("EventNoticeMsg", event);

    NoticeRowData *encourage = row();
    // The encourage card needs only the host's avatar, which is copied from the sample host.
    encourage->avaUrl = host.avatar;
    model->appendRow("EncourageHostMsg", encourage);

    NoticeRowData *game = row();
    game->gameResult = QStringLiteral("%1 在「你画我猜」中获得了第一名").arg(fan);
    game->gameId = QStringLiteral("1001");
    game->gameName = QStringLiteral("你画我猜");
    model->appendRow("GameResultMsg", game);

    NoticeRowData *guessEnd = row();
    guessEnd->gameContent = QStringLiteral("本轮结束，答案是「月亮」");
    guessEnd->gameMsgType = 1120;
    model->appendRow("GuessEndTipMsg", guessEnd);

    NoticeRowData *guessItem = row();
    guessItem->gameContent = QStringLiteral("「你画我猜」开始啦，快来一起玩吧");
    guessItem->gameMsgType = 1208;
    model->appendRow("GuessItemTipMsg", guessItem);

    NoticeRowData *giftTree = row();
    auto *tree = kept(new GiftTreeTipsData(owner, giftTree));
    tree->desc = highlighted(fan) + QStringLiteral(" 为礼物树浇了水，礼物树长大了");
    tree->jumpMsg = QStringLiteral("去看看");
    // The tips object is created with the row as its parent before being attached, so the row owns
    // it.
    giftTree->giftTreeTips = tree;
    model->appendRow("GiftTreeTips", giftTree);

    NoticeRowData *newYear = row();
    auto *tips = kept(new NewYearTipsData(owner, newYear));
    tips->content = QStringLiteral("新春活动：") + highlighted(QStringLiteral("集福卡")) + QStringLiteral(" 赢限定头像框");
    newYear->newYearTips = tips;
    model->appendRow("NewYearTips", newYear);

    // This row carries no data beyond the defaults; the kind name alone selects what the view
    // shows.
    model->appendRow("RemindListenSong", row());
}
