/*
 * Builds the faces of one wall: those of its openings first, then the front and back runs, the two
 * ends, and the bottom and top. SFMuroToSol works out the geometry and appends the pieces to
 * m_facce through quadMuro, or through its closing step for the bottom and top. uvMuro textures
 * the faces appended last, so a call to it has to follow its own append directly. With m_modo at 2
 * the output is triangles; otherwise it is quads and whole flat outlines. The wall's own faces
 * share one m_gruppo number and are turned outwards before the method ends.
 */
#include "geometry3d/cspliface.h"

#include <cmath>

#include "core/globaliunit.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"

namespace {

CtipoTexture* textureDi(CTipoMateriale* mat)
{
    return mat ? mat->textureDiffuse : nullptr;
}

// A direction in plan, with no height part. Two equal points give the zero vector, since
// normalized() returns a null vector for one.
QVector3D unita(QPointF from, QPointF to)
{
    QVector3D v(float(to.x() - from.x()), float(to.y() - from.y()), 0);
    return v.normalized();
}

// The plan drawing halves the stretch between two openings where its
// pieces meet; the face between them is one.
QVector<QLineF> unisciTratti(const QVector<QLineF>& stretches)
{
    QVector<QLineF> out;
    out.reserve(stretches.size());
    for (const QLineF& s : stretches) {
        // Only neighbours in the list are joined, so the order of the stretches matters:
        // (0,0)-(2,0) and (2,0)-(5,0) become (0,0)-(5,0), while a next stretch from (6,0) starts a
        // new piece and leaves the void between them open.
        if (!out.isEmpty() && out.last().p2() == s.p1())
            out.last().setP2(s.p2());
        else
            out.append(s);
    }
    return out;
}

} // namespace

void CSpliFace::uvMuro(CTipoMateriale* mat, QPointF origin, double z, const QVector3D& along, int n,
                       const QString& parte)
{
    CtipoTexture* texture = textureDi(mat);
    // The mapping works on triangles, so the quads of the other modes keep what SFFaccia4ToSol
    // gave them. A count of 0, as after a failed triangulation, must not reach faces that belong
    // to another piece.
    if (m_modo != 2 || !m_uv || !texture || n <= 0)
        return;
    calculateLastNuv(QVector3D(float(origin.x()), float(origin.y()), float(z)), along, texture->larghezza,
                     texture->altezza, n, parte, false,
                     QVector2D(float(texture->offsetX), float(texture->offsetY)), float(texture->angolo));
}

void CSpliFace::quadMuro(CTipoMateriale* mat, const QString& parte, const VerticeApertura (&mode2)[4],
                         const VerticeApertura (&other)[4])
{
    // Both lists hold the same four corners, from another start or in the other sense. The first
    // corner fixes the diagonal in mode 2 and the corner coordinates in the other modes, so the
    // lists cannot be swapped.
    const VerticeApertura(&v)[4] = m_modo == 2 ? mode2 : other;
    if (m_modo == 2) {
        SFFaccia4ToSolTri(mat, v[0].p, v[1].p, v[2].p, v[3].p, v[0].z, v[1].z, v[2].z, v[3].z, parte);
    } else {
        SFFaccia4ToSol(mat, v[0].p, v[1].p, v[2].p, v[3].p, v[0].z, v[1].z, v[2].z, v[3].z);
        // SFFaccia4ToSol takes no part name, so it is written on the face just added.
        m_facce.last().parte = parte;
    }
}

