// The overlay's walls: each wall split at its openings into solid pieces,
// the pieces of both states cut at each other's ends and paired, and every
// piece of one state only marked by a band as wide as the wall.

#include "Dialog/dialogsovrapposto.h"

#include <QGraphicsScene>

#include <cmath>

#include "core/globaliunit.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"

// Reads the walls of piano without changing them; the clones go under temporaneo and into pezzi. A
// wall with n openings gives n + 1 pieces, so the openings must come in order from p1. On a wall
// 500 long with openings at 100 (80 wide) and 300 (120 wide), the pieces run 0-100, 180-300 and
// 420-500.
void DialogSovrapposto::spezzaMuri(CTipoLucRec* piano, CTipoLucRec* temporaneo, QList<CTipoMurRec*>& pezzi)
{
    const QList<QGraphicsItem*> figli = piano->visibileChildItems();
    for (QGraphicsItem* item : figli) {
        if (item->type() != QGraphicsItem::UserType + TYPE_WALL)
            continue;
        auto* muro = static_cast<CTipoMurRec*>(item);
        if (muro->deleted())
            continue;
        const QVector<CTipoAperturaRec*> aperture = muro->getListOpening();
        if (aperture.isEmpty()) {
            auto* pezzo = static_cast<CTipoMurRec*>(muro->newclone());
            pezzo->setParentItem(temporaneo);
            pezzi.append(pezzo);
            continue;
        }
        // For a wall from (0,0) to (0,10) angle() is 270, so a is -270 degrees, whose sine is 1:
        // distances then run down the drawing, as the wall does.
        const QLineF L = muro->line();
        // QLineF counts degrees anticlockwise with y up; the drawing's y runs down.
        const double a = -L.angle() * M_PI / 180.0;
        auto P = [&](double d) {
            QPointF out;
            PtPolareRadDbl(L.p1(), d, a, out);
            return out;
        };
        QList<QLineF> tratti;
        tratti.append(QLineF(L.p1(), P(aperture.first()->dist_abs_extr_1())));
        for (int k = 1; k < aperture.size(); ++k) {
            const CTipoAperturaRec* prima = aperture.at(k - 1);
            tratti.append(QLineF(P(prima->dist_abs_extr_1() + prima->larghezza()),
                                 P(aperture.at(k)->dist_abs_extr_1())));
        }
        // The last piece ends at p2 itself, not at a computed point, so the wall's end stays
        // exact.
        tratti.append(QLineF(P(aperture.last()->dist_abs_extr_1() + aperture.last()->larghezza()), L.p2()));
        for (const QLineF& t : qAsConst(tratti)) {
            auto* pezzo = static_cast<CTipoMurRec*>(muro->newclone());
            pezzo->removeAllOpenings();
            pezzo->setLine(t);
            pezzo->setParentItem(temporaneo);
            pezzo->refreshSelectionPolygon(-1);
            pezzo->update();
            pezzi.append(pezzo);
        }
    }
}

void DialogSovrapposto::aggiungiFasce(const QList<CTipoMurRec*>& pezzi, const QColor& colore)
{
    for (CTipoMurRec* pezzo : pezzi) {
        const QLineF L = pezzo->line();
        QLineF e1, e2;
        // The four corners are joined in the order e1, then e2, which gives a plain band only
        // while e2 runs opposite to e1.
        BordiParalleliDbl(L, 2 * pezzo->spessP(0), e1, e2);
        auto* fascia = new CTipoSolSpezRec(QPolygonF({e1.p1(), e1.p2(), e2.p1(), e2.p2()}), pianoSovrapposto);
        // One height per corner of the band.
        fascia->mz = QVector<qreal>(4, 0);
        fascia->setColoreArea(colore);
        fascia->setMyDocument(win);
        fascia->setBordiVisibili(false);
        // Index 0 of the bitmap fills is the solid one.
        fascia->setIndexFill(0, bitmap);
        fascia->setTipo3D(dueDim);
        fascia->addHandles();
        fascia->addLabels();
        // The corners come from the piece's own line, so the band needs the piece's position too
        // to fall on it.
        fascia->setPosNoSignal(pezzo->pos());
    }
}

void DialogSovrapposto::confrontaMuri()
{
    spezzaMuri(pianoModificato, pianoModificatoTemp, m_muriModificati);
    spezzaMuri(pianoOriginale, pianoOriginaleTemp, m_muriOriginali);
    consegnaScena();

    ConfrontaETagliaMur(m_muriOriginali, m_muriModificati, pianoModificatoTemp, win);
    ConfrontaETagliaMur(m_muriModificati, m_muriOriginali, pianoOriginaleTemp, win);
    // Copies from before the elimination: raccogliTolti needs each list as it was and as it is
    // now.
    const QList<CTipoMurRec*> originaliPrima = m_muriOriginali;
    const QList<CTipoMurRec*> modificatiPrima = m_muriModificati;
    EliminaMurConcidenti(m_muriOriginali, m_muriModificati);
    EliminaMurConcidenti(m_muriModificati, m_muriOriginali);
    raccogliTolti(originaliPrima, m_muriOriginali);
    raccogliTolti(modificatiPrima, m_muriModificati);

    // What is left in a list has no equal in the other state: modified pieces are building,
    // original ones demolition.
    aggiungiFasce(m_muriModificati, coloreRicostruzioni);
    aggiungiFasce(m_muriOriginali, coloreDemolizioni);
}
