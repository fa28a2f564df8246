/*
 * Turns slabs, and other plates described by a Lastra, into faces for the top, the edges and the
 * bottom. SFSolaioToSol copies a slab element and its children into a Lastra, and SFLastraToSol
 * builds the faces from that alone, so a plate needs no element behind it. Part index 0 is the
 * top, 1 the edges and 2 the bottom, for visibility and material alike. Heights are kept relative,
 * with the level in m_quota. Faces are first turned to their proper side, then uvSopraSotto
 * textures the top or bottom.
 */
#include "geometry3d/cspliface.h"

#include <algorithm>
#include <cmath>

#include <QQuaternion>

#include "core/globaliunit.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"

namespace {

// The heights, one per point, whatever the list held.
QVector<double> quotePer(const QPolygonF& points, const QVector<double>& heights)
{
    QVector<double> out(points.size());
    for (int i = 0; i < points.size(); ++i)
        out[i] = heights.value(i, 0);
    return out;
}

QPolygonF tutti(const QVector<QPolygonF>& contours)
{
    QPolygonF out;
    for (const QPolygonF& c : contours)
        out += c;
    return out;
}

QVector<double> tutte(const QVector<QVector<double>>& heights)
{
    QVector<double> out;
    for (const QVector<double>& h : heights)
        out += h;
    return out;
}

bool conTexture(bool uv, const CTipoMateriale* mat)
{
    // uvSopraSotto uses the material's texture without testing it, so it is called only after this
    // has passed.
    return uv && mat && mat->isValid();
}

} // namespace

double CSpliFace::quotaSenzaPiano(int tipo3D, double quota, QGraphicsItem* parent)
{
    if (tipo3D == dueDim)
        return 0;
    // A height of 3 stays 3 with no parent or under a CTipoLucRec, and becomes 4 inside an object
    // that stands at 1. Under any other parent the level is 0.
    if (!parent || qgraphicsitem_cast<CTipoLucRec*>(parent))
        return quota;
    if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(parent))
        return quota + object->getAbsoluteQuoteNoLayer();
    return 0;
}

QVector<tipoPolyRec> CSpliFace::splitLastraToFaceTria(const Lastra& lastra)
{
    // Marks where the plate's own faces begin, since the list may already hold others.
    const int first = m_facce.size();
    SFLastraToSol(lastra, QString(), QString(), QString());
    return triangoliDa(first);
}

void CSpliFace::SFSolaioToSol(CTipoSolSpezRec* slab, const QString& top, const QString& edge,
                              const QString& bottom)
{
    if (!slab) {
        // The group number advances even without a slab, just as SFLastraToSol advances it for a
        // plate that yields no face.
        ++m_gruppo;
        return;
    }
    Lastra l;
    l.documento = slab->myDocument();
    l.tipo3D = slab->tipo3D();
    l.base = quotaSenzaPiano(slab->tipo3D(), slab->quota, slab->parentItem());
    l.spessore = slab->spessoreSolaio;
    l.inScena = slab->sceneTransform();
    // The contours as the element keeps them one after another.
    const QPolygonF points = slab->polygon();
    const QVector<int> ends = slab->getListCountour();
    if (slab->isSimple() || ends.isEmpty()) {
        // A simple slab is one contour whatever its list of ends says, and so is a slab with no
        // ends.
        l.contorni = {points};
        l.quote = {quotePer(points, slab->mz)};
    } else {
        int start = 0;
        for (int end : ends) {
            QPolygonF contour;
            QVector<double> heights;
            // The list holds the index after each contour's last point: ends of 4 and 7 give
            // points 0 to 3 and 4 to 6. The second test keeps an end beyond the polygon from
            // reading past it.
            for (int i = std::max(start, 0); i < end && i < points.size(); ++i) {
                contour.append(points.at(i));
                heights.append(slab->mz.value(i, 0));
            }
            // An empty range adds nothing, which keeps contours and heights paired index by index.
            if (!contour.isEmpty()) {
                l.contorni.append(contour);
                l.quote.append(heights);
            }
            start = end;
        }
    }
    l.chiuso = slab->chiuso();
    l.semplice = slab->isSimple();
    const QList<QGraphicsItem*> children = slab->childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() != CTipoSolSpezRec::Type)
            continue;
        auto* poly = static_cast<CTipoSolSpezRec*>(child);
        if (poly->deleted())
            continue;
        Lastra::Figlio f;
        // Children are brought into the slab's coordinates, so that the one transform inScena
        // serves them and the contours alike.
        f.punti = slab->mapFromItem(poly, poly->polygon());
        f.quote = quotePer(f.punti, poly->mz);
        f.chiuso = poly->chiuso();
        f.foro = poly->isHole();
        l.figli.append(f);
    }
    for (int i = 0; i < 3; ++i) {
        l.parti[i] = slab->parteVisibile(i);
        l.mat[i] = slab->solaioMat(i);
    }
    l.codice = slab->codice();
    SFLastraToSol(l, top, edge, bottom);
}

