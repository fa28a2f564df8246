// How the wall answers the editing tools: move, offset, scale, mirror,
// roto-translation, stretch, lengthening and the changes of its heights.
#include "elements/ctipomurrec.h"

#include <algorithm>
#include <cmath>

#include "document/documento.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"

namespace {

QLineF mappa(const QTransform& t, const QLineF& l)
{
    return QLineF(t.map(l.p1()), t.map(l.p2()));
}

QLineF rovescia(const QLineF& l)
{
    return QLineF(l.p2(), l.p1());
}

} // namespace

void CTipoMurRec::trasla(qreal dx, qreal dy)
{
    if (std::fabs(dx) <= 1e-12 && std::fabs(dy) <= 1e-12)
        return;
    setPosNoSignal(pos() + QPointF(dx, dy));
}

void CTipoMurRec::elaboraParallelo(qreal d, bool along)
{
    QPointF p1 = getP1Scene();
    QPointF p2 = getP2Scene();
    QPointF a = p1;
    QPointF b = p2;
    // A positive distance goes to the same side whichever way the wall runs.
    const double dist = OrdinaEstremiCm(a, b) ? -d : d;
    double theta = (360 - QLineF(p1, p2).angle()) * M_PI / 180;
    if (!along)
        theta -= M_PI / 2;
    utility::PtPolareRadDbl(p1, dist, theta, p1);
    utility::PtPolareRadDbl(p2, dist, theta, p2);
    setP1P2Scene(p1, p2);
    refreshSelectionPolygon(-1);
    updateHandles();
    validateOpenings();
}

void CTipoMurRec::deforma(QPointF p0, Ogre::Vector3, qreal fx, qreal fy, qreal fz)
{
    QTransform t;
    t.translate(p0.x(), p0.y());
    t.scale(fx, fy);
    t.translate(-p0.x(), -p0.y());
    // Widths and thicknesses are lengths: a mirror keeps them positive.
    const double k = std::fabs(fx);

    const QVector<CTipoAperturaRec*> openings = getListOpening();
    QVector<QPointF> openingsAt;
    for (CTipoAperturaRec* opening : openings)
        openingsAt.append(t.map(opening->scenePos()));
    const double length0 = line().length();
    const QPointF p1 = t.map(getP1Scene());
    const QPointF p2 = t.map(getP2Scene());
    QLineF lines[4];
    for (int i = 0; i < 4; ++i)
        lines[i] = mappa(t, lineScene(i));

    setPosNoSignal(parentItem() ? parentItem()->mapFromScene(p1) : p1);
    setLine(QLineF(mapFromScene(p1), mapFromScene(p2)));
    applicaLinee(lines, t.determinant() < 0);

    // Along the axis the openings stretch as the axis does: by |fx| along x,
    // by |fy| up the screen, in between for an oblique wall.
    const double along = length0 > 0 ? QLineF(p1, p2).length() / length0 : k;
    // Across it every distance from the axis, the faces' too, grows as the
    // area does over the length: |fy| for a horizontal wall, |fx| for an
    // upright one. So the thickness says where the faces now stand.
    const double across = along > 0 ? std::fabs(t.determinant()) / along : k;
    setSpessP(m_spessP[0] * across, m_spessP[1] * across);
    for (int i = 0; i < openings.size(); ++i) {
        CTipoAperturaRec* opening = openings.at(i);
        opening->setLarghezza(opening->larghezza() * along);
        opening->setDist_abs_extr_1(QLineF(p1, openingsAt.at(i)).length());
        opening->updateHandles();
        opening->updateLabels();
    }
    updateOpening();
    updateInfissi();
    updateHandles();
    updateLabels();
    deformaZeta(fz);
    update3D();
}

void CTipoMurRec::applicaLinee(const QLineF (&scena)[4], bool specchiata)
{
    QLineF l[4];
    for (int i = 0; i < 4; ++i)
        l[i] = QLineF(mapFromScene(scena[i].p1()), mapFromScene(scena[i].p2()));
    if (!specchiata) {
        for (int i = 0; i < 4; ++i)
            setOutlineLine(i, l[i]);
        return;
    }
    // Mirrored, each face lands on the other side of the axis, which keeps
    // its direction: the faces trade places and directions, and take their
    // materials and shown flags with them, so that every face keeps its own.
    setOutlineLine(kFront, rovescia(l[kBack]));
    setOutlineLine(kBack, rovescia(l[kFront]));
    setOutlineLine(kRight, rovescia(l[kRight]));
    setOutlineLine(kLeft, rovescia(l[kLeft]));
    std::swap(m_muroMat[0], m_muroMat[2]);
    std::swap(m_visFront, m_visBack);
    m_inizioStratigrafia = m_inizioStratigrafia == 0 ? 1 : 0;
}

