/*
 * Puts a new vertex on a polygon side and takes it back. The constructor keeps the element, the
 * grip's index and the contour ends. Redo looks the grip up again among the element's children,
 * inserts through VerticiLato and notes where the vertex went. Undo uses that note, so it acts
 * only after a redo that made the polygon grow.
 */
#include "scene/addvertexcommand.h"

#include "elements/ctiposolspezrec.h"
#include "elements/recthandle.h"
#include "elements/testoquota.h"
#include "scene/verticilato.h"

AddVertexCommand::AddVertexCommand(QGraphicsItem* grip, QUndoCommand* parent)
    : QUndoCommand(parent)
{
    setText(QObject::tr("Aggiungi punto"));
    auto* handle = qgraphicsitem_cast<RectHandle*>(grip);
    if (!handle)
        return;
    // A grip that is no RectHandle leaves m_element null, and redo and undo then do nothing.
    m_gripIndex = handle->index();
    m_element = dynamic_cast<CTipiElementi*>(grip->parentItem());
    if (auto* polygon = dynamic_cast<CTipoSolSpezRec*>(m_element.data()))
        tCompl = polygon->m_listCountour;
}

QGraphicsItem* AddVertexCommand::element() const
{
    return dynamic_cast<QGraphicsItem*>(m_element.data());
}

void AddVertexCommand::redo()
{
    QGraphicsItem* item = element();
    if (!item)
        return;
    auto* polygon = dynamic_cast<CTipoSolSpezRec*>(m_element.data());
    const int count = polygon ? polygon->polygon().size() : 0;
    RectHandle* grip = nullptr;
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        auto* handle = qgraphicsitem_cast<RectHandle*>(child);
        if (handle && handle->isVisible() && handle->index() == m_gripIndex) {
            grip = handle;
            break;
        }
    }
    // The grip went with the selection: one stands in for it.
    m_testi = VerticiLato::testiDi(item);
    // The temporary grip is a child of the element, so it is taken out of the scene and deleted as
    // soon as the insertion is over.
    const bool standIn = !grip;
    if (standIn)
        grip = new RectHandle(m_gripIndex, QPointF(), item);
    VerticiLato::inserisciAlCentro(grip, tCompl);
    if (standIn) {
        if (grip->scene())
            grip->scene()->removeItem(grip);
        delete grip;
    }
    // The size before and after tells whether a vertex went in. With 4 vertices before and 5
    // after, the index is worked out on the 4 old sides; with no growth it is -1 and undo leaves
    // the element alone.
    m_inserted =
        polygon && polygon->polygon().size() > count ? VerticiLato::inizioLato(m_gripIndex, count) + 1 : -1;
}

void AddVertexCommand::undo()
{
    QGraphicsItem* item = element();
    if (!item || m_inserted < 0)
        return;
    VerticiLato::ritira(item, m_inserted, m_testi);
    if (auto* polygon = dynamic_cast<CTipoSolSpezRec*>(m_element.data()))
        polygon->m_listCountour = tCompl;
    m_inserted = -1;
}
