// The meshes of the drawing as 3D meshes, and the submesh every builder makes
// from a temporary triangle mesh: 32-byte vertices, 32-bit indices.
#include "document/finestradocumento.h"
#include "geometry3d/ogre3dwin.h"

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include <QGraphicsScene>
#include <QTransform>
#include <QWindow>

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include "core/tracce.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/limiti3d.h"
#include "geometry3d/meshtemporanea.h"
#include "geometry3d/ospbuckets.h"
#include "geometry3d/tipopolyrec.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"

namespace {

bool pianoIn3D(const CTipiElementi* element)
{
    const CTipoLucRec* floor = element ? element->lucido() : nullptr;
    return floor && floor->pianoVisibileSu3D();
}

QPointF punto(const QTransform& m, QPointF p)
{
    return m.map(p);
}

} // namespace

void Ogre3DWin::addMesh(CTipoMeshRec* mesh)
{
    if (!mesh)
        return;
    if (mesh->m_tipoMesh == kTriMesh)
        addTrimesh(mesh);
    else
        addGridmesh(mesh);
}

Ogre::Entity* Ogre3DWin::costruisciMesh(CTipoMeshRec* mesh, bool triangoli)
{
    // Inside an object the mesh is part of the object's mesh.
    if (!m_sceneMgr || !mesh || !pianoIn3D(mesh) || CTipoObjRec::finddFirsObj(mesh))
        return nullptr;
    const std::string name = triangoli ? "trimesh" + std::to_string(++mTrimeshCount) + ".mesh"
                                       : "gridmesh" + std::to_string(++mGridmeshCount) + ".mesh";
    Ogre::MeshPtr shape = meshElemento(name);
    if (triangoli)
        addTrimeshMesh(mesh, shape, false, 0);
    else
        addGridmeshMesh(mesh, shape, false, 0);
    if (ombre() && shape->getNumSubMeshes() > 0)
        shape->buildEdgeList();
    Ogre::Entity* entity = m_sceneMgr->createEntity(shape);
    entity->getUserObjectBindings().setUserAny(kMeshPropria, Ogre::Any(true));
    Ogre::SceneNode* node = m_sceneMgr->getRootSceneNode()->createChildSceneNode();
    node->attachObject(entity);
    const QPointF p = mesh->mapToScene(QPointF(0, 0));
    node->setPosition(Ogre::Real(p.x()), 0, Ogre::Real(p.y()));
    // The fill left the bounds in drawing coordinates; the node carries the
    // position.
    const Ogre::AxisAlignedBox bounds = shape->getBounds();
    if (bounds.isFinite()) {
        const Ogre::Vector3 shift(-Ogre::Real(p.x()), 0, -Ogre::Real(p.y()));
        shape->_setBounds(Ogre::AxisAlignedBox(bounds.getMinimum() + shift, bounds.getMaximum() + shift),
                          false);
    }
    entity->getUserObjectBindings().setUserAny(Ogre::Any(static_cast<CTipiElementi*>(mesh)));
    mesh->setOgre3DModel(entity);
    scatolaDaSelezione(entity, mesh);
    return entity;
}

Ogre::Entity* Ogre3DWin::addTrimesh(CTipoMeshRec* mesh)
{
    return costruisciMesh(mesh, true);
}

Ogre::Entity* Ogre3DWin::addGridmesh(CTipoMeshRec* mesh)
{
    return costruisciMesh(mesh, false);
}

void Ogre3DWin::addGridmeshMesh(CTipoMeshRec* mesh, Ogre::MeshPtr& shape, bool inObject, double objectHeight)
{
    if (!mesh)
        return;
    // A copy beside the element, turned into triangles; an irregular grid
    // has said so during the conversion and gives nothing.
    std::unique_ptr<CTipoMeshRec> copy(new CTipoMeshRec(mesh, mesh->parentItem()));
    copy->setVisible(false);
    if (copy->convertiMeshinTriMesh())
        addTrimeshMesh(copy.get(), shape, inObject, objectHeight);
    copy->setParentItem(nullptr);
    if (QGraphicsScene* scene = copy->scene())
        scene->removeItem(copy.get());
}

