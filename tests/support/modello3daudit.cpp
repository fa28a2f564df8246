#include "modello3daudit.h"

#include <QGraphicsItem>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <cstring>
#include <functional>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include "core/globaliunit.h"
#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/razedpointcloud.h"
#include "geometry3d/lotti3d.h"
#include "geometry3d/ogre3dwin.h"

namespace {

CTipiElementi* legato(const Ogre::MovableObject* entity)
{
    const Ogre::Any& any = entity->getUserObjectBindings().getUserAny();
    if (!any.has_value())
        return nullptr;
    return Ogre::any_cast<CTipiElementi*>(any);
}

// The name of the body's mesh: its own, or the one a record keeps.
std::string nomeCorpo(const Ogre::MovableObject* body)
{
    if (const CorpoInLotto* record = Lotti3D::record(body))
        return record->nomeMesh();
    const auto* entity = dynamic_cast<const Ogre::Entity*>(body);
    return entity && entity->getMesh() ? entity->getMesh()->getName() : std::string();
}

QString nome(const CTipiElementi* element)
{
    const auto* item = dynamic_cast<const QGraphicsItem*>(element);
    return QStringLiteral("%1 (tipo %2)")
        .arg(reinterpret_cast<quintptr>(element), 0, 16)
        .arg(item ? item->type() - QGraphicsItem::UserType : -1);
}

bool nomeMesh(const std::string& name, const char* kind)
{
    const QString n = QString::fromStdString(name);
    const QString prefix = QString::fromLatin1(kind);
    if (!n.startsWith(prefix) || !n.endsWith(QLatin1String(".mesh")))
        return false;
    bool ok = false;
    const qulonglong number = n.mid(prefix.size(), n.size() - prefix.size() - 5).toULongLong(&ok);
    return ok && number > 0;
}

// A kind the object builder surely makes something of; a flat polygon or
// an empty mesh may give nothing.
bool costruibile(QGraphicsItem* item)
{
    for (QGraphicsItem* child : item->childItems()) {
        auto* element = dynamic_cast<CTipiElementi*>(child);
        if (!element || element->deleted())
            continue;
        if (qgraphicsitem_cast<CTipoMurRec*>(child) || qgraphicsitem_cast<CTipoScalaRec*>(child))
            return true;
        if (auto* rect = qgraphicsitem_cast<CTipoRetRec*>(child);
            rect && (rect->tipo3D() == prisma || rect->tipo3D() == piramide) && rect->rect().width() != 0
            && rect->rect().height() != 0)
            return true;
        if (auto* e = qgraphicsitem_cast<CTipoEllisseRec*>(child);
            e && (e->tipo3D() == cilindro || e->tipo3D() == cono))
            return true;
        if (auto* slab = qgraphicsitem_cast<CTipoSolSpezRec*>(child); slab && slab->tipo3D() != dueDim)
            return true;
        if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(child); mesh && !mesh->triMesh.isEmpty())
            return true;
        if (qgraphicsitem_cast<CTipoObjRec*>(child) && costruibile(child))
            return true;
    }
    return false;
}

// The frame objects of a wall's openings that its node should carry.
QList<CTipoObjRec*> infissi(const CTipoMurRec* wall)
{
    QList<CTipoObjRec*> out;
    for (CTipoAperturaRec* opening : wall->getListOpening())
        for (QGraphicsItem* child : opening->childItems())
            if (auto* frame = qgraphicsitem_cast<CTipoInfissoRec*>(child))
                if (CTipoObjRec* object = frame->idOggetto(); object && object->visible3D() && !object->deleted())
                    out << object;
    return out;
}

// The live cloud whose section plane the entity is, if any.
CTipoCloudRec* nuvolaDelPiano(Documento* doc, const Ogre::Entity* entity)
{
    for (CTipoLucRec* floor : qAsConst(doc->mainHdl))
        if (floor)
            for (QGraphicsItem* child : floor->childItems())
                if (auto* cloud = qgraphicsitem_cast<CTipoCloudRec*>(child);
                    cloud && !cloud->deleted() && cloud->sectionEntity() == entity)
                    return cloud;
    return nullptr;
}

