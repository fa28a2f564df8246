// Walls made from lines: one piece from two points, joined to the piece
// before it and to the floor's walls, and the pieces along a segment or
// along the edges of a polygon.
#include "elements/costruttoremuri.h"

#include <algorithm>

#include <QLineF>

#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/scenadocumento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/fusionemuri.h"

// Null when there is no document, no previous piece, or a previous piece that is not a wall;
// callers treat all three as having nothing to join.
CTipoMurRec* CostruttoreMuri::muroPrecedente(const Documento* doc)
{
    return doc ? dynamic_cast<CTipoMurRec*>(doc->pezzoPrecedente()) : nullptr;
}

CostruttoreMuri::CostruttoreMuri(Documento* doc, CTipoMurRec* modello, int modo)
    : m_doc(doc)
    , m_modello(modello)
    , m_modo(modo)
{
}

// Needs a document, and returns null without creating anything when there is no current floor. A
// null model and a negative mode fall back to the document's default wall and the window's tracing
// mode. Each call pushes its own undo command.
CTipoMurRec* CostruttoreMuri::spezzone(QPointF p1, QPointF p2, const QLineF& precedente, double quotaP1,
                                       double quotaP2, bool epsPropria1, bool epsPropria2) const
{
    Documento* window = m_doc;
    CTipoMurRec* modello = m_modello;
    int modo = m_modo;
    CTipoLucRec* floor = window->currentLayer();
    if (!floor)
        return nullptr;
    if (!modello)
        modello = window->defaultWall();
    if (modo < 0)
        modo = window->finestra()->tipoTracciamentoMuro();
    const double h = modello->spessP(0);
    // Both points are copies, so changes made to them here stay out of the caller's variables; the
    // distances and the position below use these copies.
    AggiustaAsseMuro(p1, p2, short(modo), h);
    // A piece reaches its neighbour, no further than the wall is thick.
    double eps = 35;
    // Without a previous wall the reach stays 35, and a centred wall uses 1. Otherwise it is the
    // smallest distance between the ends plus 1, capped at 2 * h: with h = 10, a gap of 5 gives 6
    // and a gap of 50 gives 20.
    if (muroPrecedente(window)) {
        if (modo == CTipoMurRec::kCentrato) {
            eps = 1;
        } else {
            const double d =
                std::min({DistanzaPtPtDbl(p1, precedente.p1()), DistanzaPtPtDbl(p1, precedente.p2()),
                          DistanzaPtPtDbl(p2, precedente.p1()), DistanzaPtPtDbl(p2, precedente.p2())});
            eps = std::min(d + 1, 2 * h);
        }
    }
    auto* wall = new CTipoMurRec(modello, floor);
    wall->setMyDocument(window);
    // The wall sits at p1 and its axis starts from its own origin: points (100, 50) and (400, 50)
    // give position (100, 50) and an axis from (0, 0) to (300, 0).
    wall->setPosNoSignal(p1);
    wall->setAxe(QPointF(0, 0), p2 - p1);
    wall->setQuotaP1(quotaP1);
    wall->setQuotaP2(quotaP2);
    wall->setEpsAgg(0, epsPropria1 ? modello->getEpsAgg(0) : eps);
    wall->setEpsAgg(1, epsPropria2 ? modello->getEpsAgg(1) : eps);
    wall->updateSelectionPolygon(short(modo));
    wall->setSelectableMovable();
    // The add command is pushed before the neighbours are sought and joined.
    window->pushUndoCommand(window->scena()->passoAggiungi(wall, window->scena()->grafica(), floor, true));
    QList<QGraphicsItem*> vicini = FusioneMuri::listaFusione(wall);
    FusioneMuri::fondi(wall, vicini, false, -1);
    // Recorded last of the joining steps, so that the next piece finds this wall as its
    // predecessor.
    window->setPezzoPrecedente(wall);
    wall->addHandles();
    wall->addLabels();
    return wall;
}

void CostruttoreMuri::lungoSegmento(CTipoSegRec* seg)
{
    Documento* doc = seg->myDocument();
    if (!doc)
        return;
    const QLineF l = seg->getLineaScene();
    QGraphicsItem* parent = seg->parentItem();
    // The ends go into the parent's coordinates, or stay in the scene's when the segment has no
    // parent.
    const QPointF p1 = parent ? parent->mapFromScene(l.p1()) : l.p1();
    const QPointF p2 = parent ? parent->mapFromScene(l.p2()) : l.p2();
    CTipoMurRec* last = muroPrecedente(doc);
    const QLineF before = last ? last->getAxeScene() : QLineF();
    CostruttoreMuri(doc).spezzone(p1, p2, before, 0, 0, false, false);
}

void CostruttoreMuri::lungoPoligono(CTipoSolSpezRec* polygon, CTipoMurRec* modello, int modo)
{
    Documento* doc = polygon->myDocument();
    if (!doc)
        return;
    QGraphicsItem* parent = polygon->parentItem();
    QPolygonF p =
        parent ? polygon->mapToItem(parent, polygon->polygon()) : polygon->mapToScene(polygon->polygon());
    QVector<double> z(polygon->mz.begin(), polygon->mz.end());
    // Heights missing from mz become 0 and extra ones are dropped, so points and heights match
    // before superfluous points are removed.
    z.resize(p.size());
    const bool chiusa = polygon->chiuso();
    eliminaPuntiSuperflui(p, z, !chiusa);
    const int m = p.size();
    if (m < 2)
        return;
    const bool solido = polygon->tipo3D() != dueDim;
    const double base = polygon->quotaElemento();
    // A flat polygon gives walls at level 0; a solid with base 300 and a point height of 20 gives
    // 320.
    const auto quota = [&](int i) { return solido ? base + z.value(i) : 0.0; };
    // Asked again for each piece, because every wall made becomes the previous one for the next.
    const auto precedente = [doc] {
        CTipoMurRec* w = muroPrecedente(doc);
        return w ? w->getAxeScene() : QLineF();
    };
    const CostruttoreMuri maker(doc, modello, modo);
    for (int i = 1; i < m; ++i) {
        // Only the free ends of an open line keep the model's own reach; with two points, one
        // piece has both. Four points give three walls here.
        maker.spezzone(p[i - 1], p[i], precedente(), quota(i - 1), quota(i), !chiusa && i == 1,
                       !chiusa && i == m - 1);
    }
    // The closing edge returns to the first point, so four points of a closed outline give four
    // walls.
    if (chiusa)
        maker.spezzone(p[m - 1], p[0], precedente(), quota(m - 1), quota(0), false, false);
}
