// The 3D model as a copy of the plan: built from the floors shown in 3D,
// emptied, one element rebuilt after an edit, removed, and the box and the
// point-of-view marker.
#include "geometry3d/ogre3dwin.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QWindow>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>
#include <OgreViewport.h>

#include "core/globaliunit.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/cameraitem.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/dxfgraphicsitem.h"
#include "elements/elementkinds.h"
#include "geometry3d/corpi3d.h"
#include "geometry3d/lotti3d.h"
#include "geometry3d/mycameraman.h"
#include "geometry3d/ospbuckets.h"
#include "geometry3d/sfera3d.h"
#include "scene/scene.h"

namespace {

// Gives the key under which creaCorpo3D looks up a builder: a type of UserType + 7 gives 7, and a
// null item gives 0.
int tipo(const QGraphicsItem* item)
{
    return item ? item->type() - QGraphicsItem::UserType : 0;
}

// The element is told by its object name, so one named "Default" is refused by both ammesso and
// daRicostruire and gets no body through them.
bool prototipo(const CTipiElementi* element)
{
    return element->objectName() == QLatin1String("Default");
}

} // namespace

// The gate the builders ask before they make a mesh. The tests run from the cheapest to the climb
// through the item's parents, and the null test must stay ahead of the calls on the element.
bool Ogre3DWin::ammesso(const CTipiElementi* element) const
{
    if (!m_sceneMgr || !element || element->deleted() || prototipo(element))
        return false;
    // The only-active-floor option holds here too: an edit or an undo never
    // brings another floor in.
    const CTipoLucRec* floor = element->lucido();
    if (!floor || !floor->pianoVisibileSu3D())
        return false;
    // A child of an object is part of the object's mesh, never a body of its
    // own: its object is built instead.
    auto* item = dynamic_cast<QGraphicsItem*>(const_cast<CTipiElementi*>(element));
    // An element that is no graphics item has no parents to search, so it passes.
    return !item || !CTipoObjRec::finddFirsObj(item);
}

// The gate of the update family, and more than a question: for an element inside an object it
// rebuilds that object and then answers false, so the caller stops with the work already done.
// Calling it twice for one edit would rebuild the object twice.
bool Ogre3DWin::daRicostruire(CTipiElementi* element)
{
    if (!m_sceneMgr || !element || prototipo(element) || !m_window || !m_window->finestra())
        return false;
    const QWindow* host = m_window->finestra()->mainOgre3D();
    // The container test comes last because it does the rebuild; with the 3D window absent or
    // hidden it must not run.
    return host && host->isVisible() && !rifaiContenitore(element);
}

// Answers true when an object was found and handed to updateObj. That one passes through
// daRicostruire again, so an object found inside another passes the rebuild outwards.
bool Ogre3DWin::rifaiContenitore(CTipiElementi* element)
{
    auto* item = dynamic_cast<QGraphicsItem*>(element);
    CTipoObjRec* outer = item ? CTipoObjRec::finddFirsObj(item) : nullptr;
    if (!outer)
        return false;
    // One mesh an object: a child has no body of its own to renew.
    updateObj(outer);
    return true;
}

// Called once the mesh is filled. The mesh comes by reference because corpoDi may put another in
// its place. A null result means there is no body and no node, and the element's pointer has not
// been touched here.
Ogre::MovableObject* Ogre3DWin::posaEntita(CTipiElementi* element, QGraphicsItem* item, Ogre::MeshPtr& mesh)
{
    if (senzaParti(mesh)) {
        // Nothing to show: no body, and the name's mesh goes at once.
        if (m_lotti->inBozza(mesh.get()))
            m_lotti->scarta(mesh.get());
        else
            Ogre::MeshManager::getSingleton().remove(mesh);
        return nullptr;
    }
    return posaCorpo(element, item, mesh);
}

