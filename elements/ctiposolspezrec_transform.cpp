// Geometric edits of a polygon. They record nothing: the tool that calls
// them records the change.
#include "elements/ctiposolspezrec.h"

#include <cmath>

#include <QCoreApplication>

#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "elements/shapetransforms.h"

namespace {

// Heights for an outline the offset drew anew: on the plane of the old
// vertices when they lie on one, else those of the nearest old vertex.
QVector<qreal> altezzeRiportate(const QPolygonF& old, const QVector<qreal>& z, const QPolygonF& now)
{
    QVector<qreal> out(now.size(), 0);
    if (old.isEmpty())
        return out;
    // The plane z = a x + b y + c through vertex 0, vertex 1 and the vertex
    // farthest from their line.
    int far = -1;
    qreal farDistance = 0;
    if (old.size() >= 3) {
        const QLineF base(old.at(0), old.at(1));
        for (int i = 2; i < old.size(); ++i) {
            const qreal d =
                std::fabs(base.dx() * (old.at(i).y() - base.y1()) - base.dy() * (old.at(i).x() - base.x1()));
            if (d > farDistance) {
                far = i;
                farDistance = d;
            }
        }
    }
    bool onPlane = far > 0;
    qreal a = 0, b = 0, c = z.value(0);
    if (onPlane) {
        const QPointF u = old.at(1) - old.at(0), v = old.at(far) - old.at(0);
        const qreal du = z.value(1) - z.value(0), dv = z.value(far) - z.value(0);
        const qreal det = u.x() * v.y() - u.y() * v.x();
        a = (du * v.y() - dv * u.y()) / det;
        b = (dv * u.x() - du * v.x()) / det;
        c = z.value(0) - a * old.at(0).x() - b * old.at(0).y();
        for (int i = 0; i < old.size() && onPlane; ++i)
            onPlane = std::fabs(a * old.at(i).x() + b * old.at(i).y() + c - z.value(i)) < 1e-6;
    }
    for (int k = 0; k < now.size(); ++k) {
        const QPointF p = now.at(k);
        if (onPlane) {
            out[k] = a * p.x() + b * p.y() + c;
            continue;
        }
        int nearest = 0;
        for (int i = 1; i < old.size(); ++i) {
            if (QLineF(old.at(i), p).length() < QLineF(old.at(nearest), p).length())
                nearest = i;
        }
        out[k] = z.value(nearest);
    }
    return out;
}

} // namespace

void CTipoSolSpezRec::trasla(qreal dx, qreal dy)
{
    setPos(pos() + QPointF(dx, dy));
}

void CTipoSolSpezRec::mappaVertici(const std::function<QPointF(QPointF)>& f)
{
    QPolygonF p = polygon();
    for (QPointF& v : p)
        v = mapFromScene(f(mapToScene(v)));
    setPolygon(p);
    // The holes are part of the shape: they go where it goes.
    for (CTipoSolSpezRec* hole : holes())
        hole->mappaVertici(f);
}

void CTipoSolSpezRec::riancoraFori()
{
    for (CTipoSolSpezRec* hole : holes()) {
        hole->aggiornaPos();
        hole->updateSelectionPolygon();
    }
}

void CTipoSolSpezRec::transforma(const QTransform& t)
{
    mappaVertici([&t](QPointF v) { return t.map(v); });
}

void CTipoSolSpezRec::deforma(QPointF centre, Ogre::Vector3, qreal fx, qreal fy, qreal fz)
{
    transforma(ShapeTransforms::scalaIntorno(centre, fx, fy));
    deformaZeta(fz);
    for (CTipoSolSpezRec* hole : holes())
        hole->deformaZeta(fz);
    riancoraFori();
    aggiornaPos();
    updateHandles();
    updateSelectionPolygon();
}

void CTipoSolSpezRec::inverti(QPointF centre, Ogre::Vector3 v, bool asseX, bool asseY)
{
    // The vertex order is kept: the mirrored outline runs the other way.
    deforma(centre, v, asseX ? -1 : 1, asseY ? -1 : 1, 1);
    updateSelectionPolygon();
    aggiornaPos();
    updateHandles();
    updateLabels();
}

void CTipoSolSpezRec::rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale)
{
    const QTransform t = ShapeTransforms::rotoTraslazione(centre, translation, angle, scale);
    transforma(t);
    riancoraFori();
    aggiornaPos();
    updateHandles();
    updateSelectionPolygon();
}

