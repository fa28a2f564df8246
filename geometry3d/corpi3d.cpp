/*
 * Holds the table by which the 3D view builds a body for each kind of element. A row pairs two
 * functions: one builds the element as a body of its own, the other adds it to the mesh of the
 * object that contains it. Floor sheets, DXF blocks and nested objects lead back into the view for
 * their contents, so one build can nest inside another. The functions cast the item by its kind
 * without a check, so a row's type and its cast must agree.
 */
#include "geometry3d/corpi3d.h"

#include <utility>

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/dxfgraphicsitem.h"
#include "geometry3d/ogre3dwin.h"

namespace {

using Corpo = Corpi3D::Corpo;

// Takes the direct children only; deeper levels depend on what the view does with each child.
void figli(Ogre3DWin& view, QGraphicsItem* item)
{
    for (QGraphicsItem* child : item->childItems())
        view.create3DModelElement(child);
}

// The builder of the element's solid of the two its kind makes; none for a
// flat one.
template <class T, class Builder, class... Args>
void unoDiDue(Ogre3DWin& view, T* element, tipoSolido a, Builder buildA, tipoSolido b, Builder buildB,
              Args&&... args)
{
    // A shape that is neither a nor b falls through both tests and builds nothing. At most one
    // branch runs, so the forwarded arguments are used once.
    const tipoSolido shape = element->tipo3D();
    if (shape == a)
        (view.*buildA)(element, std::forward<Args>(args)...);
    else if (shape == b)
        (view.*buildB)(element, std::forward<Args>(args)...);
}

// The row of a kind of two solids: the body alone or as a part, by the
// builders of its shape.
template <class T, tipoSolido A, tipoSolido B, auto CreaA, auto CreaB, auto ParteA, auto ParteB>
Corpo dueSolidi()
{
    // Crea and Parte are plain function pointers, which a lambda can become only if it captures
    // nothing; the builders are therefore template arguments and not parameters of dueSolidi. In
    // the circle's row A, CreaA and ParteA are the cylinder and its two builders, and B, CreaB and
    // ParteB those of the cone, so shapes and builders must be listed in matching order.
    return {[](Ogre3DWin& view, QGraphicsItem* item) {
                unoDiDue(view, static_cast<T*>(item), A, CreaA, B, CreaB);
            },
            [](Ogre3DWin& view, QGraphicsItem* item, Ogre::MeshPtr& mesh, Ogre::SceneNode*) {
                unoDiDue(view, static_cast<T*>(item), A, ParteA, B, ParteB, mesh, true);
                // Also true for an element of neither shape, which added nothing to the mesh.
                return true;
            }};
}

} // namespace

