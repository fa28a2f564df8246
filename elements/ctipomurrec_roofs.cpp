// The wall against other shapes: its heights from a roof pitch, the plan
// polygons of its build-up, its footprint, and reversing its direction.
#include "elements/ctipomurrec.h"

#include <cmath>

#include <QBrush>
#include <QGraphicsScene>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/floorwalls.h"

namespace {

struct Punto3D
{
    double x = 0, y = 0, z = 0;
};

} // namespace

// Fits a plane to the roof's first three corners, in the wall's own coordinates, and evaluates it
// at both ends of the axis. With above false the base stays and the top moves to the plane; with
// above true the top stays and the base moves there. For a base of 0, a height of 300 and a plane
// at 240, the first gives height 240, the second base 240 and height 60. An end that would get a
// negative height is left as it was.
void CTipoMurRec::SubMuriSottotetto(CTipoSolSpezRec* roof, bool above)
{
    if (!roof)
        return;
    const QPolygonF outline = roof->mapToItem(this, roof->polygon());
    if (outline.size() < 3)
        return;
    const double t = roof->spessoreSolaio == 0 ? 0.001 : roof->spessoreSolaio;
    // The pitch's plane through its first three vertices, each at the
    // underside of the roof.
    Punto3D v[3];
    for (int i = 0; i < 3; ++i) {
        v[i].x = outline.at(i).x();
        v[i].y = outline.at(i).y();
        v[i].z = roof->mz.value(i, 0) + roof->quotaElemento() - t;
    }
    const double ux = v[1].x - v[0].x, uy = v[1].y - v[0].y, uz = v[1].z - v[0].z;
    const double wx = v[2].x - v[0].x, wy = v[2].y - v[0].y, wz = v[2].z - v[0].z;
    const double nx = uy * wz - uz * wy;
    const double ny = uz * wx - ux * wz;
    const double nz = ux * wy - uy * wx;
    // Three vertices in one plan line give no plane; a vertical plane meets
    // no end from above.
    const double scale = std::hypot(ux, uy) * std::hypot(wx, wy);
    // nz over scale is the sine of the plan angle between the two edges, so the limit works alike
    // for small and large roofs.
    if (scale <= 0 || std::fabs(nz) <= 1e-11 * scale)
        return;

    bool changed = false;
    for (int e = 0; e < 2; ++e) {
        const QPointF at = e == 0 ? line().p1() : line().p2();
        // Solves the plane equation for z at this end. The corners lie a full t below the roof's
        // level and t / 2 is added back: a flat roof at level 300 with t = 20 gives 280 + 10 =
        // 290.
        const double target = v[0].z - (nx * (at.x() - v[0].x) + ny * (at.y() - v[0].y)) / nz + t / 2;
        const double q = m_quotaP[e];
        const double h = m_altezP[e];
        if (!above) {
            if (q <= target) {
                m_altezP[e] = target - q;
                changed = true;
            }
        } else if (target <= q + h) {
            m_quotaP[e] = target;
            m_altezP[e] = q + h - target;
            changed = true;
        }
    }
    if (changed)
        classify(true);
}

void CTipoMurRec::creaPolSolai()
{
    if (!m_stratigrafia)
        return;
    eliminaPolSolai();
    QVector<QLineF> fronts, backs;
    QVector<CColorLineF> records;
    QVector<QPolygonF> voids;
    const QPainterPath area = getListDrawPolygon(fronts, backs, records, voids, false);
    const QList<QPolygonF> pieces = area.toFillPolygons(QTransform());
    for (const QPolygonF& piece : pieces) {
        auto* slab = new CTipoSolSpezRec(piece, this);
        slab->setMyDocument(myDocument());
        QPen p = slab->pen();
        p.setCosmetic(true);
        slab->setPen(p);
        slab->addHandles();
        slab->setBordiVisibili(false);
        slab->setBrush(QBrush(Qt::red, Qt::SolidPattern));
        slab->setFlag(QGraphicsItem::ItemIsSelectable, true);
        slab->setFlag(QGraphicsItem::ItemIsMovable, false);
        m_polSolai.append(slab);
    }
}

// Walks front, right, back and left in turn and drops a point that falls on the one before it. The
// closing point is not compared with the first: when the four sides meet at their corners, the
// eight ends shrink to five points, the last repeating the first.
QVector<QPointF> CTipoMurRec::getFootprintPolygon() const
{
    QVector<QPointF> out;
    out << lineSceneExt(kFront, 0);
    const QPointF rest[7] = {lineSceneExt(kFront, 1), lineSceneExt(kRight, 0), lineSceneExt(kRight, 1),
                             lineSceneExt(kBack, 0),  lineSceneExt(kBack, 1),  lineSceneExt(kLeft, 0),
                             lineSceneExt(kLeft, 1)};
    for (const QPointF& p : rest) {
        if (!utility::comparePointFuzzy(p, out.last()))
            out << p;
    }
    return out;
}

void CTipoMurRec::invertiMuro()
{
    // All of this is read in scene coordinates first, because the new position and axis below
    // change what the wall's local coordinates mean.
    const QLineF oldLeft = lineScene(kLeft);
    const QLineF oldRight = lineScene(kRight);
    const QLineF oldFront = lineScene(kFront);
    const QLineF oldBack = lineScene(kBack);
    const QPointF p1 = getP1Scene();
    const QPointF p2 = getP2Scene();

    setPosNoSignal(parentItem() ? parentItem()->mapFromScene(p2) : p2);
    setLine(QLineF(mapFromScene(p2), mapFromScene(p1)));
    setLineScenePoint(kRight, 0, oldLeft.p1());
    setLineScenePoint(kRight, 1, oldLeft.p2());
    setLineScenePoint(kLeft, 0, oldRight.p1());
    setLineScenePoint(kLeft, 1, oldRight.p2());
    setLineScenePoint(kFront, 0, oldBack.p1());
    setLineScenePoint(kFront, 1, oldBack.p2());
    setLineScenePoint(kBack, 0, oldFront.p1());
    setLineScenePoint(kBack, 1, oldFront.p2());
    updateHandles();
    updateLabels();

    // Each opening stays where it was: its start is now its other end.
    const double length = line().length();
    // In a wall 500 long, an opening 80 wide at 100 ends at 180, so from the other end it starts
    // at 500 - 180 = 320.
    for (CTipoAperturaRec* opening : getListOpening())
        opening->setDist_abs_extr_1(length - (opening->dist_abs_extr_1() + opening->larghezza()));
    updateOpening();
    for (CTipoAperturaRec* opening : getListOpening())
        opening->updateLabels();
    updateInfissi();
    update3D();
    FloorWalls::aggiorna(this);
}