void CSpliFace::SFLastraToSol(const Lastra& l, const QString& top, const QString& edge, const QString& bottom)
{
    // Counted before the early returns, so a plate hidden by the options still uses up a number.
    ++m_gruppo;
    static const tipoPOX defaults;
    // A plate without a document falls back on default options.
    const tipoPOX& options = l.documento ? l.documento->gPOX : defaults;
    if (l.tipo3D == dueDim && !options.SFancheFacceSpez)
        return;
    const double base = l.base;
    if (!options.SFancheSol)
        return;
    const QString& nameTop = top.isEmpty() ? SLAB_TOP : top;
    const QString& nameEdge = edge.isEmpty() ? SLAB_EDGE : edge;
    const QString& nameBottom = bottom.isEmpty() ? SLAB_BOTTOM : bottom;
    const double thickness = l.spessore;

    const bool holes = std::any_of(l.figli.begin(), l.figli.end(), [](const Lastra::Figlio& f) { return f.foro; });
    // One face for the top and one for the bottom, unless triangles are
    // asked for, the plate leans out of one plane in mode 1, or holes must
    // be cut from it.
    bool single = l.semplice && !holes && m_modo != 2;
    if (single && m_modo == 1)
        single = isPolygon3DPlanar(l.inScena.map(tutti(l.contorni)), tutte(l.quote));

    // The contours in the scene and the holes, for the triangulator; the
    // first contour is reversed when it runs counter-clockwise as ccw says
    // (the top and the bottom face opposite ways).
    auto regione = [&](bool ccw, QVector<QPolygonF>& contours, QVector<QVector<double>>& heights) {
        for (int i = 0; i < l.contorni.size(); ++i) {
            contours.append(l.inScena.map(l.contorni.at(i)));
            heights.append(l.quote.value(i));
        }
        for (const Lastra::Figlio& f : l.figli) {
            if (f.foro) {
                contours.append(l.inScena.map(f.punti));
                heights.append(f.quote);
            }
        }
        // Only the first contour is turned; the holes go in as they run. Its heights are reversed
        // with it to stay with their points.
        if (!contours.isEmpty() && utility::isCounterClockwise(contours.first()) == ccw)
            utility::reversePolygon(contours.first(), heights.first());
    };

    if (l.parti[0]) {
        const int from = m_facce.size();
        if (single) {
            tipoPolyRec face;
            face.m_polygon = l.inScena.map(tutti(l.contorni));
            face.qtVert = tutte(l.quote);
            face.m_quota = base;
            face.mat = l.mat[0];
            face.parte = nameTop;
            face.gruppo = m_gruppo;
            m_facce.append(face);
        } else {
            QVector<QPolygonF> contours;
            QVector<QVector<double>> heights;
            regione(true, contours, heights);
            tipoPolyRec model;
            model.m_quota = base;
            model.gruppo = m_gruppo;
            tasselate(contours, heights, model, l.mat[0], nameTop);
        }
        // Done before texturing, because uvSopraSotto writes its coordinates by corner index and
        // needs the final order.
        for (int k = from; k < m_facce.size(); ++k)
            m_facce[k].rivolgiVerso(0, 0, 1);
        if (conTexture(m_uv, l.mat[0]))
            uvSopraSotto(l, from, true);
    }

    // A plate without thickness is its top alone: it has neither edges nor a bottom.
    if (thickness <= 0)
        return;

    if (l.parti[1]) {
        const CtipoTexture* texture = conTexture(m_uv, l.mat[1]) ? l.mat[1]->textureDiffuse : nullptr;
        // Each outline on its own: the child outlines, then each contour of
        // the plate, none joined to the next.
        auto bordi = [&](QPolygonF q, QVector<double> hq, bool closed, bool hole) {
            if (texture) {
                // The strip is unrolled one way round whatever the outline's sense.
                if (utility::isClockwiseFast(q) == hole) {
                    utility::scorriVerticiMeno(q, hq);
                    utility::reversePolygon(q, hq);
                }
            }
            // Each side faces away from the material: outwards of an
            // outline, into a hole.
            const bool sinistra = utility::isCounterClockwise(l.inScena.map(q)) != hole;
            // Repeating the first point adds the closing side. An open outline gets no side
            // between its last point and its first.
            if (closed && !q.isEmpty()) {
                q.append(q.first());
                hq.append(hq.first());
            }
            if (q.size() < 2)
                return;
            tipoPolyRec face;
            face.m_quota = base;
            face.mat = l.mat[1];
            face.parte = nameEdge;
            face.gruppo = m_gruppo;
            // Length of the strip unrolled so far; it carries the texture round the corners
            // without a break.
            double along = 0;
            const double w = texture ? texture->larghezza : 1, a = texture ? texture->altezza : 1;
            const double angle = texture ? texture->angolo * 0.017453292519943295 : 0;
            const double c = std::cos(angle), s = std::sin(angle);
            auto uv = [&](double d, double h) {
                // Distances become texture units, are turned by the angle and then shifted. With
                // no angle or offset and a width of 2, a distance of 3 gives u = 1.5.
                return QVector2D(float(d / w * c - h / a * s + (texture ? texture->offsetX : 0) / w),
                                 float(d / w * s + h / a * c + (texture ? texture->offsetY : 0) / a));
            };
            for (int i = 1; i < q.size(); ++i) {
                const QPointF pa = l.inScena.map(q.at(i - 1)), pb = l.inScena.map(q.at(i));
                const double ha = hq.at(i - 1), hb = hq.at(i);
                // Left of a to b with the plan's y upwards, as the exports write it.
                const double ox = sinistra ? pb.y() - pa.y() : pa.y() - pb.y();
                // For a side from (0,0) to (1,0) the direction is (0,1) when sinistra is set and
                // (0,-1) when it is not.
                const double oy = sinistra ? pb.x() - pa.x() : pa.x() - pb.x();
                if (!texture) {
                    // Top edge forwards, bottom edge back, as one upright quad; the coordinates
                    // stay zero because there is no texture to place.
                    face.m_polygon = {pa, pb, pb, pa};
                    face.qtVert = {ha, hb, hb - thickness, ha - thickness};
                    face.uv = QVector<QVector2D>(4);
                    face.rivolgiVerso(ox, oy, 0);
                    m_facce.append(face);
                    continue;
                }
                // The length is taken in plan, before the transform: sides of 3 and 2 cover 0 to 3
                // and 3 to 5 along the strip, even if their tops slope.
                const double next = along + QLineF(q.at(i - 1), q.at(i)).length();
                face.m_polygon = {pb, pa, pb};
                face.qtVert = {hb, ha, hb - thickness};
                face.uv = {uv(next, thickness), uv(along, thickness), uv(next, 0)};
                face.rivolgiVerso(ox, oy, 0);
                m_facce.append(face);
                // The other half of the side, sharing the diagonal from the top at a to the bottom
                // at b. Two corners have the same plan point and differ only in height.
                face.m_polygon = {pa, pa, pb};
                face.qtVert = {ha, ha - thickness, hb - thickness};
                face.uv = {uv(along, thickness), uv(along, 0), uv(next, 0)};
                face.rivolgiVerso(ox, oy, 0);
                m_facce.append(face);
                along = next;
            }
        };
        for (const Lastra::Figlio& f : l.figli)
            bordi(f.punti, f.quote, f.chiuso, f.foro);
        // A further contour that starts inside the first is a hole in it.
        const QPolygonF primo = l.contorni.isEmpty() ? QPolygonF() : l.contorni.first();
        for (int i = 0; i < l.contorni.size(); ++i) {
            const QPolygonF& c = l.contorni.at(i);
            // The first contour is never a hole in itself. For the others the first point decides,
            // so a contour is taken to lie wholly inside or wholly outside.
            const bool dentro = i > 0 && !c.isEmpty() && primo.containsPoint(c.first(), Qt::OddEvenFill);
            bordi(c, l.quote.value(i), l.chiuso, dentro);
        }
    }

    if (l.parti[2]) {
        const int from = m_facce.size();
        if (single) {
            tipoPolyRec face;
            face.m_polygon = l.inScena.map(tutti(l.contorni));
            face.qtVert = tutte(l.quote);
            // The single face lowers its heights and keeps the base, while the triangles below
            // keep their heights and lower the base. With base 3, thickness 0.3 and height 0 both
            // end at 2.7.
            for (double& h : face.qtVert)
                h -= thickness;
            face.m_quota = base;
            face.mat = l.mat[2];
            face.parte = nameBottom;
            face.gruppo = m_gruppo;
            m_facce.append(face);
        } else {
            QVector<QPolygonF> contours;
            QVector<QVector<double>> heights;
            // The opposite sense to the top, so that the triangles start out facing down.
            regione(false, contours, heights);
            tipoPolyRec model;
            model.m_quota = base - thickness;
            model.gruppo = m_gruppo;
            tasselate(contours, heights, model, l.mat[2], nameBottom);
        }
        for (int k = from; k < m_facce.size(); ++k)
            m_facce[k].rivolgiVerso(0, 0, -1);
        if (conTexture(m_uv, l.mat[2]))
            uvSopraSotto(l, from, false);
    }
}

