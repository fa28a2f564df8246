/*
 * Keeps one main window from apri to chiudi, while inizia and finisci bracket each test with a
 * floor of its own. Messages reach m_messages through a hook that captures this, so chiudi puts
 * back the handler kept in m_show before the window goes.
 */
#include "provageneratore.h"

#include <QFile>
#include <QUndoStack>

#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "mainwindow.h"
#include "scenemouse.h"
#include "testfloor.h"

bool ProvaGeneratore::apri(const std::function<void(MainWindow&)>& prepara)
{
    m_w = new MainWindow;
    if (prepara)
        prepara(*m_w);
    if (!showQuietWindow(*m_w))
        return false;
    m_show = MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
    return true;
}

void ProvaGeneratore::chiudi()
{
    MessageHook::setShow(m_show);
    delete m_w;
    m_w = nullptr;
}

void ProvaGeneratore::inizia(const QString& settingsFile)
{
    QFile::remove(settingsFile);
    m_floor = addPointerTestFloor(m_w);
    // Cleared after the floor is added, so that a test starts with an empty history and an
    // unmodified window.
    m_w->undoStack->clear();
    m_w->setWindowModified(false);
    m_messages.clear();
    m_sources.clear();
    // A test may have answered the messages its own way.
    MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
}

void ProvaGeneratore::finisci()
{
    m_w->gPOX.origineLocale = false;
    m_w->gPOF.origLocX = 0;
    m_w->gPOF.origLocY = 0;
    removePointerTestFloor(m_w, m_floor);
}

// inizia only empties m_sources: an element that a test placed itself counts as built unless it is
// listed there.
QList<QGraphicsItem*> ProvaGeneratore::built() const
{
    QList<QGraphicsItem*> out;
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* element = dynamic_cast<CTipiElementi*>(child);
        if (element && !element->deleted() && child->isVisible() && !m_sources.contains(child))
            out << child;
    }
    return out;
}
