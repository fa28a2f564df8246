#include "scene/invertimuricommand.h"

#include <QGraphicsScene>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipomurrec.h"

InvertiMuriCommand::InvertiMuriCommand(const QList<CTipoMurRec*>& walls, Documento* window,
                                       QUndoCommand* parent)
    : QUndoCommand(QObject::tr("Inverti muri"), parent)
    , m_window(window)
{
    for (CTipoMurRec* wall : walls)
        m_walls.append(GuardedItem(wall));
}

void InvertiMuriCommand::undo()
{
    inverti(true);
}

void InvertiMuriCommand::redo()
{
    inverti(false);
}

void InvertiMuriCommand::inverti(bool backwards)
{
    const int n = m_walls.size();
    for (int i = 0; i < n; ++i) {
        QGraphicsItem* item = m_walls.at(backwards ? n - 1 - i : i).get();
        if (item && item->type() == CTipoMurRec::Type)
            static_cast<CTipoMurRec*>(item)->invertiMuro();
    }
    if (m_window) {
        m_window->finestra()->usaRenderOneFrame();
        if (QGraphicsScene* scene = m_window->scenaGrafica())
            scene->update();
    }
}