void CTipoSolSpezRec::stretch(QLineF axis, qreal before, qreal after)
{
    mappaVertici([&](QPointF v) {
        StretchPunto(v, axis, before, after);
        return v;
    });
    riancoraFori();
    aggiornaPos();
    updateHandles();
    updateLabels();
    Documento::riempiPannello(myDocument(), kPoligonoPanel);
    updateSelectionPolygon();
}

bool CTipoSolSpezRec::spostaContorni(qreal distance, bool pulisci, const QTransform& frame, bool foro)
{
    // Offsets are measured where the outline lies: a hole's vertices are
    // taken into the coordinates of the shape it is a gap of, and back.
    QVector<QPolygonF> contours = getListPolygon(false);
    for (QPolygonF& c : contours)
        c = frame.map(c);
    const QTransform back = frame.inverted();
    const QVector<QVector<qreal>> heights = getListQuotePolygon();
    const bool withHeights = !mz.isEmpty();
    // A contour inside an odd number of others is a gap of the shape: it
    // moves the other way, so that the shape grows or shrinks as a whole.
    auto dentro = [&contours](int i) {
        int depth = 0;
        for (int j = 0; j < contours.size(); ++j) {
            if (j != i && !contours.at(i).isEmpty()
                && contours.at(j).containsPoint(contours.at(i).first(), Qt::OddEvenFill))
                ++depth;
        }
        return depth % 2 == 1;
    };

    QPolygonF vertices;
    QVector<qreal> z;
    QVector<int> ends;
    for (int i = 0; i < contours.size(); ++i) {
        QPolygonF c = contours.at(i);
        QVector<qreal> h = heights.value(i);
        h.resize(c.size());
        if (pulisci)
            eliminaPuntiSuperflui(c, h, !m_chiuso);
        QList<QPolygonF> pieces;
        bool inPlace = true;
        // An outline stored with its first vertex repeated at the end (as
        // imported ones come) is closed, not a pair of coincident vertices:
        // it is offset without the repeat, which each piece gets back.
        const bool ripetuto = m_chiuso && c.size() > 3 && utility::myFuzziComparePointF(c.last(), c.first());
        if (ripetuto) {
            c.removeLast();
            h.removeLast();
        }
        // Closed is what the element says, not whether its ends happen to meet.
        if (m_chiuso) {
            pieces = RiduciEspandiContorno(c, dentro(i) ? -distance : distance, inPlace);
        } else {
            RiduciEspandiPoly(c, distance, true, -1);
            pieces = {c};
        }
        for (const QPolygonF& piece : qAsConst(pieces)) {
            QVector<qreal> pz = inPlace ? h : altezzeRiportate(c, h, piece);
            vertices += back.map(piece);
            if (ripetuto && !piece.isEmpty()) {
                vertices.append(back.map(piece.first()));
                pz.append(pz.value(0));
            }
            z += pz;
            ends.append(vertices.size());
        }
    }
    // Nothing left: the shape stays as it was, and says why; a hole the
    // shape grew over closes up.
    if (vertices.isEmpty() && !polygon().isEmpty() && !foro) {
        utility::alertMessage(QCoreApplication::translate(
            "utility", "Ridotto di tanto, il poligono non avrebbe più superficie: resta com'era."));
        return false;
    }
    prepareGeometryChange();
    setPolygon(vertices);
    mz = withHeights ? z : QVector<qreal>();
    if (ends.size() > 1 || !m_isSimple) {
        m_isSimple = false;
        m_listCountour = ends;
    }
    if (foro)
        return true;
    // The holes are offset with the outline, the other way: a shape that
    // shrinks widens its gaps.
    const QList<CTipoSolSpezRec*> own = holes();
    for (CTipoSolSpezRec* hole : own)
        hole->spostaContorni(-distance, pulisci, hole->itemTransform(this), true);
    if (!own.isEmpty())
        riancoraFori();
    return true;
}

void CTipoSolSpezRec::espandiRiduci(QPointF amount)
{
    spostaContorni(amount.x(), true, QTransform(), false);
    updateSelectionPolygon();
    if (m_arrotonda)
        createSmothedPath();
    addHandles();
    addLabels();
    Documento::riempiPannello(myDocument(), kPoligonoPanel);
}

void CTipoSolSpezRec::elaboraParallelo(qreal distance, bool)
{
    spostaContorni(distance, false, QTransform(), false);
    updateSelectionPolygon();
    updateHandles();
}
