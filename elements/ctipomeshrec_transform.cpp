// Plan edits of a mesh: moves, turns, scalings, mirrors, stretches and the
// position kept on the first point. They record nothing: the tool that
// calls them records the change.
#include "elements/ctipomeshrec.h"

#include "elements/nogeometrysignals.h"
#include "elements/shapetransforms.h"

namespace {

// Every plan point the mesh holds: the rows and the vertices (a grid turned
// into triangles keeps its rows, which still snap, beside its vertices).
template <typename F>
void perOgniPunto(CTipoMeshRec& mesh, F f)
{
    for (RigaGridQObject* row : qAsConst(mesh.m_rigaGrid)) {
        for (QPointF& p : row->poly)
            f(p);
    }
    for (QPointF& p : mesh.vertici)
        f(p);
}

// The first vertex of a triangle mesh, the first point of row 0 of a grid.
bool primoPunto(const CTipoMeshRec& mesh, QPointF& p)
{
    if (mesh.m_tipoMesh != kGridMesh) {
        if (mesh.vertici.isEmpty())
            return false;
        p = mesh.vertici.first();
        return true;
    }
    if (mesh.m_rigaGrid.isEmpty() || mesh.m_rigaGrid.first()->poly.isEmpty())
        return false;
    p = mesh.m_rigaGrid.first()->poly.first();
    return true;
}

} // namespace

void CTipoMeshRec::trasla(qreal dx, qreal dy)
{
    const NoGeometrySignals quiet(this);
    setPos(QTransform::fromTranslate(dx, dy).map(pos()));
}

void CTipoMeshRec::ruota(QPointF centre, qreal angle)
{
    CTipiElementi::ruota(centre, angle, true, false);
}

void CTipoMeshRec::transforma(const QTransform& t)
{
    const NoGeometrySignals quiet(this);
    // Mapped with the mesh where it stands; the position follows the first
    // point afterwards (aggiornaPos).
    const QTransform toScene = sceneTransform();
    const QTransform fromScene = toScene.inverted();
    const QTransform all = toScene * t * fromScene;
    perOgniPunto(*this, [&all](QPointF& p) { p = all.map(p); });
}

void CTipoMeshRec::deforma(QPointF centre, Ogre::Vector3, qreal fx, qreal fy, qreal fz)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(fx, fy);
    t.translate(-centre.x(), -centre.y());
    transforma(t);
    aggiornaPos();
    createSelectionPolygon();
    deformaZeta(fz);
    createClipRegion();
}

void CTipoMeshRec::inverti(QPointF centre, Ogre::Vector3 v, bool asseX, bool asseY)
{
    CTipiElementi::inverti(centre, v, asseX, asseY);
    updateHandles();
    updateLabels();
}

void CTipoMeshRec::rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale)
{
    // The placement a temporary group would leave, worked on the points.
    transforma(ShapeTransforms::rotoTraslazione(centre, translation, angle, scale));
    aggiornaPos();
    updateHandles();
    updateLabels();
    createSelectionPolygon();
    createClipRegion();
}

void CTipoMeshRec::stretch(QLineF line, qreal before, qreal after)
{
    const QTransform toScene = sceneTransform();
    const QTransform fromScene = toScene.inverted();
    perOgniPunto(*this, [&](QPointF& v) {
        QPointF p = toScene.map(v);
        StretchPunto(p, line, before, after);
        v = fromScene.map(p);
    });
    aggiornaPos();
    updateHandles();
    createSelectionPolygon();
    createClipRegion();
}

void CTipoMeshRec::aggiornaPos()
{
    QPointF first;
    if (!primoPunto(*this, first))
        return;
    const QTransform before = sceneTransform();
    const QPointF target = parentItem() ? parentItem()->mapFromScene(before.map(first)) : before.map(first);
    // Already on its first point: every point stays as it is, and the
    // region built on them holds.
    if (target.x() == pos().x() && target.y() == pos().y())
        return;
    const NoGeometrySignals quiet(this);
    // The placement the item takes, its own transform kept.
    setPos(target);
    const QTransform after = sceneTransform().inverted();
    const QTransform all = before * after;
    perOgniPunto(*this, [&all](QPointF& p) { p = all.map(p); });
}

void CTipoMeshRec::updateCustomItem(int k, QPointF p)
{
    setPuntoIndice(k, p);
}
