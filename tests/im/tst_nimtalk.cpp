// The NIM back-end's one-to-one side against the simulated IM service:
// sending with the extension JSON, acknowledgements, received messages,
// system messages, read receipts, history, sessions and unread counts, and
// the exact JSON texts the library writes.
#include <ImJson.h>
#include <NimIM.h>
#include <NimSimControl.h>
#include <NimSimTalk.h>

#include "ImTestSupport.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <mutex>
#include <thread>

namespace {

// QJsonObject keeps its members in key order, so the text is compact with sorted members.
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Text that is not a JSON object yields an empty object.
QJsonObject objectOf(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// JSON nested far deeper than any reader takes (jsoncpp stops at 1000).
QString deep(int levels = 5000)
{
    // The brackets balance, so depth is the only fault: 5000 gives 5000 '[' followed by 5000 ']'.
    return QString(levels, '[') + QString(levels, ']');
}

// The extension argument of the send calls: an object whose "ext" and "payload" members are texts
// that hold JSON themselves.
QString extension(const QString &ext, const QString &payload)
{
    return compact(QJsonObject{{"ext", ext}, {"payload", payload}});
}

// What a done(int, QString) received, and where.
struct SendAnswer {
    // Guards every field, since done() can be called on a thread other than the test's.
    std::mutex mutex;
    int calls = 0;
    int code = 0;
    QString id;
    // Where done ran, compared with workerThread() by the tests.
    std::thread::id thread;
    bool onSimThread = false;

    // The returned callback keeps a pointer to this SendAnswer, so it must outlive the send's
    // answer; the tests wait for settled() before it goes out of scope.
    std::function<void(int, QString)> done()
    {
        return [this](int c, QString i) {
            std::lock_guard<std::mutex> lock(mutex);
            ++calls;
            code = c;
            id = i;
            thread = std::this_thread::get_id();
            onSimThread = nimsim_on_sim_thread();
        };
    }
    // Only the count is read under the lock; the other fields are read after settled(), once no
    // more answers can come.
    int count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
};

// The c2cMessage signals of the back-end, collected on the thread that emits them.
struct C2CSignals {
    std::mutex mutex;
    QList<QPair<C2CMessage, QString>> list;

    // With Qt::DirectConnection the lambda runs on the emitting thread as the signal is emitted,
    // and having im as context drops the connection when that NimIM is destroyed.
    void attach(NimIM *im)
    {
        QObject::connect(
                im, &IMInterface::c2cMessage, im,
                [this](C2CMessage type, QString body) {
                    std::lock_guard<std::mutex> lock(mutex);
                    list.append({type, body});
                },
                Qt::DirectConnection);
    }
    // Returns a copy, so the caller can read it without holding the lock.
    QList<QPair<C2CMessage, QString>> taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return list;
    }
};

// What the done of GetSessionMsgs, GetSessionList or QuerySessionMsgById received.
template <class... Args> struct Answer {
    std::mutex mutex;
    int calls = 0;
    std::tuple<Args...> args;
    bool onWorkerOnly = true;
};

// Members that sendKinds requires to be absent from the message JSON the back-end hands the
// service.
const QStringList kServiceOnlyMembers{"from_client_type", "from_device_id", "from_nick", "server_msg_id",
                                      "third_party_callback_ext"};

} // namespace

// Each test gets a fresh simulated service and a new NimIM, initialised in m_dir and logged in as
// "me", with its c2cMessage signals collected in m_signals.
class TestNimTalk : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Reset between tests; unansweredSendIsDroppedAtUninit destroys it itself to check what the
    // destruction releases.
    std::unique_ptr<NimIM> m_im;
    C2CSignals m_signals;

    NimIM *im() { return m_im.get(); }

    // Every answer of the service so far has run on the worker.
    bool settled() { return settle(m_im.get(), nimsim_wait_idle); }

    // Posts a task to the worker and reads the thread id it ran on; if ready(future) is false, a
    // default-constructed id is returned, which stands for no thread.
    std::thread::id workerThread()
    {
        std::promise<std::thread::id> id;
        std::future<std::thread::id> future = id.get_future();
        m_im->PostTask([&id] { id.set_value(std::this_thread::get_id()); });
        return ready(future) ? future.get() : std::thread::id();
    }

    // The message JSON of the latest send handed to the service.
    QJsonObject lastSent()
    {
        // The json_msg argument of the last nim_talk_send_msg call parsed as an object, empty if
        // no send was made.
        return objectOf(nimsim::lastArgs("nim_talk_send_msg")["json_msg"].toString());
    }

    // Any kind other than "text" or "image" sends a sticker. The text and the image path are
    // non-ASCII, so sendKinds can check that they reach the service as UTF-8.
    bool send(const QString &kind, const QString &ext, std::function<void(int, QString)> done)
    {
        if (kind == "text")
            return im()->SendText("u1", "你好", ext, std::move(done), P2P);
        if (kind == "image")
            return im()->SendImage("u1", "/tmp/图片.png", 640, 480, ext, std::move(done));
        return im()->SendSticker("u1", "a", "b", ext, std::move(done));
    }

    // Puts a message straight into the simulated service's history, with no send through the
    // back-end.
    static void store(const QJsonObject &msg)
    {
        nimsim_talk_store(compact(msg).toUtf8().constData());
    }

