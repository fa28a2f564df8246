// On-sheet handling of the mesh: a grip on every point and what dragging
// one does, snapping to the points, and the mesh's own mouse and selection
// handling.
#include "document/finestradocumento.h"
#include "elements/ctipomeshrec.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/figlielemento.h"
#include "elements/manigliedipinte.h"
#include "elements/nogeometrysignals.h"
#include "elements/recthandle.h"
#include "elements/shapegrips.h"
#include "document/vista3d.h"
#include "document/scenadocumento.h"

namespace {

constexpr qreal kZManiglia = 10000;

using ShapeGrips::gripsOf;

} // namespace

// --- points by grip index ---

bool CTipoMeshRec::puntoIndice(int i, QPointF& p) const
{
    if (i < 0)
        return false;
    if (m_tipoMesh != kGridMesh) {
        if (i >= vertici.size())
            return false;
        p = vertici.at(i);
        return true;
    }
    const int length = m_rigaGrid.isEmpty() ? 0 : m_rigaGrid.first()->poly.size();
    if (length == 0 || i / length >= m_rigaGrid.size())
        return false;
    const QPolygonF& row = m_rigaGrid.at(i / length)->poly;
    if (i % length >= row.size())
        return false;
    p = row.at(i % length);
    return true;
}

bool CTipoMeshRec::setPuntoIndice(int i, QPointF p)
{
    QPointF old;
    if (!puntoIndice(i, old))
        return false;
    if (m_tipoMesh != kGridMesh) {
        vertici[i] = p;
    } else {
        const int length = m_rigaGrid.first()->poly.size();
        m_rigaGrid.at(i / length)->poly[i % length] = p;
    }
    return true;
}

// --- grips ---

void CTipoMeshRec::descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF& area) const
{
    // Thousands of points: only those a paint reaches are asked for.
    const auto add = [&out, &area](int index, QPointF at) {
        if (area.isNull() || area.contains(at))
            out.append(DescrizioneManiglia{index, at, kZManiglia});
    };
    if (m_tipoMesh != kGridMesh) {
        for (int i = 0; i < vertici.size(); ++i)
            add(i, vertici.at(i));
        return;
    }
    for (int i = 0; i < m_rigaGrid.size(); ++i) {
        const QPolygonF& row = m_rigaGrid.at(i)->poly;
        for (int j = 0; j < row.size(); ++j)
            add(i * row.size() + j, row.at(j));
    }
}

void CTipoMeshRec::addHandles()
{
    ManiglieDipinte::rifai(this);
}

void CTipoMeshRec::updateHandles()
{
    // A mesh left without grip items gets them, as ever, unless its
    // selection draws them.
    if (!isSelected() && !hasHandles()) {
        addHandles();
        return;
    }
    ManiglieDipinte::aggiorna(this);
}

namespace {

class PuntiMossi : public RectHandle::Trascinamento
{
public:
    using Trascinamento::Trascinamento;
    // The cells a drag moved cover a new region: the fill follows it.
    void selezioneAlPosto() override { CTipoMeshRec::rinnovaMeshModificate(m_grip->myDocument()); }
};

} // namespace

bool CTipoMeshRec::manigliaPremuta(RectHandle* grip)
{
    grip->affida(std::make_unique<PuntiMossi>(grip));
    return true;
}

void CTipoMeshRec::handlePositionChange(QPointF previous, QPointF current, RectHandle* grip)
{
    if (!grip)
        return;
    Documento* win = myDocument();
    if (win && !win->listaMeshModificate.contains(this))
        win->listaMeshModificate.append(this);
    const QPointF p = ShapeGrips::puntoManiglia(this, getScene(), grip, previous, current);
    QPointF before;
    if (!puntoIndice(grip->index(), before) || !setPuntoIndice(grip->index(), p))
        return;
    {
        const NoGeometrySignals quiet(grip);
        grip->setPos(p);
    }
    // The fill picture follows the outline rectangle and the region: while
    // the rectangle stays, it is kept until the region is renewed where the
    // point moved (rinnovaDopoPuntiMossi), and only the wire of the point's
    // cells changes. (A mesh shown only for print outlines its box.)
    const QRectF box = shape().boundingRect();
    QRectF now;
    const bool local = riquadroPunti(now) && now == box && !visibileSoloInStampa();
    if (!local) {
        const bool kept = immagineAggiornata;
        createSelectionPolygon();
        if (kept && shape().boundingRect() == box)
            immagineAggiornata = true;
    }
    if (vista3D()->presente())
        update3D();
    if (local)
        ridisegnaParte(celleAttornoPunto(grip->index(), before));
    else
        update();
}