// Moves the mesh's box from drawing coordinates to the node's, then hangs the body on a node at
// the element's origin. Plan y becomes Ogre z, and height stays on y. With the origin at (100,
// 50), a box from x 90 to 110 and z 45 to 55 becomes -10 to 10 and -5 to 5, and the node at (100,
// 0, 50) puts it back.
Ogre::MovableObject* Ogre3DWin::posaCorpo(CTipiElementi* element, QGraphicsItem* item, Ogre::MeshPtr& mesh)
{
    // The fill left the bounds in drawing coordinates; the node carries the
    // position.
    const QPointF p = item->mapToScene(QPointF(0, 0));
    const Ogre::AxisAlignedBox bounds = mesh->getBounds();
    // A null or infinite box has no corners to shift. isFinite tells only the kind of box, so the
    // corners are tested for NaN apart.
    if (bounds.isFinite() && !bounds.getMinimum().isNaN() && !bounds.getMaximum().isNaN()) {
        const Ogre::Vector3 shift(-Ogre::Real(p.x()), 0, -Ogre::Real(p.y()));
        mesh->_setBounds(Ogre::AxisAlignedBox(bounds.getMinimum() + shift, bounds.getMaximum() + shift), false);
    }
    Ogre::MovableObject* body = corpoDi(element, mesh);
    Ogre::SceneNode* node = nodoCorpo();
    node->attachObject(body);
    node->setPosition(Ogre::Real(p.x()), 0, Ogre::Real(p.y()));
    element->setOgre3DModel(body);
    scatolaDaSelezione(body, item);
    return body;
}

// A draft is asked through the batches and a mesh of its own by its submeshes, so the caller need
// not know which of the two it holds.
bool Ogre3DWin::senzaParti(const Ogre::MeshPtr& mesh) const
{
    return m_lotti->inBozza(mesh.get()) ? m_lotti->senzaPezzi(mesh.get()) : mesh->getNumSubMeshes() == 0;
}

// Makes the body for a filled mesh: a record of the batch for a draft with pieces, an Entity
// otherwise. Either way the element is bound to the body as a CTipiElementi pointer, the exact
// type distruggiSotto and corpoDaSolo cast back to.
Ogre::MovableObject* Ogre3DWin::corpoDi(CTipiElementi* element, Ogre::MeshPtr& mesh)
{
    Ogre::MovableObject* body = nullptr;
    if (m_lotti->inBozza(mesh.get()) && !m_lotti->senzaPezzi(mesh.get())) {
        body = m_lotti->corpo(mesh);
    } else {
        if (m_lotti->inBozza(mesh.get())) {
            // Nothing for a batch: the empty mesh of its own it has alone.
            const Ogre::AxisAlignedBox bounds = mesh->getBounds();
            m_lotti->scarta(mesh.get());
            mesh = meshPropria(mesh->getName());
            mesh->_setBounds(bounds, false);
        }
        // Stencil shadows need the edge list, and it is built from the submeshes, so this has to
        // wait until they are filled.
        if (ombre() && mesh->getNumSubMeshes() > 0)
            mesh->buildEdgeList();
        Ogre::Entity* entity = m_sceneMgr->createEntity(mesh);
        // Marks the mesh as used by this entity alone, which spares distruggiEntita a search
        // through all the entities when it goes.
        entity->getUserObjectBindings().setUserAny(kMeshPropria, Ogre::Any(true));
        body = entity;
    }
    body->getUserObjectBindings().setUserAny(Ogre::Any(element));
    return body;
}

// During the full build the node comes from the batches, afterwards from the scene's root. Nodes
// got here are given back with liberaNodo, which serves both cases.
Ogre::SceneNode* Ogre3DWin::nodoCorpo()
{
    return m_costruzioneInLotti ? m_lotti->nodo() : m_sceneMgr->getRootSceneNode()->createChildSceneNode();
}

// The batches are told first, while the pointer is still valid; after destroySceneNode they could
// be left holding a dead node.
void Ogre3DWin::liberaNodo(Ogre::SceneNode* node)
{
    m_lotti->dimenticaNodo(node);
    m_sceneMgr->destroySceneNode(node);
}

