// The NIM back-end's chat rooms and real-time game sessions against the
// simulated IM service: entering with its token and time-out, leaving,
// removing members, room messages and their acknowledgements, notifications,
// and the games' conferences.
#include <ImJson.h>
#include <NimIM.h>
#include <NimIMTesting.h>
#include <NimSimChatRoom.h>

#include "ImTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <mutex>
#include <thread>

namespace {

// Drives the NimIM back-end against the simulated service reached through the nimsim functions.
// Each test starts from a reset simulation and a fresh NimIM made in init, and records every
// callback and signal as one text line through note, so a test compares the ordered list with
// expected strings. Before calling the back-end, a test sets how the simulator answers each call
// name (later, silent, hold); settle or QTRY_COMPARE then waits for the results. Qt log output is
// captured by SafeLog and standard output by StdoutCapture. The enter time-out length comes from
// the nimImSetEnterTimeout hook, so only tests that ask for a short time-out see it fire.
constexpr int kHour = 3600 * 1000;
// The call name of the token request that an enter makes before nim_chatroom_enter; tests pass it
// to nimsim_set_answer, nimsim_release and lastArgs.
const char *const kToken = "nim_plugin_chatroom_request_enter_async";

// Compares the running thread with the application's thread, so it needs the QCoreApplication that
// QTEST_GUILESS_MAIN creates. enterCallback uses it to tag a result as "gui" or "worker".
bool onGuiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The Qt log lines written while it is installed, from any thread.
class SafeLog
{
public:
    // All state is static and shared by every instance, so only one SafeLog may be alive at a
    // time. cleanup resets m_log before the next init makes a new one. The constructor clears the
    // previous test's lines under the lock before it installs the handler, and keeps the old
    // handler for the destructor.
    SafeLog()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_lines.clear();
        s_previous = qInstallMessageHandler(&SafeLog::handler);
    }
    // Puts back the handler that was installed before. The captured lines stay in the static list
    // until the next constructor clears them.
    ~SafeLog() { qInstallMessageHandler(s_previous); }
    // Returns a copy taken under the lock, so a test can read the lines while worker threads are
    // still logging.
    QStringList lines() const
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        return s_lines;
    }

private:
    // Ignores the message type and context and keeps only the text. The lock lets the worker and
    // simulator threads log at the same time as the test thread reads.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg)
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_lines << msg;
    }
    // Static inline members, so the free-function handler that qInstallMessageHandler requires can
    // reach them without an instance.
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

// Serialises to single-line UTF-8 JSON. tokenResults uses it to script the token answer, for
// example {"token":"t-1"}.
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// JSON nested far deeper than any reader takes (jsoncpp stops at 1000).
QString deep(int levels = 5000)
{
    // With the default of 5000 the result is 5000 '[' followed by 5000 ']': 10000 characters of
    // well-formed nested empty arrays. Tests use it as an enter extension and as a whole exit
    // report.
    return QString(levels, '[') + QString(levels, ']');
}

// The body of a room message with nothing readable in it.
const char *const kEmptyRoomMessage =
        R"({"anti_spam_content":"","anti_spam_enable":0,"anti_spam_using_yidun":1,"body":"","client_msg_id":"",)"
        R"("ext":"","history_save":1,"local_res_path":"","msg_attach":"","msg_sub_type":0,"msg_type":0,"res_id":"",)"
        R"("resend_flag":0,"third_party_callback_ext":""})";

} // namespace

// Qt Test runs each private slot in declaration order, with init before it and cleanup after it.
// Data functions named <slot>_data feed their rows to the slot of the same name through QFETCH.
class TestNimChatRoom : public QObject
{
    Q_OBJECT

    std::unique_ptr<NimIM> m_im;
    // Recreated by each init and reset by cleanup, so chatRoomLog sees only the current test's
    // lines.
    std::unique_ptr<SafeLog> m_log;
    // One temporary directory for the whole test object. Every test's NimIM gets it as its data
    // path in Init.
    QTemporaryDir m_dir;
    // Guards m_events, because callbacks and signals arrive on the worker and simulator threads
    // while the test thread reads.
    std::mutex m_mutex;
    QStringList m_events; // callbacks and signals, in the order they ran

    // Appends under the lock. The caller chooses the format, for example "enter 0" or "msg 1 5
    // {...} true".
    void note(const QString &event)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events << event;
    }
    // Returns a copy under the lock, so QTRY_COMPARE can poll it repeatedly while events still
    // arrive.
    QStringList events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

    // Creates and initialises a new back-end with ImEnv(0) and the temporary directory. It then
    // records its room-message and game-room signals through note; networkStatus is connected only
    // in hostileReports.
    NimIM *start()
    {
        m_im = std::make_unique<NimIM>();
        m_im->Init(ImEnv(0), m_dir.path());
        // Records "msg <type as int> <room> <body> <ok>". For example, a received message in room
        // 5 gives "msg 1 5 {...} true", and a refused acknowledgement gives "msg 0 ... false".
        connect(m_im.get(), &NimIM::chatRoomMessage, [this](GroupMessage type, QString room, QString body, bool ok) {
            note(QString("msg %1 %2 %3 %4").arg(int(type)).arg(room, body, ok ? "true" : "false"));
        });
        // Records "rts <ok> <text>", where the text is the message the back-end reports for the
        // game room.
        connect(m_im.get(), &NimIM::rtsRoomCreated,
                [this](bool ok, QString text) { note(QString("rts %1 %2").arg(ok ? "true" : "false", text)); });
        return m_im.get();
    }

    // Every closure the service has handed to the worker so far has run.
    void settle() { QVERIFY(::settle(m_im.get(), nimsim_wait_idle)); }

    // The returned closure records "<who> <code>", plus " gui" or " worker" when withThread is
    // set. The rows show which codes to expect: an outcome of 200 gives "enter 0", 408 gives
    // "enter 1", a time-out gives 2 and a token failure gives -1.
    std::function<void(int)> enterCallback(const QString &who, bool withThread = false)
    {
        return [this, who, withThread](int code) {
            note(QString("%1 %2").arg(who).arg(code) + (withThread ? (onGuiThread() ? " gui" : " worker") : ""));
        };
    }

    // Records "send <code> <client message id>". sendAcknowledgement builds the expected id from
    // the sent arguments.
    std::function<void(int, QString)> sendCallback()
    {
        return [this](int code, QString id) { note(QString("send %1 %2").arg(code).arg(id)); };
    }

    // Keeps only the captured lines that contain the marker text, in their original order, so
    // other Qt output never reaches the comparisons.
    QStringList chatRoomLog() const
    {
        QStringList lines = m_log->lines();
        // Erase-remove: remove_if moves the kept lines to the front, and erase drops the tail.
        lines.erase(std::remove_if(lines.begin(), lines.end(), [](const QString &l) { return !l.contains("云信"); }),
                    lines.end());
        return lines;
    }

