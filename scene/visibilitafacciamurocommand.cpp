/*
 * Shows or hides one face of several walls and remembers how each wall stood. The constructor
 * reads the old states and changes nothing, so it has to run before the first redo, which
 * QUndoStack calls on push. undo and redo both go through applica, which differs only in the value
 * it takes for each wall.
 */
#include "scene/visibilitafacciamurocommand.h"

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipomurrec.h"

VisibilitaFacciaMuroCommand::VisibilitaFacciaMuroCommand(const QList<CTipoMurRec*>& walls, Faccia face,
                                                         bool visible, Documento* window,
                                                         QUndoCommand* parent)
    : QUndoCommand(QObject::tr("Visibilità facce muro"), parent)
    , m_face(face)
    , m_visible(visible)
    , m_window(window)
{
    for (CTipoMurRec* wall : walls) {
        // m_walls and m_old grow together, so one index serves both in applica.
        m_walls.append(GuardedItem(wall));
        m_old.append(visibile(wall, face));
    }
}

bool VisibilitaFacciaMuroCommand::visibile(const CTipoMurRec* wall, Faccia face)
{
    switch (face) {
    case Esterno: return wall->getVis_Back();
    case Sopra: return wall->getVis_up();
    case Interno: return wall->getVis_Front();
    case Sotto: return wall->getVis_down();
    case Estremo1: return wall->getVis_Right();
    case Estremo2: return wall->getVis_Left();
    }
    // Reached only by a value outside the enum, which reads as visible.
    return true;
}

void VisibilitaFacciaMuroCommand::imposta(CTipoMurRec* wall, Faccia face, bool visible)
{
    switch (face) {
    case Esterno: wall->setVis_Back(visible); break;
    case Sopra: wall->setVis_up(visible); break;
    case Interno: wall->setVis_Front(visible); break;
    case Sotto: wall->setVis_down(visible); break;
    case Estremo1: wall->setVis_Right(visible); break;
    case Estremo2: wall->setVis_Left(visible); break;
    }
}

void VisibilitaFacciaMuroCommand::undo()
{
    applica(true);
}

void VisibilitaFacciaMuroCommand::redo()
{
    applica(false);
}

void VisibilitaFacciaMuroCommand::applica(bool old)
{
    for (int i = 0; i < m_walls.size(); ++i) {
        QGraphicsItem* item = m_walls.at(i).get();
        // A wall that is gone is skipped without shifting the others' indices; the type is checked
        // because the guard hands back a plain QGraphicsItem.
        if (!item || item->type() != CTipoMurRec::Type)
            continue;
        auto* wall = static_cast<CTipoMurRec*>(item);
        imposta(wall, m_face, old ? m_old.at(i) : m_visible);
        wall->update();
        wall->update3D();
    }
    if (m_window)
        m_window->finestra()->usaRenderOneFrame();
}