void CSpliFace::SFMuroToSol(CTipoMurRec* wall, bool inItem, bool conSopraSotto)
{
    if (!wall)
        return;
    const QLineF axis = wall->getAxeScene();
    // A front, back or axis of 0.1 or less stops the whole wall, its openings included, before any
    // face is made.
    if (wall->outlineLine(CTipoMurRec::kFront).length() <= 0.1
        || wall->outlineLine(CTipoMurRec::kBack).length() <= 0.1 || axis.length() <= 0.1)
        return;
    // Index 0 is the first end of the axis and 1 the second. Bottom and height may differ between
    // them, so the bottom and the top can slope independently.
    const double q0 = wall->getAbsoluteQuoteNoLayer(0), q1 = wall->getAbsoluteQuoteNoLayer(1);
    const double h0 = wall->altezP(0), h1 = wall->altezP(1);
    const double t0 = q0 + h0, t1 = q1 + h1;
    // A wall of no thickness has one face; its stored half-thicknesses
    // stay as they are, negative ones too.
    const bool thin = wall->spessP(0) <= 0 && wall->spessP(1) <= 0;

    QVector<QLineF> fronts, backs;
    QVector<CColorLineF> records;
    QVector<QPolygonF> voids;
    wall->getListDrawPolygon(fronts, backs, records, voids, false);
    fronts = unisciTratti(fronts);
    backs = unisciTratti(backs);

    int index = 0;
    for (CTipoAperturaRec* opening : wall->getListOpening()) {
        if (opening->type() != QGraphicsItem::UserType + TYPE_OPENING || opening->deleted())
            continue;
        // The index advances for live openings only, so the voids have to come in the same order.
        // Past the end, value() gives an empty polygon instead of failing.
        const QPolygonF polygon = voids.value(index++);
        SFPorFinToSol(opening, inItem ? polygon : wall->mapToScene(polygon));
    }

    ++m_gruppo;
    // Taken once the openings' faces are in the list, so that fuori does not touch them.
    const int from = m_facce.size();
    const QPointF P1 = wall->getP1Scene();
    const QVector3D forward = unita(axis.p1(), axis.p2());
    // The wall is a box: its faces turn away from its middle, as the
    // exports want them (the openings' faces are their own).
    auto fuori = [&](int first) {
        const QLineF F =
            inItem ? wall->outlineLine(CTipoMurRec::kFront) : wall->lineScene(CTipoMurRec::kFront);
        const QLineF B = inItem ? wall->outlineLine(CTipoMurRec::kBack) : wall->lineScene(CTipoMurRec::kBack);
        const QPointF c = (F.p1() + F.p2() + B.p1() + B.p2()) / 4;
        // The mean of the two bottoms and the two tops: 0, 3, 1 and 4 give 2. The plan centre
        // above is taken in the same coordinates as the faces, item or scene.
        const double z = (q0 + t0 + q1 + t1) / 4;
        for (int k = first; k < m_facce.size(); ++k)
            m_facce[k].rivolgiFuoriDa(c.x(), -c.y(), z);
    };
    auto inRun = [&](const QLineF& item, const QLineF& scene) { return inItem ? item : scene; };

    // One face line's pieces, with heights interpolated from one reference
    // point along the line's scene length.
    auto pieces = [&](const QVector<QLineF>& list, const QLineF& lineScene, bool front) {
        const double length = DistanzaPtPtDbl(lineScene.p1(), lineScene.p2());
        // Slopes per unit of length. With q0 = 0, q1 = 1, h0 = 3, h1 = 2 and a length of 10, sq is
        // 0.1 and sh is -0.1: a point 4 from the reference has its bottom at 0.4 and its top at
        // 0.4 + 3 - 0.4 = 3.
        const double sq = length > 0 ? (q1 - q0) / length : 0;
        const double sh = length > 0 ? (h1 - h0) / length : 0;
        const bool farther = DistanzaPtPtDbl(lineScene.p2(), P1) > DistanzaPtPtDbl(lineScene.p1(), P1);
        // The front line runs towards the first end, the back line away
        // from it: the reference is the first piece's end nearer it.
        const QLineF first = utility::mapToSceneLine(list.first(), wall);
        const QPointF reference = (front ? !farther : farther) ? first.p1() : first.p2();
        CTipoMateriale* mat = wall->muroMat(front ? 2 : 0);
        const QString& parte = front ? WALL_FRONT : WALL_BACK;
        for (const QLineF& piece : list) {
            const QLineF scene = utility::mapToSceneLine(piece, wall);
            const QLineF run = inItem ? piece : scene;
            // Distances are measured in the scene even when the points are written in item
            // coordinates, because the slopes are per unit of scene length.
            const double da = DistanzaPtPtDbl(reference, scene.p1());
            const double db = DistanzaPtPtDbl(reference, scene.p2());
            const double za = q0 + sq * da, zb = q0 + sq * db;
            const double ua = za + h0 + sh * da, ub = zb + h0 + sh * db;
            const QPointF a = run.p1(), b = run.p2();
            if (front) {
                quadMuro(mat, parte, {{a, za}, {b, zb}, {b, ub}, {a, ua}}, {{b, zb}, {a, za}, {a, ua}, {b, ub}});
                // The plan origin is the same for all pieces of the line, so the texture runs on
                // across the openings instead of starting again at each piece. The 2 stands for
                // the two triangles quadMuro has just added.
                uvMuro(mat, lineScene.p2(), za, forward, 2, parte);
            } else {
                quadMuro(mat, parte, {{a, za}, {a, ua}, {b, ub}, {b, zb}}, {{a, za}, {b, zb}, {b, ub}, {a, ua}});
                uvMuro(mat, lineScene.p2(), zb, -forward, 2, parte);
            }
        }
    };

    // The list must not be empty, because pieces reads its first entry for the reference point. A
    // thin wall shows this face even when its front is hidden, as it has no other.
    if ((wall->getVis_Front() || thin) && !fronts.isEmpty())
        pieces(fronts, wall->lineScene(CTipoMurRec::kFront), true);
    if (thin) {
        fuori(from);
        return;
    }
    if (wall->getVis_Back() && !backs.isEmpty())
        pieces(backs, wall->lineScene(CTipoMurRec::kBack), false);

    const QLineF L = inRun(wall->outlineLine(CTipoMurRec::kLeft), wall->lineScene(CTipoMurRec::kLeft));
    const QLineF R = inRun(wall->outlineLine(CTipoMurRec::kRight), wall->lineScene(CTipoMurRec::kRight));
    if (wall->getVis_Left()) {
        const QLineF s = wall->lineScene(CTipoMurRec::kLeft);
        // The left side closes the second end, hence q1 and t1 throughout; the right side below
        // closes the first end with q0 and t0.
        quadMuro(wall->muroMat(4), WALL_LEFT, {{L.p1(), q1}, {L.p1(), t1}, {L.p2(), t1}, {L.p2(), q1}},
                 {{L.p2(), q1}, {L.p1(), q1}, {L.p1(), t1}, {L.p2(), t1}});
        uvMuro(wall->muroMat(4), s.p2(), q1, unita(s.p2(), s.p1()), 2, WALL_LEFT);
    }
    if (wall->getVis_Right()) {
        const QLineF s = wall->lineScene(CTipoMurRec::kRight);
        quadMuro(wall->muroMat(4), WALL_RIGHT, {{R.p1(), q0}, {R.p1(), t0}, {R.p2(), t0}, {R.p2(), q0}},
                 {{R.p2(), q0}, {R.p1(), q0}, {R.p1(), t0}, {R.p2(), t0}});
        uvMuro(wall->muroMat(4), s.p2(), q0, unita(s.p2(), s.p1()), 2, WALL_RIGHT);
    }
    if (!conSopraSotto) {
        fuori(from);
        return;
    }

    // The outline of the bottom and the top: the corners of the four lines,
    // each with the height of its end, a corner met again with a height
    // already there taken once.
    const QLineF F = inRun(wall->outlineLine(CTipoMurRec::kFront), wall->lineScene(CTipoMurRec::kFront));
    const QLineF B = inRun(wall->outlineLine(CTipoMurRec::kBack), wall->lineScene(CTipoMurRec::kBack));
    auto outline = [&](bool top, QPolygonF& points, QVector<double>& heights) {
        const double e0 = top ? t0 : q0, e1 = top ? t1 : q1;
        const std::pair<QPointF, double> candidates[8] = {{F.p2(), e0}, {F.p1(), e1}, {L.p2(), e1},
                                                          {L.p1(), e1}, {B.p2(), e1}, {B.p1(), e0},
                                                          {R.p2(), e0}, {R.p1(), e0}};
        for (int i = 0; i < 8; ++i) {
            const QPointF p = candidates[i].first;
            const double z = candidates[i].second;
            // On a level wall whose neighbouring lines meet at the corners, the eight candidates
            // shrink to four. The height test can be exact, since z is a copy of e0 or e1.
            if (i > 0 && points.contains(p) && heights.contains(z))
                continue;
            points.append(p);
            heights.append(z);
        }
    };
    auto closing = [&](QPolygonF points, QVector<double> heights, bool top) {
        CTipoMateriale* mat = wall->muroMat(top ? 1 : 3);
        const QString& parte = top ? WALL_UP : WALL_DOWN;
        // Points and heights are reversed together, or each height would end up at another corner.
        if (!top)
            utility::reversePolygon(points, heights);
        // A single face is possible only if all corners lie in one plane; a wall with twisted ends
        // falls through to triangles in every mode.
        if (m_modo != 2 && isPolygon3DPlanar(points, heights)) {
            tipoPolyRec face;
            face.m_polygon = points;
            face.qtVert = heights;
            face.mat = mat;
            face.parte = parte;
            face.gruppo = m_gruppo;
            m_facce.append(face);
            return;
        }
        tipoPolyRec model;
        model.gruppo = m_gruppo;
        model.m_polygon.resize(3);
        model.qtVert.resize(3);
        model.uv.resize(3);
        const int before = m_facce.size();
        tasselate({points}, {heights}, model, mat, parte);
        // The number of triangles is known only afterwards. It stays 0 if the triangulation fails,
        // and uvMuro then does nothing.
        const int added = m_facce.size() - before;
        const QPointF origin =
            top ? wall->lineScene(CTipoMurRec::kFront).p2() : wall->lineScene(CTipoMurRec::kRight).p2();
        uvMuro(mat, origin, top ? t0 : q0, forward, added, parte);
    };
    if (wall->getVis_down()) {
        QPolygonF points;
        QVector<double> heights;
        outline(false, points, heights);
        closing(points, heights, false);
    }
    if (wall->getVis_up()) {
        QPolygonF points;
        QVector<double> heights;
        outline(true, points, heights);
        closing(points, heights, true);
    }
    // Turning comes after texturing, since calculateLastNuv derives its normal from the corner
    // order.
    fuori(from);
}