private slots:
    // Reset the simulator first, so no answers, scripts or recorded calls leak in from the
    // previous test. The hook and the log must be in place before start, so the back-end made
    // there already uses them.
    void init()
    {
        nimsim_reset();
        // Time-outs fire only where a test asks for them (or calls the handler).
        nimImSetEnterTimeout([](int) { return kHour; });
        // Needs no lock: cleanup has already uninitialised and destroyed the previous back-end,
        // and the new one is not made until start.
        m_events.clear();
        m_log = std::make_unique<SafeLog>();
        start();
    }

    // Uninit runs before the back-end is destroyed. Resetting the log puts back the previous
    // message handler. Clearing the hook lets the default time-out length apply outside these
    // tests.
    void cleanup()
    {
        m_im->Uninit();
        m_im.reset();
        m_log.reset();
        nimImSetEnterTimeout(nullptr);
    }

    // Defined outside the class, like the other declared-only slots, because moc cannot read their
    // raw strings.
    void jsonWriter();

    // outcome is the code the simulator answers nim_chatroom_enter with. ext is passed to
    // ChatRoomEnter, and writtenExt is what reaches enter_info's ext and notify_ext. JSON comes
    // back compact with sorted keys, so {"b": 1, "a": "中"} becomes {"a":"中","b":1}; text that is
    // not JSON, or is nested too deep, becomes the text "null".
    void enterFlow_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("writtenExt");
        QTest::addColumn<QStringList>("expectedEvents");
        QTest::addColumn<QString>("lastLog");
        QTest::newRow("entered") << 200 << R"({"b": 1, "a": "中"})" << R"({"a":"中","b":1})"
                                 << QStringList{"enter 0"} << "云信聊天室进入成功.";
        // A refusal gives code 1 to the caller, and the log line carries the service's code, 408.
        QTest::newRow("refused") << 408 << "" << "null" << QStringList{"enter 1"} << "云信聊天室进入失败: code:408";
        QTest::newRow("extension not JSON") << 200 << "level=3" << "null" << QStringList{"enter 0"}
                                            << "云信聊天室进入成功.";
        // Read on the worker: it must neither throw there nor stop the enter.
        QTest::newRow("extension nested too deep") << 200 << deep() << "null" << QStringList{"enter 0"}
                                                   << "云信聊天室进入成功.";
    }

    // With an answer set to later, the simulator reports every enter step and then the outcome.
    // The log therefore holds four step lines before the last one.
    void enterFlow()
    {
        QFETCH(int, outcome);
        QFETCH(QString, ext);
        QFETCH(QString, writtenExt);
        QFETCH(QStringList, expectedEvents);
        QFETCH(QString, lastLog);
        nimsim_set_answer("nim_chatroom_enter", NIMSIM_ANSWER_LATER, outcome);

        // The room id 123456789012 is larger than a 32-bit int can hold, so the comparisons below
        // show it travels as a 64-bit number.
        m_im->ChatRoomEnter("123456789012", "小明", "https://img/a.png", ext, enterCallback("enter"));
        QTRY_COMPARE(events(), expectedEvents);

        // The token request carries only the room id. Its answer, the simulator's own token
        // "sim-token-<room>", comes back as request_enter_data in the enter call.
        QCOMPARE(nimsim::lastArgs(kToken), QJsonObject({{"room_id", 123456789012.0}, {"json_extension", ""}}));
        QCOMPARE(nimsim::lastArgs("nim_chatroom_enter"),
                 QJsonObject({{"room_id", 123456789012.0},
                              {"request_enter_data", "sim-token-123456789012"},
                              {"enter_info", QJsonObject{{"nick", "小明"},
                                                         {"avatar", "https://img/a.png"},
                                                         {"ext", writtenExt},
                                                         {"notify_ext", writtenExt}}},
                              {"json_extension", ""}}));
        // The five lines follow the enter steps in order; the third carries the code of the
        // connection step.
        QCOMPARE(chatRoomLog(), QStringList({"云信聊天室服务初始化...", "云信聊天室服务连接中...",
                                             "云信聊天室服务连接结束: code:200", "云信聊天室鉴权中...", lastLog}));
        // The outcome ended the time-out.
        m_im->OnEnterTimeout();
        // The enter's callback ran only once; the direct call to the time-out handler added
        // nothing.
        QCOMPARE(events(), expectedEvents);
    }

    // enters is true only when the code is 200 and the token is not empty. A 200 with an empty
    // token, or a refusal that carries a token, counts as a failure: "enter -1" and one log line
    // with the code.
    void tokenResults_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("token"); // null: the service's own
        QTest::addColumn<bool>("enters");
        QTest::addColumn<QStringList>("expectedEvents");
        QTest::addColumn<QStringList>("expectedLog");
        QTest::newRow("token") << 200 << QString("t-1") << true << QStringList() << QStringList();
        QTest::newRow("200 with an empty token") << 200 << QString("") << false << QStringList{"enter -1"}
                                                 << QStringList{"云信token获取失败. error_code = 200"};
        QTest::newRow("refused with a token") << 414 << QString("t-1") << false << QStringList{"enter -1"}
                                              << QStringList{"云信token获取失败. error_code = 414"};
        QTest::newRow("refused") << 500 << QString() << false << QStringList{"enter -1"}
                                 << QStringList{"云信token获取失败. error_code = 500"};
    }

    // The token answer comes later with the row's code, and the enter call is answered silently.
    // An enter that goes ahead therefore reaches the service but never gets an outcome, and its
    // time-out stays pending.
    void tokenResults()
    {
        QFETCH(int, code);
        QFETCH(QString, token);
        QFETCH(bool, enters);
        QFETCH(QStringList, expectedEvents);
        QFETCH(QStringList, expectedLog);
        nimsim_set_answer(kToken, NIMSIM_ANSWER_LATER, code);
        // QString("") is empty but not null, so the "200 with an empty token" row still scripts
        // {"token":""}. Only the QString() row leaves the simulator's own token in place.
        if (!token.isNull())
            nimsim_set_script(kToken, compact({{"token", token}}).toUtf8().constData());
        nimsim_set_answer("nim_chatroom_enter", NIMSIM_ANSWER_SILENT, -1);

        m_im->ChatRoomEnter("9", "n", "a", "", enterCallback("enter"));
        settle();
        QCOMPARE(events(), expectedEvents);
        QCOMPARE(chatRoomLog(), expectedLog);
        // nim_chatroom_enter is called once with the scripted token, or not at all when the token
        // failed.
        QCOMPARE(nimsim_call_count("nim_chatroom_enter"), enters ? 1 : 0);
        if (enters)
            QCOMPARE(nimsim::lastArgs("nim_chatroom_enter")["request_enter_data"].toString(), token);

        // A failed token ends the time-out; a token in use leaves it running.
        m_im->OnEnterTimeout();
        // Calls the time-out handler directly instead of waiting the hour that init set. It adds
        // "enter 2" only where the enter went on.
        QCOMPARE(events(), enters ? QStringList{"enter 2"} : expectedEvents);
    }

    // Each row delivers one enter step for room 42, the room being entered, or for room 43.
    // Success from another room only logs. A refusal from any room calls back with 1, but only the
    // current room's report stops the time-out, so the row "5, another room refused" ends with
    // ["enter 1", "enter 2"]. Step 6 does nothing.
    void enterSteps_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("currentRoom");
        QTest::addColumn<QStringList>("expectedEvents");
        QTest::addColumn<QStringList>("expectedLog");
        QTest::addColumn<bool>("timeoutStopped");
        QTest::newRow("1") << 1 << 200 << true << QStringList() << QStringList{"云信聊天室服务初始化..."} << false;
        QTest::newRow("2") << 2 << 200 << true << QStringList() << QStringList{"云信聊天室服务连接中..."} << false;
        QTest::newRow("3 with its code") << 3 << 302 << true << QStringList()
                                         << QStringList{"云信聊天室服务连接结束: code:302"} << false;
        QTest::newRow("4") << 4 << 200 << true << QStringList() << QStringList{"云信聊天室鉴权中..."} << false;
        QTest::newRow("5, entered") << 5 << 200 << true << QStringList{"enter 0"}
                                    << QStringList{"云信聊天室进入成功."} << true;
        QTest::newRow("5, another room entered") << 5 << 200 << false << QStringList()
                                                 << QStringList{"云信聊天室进入成功."} << false;
        QTest::newRow("5, refused") << 5 << 408 << true << QStringList{"enter 1"}
                                    << QStringList{"云信聊天室进入失败: code:408"} << true;
        QTest::newRow("5, another room refused") << 5 << 408 << false << QStringList{"enter 1"}
                                                 << QStringList{"云信聊天室进入失败: code:408"} << false;
        QTest::newRow("unknown step") << 6 << 200 << true << QStringList() << QStringList() << false;
    }

    // The token answer is silent, so nim_chatroom_enter is never called, and the steps come only
    // from deliverEnterStep.
    void enterSteps()
    {
        QFETCH(int, step);
        QFETCH(int, code);
        QFETCH(bool, currentRoom);
        QFETCH(QStringList, expectedEvents);
        QFETCH(QStringList, expectedLog);
        QFETCH(bool, timeoutStopped);
        nimsim_set_answer(kToken, NIMSIM_ANSWER_SILENT, -1);
        m_im->ChatRoomEnter("42", "n", "a", "", enterCallback("enter"));

        QVERIFY(nimsim::deliverEnterStep(currentRoom ? 42 : 43, step, code));
        settle();
        QCOMPARE(events(), expectedEvents);
        QCOMPARE(chatRoomLog(), expectedLog);

        m_im->OnEnterTimeout();
        // When the step did not stop the time-out, the handler adds "enter 2" after the expected
        // events.
        QCOMPARE(events(), timeoutStopped ? expectedEvents : expectedEvents + QStringList{"enter 2"});
    }

    // The hook records the length it is asked for and shortens it to 50 ms. The enter's token is
    // never answered, so only the time-out can produce a result.
    void timeoutAfterTenSeconds()
    {
        QList<int> asked;
        nimImSetEnterTimeout([&asked](int ms) {
            asked << ms;
            return 50;
        });
        nimsim_set_answer(kToken, NIMSIM_ANSWER_SILENT, -1);
        QElapsedTimer clock;
        clock.start();
        m_im->ChatRoomEnter("42", "n", "a", "", enterCallback("enter", true));
        // The time-out reports code 2 on the application's thread.
        QTRY_COMPARE(events(), QStringList{"enter 2 gui"});
        // At least the returned 50 ms has passed, so the time-out did not fire early.
        QVERIFY(clock.elapsed() >= 50);
        // The back-end asks for 10000 ms once per enter.
        QCOMPARE(asked, QList<int>{10000});
        QCOMPARE(chatRoomLog(), QStringList{"云信聊天室进入超时."});

        // The enter goes on and its late outcome still reaches the caller.
        QVERIFY(nimsim::deliverEnterStep(42, 5, 200));
        // The late outcome is reported from the worker, not the application's thread, and the
        // earlier time-out does not block it.
        QTRY_COMPARE(events(), QStringList({"enter 2 gui", "enter 0 worker"}));
    }

    // A back-end that outlives Uninit never calls the enter callback again.
    void uninitStopsEnterTimeout()
    {
        // A 50 ms time-out. qWait runs the event loop for 200 ms, four times that length, so a
        // time-out left running would have fired. cleanup calls Uninit a second time, so a
        // repeated Uninit must be tolerated.
        nimImSetEnterTimeout([](int) { return 50; });
        nimsim_set_answer(kToken, NIMSIM_ANSWER_SILENT, -1);
        m_im->ChatRoomEnter("42", "n", "a", "", enterCallback("enter"));
        m_im->Uninit();
        QTest::qWait(200);
        m_im->OnEnterTimeout(); // even a time-out already on its way
        QCOMPARE(events(), QStringList());
    }

    // What the service reports is read defensively: a member of the wrong
    // type counts as absent; an event that means nothing without it is
    // dropped with a line on the standard output; nothing throws.
    void hostileReports_data()
    {
        // event is the simulator's report name, and report is the raw text delivered for it.
        // dropped is the single line expected on standard output; empty means no line.
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("expectedEvents");
        QTest::addColumn<QString>("dropped"); // the line, empty: none
        // The body a message with every member absent turns into, with sorted keys and default
        // values, history_save and anti_spam_using_yidun among them at 1.
        const QString empty = kEmptyRoomMessage;
        QTest::newRow("message: msg not an object")
                << "chatroom_receive_msg" << R"({"room_id":5,"msg":[1,2]})"
                << QStringList{"msg 1 5 " + empty + " true"} << "";
        QTest::newRow("message: room id a text")
                << "chatroom_receive_msg" << R"({"room_id":"5","msg":7})"
                << QStringList{"msg 1 0 " + empty + " true"} << "";
        // 18446744073709551615 is larger than the largest signed 64-bit value, so the room id
        // reads as absent and becomes 0.
        QTest::newRow("message: room id beyond 64 bits")
                << "chatroom_receive_msg" << R"({"room_id":18446744073709551615,"msg":null})"
                << QStringList{"msg 1 0 " + empty + " true"} << "";
        QTest::newRow("message: members of other types")
                << "chatroom_receive_msg"
                << R"({"room_id":5,"msg":{"msg_type":"1","msg_attach":3,"history_save":[0],"ext":{}}})"
                << QStringList{"msg 1 5 " + empty + " true"} << "";
        // A code given as text counts as absent, so the acknowledgement reports failure (false)
        // even though the text reads 200.
        QTest::newRow("acknowledgement: code a text")
                << "chatroom_send_msg_ack" << R"({"room_id":5,"error_code":"200","msg":"x"})"
                << QStringList{"msg 0 5 " + empty + " false"} << "";
        // 4294967496 is 2^32 + 200. Cut to 32 bits it would read as 200 and a success; the row
        // expects false.
        QTest::newRow("acknowledgement: code beyond int")
                << "chatroom_send_msg_ack" << R"({"room_id":5,"error_code":4294967496,"msg":{}})"
                << QStringList{"msg 0 5 " + empty + " false"} << "";
        QTest::newRow("enter: step a text")
                << "chatroom_enter" << R"({"room_id":42,"step":"5","error_code":200})" << QStringList()
                << R"(nim_chatroom: enter report without a usable "step" dropped)";
        // A step that fits an int but matches no known step is ignored without a line, like step 6
        // in enterSteps.
        QTest::newRow("enter: step out of range")
                << "chatroom_enter" << R"({"room_id":42,"step":2147483647,"error_code":200})" << QStringList()
                << "";
        // An enter report with its code as text still ends the enter, as a refusal with callback
        // code 1.
        QTest::newRow("enter: code a text")
                << "chatroom_enter" << R"({"room_id":42,"step":5,"error_code":"200"})" << QStringList{"enter 1"}
                << "";
        // A room id that is an object reads as absent, so the report does not match the current
        // enter of room 42 and nothing is recorded.
        QTest::newRow("enter: room id an object")
                << "chatroom_enter" << R"({"room_id":{},"step":5,"error_code":200})" << QStringList() << "";
        QTest::newRow("exit: reason a text")
                << "chatroom_exit" << R"({"room_id":77,"error_code":200,"exit_reason":"0"})" << QStringList()
                << R"(nim_chatroom: exit report without a usable "exit_reason" dropped)";
        QTest::newRow("exit: reason missing")
                << "chatroom_exit" << R"({"room_id":77,"error_code":200})" << QStringList()
                << R"(nim_chatroom: exit report without a usable "exit_reason" dropped)";
        QTest::newRow("exit: report not JSON")
                << "chatroom_exit" << deep() << QStringList()
                << R"(nim_chatroom: exit report without a usable "exit_reason" dropped)";
        // An exit reason the back-end does not treat as a request is passed on as a type-3 room
        // message with the number as its body, even when it is 99 or -1.
        QTest::newRow("exit: unknown reason")
                << "chatroom_exit" << R"({"room_id":77,"exit_reason":99})" << QStringList{"msg 3 77 99 true"}
                << "";
        QTest::newRow("exit: negative reason")
                << "chatroom_exit" << R"({"room_id":77,"exit_reason":-1})" << QStringList{"msg 3 77 -1 true"}
                << "";
        QTest::newRow("link condition: a text")
                << "chatroom_link_condition" << R"({"room_id":1,"link_condition":"2"})" << QStringList()
                << R"(nim_chatroom: link condition report without a usable "link_condition" dropped)";
        QTest::newRow("link condition: a fraction")
                << "chatroom_link_condition" << R"({"room_id":1,"link_condition":1.5})" << QStringList()
                << R"(nim_chatroom: link condition report without a usable "link_condition" dropped)";
        // 2147483647 fits an int and is passed on unchanged as network event 1; only text and
        // fractions are dropped.
        QTest::newRow("link condition: out of range")
                << "chatroom_link_condition" << R"({"room_id":1,"link_condition":2147483647})"
                << QStringList{"net 1 2147483647"} << "";
        // A notification that is not an object still produces a type-2 message, filled with
        // default members.
        QTest::newRow("notification: not an object")
                << "chatroom_notification" << R"({"room_id":77,"notification":"x"})"
                << QStringList{R"(msg 2 77 {"ext":"","id":0,"muteDuration":0,"muted":false,"opeNick":"",)"
                               R"("operator":"","queueChange":"","tempMuted":false} true)"}
                << "";
    }

    // networkStatus is connected here only, so the link-condition rows can be seen. An enter to
    // room 42 with a silent token is started, so enter reports have a current enter to match. For
    // exit rows, an exit of room 77 with a silent answer is started, so an exit report has a
    // pending callback.
    void hostileReports()
    {
        QFETCH(QString, event);
        QFETCH(QString, report);
        QFETCH(QStringList, expectedEvents);
        QFETCH(QString, dropped);
        connect(m_im.get(), &NimIM::networkStatus,
                [this](NetWorkEvent e, int code) { note(QString("net %1 %2").arg(int(e)).arg(code)); });
        nimsim_set_answer(kToken, NIMSIM_ANSWER_SILENT, -1);
        m_im->ChatRoomEnter("42", "n", "a", "", enterCallback("enter"));
        if (event == "chatroom_exit") {
            nimsim_set_answer("nim_chatroom_exit", NIMSIM_ANSWER_SILENT, -1);
            m_im->ChatRoomExit("77", enterCallback("exit"));
        }

        // The capture must be active before delivery, because the dropped-report lines are written
        // while the report is read on the worker. settle waits for that.
        StdoutCapture out;
        QVERIFY(nimsim_deliver(event.toLatin1().constData(), report.toUtf8().constData(), 3));
        settle();
        QCOMPARE(events(), expectedEvents);
        // Splitting with SkipEmptyParts ignores the final newline, so exactly one line or none is
        // compared.
        const QStringList lines = out.text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines, dropped.isEmpty() ? QStringList() : QStringList{dropped});
    }

    // Both enters ask for 10000 ms and get 1000. The second starts 300 ms after the first. If the
    // first timer were still running, it would fire about 700 ms after the second enter, before
    // the 1000 ms checked below.
    void secondEnterReplacesFirst()
    {
        QList<int> asked;
        nimImSetEnterTimeout([&asked](int ms) {
            asked << ms;
            return 1000;
        });
        nimsim_set_answer(kToken, NIMSIM_ANSWER_SILENT, -1);
        m_im->ChatRoomEnter("1", "n", "a", "", enterCallback("A"));
        QTest::qWait(300);
        QElapsedTimer sinceSecond;
        sinceSecond.start();
        m_im->ChatRoomEnter("2", "n", "a", "", enterCallback("B"));

        // Only the second callback, a full time-out after the second enter.
        QTRY_COMPARE(events(), QStringList{"B 2"});
        QVERIFY(sinceSecond.elapsed() >= 1000);
        QCOMPARE(asked, QList<int>({10000, 10000}));

        // Outcomes arrive for both rooms. Only room 2's reaches a callback, and it reaches B; A is
        // never called.
        QVERIFY(nimsim::deliverEnterStep(1, 5, 200));
        QVERIFY(nimsim::deliverEnterStep(2, 5, 200));
        QTRY_COMPARE(events(), QStringList({"B 2", "B 0"}));
        // After settle no late result for A has appeared.
        settle();
        QCOMPARE(events(), QStringList({"B 2", "B 0"}));
    }

    // No answer is set for the exit, so the simulator's default answer ends it. The callback gets
    // 0 and the log shows reason 0.
    void exitOnRequest()
    {
        m_im->ChatRoomExit("77", enterCallback("exit"));
        QTRY_COMPARE(events(), QStringList{"exit 0"});
        // The room id text "77" is sent as the number 77.
        QCOMPARE(nimsim::lastArgs("nim_chatroom_exit"), QJsonObject({{"room_id", 77}, {"json_extension", ""}}));
        QCOMPARE(chatRoomLog(), QStringList{"云信聊天室退出: reason:0"});
    }

    // Reason 0 completes the exit request with code 0. Other reasons come as a type-3 room message
    // whose body is the reason, for example "msg 3 77 2 true", and the pending exit callback stays
    // uncalled.
    void exitReasons_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QStringList>("expectedEvents");
        QTest::newRow("0, left on request") << 0 << QStringList{"exit 0"};
        QTest::newRow("2, removed by a manager") << 2 << QStringList{"msg 3 77 2 true"};
        QTest::newRow("3, entered elsewhere") << 3 << QStringList{"msg 3 77 3 true"};
    }

    void exitReasons()
    {
        QFETCH(int, reason);
        QFETCH(QStringList, expectedEvents);
        nimsim_set_answer("nim_chatroom_exit", NIMSIM_ANSWER_SILENT, -1);
        m_im->ChatRoomExit("77", enterCallback("exit"));
        QVERIFY(nimsim::deliverRoomExit(77, reason));
        settle();
        QCOMPARE(events(), expectedEvents);
        QCOMPARE(chatRoomLog(), QStringList{QString("云信聊天室退出: reason:%1").arg(reason)});
    }

    void sentMessage_data();

    // The send is answered silently, so only the arguments are checked and no acknowledgement
    // arrives. A custom message sends the attachment text as it is; a text message sends the text
    // as msg_attach with its quotes, not as body.
    void sentMessage()
    {
        QFETCH(bool, custom);
        QFETCH(QString, extension);
        QFETCH(int, type);
        QFETCH(QString, settingExt);
        nimsim_set_answer("nim_chatroom_send_msg", NIMSIM_ANSWER_SILENT, -1);
        const QString attach = custom ? R"({"type":7,"data":"礼物"})" : "你好 \"世界\"";
        const bool sent = custom ? m_im->SendCustomMsg("5005", attach, extension, sendCallback(), ChatRoom)
                                 : m_im->SendText("5005", attach, extension, sendCallback(), ChatRoom);
        QVERIFY(sent);

        QJsonObject args = nimsim::lastArgs("nim_chatroom_send_msg");
        QCOMPARE(args["room_id"].toInt(), 5005);
        QCOMPARE(args["json_extension"].toString(), QString());
        QJsonObject msg = args["msg"].toObject();
        const QString id = msg.take("client_msg_id").toString();
        // The client message id must be a braced, lowercase, hyphenated UUID, for example
        // {0123abcd-...}. take removes it, so the rest of the message can be compared exactly.
        QVERIFY2(QRegularExpression(R"(^\{[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\}$)").match(id).hasMatch(),
                 qPrintable(id));
        // The message ext is the text value of the extension's "ext" member, for example {"lv":3}.
        // Any other shape of extension gives "", and so does a custom message (type 100).
        QCOMPARE(msg, QJsonObject({{"msg_type", type},
                                   {"msg_attach", attach},
                                   {"body", ""},
                                   {"time", 0},
                                   {"msg_sub_type", 0},
                                   {"resend_flag", 0},
                                   {"ext", settingExt},
                                   {"anti_spam_enable", 0},
                                   {"anti_spam_content", ""},
                                   {"history_save", 1},
                                   {"anti_spam_using_yidun", 1}}));
    }

    // A custom message to a P2P target is refused at once. The service is never called, and the
    // callback never runs, even after settle.
    void customMessageNeedsRoom()
    {
        bool called = false;
        QVERIFY(!m_im->SendCustomMsg("alice", "{}", "", [&](int, QString) { called = true; }, P2P));
        settle();
        QCOMPARE(nimsim_call_count("nim_chatroom_send_msg"), 0);
        QVERIFY(!called);
    }

    // success is the ok flag expected in the message signal: "true" for 200 and "false" for 414.
    // Without a callback, only the message line appears.
    void sendAcknowledgement_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("withCallback");
        QTest::addColumn<QString>("success");
        QTest::newRow("200") << 200 << true << "true";
        QTest::newRow("refused") << 414 << true << "false";
        QTest::newRow("no callback") << 200 << false << "true";
    }

    void sendAcknowledgement();

    // 4 threads send 50 texts each, 200 in all, to room 8 under the default send answer. Each
    // acknowledgement adds one message line to m_events, so the test waits for 200 lines and then
    // reads the counts under the same mutex the callbacks take.
    void sendsFromSeveralThreads()
    {
        constexpr int threads = 4;
        constexpr int perThread = 50;
        std::mutex mutex;
        QMap<QString, int> calls; // client message id -> callback calls
        std::vector<std::thread> senders;
        for (int t = 0; t < threads; ++t) {
            senders.emplace_back([&] {
                for (int i = 0; i < perThread; ++i) {
                    // Each callback counts the id it receives. 200 distinct ids, each seen once,
                    // show that no id was shared and no callback ran twice or went to another
                    // send.
                    m_im->SendText("8", "x", "", [&](int, QString id) {
                        std::lock_guard<std::mutex> lock(mutex);
                        ++calls[id];
                    }, ChatRoom);
                }
            });
        }
        for (auto &t : senders)
            t.join();
        QTRY_COMPARE(events().size(), threads * perThread);
        std::lock_guard<std::mutex> lock(mutex);
        QCOMPARE(calls.size(), threads * perThread);
        for (int n : calls)
            QCOMPARE(n, 1);
    }

    void receivedMessage_data();

    // Delivers the message to room 123456789012. It must come out as one type-1 line with that
    // room and the expected body.
    void receivedMessage()
    {
        QFETCH(QJsonObject, msg);
        QFETCH(QString, expected);
        QVERIFY(nimsim::deliverRoomMessage(123456789012, msg, 2));
        QTRY_COMPARE(events(), QStringList{QString("msg 1 123456789012 %1 true").arg(expected)});
    }

    void notification_data();

    // The notification for room 77 comes out as a type-2 line whose body is the expected JSON.
    void notification()
    {
        QFETCH(QJsonObject, notification);
        QFETCH(QString, expected);
        QVERIFY(nimsim::deliverRoomNotification(77, notification, 1));
        QTRY_COMPARE(events(), QStringList{QString("msg 2 77 %1 true").arg(expected)});
    }

    // A create answered 200 or 417 goes on to the join, and both then succeed with the same text.
    // A create answered 500 never joins. A join answered 408 reports failure with the join text.
    void rtsRoom_data()
    {
        QTest::addColumn<int>("createCode");
        QTest::addColumn<int>("joinCode");
        QTest::addColumn<bool>("joins");
        QTest::addColumn<QString>("expected");
        QTest::newRow("created and joined") << 200 << 200 << true << "rts true 开始游戏成功";
        QTest::newRow("exists, joined") << 417 << 200 << true << "rts true 开始游戏成功";
        QTest::newRow("join refused") << 200 << 408 << true << "rts false 加入游戏失败,请重试";
        QTest::newRow("create refused") << 500 << 200 << false << "rts false 开始游戏失败,请重试";
    }

    // Create and join are both answered later with the row's codes. The join reuses the room name
    // as its session id and does not record.
    void rtsRoom()
    {
        QFETCH(int, createCode);
        QFETCH(int, joinCode);
        QFETCH(bool, joins);
        QFETCH(QString, expected);
        nimsim_set_answer("nim_rts_create_conf", NIMSIM_ANSWER_LATER, createCode);
        nimsim_set_answer("nim_rts_join_conf", NIMSIM_ANSWER_LATER, joinCode);
        m_im->CreateRtsRoom("猜词-1");
        QTRY_COMPARE(events(), QStringList{expected});
        QCOMPARE(nimsim::lastArgs("nim_rts_create_conf"),
                 QJsonObject({{"name", "猜词-1"}, {"custom_info", ""}, {"json_extension", ""}}));
        QCOMPARE(nimsim_call_count("nim_rts_join_conf"), joins ? 1 : 0);
        if (joins) {
            QCOMPARE(nimsim::lastArgs("nim_rts_join_conf"),
                     QJsonObject({{"name", "猜词-1"}, {"session_id", "猜词-1"}, {"record", false},
                                  {"json_extension", ""}}));
        }
    }

    // The four bytes, including a leading NUL, need the (pointer, length) std::string constructor,
    // because a plain C string would end at the \x00. data_hex has two lowercase digits per byte:
    // 00 01 ff, and 7b for '{'.
    void rtsData()
    {
        m_im->SendRtsData("猜词-1", std::string("\x00\x01\xff{", 4));
        QCOMPARE(nimsim::lastArgs("nim_rts_send_data"),
                 QJsonObject({{"session_id", "猜词-1"}, {"channel_type", 1}, {"data_hex", "0001ff7b"},
                              {"json_extension", ""}}));
    }

    // A token is used only for the enter that asked for it.
    void staleTokenIsDropped_data()
    {
        // enterCalls lists "<room> <token>" for each nim_chatroom_enter call made. afterTimeout is
        // the full event list after the time-out handler is called directly.
        QTest::addColumn<bool>("exitFirst");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("enterCalls");
        QTest::addColumn<QStringList>("expectedEvents");
        QTest::addColumn<QStringList>("afterTimeout");
        // Both token answers are released, but only room 22's token is used. The enter of room 11
        // was replaced, so its token is dropped.
        QTest::newRow("after another enter") << false << 200 << QStringList{"22 sim-token-22"} << QStringList()
                                             << QStringList{"B 2"};
        // Both token requests fail with 500, but only the current enter B reports -1. Its failure
        // has already ended its time-out, so the handler adds nothing.
        QTest::newRow("failure after another enter") << false << 500 << QStringList() << QStringList{"B -1"}
                                                     << QStringList{"B -1"};
        // Once room 11 has been exited, its token is not used and its failure is not reported. The
        // time-out of A still fires with 2.
        QTest::newRow("after the exit") << true << 200 << QStringList() << QStringList() << QStringList{"A 2"};
        QTest::newRow("failure after the exit") << true << 500 << QStringList() << QStringList()
                                                << QStringList{"A 2"};
    }

    // The hold answer keeps each token request until nimsim_release, which returns how many it let
    // go: 2 when two enters asked, 1 after the exit.
    void staleTokenIsDropped()
    {
        QFETCH(bool, exitFirst);
        QFETCH(int, code);
        QFETCH(QStringList, enterCalls);
        QFETCH(QStringList, expectedEvents);
        QFETCH(QStringList, afterTimeout);
        nimsim_set_answer(kToken, NIMSIM_ANSWER_HOLD, code);
        nimsim_set_answer("nim_chatroom_enter", NIMSIM_ANSWER_SILENT, -1);
        nimsim_set_answer("nim_chatroom_exit", NIMSIM_ANSWER_SILENT, -1);
        m_im->ChatRoomEnter("11", "n", "a", "", enterCallback("A"));
        if (exitFirst)
            m_im->ChatRoomExit("11", enterCallback("exit"));
        else
            m_im->ChatRoomEnter("22", "n", "a", "", enterCallback("B"));

        QCOMPARE(nimsim_release(kToken), exitFirst ? 1 : 2);
        settle();
        QStringList entered;
        for (const QJsonValue &call : nimsim::calls("nim_chatroom_enter")) {
            const QJsonObject args = call.toObject()["args"].toObject();
            entered << QString("%1 %2").arg(args["room_id"].toInt()).arg(args["request_enter_data"].toString());
        }
        QCOMPARE(entered, enterCalls);
        QCOMPARE(events(), expectedEvents);
        // Each failure that reaches a callback writes one log line, and a dropped token writes
        // none.
        QCOMPARE(chatRoomLog().size(), expectedEvents.size());
        // Nor did it end the time-out of the enter that is current.
        m_im->OnEnterTimeout();
        QCOMPARE(events(), afterTimeout);
    }

    // A stop of the time-out never reaches a newer enter's time-out.
    void staleStopKeepsNewerTimeout_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QStringList>("expectedEvents");
        QTest::newRow("outcome of the older enter") << "outcome" << QStringList({"A 0", "B 2"});
        QTest::newRow("token failure of the older enter") << "token" << QStringList({"A -1", "B 2"});
        QTest::newRow("older room's outcome after the newer enter") << "late" << QStringList{"B 2"};
    }

    // Each time-out lasts 100 ms. For the "token" row the token answer comes later with 500, so A
    // fails with -1. In the other rows the token is silent, and "outcome" delivers room 1's
    // success before B starts.
    void staleStopKeepsNewerTimeout()
    {
        QFETCH(QString, cause);
        QFETCH(QStringList, expectedEvents);
        nimImSetEnterTimeout([](int) { return 100; });
        nimsim_set_answer(kToken, cause == "token" ? NIMSIM_ANSWER_LATER : NIMSIM_ANSWER_SILENT, 500);
        // The test's thread runs no event loop from here to the second enter,
        // so the older enter's stop is still on its way when that one starts.
        m_im->ChatRoomEnter("1", "n", "a", "", enterCallback("A"));
        if (cause == "outcome")
            QVERIFY(nimsim::deliverEnterStep(1, 5, 200));
        settle();
        // B's token is never answered, so only B's time-out can end it, with 2 after 100 ms.
        nimsim_set_answer(kToken, NIMSIM_ANSWER_SILENT, -1);
        m_im->ChatRoomEnter("2", "n", "a", "", enterCallback("B"));
        // A success for room 1 after B has replaced A calls neither A nor B, and B's time-out
        // still fires.
        if (cause == "late") {
            QVERIFY(nimsim::deliverEnterStep(1, 5, 200));
            settle();
        }
        QTRY_COMPARE(events(), expectedEvents);
    }

    // The callback receives the room and the service's code and runs on the worker, never on the
    // simulator thread. Without a callback, nothing is recorded.
    void kickMember_data()
    {
        QTest::addColumn<bool>("withCallback");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("expectedEvents");
        QTest::newRow("removed") << true << 200 << QStringList{"kick 5 200 worker"};
        QTest::newRow("refused") << true << 404 << QStringList{"kick 5 404 worker"};
        QTest::newRow("no callback") << false << 200 << QStringList();
    }

    // The kick is answered later with the row's code. In the "no callback" row, done stays an
    // empty std::function.
    void kickMember()
    {
        QFETCH(bool, withCallback);
        QFETCH(int, code);
        QFETCH(QStringList, expectedEvents);
        nimsim_set_answer("nim_chatroom_kick_member_async", NIMSIM_ANSWER_LATER, code);
        std::function<void(qint64, int)> done;
        if (withCallback) {
            done = [this](qint64 room, int result) {
                // nimsim_on_sim_thread tells whether the callback runs on the simulator's thread
                // ("sdk") or another thread ("worker").
                note(QString("kick %1 %2 %3").arg(room).arg(result).arg(nimsim_on_sim_thread() ? "sdk" : "worker"));
            };
        }
        m_im->KickMember(5, "bob", R"({"r":1})", done);
        settle();
        QCOMPARE(events(), expectedEvents);
        QCOMPARE(nimsim::lastArgs("nim_chatroom_kick_member_async"),
                 QJsonObject({{"room_id", 5}, {"id", "bob"}, {"notify_ext", R"({"r":1})"}, {"json_extension", ""}}));
    }
};