void CTipoMurRec::inverti(QPointF p0, Ogre::Vector3 v, bool mirrorX, bool mirrorY)
{
    deforma(p0, v, mirrorX ? -1 : 1, mirrorY ? -1 : 1, 1);
    QList<QGraphicsItem*> near = listaFusione(this);
    fondiMuro(this, near, false, -1);
    validateOpenings();
}

void CTipoMurRec::rototrasla(QPointF first, QPointF second, qreal angle, qreal scale)
{
    QTransform t;
    t.translate(first.x(), first.y());
    t.scale(scale, scale);
    t.rotate(angle);
    t.translate(second.x() - first.x(), second.y() - first.y());
    transforma(t);
    if (scale != 1) {
        // The outline was scaled with the plan: so are the lengths it is made of.
        const double k = std::fabs(scale);
        setSpessP(m_spessP[0] * k, m_spessP[1] * k);
        for (CTipoAperturaRec* opening : getListOpening()) {
            opening->setLarghezza(opening->larghezza() * k);
            opening->setDist_abs_extr_1(opening->dist_abs_extr_1() * k);
        }
        updateOpening();
    }
    addLabels();
}

void CTipoMurRec::transforma(const QTransform& t)
{
    QLineF lines[4];
    for (int i = 0; i < 4; ++i)
        lines[i] = mappa(t, lineScene(i));
    const QPointF p1 = t.map(getP1Scene());
    const QPointF p2 = t.map(getP2Scene());
    setPosNoSignal(parentItem() ? parentItem()->mapFromScene(p1) : p1);
    setLine(QLineF(mapFromScene(p1), mapFromScene(p2)));
    applicaLinee(lines, t.determinant() < 0);
    updateOpening();
}

void CTipoMurRec::stretch(QLineF cut, qreal d1, qreal d2)
{
    QPointF p1 = getP1Scene();
    QPointF p2 = getP2Scene();
    StretchPunto(p1, cut, d1, d2);
    StretchPunto(p2, cut, d1, d2);
    setP1P2Scene(p1, p2);
    aggiornaPos();
    refreshSelectionPolygon(-1);
    validateOpenings();
    updateHandles();
    updateLabels();
}

void CTipoMurRec::espandiRiduci(QPointF amount)
{
    QLineF axis = line();
    RiduciEspandiLinea(axis, amount.x());
    setLine(axis);
    updateHandles();
    QList<QGraphicsItem*> near = listaFusione(this);
    fondiMuro(this, near, false, -1);
    validateOpenings();
    updateLabels();
}

void CTipoMurRec::deformaZeta(qreal f)
{
    for (int i = 0; i < 2; ++i) {
        m_quotaP[i] *= f;
        m_altezP[i] *= f;
    }
    classify(true);
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() == CTipoAperturaRec::Type)
            static_cast<CTipoAperturaRec*>(child)->deformaZeta(f);
    }
}

void CTipoMurRec::traslaZ(qreal dz, bool heightOnly)
{
    for (int i = 0; i < 2; ++i) {
        if (heightOnly)
            m_altezP[i] += dz;
        else
            m_quotaP[i] += dz;
    }
    if (heightOnly)
        classify(true);
}

qreal CTipoMurRec::minZ()
{
    return std::min(std::min(m_quotaP[0], 1e99), m_quotaP[1]);
}

qreal CTipoMurRec::maxZ()
{
    return std::max(std::max(m_quotaP[0] + m_altezP[0], -1e99), m_quotaP[1] + m_altezP[1]);
}

void CTipoMurRec::refreshPartWall(short e)
{
    // The corners at that end, which join other walls, stay put.
    QPointF front, back;
    QLineF cap;
    if (e == 0) {
        front = lineSceneExt(kFront, 1);
        back = lineSceneExt(kBack, 0);
        cap = lineScene(kRight);
    } else {
        front = lineSceneExt(kFront, 0);
        back = lineSceneExt(kBack, 1);
        cap = lineScene(kLeft);
    }
    refreshSelectionPolygon(-1);
    if (e == 0) {
        setLineScenePoint(kFront, 1, front);
        setLineScenePoint(kBack, 0, back);
        setLineScenePoint(kRight, 0, cap.p1());
        setLineScenePoint(kRight, 1, cap.p2());
    } else {
        setLineScenePoint(kFront, 0, front);
        setLineScenePoint(kBack, 1, back);
        setLineScenePoint(kLeft, 0, cap.p1());
        setLineScenePoint(kLeft, 1, cap.p2());
    }
}
