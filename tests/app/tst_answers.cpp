// The host's answer tables: the client's own tables load without a problem;
// a table naming an action its fake lacks, or with no fake at all, is
// reported; a table of several objects answers each with the caller named;
// an answer that calls another fake is answered in turn, and a loop stops.
#include <CallLog.h>
#include <HostAnswers.h>
#include <HostContext.h>
#include <QmlTypes.h>

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Each case builds its own QQmlEngine, installs the host's context objects with Host::install, and
// then installs HostAnswers. The answers come either from the client's own tables or from tables
// written into a temporary folder. init empties the call log, so no case sees calls recorded by an
// earlier one.
class tst_Answers : public QObject
{
    Q_OBJECT

    void writeTable(const QTemporaryDir &dir, const QString &name, const QByteArray &body)
    {
        // The part of the file name before Answers.qml is what ties a table to a context object. A
        // name with no such object gives the no context object problem.
        QFile file(dir.filePath(name + QStringLiteral("Answers.qml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // body becomes the members of a QtObject. A body that does not load, such as an int
        // property given a string, leaves a broken document.
        file.write("import QtQml 2.12\nQtObject {\n" + body + "\n}\n");
    }

private slots:
    // Registration is done once for the whole run, before any engine loads a document.
    void initTestCase() { registerQmlTypes(); }
    void init() { CallLog::instance()->clear(); }

    void clientTablesHaveNoProblem()
    {
        QQmlEngine engine;
        Host::install(&engine);
        HostAnswers *answers = HostAnswers::install(&engine);
        // Two conditions hold together here: the tables shipped with the client report no problem,
        // and at least one of their actions was taken up.
        QCOMPARE(answers->problems(), QStringList());
        QVERIFY(!answers->actions().isEmpty());
    }

    void tableProblems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("problem");
        // Each row writes one table and expects exactly one problem that contains the problem
        // text. onPendantClick is not the onPendantClicked method that chainedAnswersAndLoops
        // calls.
        QTest::newRow("misspelt action") << "RoomInputAreaQmlModel"
                                         << QByteArray("function onPendantClick() {}")
                                         << "onPendantClick is not a method";
        QTest::newRow("no such object") << "NoSuchModel" << QByteArray("function x() {}")
                                        << "no context object";
        // A broken document is reported under the object's name, not under an action.
        QTest::newRow("broken document") << "RoomInputAreaQmlModel" << QByteArray("property int x: \"a\"")
                                         << "RoomInputAreaQmlModel";
    }

    void tableProblems()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, body);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        writeTable(dir, name, body);
        QQmlEngine engine;
        Host::install(&engine);
        // The same text is also logged as a warning, and the warning would fail the case unless it
        // is ignored. Escaping makes the expected text match literally inside the regular
        // expression.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(problem)));
        // The third argument makes HostAnswers read its tables from the temporary folder instead
        // of the client's.
        HostAnswers *answers = HostAnswers::install(&engine, nullptr, dir.path());
        QCOMPARE(answers->problems().size(), 1);
        QVERIFY2(answers->problems().first().contains(problem), qPrintable(answers->problems().first()));
    }

    void answersTheRecordedCallWithItsArguments()
    {
        QTemporaryDir dir;
        writeTable(dir, "RoomInputAreaQmlModel",
                   "function sendMsg(text) { RoomInputAreaQmlModel.giftRedDesc = text + hostAnswers.caller }");
        QQmlEngine engine;
        Host::install(&engine);
        HostAnswers *answers = HostAnswers::install(&engine, nullptr, dir.path());
        QCOMPARE(answers->problems(), QStringList());
        QObject *input = engine.rootContext()->contextProperty("RoomInputAreaQmlModel").value<QObject *>();
        // The call is recorded and reaches the table's sendMsg with the same argument.
        // hostAnswers.caller holds the calling object's name, so "hi " becomes "hi
        // RoomInputAreaQmlModel".
        QMetaObject::invokeMethod(input, "sendMsg", Q_ARG(QVariant, QStringLiteral("hi ")));
        QCOMPARE(input->property("giftRedDesc").toString(), QStringLiteral("hi RoomInputAreaQmlModel"));
        // Another object's call of the same name is not this table's.
        CallLog::instance()->record(QStringLiteral("Other"), QStringLiteral("sendMsg"), {QStringLiteral("x")});
        // The value is unchanged, so the call recorded for Other did not reach this table.
        QCOMPARE(input->property("giftRedDesc").toString(), QStringLiteral("hi RoomInputAreaQmlModel"));
    }

