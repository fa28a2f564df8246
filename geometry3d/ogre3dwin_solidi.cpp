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
#include "geometry3d/cspliface.h"
#include "geometry3d/faccetutte.h"
#include "geometry3d/meshtemporanea.h"
#include "geometry3d/tipopolyrec.h"

namespace {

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

void Ogre3DWin::addPiastraMesh(CTipiElementi* element, QGraphicsItem* item, const QPolygonF& outline, int kind,
                               double thickness, double elevation, bool bevel, CTipoMateriale* material,
                               Ogre::MeshPtr& mesh, bool inObject)
{
    if (!mesh)
        return;
    CSpliFace::Lastra plate;
    plate.documento = element->myDocument();
    plate.tipo3D = kind;
    // The base it would get below the solid's parent, kept without one.
    plate.base = CSpliFace::quotaSenzaPiano(kind, elevation, item->parentItem());
    plate.spessore = thickness;
    plate.inScena = item->sceneTransform();
    plate.contorni = {outline};
    plate.quote = {QVector<double>(outline.size(), 0)};
    for (CTipoMateriale*& m : plate.mat)
        m = material;
    QVector<tipoPolyRec> faces;
    {
        FacceTutte tutte(element->myDocument() ? element->myDocument() : m_window);
        faces = CSpliFace(2, true).splitLastraToFaceTria(plate);
    }
    addElementMesh(partiSolaio(element, item, inObject, bevel, material), faces, mesh);
}

void Ogre3DWin::addCubeMesh(CTipoRetRec* rect, Ogre::MeshPtr& mesh, bool inObject)
{
    if (!rect)
        return;
    addPiastraMesh(rect, rect, angoli(rect->rect()), solaio, rect->altezza(), rect->quotaElemento() + rect->altezza(),
                   false, rect->materiale(), mesh, inObject);
}

void Ogre3DWin::addCilinderMesh(CTipoEllisseRec* ellipse, Ogre::MeshPtr& mesh, bool inObject)
{
    if (!ellipse)
        return;
    addPiastraMesh(ellipse, ellipse, utility::curveToPolygon(ellipse, 40, true), cilindro, ellipse->altezza(),
                   ellipse->quotaElemento() + ellipse->altezza(), ellipse->smussa(), ellipse->materiale(), mesh,
                   inObject);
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
    addPiastraMesh(rect, rect, outline, cilindro, 0, rect->quotaElemento(), false, rect->materiale(), mesh, inObject);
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
    addPiastraMesh(cone, cone, outline, cilindro, 0, cone->quotaElemento(), false, cone->materiale(), mesh, inObject);
    MeshTemporanea sides(cone->myDocument() ? cone->myDocument() : m_window, cone->parentItem());
    sides->setPos(cone->pos());
    sides->setTransform(cone->transform());
    sides->smussaSuperficie = cone->smussa();
    ventaglio(sides.get(), outline, cone->posizioneManiglia(0), cone->altezza(), cone->smussa());
    sides->setMeshQuota(cone->quotaElemento());
    sides->setMateriale(cone->materiale());
    addTrimeshMesh(sides.get(), mesh, inObject, 0);
}