namespace {

constexpr quint64 kMeshPerGruppo = 256;

// meshPropria and clear3DModel both form the name here, so the groups made are the groups
// destroyed.
std::string gruppoMesh(quint64 k)
{
    return "VeltoCadElementi" + std::to_string(k);
}

// The entity goes, and its mesh with it when no other entity shows it: kept,
// every edit would leave one more behind.
void distruggiEntita(Ogre::SceneManager* manager, Ogre::Entity* entity)
{
    // The mesh and its mark are read while the entity lives; the shared pointer keeps the mesh
    // valid after destroyEntity.
    Ogre::MeshPtr mesh = entity->getMesh();
    const bool propria = entity->getUserObjectBindings().getUserAny(Ogre3DWin::kMeshPropria).has_value();
    manager->destroyEntity(entity);
    // The destroyed entity has left the manager's list by now, so a match found below is a
    // different entity on the same mesh.
    bool shared = false;
    // Only an entity on a mesh it may share looks through the others.
    if (mesh && !propria)
        for (const auto& entry : manager->getMovableObjects("Entity"))
            shared = shared || static_cast<Ogre::Entity*>(entry.second)->getMesh() == mesh;
    if (mesh && !shared)
        Ogre::MeshManager::getSingleton().remove(mesh);
}

// The frames hung below an element's node: their objects let go of them.
void distruggiSotto(Ogre::SceneManager* manager, Ogre::SceneNode* node, Lotti3D& lotti)
{
    // Works from the deepest node up. Each pass destroys child 0 and the next one moves into its
    // place, so the index stays at 0; a rising index would skip nodes.
    while (node->numChildren() > 0) {
        auto* child = static_cast<Ogre::SceneNode*>(node->getChild(0));
        distruggiSotto(manager, child, lotti);
        while (child->numAttachedObjects() > 0) {
            Ogre::MovableObject* object = child->getAttachedObject(0);
            // The element lets go only if it still points at this very object: one already given a
            // newer body keeps it.
            const Ogre::Any& any = object->getUserObjectBindings().getUserAny();
            if (any.has_value())
                if (auto* const* element = Ogre::any_cast<CTipiElementi*>(&any))
                    if ((*element)->get3DOgreModel() == object)
                        (*element)->setOgre3DModel(nullptr);
            // There is no detach on this path: the loop ends only because togli takes the record
            // off the node.
            if (CorpoInLotto* record = Lotti3D::record(object)) {
                lotti.togli(record);
                continue;
            }
            // An entity is detached before it is destroyed, together with its mesh if nothing else
            // shows it. Objects of another kind are just detached.
            child->detachObject(static_cast<unsigned short>(0));
            if (auto* entity = dynamic_cast<Ogre::Entity*>(object))
                distruggiEntita(manager, entity);
        }
        manager->destroySceneNode(child);
    }
}

} // namespace

// Where the builders get the mesh they fill: a draft for the batches during the full build, a
// registered mesh of its own after an edit.
Ogre::MeshPtr Ogre3DWin::meshElemento(const std::string& name)
{
    if (m_costruzioneInLotti)
        return m_lotti->bozza(name);
    return meshPropria(name);
}

Ogre::MeshPtr Ogre3DWin::meshPropria(const std::string& name)
{
    // The count is read before it goes up: meshes 0 to 255 fall into group 0 and mesh 256 opens
    // group 1. Removing a mesh does not lower it, so it tells clear3DModel how many groups were
    // made.
    const std::string group = gruppoMesh(m_mesheElementi++ / kMeshPerGruppo);
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    // In the global pool, as the default group is: names stay unique and
    // are found from any group.
    if (!groups.resourceGroupExists(group))
        groups.createResourceGroup(group, true);
    // createManual throws on a name already registered. The builders' counters keep rising between
    // one clear and the next, so an edited element gets a fresh name.
    return Ogre::MeshManager::getSingleton().createManual(name, group);
}

