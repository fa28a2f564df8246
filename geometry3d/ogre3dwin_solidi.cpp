// Boxes, pyramids, cylinders and cones in the 3D view. None has a mesh
// generator of its own: a box or a cylinder is a plate of the slab builder,
// a pyramid or a cone a flat plate and a fan of triangles to its apex for
// the triangle-mesh builder. Both fill the photoreal buckets.
#include "geometry3d/ogre3dwin.h"

#include <OgreMeshManager.h>

#include "core/globaliunit.h"
#include "core/utility.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/meshtemporanea.h"

namespace {

// A slab element over a solid's outline, for one builder call: the solid's
// owner and material, where the solid shows with the height its containers
// give it, and out of the scene. Put below the solid's parent it entered the
// scene, and each one taken out again made the scene sort its items and
// repaint the plan: every frame of every window of a rebuild.
class LastraTemporanea
{
public:
    LastraTemporanea(CTipiElementi* element, QGraphicsItem* item, const QPolygonF& outline, tipoSolido kind,
                     double thickness, double elevation, bool bevel, CTipoMateriale* material)
        : m_slab(new CTipoSolSpezRec(outline, nullptr))
    {
        m_slab->setMyDocument(element->myDocument());
        m_slab->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        m_slab->setVisible(false);
        m_slab->setTransform(item->sceneTransform());
        m_slab->setTipo3D(kind);
        m_slab->spessoreSolaio = thickness;
        // The base it would get below the solid's parent, kept without one.
        m_slab->quota = elevation;
        m_slab->quota = CSpliFace::quotaSenzaPiano(m_slab.get(), item->parentItem());
        m_slab->setMsmussa(bevel);
        m_slab->setChiuso(true);
        for (int i = 0; i < 3; ++i)
            m_slab->setSolaioMat(i, material);
    }
    LastraTemporanea(const LastraTemporanea&) = delete;
    LastraTemporanea& operator=(const LastraTemporanea&) = delete;

    CTipoSolSpezRec* get() const { return m_slab.get(); }

private:
    std::unique_ptr<CTipoSolSpezRec> m_slab;
};

QPolygonF angoli(const QRectF& r)
{
    return QPolygonF({QPointF(r.x(), r.y()), QPointF(r.x() + r.width(), r.y()),
                      QPointF(r.x() + r.width(), r.y() + r.height()), QPointF(r.x(), r.y() + r.height())});
}

bool senzaArea(const CTipoRetRec* rect)
{
    return rect->rect().width() == 0 || rect->rect().height() == 0;
}

} // namespace

Ogre::Entity* Ogre3DWin::solido(CTipiElementi* element, QGraphicsItem* item, const char* kind,
                                const std::function<void(Ogre::MeshPtr&)>& fill)
{
    if (!ammesso(element))
        return nullptr;
    const std::string name = kind + std::to_string(++mSolidCount) + ".mesh";
    Ogre::MeshPtr mesh = meshElemento(name);
    fill(mesh);
    return posaEntita(element, item, mesh);
}

Ogre::Entity* Ogre3DWin::addCube(CTipoRetRec* rect)
{
    if (!rect || senzaArea(rect))
        return nullptr;
    return solido(rect, rect, "cube", [&](Ogre::MeshPtr& mesh) { addCubeMesh(rect, mesh, false); });
}

Ogre::Entity* Ogre3DWin::addPiramide(CTipoRetRec* rect)
{
    if (!rect || senzaArea(rect))
        return nullptr;
    return solido(rect, rect, "pyramid", [&](Ogre::MeshPtr& mesh) { addPiramideMesh(rect, mesh, false); });
}

Ogre::Entity* Ogre3DWin::addCilinder(CTipoEllisseRec* ellipse)
{
    if (!ellipse)
        return nullptr;
    return solido(ellipse, ellipse, "cilinder",
                  [&](Ogre::MeshPtr& mesh) { addCilinderMesh(ellipse, mesh, false); });
}

