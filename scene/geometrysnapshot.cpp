/*
 * Records the geometry of an element and of the element children below it, and writes it back on
 * request. The constructor takes what Qt's item classes hold, lets the row of the item's kind add
 * its own values, then makes a snapshot of each element child. restoreOwn takes the same path
 * back, with the row's work split into one function before the polygon is set and one after, and
 * ends by refreshing grips and labels. A value added to a capture must also be added to its
 * restore and to operator==.
 */
#include "scene/geometrysnapshot.h"

#include <algorithm>
#include <iterator>

#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>

#include "core/globaliunit.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementkinds.h"
#include "elements/myarcgraphicitem.h"

namespace {

// Grips, labels, markers and the camera's helpers follow their element's
// own refresh: they are not part of its state.
bool isElementChild(QGraphicsItem* child)
{
    // Block grips answer the bare code, outside the kind table.
    return dynamic_cast<CTipiElementi*>(child) && !ElementKinds::hasTrait(child, ElementKinds::FollowsOwner)
           && child->type() != TYPE_HANDLEDXF;
}

const GeometrySnapshot::Forma* formaDi(const QGraphicsItem* item)
{
    // The item must not be null: both callers have checked it. Null comes back for a kind that has
    // no values beyond the common ones.
    return GeometrySnapshot::forme().riga(item->type() - QGraphicsItem::UserType);
}

void refresh(QGraphicsItem* item)
{
    auto* element = dynamic_cast<CTipiElementi*>(item);
    if (!element)
        return;
    // The element is told of its restored shape first; grips and labels are not recorded, so they
    // are laid out again from that shape.
    element->formaRipristinata();
    element->updateHandles();
    element->updateLabels();
}

} // namespace

