#include "geometry3d/meshtemporanea.h"

#include <QGraphicsScene>

#include "elements/ctipomeshrec.h"

MeshTemporanea::MeshTemporanea(Documento* window, QGraphicsItem* parent)
    : m_mesh(new CTipoMeshRec(nullptr, nullptr, 0))
{
    m_mesh->setMyDocument(window);
    m_mesh->m_tipoMesh = kTriMesh;
    m_mesh->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    m_mesh->setPos(0, 0);
    m_mesh->setVisible(false);
    if (parent)
        m_mesh->setParentItem(parent);
}

MeshTemporanea::~MeshTemporanea()
{
    if (!m_mesh->parentItem() && !m_mesh->scene())
        return;
    m_mesh->setParentItem(nullptr);
    if (QGraphicsScene* scene = m_mesh->scene())
        scene->removeItem(m_mesh.get());
}
