// The default mesh.
#include "mainwindow.h"

#include "elements/ctipomeshrec.h"

CTipoMeshRec* MainWindow::defaultMesh()
{
    if (!m_defaultMesh) {
        m_defaultMesh = new CTipoMeshRec(nullptr, this, kGridMesh);
        m_defaultMesh->setObjectName(QStringLiteral("Default"));
        m_defaultMesh->QObject::setParent(this);
        // Never in a scene: nothing listens to its geometry.
        m_defaultMesh->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    }
    return m_defaultMesh;
}
