#pragma once
// The outside logic's answers to the views, as the running client and the road
// tests see them. The fakes only record what a view calls (CallLog); here the
// host follows that log and does what the outside logic would do next, so a
// user's road goes on: raise a pop-up flag, emit a signal, fill a list, change
// a seat, or show a toast where the answer lies wholly outside the client.
//
// One table per context object: platform/host/answers/<contextObject>Answers.qml
// (qrc:/host/answers/), a QtObject created in the engine's context, so it
// reaches every context object by name (the suffix keeps the table's own type
// name from hiding the context object inside the tables' folder). Each function of the table whose name
// does not start with "_" is the answer to the fake's method of that name and
// is called with the call's arguments (missing ones undefined) right after the
// fake recorded it. Properties and "_" helpers are the table's own state.
// A fake's method whose name starts with an upper-case letter (which a QML
// function cannot) is answered by the function with that letter in lower
// case (`OnMusicBoxClicked` by `onMusicBoxClicked`).
//
// A table's optional `property string calls` names the objects it answers in
// the call log when they differ from its file name (a regular expression,
// e.g. "templateModel\\.seatModels\\[\\d+\\]"); `hostAnswers.caller` is then
// the object of the call being answered.
//
// A table is checked when it is installed: an action the fake does not have
// is a problem, as is a function handed to after() that throws; problems are
// printed, kept (problems()) and signalled, and the tests fail on them. An
// answer that throws is reported by the engine as any QML error is.
//
// Tables and context objects reach the helpers through the context property
// "hostAnswers": toast(text), unavailable(), copyText(text), after(ms, function),
// setting(name, fallback), saveSetting(name, value), enterRoom(room), table(name), and the
// desktop's choosers choosePicture(function) and chooseFolder(start, function),
// which call back with the chosen path, or "" when the user cancels (a test
// sets `dialogAnswer`: no chooser shows and the callback gets it next turn),
// and openWindow(name) for the windows of the outside logic.
#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QVariantList>
#include <QVector>

class QQmlContext;
class QQmlEngine;

class HostAnswers : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString caller READ caller CONSTANT)
    Q_PROPERTY(QVariant dialogAnswer MEMBER m_dialogAnswer)
public:
    // Loads every table into context (the engine's root context when null),
    // after Host::install set the fakes there. Lives as long as the engine.
    // folder: where the tables are (tests give their own).
    static HostAnswers *install(QQmlEngine *engine, QQmlContext *context = nullptr,
                                const QString &folder = QStringLiteral(":/host/answers"));

    QString caller() const { return m_caller; }

    // Every action the tables answer, as "object.method" (object: the
    // table's name), sorted.
    Q_INVOKABLE QStringList actions() const;

    // The toast of the main window (QmlSignalManager.showToast).
    Q_INVOKABLE void toast(const QString &text, int type = 0);
    // The answer lies outside this client (a payment, a web page, a stream).
    Q_INVOKABLE void unavailable();
    // Puts text on the desktop's clipboard.
    Q_INVOKABLE void copyText(const QString &text);
    // Calls function once after ms milliseconds, unless the engine is gone.
    Q_INVOKABLE void after(int ms, const QJSValue &function);
    // A picture file of the user's (PNG, JPEG, GIF, BMP, WebP).
    Q_INVOKABLE void choosePicture(const QJSValue &function);
    // A folder, starting at start.
    Q_INVOKABLE void chooseFolder(const QString &start, const QJSValue &function);
    // The user's settings that the outside logic keeps across starts
    // (SettingManager's file): a first-use tip seen, the close choice.
    Q_INVOKABLE QVariant setting(const QString &name, const QVariant &fallback = {}) const;
    Q_INVOKABLE void saveSetting(const QString &name, const QVariant &value);
    // Enters a room as the chat-room logic does (RoomChatLogic follows this
    // call in the call log, where it runs). room: roomId and, for a room the
    // sample catalog lacks, roomTitle, roomCover, roomTag; `dispatch` true
    // for a dispatch room.
    Q_INVOKABLE void enterRoom(const QVariantMap &room);
    // The table of that name (its file name less "Answers.qml"), or null: an
    // answer that carries a road over to another object's table calls its
    // "_" helpers.
    Q_INVOKABLE QObject *table(const QString &name) const;
    // A window of the outside logic (platform/host/windows/<name>.qml, in
    // qrc:/host/windows/): made on first use and kept, then shown and
    // activated. Returns it (null, and a problem, when it cannot be made).
    Q_INVOKABLE QObject *openWindow(const QString &name);
    // That window, made on first use and kept, not shown (a table that
    // places it first).
    Q_INVOKABLE QObject *madeWindow(const QString &name);
    // That window if it was opened once, else null (tests).
    Q_INVOKABLE QObject *window(const QString &name) const { return m_windows.value(name); }

    static QString unavailableText();

    QStringList problems() const { return m_problems; }

signals:
    void problem(const QString &text);
    // An action was answered (for tests that wait for an answer).
    void answered(const QString &object, const QString &method);
    // A mouse button went down in a window of the application (window: its
    // object name), at x, y in window coordinates, before the window's items
    // have the press. The outside logic hears of clicks in the windows it owns.
    void windowPressed(const QString &window, int x, int y);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HostAnswers(QQmlEngine *engine, QQmlContext *context);
    void load(const QString &folder);
    void report(const QString &text);
    // Calls a table's function; a throw is a problem.
    void callBack(QJSValue function, const QJSValueList &args = {});
    enum class Chooser { Picture, Folder };
    void choose(Chooser kind, const QString &start, const QJSValue &function);
    void onCall(const QString &object, const QString &method, const QVariantList &args);

    struct Table {
        QString name;
        QRegularExpression calls; // invalid: answers calls of `name` only
        QObject *answers = nullptr;
    };

    QQmlEngine *m_engine;
    QPointer<QQmlContext> m_context;
    QVector<Table> m_tables;
    QString m_caller;
    QStringList m_problems;
    QVariant m_dialogAnswer;
    int m_depth = 0;
    QHash<QString, QPointer<QObject>> m_windows;
};