// Out of the class: moc cannot read raw strings with escaped quotes.

void TestNimChatRoom::jsonWriter()
{
    // ImJson::write must give compact output with sorted keys, non-ASCII text written as it is,
    // escaped quotes, and null for an empty Json::Value.
    Json::Value value(Json::objectValue);
    value["b"] = "中文 \"q\"";
    value["a"] = Json::Value(Json::arrayValue);
    value["a"].append(1);
    value["a"].append(true);
    value["c"]["y"] = Json::Value();
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, since it would become ...992. The
    // exact digits in the output show the value stays a 64-bit integer.
    value["c"]["x"] = Json::Int64(9007199254740993);
    QCOMPARE(ImJson::write(value), QStringLiteral(R"({"a":[1,true],"b":"中文 \"q\"","c":{"x":9007199254740993,"y":null}})"));
}

// The "text" row's ext member holds escaped JSON, which must reach the message as {"lv":3}. A
// missing member, an object member, a non-object extension and non-JSON text all give "". A custom
// message gets "" even when its extension has an ext.
void TestNimChatRoom::sentMessage_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("settingExt");
    QTest::newRow("text") << false << R"({"ext":"{\"lv\":3}","payload":"p"})" << 0 << R"({"lv":3})";
    QTest::newRow("text, no ext member") << false << R"({"payload":"p"})" << 0 << "";
    QTest::newRow("text, ext not a text") << false << R"({"ext":{"lv":3}})" << 0 << "";
    QTest::newRow("text, extension not an object") << false << R"(["ext"])" << 0 << "";
    QTest::newRow("text, extension not JSON") << false << "ext" << 0 << "";
    QTest::newRow("custom") << true << R"({"ext":"e"})" << 100 << "";
}

