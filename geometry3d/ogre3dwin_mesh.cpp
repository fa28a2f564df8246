// The meshes of the drawing as 3D meshes, and the submesh every builder makes
// from a triangle buffer: 32-byte vertices, 32-bit indices.
#include "document/finestradocumento.h"
#include "geometry3d/ogre3dwin.h"

#include <algorithm>
#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainterPath>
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
#include "elements/rigagridqobject.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/limiti3d.h"
#include "geometry3d/lotti3d.h"
#include "geometry3d/ospbuckets.h"
#include "geometry3d/tipopolyrec.h"
#include "geometry3d/triangoli3d.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"

namespace {

// False for a null element or one without a floor, so callers need no test of their own.
bool pianoIn3D(const CTipiElementi* element)
{
    const CTipoLucRec* floor = element ? element->lucido() : nullptr;
    return floor && floor->pianoVisibileSu3D();
}

} // namespace

// The entity built is not handed back here; updateMesh calls the two builders directly because it
// has to store it.
void Ogre3DWin::addMesh(CTipoMeshRec* mesh)
{
    if (!mesh)
        return;
    if (mesh->m_tipoMesh == kTriMesh)
        addTrimesh(mesh);
    else
        addGridmesh(mesh);
}

// Makes an empty mesh, fills it by kind and places it as a body. Null comes back for a mesh inside
// an object, for a floor not shown in 3D, and when the body placed is not an entity, so callers
// must accept null.
Ogre::Entity* Ogre3DWin::costruisciMesh(CTipoMeshRec* mesh, bool triangoli)
{
    // Inside an object the mesh is part of the object's mesh.
    if (!m_sceneMgr || !mesh || !pianoIn3D(mesh) || CTipoObjRec::finddFirsObj(mesh))
        return nullptr;
    // The counters rise with each build, so a rebuilt mesh never meets the name of its
    // predecessor.
    const std::string name = triangoli ? "trimesh" + std::to_string(++mTrimeshCount) + ".mesh"
                                       : "gridmesh" + std::to_string(++mGridmeshCount) + ".mesh";
    Ogre::MeshPtr shape = meshElemento(name);
    if (triangoli)
        addTrimeshMesh(mesh, shape, false, 0);
    else
        addGridmeshMesh(mesh, shape, false, 0);
    // Even with no triangles the mesh has its body.
    Ogre::MovableObject* body = posaCorpo(mesh, mesh, shape);
    return dynamic_cast<Ogre::Entity*>(body);
}

Ogre::Entity* Ogre3DWin::addTrimesh(CTipoMeshRec* mesh)
{
    return costruisciMesh(mesh, true);
}

Ogre::Entity* Ogre3DWin::addGridmesh(CTipoMeshRec* mesh)
{
    return costruisciMesh(mesh, false);
}

