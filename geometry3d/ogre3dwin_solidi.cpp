// Boxes, pyramids, cylinders and cones in the 3D view. None has a mesh
// generator of its own: a box or a cylinder is a plate of the slab path, a
// pyramid or a cone a flat plate and a fan of triangles to its apex, built
// as a triangle mesh's surface would be. Both fill the photoreal buckets;
// neither makes an element.
#include "geometry3d/ogre3dwin.h"

#include <OgreEntity.h>
#include <OgreMeshManager.h>

#include "core/globaliunit.h"
#include "core/utility.h"
#include "elements/conversionielementi.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/faccetutte.h"
#include "geometry3d/tipopolyrec.h"
#include "geometry3d/triangoli3d.h"

namespace {

// The corners run round the rectangle without repeating the first: x 1, y 2, width 4, height 3
// gives (1,2), (5,2), (5,5), (1,5). A QPolygonF built straight from the QRectF would add a fifth,
// closing point, and with it a degenerate triangle in the pyramid's fan.
QPolygonF angoli(const QRectF& r)
{
    return QPolygonF({QPointF(r.x(), r.y()), QPointF(r.x() + r.width(), r.y()),
                      QPointF(r.x() + r.width(), r.y() + r.height()), QPointF(r.x(), r.y() + r.height())});
}

// Zero is compared exactly, so a rectangle with a negative or a tiny side still passes as having
// area. The pointer is read at once and must not be null.
bool senzaArea(const CTipoRetRec* rect)
{
    return rect->rect().width() == 0 || rect->rect().height() == 0;
}

} // namespace

// The mesh is filled before it is placed, and fill runs within this call, so the callers' lambdas
// can capture their arguments by reference. An element that is not admitted uses up no number.
Ogre::Entity* Ogre3DWin::solido(CTipiElementi* element, QGraphicsItem* item, const char* kind,
                                const std::function<void(Ogre::MeshPtr&)>& fill)
{
    if (!ammesso(element))
        return nullptr;
    // The slabs draw on the same counter, so numbers can skip within one kind: cube7.mesh may be
    // followed by cone8.mesh.
    const std::string name = kind + std::to_string(++mSolidCount) + ".mesh";
    Ogre::MeshPtr mesh = meshElemento(name);
    fill(mesh);
    return dynamic_cast<Ogre::Entity*>(posaEntita(element, item, mesh));
}

Ogre::Entity* Ogre3DWin::addCube(CTipoRetRec* rect)
{
    // The null test has to come first, since senzaArea reads the rectangle before solido gets to
    // its own check. A direct call of addCubeMesh does not pass through the area test.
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

// The outline is in the item's own coordinates, and inScena carries it to the scene. Element and
// item are read unchecked, so the callers test them beforehand.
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
    // One height for each outline point, so four corners get four zeros and the contour is level.
    plate.quote = {QVector<double>(outline.size(), 0)};
    // The loop variable is a reference to the pointer: a plain copy would leave the plate's
    // materials unset.
    for (CTipoMateriale*& m : plate.mat)
        m = material;
    QVector<tipoPolyRec> faces;
    {
        // The inner block ends the life of tutte right after the split, before the mesh is built.
        // An element without a document falls back to the window's.
        FacceTutte tutte(element->myDocument() ? element->myDocument() : m_window);
        faces = CSpliFace(2, true).splitLastraToFaceTria(plate);
    }
    // The bevel flag arrives as the sharing flag of the parts, the same place a slab's own bevel
    // takes.
    addElementMesh(partiSolaio(element, item, inObject, bevel, material), faces, mesh);
}

void Ogre3DWin::addCubeMesh(CTipoRetRec* rect, Ogre::MeshPtr& mesh, bool inObject)
{
    if (!rect)
        return;
    // The elevation handed over is that of the top: an element at 100 with height 250 passes 350,
    // with 250 as thickness.
    addPiastraMesh(rect, rect, angoli(rect->rect()), solaio, rect->altezza(), rect->quotaElemento() + rect->altezza(),
                   false, rect->materiale(), mesh, inObject);
}

void Ogre3DWin::addCilinderMesh(CTipoEllisseRec* ellipse, Ogre::MeshPtr& mesh, bool inObject)
{
    if (!ellipse)
        return;
    addPiastraMesh(ellipse, ellipse, ConversioniElementi::curveToPolygon(ellipse, 40, true), cilindro, ellipse->altezza(),
                   ellipse->quotaElemento() + ellipse->altezza(), ellipse->smussa(), ellipse->materiale(), mesh,
                   inObject);
}

void Ogre3DWin::addVentaglioMesh(CTipiElementi* element, QGraphicsItem* item, const QPolygonF& outline, QPointF apex,
                                 double height, bool smooth, CTipoMateriale* material, Ogre::MeshPtr& mesh,
                                 bool inObject)
{
    // The last triangle closes back to the first point.
    Triangoli3D fan(material);
    const int n = outline.size();
    // Texture coordinates are worked out from the points.
    const QVector2D none[3];
    // With four corners the pairs are 0-1, 1-2, 2-3 and 3-0, each joined to the apex. Base points
    // lie at height 0 and the apex at the full height, both relative to the element. Fewer than
    // two points make no triangle.
    for (int i = 0; n > 1 && i < n; ++i)
        fan.aggiungiTriangolo({outline.at(i), outline.at((i + 1) % n), apex}, {0, 0, height}, none, smooth);
    if (fan.vuoto() || !mesh)
        return;
    // The fan has no outline of its own: computed coordinates start at the
    // item's origin.
    if (smooth) {
        addSuperficieLiscia({item, element, fan.punti(), fan.quote(), QVector<QPointF>(), fan.angoli(),
                             material, element->quotaElemento(), item->mapToScene(QPointF(0, 0))},
                            mesh, inObject, 0);
        return;
    }
    CSpliFace split(2, true);
    split.SFTriangoliToSol(fan, item->sceneTransform(),
                           element->quotaElemento() + CTipoLucRec::quotaContenitori(item->parentItem(), false),
                           material, item->mapToScene(QPointF(0, 0)));
    // There is a single part, and the lambda puts every face in it, whatever string it is given.
    addElementMesh(PartiElemento(element, item, inObject, 1, [](const QString&) { return 0; }), split.facce(), mesh);
}

void Ogre3DWin::addPiramideMesh(CTipoRetRec* rect, Ogre::MeshPtr& mesh, bool inObject)
{
    if (!rect)
        return;
    const QPolygonF outline = angoli(rect->rect());
    // Thickness 0 and the bare elevation make this plate the flat base, level with the foot of the
    // fan.
    addPiastraMesh(rect, rect, outline, cilindro, 0, rect->quotaElemento(), false, rect->materiale(), mesh, inObject);
    // The same outline serves base and sides, so their edges meet point for point. Both calls add
    // to the one mesh.
    addVentaglioMesh(rect, rect, outline, rect->origine(), rect->altezza(), false, rect->materiale(), mesh, inObject);
}

void Ogre3DWin::addConoMesh(CTipoEllisseRec* cone, Ogre::MeshPtr& mesh, bool inObject)
{
    if (!cone)
        return;
    const QPolygonF outline = ConversioniElementi::curveToPolygon(cone, 40, true);
    addPiastraMesh(cone, cone, outline, cilindro, 0, cone->quotaElemento(), false, cone->materiale(), mesh, inObject);
    // Only the sides follow the cone's smoothing flag; the base above is always passed false.
    addVentaglioMesh(cone, cone, outline, cone->posizioneManiglia(0), cone->altezza(), cone->smussa(),
                     cone->materiale(), mesh, inObject);
}