    void tableOfSeveralObjectsNamesTheCaller()
    {
        QTemporaryDir dir;
        // calls holds a regular expression of caller names. The doubled backslashes pass through
        // C++ escaping and then QML escaping, which leaves seat\[\d+\] as the pattern.
        writeTable(dir, "seats", "property string calls: \"seat\\\\[\\\\d+\\\\]\"\n"
                                 "property var got: []\n"
                                 "function click(n) { got = got.concat([hostAnswers.caller + n]) }");
        QQmlEngine engine;
        Host::install(&engine);
        HostAnswers *answers = HostAnswers::install(&engine, nullptr, dir.path());
        QCOMPARE(answers->problems(), QStringList());
        // seat[2] matches the pattern and seat[x] does not, so only the first call is answered.
        // got receives the caller plus the argument: "seat[2]" + 1 gives "seat[2]1".
        CallLog::instance()->record(QStringLiteral("seat[2]"), QStringLiteral("click"), {1});
        CallLog::instance()->record(QStringLiteral("seat[x]"), QStringLiteral("click"), {2});
        // The loaded table is a child object of HostAnswers, which is how the case reaches its got
        // property.
        QObject *table = answers->findChild<QObject *>();
        QVERIFY(table);
        QCOMPARE(table->property("got").toStringList(), QStringList{QStringLiteral("seat[2]1")});
    }

    void chainedAnswersAndLoops()
    {
        QTemporaryDir dir;
        // The gift call is answered by a pendant call, answered in its turn.
        writeTable(dir, "RoomInputAreaQmlModel",
                   "function onGiftClicked() { RoomInputAreaQmlModel.onPendantClicked() }\n"
                   "function onPendantClicked() { RoomInputAreaQmlModel.giftRedpointType += 1 }\n"
                   "function onQuickRepClicked() { RoomInputAreaQmlModel.onQuickRepClicked() }");
        QQmlEngine engine;
        Host::install(&engine);
        HostAnswers *answers = HostAnswers::install(&engine, nullptr, dir.path());
        QObject *input = engine.rootContext()->contextProperty("RoomInputAreaQmlModel").value<QObject *>();
        // The answer to onGiftClicked calls onPendantClicked. That call is recorded and answered
        // in turn, so giftRedpointType ends at 1.
        QMetaObject::invokeMethod(input, "onGiftClicked");
        QCOMPARE(input->property("giftRedpointType").toInt(), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("answered in a loop"));
        // onQuickRepClicked answers itself by calling the same method again. HostAnswers stops the
        // repetition with an answered in a loop warning and records a single problem.
        QMetaObject::invokeMethod(input, "onQuickRepClicked");
        QCOMPARE(answers->problems().size(), 1);
    }

    void afterRunsLaterAndReportsAThrow()
    {
        QQmlEngine engine;
        Host::install(&engine);
        HostAnswers *answers = HostAnswers::install(&engine);
        QSignalSpy problems(answers, &HostAnswers::problem);
        // The function throws when run. after runs it later rather than at once, so QTRY_COMPARE
        // waits for the problem signal that reports the throw.
        QJSValue later = engine.evaluate(QStringLiteral("(function() { throw new Error('boom') })"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("boom"));
        answers->after(10, later);
        QTRY_COMPARE(problems.count(), 1);
    }
};

QTEST_MAIN(tst_Answers)
#include "tst_answers.moc"
