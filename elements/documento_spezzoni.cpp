#include "document/documento.h"

#include <algorithm>

#include <QLineF>

#include "core/xgeometriaunit.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "document/scenadocumento.h"

CTipoMurRec* Documento::muroPrecedente() const
{
    return dynamic_cast<CTipoMurRec*>(m_muroPrecedente.data());
}

CTipoMurRec* Documento::NuovoSpezzone(QPointF p1, QPointF p2, const QLineF& precedente, bool, double quotaP1,
                                      double quotaP2, bool epsPropria1, bool epsPropria2,
                                      CTipoMurRec* modello, int modo)
{
    CTipoLucRec* floor = currentLayer();
    if (!floor)
        return nullptr;
    if (!modello)
        modello = defaultWall();
    if (modo < 0)
        modo = finestra()->tipoTracciamentoMuro();
    const double h = modello->spessP(0);
    AggiustaAsseMuro(p1, p2, short(modo), h);
    // A piece reaches its neighbour, no further than the wall is thick.
    double eps = 35;
    if (muroPrecedente()) {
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
    wall->setMyDocument(this);
    wall->setPosNoSignal(p1);
    wall->setAxe(QPointF(0, 0), p2 - p1);
    wall->setQuotaP1(quotaP1);
    wall->setQuotaP2(quotaP2);
    wall->setEpsAgg(0, epsPropria1 ? modello->getEpsAgg(0) : eps);
    wall->setEpsAgg(1, epsPropria2 ? modello->getEpsAgg(1) : eps);
    wall->updateSelectionPolygon(short(modo));
    wall->setSelectableMovable();
    pushUndoCommand(scena()->passoAggiungi(wall, scena()->grafica(), floor, true));
    QList<QGraphicsItem*> vicini = CTipoMurRec::listaFusione(wall);
    CTipoMurRec::fondiMuro(wall, vicini, false, -1);
    m_muroPrecedente = wall;
    wall->addHandles();
    wall->addLabels();
    return wall;
}
