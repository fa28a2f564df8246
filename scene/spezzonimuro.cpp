/*
 * Lays wall pieces along a polygon's edges or a segment, linking each to the document's last
 * piece. Both generators end in NuovoSpezzone, which adjusts the axis, chooses how far the ends
 * extend, adds the wall through an undo command and fuses it with its neighbours. It then records
 * the wall in a map kept per document, where the next call finds its predecessor, so pieces must
 * be laid in path order.
 */
#include "scene/spezzonimuro.h"

#include <algorithm>

#include <QHash>
#include <QPointer>

#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/addcommand.h"
#include "scene/scene.h"

namespace {

// The last piece of each document; a piece freed with its history is gone.
QHash<const Documento*, QPointer<QObject>>& ultimi()
{
    static QHash<const Documento*, QPointer<QObject>> map;
    return map;
}

} // namespace

CTipoMurRec* muroPrecedente(Documento* doc)
{
    // A document with no entry gives a null QPointer, and casting null gives null, so callers need
    // a single test.
    return dynamic_cast<CTipoMurRec*>(ultimi().value(doc).data());
}

CTipoMurRec* NuovoSpezzone(Documento* doc, QPointF p1, QPointF p2, const QLineF& precedente, bool,
                           double quotaP1, double quotaP2, bool epsPropria1, bool epsPropria2,
                           CTipoMurRec* modello, int modo)
{
    CTipoLucRec* floor = doc ? doc->currentLayer() : nullptr;
    if (!floor)
        return nullptr;
    if (!modello)
        modello = doc->defaultWall();
    if (modo < 0)
        modo = doc->finestra()->tipoTracciamentoMuro();
    const double h = modello->spessP(0);
    AggiustaAsseMuro(p1, p2, short(modo), h);
    // A piece reaches its neighbour, no further than the wall is thick.
    double eps = 35;
    if (muroPrecedente(doc)) {
        if (modo == CTipoMurRec::kCentrato) {
            eps = 1;
        } else {
            const double d =
                std::min({DistanzaPtPtDbl(p1, precedente.p1()), DistanzaPtPtDbl(p1, precedente.p2()),
                          DistanzaPtPtDbl(p2, precedente.p1()), DistanzaPtPtDbl(p2, precedente.p2())});
            // One unit more than the nearest pair of ends, capped at twice the thickness: with h =
            // 20, a gap of 12 gives 13, while a gap of 100 gives 40.
            eps = std::min(d + 1, 2 * h);
        }
    }
    auto* wall = new CTipoMurRec(modello, floor);
    wall->setMyDocument(doc);
    // The axis is relative to the item's position: a piece from (100, 50) to (400, 50) sits at
    // (100, 50) with axis (0, 0) to (300, 0).
    wall->setPosNoSignal(p1);
    wall->setAxe(QPointF(0, 0), p2 - p1);
    wall->setQuotaP1(quotaP1);
    wall->setQuotaP2(quotaP2);
    wall->setEpsAgg(0, epsPropria1 ? modello->getEpsAgg(0) : eps);
    wall->setEpsAgg(1, epsPropria2 ? modello->getEpsAgg(1) : eps);
    wall->updateSelectionPolygon(short(modo));
    wall->setSelectableMovable();
    doc->pushUndoCommand(new AddCommand(wall, doc->scene(), floor, true));
    QList<QGraphicsItem*> vicini = CTipoMurRec::listaFusione(wall);
    CTipoMurRec::fondiMuro(wall, vicini, false, -1);
    // Recorded only after the extension is chosen; any earlier and the wall would count as its own
    // predecessor.
    ultimi().insert(doc, wall);
    wall->addHandles();
    wall->addLabels();
    return wall;
}

void SubGeneraMuriSuSolaio(CTipoSolSpezRec* pol, CTipoMurRec* modello, int modo)
{
    Documento* doc = pol ? pol->myDocument() : nullptr;
    if (!doc)
        return;
    QGraphicsItem* parent = pol->parentItem();
    QPolygonF p = parent ? pol->mapToItem(parent, pol->polygon()) : pol->mapToScene(pol->polygon());
    QVector<double> z(pol->mz.begin(), pol->mz.end());
    // Gives each vertex a height before the clean-up: missing ones become 0, extra ones are
    // dropped.
    z.resize(p.size());
    const bool chiuso = pol->chiuso();
    eliminaPuntiSuperflui(p, z, !chiuso);
    const int m = p.size();
    if (m < 2)
        return;
    const bool solido = pol->tipo3D() != dueDim;
    const double base = pol->quotaElemento();
    const auto quota = [&](int i) { return solido ? base + z.value(i) : 0.0; };
    // Read again for every edge, because each new piece becomes the last one.
    const auto precedente = [doc] {
        CTipoMurRec* w = muroPrecedente(doc);
        return w ? w->getAxeScene() : QLineF();
    };
    // An open path of 4 points gives 3 pieces, with the model's own extension only at the start of
    // the first and the end of the third; a closed one gets a fourth piece, from p[3] back to
    // p[0].
    for (int i = 1; i < m; ++i) {
        NuovoSpezzone(doc, p[i - 1], p[i], precedente(), false, quota(i - 1), quota(i), !chiuso && i == 1,
                      !chiuso && i == m - 1, modello, modo);
    }
    if (chiuso)
        NuovoSpezzone(doc, p[m - 1], p[0], precedente(), false, quota(m - 1), quota(0), false, false, modello,
                      modo);
}

bool SubGeneraMuriSuSegmenti(CTipoSegRec* seg)
{
    Documento* doc = seg ? seg->myDocument() : nullptr;
    if (!doc)
        return true;
    const QLineF l = seg->getLineaScene();
    QGraphicsItem* parent = seg->parentItem();
    const QPointF p1 = parent ? parent->mapFromScene(l.p1()) : l.p1();
    const QPointF p2 = parent ? parent->mapFromScene(l.p2()) : l.p2();
    const QLineF before = muroPrecedente(doc) ? muroPrecedente(doc)->getAxeScene() : QLineF();
    NuovoSpezzone(doc, p1, p2, before, false, 0, 0, false, false);
    return true;
}
