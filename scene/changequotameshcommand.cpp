/*
 * Builds a qreal property command for meshes: meshKind takes m_meshQuota for both accessors and
 * Scene::changeQuotaMeshItem as the setter on the scene.
 */
#include "scene/changequotameshcommand.h"

#include "scene/propertykinds.h"

ChangeQuotaMeshCommand::ChangeQuotaMeshCommand(QList<QGraphicsItem*> list, qreal value, Documento* mwin,
                                               QUndoCommand* parent)
    : PropertyCommand<qreal>(meshKind<qreal, &CTipoMeshRec::m_meshQuota, &CTipoMeshRec::m_meshQuota,
                                      &Scene::changeQuotaMeshItem>(),
                             list, value, mwin, QObject::tr("Quota"), parent)
{
}