bool parteDellaNuvola(CTipiElementi* element, const Ogre::Entity* entity)
{
    auto* cloud = dynamic_cast<CTipoCloudRec*>(element);
    if (!cloud)
        return false;
    for (const RAzEDPointcloud* part : *cloud->pointClouds())
        if (part && part->entity() == entity)
            return true;
    return false;
}

qulonglong numero(const std::string& name)
{
    const QString n = QString::fromStdString(name);
    int start = 0;
    while (start < n.size() && !n.at(start).isDigit())
        ++start;
    return n.mid(start, n.size() - start - 5).toULongLong();
}

} // namespace

QString nomeMesh3D(const Ogre::MovableObject* body)
{
    return QString::fromStdString(nomeCorpo(body));
}

QString nomeMesh3D(const CTipiElementi* element)
{
    return element ? nomeMesh3D(element->get3DOgreModel()) : QString();
}

size_t sottomesh3D(const Ogre::MovableObject* body)
{
    if (const CorpoInLotto* record = Lotti3D::record(body))
        return record->parti().size();
    const auto* entity = dynamic_cast<const Ogre::Entity*>(body);
    return entity ? entity->getMesh()->getNumSubMeshes() : 0;
}

size_t meshCorpi3D(Ogre3DWin* view)
{
    QSet<const Ogre::Resource*> batches;
    for (const auto& entry : view->sceneManager()->getMovableObjects("Entity"))
        if (const auto* e = static_cast<const Ogre::Entity*>(entry.second); Lotti3D::lotto(e))
            batches.insert(e->getMesh().get());
    size_t n = view->lotti().corpi().size();
    auto it = Ogre::MeshManager::getSingleton().getResourceIterator();
    while (it.hasMoreElements())
        n += !batches.contains(it.getNext().get());
    return n;
}