const RegistroTipi<Corpi3D::Corpo>& Corpi3D::corpi()
{
    // Built on the first call and shared by all later ones, so the reference handed out stays
    // valid between calls.
    static const RegistroTipi<Corpo> registro(
        {
            {TYPE_PIANI, {[](Ogre3DWin& view, QGraphicsItem* item) { figli(view, item); }, nullptr}},
            {TYPE_DXFGRAPHICITEM,
             {[](Ogre3DWin& view, QGraphicsItem* item) {
                  if (static_cast<DXFGraphicsItem*>(item)->visible3D())
                      figli(view, item);
              },
              nullptr}},
            {TYPE_POLYGON,
             {[](Ogre3DWin& view, QGraphicsItem* item) {
                  auto* slab = static_cast<CTipoSolSpezRec*>(item);
                  // The builder holds the body it makes in the element.
                  if (slab->tipo3D() != dueDim) {
                      // The old body is let go only when a new one is about to be built; a flat
                      // slab keeps the reference it has.
                      slab->setOgre3DModel(nullptr);
                      view.addSlab(slab);
                  }
              },
              [](Ogre3DWin& view, QGraphicsItem* item, Ogre::MeshPtr& mesh, Ogre::SceneNode*) {
                  view.addSlabMesh(static_cast<CTipoSolSpezRec*>(item), mesh, true);
                  return true;
              }}},
            {TYPE_WALL,
             {[](Ogre3DWin& view, QGraphicsItem* item) {
                  auto* wall = static_cast<CTipoMurRec*>(item);
                  // The frames are built again below the wall's node.
                  view.togliInfissi(wall);
                  wall->setOgre3DModel(nullptr);
                  view.addWall(wall);
              },
              [](Ogre3DWin& view, QGraphicsItem* item, Ogre::MeshPtr& mesh, Ogre::SceneNode* node) {
                  auto* wall = static_cast<CTipoMurRec*>(item);
                  // The wall's body goes into the shared mesh, while its openings are built with
                  // the node handed in.
                  view.addWallMesh(wall, mesh, true);
                  view.addApertureMesh(wall, node);
                  return true;
              }}},
            {TYPE_OGGETTI,
             {[](Ogre3DWin& view, QGraphicsItem* item) {
                  auto* object = static_cast<CTipoObjRec*>(item);
                  if (object->visible3D())
                      view.addObject(object, nullptr);
              },
              // Always part of its parent's mesh, its own 3D switch aside.
              [](Ogre3DWin& view, QGraphicsItem* item, Ogre::MeshPtr& mesh, Ogre::SceneNode* node) {
                  auto* nested = static_cast<CTipoObjRec*>(item);
                  // mQuotaObj belongs to the view, and the row for meshes passes it on when it
                  // adds a part. It is set for the nested object and put back after: with 0
                  // outside and 120 inside, mesh parts added within get 120 and the outer object's
                  // next ones 0 again.
                  const double saved = view.mQuotaObj;
                  view.mQuotaObj = nested->quotaElemento();
                  view.addObject(nested, mesh, node);
                  view.mQuotaObj = saved;
                  return false;
              }}},
            {TYPE_MESH,
             {[](Ogre3DWin& view, QGraphicsItem* item) {
                  auto* mesh = static_cast<CTipoMeshRec*>(item);
                  // A mesh of another type builds nothing here; as a part it adds nothing either,
                  // yet still returns true.
                  if (mesh->m_tipoMesh == kTriMesh)
                      view.addTrimesh(mesh);
                  else if (mesh->m_tipoMesh == kGridMesh)
                      view.addGridmesh(mesh);
              },
              [](Ogre3DWin& view, QGraphicsItem* item, Ogre::MeshPtr& mesh, Ogre::SceneNode*) {
                  auto* part = static_cast<CTipoMeshRec*>(item);
                  if (part->m_tipoMesh == kTriMesh)
                      view.addTrimeshMesh(part, mesh, true, view.mQuotaObj);
                  else if (part->m_tipoMesh == kGridMesh)
                      view.addGridmeshMesh(part, mesh, true, view.mQuotaObj);
                  return true;
              }}},
            {TYPE_STAIRS,
             {[](Ogre3DWin& view, QGraphicsItem* item) { view.addStairs(static_cast<CTipoScalaRec*>(item)); },
              [](Ogre3DWin& view, QGraphicsItem* item, Ogre::MeshPtr& mesh, Ogre::SceneNode*) {
                  view.addStairsMesh(static_cast<CTipoScalaRec*>(item), mesh, true);
                  return true;
              }}},
            {TYPE_CIRCLE,
             dueSolidi<CTipoEllisseRec, cilindro, cono, &Ogre3DWin::addCilinder, &Ogre3DWin::addCono,
                       &Ogre3DWin::addCilinderMesh, &Ogre3DWin::addConoMesh>()},
            {TYPE_RECT, dueSolidi<CTipoRetRec, piramide, prisma, &Ogre3DWin::addPiramide, &Ogre3DWin::addCube,
                                  &Ogre3DWin::addPiramideMesh, &Ogre3DWin::addCubeMesh>()},
            {TYPE_CLOUD,
             {[](Ogre3DWin& view, QGraphicsItem* item) {
                  // A cloud with no parts is skipped before the view is asked for a body.
                  auto* cloud = static_cast<CTipoCloudRec*>(item);
                  if (!cloud->parti().empty())
                      view.addPointsCloud(cloud);
              },
              nullptr}},
        },
        // Frames are built below their wall's node, as the objects they
        // name.
        {TYPE_IMMAGINI,   TYPE_SEGMENTI,    TYPE_LABEL, TYPE_HANDLE,       TYPE_ARC,
         TYPE_SECTOR,     TYPE_POLYGON_EXT, TYPE_TEXT,  TYPE_DIMENSION,    TYPE_MARKER,
         TYPE_SNAP_POINT, TYPE_CAMERA,      TYPE_PICT,  TYPE_CAMERAHANDLE, TYPE_NEARFAR,
         TYPE_LIGHT,      TYPE_OPENING,     TYPE_PUNTO, TYPE_HANDLEDXF,    TYPE_INFISSO});
    return registro;
}
