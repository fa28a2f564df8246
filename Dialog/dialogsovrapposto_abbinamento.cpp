// The overlay's matching of plan elements kind by kind: an original element
// with an equal modified one shows once, unchanged; one without shows as
// demolished; the modified ones left over are the new work. Candidates come
// from a grid, never from every pair.

#include "Dialog/dialogsovrapposto.h"

#include <QGraphicsScene>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/grigliacandidati.h"
#include "Dialog/rigasovrapposto.h"
#include "core/globaliunit.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"

namespace {

// Equal shapes agree to the last digits: the grid looks that far around.
double margineUguali(const QPolygonF& forma)
{
    double massimo = 0;
    for (const QPointF& p : forma)
        massimo = std::max({massimo, std::fabs(p.x()), std::fabs(p.y())});
    // The margin grows with the largest coordinate, as the rounding of doubles does. At 500000 it
    // is 1e-9 + 5e-6, about 5.001e-6, while near the origin it stays about 1e-9.
    return 1e-9 + 1e-11 * massimo;
}

void etichetteEManiglie(QGraphicsItem* item)
{
    if (auto* e = dynamic_cast<CTipiElementi*>(item)) {
        e->addLabels();
        e->addHandles();
    }
}

} // namespace

// Used for a modified copy whose twin was found and, at the end of the run, for what m_tolti
// holds. The pointer is dead afterwards, so callers must not follow it again from any list that
// still contains it.
void DialogSovrapposto::elimina(QGraphicsItem* item)
{
    if (auto* e = dynamic_cast<CTipiElementi*>(item))
        e->removeFrom3D();
    // Elements leave the scene before they go.
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
}

namespace {

// Scene coordinates make segments of different floors comparable. OrdinaSegmentoCm reorders the
// ends in place, so the direction of drawing does not matter.
QLineF lineaOrdinata(CTipoSegRec* s)
{
    QLineF l = utility::mapToSceneLine(s->line(), s);
    OrdinaSegmentoCm(l);
    return l;
}

} // namespace

// Pairs originals and modified copies one to one: each original takes the first free candidate
// with an equal outline and equal properties. codice includes QGraphicsItem::UserType, like the
// keys of the two maps. Copies left without a twin stay on pianoModificatoTemp, where
// spostaSulSovrapposto() later colours them as new.
void DialogSovrapposto::abbinaGenerico(int codice)
{
    const RigaSovrapposto* riga = RigaSovrapposto::di(codice);
    QList<QGraphicsItem*>& originali = m_originali[codice];
    QList<QGraphicsItem*>& modificati = m_modificati[codice];
    if (!riga || (originali.isEmpty() && modificati.isEmpty()))
        return;

    // forme, riquadri, preso and modificati share one index, which is also what the grid returns.
    // modificati must therefore keep its size and order until the matching is over.
    QVector<QPolygonF> forme;
    QVector<QRectF> riquadri;
    forme.reserve(modificati.size());
    riquadri.reserve(modificati.size());
    for (QGraphicsItem* m : qAsConst(modificati)) {
        forme.append(riga->forma(m));
        riquadri.append(forme.last().boundingRect());
    }
    const GrigliaCandidati griglia(riquadri);
    // A copy can be taken once. Of two identical originals facing one modified copy, the first
    // shows as shared and the second as demolished.
    std::vector<char> preso(size_t(modificati.size()), 0);

    for (QGraphicsItem* o : qAsConst(originali)) {
        const QPolygonF forma = riga->forma(o);
        int gemello = -1;
        for (int k : griglia.candidati(forma.boundingRect(), margineUguali(forma))) {
            if (!preso[size_t(k)] && polyEqual(forma, forme.at(k))
                && riga->stesseProprieta(o, modificati.at(k))) {
                gemello = k;
                break;
            }
        }
        if (gemello >= 0) {
            QGraphicsItem* m = modificati.at(gemello);
            // The shared element is cloned from the modified copy, so that copy may be freed only
            // after this.
            QGraphicsItem* copia = riga->copia(m, pianoSovrapposto, win);
            etichetteEManiglie(copia);
            riga->condiviso(copia);
            preso[size_t(gemello)] = 1;
            elimina(m);
        } else {
            QGraphicsItem* copia = riga->copia(o, pianoOriginaleTemp, win);
            riga->demolito(copia, coloreDemolizioni, win);
        }
    }
    QList<QGraphicsItem*> restano;
    for (int k = 0; k < modificati.size(); ++k) {
        if (!preso[size_t(k)])
            restano.append(modificati.at(k));
    }
    // Writing through the reference updates m_modificati and drops the pointers freed above.
    modificati = restano;
}

