/*
 * Inserts a vertex at a given point of a polygon side, and withdraws it on undo. Redo saves the
 * texts first, inserts through VerticiLato and records the new index, which undo hands back
 * together with those texts.
 */
#include "scene/addvertexelementcommand.h"

#include "elements/ctiposolspezrec.h"
#include "elements/testoquota.h"
#include "scene/verticilato.h"

AddVertexElementCommand::AddVertexElementCommand(QGraphicsItem* element, int index, QPointF point,
                                                 QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_element(dynamic_cast<CTipiElementi*>(element))
    , m_index(index)
    , m_point(point)
{
    setText(QObject::tr("Aggiungi punto"));
}

QGraphicsItem* AddVertexElementCommand::element() const
{
    return dynamic_cast<QGraphicsItem*>(m_element.data());
}

void AddVertexElementCommand::redo()
{
    QGraphicsItem* item = element();
    auto* polygon = dynamic_cast<CTipoSolSpezRec*>(m_element.data());
    if (!item || !polygon)
        return;
    const int count = polygon->polygon().size();
    // Read again at each redo and before the insertion, so undo gets the texts as they stood just
    // before this run.
    m_testi = VerticiLato::testiDi(item);
    VerticiLato::inserisciNelPunto(item, m_index, m_point);
    m_inserted = polygon->polygon().size() > count ? VerticiLato::inizioLato(m_index, count) + 1 : -1;
}

void AddVertexElementCommand::undo()
{
    QGraphicsItem* item = element();
    if (!item || m_inserted < 0)
        return;
    // The index is cleared afterwards, so a second undo without a redo between changes nothing.
    VerticiLato::ritira(item, m_inserted, m_testi);
    m_inserted = -1;
}