// Turns the rows of the grid into points, heights and triangle corners, then takes one of two
// ways: faceted through the splitter and addElementMesh, or smooth through addSuperficieLiscia
// with shared vertices.
void Ogre3DWin::addGridmeshMesh(CTipoMeshRec* mesh, Ogre::MeshPtr& shape, bool inObject, double objectHeight)
{
    if (!mesh || mesh->m_tipoMesh != kGridMesh || !shape)
        return;
    // The triangles a conversion into a triangle mesh gives, without making
    // one: an irregular grid says so and gives nothing.
    const QVector<RigaGridQObject*>& rows = mesh->m_rigaGrid;
    // The first row sets the length. Longer rows are read only that far; a shorter or null row
    // makes the grid irregular.
    const int length = rows.isEmpty() || !rows.first() ? 0 : rows.first()->poly.size();
    const bool regular = std::all_of(rows.begin(), rows.end(), [length](const RigaGridQObject* row) {
        return row && row->poly.size() >= length;
    });
    // Past this test there are at least two rows of two points, so the first point read for the
    // bounds exists.
    if (rows.size() < 2 || length < 2 || !regular) {
        utility::alertMessage(QCoreApplication::translate("CTipoMeshRec", "Errore: mesh irregolare"));
        return;
    }
    QVector<QPointF> points;
    QVector<double> heights;
    points.reserve(rows.size() * length);
    heights.reserve(rows.size() * length);
    for (const RigaGridQObject* row : rows) {
        for (int j = 0; j < length; ++j) {
            points.append(row->poly.at(j));
            // A missing height counts as 0.
            heights.append(row->zgrid.value(j));
        }
    }
    std::vector<int> corners;
    corners.reserve(size_t(rows.size() - 1) * size_t(length - 1) * 6);
    for (int i = 0; i + 1 < rows.size(); ++i) {
        for (int j = 0; j + 1 < length; ++j) {
            // Points are numbered row by row, and each cell gives two triangles. With rows of 4,
            // the cell at row 1, column 2 has a = 6 and gives 6, 7, 10 and 7, 11, 10.
            const int a = i * length + j;
            corners.insert(corners.end(), {a, a + 1, a + length, a + 1, a + length + 1, a + length});
        }
    }
    // The texture starts where a triangle mesh of these points has the
    // corner of its outline.
    double minX = points.first().x(), minY = points.first().y(), maxX = minX, maxY = minY;
    for (const QPointF& p : qAsConst(points)) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    QPainterPath outline;
    outline.addRect(QRectF(minX, minY, maxX - minX, maxY - minY));
    const QRectF box = outline.toFillPolygon().boundingRect();
    if (!mesh->smussaSuperficie) {
        Triangoli3D t;
        for (int i = 0; i < points.size(); ++i)
            t.aggiungiVertice(points.at(i), heights.at(i));
        for (size_t k = 0; k + 2 < corners.size(); k += 3)
            t.aggiungiIndici(corners[k], corners[k + 1], corners[k + 2]);
        // addElementMesh adds the floor's height to every face, so the height given to the
        // splitter has to be the one without it. The origin of the texture is the left edge and
        // the largest y of the box: points over 0 to 10 and 0 to 5 give (0, 5), mapped to the
        // scene.
        CSpliFace split(2, true);
        split.SFTriangoliToSol(t, mesh->sceneTransform(), mesh->getAbsoluteQuoteNoLayer(), mesh->materiale(),
                               mesh->mapToScene(QPointF(box.left(), box.bottom())));
        addElementMesh(PartiElemento(mesh, mesh, inObject, 1, [](const QString&) { return 0; }), split.facce(),
                       shape);
        return;
    }
    // Texture coordinates kept with points of their own only.
    const QVector<QPointF> stored = mesh->vertici.isEmpty() ? QVector<QPointF>() : mesh->uv;
    const QRectF normal = box.normalized();
    addSuperficieLiscia({mesh, mesh, points, heights, stored, corners, mesh->materiale(), mesh->m_meshQuota,
                         mesh->mapToScene(QPointF(normal.left(), normal.bottom()))},
                        shape, inObject, objectHeight);
}

// Does nothing for an empty or deleted mesh. As with the grid, the smoothing flag decides whether
// triangles get corners of their own or share the stored vertices.
void Ogre3DWin::addTrimeshMesh(CTipoMeshRec* mesh, Ogre::MeshPtr& shape, bool inObject, double objectHeight)
{
    if (!mesh || mesh->triMesh.isEmpty() || mesh->deleted() || !shape)
        return;
    if (!mesh->smussaSuperficie) {
        // Faceted: every triangle with three corners of its own, all in the
        // mesh's material.
        addElementMesh(PartiElemento(mesh, mesh, inObject, 1, [](const QString&) { return 0; }),
                       facceTriangoli(mesh), shape);
        return;
    }
    // Smooth: the element's own shared vertices.
    std::vector<int> corners;
    corners.reserve(size_t(mesh->triMesh.size()) * 3);
    // Null triangles are passed over. The corners are indices into the mesh's vertices, so the
    // vertices must be handed on in their stored order.
    for (const TipoTryMesh* tri : qAsConst(mesh->triMesh))
        if (tri)
            corners.insert(corners.end(), {tri->pointIndices[0], tri->pointIndices[1], tri->pointIndices[2]});
    const QRectF box = mesh->getSelectionPolygon().boundingRect().normalized();
    addSuperficieLiscia({mesh, mesh, mesh->vertici, mesh->ztry, mesh->uv, corners, mesh->materiale(),
                         mesh->m_meshQuota, mesh->mapToScene(QPointF(box.left(), box.bottom()))},
                        shape, inObject, objectHeight);
}

