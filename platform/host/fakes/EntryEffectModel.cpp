/*
 * Creates the eight banner queue objects, each an EntryEffectModel named after its context name
 * and seeded with sample text and pictures for its banner. Property setters go through one
 * template that writes and notifies only on a real change, and every property shares the single
 * changed signal. The end of a view's run is only logged to the CallLog under the object's name.
 */
#include "EntryEffectModel.h"

#include "CallLog.h"
#include "HostContext.h"

namespace {

const QString kAvatar = QStringLiteral("qrc:/host/sample/avatar.png");
const QString kStar = QStringLiteral("qrc:/host/sample/user_star.png");

// Each queue with the sample event of the demo.
QObject *make(const char *name, QObject *parent)
{
    auto *model = new EntryEffectModel(QString::fromLatin1(name), parent);
    const QByteArray which(name);
    const QString who = QString::fromUtf8("星河");
    // Names without a branch here (the diamond level, list-one and gold-guard banners) get only
    // descname.
    if (which == "NobleEffectQmlModel") {
        model->setAva(kAvatar);
        model->setDescname(who);
        model->setBackImage(QStringLiteral("qrc:/resource/chatroom/effect/pic_approach_noble.png"));
    } else if (which == "CpEnterEffectQmlModel") {
        // The couple banner reads descName with a capital N, a member separate from the descname
        // set by the other branches.
        model->setAva1(kAvatar);
        model->setAva2(kStar);
        model->setDescName(QString::fromUtf8("星河 & 小鹿"));
        model->setBackImage(QStringLiteral("qrc:/resource/chatroom/effect/pic_approach_cp.png"));
    } else if (which == "PersonalEnterEffectQmlModel") {
        model->setDescname(who);
        model->setBackImage(QStringLiteral("qrc:/resource/chatroom/effect/pic_approach_personal.png"));
    } else if (which == "AnnouncementQmlModel") {
        model->setBackUrl(QStringLiteral("qrc:/resource/chatroom/effect/pic_announcement.png"));
        model->setAnnounText(QString::fromUtf8("今晚八点，深夜电台开播"));
    } else if (which == "WorldRedPacketQmlModel") {
        model->setBackImage(QStringLiteral("qrc:/resource/chatroom/effect/pic_world_redpacket.png"));
        model->setDescText(QString::fromUtf8("星河 在深夜电台发了一个世界红包"));
    } else {
        model->setDescname(who);
    }
    return model;
}

// Stringizing the one argument keeps the registered name and the name given to make() identical.
#define ENTRY_EFFECT_FAKE(Name) \
    Host::registerFake(#Name, [](QObject *parent) { return make(#Name, parent); })

// With &&, a false result from one registration skips every registration after it.
const bool kRegistered = ENTRY_EFFECT_FAKE(NobleEffectQmlModel)
    && ENTRY_EFFECT_FAKE(DiamondLvlQmlModel)
    && ENTRY_EFFECT_FAKE(CpEnterEffectQmlModel)
    && ENTRY_EFFECT_FAKE(PersonalEnterEffectQmlModel)
    && ENTRY_EFFECT_FAKE(ListOneEffectQmlModel)
    && ENTRY_EFFECT_FAKE(GoldguardEffectQmlModel)
    && ENTRY_EFFECT_FAKE(AnnouncementQmlModel)
    && ENTRY_EFFECT_FAKE(WorldRedPacketQmlModel);

} // namespace

EntryEffectModel::EntryEffectModel(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
    Q_UNUSED(kRegistered);
}

template <typename T>
void EntryEffectModel::assign(T &member, const T &value)
{
    // Writing an equal value returns without emitting, so a rewrite never wakes bindings; since
    // every property notifies through changed, one real change makes all of them re-read.
    if (member == value)
        return;
    member = value;
    emit changed();
}

void EntryEffectModel::setUserV2(bool v) { assign(m_userV2, v); }
void EntryEffectModel::setBackImage(const QString &v) { assign(m_backImage, v); }
void EntryEffectModel::setAva(const QString &v) { assign(m_ava, v); }
void EntryEffectModel::setAva1(const QString &v) { assign(m_ava1, v); }
void EntryEffectModel::setAva2(const QString &v) { assign(m_ava2, v); }
void EntryEffectModel::setDescname(const QString &v) { assign(m_descname, v); }
void EntryEffectModel::setDescName(const QString &v) { assign(m_descName, v); }
void EntryEffectModel::setLeftEffect(const QString &v) { assign(m_leftEffect, v); }
void EntryEffectModel::setRightEffect(const QString &v) { assign(m_rightEffect, v); }
void EntryEffectModel::setAnimatorDuration(int v) { assign(m_animatorDuration, v); }
void EntryEffectModel::setEffecttype(int v) { assign(m_effecttype, v); }
void EntryEffectModel::setBackUrl(const QString &v) { assign(m_backUrl, v); }
void EntryEffectModel::setAnnounText(const QString &v) { assign(m_announText, v); }
void EntryEffectModel::setDescText(const QString &v) { assign(m_descText, v); }

void EntryEffectModel::OnAnimatorFinished()
{
    // Only the call is logged, with m_name as the object; no next run is started here.
    CallLog::instance()->record(m_name, QStringLiteral("OnAnimatorFinished"));
}