// setRoomSendAck makes the simulator acknowledge every room send with this code. The callback line
// comes before the message line. The reported body echoes the sent message with sorted keys,
// "time" dropped, and local_res_path, res_id and third_party_callback_ext added empty.
void TestNimChatRoom::sendAcknowledgement()
{
    QFETCH(int, code);
    QFETCH(bool, withCallback);
    QFETCH(QString, success);
    nimsim::setRoomSendAck(code);
    QVERIFY(m_im->SendText("5005", "你好 \"世界\"", R"({"ext":"e1"})", withCallback ? sendCallback() : nullptr,
                           ChatRoom));
    const QJsonObject sent = nimsim::lastArgs("nim_chatroom_send_msg")["msg"].toObject();
    const QString id = sent["client_msg_id"].toString();
    const QString body = QStringLiteral(
            R"({"anti_spam_content":"","anti_spam_enable":0,"anti_spam_using_yidun":1,"body":"",)"
            R"("client_msg_id":"%1","ext":"e1","history_save":1,"local_res_path":"",)"
            R"("msg_attach":"你好 \"世界\"","msg_sub_type":0,"msg_type":0,"res_id":"","resend_flag":0,)"
            R"("third_party_callback_ext":""})")
                                 .arg(id);
    QStringList expected;
    if (withCallback)
        expected << QString("send %1 %2").arg(code).arg(id);
    expected << QString("msg 0 5005 %1 %2").arg(body, success);
    QTRY_COMPARE(events(), expected);

    // The callback is gone: a second acknowledgement only reports the message.
    QVERIFY(nimsim::deliverRoomSendAck(5005, code, sent));
    settle();
    QCOMPARE(events(), expected + QStringList{QString("msg 0 5005 %1 %2").arg(body, success)});
}