// Fills one triangle buffer and one photoreal mesh from the same points, in the same order, so
// that one set of corner indices fits both. The buffer is in the coordinates of the item, or of
// the outer object; the photoreal copy and the bounds are in scene coordinates.
void Ogre3DWin::addSuperficieLiscia(const SuperficieLiscia& surface, Ogre::MeshPtr& shape, bool inObject,
                                    double objectHeight)
{
    QGraphicsItem* r = surface.item;
    CTipoObjRec* outer = inObject ? CTipoObjRec::finddFirsObj(surface.item) : nullptr;
    if (outer)
        r = outer;
    const QTransform m = r->transform();
    CTipoLucRec* floor = surface.element->getLayer();
    const double level = floor ? floor->getQuotaLuc() : 0;
    Triangoli3D t(surface.materiale);
    Limiti3D bounds;
    ospmesh photo;
    const std::vector<int>& corners = surface.angoli;
    // Whole triples only: one or two indices left over at the end are ignored.
    for (size_t k = 0; k + 2 < corners.size(); k += 3) {
        t.aggiungiIndici(corners[k], corners[k + 1], corners[k + 2]);
        for (size_t j = k; j < k + 3; ++j)
            photo.indices << unsigned(corners[j]);
    }
    // Only a mesh inside an object is raised by the object's own height; elsewhere objectHeight
    // has no effect.
    const double rise = outer ? objectHeight + outer->quotaElemento() : 0;
    CTipoMateriale* material = surface.materiale;
    const bool valid = material && material->isValid();
    const bool stored = !surface.uv.isEmpty();
    // Stored coordinates win over computed ones, and both need a valid material. Otherwise the
    // vertices get none here. The texture is read only in the computed case, after isValid.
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
    const QPointF origin = surface.origine;
    const int n = surface.punti.size();
    for (int i = 0; i < n; ++i) {
        const QPointF v = r->mapFromItem(surface.item, surface.punti.at(i));
        const QPointF s = r->mapToScene(v);
        // Point height, floor, mesh height and object rise are added: 12, 300, 50 and 0 give 362.
        const double height = surface.quote.value(i) + level + surface.quota + rise;
        bounds.cresci(s.x(), height, s.y());
        photo.positions << QVector3D(float(s.x()), float(height), float(s.y()));
        if (computed) {
            // Distance from the origin in units of the picture's size, with y reversed. For an
            // origin (100, 200), width 50 and height 40, the point (125, 180) gives (0.5, 0.5),
            // before the texture's rotation and offset.
            const QVector2D a(float((s.x() - origin.x()) / w), float(-(s.y() - origin.y()) / hh));
            const QVector2D c = rotateTranslateVector(a, float(alpha), QVector2D(float(ox), float(oy)),
                                                      QVector2D(float(w), float(hh)));
            // As in addElementMesh, the transform is applied but the item's position is not.
            t.aggiungiVertice(m.map(v), height, QPointF(double(c.x()), double(c.y())));
            photo.texCoords << c;
        } else if (stored && valid) {
            const QPointF c = surface.uv.value(i);
            t.aggiungiVertice(m.map(v), height, c);
            photo.texCoords << QVector2D(float(c.x()), float(c.y()));
        } else {
            t.aggiungiVertice(m.map(v), height);
        }
    }
    m_ospBuckets.addMeshSmooth(material, photo);
    // Both copies are made from the same unchanged buffer; only the winding and the normals
    // differ.
    createSimpleTriMesh(t, shape, true, surface.element);
    if (ombre())
        createSimpleTriMesh(t, shape, false, surface.element);
    bounds.allarga(*shape);
}