QStringList verificaModello3D(Ogre3DWin* view)
{
    QStringList faults;
    Ogre::SceneManager* manager = view ? view->sceneManager() : nullptr;
    Documento* doc = view ? view->getMainWindow() : nullptr;
    if (!manager || !doc)
        return {QStringLiteral("no 3D view")};

    QHash<CTipiElementi*, QList<Ogre::MovableObject*>> bound;
    QHash<const Ogre::Entity*, QList<const CorpoInLotto*>> batched;
    QSet<const Ogre::Mesh*> used;
    for (const auto& entry : manager->getMovableObjects("Entity")) {
        auto* entity = static_cast<Ogre::Entity*>(entry.second);
        used.insert(entity->getMesh().get());
        CTipiElementi* element = legato(entity);
        if (Lotti3D::lotto(entity)) {
            if (element)
                faults << QStringLiteral("batch %1 bound to an element").arg(QString::fromStdString(entity->getName()));
            continue;
        }
        if (!element) {
            // A cloud's section plane stands for no element of its own.
            const bool plane = entity->getQueryFlags() == Ogre3DWin::kQueryPianoSezione;
            if (plane && !nuvolaDelPiano(doc, entity))
                faults << QStringLiteral("section plane %1 of no live cloud")
                              .arg(QString::fromStdString(entity->getName()));
            else if (!plane && entity->getName() != "mySphereEntity")
                faults << QStringLiteral("entity %1 bound to nothing").arg(QString::fromStdString(entity->getName()));
            continue;
        }
        bound[element] << entity;
        // Drawn by itself: its batch draws a record instead.
        if (entity->getVisibilityFlags() == 0)
            faults << QStringLiteral("%1 drawn by nothing").arg(nome(element));
        const CTipoLucRec* floor = element->lucido();
        if (element->deleted())
            faults << QStringLiteral("entity bound to deleted %1").arg(nome(element));
        if (element->objectName() == QLatin1String("Default"))
            faults << QStringLiteral("entity bound to a prototype %1").arg(nome(element));
        if (!floor || !floor->pianoVisibileSu3D())
            faults << QStringLiteral("entity bound to %1 on a floor not shown").arg(nome(element));
        // A cloud holds its last part; each part holds its own entity.
        if (auto* cloud = dynamic_cast<CTipoCloudRec*>(element)) {
            if (!parteDellaNuvola(cloud, entity))
                faults << QStringLiteral("%1 does not hold its part %2")
                              .arg(nome(element), QString::fromStdString(entity->getName()));
        } else if (element->get3DOgreModel() != entity) {
            faults << QStringLiteral("%1 does not hold its entity").arg(nome(element));
        }
    }

    // The bodies the batches draw: a record each, on its node, drawn by
    // one batch only.
    for (CorpoInLotto* record : view->lotti().corpi()) {
        CTipiElementi* element = legato(record);
        if (!element) {
            faults << QStringLiteral("record %1 bound to nothing").arg(QString::fromStdString(record->nomeMesh()));
            continue;
        }
        bound[element] << record;
        if (!record->lotto() || record->parti().empty())
            faults << QStringLiteral("%1 drawn by no batch").arg(nome(element));
        else
            batched[record->lotto()] << record;
        if (!record->getParentSceneNode())
            faults << QStringLiteral("%1 on no node").arg(nome(element));
        const CTipoLucRec* floor = element->lucido();
        if (element->deleted())
            faults << QStringLiteral("record bound to deleted %1").arg(nome(element));
        if (element->objectName() == QLatin1String("Default"))
            faults << QStringLiteral("record bound to a prototype %1").arg(nome(element));
        if (!floor || !floor->pianoVisibileSu3D())
            faults << QStringLiteral("record bound to %1 on a floor not shown").arg(nome(element));
        if (element->get3DOgreModel() != record)
            faults << QStringLiteral("%1 does not hold its record").arg(nome(element));
    }

    for (CTipoLucRec* floor : qAsConst(doc->mainHdl)) {
        if (!floor || !floor->pianoVisibileSu3D())
            continue;
        for (QGraphicsItem* child : floor->childItems()) {
            auto* element = dynamic_cast<CTipiElementi*>(child);
            if (!element || element->deleted() || element->objectName() == QLatin1String("Default"))
                continue;
            const char* kind = nullptr;
            if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(child)) {
                // Its children are its mesh: none has a body of its own.
                std::function<void(QGraphicsItem*)> figli = [&](QGraphicsItem* item) {
                    for (QGraphicsItem* c : item->childItems()) {
                        // A frame is an object of its own below the node.
                        if (qgraphicsitem_cast<CTipoInfissoRec*>(c))
                            continue;
                        auto* e = dynamic_cast<CTipiElementi*>(c);
                        if (!e)
                            continue;
                        if (bound.contains(e))
                            faults << QStringLiteral("%1 inside an object has an entity").arg(nome(e));
                        figli(c);
                    }
                };
                figli(child);
                if (!object->visible3D() || (!costruibile(child) && bound.value(element).isEmpty()))
                    continue;
                kind = "obj";
            } else if (qgraphicsitem_cast<CTipoMurRec*>(child))
                kind = "wall";
            else if (auto* slab = qgraphicsitem_cast<CTipoSolSpezRec*>(child); slab && slab->tipo3D() != dueDim)
                kind = "slab";
            else if (qgraphicsitem_cast<CTipoScalaRec*>(child))
                kind = "stair";
            else if (auto* rect = qgraphicsitem_cast<CTipoRetRec*>(child);
                     rect && rect->rect().width() != 0 && rect->rect().height() != 0)
                kind = rect->tipo3D() == prisma ? "cube" : rect->tipo3D() == piramide ? "pyramid" : nullptr;
            else if (auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(child))
                kind = ellipse->tipo3D() == cilindro ? "cilinder" : ellipse->tipo3D() == cono ? "cone" : nullptr;
            if (!kind)
                continue;
            const QList<Ogre::MovableObject*> entities = bound.value(element);
            if (entities.size() != 1) {
                faults << QStringLiteral("%1 has %2 entities").arg(nome(element)).arg(entities.size());
                continue;
            }
            const Ogre::MovableObject* entity = entities.first();
            if (!nomeMesh(nomeCorpo(entity), kind))
                faults << QStringLiteral("%1 shows mesh %2").arg(nome(element), QString::fromStdString(nomeCorpo(entity)));
            const Ogre::SceneNode* node = entity->getParentSceneNode();
            // A body its batch draws may be out of the scene graph, its
            // node on no parent.
            const bool fuori = node && !node->getParentSceneNode() && Lotti3D::inLotto(entity);
            if (!node || (node->getParentSceneNode() != manager->getRootSceneNode() && !fuori)) {
                faults << QStringLiteral("%1 is not on a node below the root").arg(nome(element));
                continue;
            }
            const QPointF p = child->mapToScene(QPointF(0, 0));
            const Ogre::Vector3 at = node->getPosition();
            if (std::abs(double(at.x) - p.x()) > 0.01 || std::abs(double(at.y)) > 0.01
                || std::abs(double(at.z) - p.y()) > 0.01)
                faults << QStringLiteral("%1 at %2 %3 %4, its origin at %5 %6")
                              .arg(nome(element))
                              .arg(double(at.x))
                              .arg(double(at.y))
                              .arg(double(at.z))
                              .arg(p.x())
                              .arg(p.y());
            if (std::strcmp(kind, "wall") != 0)
                continue;
            // One child node a frame that shows, at the wall's node.
            int expected = 0;
            for (CTipoObjRec* frame : infissi(static_cast<CTipoMurRec*>(child))) {
                const QList<Ogre::MovableObject*> own = bound.value(frame);
                if (costruibile(frame))
                    ++expected;
                if (own.size() > 1)
                    faults << QStringLiteral("frame %1 has %2 entities").arg(nome(frame)).arg(own.size());
                if (own.size() == 1
                    && (!own.first()->getParentSceneNode()
                        || own.first()->getParentSceneNode()->getParentSceneNode() != node))
                    faults << QStringLiteral("frame %1 is not below its wall's node").arg(nome(frame));
                if (costruibile(frame) && own.isEmpty())
                    faults << QStringLiteral("frame %1 has no entity").arg(nome(frame));
            }
            if (int(node->numChildren()) != expected)
                faults << QStringLiteral("%1 carries %2 frame nodes, %3 frames show")
                              .arg(nome(element))
                              .arg(node->numChildren())
                              .arg(expected);
        }
    }

    // A batch draws its bodies' triangles, each of its own vertices, and no
    // other triangle: what left it is degenerate.
    for (const auto& entry : manager->getMovableObjects("Entity")) {
        const auto* batch = static_cast<const Ogre::Entity*>(entry.second);
        if (!Lotti3D::lotto(batch))
            continue;
        QHash<const Ogre::SubMesh*, size_t> drawn;
        for (const CorpoInLotto* body : batched.value(batch))
            for (const Lotti3D::Parte& part : body->parti()) {
                const Ogre::IndexData* data = part.sub->indexData;
                const auto* idx = static_cast<const Ogre::uint32*>(
                    data->indexBuffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
                bool own = part.primoIndice + part.indici <= data->indexCount;
                for (size_t k = 0; own && k < part.indici; ++k)
                    own = idx[part.primoIndice + k] >= part.primoVertice
                          && idx[part.primoIndice + k] < part.primoVertice + part.vertici;
                data->indexBuffer->unlock();
                if (!own)
                    faults << QStringLiteral("%1 drawn by its batch from other vertices")
                                  .arg(nome(legato(body)));
                drawn[part.sub] += part.indici / 3;
            }
        for (unsigned i = 0; i < batch->getMesh()->getNumSubMeshes(); ++i) {
            const Ogre::SubMesh* sub = batch->getMesh()->getSubMesh(i);
            const Ogre::IndexData* data = sub->indexData;
            const auto* idx = static_cast<const Ogre::uint32*>(
                data->indexBuffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
            size_t triangles = 0;
            for (size_t k = 0; k + 2 < data->indexCount; k += 3)
                if (idx[k] != idx[k + 1] || idx[k + 1] != idx[k + 2])
                    ++triangles;
            data->indexBuffer->unlock();
            if (triangles != drawn.value(sub))
                faults << QStringLiteral("batch %1 draws %2 triangles of %3, its bodies %4")
                              .arg(QString::fromStdString(batch->getName()))
                              .arg(triangles)
                              .arg(QString::fromStdString(sub->getMaterialName()))
                              .arg(drawn.value(sub));
        }
    }

    // Slabs and solids take their numbers from one counter.
    QSet<qulonglong> numeri;
    std::vector<std::string> names;
    for (const auto& entry : manager->getMovableObjects("Entity"))
        names.push_back(static_cast<Ogre::Entity*>(entry.second)->getMesh()->getName());
    for (const CorpoInLotto* record : view->lotti().corpi())
        names.push_back(record->nomeMesh());
    for (const std::string& name : names) {
        bool solido = false;
        for (const char* kind : {"slab", "cube", "pyramid", "cilinder", "cone"})
            solido = solido || nomeMesh(name, kind);
        if (!solido)
            continue;
        const qulonglong n = numero(name);
        if (numeri.contains(n) || n > view->solidCount())
            faults << QStringLiteral("mesh %1 outside the shared counter").arg(QString::fromStdString(name));
        numeri.insert(n);
    }

    // Every node holds an entity, a light or the camera: an entity's node
    // goes with its entity, and so do the frames below it.
    std::function<void(const Ogre::SceneNode*)> nodi = [&](const Ogre::SceneNode* node) {
        for (const Ogre::Node* child : node->getChildren()) {
            const auto* sub = static_cast<const Ogre::SceneNode*>(child);
            bool holds = false;
            for (const Ogre::MovableObject* object : sub->getAttachedObjects())
                holds = holds || dynamic_cast<const Ogre::Entity*>(object) || dynamic_cast<const Ogre::Light*>(object)
                        || dynamic_cast<const Ogre::Camera*>(object) || Lotti3D::record(object);
            if (!holds && sub != view->pointOfViewNode())
                faults << QStringLiteral("node %1 holds no entity").arg(QString::fromStdString(sub->getName()));
            nodi(sub);
        }
    };
    nodi(manager->getRootSceneNode());

    auto it = Ogre::MeshManager::getSingleton().getResourceIterator();
    while (it.hasMoreElements()) {
        const Ogre::ResourcePtr resource = it.getNext();
        const auto* mesh = static_cast<const Ogre::Mesh*>(resource.get());
        if (resource->getName() == "mySphereMesh" || used.contains(mesh))
            continue;
        faults << QStringLiteral("mesh %1 of no entity").arg(QString::fromStdString(resource->getName()));
    }
    return faults;
}

namespace {

// What an entity shows, in world terms: its mesh's kind, where its box is,
// and each sub-mesh's size, material and corners; equal for a body built
// again from the same element, whatever its mesh's number.
QString descrizione(const Ogre::MovableObject* body)
{
    QString kind = QString::fromStdString(nomeCorpo(body));
    kind.remove(QRegularExpression(QStringLiteral("[0-9]")));
    const auto n = [](Ogre::Real v) { return QString::number(std::round(double(v) * 10) / 10, 'f', 1); };
    const Ogre::Node* node = body->getParentNode();
    const Ogre::Vector3 at = node ? node->_getDerivedPosition() : Ogre::Vector3::ZERO;
    const Ogre::Quaternion turn = node ? node->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY;
    const Ogre::Vector3 scale = node ? node->_getDerivedScale() : Ogre::Vector3::UNIT_SCALE;
    const CorpoInLotto* record = Lotti3D::record(body);
    QString out = kind + ((record ? body->getVisible() : body->isVisible()) ? QString() : QStringLiteral(" hidden"));
    const Ogre::AxisAlignedBox box = body->getWorldBoundingBox(true);
    if (!box.isNull())
        out += QStringLiteral(" box %1 %2 %3 .. %4 %5 %6")
                   .arg(n(box.getMinimum().x), n(box.getMinimum().y), n(box.getMinimum().z), n(box.getMaximum().x),
                        n(box.getMaximum().y), n(box.getMaximum().z));
    // What its batch draws of it, in the same terms as a body drawn alone.
    if (record) {
        for (const Lotti3D::Parte& part : record->parti()) {
            const Ogre::VertexData* data = part.sub->vertexData;
            out += QStringLiteral(" | %1: %2 v %3 i")
                       .arg(QString::fromStdString(part.sub->getMaterialName()))
                       .arg(part.vertici)
                       .arg(part.indici);
            // With cast shadows the positions have a buffer of their own.
            const Ogre::VertexElement* position = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
            const Ogre::HardwareVertexBufferSharedPtr buffer =
                data->vertexBufferBinding->getBuffer(position->getSource());
            Ogre::AxisAlignedBox own;
            const auto* bytes = static_cast<const unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
            for (size_t k = part.primoVertice; k < part.primoVertice + part.vertici; ++k) {
                float p[3];
                std::memcpy(p, bytes + k * buffer->getVertexSize() + position->getOffset(), sizeof p);
                own.merge(Ogre::Vector3(p[0], p[1], p[2]));
            }
            buffer->unlock();
            if (!own.isNull())
                out += QStringLiteral(" %1 %2 %3 .. %4 %5 %6")
                           .arg(n(own.getMinimum().x), n(own.getMinimum().y), n(own.getMinimum().z),
                                n(own.getMaximum().x), n(own.getMaximum().y), n(own.getMaximum().z));
        }
        return out;
    }
    const auto* entity = static_cast<const Ogre::Entity*>(body);
    for (unsigned i = 0; i < entity->getNumSubEntities(); ++i) {
        const Ogre::SubMesh* sub = entity->getMesh()->getSubMesh(i);
        const Ogre::VertexData* data = sub->useSharedVertices ? entity->getMesh()->sharedVertexData : sub->vertexData;
        out += QStringLiteral(" | %1: %2 v %3 i")
                   .arg(QString::fromStdString(entity->getSubEntity(i)->getMaterialName()))
                   .arg(data ? data->vertexCount : 0)
                   .arg(sub->indexData ? sub->indexData->indexCount : 0);
        // The sub-mesh's own box in the world: a body one step behind, or
        // bent, is not where a fresh one is.
        const Ogre::VertexElement* position =
            data ? data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION) : nullptr;
        if (!position)
            continue;
        const Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(position->getSource());
        if (!buffer || !buffer->hasShadowBuffer())
            continue;
        Ogre::AxisAlignedBox own;
        const auto* bytes = static_cast<const unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
        for (size_t k = 0; k < data->vertexCount; ++k) {
            float p[3];
            std::memcpy(p, bytes + (data->vertexStart + k) * buffer->getVertexSize() + position->getOffset(), sizeof p);
            own.merge(turn * (Ogre::Vector3(p[0], p[1], p[2]) * scale) + at);
        }
        buffer->unlock();
        if (!own.isNull())
            out += QStringLiteral(" %1 %2 %3 .. %4 %5 %6")
                       .arg(n(own.getMinimum().x), n(own.getMinimum().y), n(own.getMinimum().z),
                            n(own.getMaximum().x), n(own.getMaximum().y), n(own.getMaximum().z));
    }
    return out;
}

QMap<QString, QStringList> fotografia(const Ogre3DWin* view, Ogre::SceneManager* manager)
{
    QMap<QString, QStringList> out;
    for (const auto& entry : manager->getMovableObjects("Entity")) {
        const auto* entity = static_cast<const Ogre::Entity*>(entry.second);
        CTipiElementi* element = legato(entity);
        // The marker and the section planes are not the document's.
        if (!element)
            continue;
        out[nome(element)] << descrizione(entity);
    }
    for (const CorpoInLotto* record : view->lotti().corpi())
        if (CTipiElementi* element = legato(record))
            out[nome(element)] << descrizione(record);
    for (QStringList& list : out)
        list.sort();
    return out;
}

} // namespace

QStringList differenzeDaRicostruzione(Ogre3DWin* view)
{
    QStringList faults = verificaModello3D(view);
    Ogre::SceneManager* manager = view ? view->sceneManager() : nullptr;
    if (!manager)
        return faults;
    const QMap<QString, QStringList> shown = fotografia(view, manager);
    view->clear3DModel();
    view->create3DModel();
    const QMap<QString, QStringList> fresh = fotografia(view, manager);
    QSet<QString> keys;
    for (auto it = shown.begin(); it != shown.end(); ++it)
        keys.insert(it.key());
    for (auto it = fresh.begin(); it != fresh.end(); ++it)
        keys.insert(it.key());
    QStringList sorted = keys.values();
    sorted.sort();
    for (const QString& key : qAsConst(sorted)) {
        const QStringList a = shown.value(key), b = fresh.value(key);
        if (a != b)
            faults << QStringLiteral("%1 shows [%2], a fresh build [%3]").arg(key, a.join(QStringLiteral("; ")),
                                                                             b.join(QStringLiteral("; ")));
    }
    return faults;
}
