/*
 * Turns items into points through a table with two functions for a kind: the first gives its
 * curve, the second its outline, and null marks a form the kind does not have. riga finds the row
 * from the item's type, and its caller then picks a function and passes the item with a point
 * count n. A caller must therefore allow for a null row as well as a null function.
 */
#include "elements/punticontorno.h"

#include <algorithm>

#include <QPainterPath>

#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/myarcgraphicitem.h"

namespace {

// A segment of this length or less gives an empty outline instead of two points that nearly
// coincide.
constexpr qreal kSegmentoNullo = 0.001;

// Four corners without the first repeated, whereas QPolygonF built straight from a rectangle
// closes itself with a fifth point.
QPolygonF angoli(const QRectF& r)
{
    return QPolygonF(QVector<QPointF>{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

// The rounded outline of a polygon, flattened at a scale where its smaller
// side is 200 units, so that small polygons get as many points as large ones.
QPolygonF flattenedPolygon(const CTipoSolSpezRec* polygon)
{
    const QRectF box = polygon->boundingRect();
    const qreal side = std::min(box.width(), box.height());
    // A flat box would make the scale below divide by zero, so the plain vertices are returned.
    if (side <= 0)
        return polygon->polygon();
    // A box of 40 by 100 gives k = 5: the path is flattened five times larger, where Qt's curve
    // steps are finer against its size, and the points are scaled back by 1/5.
    const qreal k = 200 / side;
    // A fill polygon ends back at its start. An open polygon must lose that last point, or it
    // would gain a closing side.
    QPolygonF points = polygon->path()->toFillPolygon(QTransform::fromScale(k, k));
    if (!polygon->chiuso() && !points.isEmpty())
        points.removeLast();
    return QTransform::fromScale(1 / k, 1 / k).map(points);
}

QPolygonF contornoEllisse(const QGraphicsItem* item, int n)
{
    return static_cast<const CTipoEllisseRec*>(item)->contorno(n);
}

} // namespace

const RegistroTipi<PuntiContorno::Riga>& PuntiContorno::righe()
{
    static const RegistroTipi<Riga> registro(
        {
            {TYPE_ARC,
             {[](const QGraphicsItem* item, int n) {
                  return static_cast<const CTipoArcoRec*>(item)->puntiArco(n);
              },
              [](const QGraphicsItem* item, int n) {
                  const auto* arc = static_cast<const CTipoArcoRec*>(item);
                  QPolygonF outline = arc->puntiArco(n);
                  // A sector's outline runs from the centre round and back to it.
                  if (arc->TipoArco() == settore && outline.size() > 1)
                      outline.append(arc->center());
                  return outline;
              }}},
            {TYPE_SECTOR,
             {[](const QGraphicsItem* item, int n) {
                  return static_cast<const MyArcGraphicItem*>(item)->wedge(n);
              },
              nullptr}},
            {TYPE_CIRCLE, {contornoEllisse, contornoEllisse}},
            // A stair's curve is its flight's rectangle; it gives no outline.
            {TYPE_STAIRS,
             {[](const QGraphicsItem* item, int) {
                  // The corners are fixed, so the point count is ignored, as in the other
                  // straight-sided rows.
                  return angoli(static_cast<const CTipoScalaRec*>(item)->rect());
              },
              nullptr}},
            {TYPE_POLYGON,
             {nullptr,
              [](const QGraphicsItem* item, int) {
                  const auto* polygon = static_cast<const CTipoSolSpezRec*>(item);
                  // flattenedPolygon uses path() without a check, so this test must come first;
                  // without rounding or a path the vertices serve as they are.
                  return polygon->arrotonda() && polygon->path() ? flattenedPolygon(polygon)
                                                                 : polygon->polygon();
              }}},
            {TYPE_SEGMENTI,
             {nullptr,
              [](const QGraphicsItem* item, int) {
                  const QLineF line = static_cast<const CTipoSegRec*>(item)->line();
                  return line.length() <= kSegmentoNullo ? QPolygonF() : QPolygonF(QVector<QPointF>{line.p1(), line.p2()});
              }}},
            {TYPE_RECT,
             {nullptr, [](const QGraphicsItem* item,
                          int) { return angoli(static_cast<const CTipoRetRec*>(item)->rect()); }}},
        },
        {TYPE_PIANI, TYPE_OGGETTI,        TYPE_IMMAGINI,  TYPE_LABEL,      TYPE_HANDLE, TYPE_POLYGON_EXT,
         TYPE_TEXT,  TYPE_DIMENSION,      TYPE_MARKER,    TYPE_SNAP_POINT, TYPE_CAMERA, TYPE_MESH,
         TYPE_PICT,  TYPE_CAMERAHANDLE,   TYPE_NEARFAR,   TYPE_LIGHT,      TYPE_WALL,   TYPE_OPENING,
         TYPE_PUNTO, TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF, TYPE_INFISSO,    TYPE_CLOUD});
    return registro;
}

const PuntiContorno::Riga* PuntiContorno::riga(const QGraphicsItem* item)
{
    // The table is keyed by offsets from UserType, so the base is taken off first. The row belongs
    // to the static table and is not the caller's to free.
    return item ? righe().riga(item->type() - QGraphicsItem::UserType) : nullptr;
}
