// Geometric edits of a polygon. They record nothing: the tool that calls
// them records the change.
#include "elements/ctiposolspezrec.h"

#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "elements/shapetransforms.h"

namespace {

QTransform intorno(const QPointF& centre, qreal fx, qreal fy)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(fx, fy);
    t.translate(-centre.x(), -centre.y());
    return t;
}

} // namespace

void CTipoSolSpezRec::trasla(qreal dx, qreal dy)
{
    setPos(pos() + QPointF(dx, dy));
}

void CTipoSolSpezRec::transforma(const QTransform& t)
{
    QPolygonF p = polygon();
    for (QPointF& v : p)
        v = mapFromScene(t.map(mapToScene(v)));
    setPolygon(p);
}

void CTipoSolSpezRec::deforma(QPointF centre, Ogre::Vector3, qreal fx, qreal fy, qreal fz)
{
    transforma(intorno(centre, fx, fy));
    deformaZeta(fz);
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
    aggiornaPos();
    updateHandles();
    updateSelectionPolygon();
}

void CTipoSolSpezRec::stretch(QLineF axis, qreal before, qreal after)
{
    QPolygonF p = polygon();
    for (QPointF& v : p) {
        QPointF s = mapToScene(v);
        StretchPunto(s, axis, before, after);
        v = mapFromScene(s);
    }
    setPolygon(p);
    aggiornaPos();
    updateHandles();
    updateLabels();
    Documento::riempiPannello(myDocument(), kPoligonoPanel);
    updateSelectionPolygon();
}

void CTipoSolSpezRec::espandiRiduci(QPointF amount)
{
    QPolygonF p = polygon();
    eliminaPuntiSuperflui(p, mz, !m_chiuso);
    // Closed is what the element says, not whether its ends happen to meet.
    RiduciEspandiPoly(p, amount.x(), !m_chiuso, -1);
    setPolygon(p);
    updateSelectionPolygon();
    if (m_arrotonda)
        createSmothedPath();
    addHandles();
    addLabels();
    Documento::riempiPannello(myDocument(), kPoligonoPanel);
}

void CTipoSolSpezRec::elaboraParallelo(qreal distance, bool)
{
    QPolygonF p = polygon();
    RiduciEspandiPoly(p, distance, !m_chiuso, -1);
    setPolygon(p);
    updateSelectionPolygon();
    updateHandles();
}
