#pragma once
// The room's microphone queues (context object "WaitListQmlModel"): the
// queue tabs (`btnNames`), one list of queued users per queue
// (`waitListModels`, each with its `seatType`) and the host's controls. C++
// because `waitListModels` is a list of list models, which a QML ListModel
// cannot hold.
#include "FakeRowsModel.h"

#include <QVariantList>

// One queue's users; the play area reads the queue's seat type from it.
class WaitQueueModel : public FakeRowsModel
{
    Q_OBJECT
    Q_PROPERTY(int seatType READ seatType CONSTANT)
public:
    WaitQueueModel(int seatType, QObject *parent);

    int seatType() const { return m_seatType; }

    // The roles of a queued user's row.
    static QStringList roles();

    // For the room logic's answers (answers/WaitListQmlModelAnswers.qml):
    // the queue empties, a user leaves it, a user goes to its top.
    Q_INVOKABLE void clearRows() { setRows({}); }
    Q_INVOKABLE void removeUser(const QVariant &uid);
    Q_INVOKABLE void moveToTop(const QVariant &uid);

private:
    int m_seatType;
};

class WaitListQmlModel : public QObject
{
    Q_OBJECT
    // Rows with btnName and btnType, one per queue.
    Q_PROPERTY(QObject *btnNames READ btnNames CONSTANT)
    // One WaitQueueModel per queue, in the order of btnNames.
    Q_PROPERTY(QVariantList waitListModels READ waitListModels CONSTANT)
    Q_PROPERTY(bool cleanBtnVisible READ cleanBtnVisible WRITE setCleanBtnVisible NOTIFY cleanBtnVisibleChanged)
    // The btnType of the companions' queue.
    Q_PROPERTY(int godMicBtn READ godMicBtn WRITE setGodMicBtn NOTIFY godMicBtnChanged)
    Q_PROPERTY(bool isDispatchRoom READ isDispatchRoom WRITE setIsDispatchRoom NOTIFY isDispatchRoomChanged)
    Q_PROPERTY(bool isHost READ isHost WRITE setIsHost NOTIFY isHostChanged)
    Q_PROPERTY(bool controlMicChecked READ controlMicChecked WRITE setControlMicChecked NOTIFY controlMicCheckedChanged)
    // The user may agree to and refuse queued users.
    Q_PROPERTY(bool allowAndCancelVible READ allowAndCancelVible WRITE setAllowAndCancelVible NOTIFY allowAndCancelVibleChanged)
    // 1: queued users wait to be agreed to; 2: they can be put on top.
    Q_PROPERTY(int personalSpeakType READ personalSpeakType WRITE setPersonalSpeakType NOTIFY personalSpeakTypeChanged)
public:
    explicit WaitListQmlModel(QObject *parent = nullptr);

    QObject *btnNames() const { return m_btnNames; }
    QVariantList waitListModels() const;
    bool cleanBtnVisible() const { return m_cleanBtnVisible; }
    void setCleanBtnVisible(bool visible);
    int godMicBtn() const { return m_godMicBtn; }
    void setGodMicBtn(int type);
    bool isDispatchRoom() const { return m_isDispatchRoom; }
    void setIsDispatchRoom(bool dispatch);
    bool isHost() const { return m_isHost; }
    void setIsHost(bool host);
    bool controlMicChecked() const { return m_controlMicChecked; }
    void setControlMicChecked(bool checked);
    bool allowAndCancelVible() const { return m_allowAndCancelVible; }
    void setAllowAndCancelVible(bool visible);
    int personalSpeakType() const { return m_personalSpeakType; }
    void setPersonalSpeakType(int type);

    // Empties the queue of that seat type.
    Q_INVOKABLE void onClear(const QVariant &listType);
    // The host switches mic control (companions may not queue while on).
    Q_INVOKABLE void setMicControlState();
    // action 0 agree, 1 refuse, 2 put on top.
    Q_INVOKABLE void onBtnClicked(const QVariant &action, const QVariant &listType, const QVariant &uid);
    Q_INVOKABLE void onAvaClicked(const QVariant &uid);

signals:
    // A user joined a queue.
    void sigUserAdd();

    void cleanBtnVisibleChanged();
    void godMicBtnChanged();
    void isDispatchRoomChanged();
    void isHostChanged();
    void controlMicCheckedChanged();
    void allowAndCancelVibleChanged();
    void personalSpeakTypeChanged();

private:
    FakeRowsModel *m_btnNames;
    QVector<WaitQueueModel *> m_queues;
    bool m_cleanBtnVisible = true;
    int m_godMicBtn = 2;
    bool m_isDispatchRoom = true;
    bool m_isHost = true;
    bool m_controlMicChecked = false;
    bool m_allowAndCancelVible = true;
    int m_personalSpeakType = 2;
};