// The body takes members missing from the message at their defaults, as the "text" row shows.
// Members such as anti_spam_business_id, yidun_anti_cheating and env_config appear only when the
// message has them.
void TestNimChatRoom::receivedMessage_data()
{
    QTest::addColumn<QJsonObject>("msg");
    QTest::addColumn<QString>("expected");
    // Sender, nick, time and room are not part of the body.
    QTest::newRow("text") << QJsonObject{{"msg_type", 0},
                                         {"msg_attach", "大家好"},
                                         {"client_msg_id", "c-1"},
                                         {"from_id", "alice"},
                                         {"from_nick", "Alice"},
                                         {"time", 1700000000000.0},
                                         {"ext", R"({"lv":3})"}}
                          << R"({"anti_spam_content":"","anti_spam_enable":0,"anti_spam_using_yidun":1,)"
                             R"("body":"","client_msg_id":"c-1","ext":"{\"lv\":3}","history_save":1,)"
                             R"("local_res_path":"","msg_attach":"大家好","msg_sub_type":0,"msg_type":0,)"
                             R"("res_id":"","resend_flag":0,"third_party_callback_ext":""})";
    QTest::newRow("every member") << QJsonObject{{"msg_type", 100},
                                                  {"msg_attach", "{\"t\":1}"},
                                                  {"client_msg_id", "c-2"},
                                                  {"local_res_path", "/tmp/a"},
                                                  {"res_id", "r"},
                                                  {"body", "b"},
                                                  {"third_party_callback_ext", "cb"},
                                                  {"msg_sub_type", 4},
                                                  {"resend_flag", 1},
                                                  {"ext", "e"},
                                                  {"anti_spam_enable", 1},
                                                  {"anti_spam_content", "ac"},
                                                  {"anti_spam_business_id", "biz"},
                                                  {"history_save", 0},
                                                  {"anti_spam_using_yidun", 0},
                                                  {"yidun_anti_cheating", "yc"},
                                                  {"env_config", "env"}}
                                  << R"({"anti_spam_business_id":"biz","anti_spam_content":"ac",)"
                                     R"("anti_spam_enable":1,"anti_spam_using_yidun":0,"body":"b",)"
                                     R"("client_msg_id":"c-2","env_config":"env","ext":"e","history_save":0,)"
                                     R"("local_res_path":"/tmp/a","msg_attach":"{\"t\":1}","msg_sub_type":4,)"
                                     R"("msg_type":100,"res_id":"r","resend_flag":1,)"
                                     R"("third_party_callback_ext":"cb","yidun_anti_cheating":"yc"})";
}