// Turns a body drawn by its batch into an Entity with the same mesh name, box, node and bound
// element. The record must not be used after the call; the entity returned takes its place.
Ogre::Entity* Ogre3DWin::corpoDaSolo(CorpoInLotto* record)
{
    segnaCambiato();
    // Pieces and node are taken before the record is withdrawn from its batch, and the rest is
    // read from it before togli drops it.
    const std::vector<CorpoInLotto::Pezzo> pieces = Lotti3D::pezziDi(record);
    Ogre::SceneNode* node = record->getParentSceneNode();
    m_lotti->rientra(record);
    Ogre::MeshPtr mesh = meshPropria(record->nomeMesh());
    for (const CorpoInLotto::Pezzo& piece : pieces) {
        // A piece without vertices or indices would give an empty submesh.
        if (piece.vertici.empty() || piece.indici.empty())
            continue;
        Lotti3D::sottomesh(*mesh, piece.vertici, piece.indici)->setMaterialName(piece.materiale, Ogre::RGN_AUTODETECT);
    }
    mesh->_setBounds(record->getBoundingBox(), false);
    if (ombre() && mesh->getNumSubMeshes() > 0)
        mesh->buildEdgeList();
    Ogre::Entity* entity = m_sceneMgr->createEntity(mesh);
    entity->getUserObjectBindings().setUserAny(kMeshPropria, Ogre::Any(true));
    // A copy, not a reference: the element pointer taken from it below points inside this Any and
    // is still used after the record has gone.
    const Ogre::Any bound = record->getUserObjectBindings().getUserAny();
    entity->getUserObjectBindings().setUserAny(bound);
    CTipiElementi* const* element = bound.has_value() ? Ogre::any_cast<CTipiElementi*>(&bound) : nullptr;
    // Asked before togli, while the record can still be compared. An element that shows something
    // else by now is not turned to the new entity.
    const bool holds = element && *element && (*element)->get3DOgreModel() == record;
    m_lotti->togli(record);
    if (node)
        node->attachObject(entity);
    if (holds)
        (*element)->setOgre3DModel(entity);
    return entity;
}

// Gives an element, and whatever hangs below its node, entities of their own, so that the node can
// be moved without the batch. A body that is already an entity stays as it is, but the nodes below
// are still searched.
void Ogre3DWin::staccaDalLotto(const CTipiElementi* element)
{
    Ogre::MovableObject* body = element ? element->get3DOgreModel() : nullptr;
    if (!body || !m_sceneMgr)
        return;
    // Read first, because corpoDaSolo drops the record and body then points at nothing.
    Ogre::SceneNode* node = body->getParentSceneNode();
    if (CorpoInLotto* record = Lotti3D::record(body))
        corpoDaSolo(record);
    // The frames hang below its node and move with it.
    std::function<void(const Ogre::SceneNode*)> sotto = [&](const Ogre::SceneNode* at) {
        for (const Ogre::Node* child : at->getChildren()) {
            const auto* sub = static_cast<const Ogre::SceneNode*>(child);
            // Collected before they are converted: corpoDaSolo changes the list of objects
            // attached to this node, which must not happen while it is being walked.
            std::vector<CorpoInLotto*> records;
            for (Ogre::MovableObject* object : sub->getAttachedObjects())
                if (CorpoInLotto* frame = Lotti3D::record(object))
                    records.push_back(frame);
            for (CorpoInLotto* frame : records)
                corpoDaSolo(frame);
            sotto(sub);
        }
    };
    if (node)
        sotto(node);
}

// Takes away a body, its node and everything below that node. The pointer held by the body's own
// element is left alone, so callers clear it themselves; the objects further down are unlinked by
// distruggiSotto. A null body is accepted, so an element without one can be passed.
void Ogre3DWin::removeEntity(Ogre::MovableObject* body)
{
    if (!body || !m_sceneMgr)
        return;
    // Read before the body goes, since afterwards it cannot be asked for its parent.
    Ogre::SceneNode* node = body->getParentSceneNode();
    if (CorpoInLotto* record = Lotti3D::record(body)) {
        // Its triangles leave its batch with it.
        segnaCambiato();
        m_lotti->togli(record);
    } else {
        auto* entity = dynamic_cast<Ogre::Entity*>(body);
        if (!entity || entity->getName().empty() || !node)
            return;
        node->detachObject(entity);
        distruggiEntita(m_sceneMgr, entity);
    }
    // The root node carries the whole scene and is never destroyed here.
    if (!node || node == m_sceneMgr->getRootSceneNode())
        return;
    node->detachAllObjects();
    distruggiSotto(m_sceneMgr, node, *m_lotti);
    liberaNodo(node);
}

