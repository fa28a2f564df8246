// Objects in the 3D view: one mesh "obj%1.mesh" an object, every buildable
// child at any depth a few submeshes of it through the builders' inside-an-
// object form; the frames of a wall's openings, objects hung below the
// wall's node; and the centroid of a node.
#include "geometry3d/ogre3dwin.h"

#include <cstring>

#include <QTransform>

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include "core/globaliunit.h"
#include "core/tracce.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/corpi3d.h"
#include "geometry3d/lotti3d.h"

namespace {

int tipoDi(const QGraphicsItem* item)
{
    return item->type() - QGraphicsItem::UserType;
}

} // namespace

// The argument is ignored: the value always goes back to 0.
void Ogre3DWin::resetQuotaObj(double)
{
    mQuotaObj = 0;
}

// Null does not prove that nothing was built: a body that is no Entity is lost in the cast, though
// the object holds it.
Ogre::Entity* Ogre3DWin::addObject(CTipoObjRec* object, Ogre::SceneNode* node)
{
    return dynamic_cast<Ogre::Entity*>(oggetto(object, node));
}

// Builds one object with all its parts in a single mesh. With a null node it gets its own from
// nodoCorpo; a frame passes the node made below its wall. On a null result past the first test the
// node is destroyed, even one the caller passed in, so the caller must not touch it again.
Ogre::MovableObject* Ogre3DWin::oggetto(CTipoObjRec* object, Ogre::SceneNode* node)
{
    if (!ammesso(object))
        return nullptr;
    const std::string name = "obj" + std::to_string(++mObjCount) + ".mesh";
    if (mObjCount % 100 == 0)
        qCDebug(lcTraccia) << name.c_str();
    Ogre::MeshPtr mesh = meshElemento(name);
    const bool own = !node;
    if (!node)
        node = nodoCorpo();
    node->getUserObjectBindings().setUserAny(Ogre::Any(object->type()));
    // The parts are filled in drawing coordinates first, since whether a body is needed is known
    // only afterwards.
    addObject(object, mesh, node);

    Ogre::MovableObject* body = nullptr;
    if (!senzaParti(mesh)) {
        const QPointF p = object->mapToScene(QPointF(0, 0));
        const Ogre::AxisAlignedBox bounds = mesh->getBounds();
        if (bounds.isFinite() && !bounds.getMinimum().isNaN() && !bounds.getMaximum().isNaN()) {
            // The same shift as in posaCorpo: the box becomes relative to the object's origin,
            // which the node's position adds back.
            const Ogre::Vector3 shift(-Ogre::Real(p.x()), 0, -Ogre::Real(p.y()));
            mesh->_setBounds(Ogre::AxisAlignedBox(bounds.getMinimum() + shift, bounds.getMaximum() + shift),
                             false);
        }
        body = corpoDi(object, mesh);
        node->attachObject(body);
        scatolaDaSelezione(body, object);
        node->setPosition(Ogre::Real(p.x()), 0, Ogre::Real(p.y()));
    } else {
        // Nothing of it shows: neither its node nor its mesh stays behind.
        node->removeAndDestroyAllChildren();
        node->detachAllObjects();
        // A node from nodoCorpo may be known to the batches and goes through liberaNodo; one
        // passed in was made straight from the scene.
        if (own)
            liberaNodo(node);
        else
            m_sceneMgr->destroySceneNode(node);
        if (m_lotti->inBozza(mesh.get()))
            m_lotti->scarta(mesh.get());
        else
            Ogre::MeshManager::getSingleton().remove(mesh);
    }
    // Also set when body is null, so the object does not keep a pointer to an earlier one.
    object->setOgre3DModel(body);
    return body;
}

// Adds the children's triangles to the object's mesh through the table's part builders. A child
// whose builder answers false is skipped and keeps whatever body it had.
void Ogre3DWin::addObject(CTipoObjRec* object, Ogre::MeshPtr& mesh, Ogre::SceneNode* node)
{
    if (!object || !mesh)
        return;
    const QList<QGraphicsItem*> children = object->childItems();
    for (QGraphicsItem* child : children) {
        auto* element = dynamic_cast<CTipiElementi*>(child);
        if (!element)
            continue;
        const Corpi3D::Corpo* corpo = Corpi3D::corpi().riga(tipoDi(child));
        // Sheets, DXF blocks and clouds are no part of an object's mesh.
        if (!corpo || !corpo->parte || !corpo->parte(*this, child, mesh, node))
            continue;
        // Its body is the object's now; one it had of its own goes.
        if (element->get3DOgreModel())
            removeEntity(element->get3DOgreModel());
        element->setOgre3DModel(nullptr);
    }
}