// muteDuration 4102444800 is above the largest signed 32-bit value, 2147483647, and comes back
// unchanged. tarNick and target appear only when present, and missing text members come back as ""
// with false and 0 for the rest.
void TestNimChatRoom::notification_data()
{
    QTest::addColumn<QJsonObject>("notification");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with members") << QJsonObject{{"id", 301},
                                                 {"ext", "{\"x\":1}"},
                                                 {"operator", "admin"},
                                                 {"opeNick", "管理员"},
                                                 {"tarNick", QJsonArray{"甲", "乙"}},
                                                 {"target", QJsonArray{"a", "b"}},
                                                 {"muteDuration", 4102444800.0},
                                                 {"muted", true},
                                                 {"tempMuted", false},
                                                 {"queueChange", "q"}}
                                  << R"({"ext":"{\"x\":1}","id":301,"muteDuration":4102444800,"muted":true,)"
                                     R"("opeNick":"管理员","operator":"admin","queueChange":"q",)"
                                     R"("tarNick":["甲","乙"],"target":["a","b"],"tempMuted":false})";
    QTest::newRow("no members") << QJsonObject{{"id", 312}, {"operator", "admin"}}
                                << R"({"ext":"","id":312,"muteDuration":0,"muted":false,"opeNick":"",)"
                                   R"("operator":"admin","queueChange":"","tempMuted":false})";
}

// Creates the QCoreApplication that onGuiThread and the back-end's signals need, then runs the
// slots with init and cleanup around each one.
QTEST_GUILESS_MAIN(TestNimChatRoom)
#include "tst_nimchatroom.moc"