// Clears pointers without destroying anything: clear3DModel calls it when the bodies are already
// gone. Items that are no elements are still searched for children.
void Ogre3DWin::scollegaAlbero(QGraphicsItem* item)
{
    if (!item)
        return;
    if (auto* element = dynamic_cast<CTipiElementi*>(item)) {
        element->setOgre3DModel(nullptr);
        if (auto* cloud = qgraphicsitem_cast<CTipoCloudRec*>(item))
            dimenticaNuvola(cloud);
        if (auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item))
            light->setLightOgre3d(nullptr);
    }
    // Blocks and objects hold elements too.
    for (QGraphicsItem* child : item->childItems())
        scollegaAlbero(child);
}

// Empties the scene and then unlinks the elements. The order matters: batches, scene, meshes, mesh
// groups, and last the pointers the drawing still holds to what was destroyed.
void Ogre3DWin::clear3DModel()
{
    if (!m_sceneMgr)
        return;
    m_ospBuckets.clear();
    // The mesh names are made from these counters, so they may restart only because removeAll
    // below frees the names.
    mTrimeshCount = 0;
    mGridmeshCount = 0;
    mSolidCount = 0;
    mWallCount = 0;
    mStairCount = 0;
    mObjCount = 0;
    mCloudCount = 0;
    mLightCount = 0;
    segnaCambiato();
    // The batches let go while their nodes still exist; clearScene then destroys the nodes.
    m_lotti->svuota();
    m_sceneMgr->clearScene();
    // clearScene has destroyed both nodes. The null tells create3DModel to make the camera node
    // again.
    mCamNode = nullptr;
    mPointOfViewNode = nullptr;
    // The marker's sphere goes with the rest, and addPointofView makes it again when it finds it
    // missing.
    Ogre::MeshManager::getSingleton().removeAll();
    // With every mesh gone their groups go too, and the count starts again.
    for (quint64 k = 0; k * kMeshPerGruppo < m_mesheElementi; ++k)
        Ogre::ResourceGroupManager::getSingleton().destroyResourceGroup(gruppoMesh(k));
    // Reset after the loop, which needs the count: with 257 meshes made it destroys groups 0 and
    // 1, with 256 just group 0.
    m_mesheElementi = 0;
    if (!m_window)
        return;
    for (CTipoLucRec* floor : qAsConst(m_window->mainHdl))
        scollegaAlbero(floor);
    scollegaAlbero(m_window->overlayLayer);
    // This pass reaches lights that hang neither from a floor nor from the overlay.
    if (Scene* scene = m_window->scene()) {
        for (QGraphicsItem* item : scene->items())
            if (auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item))
                light->setLightOgre3d(nullptr);
    }
}