// Works in two rounds: whole segments equal within precisione are paired first, then the rest are
// cut against each other and the coinciding stretches removed. What remains on either side is
// coloured and moved to the overlay here.
void DialogSovrapposto::abbinaSegmenti()
{
    const RigaSovrapposto* riga = RigaSovrapposto::di(TYPE_SEGMENTI);
    QList<CTipoSegRec*> originali;
    QList<CTipoSegRec*> modificati;
    for (QGraphicsItem* item : qAsConst(m_originali[QGraphicsItem::UserType + TYPE_SEGMENTI]))
        originali.append(static_cast<CTipoSegRec*>(item));
    for (QGraphicsItem* item : qAsConst(m_modificati[QGraphicsItem::UserType + TYPE_SEGMENTI]))
        modificati.append(static_cast<CTipoSegRec*>(item));

    // Both ends of every modified segment in the grid: an equal segment has
    // one of its ends within precisione of either.
    QVector<QRectF> estremi;
    // Segment k fills entries 2k and 2k + 1, so dividing a candidate by two gives the segment:
    // entries 6 and 7 both lead to segment 3. A segment found by both ends is merely tested twice.
    estremi.reserve(2 * modificati.size());
    for (CTipoSegRec* m : qAsConst(modificati)) {
        const QLineF l = lineaOrdinata(m);
        estremi.append(QRectF(l.p1(), QSizeF(0, 0)));
        estremi.append(QRectF(l.p2(), QSizeF(0, 0)));
    }
    const GrigliaCandidati griglia(estremi);
    std::vector<char> preso(size_t(modificati.size()), 0);
    for (CTipoSegRec* o : qAsConst(originali)) {
        const QLineF l = lineaOrdinata(o);
        int gemello = -1;
        std::vector<int> candidati = griglia.candidati(QRectF(l.p1(), QSizeF(0, 0)), precisione);
        for (int& k : candidati)
            k /= 2;
        for (int k : candidati) {
            // The grid only narrows the choice; this test on both segments decides.
            if (!preso[size_t(k)] && SegmentiUgualiDblParam(o, modificati.at(k), precisione)) {
                gemello = k;
                break;
            }
        }
        if (gemello >= 0) {
            QGraphicsItem* copia = riga->copia(modificati.at(gemello), pianoSovrapposto, win);
            etichetteEManiglie(copia);
            riga->condiviso(copia);
            preso[size_t(gemello)] = 1;
            elimina(modificati.at(gemello));
        } else {
            auto* copia = static_cast<CTipoSegRec*>(riga->copia(o, pianoOriginaleTemp, win));
            riga->demolito(copia, coloreDemolizioni, win);
            // Cutting shortens lines in place, so it works on these copies and never on the
            // segments of the original floor.
            m_segmentiDemoliti.append(copia);
        }
    }
    QList<CTipoSegRec*> restano;
    for (int k = 0; k < modificati.size(); ++k) {
        if (!preso[size_t(k)])
            restano.append(modificati.at(k));
    }
    modificati = restano;
    m_modificati.remove(QGraphicsItem::UserType + TYPE_SEGMENTI);

    consegnaScena();
    // What overlaps in part is cut into shared and unshared stretches.
    constexpr double kTolleranzaTaglio = 1e-4;
    // Cutting both ways gives the two lists matching pieces. On one line, demolished 0-10 and
    // modified 4-15 become 0-4 and 4-10 against 4-10 and 10-15. The common 4-10 then leaves both
    // lists, 0-4 stays demolished and 10-15 stays new.
    ConfrontaETagliaSeg(m_segmentiDemoliti, modificati, pianoModificatoTemp, kTolleranzaTaglio);
    ConfrontaETagliaSeg(modificati, m_segmentiDemoliti, pianoOriginaleTemp, kTolleranzaTaglio);
    // Taken after the cuts, so that the pieces they added are also found when the removed ones are
    // collected.
    const QList<CTipoSegRec*> demolitiPrima = m_segmentiDemoliti;
    const QList<CTipoSegRec*> modificatiPrima = modificati;
    EliminaSegConcidenti(m_segmentiDemoliti, modificati, pianoSovrapposto);
    EliminaSegConcidenti(modificati, m_segmentiDemoliti, pianoSovrapposto);
    raccogliTolti(demolitiPrima, m_segmentiDemoliti);
    raccogliTolti(modificatiPrima, modificati);

    // Both lists must leave the working floors before spostaSulSovrapposto() runs, because it
    // marks every element still on pianoModificatoTemp as new work, whichever state it came from.
    for (CTipoSegRec* s : qAsConst(m_segmentiDemoliti)) {
        s->setColorItem(coloreDemolizioni);
        s->setParentItem(pianoSovrapposto);
    }
    for (CTipoSegRec* s : qAsConst(modificati)) {
        s->setColorItem(coloreRicostruzioni);
        s->setParentItem(pianoSovrapposto);
    }
}
