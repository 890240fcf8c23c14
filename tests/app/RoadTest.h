// The frame of a road test: the im library on the simulated IM service, one
// view with the host's context objects for the whole run, a fresh service
// and call log before each case, and a case failing on any QML warning.
#pragma once

#include "RoadFixture.h"

#include <CallLog.h>
#include <HostAnswers.h>
#include <IM.h>
#include <NimSim.h>
#include <QmlTypes.h>

#include <QObject>
#include <QQuickView>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace road {

class RoadTest : public QObject
{
    Q_OBJECT

protected:
    // Starts the im library and makes the view; the derived test's
    // initTestCase calls it first. False when the run cannot start.
    bool startClient()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (!m_dir.isValid())
            return false;
        registerQmlTypes();
        IM::ins()->Init(ImSdkType::Nim, ImEnv(0), m_dir.path() + QStringLiteral("/log/NIM/"));
        m_view = newHostView(this, &m_warnings);
        return true;
    }

    // The client as the running program has it: the room logic with the
    // outside logic's answers installed, signed in and in roomId, and
    // document shown at size. Empty when all went well, else what failed.
    QString startRoad(const QString &roomId, const QString &document, const QSize &size)
    {
        if (!startClient())
            return QStringLiteral("the run could not start");
        m_room = new RoomChatLogic(IM::ins(), m_view->rootContext(), m_view);
        const QStringList problems = HostAnswers::install(m_view->engine())->problems();
        if (!problems.isEmpty())
            return problems.join(QLatin1Char('\n'));
        if (!road::signIn(m_room, roomId))
            return QStringLiteral("not signed in to ") + roomId;
        return road::showDocument(m_view, document, size);
    }

    // What a test undoes before the view goes, and what it sets before each
    // case (the derived test's own).
    virtual void tearDown() {}
    virtual void prepareCase() {}

    QObject *contextObject(const char *name) const { return road::contextObject(m_view->engine(), name); }

    QTemporaryDir m_dir;
    QQuickView *m_view = nullptr;
    RoomChatLogic *m_room = nullptr;
    QStringList m_warnings;

private slots:
    void cleanupTestCase()
    {
        tearDown();
        delete m_view;
        m_view = nullptr;
        IM::ins()->Uninit();
    }

    void init()
    {
        nimsim_reset();
        CallLog::instance()->clear();
        m_warnings.clear();
        prepareCase();
    }

    void cleanup() { QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n')))); }
};

} // namespace road
