#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

#include "core/messagehook.h"

class CTipoLucRec;
class MainWindow;

// What a generator dialog's test stands on: one quiet main window for the
// program, whose messages it records; for each test a fresh floor under the
// pointer, an empty history and no settings file; and what the run made.
class ProvaGeneratore : public QObject
{
protected:
    // In initTestCase: the window made, prepared and shown.
    bool apri(const std::function<void(MainWindow&)>& prepara = {});
    // In cleanupTestCase.
    void chiudi();
    // In init: the generator's settings file gone, and all else afresh.
    void inizia(const QString& settingsFile);
    // In cleanup: the local origin off and the floor taken out.
    void finisci();
    // The live, visible elements of the floor that are not its sources.
    QList<QGraphicsItem*> built() const;

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QStringList m_messages;
    QList<QGraphicsItem*> m_sources;

private:
    MessageHook::Show m_show;
};