// --- snapping ---

bool CTipoMeshRec::findSnap(TipoSelezione& kind, QPointF, QPointF& probe, qreal eps)
{
    Documento* win = myDocument();
    if (!scene() || !win || !win->gPOG.aggancioVertici)
        return false;
    auto near = [&](const QPointF& point) {
        const QPointF p = mapToScene(point);
        if (std::fabs(p.x() - probe.x()) < eps && std::fabs(p.y() - probe.y()) < eps) {
            probe = p;
            kind = kEstremo1;
            return true;
        }
        return false;
    };
    for (const RigaGridQObject* row : qAsConst(m_rigaGrid)) {
        for (const QPointF& point : row->poly) {
            if (near(point))
                return true;
        }
    }
    // A triangle mesh (an imported model) has no rows: its vertices are
    // its points.
    if (m_rigaGrid.isEmpty()) {
        for (const QPointF& point : qAsConst(vertici)) {
            if (near(point))
                return true;
        }
    }
    return false;
}

// --- mouse and selection ---

void CTipoMeshRec::ridisegnaParte(const QRectF& area)
{
    // Through the scene: an update of the item itself repaints all of its
    // box, the whole mesh, once anything follows the scene's changes.
    if (QGraphicsScene* s = scene(); s && !area.isNull())
        s->update(mapRectToScene(area));
}

void CTipoMeshRec::ridisegnaConFigli(const QRectF& area)
{
    if (QGraphicsScene* s = scene())
        s->update(mapRectToScene(area | childrenBoundingRect()).adjusted(-1, -1, 1, 1));
}

void CTipoMeshRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    if (isSelected()) {
        updateHandles();
    } else if (win && !win->currentStateId(this)) {
        event->ignore();
        return;
    }
    m_pressed = true;
    QGraphicsItem::mousePressEvent(event);
    pressScenePos = event->scenePos();
    lastScenePos = scenePos();
    if (win)
        win->posizioniIniziali(this);
}

void CTipoMeshRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    if (win && !win->currentStateId(this)) {
        event->ignore();
        return;
    }
    QGraphicsItem::mouseMoveEvent(event);
}

void CTipoMeshRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    setSelectableMovable();
    if (win) {
        win->finestra()->usaRenderOneFrame();
        ShapeGrips::restoreMoveLater(win);
    }
    QGraphicsItem::mouseReleaseEvent(event);
    ShapeGrips::gripsFollowSelection(this);
    ridisegnaConFigli(boundingRect());
    // Later moves (a command, an undo) must not drag the group of this press.
    m_pressed = false;
}

void CTipoMeshRec::alzaPerSelezione(bool up)
{
    ShapeGrips::raiseForSelection(this, up, m_zPrimaDellaSelezione);
}

QVariant CTipoMeshRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* win = myDocument();
    auto* s = ScenaDocumento::di(scene());
    if (change == ItemSelectedChange && win) {
        const bool selecting = value.toBool();
        win->aggiornaSubito3D = false;
        if ((s && s->sceneMode == kZoomWindow) || !win->currentStateId(this)
            || (parentItem() && parentItem()->type() == QGraphicsItem::UserType + TYPE_OGGETTI)) {
            // A deselection always leaves the window's list.
            if (!selecting)
                win->annotaSelezione(this, false, kMesh);
            return QGraphicsItem::itemChange(change, QVariant(false));
        }
        // The grips it draws reach past its box, and go with the selection.
        if (!win->selezioneRidisegnataIntera)
            ridisegnaConFigli(boundingRect() | ManiglieDipinte::area(this));
        win->annotaSelezione(this, selecting, kMesh);
        ShapeGrips::riempiDopoSelezione(win, ScenaDocumento::graficaDi(s), this, kMeshPanel);
        alzaPerSelezione(selecting);
    } else if (change == ItemSelectedHasChanged && win) {
        mostraSelezione3D(value.toBool());
        if (value.toBool())
            maniglieAllaSelezione();
        else if (s)
            s->programmaControlloManiglie(this);
    } else if ((change == ItemPositionHasChanged || change == ItemTransformHasChanged) && win) {
        updatePositionChanged();
        // Only the dragged mesh moves the rest of the selection along.
        if (m_pressed) {
            currentScenePos = scenePos();
            win->muoviAssieme(this, currentScenePos - lastScenePos);
            lastScenePos = currentScenePos;
            win->finestra()->usaRenderOneFrame();
        }
    }
    return QGraphicsItem::itemChange(change, value);
}

void CTipoMeshRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    Documento::apriPannello(myDocument(), kMeshPanel,
                            [this, event] { QGraphicsItem::mousePressEvent(event); });
}
