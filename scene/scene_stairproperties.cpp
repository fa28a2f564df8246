// The properties of stairs: the builders of their undo steps and the
// setters that give one stair one value with what follows from it. The
// flight length follows the treads and landings; the riser height and the
// total rise follow each other.
#include "scene/scene.h"

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctiposcalarec.h"
#include "scene/tabellaproprieta.h"

namespace {

// What a stair redoes after one of its values changed, in this order.
enum Seguito {
    Rampa = 1,      // the flight's length from treads and landings
    Larghezza = 2,  // the rectangle's height from the width
    Alzata = 4,     // the riser height from the total rise
    Dislivello = 8, // the total rise from the riser height
    Etichette = 16, // labels and grips
    Ridisegna = 32, // the plan
};

template <typename M, typename V>
bool cambiaScala(Documento* win, QGraphicsItem* item, M CTipoScalaRec::*member, V value, int seguito)
{
    auto* stair = qgraphicsitem_cast<CTipoScalaRec*>(item);
    if (!stair)
        return false;
    stair->*member = M(value);
    if (seguito & (Rampa | Larghezza)) {
        QRectF r = stair->rect();
        if (seguito & Rampa)
            r.setWidth(stair->numPedate * stair->pedata + stair->pianerottolo + stair->pianerottoloIniziale);
        if (seguito & Larghezza)
            r.setHeight(stair->largScal);
        stair->setRect(r);
    }
    if (seguito & Alzata)
        stair->calcolaAlzata();
    if (seguito & Dislivello)
        stair->calcolaDislivello();
    if (seguito & Etichette) {
        stair->updateLabels();
        stair->updateHandles();
    }
    if (seguito & Ridisegna)
        stair->update();
    // Its body is built from these values: left for later, undo and redo
    // would show the one before.
    stair->update3D();
    if (win)
        win->finestra()->usaRenderOneFrame();
    return true;
}

} // namespace

// --- one stair ---
// The 3D body is rebuilt by what rebuilds it next; these only refresh the
// render.

bool Scene::changeQuotaInizialeItem(QGraphicsItem* item, qreal level)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::scalaQuota, level, 0);
}

bool Scene::changPedataItem(QGraphicsItem* item, qreal depth)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::pedata, depth, Rampa | Etichette | Ridisegna);
}

bool Scene::changPedateVisibiliItem(QGraphicsItem* item, int count)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::pedateVis, count, Ridisegna);
}

bool Scene::changeNumeroPedateItem(QGraphicsItem* item, int count)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::numPedate, count,
                       Rampa | Etichette | Alzata | Ridisegna);
}

bool Scene::changeDislivelloItem(QGraphicsItem* item, qreal rise)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::dislivello, rise, Alzata);
}

bool Scene::changeAlzataItem(QGraphicsItem* item, qreal riser)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::alzata, riser, Dislivello);
}

bool Scene::changeSpessoreSolettaItem(QGraphicsItem* item, qreal thickness)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::soletta, thickness, 0);
}

bool Scene::changeLargezzaScalaItem(QGraphicsItem* item, qreal width)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::largScal, width, Larghezza | Etichette | Ridisegna);
}

bool Scene::changePianerottoloInizialeItem(QGraphicsItem* item, qreal length)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::pianerottoloIniziale, length,
                       Rampa | Alzata | Etichette | Ridisegna);
}

bool Scene::changePianerottoloFinaleItem(QGraphicsItem* item, qreal length)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::pianerottolo, length, Rampa | Etichette | Ridisegna);
}

bool Scene::changeVentaglioInizialeItem(QGraphicsItem* item, int kind)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::ventaglioIniziale, kind, Alzata | Ridisegna);
}

bool Scene::changeVentaglioFinaleItem(QGraphicsItem* item, int kind)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::ventaglio, kind, Alzata | Ridisegna);
}

bool Scene::changeMostraFrecciaItem(QGraphicsItem* item, bool shown)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::frecciaVisibile, shown, Ridisegna);
}

bool Scene::changeSpessorePedataItem(QGraphicsItem* item, qreal thickness)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::spessorePedata, thickness, 0);
}

bool Scene::changeAggettoPedataItem(QGraphicsItem* item, qreal nosing)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::aggettoPedata, nosing, 0);
}

bool Scene::changeMostraStrutturaItem(QGraphicsItem* item, bool shown)
{
    return cambiaScala(m_mainWin, item, &CTipoScalaRec::mostraStruttura, shown, 0);
}
