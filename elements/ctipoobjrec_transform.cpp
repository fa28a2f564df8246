// The object's moves, turns, scalings, mirrors and stretches, and its levels.
#include "elements/ctipoobjrec.h"

#include <cmath>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/elementkinds.h"

namespace {

constexpr qreal kGradi = 57.29577951308232;

// Reads the turn from where the x axis lands, in degrees: m11 = 0 and m12 = 1 give 90. A mirror in
// x, m11 = -1, reads as 180.
qreal gradiDi(const QTransform& t)
{
    return std::atan2(t.m12(), t.m11()) * kGradi;
}

} // namespace

// The position is the starting point and the box's centre follows it, so position and box centre
// agree afterwards.
void CTipoObjRec::trasla(qreal dx, qreal dy)
{
    setPos(pos() + QPointF(dx, dy));
    m_boundinginit.moveCenter(pos());
    updateLabels();
}

// Works the other way round from the two-number overload: the box is moved and the position is
// taken from its centre, so a position that had drifted from the box is pulled back to it.
void CTipoObjRec::trasla(QPointF d)
{
    m_boundinginit.translate(d);
    setPos(m_boundinginit.center());
    updateLabels();
}

void CTipoObjRec::ruota(QPointF centre, qreal angle)
{
    CTipiElementi::ruota(centre, angle, true, false);
    m_rotationAngle += angle;
}

void CTipoObjRec::deforma(QPointF o, Ogre::Vector3, qreal fx, qreal fy, qreal fz)
{
    // o is on the current floor; the object's place is in its parent's
    // coordinates.
    QGraphicsItem* parent = parentItem();
    CTipoLucRec* floor = myDocument() ? myDocument()->currentLayer() : nullptr;
    if (floor && parent && parent != floor)
        o = parent->mapFromItem(floor, o);
    m_scaleX *= fx;
    m_scaleY *= fy;
    // The turn is read again from the transform, because the stored angle is about to be handed to
    // reverseTrasform.
    m_rotationAngle = gradiDi(transform());
    QTransform m;
    m.translate(o.x(), o.y());
    m.rotate(0);
    m.scale(fx, fy);
    m.translate(-o.x(), -o.y());
    // The distance from o is scaled, not the coordinate itself: with o.x 10, pos.x 30 and fx 2,
    // the object lands at 50.
    const QPointF p = m.map(pos());
    setPos(p);
    m_boundinginit.moveCenter(p);
    if (fx < 0 || fy < 0) {
        // Only the mirror of each negative axis: the scale itself is not
        // applied here.
        QTransform mirror;
        mirror.scale(fx < 0 ? -1 : 1, fy < 0 ? -1 : 1);
        setTransform(transform() * mirror);
    } else {
        reverseTrasform(true, p, p, m_rotationAngle, m_scaleX, m_scaleY, true);
    }
    deformaZeta(fz);
    calcolaAltezza();
}

// Reflects the position about o and leaves the stored angle alone; the mirror travels as the sign
// of the scales. With o.x 10 and c.x 30, mirrorX gives -10, and a second call brings back both
// place and sign.
void CTipoObjRec::inverti(QPointF o, Ogre::Vector3, bool mirrorX, bool mirrorY)
{
    qreal sx = 1;
    qreal sy = 1;
    if (mirrorX) {
        m_scaleX = -m_scaleX;
        sx = -1;
    }
    if (mirrorY) {
        m_scaleY = -m_scaleY;
        sy = -1;
    }
    const QPointF c = pos();
    const QPointF p(o.x() + sx * (c.x() - o.x()), o.y() + sy * (c.y() - o.y()));
    setPos(p);
    m_boundinginit.moveCenter(p);
    reverseTrasform(true, p, p, m_rotationAngle, m_scaleX, m_scaleY, true);
}

void CTipoObjRec::rototrasla(QPointF o, QPointF d, qreal angle, qreal f)
{
    m_scaleX *= f;
    m_scaleY *= f;
    QTransform m;
    m.translate(o.x(), o.y());
    m.scale(f, f);
    m.rotate(angle);
    // The last call acts first on a point: shift by d - o, turn, scale, then back by o. With o (0,
    // 0), d (5, 0), angle 90 and f 2, the point (1, 0) goes to (6, 0), (0, 6) and (0, 12).
    m.translate(d.x() - o.x(), d.y() - o.y());
    const QPointF p = m.map(pos());
    setPos(p);
    m_boundinginit.moveCenter(p);
    reverseTrasform(true, p, p, m_rotationAngle + angle, m_scaleX, m_scaleY, false);
    // Added only after the call above, which already receives the sum; an earlier addition would
    // count the angle twice.
    m_rotationAngle += angle;
}

void CTipoObjRec::stretch(QLineF line, qreal a, qreal b)
{
    QList<CTipoMurRec*> walls;
    QList<QGraphicsItem*> children;
    const QList<QGraphicsItem*> items = childItems();
    for (QGraphicsItem* item : items) {
        if (ElementKinds::hasTrait(item, ElementKinds::Adornment))
            continue;
        CTipiElementi* element = dynamic_cast<CTipiElementi*>(item);
        if (!element)
            continue;
        element->stretch(line, a, b);
        children.append(item);
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item))
            walls.append(wall);
    }
    // Walls are joined in a second pass, once every child has been stretched, so that no wall is
    // matched against a neighbour still in its old place. The wall itself is taken out of its list
    // of neighbours.
    for (CTipoMurRec* wall : qAsConst(walls)) {
        QList<QGraphicsItem*> others = children;
        others.removeAll(wall);
        CTipoMurRec::fondiMuro(wall, others, false, -1);
    }
    // A nested object stays in its container: its box is taken where it is.
    autoRecalculateBoundingBox();
    recalculateHandles();
}

void CTipoObjRec::espandiRiduci(QPointF d)
{
    const qreal w = m_boundinginit.width();
    const qreal h = m_boundinginit.height();
    // A flat object has no size to grow by a factor.
    if (w == 0 || h == 0)
        return;
    // d is the growth of the whole side: width 200 and d.x 10 give a factor of 1.05. A d.x below
    // -w gives a negative factor, which deforma treats as a mirror.
    deforma(m_boundinginit.center(), Ogre::Vector3(0, 0, 0), (w + d.x()) / w, (h + d.y()) / h, 1);
}

// Base level and both limits shift together, so the height between m_zMin and m_zMax stays the
// same.
void CTipoObjRec::traslaZ(qreal dz, bool)
{
    m_quotaElemento += dz;
    m_zMin += dz;
    m_zMax += dz;
}

void CTipoObjRec::deformaZeta(qreal f)
{
    if (f == 1)
        return;
    const QList<CTipiElementi*> children = listItem();
    for (CTipiElementi* child : children)
        child->deformaZeta(f);
}