// Sets up camera, light and materials, then builds floor by floor into batches. It does not call
// clear3DModel, so emptying an earlier model is up to the caller.
void Ogre3DWin::create3DModel()
{
    if (!m_sceneMgr || !m_window)
        return;
    m_window->aggiornaSubito3D = false;
    applicaLuceAmbiente();
    if (!mCamNode) {
        mCamNode = m_sceneMgr->getRootSceneNode()->createChildSceneNode();
        mCamNode->attachObject(m_camera);
    }
    rinnovaController(OgreBites::CS_ORBIT);
    createList3DMaterial();
    createListLights();
    cameraItem* cam = m_window->mycamera;
    m_camera->setNearClipDistance(5);
    m_camera->setAutoAspectRatio(true);
    applicaProiezione(cam);

    // From here to the reset below, meshElemento gives drafts and nodoCorpo gives the batches'
    // nodes.
    m_costruzioneInLotti = true;
    m_lotti->inizia(m_sceneMgr, ombre());
    for (CTipoLucRec* floor : qAsConst(m_window->mainHdl)) {
        if (!floor || !floor->pianoVisibileSu3D())
            continue;
        for (QGraphicsItem* child : floor->childItems()) {
            auto* element = dynamic_cast<CTipiElementi*>(child);
            if (!element || element->deleted())
                continue;
            // Set back for each element, so that a value left by one object does not reach the
            // next.
            mQuotaObj = 0;
            // The floor is known: looked up again for each of a million
            // elements, it cost a walk of every element's memory.
            if (floor->parentItem())
                create3DModelElement(child);
            else
                creaCorpo3D(child);
            Ogre::MovableObject* body = element->get3DOgreModel();
            if (ombre() && body) {
                // The stencil shadows cannot close a body of no size.
                const Ogre::Vector3 size = body->getBoundingBox().getSize();
                // All three sizes must be under 0.01: a flat body of 5 x 0 x 3 stays, a single
                // point goes.
                if (size.z < 0.01f && size.x < 0.01f && size.y < 0.01f) {
                    qCDebug(lcTraccia) << "Scarto volume entita" << size.z << size.y << size.x << child->type();
                    removeEntity(body);
                    element->setOgre3DModel(nullptr);
                }
            }
            // Placed, its bodies go into the floor's batch, or draw alone.
            for (CorpoInLotto* record : m_lotti->accogli())
                corpoDaSolo(record);
        }
        // Closed once all the floor's elements are placed, so a batch does not run on into the
        // next floor.
        m_lotti->chiudiPiano();
    }
    // Off again before anything else is built, or the next edit would fill a draft instead of a
    // mesh of its own.
    m_costruzioneInLotti = false;
    m_lotti->finisci();
    addPointofView();
    mPrimoModello = true;
    chiediFrame();
}

// The way in for a single element, whose floor has to be looked up; an element on a floor not
// shown in 3D is left without a body.
void Ogre3DWin::create3DModelElement(QGraphicsItem* item)
{
    CTipoLucRec* floor = utility::lucido(item);
    if (!item || !floor || !floor->pianoVisibileSu3D())
        return;
    creaCorpo3D(item);
}

// A type with no row in the table builds nothing.
void Ogre3DWin::creaCorpo3D(QGraphicsItem* item)
{
    if (const Corpi3D::Corpo* corpo = Corpi3D::corpi().riga(tipo(item)))
        corpo->crea(*this, item);
}

// --- the update family ---

Ogre::Entity* Ogre3DWin::updateWall(CTipoMurRec* wall)
{
    // The wall is live here: its scene is read, not looked for among the
    // scene's items, which costs a sort of the whole drawing per wall.
    const QGraphicsScene* scene = m_window->scene();
    // daRicostruire comes first, so a wall inside an object has its object rebuilt before the
    // other tests. A wall off the drawing and the default wall are left out.
    if (!daRicostruire(wall) || !scene || wall->scene() != scene || wall == m_window->m_defaultWall)
        return nullptr;
    wall->removeFrom3D();
    // The frames go while the wall's node, which they hang below, still stands. addWall hangs new
    // ones through addApertureMesh.
    togliInfissi(wall);
    removeEntity(wall->get3DOgreModel());
    wall->setOgre3DModel(nullptr);
    Ogre::Entity* entity = addWall(wall);
    // Outside the full build corpoDi makes an Entity, so the cast in addWall does not lose the
    // body.
    wall->setOgre3DModel(entity);
    return entity;
}

Ogre::Entity* Ogre3DWin::updateSlab(CTipoSolSpezRec* slab)
{
    if (!daRicostruire(slab))
        return nullptr;
    slab->removeFrom3D();
    removeEntity(slab->get3DOgreModel());
    slab->setOgre3DModel(nullptr);
    // Tested after the removal, so a slab turned flat loses its old solid and gets no new one.
    if (slab->tipo3D() == dueDim)
        return nullptr;
    return addSlab(slab);
}

