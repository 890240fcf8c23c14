#include "IM.h"

#include "IMTesting.h"
#include "NimIM.h"

#include <QThread>
#include <deque>
#include <mutex>

namespace {

// Owned by the facade: created by Init, destroyed by Uninit. Not locked: Init
// runs before and Uninit after every other use.
IMInterface *_backend = nullptr;

// Carries the back-end's signals over to the thread IM lives in. A signal
// emitted there is re-emitted at once; one emitted on another thread (the
// back-end's worker) is queued here, under a lock of our own, and re-emitted
// when that thread's event loop runs, in the order they came. Qt's own
// queued connection would do the same, but its hand-over happens inside Qt,
// where ThreadSanitizer cannot see it: with this queue every value that
// crosses threads does so visibly.
class ImRelay : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void post(std::function<void()> emitter)
    {
        if (QThread::currentThread() == thread()) {
            emitter();
            return;
        }
        bool wasEmpty = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            wasEmpty = m_queue.empty();
            m_queue.push_back(std::move(emitter));
        }
        // Posted without arguments: Qt's event carries nothing of ours. By
        // member, not by name: a name is looked up again on every post.
        if (wasEmpty)
            QMetaObject::invokeMethod(this, &ImRelay::deliver, Qt::QueuedConnection);
    }

private slots:
    void deliver()
    {
        std::deque<std::function<void()>> queue;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            queue.swap(m_queue);
        }
        for (const auto &emitter : queue)
            emitter();
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_queue;
};

// A child of IM, created by the first Init.
ImRelay *_relay = nullptr;

} // namespace

IM::IM()
    : QObject(nullptr)
{
}

IM::~IM() = default;

IM *IM::ins()
{
    static IM _instance;
    return &_instance;
}

void IM::Init(ImSdkType type, ImEnv env, QString dataDir)
{
    if (_backend) {
        qInfo("IM> sdk has been init.");
        return;
    }
    switch (type) {
    case Nim:
        qInfo("IM> sdk init NIM.");
        _backend = new NimIM;
        break;
    case Tencent:
        qInfo("IM> sdk init Tencent.");
        return;
    default:
        return;
    }

    // Signals emitted on the back-end's worker thread arrive on the thread IM
    // lives in, through the relay (queued there, in order).
    if (!_relay)
        _relay = new ImRelay(this);
    ImRelay *relay = _relay;
    connect(
            _backend, &IMInterface::commonEvent, this,
            [this, relay](CommonEvent e) { relay->post([this, e] { emit commonEvent(e); }); }, Qt::DirectConnection);
    connect(
            _backend, &IMInterface::networkStatus, this,
            [this, relay](NetWorkEvent e, int code) { relay->post([this, e, code] { emit networkStatus(e, code); }); },
            Qt::DirectConnection);
    connect(
            _backend, &IMInterface::c2cMessage, this,
            [this, relay](C2CMessage type, QString body) {
                relay->post([this, type, body] { emit c2cMessage(type, body); });
            },
            Qt::DirectConnection);
    connect(
            _backend, &IMInterface::chatRoomMessage, this,
            [this, relay](GroupMessage type, QString roomId, QString body, bool success) {
                relay->post([this, type, roomId, body, success] { emit chatRoomMessage(type, roomId, body, success); });
            },
            Qt::DirectConnection);
    connect(
            _backend, &IMInterface::rtsRoomCreated, this,
            [this, relay](bool b, QString msg) { relay->post([this, b, msg] { emit rtsRoomCreated(b, msg); }); },
            Qt::DirectConnection);

    _backend->Init(env, dataDir);
}

void IM::Uninit()
{
    qInfo("IM> sdk UnInit.");
    if (_backend) {
        _backend->Uninit();
        delete _backend;
        _backend = nullptr;
    }
    qInfo("IM> sdk Clean Up.");
}

void IM::Login(QString account, QString token, std::function<void(int, QString)> done)
{
    qInfo("IM> sdk login.");
    if (_backend)
        _backend->Login(account, token, done);
}

int IM::Logout(bool b)
{
    qInfo("IM> sdk logout.");
    return _backend ? _backend->Logout(b) : -1;
}

void IM::ChatRoomEnter(QString roomId, QString nick, QString avatar, QString ext, std::function<void(int)> done)
{
    if (_backend)
        _backend->ChatRoomEnter(roomId, nick, avatar, ext, done);
}

void IM::ChatRoomExit(QString roomId, std::function<void(int)> done)
{
    if (_backend)
        _backend->ChatRoomExit(roomId, done);
}

bool IM::SendText(QString receiver, QString text, QString ext, std::function<void(int, QString)> done,
                  SessionType type)
{
    return _backend ? _backend->SendText(receiver, text, ext, done, type) : false;
}

bool IM::SendImage(QString receiver, QString path, int width, int height, QString ext,
                   std::function<void(int, QString)> done)
{
    return _backend ? _backend->SendImage(receiver, path, width, height, ext, done) : false;
}

bool IM::SendSticker(QString receiver, QString catalog, QString chartlet, QString ext,
                     std::function<void(int, QString)> done)
{
    return _backend ? _backend->SendSticker(receiver, catalog, chartlet, ext, done) : false;
}

bool IM::SendCustomMsg(QString roomId, QString attachment, QString ext, std::function<void(int, QString)> done,
                       SessionType type)
{
    return _backend ? _backend->SendCustomMsg(roomId, attachment, ext, done, type) : false;
}

void IM::GetSessionList(std::function<void(int, QString)> done)
{
    if (_backend)
        _backend->GetSessionList(done);
}

void IM::GetSessionMsgs(QString sessionId, qint64 time, QString msgId, bool reverse,
                        std::function<void(QString)> done)
{
    if (_backend)
        _backend->GetSessionMsgs(sessionId, time, msgId, reverse, done);
}

void IM::QuerySessionMsgById(QString sessionId, QString msgId, std::function<void(QString)> done)
{
    if (_backend)
        _backend->QuerySessionMsgById(sessionId, msgId, done);
}

void IM::ReportSessionMsgReaded(QString sessionId, QString msgJson)
{
    if (_backend)
        _backend->ReportSessionMsgReaded(sessionId, msgJson);
}

void IM::GetSessionMsgReadStatus(QString sessionId, QString msgJson, std::function<void(QString, bool)> done)
{
    if (_backend)
        _backend->GetSessionMsgReadStatus(sessionId, msgJson, done);
}

void IM::ClearSessionMsgUnReadStatus(QString sessionId)
{
    if (_backend)
        _backend->ClearSessionMsgUnReadStatus(sessionId);
}

void IM::KickMember(qint64 roomId, QString account, QString notifyExt, std::function<void(qint64, int)> done)
{
    if (_backend)
        _backend->KickMember(roomId, account, notifyExt, done);
}

void IM::CreateRtsRoom(QString name)
{
    if (_backend)
        _backend->CreateRtsRoom(name);
}

void IM::SendRtsData(QString session, const std::string &data)
{
    if (_backend)
        _backend->SendRtsData(session, data);
}

IMInterface *imCurrentBackend()
{
    return _backend;
}

#include "IM.moc"
