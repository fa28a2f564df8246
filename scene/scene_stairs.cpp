// The stairs tool, by drag or by two clicks: inside the dragged rectangle,
// or laid out from the default stairs' flight with the width or only the
// direction given by the drag.
#include "scene/scene.h"

#include <QLineF>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposcalarec.h"
#include "scene/addcommand.h"

namespace {

// The flight's parameters and the element data of the default stairs.
void prendiDallaScalaDefault(CTipoScalaRec* s, CTipoScalaRec* def)
{
    // Copied one by one, so a property missing from this list keeps the value the constructor gave
    // it. Position and rectangle are left to the caller. Neither pointer is tested: both must be
    // set.
    s->setPen(def->pen());
    s->setOpacity(def->opacity());
    s->dislivello = def->dislivello;
    s->scalaQuota = def->scalaQuota;
    s->numPedate = def->numPedate;
    s->pedata = def->pedata;
    s->pedateVis = def->pedateVis;
    s->pianerottolo = def->pianerottolo;
    s->pianerottoloIniziale = def->pianerottoloIniziale;
    s->ventaglio = def->ventaglio;
    s->ventaglioIniziale = def->ventaglioIniziale;
    s->soletta = def->soletta;
    s->frecciaVisibile = def->frecciaVisibile;
    s->setScalMat(def->getScalMat());
    s->setScalAlzateMat(def->getScalAlzateMat());
    s->setScalFianchiMat(def->getScalFianchiMat());
    s->setScalInfMat(def->getScalInfMat());
    s->spessorePedata = def->spessorePedata;
    s->aggettoPedata = def->aggettoPedata;
    s->mostraStruttura = def->mostraStruttura;
    s->scLarghFissa = def->scLarghFissa;
    // In the variable-width mode the drag overwrites this width in muoviScala; in the fixed-width
    // mode it is the width that gets drawn.
    s->largScal = def->largScal;
    s->alzata = def->alzata;
    s->setCodice(def->codice());
    s->setClasseIFC(def->classeIFC());
    s->setTipoDiComputazione(def->tipoDiComputazione());
    s->setCategoria(def->categoria());
    s->setInsieme(def->insieme());
    s->setInvisibileInStampa(def->invisibileInStamoa());
}

} // namespace

// Starts a flight on floor and leaves it in stairToDraw, where muoviScala reshapes it and
// rilasciaScala either commits or discards it. No undo step is made here.
void Scene::premiScala(CTipoLucRec* floor)
{
    setMorigPoint(mcurrentPos);
    // One element at a time: while any of these is being drawn, a press creates nothing.
    if (circleToDraw || arcToDraw || rectToDraw || stairToDraw)
        return;
    Documento* win = m_mainWin;
    TipoSelezione locale = kNulla;
    // The adjusted point becomes both the current position and the origin, so the later angle and
    // width are measured from where the flight really starts.
    mcurrentPos = aggiustaPunto(morigPoint, mclickedPoint, locale, nullptr, 1);
    setMorigPoint(mcurrentPos);

    auto* s = new CTipoScalaRec(0, 0, 0, 0, floor);
    // The floor is the parent, so the position has to be in its coordinates, not the scene's.
    s->setPos(floor->mapFromScene(mcurrentPos));
    s->setMyDocument(win);
    CTipoScalaRec* def = win->defaultStairs();
    prendiDallaScalaDefault(s, def);
    s->addLabels();
    if (m_tipoScale == kScaleDiagonale)
        s->calcPedata();
    s->setIsTracing(true);
    prossimoZ(s);
    if (m_tipoScale == kScaleLarghezzavariabile || m_tipoScale == kScaleLarghezzafissa) {
        s->setPos(floor->mapFromScene(mcurrentPos));
        // The press point is the end of the flight's bottom edge.
        const double l = s->pianerottolo + s->pianerottoloIniziale + s->numPedate * s->pedata;
        // The item's origin is the bottom right corner, the point the rotation in muoviScala turns
        // about. With landings of 100 and 0, 10 treads of 30 and a width of 120, l is 400 and the
        // rectangle runs from (-400, -120) to (0, 0).
        s->setRect(QRectF(-l, -s->largScal, l, s->largScal));
        s->addLabels();
    }
    stairToDraw = s;
    // In two-click mode the first click ends here, and the mode now waits for the second.
    if (sceneMode == kSetClickMouseStair_1)
        setMode(kSetClickMouseStair_2);
}

// Reshapes the pending flight from the origin to the pointer; does nothing when there is none.
void Scene::muoviScala()
{
    CTipoScalaRec* s = stairToDraw;
    if (!s)
        return;
    // Measured from the pointer back to the origin, counter-clockwise in degrees. Rotating by -90
    // - a then points the flight's width side at the pointer: with the pointer straight above the
    // origin a is 270, the rotation is -360 and the flight stays unturned; with it to the right a
    // is 180 and the flight makes a quarter turn clockwise.
    const qreal a = QLineF(mcurrentPos, morigPoint).angle();
    if (m_tipoScale == kScaleDiagonale) {
        s->setRect(utility::orientedRectF(s->mapFromScene(morigPoint), s->mapFromScene(mcurrentPos)));
        s->updateLabels();
        s->calcPedata();
    } else if (m_tipoScale == kScaleLarghezzavariabile) {
        const double width = QLineF(morigPoint, mcurrentPos).length();
        s->largScal = width;
        const QRectF r = s->rect();
        // Only the height follows the width. The bottom edge stays at y = 0, so the flight remains
        // hinged on the press point.
        s->setRect(QRectF(r.x(), -width, r.width(), width));
        s->setTransform(QTransform().rotate(-90 - a));
        s->updateLabels();
        s->update();
    } else if (m_tipoScale == kScaleLarghezzafissa) {
        s->setTransform(QTransform().rotate(-90 - a));
    }
    s->updateLabels();
    update();
}

// Ends the drawing; stairToDraw must be set on entry. Returns true when the flight was added,
// false when it was discarded.
bool Scene::rilasciaScala()
{
    Documento* win = m_mainWin;
    CTipoScalaRec* s = stairToDraw;
    if (m_tipoScale == kScaleDiagonale)
        s->calcPedata();
    // Too short for a tread, or with no width left (a drag along an axis
    // that the grid flattens): nothing to add, and no step for it.
    if ((m_tipoScale == kScaleDiagonale && s->pedata < 1) || s->largScal < 1) {
        scartaElementoInCorso(s);
        stairToDraw = nullptr;
        win->finestra()->mostraMessaggioStato(
            m_tipoScale == kScaleDiagonale
                ? QObject::tr("Nessuna scala: trascina lungo la diagonale del rettangolo della scala, "
                              "largo quanto la rampa e lungo almeno una pedata")
                : QObject::tr("Nessuna scala: trascina per la larghezza della rampa"));
        return false;
    }
    // Cleared before the command is pushed: from here on the flight is a finished element, no
    // longer the one that muoviScala moves.
    stairToDraw = nullptr;
    s->addHandles();
    s->addLabels();
    s->setIsTracing(false);
    win->pushUndoCommand(new AddCommand(s, this, s->parentItem(), true));
    s->setSelectedAll();
    Documento::riempiPannello(win, kScalaPanel);
    avanzaPunti();
    return true;
}
