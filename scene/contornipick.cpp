/*
 * Maps an item's kind to the functions that decide how a press near it reaches it. A row holds
 * either a function giving a scene line, or three working in item coordinates: they give the
 * bounds, the point reached from the press, and that point moved inward. The row functions cast
 * the item without checking, so a row suits only items of the kind it is filed under.
 */
#include "scene/contornipick.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"

namespace {

template <class T>
QRectF limitiDi(const QGraphicsItem* item)
{
    // Normalized because the clamping below needs left and top not to exceed right and bottom.
    return static_cast<const T*>(item)->rect().normalized();
}

QPointF nelRettangolo(const QRectF& r, QPointF q)
{
    return QPointF(qBound(r.left(), q.x(), r.right()), qBound(r.top(), q.y(), r.bottom()));
}

// A point in the flight is its own.
bool nelVolo(const QRectF& r, QPointF q, QPointF& on)
{
    on = nelRettangolo(r, q);
    return true;
}

// A point outside is clamped onto the border; one inside goes to the nearest side, ties resolved
// in the order left, right, top, bottom. In a 10 by 4 rectangle at the origin, (3, 1) has
// distances 3, 7, 1 and 3, so it moves to (3, 0).
bool sulLatoVicino(const QRectF& r, QPointF q, QPointF& on)
{
    on = nelRettangolo(r, q);
    if (on == q) {
        // Inside: onto the nearest side.
        const qreal dl = q.x() - r.left(), dr = r.right() - q.x();
        const qreal dt = q.y() - r.top(), db = r.bottom() - q.y();
        const qreal m = std::min({dl, dr, dt, db});
        if (m == dl)
            on.setX(r.left());
        else if (m == dr)
            on.setX(r.right());
        else if (m == dt)
            on.setY(r.top());
        else
            on.setY(r.bottom());
    }
    return true;
}

bool sullEllisse(const QRectF& r, QPointF q, QPointF& on)
{
    const qreal a = r.width() / 2, b = r.height() / 2;
    const QPointF d = q - r.center();
    // k is the distance from the centre relative to the curve's along the same ray: with half-axes
    // 4 and 2, an offset of (6, 0) gives 1.5 and lands at (4, 0). It is 0 for a flat ellipse and
    // at the centre itself, which has no ray to follow.
    const qreal k = a > 0 && b > 0 ? std::sqrt((d.x() / a) * (d.x() / a) + (d.y() / b) * (d.y() / b)) : 0;
    if (k <= 0)
        return false;
    // Along the ray from the centre: on the curve, and close to the nearest
    // point for a point within the band.
    on = r.center() + d / k;
    return true;
}

bool dentroDelRettangolo(const QRectF& r, QPointF q, qreal e, QPointF& moved)
{
    moved = nelRettangolo(r.adjusted(e, e, -e, -e), q);
    return true;
}

bool dentroDellEllisse(const QRectF& r, QPointF q, qreal e, QPointF& moved)
{
    const QLineF toCentre(q, r.center());
    // This close, a move by e would reach or pass the centre; the test also keeps a zero length
    // out of the division.
    if (toCentre.length() <= e)
        return false;
    moved = toCentre.pointAt(e / toCentre.length());
    return true;
}

} // namespace

const RegistroTipi<ContorniPick::Riga>& ContorniPick::righe()
{
    static const RegistroTipi<Riga> registro(
        {
            {TYPE_SEGMENTI,
             {[](const QGraphicsItem* item, QLineF& l) {
                  l = static_cast<const CTipoSegRec*>(item)->getLineaScene();
                  return true;
              },
              nullptr, nullptr, nullptr}},
            // Only a wall too thin for a band of its own.
            {TYPE_WALL,
             {[](const QGraphicsItem* item, QLineF& l) {
                  const auto* wall = static_cast<const CTipoMurRec*>(item);
                  if (!wall->pickPerAsse())
                      return false;
                  l = wall->getAxeScene();
                  return true;
              },
              nullptr, nullptr, nullptr}},
            {TYPE_STAIRS, {nullptr, limitiDi<CTipoScalaRec>, nelVolo, dentroDelRettangolo}},
            {TYPE_RECT, {nullptr, limitiDi<CTipoRetRec>, sulLatoVicino, dentroDelRettangolo}},
            {TYPE_CIRCLE, {nullptr, limitiDi<CTipoEllisseRec>, sullEllisse, dentroDellEllisse}},
        },
        {TYPE_PIANI,        TYPE_OGGETTI, TYPE_IMMAGINI,    TYPE_LABEL,   TYPE_HANDLE,    TYPE_POLYGON,
         TYPE_ARC,          TYPE_SECTOR,  TYPE_POLYGON_EXT, TYPE_TEXT,    TYPE_DIMENSION, TYPE_MARKER,
         TYPE_SNAP_POINT,   TYPE_CAMERA,  TYPE_MESH,        TYPE_PICT,    TYPE_CAMERAHANDLE, TYPE_NEARFAR,
         TYPE_LIGHT,        TYPE_OPENING, TYPE_PUNTO,       TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF, TYPE_INFISSO,
         TYPE_CLOUD});
    return registro;
}

const ContorniPick::Riga* ContorniPick::riga(const QGraphicsItem* item)
{
    // Rows are keyed by the kind without Qt's UserType offset.
    return item ? righe().riga(item->type() - QGraphicsItem::UserType) : nullptr;
}
