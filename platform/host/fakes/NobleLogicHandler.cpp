/*
 * Holds the noble state the client reads and writes: badge, message mode, barrage count, red point
 * and rank flag on the handler, plus two barrage lanes and one pop-up it makes as children. Every
 * setter goes through assign, so a change signal fires only when the value really changes. The
 * pop-up's button, requestPopup and openMyNobleH5 only record their call in CallLog. Showing the
 * pop-up or starting a lane is left to whoever writes visible or playing.
 */
#include "NobleLogicHandler.h"

#include "CallLog.h"
#include "HostContext.h"

QUORVEL_HOST_FAKE(nobleLogicHandler, NobleLogicHandler)

namespace {
// Sets a member and emits its change signal when the value differs.
template <typename Object, typename T>
void assign(Object *object, T &member, const T &value, void (Object::*changed)())
{
    if (member == value)
        return;
    member = value;
    (object->*changed)();
}
} // namespace

NobleBarrageLane::NobleBarrageLane(QObject *parent)
    : QObject(parent)
{
}

void NobleBarrageLane::setPlaying(bool playing) { assign(this, m_playing, playing, &NobleBarrageLane::playingChanged); }
void NobleBarrageLane::setContent(const QString &content) { assign(this, m_content, content, &NobleBarrageLane::contentChanged); }
void NobleBarrageLane::setSuper(bool super) { assign(this, m_super, super, &NobleBarrageLane::superChanged); }
void NobleBarrageLane::setAvatar(const QString &avatar) { assign(this, m_avatar, avatar, &NobleBarrageLane::avatarChanged); }
void NobleBarrageLane::setIcon(const QString &icon) { assign(this, m_icon, icon, &NobleBarrageLane::iconChanged); }
void NobleBarrageLane::setRank(const QString &rank) { assign(this, m_rank, rank, &NobleBarrageLane::rankChanged); }

// Starts hidden and not overdue, with a sample image and sample texts.
NoblePopup::NoblePopup(QObject *parent)
    : QObject(parent)
    , m_nobleImage(QStringLiteral("qrc:/host/sample/noble_icon.png"))
    , m_title(QString::fromUtf8("开通贵族，解锁专属表情"))
    , m_descTitle(QString::fromUtf8("尊享贵族特权"))
    , m_subTitle(QString::fromUtf8("开通任意等级贵族即可使用贵族专属表情、发送贵族弹幕"))
{
}

void NoblePopup::setVisible(bool visible) { assign(this, m_visible, visible, &NoblePopup::visibleChanged); }
void NoblePopup::setOverdue(bool overdue) { assign(this, m_overdue, overdue, &NoblePopup::overdueChanged); }
void NoblePopup::setNobleImage(const QString &image) { assign(this, m_nobleImage, image, &NoblePopup::nobleImageChanged); }
void NoblePopup::setTitle(const QString &title) { assign(this, m_title, title, &NoblePopup::titleChanged); }
void NoblePopup::setDescTitle(const QString &descTitle) { assign(this, m_descTitle, descTitle, &NoblePopup::descTitleChanged); }
void NoblePopup::setSubTitle(const QString &subTitle) { assign(this, m_subTitle, subTitle, &NoblePopup::subTitleChanged); }

void NoblePopup::onBtnClicked()
{
    // Records only; nothing is opened here.
    CallLog::instance()->record(QStringLiteral("nobleLogicHandler.noblePopup"), QStringLiteral("onBtnClicked"));
}

void NoblePopup::requestPopup(int page)
{
    // The requesting page goes into the log with the call; visible is not touched.
    CallLog::instance()->record(QStringLiteral("nobleLogicHandler.noblePopup"), QStringLiteral("requestPopup"), {page});
}

// The two lanes and the pop-up are children of the handler and are deleted with it.
NobleLogicHandler::NobleLogicHandler(QObject *parent)
    : QObject(parent)
    , m_nobleIcon(QStringLiteral("qrc:/host/sample/noble_icon.png"))
    , m_barrageAmount(QString::fromUtf8("剩余3条"))
    , m_barrage1(new NobleBarrageLane(this))
    , m_barrage2(new NobleBarrageLane(this))
    , m_noblePopup(new NoblePopup(this))
{
    // Sample barrages, idle until the room logic sets a lane playing.
    m_barrage1->setContent(QString::fromUtf8("今晚的歌单太好听了"));
    // The first lane is a super barrage of rank 7, the second a plain one of rank 3; both stay
    // idle, since playing starts false.
    m_barrage1->setSuper(true);
    m_barrage1->setAvatar(QStringLiteral("qrc:/host/sample/avatar.png"));
    m_barrage1->setIcon(QStringLiteral("qrc:/host/sample/noble_icon.png"));
    m_barrage1->setRank(QStringLiteral("7"));
    m_barrage2->setContent(QString::fromUtf8("主播晚上好"));
    m_barrage2->setAvatar(QStringLiteral("qrc:/host/sample/user_star.png"));
    m_barrage2->setIcon(QStringLiteral("qrc:/host/sample/noble_icon.png"));
    m_barrage2->setRank(QStringLiteral("3"));
}

// The badge starts as a super noble of rank 7, in mode 0, with the red point shown.
void NobleLogicHandler::setNobleIcon(const QString &icon) { assign(this, m_nobleIcon, icon, &NobleLogicHandler::nobleIconChanged); }
void NobleLogicHandler::setSuperNoble(bool superNoble) { assign(this, m_superNoble, superNoble, &NobleLogicHandler::superNobleChanged); }
void NobleLogicHandler::setSuperNobleRank(int rank) { assign(this, m_superNobleRank, rank, &NobleLogicHandler::superNobleRankChanged); }
void NobleLogicHandler::setMode(int mode) { assign(this, m_mode, mode, &NobleLogicHandler::modeChanged); }
void NobleLogicHandler::setBarrageAmount(const QString &amount) { assign(this, m_barrageAmount, amount, &NobleLogicHandler::barrageAmountChanged); }
void NobleLogicHandler::setShowRedPoint(bool show) { assign(this, m_showRedPoint, show, &NobleLogicHandler::showRedPointChanged); }
void NobleLogicHandler::setIsNoble(bool noble) { assign(this, m_isNoble, noble, &NobleLogicHandler::isNobleChanged); }

void NobleLogicHandler::openMyNobleH5()
{
    CallLog::instance()->record(QStringLiteral("nobleLogicHandler"), QStringLiteral("openMyNobleH5"));
}