namespace {

// The old form goes; the builder then holds the new one in the element.
template <typename T>
void togliForma(Ogre3DWin* view, T* element)
{
    element->removeFrom3D();
    view->removeEntity(element->get3DOgreModel());
    // removeEntity does not clear this pointer, and left set it would name a destroyed body.
    element->setOgre3DModel(nullptr);
}

} // namespace

// The caller has already chosen the form: tipo3D is not asked, as it is in updateRet.
Ogre::Entity* Ogre3DWin::updateCubo(CTipoRetRec* rect)
{
    if (!daRicostruire(rect))
        return nullptr;
    togliForma(this, rect);
    return addCube(rect);
}

Ogre::Entity* Ogre3DWin::updatePiramide(CTipoRetRec* rect)
{
    if (!daRicostruire(rect))
        return nullptr;
    togliForma(this, rect);
    return addPiramide(rect);
}

Ogre::Entity* Ogre3DWin::updateRet(CTipoRetRec* rect)
{
    if (!daRicostruire(rect))
        return nullptr;
    togliForma(this, rect);
    // A rectangle turned flat keeps no solid.
    if (rect->tipo3D() == prisma)
        return addCube(rect);
    if (rect->tipo3D() == piramide)
        return addPiramide(rect);
    return nullptr;
}

Ogre::Entity* Ogre3DWin::updateObj(CTipoObjRec* object)
{
    if (!daRicostruire(object))
        return nullptr;
    // A frame hangs below its wall's node: the wall builds it again.
    if (ElementKinds::is(object->parentItem(), TYPE_INFISSO)) {
        // The chain goes from the frame to its infisso, to the opening, to the wall. If it does
        // not end at a wall, the object is rebuilt below like a free one.
        QGraphicsItem* opening = object->parentItem()->parentItem();
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(opening ? opening->parentItem() : nullptr)) {
            updateWall(wall);
            // Read again after the rebuild, which replaced the frame's body.
            return dynamic_cast<Ogre::Entity*>(object->get3DOgreModel());
        }
    }
    togliForma(this, object);
    mQuotaObj = 0;
    if (!object->visible3D())
        return nullptr;
    // Without a node given, oggetto gets one of its own.
    Ogre::Entity* entity = addObject(object, nullptr);
    object->setOgre3DModel(entity);
    return entity;
}

// An object that already has a body is renewed, since creating it again would add a second one.
void Ogre3DWin::addOggetto(CTipoObjRec* object)
{
    if (!object)
        return;
    if (object->get3DOgreModel()) {
        updateObj(object);
        return;
    }
    mQuotaObj = 0;
    create3DModelElement(object);
}

void Ogre3DWin::updateDXF(DXFGraphicsItem* block)
{
    if (!daRicostruire(block))
        return;
    mQuotaObj = 0;
    create3DModelElement(block);
}

// The old solid goes before the form is tested, so a cylinder turned into a cone leaves nothing of
// itself behind.
Ogre::Entity* Ogre3DWin::updateEllisse(CTipoEllisseRec* ellipse)
{
    if (!daRicostruire(ellipse))
        return nullptr;
    togliForma(this, ellipse);
    // An ellipse turned flat keeps no solid.
    if (ellipse->tipo3D() == cilindro)
        return addCilinder(ellipse);
    if (ellipse->tipo3D() == cono)
        return addCono(ellipse);
    return nullptr;
}

Ogre::Entity* Ogre3DWin::updateStairse(CTipoScalaRec* stairs)
{
    if (!daRicostruire(stairs))
        return nullptr;
    togliForma(this, stairs);
    return addStairs(stairs);
}

Ogre::Entity* Ogre3DWin::updateCilindro(CTipoEllisseRec* ellipse)
{
    if (!daRicostruire(ellipse))
        return nullptr;
    togliForma(this, ellipse);
    return addCilinder(ellipse);
}

Ogre::Entity* Ogre3DWin::updateCono(CTipoEllisseRec* ellipse)
{
    if (!daRicostruire(ellipse))
        return nullptr;
    togliForma(this, ellipse);
    return addCono(ellipse);
}