void Ogre3DWin::addTrimeshMesh(CTipoMeshRec* mesh, Ogre::MeshPtr& shape, bool inObject, double objectHeight)
{
    if (!mesh || mesh->triMesh.isEmpty() || mesh->deleted() || !shape)
        return;
    MeshTemporanea temp(m_window);
    CTipoMeshRec* t = temp.get();
    QGraphicsItem* r = mesh;
    CTipoObjRec* outer = inObject ? CTipoObjRec::finddFirsObj(mesh) : nullptr;
    if (outer)
        r = outer;
    const QTransform m = r->transform();
    CTipoLucRec* floor = mesh->getLayer();
    const double level = floor ? floor->getQuotaLuc() : 0;
    t->setMateriale(mesh->materiale());
    Limiti3D bounds;

    if (!mesh->smussaSuperficie) {
        // Faceted: every triangle with three corners of its own.
        const QVector<tipoPolyRec> faces = CSpliFace(2, true).splitToFaceTria(mesh, true);
        for (const tipoPolyRec& face : faces) {
            if (face.polygon().size() != 3)
                continue;
            const double base = face.quota() + level;
            QPointF q[3];
            double h[3];
            QVector2D uv[3];
            osptri tri;
            for (int i = 0; i < 3; ++i) {
                const QPointF p = face.polygon().at(i);
                q[i] = punto(m, r->mapFromScene(p));
                h[i] = face.qtVert.value(i) + base;
                uv[i] = face.uv.value(i);
                bounds.cresci(p.x(), h[i], p.y());
                tri.position[i] = QVector3D(float(p.x()), float(h[i]), float(p.y()));
                tri.texCoord[i] = uv[i];
            }
            m_ospBuckets.addTriangle(face.getMat(), tri);
            t->addTriangToMeshUV(t, q[0], q[1], q[2], h[0], h[1], h[2], q[0], q[1], q[2], uv[0], uv[1], uv[2],
                                 false);
            t->setMateriale(face.getMat());
        }
    } else {
        // Smooth: the element's own shared vertices.
        ospmesh photo;
        const int n = mesh->vertici.size();
        for (const TipoTryMesh* tri : qAsConst(mesh->triMesh)) {
            if (!tri)
                continue;
            auto* copy = new TipoTryMesh;
            for (int k = 0; k < 3; ++k) {
                copy->pointIndices[k] = tri->pointIndices[k];
                photo.indices << unsigned(tri->pointIndices[k]);
            }
            t->triMesh << copy;
        }
        const double rise = outer ? objectHeight + outer->quotaElemento() : 0;
        CTipoMateriale* material = mesh->materiale();
        const bool valid = material && material->isValid();
        const bool stored = !mesh->uv.isEmpty();
        const bool computed = !stored && valid;
        double w = 1, hh = 1, ox = 0, oy = 0, alpha = 0;
        if (computed) {
            const CtipoTexture* texture = material->textureDiffuse;
            w = texture->larghezza;
            hh = texture->altezza;
            ox = texture->offsetX;
            oy = texture->offsetY;
            alpha = texture->angolo * M_PI / 180;
        }
        const QRectF box = mesh->getSelectionPolygon().boundingRect().normalized();
        const QPointF origin = mesh->mapToScene(QPointF(box.left(), box.bottom()));
        for (int i = 0; i < n; ++i) {
            const QPointF v = r->mapFromItem(mesh, mesh->vertici.at(i));
            const QPointF s = r->mapToScene(v);
            const double height = mesh->ztry.value(i) + level + mesh->m_meshQuota + rise;
            t->vertici << punto(m, v);
            t->ztry << height;
            bounds.cresci(s.x(), height, s.y());
            photo.positions << QVector3D(float(s.x()), float(height), float(s.y()));
            if (computed) {
                const QVector2D a(float((s.x() - origin.x()) / w), float(-(s.y() - origin.y()) / hh));
                const QVector2D c = rotateTranslateVector(a, float(alpha), QVector2D(float(ox), float(oy)),
                                                          QVector2D(float(w), float(hh)));
                t->uv << QPointF(double(c.x()), double(c.y()));
                photo.texCoords << c;
            } else if (stored && valid) {
                const QPointF c = mesh->uv.value(i);
                t->uv << c;
                photo.texCoords << QVector2D(float(c.x()), float(c.y()));
            }
        }
        m_ospBuckets.addMeshSmooth(material, photo);
    }
    t->createSelectionPolygon();
    createSimpleTriMesh(t, shape, true, mesh);
    if (ombre())
        createSimpleTriMesh(t, shape, false, mesh);
    bounds.allarga(*shape);
}

