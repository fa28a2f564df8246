#include "scene/addvertexelementcommand.h"

#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

AddVertexElementCommand::AddVertexElementCommand(QGraphicsItem* element, int index, QPointF point,
                                                 Scene* scene, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_element(dynamic_cast<CTipiElementi*>(element))
    , m_scene(scene)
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
    if (!item || !polygon || !m_scene)
        return;
    const int count = polygon->polygon().size();
    m_scene->addVertexItemPoint(item, m_index, m_point);
    m_inserted = polygon->polygon().size() > count ? Scene::verticeInizioLato(m_index, count) + 1 : -1;
}

void AddVertexElementCommand::undo()
{
    QGraphicsItem* item = element();
    if (!item || !m_scene || m_inserted < 0)
        return;
    m_scene->rimuoviVerticeInserito(item, m_inserted);
    m_inserted = -1;
}