// Takes a mixed list and passes over what is no wall.
void Ogre3DWin::updateWalls(const QList<QGraphicsItem*>& items)
{
    for (QGraphicsItem* item : items) {
        auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item);
        if (!wall)
            continue;
        if (wall->deleted())
            wall->removeFrom3D();
        else
            wall->update3D();
    }
}

void Ogre3DWin::updateLayer(CTipoLucRec* floor)
{
    if (!floor)
        return;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* element = dynamic_cast<CTipiElementi*>(child);
        if (element && !element->deleted())
            element->updatePositionChanged();
    }
}

// --- box and marker ---

void Ogre3DWin::perOgniScatola(const std::function<void(const Ogre::AxisAlignedBox&)>& f) const
{
    if (!m_sceneMgr)
        return;
    const auto scatola = [&](const Ogre::MovableObject* object) {
        // With true the box is worked out from the node's present position, so a body just placed
        // counts before the next frame is drawn.
        Ogre::AxisAlignedBox box = object->getWorldBoundingBox(true);
        if (box.isNull())
            return;
        // One unit on every side gives a flat body some thickness: 5 x 0 x 3 becomes 7 x 2 x 5 and
        // passes the test below. A NaN corner still fails it.
        box.setExtents(box.getMinimum() - Ogre::Vector3(1, 1, 1), box.getMaximum() + Ogre::Vector3(1, 1, 1));
        const Ogre::Vector3 lo = box.getMinimum(), hi = box.getMaximum();
        if (lo.x < hi.x && lo.y < hi.y && lo.z < hi.z)
            f(box);
        else
            qCDebug(lcTraccia) << "box elemento errato";
    };
    // The batches' own entities are passed over, as the bodies they draw are counted one by one
    // below.
    for (const auto& entry : m_sceneMgr->getMovableObjects("Entity")) {
        const Ogre::MovableObject* object = entry.second;
        // Section planes and the marker are not the model.
        if (!object->getVisible() || object->getQueryFlags() == kQueryPianoSezione
            || object->getParentSceneNode() == mPointOfViewNode || Lotti3D::lotto(object))
            continue;
        scatola(object);
    }
    // The bodies the batches draw.
    for (const CorpoInLotto* record : m_lotti->corpi())
        if (record->getVisible() && record->getParentSceneNode())
            scatola(record);
}

// Stays a null box when nothing is visible, which callers must expect. The margin of each box
// remains: bodies from x 0 to 10 and 20 to 30 give -1 to 31.
Ogre::AxisAlignedBox Ogre3DWin::modelBoundingBox() const
{
    Ogre::AxisAlignedBox result;
    perOgniScatola([&](const Ogre::AxisAlignedBox& box) { result.merge(box); });
    return result;
}

void Ogre3DWin::addPointofView()
{
    if (!m_sceneMgr)
        return;
    auto& meshes = Ogre::MeshManager::getSingleton();
    if (!meshes.resourceExists("mySphereMesh", Ogre::RGN_DEFAULT))
        createSphere("mySphereMesh", 10, 4, 4);
    // Ogre refuses a second entity of the same name, so the old marker goes first.
    if (m_sceneMgr->hasEntity("mySphereEntity"))
        m_sceneMgr->destroyEntity("mySphereEntity");
    Ogre::Entity* sphere = m_sceneMgr->createEntity("mySphereEntity", "mySphereMesh");
    mPointOfViewNode = m_sceneMgr->getRootSceneNode()->createChildSceneNode();
    sphere->setMaterialName("neutral");
    mPointOfViewNode->attachObject(sphere);
    sphere->setCastShadows(false);
    if (mCameraMan)
        mCameraMan->setTarget(mPointOfViewNode);
    updateCamera();
    // Hidden only after the camera has taken the node as its target; the node goes on serving as
    // that while unseen.
    mPointOfViewNode->setVisible(false, true);
    if (Ogre::RenderWindow* window = getRenderWindow())
        window->update(true);
}

void Ogre3DWin::hidePointofView()
{
    if (mPointOfViewNode) {
        segnaCambiato();
        mPointOfViewNode->setVisible(false, true);
    }
}