private slots:
    // m_signals outlives each NimIM: its list is cleared and it attaches to the new instance,
    // while the connection to the old instance ended when that instance was destroyed.
    void init()
    {
        nimsim_reset();
        nimsim_talk_clear();
        m_im = std::make_unique<NimIM>();
        m_im->Init(ImEnv(0), m_dir.path());
        // The service takes the latest login's account as the client's own.
        m_im->Login("me", "token", nullptr);
        m_signals.list.clear();
        m_signals.attach(m_im.get());
    }

    // m_im can already be null here, since unansweredSendIsDroppedAtUninit uninitialises and
    // resets it itself.
    void cleanup()
    {
        if (m_im) {
            m_im->Uninit();
            m_im.reset();
        }
    }

    // Each kind's msg_type, body, attachment text and local path as the service must receive them;
    // the image's attachment carries its 640 by 480 size.
    void sendKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("msgType");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("attach");
        QTest::addColumn<QString>("localPath");
        QTest::newRow("text") << "text" << 0 << "你好" << "" << "";
        QTest::newRow("image") << "image" << 1 << ""
                               << R"({"ext":"","h":480,"md5":"","name":"","size":0,"upload_tag":"nim_default_im","url":"","w":640})"
                               << "/tmp/图片.png";
        QTest::newRow("sticker") << "sticker" << 100 << "贴图消息"
                                 << R"({"data":{"catalog":"a","chartlet":"b"},"type":3})"
                                 << "";
    }

    // One send of each kind with push on and an empty extension: done is called once, with code
    // 200 and the message's client id, on the worker and not on the service's thread.
    void sendKinds()
    {
        QFETCH(QString, kind);
        QFETCH(int, msgType);
        QFETCH(QString, body);
        QFETCH(QString, attach);
        QFETCH(QString, localPath);
        SendAnswer answer;
        // before and after bracket the send in whole seconds, for the message-time check below.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QVERIFY(send(kind, extension("{}", R"({"push":true})"), answer.done()));
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        QVERIFY(settled());

        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.code, 200);
        // 36 UUID characters plus the two braces, e.g. "{" + 8-4-4-4-12 hex digits + "}" is 38
        // characters.
        QCOMPARE(answer.id.size(), 38);
        QVERIFY(answer.id.startsWith('{') && answer.id.endsWith('}'));
        QVERIFY(!QUuid(answer.id).isNull());
        QCOMPARE(answer.thread, workerThread());
        QVERIFY(!answer.onSimThread);

        const QString sentText = nimsim::lastArgs("nim_talk_send_msg")["json_msg"].toString();
        QVERIFY2(!sentText.contains("\\u"), qPrintable(sentText)); // UTF-8, not escapes
        const QJsonObject sent = lastSent();
        QCOMPARE(sent["client_msg_id"].toString(), answer.id);
        QCOMPARE(sent["to_accid"].toString(), QStringLiteral("u1"));
        QCOMPARE(sent["to_type"].toInt(), 0);
        QCOMPARE(sent["msg_type"].toInt(), msgType);
        QCOMPARE(sent["msg_body"].toString(), body);
        QCOMPARE(sent["msg_attach"].toString(), attach);
        QCOMPARE(sent["local_res_path"].toString(), localPath);
        QCOMPARE(sent["msg_sub_type"].toInt(), 0);
        QCOMPARE(sent["push_enable"].toInt(), 1);
        QCOMPARE(sent["push_payload"].toString(), QStringLiteral(R"({"push":true})"));
        QVERIFY(!sent.contains("server_ext")); // "{}" is an empty extension
        for (const QString &member : kServiceOnlyMembers)
            QVERIFY2(!sent.contains(member), qPrintable(member));
        QVERIFY(sent["thread_info"].isObject());

        // Whole seconds times 1000, carried whole beyond 32 bits.
        const qint64 time = qint64(sent["time"].toDouble());
        // For example, a send at 1700000000 seconds stamps 1700000000000: a whole multiple of
        // 1000, inside [before, after] once divided, and above 4294967295.
        QCOMPARE(time % 1000, 0);
        QVERIFY(time / 1000 >= before && time / 1000 <= after);
        QVERIFY(time > qint64(0xFFFFFFFFLL));
        QVERIFY(sentText.contains(QString::number(time)));

        // No extension JSON and no progress reporting are handed to the service.
        QCOMPARE(nimsim::lastArgs("nim_talk_send_msg")["json_extension"].toString(), QString());
        QCOMPARE(nimsim::lastArgs("nim_talk_send_msg")["progress"].toBool(), false);
    }

    // How the extension's ext and payload become the message's push_enable, push_payload and
    // server_ext. A server extension is rewritten compact with sorted members: { "b": 1, "a": "中"
    // } becomes {"a":"中","b":1}.
    void extensionSetting_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("pushEnable");
        QTest::addColumn<QString>("pushPayload");
        QTest::addColumn<QString>("serverExt"); // empty: no "server_ext"
        QTest::newRow("push off") << "{}" << R"({"push":false,"title":"t"})" << 0
                                  << R"({"push":false,"title":"t"})" << "";
        // Reading "push" adds it to the payload, as the SDK's payload then carries it.
        QTest::newRow("no push member") << "{}" << R"({"sound":"a"})" << 0 << R"({"push":null,"sound":"a"})" << "";
        QTest::newRow("push null") << "{}" << R"({"push":null})" << 0 << R"({"push":null})" << "";
        QTest::newRow("server extension") << R"({ "b": 1, "a": "中" })" << R"({"push":true})" << 1
                                          << R"({"push":true})" << R"({"a":"中","b":1})";
        QTest::newRow("extension a number") << "5" << "{}" << 0 << R"({"push":null})" << "5";
        // A number is a boolean as jsoncpp reads it.
        QTest::newRow("push 1") << "{}" << R"({"push":1})" << 1 << R"({"push":1})" << "";
        QTest::newRow("push 0") << "{}" << R"({"push":0})" << 0 << R"({"push":0})" << "";
        // 0.5 is non-zero, so it reads as true and push_enable is 1, while the payload keeps 0.5
        // as written.
        QTest::newRow("push a fraction") << "{}" << R"({"push":0.5})" << 1 << R"({"push":0.5})" << "";
    }

    void extensionSetting()
    {
        QFETCH(QString, ext);
        QFETCH(QString, payload);
        QFETCH(int, pushEnable);
        QFETCH(QString, pushPayload);
        QFETCH(QString, serverExt);
        SendAnswer answer;
        QVERIFY(im()->SendText("u1", "hi", extension(ext, payload), answer.done(), P2P));
        QVERIFY(settled());
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.code, 200);
        const QJsonObject sent = lastSent();
        // The default -1 makes a missing push_enable fail every row.
        QCOMPARE(sent["push_enable"].toInt(-1), pushEnable);
        QCOMPARE(sent["push_payload"].toString(), pushPayload);
        // Both checks are needed: contains() alone would pass a present but wrong server_ext, and
        // toString() alone could not tell a missing member from an empty one.
        QCOMPARE(sent.contains("server_ext"), !serverExt.isEmpty());
        QCOMPARE(sent["server_ext"].toString(), serverExt);
    }

    // An extension that cannot make the message setting sends nothing and
    // files nothing: done hears of it once, on the worker, with no id.
    void malformedExtension_data()
    {
        // Each row sends one malformed extension with one kind of message.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("extJson");
        // Each case is a whole extension text; the deep cases put the over-deep nesting inside
        // ext, inside payload, or in the extension itself.
        const QList<QPair<const char *, QString>> cases{
                {"ext missing", compact({{"payload", R"({"push":true})"}})},
                {"payload missing", compact({{"ext", "{}"}})},
                {"ext empty", extension("", R"({"push":true})")},
                {"payload empty", extension("{}", "")},
                {"ext not JSON", extension("{oops", "{}")},
                {"payload not JSON", extension("{}", "push=true")},
                {"ext with trailing text", extension("{} x", "{}")},
                {"payload an array", extension("{}", "[true]")},
                {"payload a text", extension("{}", R"("push")")},
                {"payload null", extension("{}", "null")},
                {"push a text", extension("{}", R"({"push":"yes"})")},
                {"push an array", extension("{}", R"({"push":[true]})")},
                {"push an object", extension("{}", R"({"push":{}})")},
                {"ext nested too deep", extension(deep(), "{}")},
                {"payload nested too deep", extension("{}", "{\"a\":" + deep() + "}")},
                {"extension nested too deep", "{\"ext\":" + deep() + "}"},
                {"ext not a text", compact({{"ext", QJsonObject()}, {"payload", "{}"}})},
                {"extension not JSON", "not json"},
                {"extension an array", R"(["{}","{}"])"},
                {"extension empty", ""},
        };
        // 20 cases for each of the three kinds, 60 rows in all.
        for (const char *kind : {"text", "image", "sticker"}) {
            for (const auto &c : cases)
                QTest::addRow("%s: %s", kind, c.first) << kind << c.second;
        }
    }

    // send() still returns true for a refused extension; the refusal comes only through done. The
    // second send has no done, and the refusal it leads to has no callback to report to.
    void malformedExtension()
    {
        QFETCH(QString, kind);
        QFETCH(QString, extJson);
        SendAnswer refused;
        QVERIFY(send(kind, extJson, refused.done()));
        QVERIFY(send(kind, extJson, nullptr));
        QVERIFY(settled());
        // Neither refused send reaches the service.
        QCOMPARE(nimsim_call_count("nim_talk_send_msg"), 0);
        QCOMPARE(refused.count(), 1);
        QVERIFY(refused.code != 200);
        QCOMPARE(refused.id, QString());
        QCOMPARE(refused.thread, workerThread());

        // Nothing was filed that a later send's answer could reach.
        SendAnswer good;
        // A later good send is answered on its own, and the refused done is not called again, so
        // no stale entry is left to receive that answer.
        QVERIFY(send(kind, extension("{}", "{}"), good.done()));
        QVERIFY(settled());
        QCOMPARE(good.count(), 1);
        QCOMPARE(good.code, 200);
        QCOMPARE(refused.count(), 1);
    }

    // code is the answer the service sends later, or before the send call returns; storedStatus is
    // the log_status the simulated service keeps in u1's history for that code.
    void acknowledgement_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("storedStatus");
        QTest::newRow("later, 200") << int(NIMSIM_ANSWER_LATER) << 200 << 6;
        QTest::newRow("later, refused") << int(NIMSIM_ANSWER_LATER) << 408 << 5;
        // The callback is filed before the service has the message.
        QTest::newRow("before the send returns") << int(NIMSIM_ANSWER_BEFORE_RETURN) << 200 << 6;
    }

    // Two sends to different peers are in flight at once; each done gets its own answer and id,
    // and u1's history holds only the first message, sent from "me".
    void acknowledgement()
    {
        QFETCH(int, mode);
        QFETCH(int, code);
        QFETCH(int, storedStatus);
        nimsim_set_answer("nim_talk_send_msg", mode, code);
        SendAnswer first, second;
        QVERIFY(im()->SendText("u1", "one", extension("{}", "{}"), first.done(), P2P));
        QVERIFY(im()->SendText("u2", "two", extension("{}", "{}"), second.done(), P2P));
        QVERIFY(settled());
        QCOMPARE(first.count(), 1);
        QCOMPARE(second.count(), 1);
        QCOMPARE(first.code, code);
        QCOMPARE(second.code, code);
        QVERIFY(first.id != second.id);
        const QJsonArray history = QJsonDocument::fromJson(nimsim_talk_history("u1")).array();
        QCOMPARE(history.size(), 1);
        QCOMPARE(history[0].toObject()["client_msg_id"].toString(), first.id);
        QCOMPARE(history[0].toObject()["from_id"].toString(), QStringLiteral("me"));
        QCOMPARE(history[0].toObject()["log_status"].toInt(), storedStatus);

        // A repeated or unknown acknowledgement calls nothing.
        QVERIFY(nimsim::deliver("talk_ack", {{"talk_id", "u1"}, {"msg_id", first.id}, {"rescode", 200}}));
        // An empty message id matches no filed send.
        QVERIFY(nimsim::deliver("talk_ack", {{"talk_id", "u1"}, {"msg_id", ""}, {"rescode", 200}}));
        QVERIFY(settled());
        QCOMPARE(first.count(), 1);
    }

    // The held answer never arrives. While the done is filed, the tracker has two owners; after
    // Uninit and reset only the test's copy is left, so the done was released without being
    // called.
    void unansweredSendIsDroppedAtUninit()
    {
        nimsim_set_answer("nim_talk_send_msg", NIMSIM_ANSWER_HOLD, -1);
        auto tracker = std::make_shared<int>(0);
        std::atomic<bool> called{false};
        QVERIFY(im()->SendText(
                "u1", "hi", extension("{}", "{}"), [tracker, &called](int, QString) { called = true; }, P2P));
        QCOMPARE(tracker.use_count(), 2); // filed, waiting
        m_im->Uninit();
        // Nothing is left to release, because the service dropped the held answer at Uninit.
        QCOMPARE(nimsim_release("nim_talk_send_msg"), 0); // the service dropped it with the SDK
        m_im.reset();
        QCOMPARE(tracker.use_count(), 1);
        QVERIFY(!called);
    }

    // Which feature values make a received message reach the client as a signal; 1 and 5 do not.
    void receivedFeatures_data()
    {
        QTest::addColumn<int>("feature");
        QTest::addColumn<bool>("emitted");
        QTest::newRow("0 live") << 0 << true;
        QTest::newRow("1 offline") << 1 << false;
        QTest::newRow("2 roamed") << 2 << true;
        QTest::newRow("3 own other device") << 3 << true;
        QTest::newRow("4 from the service") << 4 << true;
        QTest::newRow("5 unknown") << 5 << false;
    }

    // The signal's JSON gains to_accid from the logged-in account and talk_id from the sender,
    // neither of which is in the delivered message.
    void receivedFeatures()
    {
        QFETCH(int, feature);
        QFETCH(bool, emitted);
        const QJsonObject msg{{"from_id", "u1"}, {"msg_body", "hi"}, {"client_msg_id", "c1"}};
        QVERIFY(nimsim_talk_receive(compact(msg).toUtf8().constData(), feature, 1));
        QVERIFY(settled());
        const auto got = m_signals.taken();
        QCOMPARE(got.size(), emitted ? 1 : 0);
        if (emitted) {
            QCOMPARE(got[0].first, C2CMessage::Received);
            const QJsonObject body = objectOf(got[0].second);
            QCOMPARE(body["from_id"].toString(), QStringLiteral("u1"));
            QCOMPARE(body["to_accid"].toString(), QStringLiteral("me"));
            QCOMPARE(body["talk_id"].toString(), QStringLiteral("u1"));
            QCOMPARE(body["msg_body"].toString(), QStringLiteral("hi"));
            QCOMPARE(body["client_msg_id"].toString(), QStringLiteral("c1"));
        }
        QCOMPARE(nimsim_talk_unread("u1"), 1); // stored either way
    }

    // Each row delivers a raw report and expects the exact signal text. Members come out sorted,
    // inner JSON texts are rewritten compact ("[1, 2]" becomes "[1,2]", "[ 3 ]" becomes "[3]"),
    // 18446744073709551615 keeps all its digits, and a read receipt's time comes out as a text.
    void jsonTexts_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("body");
        QTest::newRow("message")
                << "talk_receive"
                << R"({"feature":0,"rescode":200,"content":{"to_type":0,"to_accid":"me","from_id":"u1","time":1700000000000,"msg_type":0,"msg_body":"你好\n","client_msg_id":"c1","server_msg_id":42,"log_status":1,"push_enable":1,"server_ext":"[1, 2]","thread_info":{"reply_msg_time":18446744073709551615}}})"
                << int(C2CMessage::Received)
                << R"({"client_msg_id":"c1","from_client_type":0,"from_device_id":"","from_id":"u1","from_nick":"","local_res_path":"","log_status":1,"log_sub_status":0,"msg_attach":"","msg_body":"你好\n","msg_sub_type":0,"msg_type":0,"push_enable":1,"res_id":"","server_ext":"[1,2]","server_msg_id":42,"talk_id":"","third_party_callback_ext":"","thread_info":{"deleted":0,"reply_msg_from_account":"","reply_msg_id_client":"","reply_msg_id_server":0,"reply_msg_time":18446744073709551615,"replymsg_to_account":"","thread_msg_from_account":"","thread_msg_id_client":"","thread_msg_id_server":0,"thread_msg_time":0,"thread_msg_to_account":""},"time":1700000000000,"to_accid":"me","to_type":0})";
        QTest::newRow("system message")
                << "sysmsg"
                << R"({"rescode":200,"feature":0,"total_unread_count":0,"content":{"to_account":"me","from_account":"u1","msg_type":5,"attach":"[1]","msg":"加好友","client_msg_id":"s1","msg_time":1700000000123,"msg_id":77,"log_status":0,"push_enable":1,"push_payload":"[ 3 ]","custom_apns_text":"hi"}})"
                << int(C2CMessage::System)
                << R"({"attach":"[1]","client_msg_id":"s1","custom_apns_text":"hi","from_account":"u1","log_status":0,"msg":"加好友","msg_id":77,"msg_time":1700000000123,"msg_type":5,"push_enable":1,"push_payload":"[3]","to_account":"me"})";
        // Members missing from a system message come out with empty or zero values, except
        // push_enable and push_payload, which stay out.
        QTest::newRow("system message without settings")
                << "sysmsg" << R"({"content":{"from_account":"u1","msg_type":1}})" << int(C2CMessage::System)
                << R"({"attach":"","client_msg_id":"","from_account":"u1","log_status":0,"msg":"","msg_id":0,"msg_time":0,"msg_type":1,"to_account":""})";
        // Inner JSON texts of the service that cannot be read count as absent.
        QTest::newRow("message with inner texts nested too deep")
                << "talk_receive"
                << QString(R"({"feature":0,"content":{"from_id":"u1","msg_body":"hi","server_ext":"%1",)"
                           R"("push_payload":"%1","force_push_list":"%1"}})")
                           .arg(deep())
                << int(C2CMessage::Received)
                << R"({"client_msg_id":"","from_client_type":0,"from_device_id":"","from_id":"u1","from_nick":"","local_res_path":"","log_status":0,"log_sub_status":0,"msg_attach":"","msg_body":"hi","msg_sub_type":0,"msg_type":0,"res_id":"","server_msg_id":0,"talk_id":"","third_party_callback_ext":"","thread_info":{"deleted":0,"reply_msg_from_account":"","reply_msg_id_client":"","reply_msg_id_server":0,"reply_msg_time":0,"replymsg_to_account":"","thread_msg_from_account":"","thread_msg_id_client":"","thread_msg_id_server":0,"thread_msg_time":0,"thread_msg_to_account":""},"time":0,"to_accid":"","to_type":0})";
        QTest::newRow("system message with a payload nested too deep")
                << "sysmsg" << QString(R"({"content":{"from_account":"u1","msg_type":1,"push_payload":"%1"}})").arg(deep())
                << int(C2CMessage::System)
                << R"({"attach":"","client_msg_id":"","from_account":"u1","log_status":0,"msg":"","msg_id":0,"msg_time":0,"msg_type":1,"to_account":""})";
        // A report that is not an object still gives a System signal with every member empty or
        // zero.
        QTest::newRow("system message report not an object")
                << "sysmsg" << "[1]" << int(C2CMessage::System)
                << R"({"attach":"","client_msg_id":"","from_account":"","log_status":0,"msg":"","msg_id":0,"msg_time":0,"msg_type":0,"to_account":""})";
        QTest::newRow("read receipt") << "msg_status_changed"
                                      << R"({"content":[{"status":7,"talk_id":"u1","msg_timetag":1700000000000}]})"
                                      << int(C2CMessage::ReadReceipt)
                                      << R"({"sessionId":"u1","timestamp":"1700000000000"})";
    }

    // Each report becomes exactly one signal of the expected type and text.
    void jsonTexts()
    {
        QFETCH(QString, event);
        QFETCH(QString, report);
        QFETCH(int, type);
        QFETCH(QString, body);
        QVERIFY(nimsim_deliver(event.toLatin1().constData(), report.toUtf8().constData(), 2));
        QVERIFY(settled());
        const auto got = m_signals.taken();
        QCOMPARE(got.size(), 1);
        QCOMPARE(int(got[0].first), type);
        QCOMPARE(got[0].second, body);
    }

    // Each entry is status:session:time. Of the status-7 entries with a time above 0, the newest
    // is reported, and the first one wins a tie. For "7:u1:100 6:u2:300 7:u3:200", u2 is out for
    // its status, so u3 at 200 beats u1 at 100.
    void readReceiptChoice_data()
    {
        QTest::addColumn<QString>("entries"); // status:session:time ...
        QTest::addColumn<QString>("receipt"); // empty: no signal
        QTest::newRow("newest status 7") << "7:u1:100 6:u2:300 7:u3:200"
                                         << R"({"sessionId":"u3","timestamp":"200"})";
        QTest::newRow("no status 7") << "6:u1:100 2:u2:300" << "";
        QTest::newRow("empty report") << "" << "";
        QTest::newRow("times of 0 or less") << "7:u1:0 7:u2:-5" << "";
        QTest::newRow("equal times: the first") << "7:u1:300 7:u2:300" << R"({"sessionId":"u1","timestamp":"300"})";
    }

    // Builds the report's content array from the entries; an empty entries text gives an empty
    // array.
    void readReceiptChoice()
    {
        QFETCH(QString, entries);
        QFETCH(QString, receipt);
        QJsonArray content;
        for (const QString &entry : entries.split(' ', Qt::SkipEmptyParts)) {
            const QStringList parts = entry.split(':');
            content.append(QJsonObject{{"status", parts[0].toInt()},
                                       {"talk_id", parts[1]},
                                       {"msg_timetag", parts[2].toLongLong()}});
        }
        QVERIFY(nimsim::deliver("msg_status_changed", {{"rescode", 200}, {"content", content}}));
        QVERIFY(settled());
        const auto got = m_signals.taken();
        QCOMPARE(got.size(), receipt.isEmpty() ? 0 : 1);
        if (!receipt.isEmpty()) {
            QCOMPARE(got[0].first, C2CMessage::ReadReceipt);
            QCOMPARE(got[0].second, receipt);
        }
    }

    // The query asks for at most 20 messages, so 25 stored still answers 20.
    void sessionMsgs_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("answered");
        QTest::newRow("no history") << 0 << 0;
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("twenty") << 20 << 20;
        QTest::newRow("twenty-five") << 25 << 20;
    }

    // Messages alternate: even i are from "me" to u1, odd i from u1, with times 1700000001000,
    // 1700000002000 and so on. A u2 message is added to show that other sessions stay out of the
    // answer.
    void sessionMsgs()
    {
        QFETCH(int, stored);
        QFETCH(int, answered);
        for (int i = 1; i <= stored; ++i) {
            const bool mine = i % 2 == 0;
            store({{"from_id", mine ? "me" : "u1"},
                   {"to_accid", mine ? "u1" : "me"},
                   {"time", 1700000000000LL + i * 1000},
                   {"client_msg_id", QString("c%1").arg(i)}});
        }
        store({{"from_id", "u2"}, {"time", 1800000000000LL}}); // another session
        Answer<QString> answer;
        im()->GetSessionMsgs("u1", 123, "ignored", true, [&answer](QString json) {
            std::lock_guard<std::mutex> lock(answer.mutex);
            ++answer.calls;
            std::get<0>(answer.args) = json;
            answer.onWorkerOnly = !nimsim_on_sim_thread();
        });
        QVERIFY(settled());
        QCOMPARE(answer.calls, 1);
        QVERIFY(answer.onWorkerOnly);
        // The service is asked for u1 with limit 20 and anchor time 0 for these inputs, whatever
        // the 123 and the "ignored" arguments are.
        const QJsonObject args = nimsim::lastArgs("nim_msglog_query_msg_async");
        QCOMPARE(args["account_id"].toString(), QStringLiteral("u1"));
        QCOMPARE(args["to_type"].toInt(), 0);
        QCOMPARE(args["limit_count"].toInt(), 20);
        QCOMPARE(args["anchor_msg_time"].toInt(), 0);

        const QString json = std::get<0>(answer.args);
        // An empty history is answered with the text "null", not an empty array.
        if (answered == 0) {
            QCOMPARE(json, QStringLiteral("null"));
            return;
        }
        const QJsonArray messages = QJsonDocument::fromJson(json.toUtf8()).array();
        QCOMPARE(messages.size(), answered);
        // The newest first, as the service gives them.
        for (int i = 0; i < answered; ++i)
            QCOMPARE(messages[i].toObject()["client_msg_id"].toString(), QString("c%1").arg(stored - i));
        QVERIFY(messages[0].toObject().contains("server_msg_id")); // the full form, not the sending one
    }

    void sessionList_data()
    {
        QTest::addColumn<bool>("withSessions");
        QTest::newRow("none") << false;
        QTest::newRow("two") << true;
    }

    // u1 has two received messages, so its unread count is 2 and its last message is c2 at 6000.
    // u2 holds only an own message, so its count is 0. The total is 2, and u1 comes before u2
    // because its last message is newer.
    void sessionList()
    {
        QFETCH(bool, withSessions);
        if (withSessions) {
            store({{"from_id", "u1"}, {"time", 5000}, {"msg_body", "hi"}, {"client_msg_id", "c1"}});
            store({{"from_id", "u1"}, {"time", 6000}, {"msg_body", "又见"}, {"client_msg_id", "c2"}});
            store({{"from_id", "me"}, {"to_accid", "u2"}, {"time", 4000}, {"client_msg_id", "c3"}});
        }
        Answer<int, QString> answer;
        im()->GetSessionList([&answer](int unread, QString json) {
            std::lock_guard<std::mutex> lock(answer.mutex);
            ++answer.calls;
            answer.args = {unread, json};
        });
        QVERIFY(settled());
        QCOMPARE(answer.calls, 1);
        if (!withSessions) {
            // With no sessions the answer is a count of 0 and the text "null".
            QCOMPARE(answer.args, std::make_tuple(0, QStringLiteral("null")));
            return;
        }
        QCOMPARE(std::get<0>(answer.args), 2);
        QCOMPARE(std::get<1>(answer.args),
                 QStringLiteral(
                         R"([{"command":0,"extend_data":"","id":"u1","last_updated_msg":true,"msg_attach":"","msg_body":"又见","msg_client_id":"c2","msg_from_account":"u1","msg_status":1,"msg_sub_status":0,"msg_time":6000,"msg_type":0,"robot_session":false,"stick_top_info":{"create_time":0,"ext":"","top":false,"update_time":0},"top":false,"type":0,"unread_counts":2},)"
                         R"({"command":0,"extend_data":"","id":"u2","last_updated_msg":true,"msg_attach":"","msg_body":"","msg_client_id":"c3","msg_from_account":"me","msg_status":6,"msg_sub_status":0,"msg_time":4000,"msg_type":0,"robot_session":false,"stick_top_info":{"create_time":0,"ext":"","top":false,"update_time":0},"top":false,"type":0,"unread_counts":0}])"));
    }

    void queryById_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("body");
        QTest::newRow("stored") << "c1"
                                << "hi";
        QTest::newRow("unknown") << "nope"
                                 << "";
    }

    // An unknown id still gets one answer: an object with an empty body and no client id.
    void queryById()
    {
        QFETCH(QString, id);
        QFETCH(QString, body);
        store({{"from_id", "u1"}, {"time", 5000}, {"msg_body", "hi"}, {"client_msg_id", "c1"}});
        Answer<QString> answer;
        im()->QuerySessionMsgById("ignored", id, [&answer](QString json) {
            std::lock_guard<std::mutex> lock(answer.mutex);
            ++answer.calls;
            std::get<0>(answer.args) = json;
        });
        QVERIFY(settled());
        QCOMPARE(answer.calls, 1);
        QCOMPARE(nimsim::lastArgs("nim_msglog_query_msg_by_id_async")["client_msg_id"].toString(), id);
        const QJsonObject msg = objectOf(std::get<0>(answer.args));
        QCOMPARE(msg["msg_body"].toString(), body);
        QCOMPARE(msg["client_msg_id"].toString(), body.isEmpty() ? QString() : id);
    }

    // Every query is made with no done; only the history query's call count is checked, and it
    // still reaches the service once.
    void queriesWithoutDone()
    {
        store({{"from_id", "u1"}, {"time", 5000}, {"client_msg_id", "c1"}});
        im()->GetSessionList(nullptr);
        im()->GetSessionMsgs("u1", 0, QString(), false, nullptr);
        im()->QuerySessionMsgById(QString(), "c1", nullptr);
        im()->GetSessionMsgReadStatus(QString(), "{}", nullptr);
        QVERIFY(settled());
        QCOMPARE(nimsim_call_count("nim_msglog_query_msg_async"), 1);
    }

    // A message the client sent counts as read when its time is at or below the time the peer read
    // up to. Texts that are not JSON objects are answered without asking the service; an object
    // with members of the wrong types is asked about but answers false.
    void readStatus_data()
    {
        QTest::addColumn<qint64>("peerRead"); // 0: the peer has read nothing
        QTest::addColumn<QString>("msgJson");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("asked"); // the service was asked
        const QString own = R"({ "to_accid": "u1", "from_id": "me", "time": 2000, "client_msg_id": "c1" })";
        QTest::newRow("read by the peer") << qint64(2000) << own << true << true;
        QTest::newRow("read up to a later one") << qint64(9000) << own << true << true;
        QTest::newRow("not read yet") << qint64(1000) << own << false << true;
        QTest::newRow("received message") << qint64(9000) << R"({"from_id":"u1","to_accid":"me","time":2000})"
                                          << false << true;
        QTest::newRow("not JSON") << qint64(9000) << "{\"time\":" << false << false;
        QTest::newRow("an array") << qint64(9000) << "[1,2]" << false << false;
        QTest::newRow("a number") << qint64(9000) << "7" << false << false;
        QTest::newRow("empty") << qint64(9000) << "" << false << false;
        QTest::newRow("members of other types") << qint64(9000)
                                                << R"({"to_accid":{},"time":"2000","from_id":[1],"thread_info":5})"
                                                << false << true;
        QTest::newRow("nested too deep") << qint64(9000) << deep() << false << false;
        // Inner JSON texts that cannot be read count as absent.
        QTest::newRow("inner texts nested too deep")
                << qint64(2000)
                << QString(R"({"to_accid":"u1","from_id":"me","time":2000,"client_msg_id":"c1",)"
                           R"("server_ext":"%1","push_payload":"%1","force_push_list":"%1"})")
                           .arg(deep())
                << true << true;
    }

    // The peer's read time is set for u1 and applied before the query. answeredRead starts at the
    // opposite of the expected value, so a callback that never sets it fails.
    void readStatus()
    {
        QFETCH(qint64, peerRead);
        QFETCH(QString, msgJson);
        QFETCH(bool, read);
        QFETCH(bool, asked);
        store({{"from_id", "me"}, {"to_accid", "u1"}, {"time", 2000}, {"client_msg_id", "c1"}});
        QVERIFY(nimsim_talk_peer_read("u1", peerRead, 3));
        QVERIFY(settled());

        int calls = 0;
        QString answeredJson;
        bool answeredRead = !read;
        std::thread::id thread;
        // The lambda captures locals by reference, which is safe only because it is called before
        // GetSessionMsgReadStatus returns.
        im()->GetSessionMsgReadStatus("ignored", msgJson, [&](QString json, bool r) {
            ++calls;
            answeredJson = json;
            answeredRead = r;
            thread = std::this_thread::get_id();
        });
        // Answered before the call returned, on the caller's thread.
        QCOMPARE(calls, 1);
        QCOMPARE(thread, std::this_thread::get_id());
        QCOMPARE(answeredJson, msgJson);
        QCOMPARE(answeredRead, read);
        QCOMPARE(nimsim_call_count("nim_msglog_query_be_readed"), asked ? 1 : 0);
    }

    // The peer reading up to 2000 reaches the client as one ReadReceipt signal, and the stored
    // message takes log_status 7.
    void peerReadReachesClient()
    {
        store({{"from_id", "me"}, {"to_accid", "u1"}, {"time", 2000}, {"client_msg_id", "c1"}});
        QVERIFY(nimsim_talk_peer_read("u1", 2000, 0));
        QVERIFY(settled());
        const auto got = m_signals.taken();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].first, C2CMessage::ReadReceipt);
        QCOMPARE(got[0].second, QStringLiteral(R"({"sessionId":"u1","timestamp":"2000"})"));
        const QJsonArray history = QJsonDocument::fromJson(nimsim_talk_history("u1")).array();
        QCOMPARE(history[0].toObject()["log_status"].toInt(), 7);
    }

    // Only a text that reads as a JSON object is passed on; a readable message with an unreadable
    // inner text is passed on all the same.
    void reportReaded_data()
    {
        QTest::addColumn<QString>("msgJson");
        QTest::addColumn<bool>("passedOn");
        QTest::newRow("message") << R"({ "from_id": "u1", "time": 2000, "client_msg_id": "c1" })" << true;
        QTest::newRow("not JSON") << "{\"from_id\"" << false;
        QTest::newRow("an array") << R"(["u1"])" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("nested too deep") << deep() << false;
        QTest::newRow("inner text nested too deep")
                << QString(R"({"from_id":"u1","time":2000,"server_ext":"%1"})").arg(deep()) << true;
    }

    // No settled() wait: the service call is made before ReportSessionMsgReaded returns.
    void reportReaded()
    {
        QFETCH(QString, msgJson);
        QFETCH(bool, passedOn);
        im()->ReportSessionMsgReaded("ignored", msgJson);
        QCOMPARE(nimsim_call_count("nim_msglog_send_receipt_async"), passedOn ? 1 : 0);
        if (passedOn) {
            const QJsonObject args = nimsim::lastArgs("nim_msglog_send_receipt_async");
            QCOMPARE(args["json_msg"].toString(), msgJson); // the caller's text as it was
            QCOMPARE(args["has_cb"].toBool(), false);
        }
    }

    // Three unread messages from u1 and one from u2. Clearing u1 makes exactly two service calls
    // in this order, neither with a callback, before returning; then u1 has no unread messages,
    // each of its messages has log_status 2, and only u2's one message counts in the session list.
    void clearUnread()
    {
        for (int i = 1; i <= 3; ++i)
            store({{"from_id", "u1"}, {"time", 1000 * i}});
        store({{"from_id", "u2"}, {"time", 9000}});
        QCOMPARE(nimsim_talk_unread("u1"), 3);

        im()->ClearSessionMsgUnReadStatus("u1");

        const QJsonArray calls = nimsim::calls();
        QStringList names;
        for (const QJsonValue &call : calls) {
            const QString name = call.toObject()["name"].toString();
            // The filter leaves out the callback registrations made at Init.
            if ((name.startsWith("nim_session_") || name.startsWith("nim_msglog_")) && !name.contains("_reg_"))
                names << name;
        }
        QCOMPARE(names, QStringList({"nim_session_set_unread_count_zero_async", "nim_msglog_batch_status_read_async"}));
        const QJsonObject zero = nimsim::lastArgs("nim_session_set_unread_count_zero_async");
        QCOMPARE(zero["to_type"].toInt(), 0);
        QCOMPARE(zero["id"].toString(), QStringLiteral("u1"));
        QCOMPARE(zero["has_cb"].toBool(), false);
        const QJsonObject mark = nimsim::lastArgs("nim_msglog_batch_status_read_async");
        QCOMPARE(mark["account_id"].toString(), QStringLiteral("u1"));
        QCOMPARE(mark["to_type"].toInt(), 0);
        QCOMPARE(mark["has_cb"].toBool(), false);

        QCOMPARE(nimsim_talk_unread("u1"), 0);
        for (const QJsonValue &msg : QJsonDocument::fromJson(nimsim_talk_history("u1")).array())
            QCOMPARE(msg.toObject()["log_status"].toInt(), 2);
        Answer<int, QString> answer;
        im()->GetSessionList([&answer](int unread, QString json) {
            std::lock_guard<std::mutex> lock(answer.mutex);
            answer.args = {unread, json};
        });
        QVERIFY(settled());
        QCOMPARE(std::get<0>(answer.args), 1); // u2's
    }

    void writer_data()
    {
        QTest::addColumn<QString>("input"); // parsed with the library's reader
        QTest::addColumn<QString>("written");
        QTest::newRow("null") << "null"
                              << "null";
        QTest::newRow("members sorted, no spaces") << R"({ "b" : [1, 2], "a" : { "z": true, "y": null } })"
                                                   << R"({"a":{"y":null,"z":true},"b":[1,2]})";
        QTest::newRow("non-ASCII as UTF-8") << R"({"t":"\u8d34\u56fe 😀"})"
                                            << R"({"t":"贴图 😀"})";
        QTest::newRow("control characters escaped") << R"(["a\nb\\c\t"])" << R"(["a\nb\\c\t"])";
        QTest::newRow("64-bit") << "[-9223372036854775808,18446744073709551615]"
                                << "[-9223372036854775808,18446744073709551615]";
    }

    // write and writeUtf8 must give the same text for the same value.
    void writer()
    {
        QFETCH(QString, input);
        QFETCH(QString, written);
        Json::Value value;
        QVERIFY(ImJson::parse(input.toStdString(), &value));
        QCOMPARE(ImJson::write(value), written);
        QCOMPARE(QString::fromStdString(ImJson::writeUtf8(value)), written);
    }

    void readerRefuses_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("empty") << "";
        QTest::newRow("white space") << "  ";
        QTest::newRow("cut off") << R"({"a":)";
        QTest::newRow("trailing text") << "{} {}";
        QTest::newRow("nested too deep") << deep();
        QTest::newRow("nested too deep in an object") << "{\"a\":" + deep() + "}";
    }

    // The value starts as 5, not null, so the test proves a refused parse leaves it null.
    void readerRefuses()
    {
        QFETCH(QString, input);
        Json::Value value(5);
        QVERIFY(!ImJson::parse(input.toStdString(), &value));
        QVERIFY(value.isNull());
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestNimTalk)
#include "tst_nimtalk.moc"