void Ogre3DWin::createSimpleTriMesh(CTipoMeshRec* part, Ogre::MeshPtr& shape, bool front,
                                    const CTipiElementi* owner)
{
    if (!part || !shape || !pianoIn3D(owner ? owner : part))
        return;
    try {
        CTipoMateriale* material = part->materiale();
        double w = 1, h = 1, ox = 0, oy = 0;
        if (material && material->textureDiffuse) {
            w = material->textureDiffuse->larghezza;
            h = material->textureDiffuse->altezza;
            ox = material->textureDiffuse->offsetX;
            oy = material->textureDiffuse->offsetY;
        }
        const int n = part->vertici.size();
        // Triangles whose corners are not all among the vertices are left out.
        std::vector<Ogre::uint32> indices;
        indices.reserve(size_t(part->triMesh.size()) * 3);
        for (const TipoTryMesh* tri : qAsConst(part->triMesh)) {
            if (!tri)
                continue;
            const int a = tri->pointIndices[0], b = tri->pointIndices[1], c = tri->pointIndices[2];
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
                continue;
            indices.push_back(Ogre::uint32(a));
            indices.push_back(Ogre::uint32(front ? b : c));
            indices.push_back(Ogre::uint32(front ? c : b));
        }
        if (n == 0 || indices.empty())
            return;
        std::vector<QVector3D> positions(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            positions[size_t(i)] = QVector3D(float(part->vertici.at(i).x()), float(part->vertici.at(i).y()),
                                             float(part->ztry.value(i)));
        std::vector<QVector3D> normals(static_cast<size_t>(n));
        for (size_t k = 0; k < indices.size(); k += 3) {
            // The front's corners whichever copy this is.
            const Ogre::uint32 a = indices[k], b = indices[k + (front ? 1 : 2)],
                               c = indices[k + (front ? 2 : 1)];
            const QVector3D normal =
                utility::Q3Point3D_CrossProductTri(positions[a], positions[c], positions[b]);
            normals[a] += normal;
            normals[b] += normal;
            normals[c] += normal;
        }
        // Stored coordinates arrive v-mirrored; computed ones stay with this
        // call, so the back copy computes the very same.
        const bool stored = part->uv.size() == n;
        std::vector<float> data(size_t(n) * 8U);
        for (int i = 0; i < n; ++i) {
            const QVector3D& p = positions[size_t(i)];
            QVector3D normal = normals[size_t(i)].normalized();
            if (!front)
                normal = -normal;
            double u, v;
            if (stored) {
                u = part->uv.at(i).x();
                v = 1 - part->uv.at(i).y();
            } else {
                switch (part->tipoMappatura) {
                case 1:
                    u = (double(p.x()) - ox) / w;
                    v = (double(p.z()) + oy) / h;
                    break;
                case 2:
                    u = (double(p.y()) - ox) / w;
                    v = (double(p.z()) + oy) / h;
                    break;
                default:
                    u = (double(p.x()) - ox) / w;
                    v = (double(p.y()) + oy) / h;
                    break;
                }
            }
            float* out = &data[size_t(i) * 8];
            out[0] = p.x();
            out[1] = p.z();
            out[2] = p.y();
            out[3] = normal.x();
            out[4] = normal.z();
            out[5] = normal.y();
            out[6] = float(u);
            out[7] = float(v);
        }

        Ogre::SubMesh* sub = shape->createSubMesh();
        sub->useSharedVertices = false;
        sub->vertexData = OGRE_NEW Ogre::VertexData();
        Ogre::VertexDeclaration* decl = sub->vertexData->vertexDeclaration;
        decl->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        decl->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
        decl->addElement(0, 24, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
        auto& buffers = Ogre::HardwareBufferManager::getSingleton();
        // Shadow copies in memory: picking, the centroid and the shadows'
        // edge lists read the positions back.
        Ogre::HardwareVertexBufferSharedPtr vertices =
            buffers.createVertexBuffer(32, size_t(n), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        vertices->writeData(0, data.size() * sizeof(float), data.data(), true);
        sub->vertexData->vertexBufferBinding->setBinding(0, vertices);
        sub->vertexData->vertexStart = 0;
        sub->vertexData->vertexCount = size_t(n);
        Ogre::HardwareIndexBufferSharedPtr index =
            buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_32BIT, indices.size(),
                                      Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        index->writeData(0, indices.size() * sizeof(Ogre::uint32), indices.data(), true);
        sub->indexData->indexBuffer = index;
        sub->indexData->indexStart = 0;
        sub->indexData->indexCount = indices.size();
        // A material that entered the document after the list was built is
        // made on first use.
        const std::string materialName = nomeMateriale3D(material);
        if (material
            && !Ogre::MaterialManager::getSingleton().resourceExists(materialName, Ogre::RGN_DEFAULT))
            addMaterial3D(material);
        sub->setMaterialName(materialName, Ogre::RGN_AUTODETECT);
    } catch (const Ogre::Exception& e) {
        qCDebug(lcTraccia) << "error" << e.getFullDescription().c_str();
    }
}

void Ogre3DWin::updateMesh(CTipoMeshRec* mesh)
{
    if (!m_sceneMgr || !mesh || !pianoIn3D(mesh) || !m_window || !m_window->finestra()->mainOgre3D()
        || !m_window->finestra()->mainOgre3D()->isVisible() || rifaiContenitore(mesh))
        return;
    if (auto* old = dynamic_cast<Ogre::Entity*>(mesh->get3DOgreModel())) {
        // The shape built for it goes with it, or every rebuild would keep one.
        removeEntity(old);
        mesh->setOgre3DModel(nullptr);
    }
    Ogre::Entity* entity = mesh->m_tipoMesh == kTriMesh ? addTrimesh(mesh) : addGridmesh(mesh);
    mesh->setOgre3DModel(entity);
}