Ogre::Entity* Ogre3DWin::addCono(CTipoEllisseRec* ellipse)
{
    if (!ellipse)
        return nullptr;
    return solido(ellipse, ellipse, "cone", [&](Ogre::MeshPtr& mesh) { addConoMesh(ellipse, mesh, false); });
}

void Ogre3DWin::addCubeMesh(CTipoRetRec* rect, Ogre::MeshPtr& mesh, bool inObject)
{
    if (!rect)
        return;
    LastraTemporanea body(rect, rect, angoli(rect->rect()), solaio, rect->altezza(),
                          rect->quotaElemento() + rect->altezza(), false, rect->materiale());
    addSlabMesh(body.get(), mesh, inObject, rect);
}

void Ogre3DWin::addCilinderMesh(CTipoEllisseRec* ellipse, Ogre::MeshPtr& mesh, bool inObject)
{
    if (!ellipse)
        return;
    LastraTemporanea body(ellipse, ellipse, utility::curveToPolygon(ellipse, 40, true), cilindro,
                          ellipse->altezza(), ellipse->quotaElemento() + ellipse->altezza(), ellipse->smussa(),
                          ellipse->materiale());
    addSlabMesh(body.get(), mesh, inObject, ellipse);
}

namespace {

// The sides of a pyramid or a cone: a fan from the outline, at the base
// height, to the apex at the height above it; the last triangle closes
// back to the first point.
void ventaglio(CTipoMeshRec* sides, const QPolygonF& outline, QPointF apex, double height, bool share)
{
    const int n = outline.size();
    for (int i = 0; i + 1 < n; ++i)
        sides->addTriangToMesh(sides, outline.at(i), outline.at(i + 1), apex, 0, 0, height, outline.at(i),
                               outline.at(i + 1), apex, share);
    if (n > 1)
        sides->addTriangToMesh(sides, outline.at(n - 1), outline.at(0), apex, 0, 0, height, outline.at(n - 1),
                               outline.at(0), apex, share);
}

} // namespace

void Ogre3DWin::addPiramideMesh(CTipoRetRec* rect, Ogre::MeshPtr& mesh, bool inObject)
{
    if (!rect)
        return;
    const QPolygonF outline = angoli(rect->rect());
    {
        LastraTemporanea base(rect, rect, outline, cilindro, 0, rect->quotaElemento(), false, rect->materiale());
        addSlabMesh(base.get(), mesh, inObject, rect);
    }
    MeshTemporanea sides(rect->myDocument() ? rect->myDocument() : m_window, rect->parentItem());
    sides->setPos(rect->pos());
    sides->setTransform(rect->transform());
    sides->smussaSuperficie = false;
    ventaglio(sides.get(), outline, rect->origine(), rect->altezza(), false);
    sides->setMeshQuota(rect->quotaElemento());
    sides->setMateriale(rect->materiale());
    addTrimeshMesh(sides.get(), mesh, inObject, 0);
}

void Ogre3DWin::addConoMesh(CTipoEllisseRec* cone, Ogre::MeshPtr& mesh, bool inObject)
{
    if (!cone)
        return;
    const QPolygonF outline = utility::curveToPolygon(cone, 40, true);
    {
        LastraTemporanea base(cone, cone, outline, cilindro, 0, cone->quotaElemento(), false, cone->materiale());
        addSlabMesh(base.get(), mesh, inObject, cone);
    }
    MeshTemporanea sides(cone->myDocument() ? cone->myDocument() : m_window, cone->parentItem());
    sides->setPos(cone->pos());
    sides->setTransform(cone->transform());
    sides->smussaSuperficie = cone->smussa();
    ventaglio(sides.get(), outline, cone->posizioneManiglia(0), cone->altezza(), cone->smussa());
    sides->setMeshQuota(cone->quotaElemento());
    sides->setMateriale(cone->materiale());
    addTrimeshMesh(sides.get(), mesh, inObject, 0);
}