// Makes one submesh from a buffer: checks the triangles, sums the normals at shared vertices, sets
// texture coordinates and writes the vertices. With front false it gives the same surface turned
// round.
void Ogre3DWin::createSimpleTriMesh(const Triangoli3D& part, Ogre::MeshPtr& shape, bool front,
                                    const CTipiElementi* owner)
{
    // Every builder passes through here, so an element on a floor not shown in 3D gets no submesh
    // whichever way it came.
    if (!shape || !pianoIn3D(owner))
        return;
    // An engine exception costs only this part: it is logged and the caller goes on with the next.
    try {
        CTipoMateriale* material = part.materiale();
        double w = 1, h = 1, ox = 0, oy = 0;
        // Without a texture the size stays 1 and the offset 0, so the divisions below leave the
        // coordinates as they are.
        if (material && material->textureDiffuse) {
            w = material->textureDiffuse->larghezza;
            h = material->textureDiffuse->altezza;
            ox = material->textureDiffuse->offsetX;
            oy = material->textureDiffuse->offsetY;
        }
        const QVector<QPointF>& points = part.punti();
        const int n = points.size();
        // Triangles whose corners are not all among the vertices are left out.
        const std::vector<int>& corners = part.angoli();
        std::vector<Ogre::uint32> indices;
        indices.reserve(corners.size());
        for (size_t k = 0; k + 2 < corners.size(); k += 3) {
            const int a = corners[k], b = corners[k + 1], c = corners[k + 2];
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
                continue;
            // The back copy swaps the last two corners: 4, 5, 6 becomes 4, 6, 5, which reverses
            // the winding.
            indices.push_back(Ogre::uint32(a));
            indices.push_back(Ogre::uint32(front ? b : c));
            indices.push_back(Ogre::uint32(front ? c : b));
        }
        // Nothing usable is left, so no empty submesh is made.
        if (n == 0 || indices.empty())
            return;
        std::vector<QVector3D> positions(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            positions[size_t(i)] =
                QVector3D(float(points.at(i).x()), float(points.at(i).y()), float(part.quote().value(i)));
        std::vector<QVector3D> normals(static_cast<size_t>(n));
        for (size_t k = 0; k < indices.size(); k += 3) {
            // The front's corners whichever copy this is.
            const Ogre::uint32 a = indices[k], b = indices[k + (front ? 1 : 2)],
                               c = indices[k + (front ? 2 : 1)];
            const QVector3D normal =
                utility::Q3Point3D_CrossProductTri(positions[a], positions[c], positions[b]);
            // A vertex shared by several triangles collects all their normals, which smooths the
            // surface; one used by a single triangle keeps that triangle's normal.
            normals[a] += normal;
            normals[b] += normal;
            normals[c] += normal;
        }
        // Stored coordinates arrive v-mirrored; computed ones stay with this
        // call, so the back copy computes the very same.
        const bool stored = part.uv().size() == n;
        std::vector<float> data(size_t(n) * Lotti3D::kFloat);
        for (int i = 0; i < n; ++i) {
            const QVector3D& p = positions[size_t(i)];
            // A vertex no triangle uses has a zero sum, and normalizing leaves it zero.
            QVector3D normal = normals[size_t(i)].normalized();
            if (!front)
                normal = -normal;
            double u, v;
            if (stored) {
                u = part.uv().at(i).x();
                // A stored v of 0.25 becomes 0.75.
                v = 1 - part.uv().at(i).y();
            } else {
                // The coordinates are projected along one axis: mapping 1 uses x and height, 2
                // uses y and height, the rest the plan. With x 130, offset 10 and width 60, u is
                // 2, so the picture has repeated twice by there.
                switch (part.mappatura()) {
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
            float* out = &data[size_t(i) * Lotti3D::kFloat];
            // Height is the third value in the buffer but the second in the engine, where y points
            // up. Positions and normals must be swapped alike, or the light would fall wrongly.
            out[0] = p.x();
            out[1] = p.z();
            out[2] = p.y();
            out[3] = normal.x();
            out[4] = normal.z();
            out[5] = normal.y();
            out[6] = float(u);
            out[7] = float(v);
        }

        // A material that entered the document after the list was built is
        // made on first use.
        const std::string materialName = nomeMateriale3D(material);
        // Has to come before the submesh takes the name. A null material is left out, as its grey
        // one is made by createList3DMaterial.
        if (material
            && !Ogre::MaterialManager::getSingleton().resourceExists(materialName, Ogre::RGN_DEFAULT))
            addMaterial3D(material);
        // A full build's body goes to its floor's batch, not to the GPU.
        if (m_lotti->inBozza(shape.get())) {
            // The vectors are moved out here, so the return must follow: they no longer hold the
            // data for a submesh.
            m_lotti->pezzo(shape.get(), {materialName, std::move(data), std::move(indices)});
            return;
        }
        Lotti3D::sottomesh(*shape, data, indices)->setMaterialName(materialName, Ogre::RGN_AUTODETECT);
    } catch (const Ogre::Exception& e) {
        qCDebug(lcTraccia) << "error" << e.getFullDescription().c_str();
    }
}

// Replaces the mesh's entity while the 3D window is visible. rifaiContenitore stands last in the
// condition, so it runs only when all the other tests have passed; if it returns true, nothing is
// rebuilt here.
void Ogre3DWin::updateMesh(CTipoMeshRec* mesh)
{
    if (!m_sceneMgr || !mesh || !pianoIn3D(mesh) || !m_window || !m_window->finestra()->mainOgre3D()
        || !m_window->finestra()->mainOgre3D()->isVisible() || rifaiContenitore(mesh))
        return;
    if (Ogre::MovableObject* old = mesh->get3DOgreModel()) {
        // The shape built for it goes with it, or every rebuild would keep one.
        removeEntity(old);
        // Cleared before the rebuild, so the mesh does not point to a removed entity meanwhile.
        mesh->setOgre3DModel(nullptr);
    }
    Ogre::Entity* entity = mesh->m_tipoMesh == kTriMesh ? addTrimesh(mesh) : addGridmesh(mesh);
    // May store null, when the builder made no entity; the next update then has nothing to remove.
    mesh->setOgre3DModel(entity);
}