// Builds the objects set in the wall's openings again and hangs them below the wall's node, so
// that they move with it. Needs the wall's body placed already, as its node is the parent.
void Ogre3DWin::addApertureMesh(CTipoMurRec* wall, Ogre::SceneNode* wallNode)
{
    if (!wall || !wallNode || !m_sceneMgr)
        return;
    // For a wall inside an object the node is the object's, so frames are measured from the object
    // and raised by its height.
    CTipoObjRec* outer = CTipoObjRec::finddFirsObj(wall);
    QGraphicsItem* r = outer ? static_cast<QGraphicsItem*>(outer) : wall;
    const QTransform t = r->transform();
    const double base = outer ? outer->quotaElemento() : 0;
    const double angle = wall->getAxeScene().angle();
    for (CTipoAperturaRec* opening : wall->getListOpening()) {
        const QList<QGraphicsItem*> children = opening->childItems();
        for (QGraphicsItem* child : children) {
            if (!qgraphicsitem_cast<CTipoInfissoRec*>(child))
                continue;
            CTipoObjRec* frame = static_cast<CTipoInfissoRec*>(child)->idOggetto();
            if (!frame || !frame->visible3D())
                continue;
            if (frame->get3DOgreModel()) {
                frame->removeFrom3D();
                removeEntity(frame->get3DOgreModel());
                frame->setOgre3DModel(nullptr);
            }
            // One that will get nothing gets no node either.
            if (!ammesso(frame))
                continue;
            // Made only after the tests above, so a refused frame leaves no empty node.
            Ogre::SceneNode* node = wallNode->createChildSceneNode();
            Ogre::MovableObject* body = oggetto(frame, node);
            // With a null body oggetto has already destroyed the node, so the node is asked of the
            // body and not taken from the variable.
            if (!body || !body->getParentSceneNode())
                continue;
            // The frame's origin relative to the carrier, turned by the carrier's transform but
            // without its position, which the parent node holds. Under a quarter turn, (100, 0)
            // becomes (0, 100), so the node goes to x 0, z 100.
            const QPointF p = t.map(r->mapFromItem(frame, QPointF(0, 0)));
            Ogre::SceneNode* at = body->getParentSceneNode();
            // Replaces the scene position set by oggetto, which below the wall's node would count
            // the wall's own position twice.
            at->setPosition(Ogre::Real(p.x()), Ogre::Real(base), Ogre::Real(p.y()));
            // The angle is in degrees and yaw wants radians: 90 becomes about 1.571.
            at->yaw(Ogre::Radian(Ogre::Real(angle) * Ogre::Math::fDeg2Rad));
        }
    }
}

// Frames are reached through the opening's infisso and its idOggetto, not as children of the wall.
// removeEntity also destroys each frame's node, and the pointer is cleared after it.
void Ogre3DWin::togliInfissi(CTipoMurRec* wall)
{
    if (!wall)
        return;
    for (CTipoAperturaRec* opening : wall->getListOpening()) {
        const QList<QGraphicsItem*> children = opening->childItems();
        for (QGraphicsItem* child : children) {
            if (!qgraphicsitem_cast<CTipoInfissoRec*>(child))
                continue;
            CTipoObjRec* frame = static_cast<CTipoInfissoRec*>(child)->idOggetto();
            if (!frame || !frame->get3DOgreModel())
                continue;
            removeEntity(frame->get3DOgreModel());
            frame->setOgre3DModel(nullptr);
        }
    }
}

// The mean of the stored vertices in world coordinates, so a corner stored several times weighs
// more: x values 0, 0 and 3 give 1. Objects on child nodes are not counted. A null node, or one
// with no readable vertices, gives zero.
Ogre::Vector3 Ogre3DWin::computeSceneNodeCentroid(Ogre::SceneNode* node)
{
    Ogre::Vector3 sum = Ogre::Vector3::ZERO;
    size_t count = 0;
    if (!node)
        return sum;
    const Ogre::Affine3 world = node->_getFullTransform();
    for (const Ogre::MovableObject* attached : node->getAttachedObjects()) {
        // A body its batch draws is read there, in world positions.
        if (const CorpoInLotto* record = Lotti3D::record(attached)) {
            // Filled by sommaVertici with the number of vertices in its sum, so batch bodies and
            // entities weigh alike per vertex.
            size_t n = 0;
            sum += Lotti3D::sommaVertici(record, n);
            count += n;
            continue;
        }
        const auto* entity = dynamic_cast<const Ogre::Entity*>(attached);
        if (!entity)
            continue;
        for (const Ogre::SubMesh* sub : entity->getMesh()->getSubMeshes()) {
            // Submeshes that use the mesh's shared vertices hold none of their own to read.
            if (sub->useSharedVertices || !sub->vertexData)
                continue;
            const Ogre::VertexData* data = sub->vertexData;
            const Ogre::VertexElement* element =
                data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
            if (!element || data->vertexCount == 0)
                continue;
            const Ogre::HardwareVertexBufferSharedPtr buffer =
                data->vertexBufferBinding->getBuffer(element->getSource());
            // The builders keep a copy in memory; a buffer without one is
            // write-only and tells nothing.
            if (!Lotti3D::leggibile(buffer.get()))
                continue;
            const size_t stride = buffer->getVertexSize();
            const auto* bytes = static_cast<const unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
            for (size_t i = 0; i < data->vertexCount; ++i) {
                float p[3];
                // Vertices lie one stride apart: with a stride of 32, start 0 and offset 0, vertex
                // 2 begins at byte 64. The position is read as three floats.
                std::memcpy(p, bytes + (data->vertexStart + i) * stride + element->getOffset(), sizeof p);
                sum += world * Ogre::Vector3(p[0], p[1], p[2]);
            }
            buffer->unlock();
            count += data->vertexCount;
        }
    }
    // The test avoids dividing by zero when nothing was read.
    return count ? sum / Ogre::Real(count) : Ogre::Vector3::ZERO;
}