const RegistroTipi<GeometrySnapshot::Forma>& GeometrySnapshot::forme()
{
    using S = GeometrySnapshot;
    // A row holds three functions: capture, restore before the polygon's points, restore after
    // them. Either restore may be null. The kind code picks the row, and the static_casts in it
    // rely on that code matching the class.
    static const RegistroTipi<Forma> registro(
        {
            {TYPE_WALL,
             {[](QGraphicsItem* item, S& s) {
                  auto* wall = static_cast<CTipoMurRec*>(item);
                  // Slots 0 to 3 stand for front, right, back and left, here and in the visibility
                  // flags below; the restore must read them in the same order.
                  s.m_outline[0] = wall->outlineLine(CTipoMurRec::kFront);
                  s.m_outline[1] = wall->outlineLine(CTipoMurRec::kRight);
                  s.m_outline[2] = wall->outlineLine(CTipoMurRec::kBack);
                  s.m_outline[3] = wall->outlineLine(CTipoMurRec::kLeft);
                  // Two values for each of thickness, height and base level, kept as arrays
                  // because the setters take them whole.
                  for (int i = 0; i < 2; ++i) {
                      s.m_lati.spess[i] = wall->spessP(i);
                      s.m_lati.altez[i] = wall->altezP(i);
                      s.m_lati.quota[i] = wall->quotaP(i);
                  }
                  s.m_lati.vis[0] = wall->getVis_Front();
                  s.m_lati.vis[1] = wall->getVis_Right();
                  s.m_lati.vis[2] = wall->getVis_Back();
                  s.m_lati.vis[3] = wall->getVis_Left();
                  for (int i = 0; i < 5; ++i)
                      s.m_lati.mat[i] = wall->muroMat(i);
                  s.m_lati.inizioStratigrafia = wall->inizioStratigrafia();
                  s.m_lati.pen = wall->pen();
              },
              [](QGraphicsItem* item, const S& s) {
                  auto* wall = static_cast<CTipoMurRec*>(item);
                  // The axis is already back, set by restoreOwn through QGraphicsLineItem; the
                  // outline lines are written from the record rather than worked out from it.
                  wall->setOutlineLine(CTipoMurRec::kFront, s.m_outline[0]);
                  wall->setOutlineLine(CTipoMurRec::kRight, s.m_outline[1]);
                  wall->setOutlineLine(CTipoMurRec::kBack, s.m_outline[2]);
                  wall->setOutlineLine(CTipoMurRec::kLeft, s.m_outline[3]);
                  wall->setSpessP(s.m_lati.spess);
                  wall->setQuotaP(s.m_lati.quota);
                  wall->setAltezP(s.m_lati.altez);
                  wall->setVis_Front(s.m_lati.vis[0]);
                  wall->setVis_Right(s.m_lati.vis[1]);
                  wall->setVis_Back(s.m_lati.vis[2]);
                  wall->setVis_Left(s.m_lati.vis[3]);
                  for (int i = 0; i < 5; ++i)
                      wall->setMuroMat(i, s.m_lati.mat[i]);
                  wall->setInizioStratigrafia(s.m_lati.inizioStratigrafia);
                  // The height setters classify the wall again, which sets its pen.
                  wall->setPen(s.m_lati.pen);
              },
              nullptr}},
            {TYPE_OPENING,
             {[](QGraphicsItem* item, S& s) {
                  // Openings share m_lati with walls but use other fields of it, so neither kind
                  // fills the other's.
                  auto* opening = static_cast<CTipoAperturaRec*>(item);
                  s.m_lati.larghezza = opening->larghezza();
                  s.m_lati.distanza = opening->dist_abs_extr_1();
                  s.m_lati.soglia = opening->getSoglia();
                  s.m_lati.altezza = opening->getAltezza();
              },
              [](QGraphicsItem* item, const S& s) {
                  auto* opening = static_cast<CTipoAperturaRec*>(item);
                  opening->setLarghezza(s.m_lati.larghezza);
                  // The width setter stretches the line: the recorded one wins.
                  opening->setLine(s.m_line);
                  // Follows the width and the line, so the recorded distance stands whatever those
                  // setters did to it.
                  opening->setDist_abs_extr_1(s.m_lati.distanza);
                  opening->setSoglia(s.m_lati.soglia);
                  opening->setAltezza(s.m_lati.altezza);
              },
              nullptr}},
            {TYPE_POLYGON,
             {[](QGraphicsItem* item, S& s) {
                  auto* polygon = static_cast<CTipoSolSpezRec*>(item);
                  // m_heights serves two kinds: a polygon's mz here and a mesh's ztry further
                  // down.
                  s.m_heights = polygon->mz;
                  s.m_contorni = polygon->getListCountour();
                  s.m_semplice = polygon->isSimple();
              },
              nullptr,
              [](QGraphicsItem* item, const S& s) {
                  auto* polygon = static_cast<CTipoSolSpezRec*>(item);
                  // These run after setPolygon, so heights, contours and the simple flag end as
                  // recorded even if setting the points touched them.
                  polygon->mz = s.m_heights;
                  polygon->setListCountour(s.m_contorni);
                  polygon->setIsSimple(s.m_semplice);
              }}},
            {TYPE_ARC,
             {[](QGraphicsItem* item, S& s) {
                  auto* arc = static_cast<CTipoArcoRec*>(item);
                  // Five numbers by position: centre x, centre y, radius, start and end angle. A
                  // centre of (10, 20), radius 5 and angles 0 and 90 give {10, 20, 5, 0, 90}.
                  s.m_arc = {arc->center().x(), arc->center().y(), arc->radius(), arc->angoloIniziale(),
                             arc->angoloFinale()};
              },
              nullptr,
              [](QGraphicsItem* item, const S& s) {
                  // Sectors use the same list with two values, so the size tells whether the
                  // record is an arc's, and it keeps the at() calls in range.
                  if (s.m_arc.size() != 5)
                      return;
                  auto* arc = static_cast<CTipoArcoRec*>(item);
                  arc->setCenter(QPointF(s.m_arc.at(0), s.m_arc.at(1)));
                  arc->setRadius(s.m_arc.at(2));
                  arc->setAngoloIniziale(s.m_arc.at(3));
                  arc->setAngoloFinale(s.m_arc.at(4));
                  // Comes last because the path has to be built from all the values set above.
                  arc->rebuildPath();
              }}},
            {TYPE_SECTOR,
             {[](QGraphicsItem* item, S& s) {
                  auto* sector = static_cast<MyArcGraphicItem*>(item);
                  s.m_rect = sector->rect();
                  s.m_ellisse[0] = sector->radius();
                  s.m_ellisse[1] = sector->radius2();
                  s.m_centro = sector->center();
                  // Only the two angles go in the list; the centre and both radii have fields of
                  // their own, unlike those of an arc.
                  s.m_arc = {sector->angoloIniziale(), sector->angoloFinale()};
              },
              nullptr,
              [](QGraphicsItem* item, const S& s) {
                  if (s.m_arc.size() != 2)
                      return;
                  auto* sector = static_cast<MyArcGraphicItem*>(item);
                  sector->setRect(s.m_rect);
                  sector->setRadius(s.m_ellisse[0]);
                  sector->setRadius2(s.m_ellisse[1]);
                  sector->setCenter(s.m_centro);
                  sector->setAngoloIniziale(s.m_arc.at(0));
                  sector->setAngoloFinale(s.m_arc.at(1));
              }}},
            {TYPE_CIRCLE,
             {[](QGraphicsItem* item, S& s) {
                  auto* ellipse = static_cast<CTipoEllisseRec*>(item);
                  s.m_rect = ellipse->rect();
                  s.m_ellisse[0] = ellipse->radius();
                  s.m_ellisse[1] = ellipse->radius2();
                  // Slots 0 and 1 are the radii, as for a sector; 2 and 3 hold base level and
                  // height, which a sector leaves untouched.
                  s.m_ellisse[2] = ellipse->quota();
                  s.m_ellisse[3] = ellipse->altezza();
                  s.m_centro = ellipse->center();
              },
              nullptr,
              [](QGraphicsItem* item, const S& s) {
                  auto* ellipse = static_cast<CTipoEllisseRec*>(item);
                  ellipse->setRect(s.m_rect);
                  ellipse->setRadius(s.m_ellisse[0]);
                  ellipse->setRadius2(s.m_ellisse[1]);
                  ellipse->setQuota(s.m_ellisse[2]);
                  ellipse->setAltezza(s.m_ellisse[3]);
                  ellipse->setCenter(s.m_centro);
              }}},
            {TYPE_RECT,
             {[](QGraphicsItem* item, S& s) {
                  auto* rect = static_cast<CTipoRetRec*>(item);
                  // The rectangle is in the item's own coordinates and its origin is a separate
                  // value, so both are recorded besides the item's position.
                  s.m_rect = rect->rect();
                  s.m_origine = rect->origine();
                  s.m_quota = rect->quota();
                  s.m_altezza = rect->altezza();
              },
              nullptr,
              [](QGraphicsItem* item, const S& s) {
                  auto* rect = static_cast<CTipoRetRec*>(item);
                  rect->setRect(s.m_rect);
                  rect->setOrigine(s.m_origine);
                  rect->setQuota(s.m_quota);
                  rect->setAltezza(s.m_altezza);
              }}},
            {TYPE_MESH,
             {[](QGraphicsItem* item, S& s) {
                  auto* mesh = static_cast<CTipoMeshRec*>(item);
                  // Records the contents of the rows, not the row pointers, so a restore writes
                  // into the rows the mesh has then. The two lists run in parallel: entry 3 of
                  // each belongs to row 3.
                  for (const RigaGridQObject* row : qAsConst(mesh->m_rigaGrid)) {
                      s.m_righe.append(row->poly);
                      s.m_quoteRighe.append(row->zgrid);
                  }
                  s.m_vertici = mesh->vertici;
                  s.m_heights = mesh->ztry;
                  s.m_quota = mesh->m_meshQuota;
              },
              nullptr,
              [](QGraphicsItem* item, const S& s) {
                  // A mesh keeps its number of points through a transform;
                  // one that changed meanwhile is left as it is.
                  auto* mesh = static_cast<CTipoMeshRec*>(item);
                  // Tested before the first write, so the grid comes back whole or not at all: 10
                  // recorded rows against 12 present ones change nothing. Transform and position
                  // are restored by restoreOwn in either case.
                  if (mesh->m_rigaGrid.size() != s.m_righe.size()
                      || mesh->vertici.size() != s.m_vertici.size())
                      return;
                  for (int i = 0; i < s.m_righe.size(); ++i) {
                      mesh->m_rigaGrid.at(i)->poly = s.m_righe.at(i);
                      mesh->m_rigaGrid.at(i)->zgrid = s.m_quoteRighe.at(i);
                  }
                  mesh->vertici = s.m_vertici;
                  mesh->ztry = s.m_heights;
                  mesh->m_meshQuota = s.m_quota;
              }}},
            {TYPE_STAIRS,
             {[](QGraphicsItem* item, S& s) {
                  auto* stair = static_cast<CTipoScalaRec*>(item);
                  s.m_rect = stair->rect();
                  // Nine values by position. The restore reads them by index, soletta at 7 and
                  // spessorePedata at 8, so a new value belongs at the end, with the size test
                  // raised to match.
                  s.m_scala = {stair->pedata,        stair->largScal,
                               stair->pianerottolo,  stair->pianerottoloIniziale,
                               stair->scalaQuota,    stair->dislivello,
                               stair->alzata,        stair->soletta,
                               stair->spessorePedata};
              },
              nullptr,
              [](QGraphicsItem* item, const S& s) {
                  if (s.m_scala.size() != 9)
                      return;
                  auto* stair = static_cast<CTipoScalaRec*>(item);
                  stair->setRect(s.m_rect);
                  stair->pedata = s.m_scala.at(0);
                  stair->largScal = s.m_scala.at(1);
                  stair->pianerottolo = s.m_scala.at(2);
                  stair->pianerottoloIniziale = s.m_scala.at(3);
                  stair->scalaQuota = s.m_scala.at(4);
                  stair->dislivello = s.m_scala.at(5);
                  stair->alzata = s.m_scala.at(6);
                  // Scaled heights scale the slab and the treads too.
                  stair->soletta = s.m_scala.at(7);
                  stair->spessorePedata = s.m_scala.at(8);
              }}},
            // By class, not by type code: only a real object has a placement.
            {TYPE_OGGETTI,
             {[](QGraphicsItem* item, S& s) {
                  auto* object = dynamic_cast<CTipoObjRec*>(item);
                  // An item with this code but another class keeps the default placement in its
                  // record, and the restore skips it by the same cast.
                  if (!object)
                      return;
                  // The braces fill the record by position, so the order here has to follow the
                  // order of its fields.
                  s.m_posa = {object->rotationAngle(), object->scaleX(),       object->scaleY(),
                              object->boundingRect(),  object->boundinginit(), object->initTrans(),
                              object->initCenter(),    object->zMin(),         object->zMax(),
                              object->altezza()};
              },
              nullptr,
              [](QGraphicsItem* item, const S& s) {
                  auto* object = dynamic_cast<CTipoObjRec*>(item);
                  if (!object)
                      return;
                  object->setPosa(s.m_posa.rotazione, s.m_posa.scalaX, s.m_posa.scalaY);
                  // The recorded boxes and initial values go in after the angle and scales, so
                  // they are what stands if setPosa works out any of its own.
                  object->setBoundingRect(s.m_posa.riquadro);
                  object->setboundinginit(s.m_posa.riquadroIniziale);
                  object->setInitTrans(s.m_posa.trasformazioneIniziale);
                  object->setInitCenter(s.m_posa.centroIniziale);
                  object->setIntervalloZ(s.m_posa.zMin, s.m_posa.zMax, s.m_posa.altezza);
              }}},
        },
        // A segment's line and a dimension's polygon are all they change;
        // the rest keep their place alone.
        {TYPE_PIANI,       TYPE_IMMAGINI,       TYPE_SEGMENTI,     TYPE_LABEL,   TYPE_HANDLE,
         TYPE_POLYGON_EXT, TYPE_TEXT,           TYPE_DIMENSION,    TYPE_MARKER,  TYPE_SNAP_POINT,
         TYPE_CAMERA,      TYPE_PICT,           TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT,
         TYPE_PUNTO,       TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF,    TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}

GeometrySnapshot::GeometrySnapshot(QGraphicsItem* item)
    : m_element(dynamic_cast<CTipiElementi*>(item))
{
    // A null item leaves an empty snapshot, whose item() is null and whose restore does nothing.
    if (!item)
        return;
    m_pos = item->pos();
    // Qt keeps the transform apart from rotation and scale, and transform() does not include the
    // other two, so all three are recorded.
    m_transform = item->transform();
    m_rotation = item->rotation();
    m_scale = item->scale();
    // Asked by class, not by kind: whatever derives from Qt's line or polygon item has its points
    // recorded, with or without a row.
    if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
        m_line = line->line();
    if (auto* polygon = dynamic_cast<QGraphicsPolygonItem*>(item))
        m_polygon = polygon->polygon();
    if (const Forma* forma = formaDi(item))
        forma->cattura(item, *this);
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        // Building the child's snapshot runs this constructor again, so nested elements are
        // recorded at any depth.
        if (isElementChild(child))
            m_children.emplace_back(child);
    }
}

bool GeometrySnapshot::Lati::operator==(const Lati& o) const
{
    // The arrays are compared element by element, since == on two arrays would only compare their
    // addresses.
    return std::equal(std::begin(spess), std::end(spess), std::begin(o.spess))
           && std::equal(std::begin(altez), std::end(altez), std::begin(o.altez))
           && std::equal(std::begin(quota), std::end(quota), std::begin(o.quota))
           && std::equal(std::begin(vis), std::end(vis), std::begin(o.vis))
           && std::equal(std::begin(mat), std::end(mat), std::begin(o.mat))
           && inizioStratigrafia == o.inizioStratigrafia && pen == o.pen && larghezza == o.larghezza
           && distanza == o.distanza && soglia == o.soglia && altezza == o.altezza;
}

bool GeometrySnapshot::Posa::operator==(const Posa& o) const
{
    // Takes in the initial box, transform and centre as well, so two placements that look alike
    // but start from different initial values differ.
    return rotazione == o.rotazione && scalaX == o.scalaX && scalaY == o.scalaY && riquadro == o.riquadro
           && riquadroIniziale == o.riquadroIniziale && trasformazioneIniziale == o.trasformazioneIniziale
           && centroIniziale == o.centroIniziale && zMin == o.zMin && zMax == o.zMax && altezza == o.altezza;
}

bool GeometrySnapshot::operator==(const GeometrySnapshot& o) const
{
    // Snapshots of two different elements differ even when their shapes match. Fields that the
    // kind does not capture take part too, so they have to start out alike in each snapshot.
    // Children are compared in order, each by this same operator.
    return m_element == o.m_element && m_pos == o.m_pos && m_transform == o.m_transform
           && m_rotation == o.m_rotation && m_scale == o.m_scale && m_line == o.m_line
           && std::equal(std::begin(m_outline), std::end(m_outline), std::begin(o.m_outline))
           && m_polygon == o.m_polygon && m_heights == o.m_heights && m_contorni == o.m_contorni
           && m_semplice == o.m_semplice && m_arc == o.m_arc && m_scala == o.m_scala && m_lati == o.m_lati
           && m_rect == o.m_rect
           && std::equal(std::begin(m_ellisse), std::end(m_ellisse), std::begin(o.m_ellisse))
           && m_centro == o.m_centro && m_origine == o.m_origine && m_quota == o.m_quota
           && m_altezza == o.m_altezza && m_righe == o.m_righe && m_quoteRighe == o.m_quoteRighe
           && m_vertici == o.m_vertici && m_posa == o.m_posa && m_children == o.m_children;
}

QGraphicsItem* GeometrySnapshot::item() const
{
    // A cross cast from the element side to the graphics item side of the same object. It gives
    // null for a snapshot made from no item or from one that is not an element.
    return dynamic_cast<QGraphicsItem*>(m_element.data());
}

// The item must be the one item() returned, not null: m_element is used below without a check.
void GeometrySnapshot::restoreOwn(QGraphicsItem* item) const
{
    item->setTransform(m_transform);
    item->setRotation(m_rotation);
    item->setScale(m_scale);
    // Qt's setLine and setPolygon are not virtual, so through these base pointers they store the
    // bare points and run nothing that a subclass puts in a setter of the same name.
    if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
        line->setLine(m_line);
    const Forma* forma = formaDi(item);
    // Walls and openings restore here, the other kinds with a row after the polygon.
    if (forma && forma->primaDeiPunti)
        forma->primaDeiPunti(item, *this);
    if (auto* polygon = dynamic_cast<QGraphicsPolygonItem*>(item))
        polygon->setPolygon(m_polygon);
    if (forma && forma->dopoIPunti)
        forma->dopoIPunti(item, *this);
    // Placed after the shape, so a move caused by the setters above is overridden.
    m_element->setPosNoSignal(m_pos);
    // Only recorded children are visited: one that is gone is skipped, and one added since the
    // snapshot is not touched.
    for (const GeometrySnapshot& child : m_children) {
        if (QGraphicsItem* childItem = child.item())
            child.restoreOwn(childItem);
    }
    // Runs after the children, each of which has refreshed itself by then, so the parent lays out
    // its grips and labels with its children back in place.
    refresh(item);
}

void GeometrySnapshot::restore() const
{
    QGraphicsItem* own = item();
    if (!own)
        return;
    restoreOwn(own);
    // Called once, on the top element, when the whole tree below it is back; restoreOwn itself
    // makes no update3D call for the children.
    m_element->update3D();
}

void GeometrySnapshot::restoreIn2D() const
{
    // The same restore without update3D, which is left to the caller.
    if (QGraphicsItem* own = item())
        restoreOwn(own);
}