// Top and bottom textures lie in the plate's plane, turned to its first
// side, so that a sloped roof shows them unstretched along its slope.
void CSpliFace::uvSopraSotto(const Lastra& l, int from, bool sopra)
{
    QPolygonF p = tutti(l.contorni);
    QVector<double> h = quotePer(p, tutte(l.quote));
    // Three points are needed for a plane; with fewer, the faces keep the coordinates they have.
    if (p.size() < 3)
        return;
    if (utility::isCounterClockwise(p) == sopra) {
        utility::scorriVerticiMeno(p, h);
        utility::scorriVerticiMeno(p, h);
        utility::reversePolygon(p, h);
    }
    const CtipoTexture* texture = l.mat[sopra ? 0 : 2]->textureDiffuse;
    const QVector3D e1(float(p.at(1).x() - p.at(0).x()), float(p.at(1).y() - p.at(0).y()), float(h.at(1) - h.at(0)));
    const QVector3D e2(float(p.at(2).x() - p.at(0).x()), float(p.at(2).y() - p.at(0).y()), float(h.at(2) - h.at(0)));
    const QVector3D normal = QVector3D::crossProduct(e2, e1).normalized();
    const QVector3D along = QVector3D(e1.x(), e1.y(), sopra ? 0.f : e1.z()).normalized();
    // Rounding can push the normal's z slightly past 1, where acos gives not a number, hence the
    // clamp. A z of 0.5 is a tilt of 60 degrees.
    const float tilt = float(std::acos(std::clamp(double(normal.z()), -1.0, 1.0)) * 57.29577951308232);
    // Read from right to left: the first side is turned on to the x axis, the plate is then laid
    // flat about that axis, and the texture's own angle comes last. Another order would tilt the
    // plate about the wrong line.
    const QQuaternion turn = QQuaternion::fromAxisAndAngle(0, 0, 1, float(-texture->angolo))
                             * QQuaternion::fromAxisAndAngle(1, 0, 0, tilt)
                             * QQuaternion::rotationTo(along, QVector3D(1, 0, 0));
    const QPointF origin = l.inScena.map(p.at(0));
    float sign;
    // The code of the plate outranks the normal: "d" mirrors v and "t" does not. The flight's
    // risers rely on the first, being upright plates whose normal has no clear up or down.
    if (sopra && l.codice == QLatin1String("d"))
        sign = -1;
    else if (sopra && l.codice == QLatin1String("t"))
        sign = 1;
    else if (sopra)
        sign = normal.z() > 0 ? -1 : 1;
    else
        sign = normal.z() > 0 ? 1 : -1;
    const double w = texture->larghezza, a = texture->altezza;
    for (int k = from; k < m_facce.size(); ++k) {
        tipoPolyRec& face = m_facce[k];
        // The single faces keep no coordinates.
        if (face.uv.size() < face.m_polygon.size())
            continue;
        for (int i = 0; i < face.m_polygon.size(); ++i) {
            const QPointF& v = face.m_polygon.at(i);
            const QVector3D r = turn.rotatedVector(
                QVector3D(float(v.x() - origin.x()), float(v.y() - origin.y()), float(face.qtVert.value(i))));
            // With a width of 2 and an offset of 0.5, a turned x of 3.5 gives u = 1.5.
            const double u = (r.x() - texture->offsetX) / w;
            // The added height shifts v by one whole texture: y = 1 with a height of 2 and no
            // offset gives 1.5, or -1.5 with the sign turned.
            const double t = (r.y() + a + texture->offsetY) / a;
            face.uv[i] = QVector2D(float(u), float(sign * t));
        }
    }
}
