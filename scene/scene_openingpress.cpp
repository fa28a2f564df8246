// The door and window tools: a press on a wall of the active floor puts a
// new opening into it where the placement rule says, the moves size or
// slide it, and the release commits it as one undo step or drops it.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <cmath>

#include <QGraphicsView>
#include <QUndoStack>

#include "document/documento.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "document/vista3d.h"
#include "scene/addcommand.h"

// Turns a press, a drag and a release into an opening in a wall. posizioneNuovaApertura does the
// arithmetic alone: from the wall, its openings and the prototype it works out a start and a width
// along the axis. premiApertura feeds it the press point, has the wall validate the result and
// leaves the new opening in aperToDraw, which muoviApertura reshapes and rilasciaApertura takes
// over and clears. The release needs aperToDraw set, since it uses it untested, while a move
// without one does nothing. Press and move both branch on gPOX.tipoTracciamentoPorFin, so their
// cases must agree on what each rule lets the pointer change.
void Scene::posizioneNuovaApertura(const CTipoMurRec* wall, QPointF foot, short rule,
                                   const CTipoAperturaRec* def, double& dist, double& larg)
{
    const QLineF axis = wall->getAxeScene();
    const QPointF a = axis.p1();
    const QPointF b = axis.p2();
    const double t = DistanzaPtPtDbl(a, foot);
    // These values stand when the rule is out of range or the axis has no length: start at the
    // press, no width. Leaving early also keeps the division by the axis length below from meeting
    // zero.
    dist = t;
    larg = 0;
    if (rule < kPFdistanzaFissa || rule > kPFcentrataDistFissa || axis.length() <= 0)
        return;
    const double d0 = def->dist_abs_extr_1();
    const double w0 = def->larghezza();
    const double e0 = def->dist_extr_1();
    const double off1 = wall->offsetApertura1();
    const double off2 = wall->offsetApertura2();
    const QPointF u = (b - a) / axis.length();

    int left = -1, right = -1;
    wall->getLeftRightOpening(t, left, right);
    const QVector<CTipoAperturaRec*> openings = wall->getListOpening();
    const bool noLeft = left < 0;
    const bool noRight = right < 0;
    // The free stretch runs from l to r: with one opening from 100 to 180 and the next starting at
    // 300, l is at 180, r at 300 and their middle c at 240.
    const QPointF l =
        noLeft ? a : a + (openings.at(left)->dist_abs_extr_1() + openings.at(left)->larghezza()) * u;
    const QPointF r = noRight ? b : a + openings.at(right)->dist_abs_extr_1() * u;
    const QPointF c = (l + r) / 2;
    const double ac = DistanzaPtPtDbl(a, c);
    const double al = DistanzaPtPtDbl(a, l);
    const double ar = DistanzaPtPtDbl(a, r);
    // The wall's end allowances count only where no opening stands between.
    const double half1 = noLeft ? off1 / 2 : 0;
    const double half2 = noRight ? off2 / 2 : 0;

    switch (rule) {
    case kPFdistanzaFissa:
    case kPFlargEdistFisse: {
        const double distClick = t;
        const double distCenter = ac + half1 - half2;
        dist = DistanzaPtPtDbl(a, l + d0 * u) + (noLeft ? off1 : 0);
        larg = rule == kPFlargEdistFisse ? w0 : 0;
        // The half of the stretch that was pressed decides which end the distance counts from. On
        // an empty wall of 400 with both allowances 20, d0 50 and width 80, a press at 100 starts
        // the opening at 70; a press at 300 gives 400 - 50 - 80 - 20 = 250, so it ends at 330.
        if (distCenter < distClick)
            dist = ar - d0 - larg - (noRight ? off2 : 0);
        break;
    }
    case kPFlarghezzaFissa:
        // Past an opening the press itself is the start: it lies beyond
        // that opening's end.
        larg = w0;
        dist = t + (noLeft ? off1 : 0);
        break;
    case kPFcentrataSuMuro: {
        // The press is one edge and its mirror about c the other: with c at 200, presses at 150
        // and 250 both give width 100 and start 150. The side test against the perpendicular
        // through c tells which edge was pressed.
        larg = 2 * DistanzaPtPtDbl(c, foot);
        const QPointF n = c + QPointF((b - c).y(), -(b - c).x());
        dist = PosizionePtRettaDbl(foot, c, n) < 0 ? t : t - larg;
        dist += half1 - half2;
        break;
    }
    case kPFcentrataLargFissa:
        larg = w0;
        // The two halves shift the centre to the middle of what the allowances leave: on an empty
        // wall of 400 with allowances 20 and 10 the centre is 200 + 10 - 5 = 205.
        dist = ac - w0 / 2 + half1 - half2;
        break;
    case kPFcentrataDistFissa: {
        // Both gaps are e0: the start counts from the end of the opening
        // before, not from the wall's end.
        const double gap = e0 + (noLeft ? off1 : 0);
        // Wall 400, e0 30, both allowances 20 and no neighbours: width 400 - 50 - 30 - 20 = 300,
        // start 50. A tight stretch can bring the width to zero or below; it is not clamped here,
        // and premiApertura passes it to validateOpening before creating anything.
        larg = DistanzaPtPtDbl(l, r) - gap - e0 - (noRight ? off2 : 0);
        dist = al + gap;
        break;
    }
    default: break;
    }
}

bool Scene::premiApertura()
{
    Documento* win = m_mainWin;
    CTipoLucRec* floor = win->currentLayer();
    win->setPuntoOriginePos(morigPoint);
    if (!murToDraw) {
        clearSelection();
        QGraphicsView* view = views().value(0);
        const QList<QGraphicsItem*> under = items(morigPoint, Qt::IntersectsItemShape, Qt::DescendingOrder,
                                                  view ? view->transform() : QTransform());
        CTipoMurRec* wall = nullptr;
        bool onOpening = false;
        for (QGraphicsItem* item : under) {
            if (auto* o = qgraphicsitem_cast<CTipoAperturaRec*>(item)) {
                if (o->parentWall() && o->parentWall()->parentItem() == floor)
                    onOpening = true;
            } else if (auto* w = qgraphicsitem_cast<CTipoMurRec*>(item); w && w->parentItem() == floor) {
                // The lowest wall under the press wins.
                wall = w;
            }
        }
        if (wall && !onOpening) {
            CTipoAperturaRec* def = win->defaultOpening();
            const QPointF foot = utility::IntersectPerp(wall->getAxeScene(), morigPoint);
            double dist = 0, larg = 0;
            posizioneNuovaApertura(wall, foot, win->gPOX.tipoTracciamentoPorFin, def, dist, larg);
            if (!wall->validateOpening(dist, larg, aperToDraw, true)) {
                aperToDraw = nullptr;
                utility::alertMessage(QObject::tr("Apertura non ammissibile!!"));
            } else {
                def->setInfisso(nullptr);
                aperToDraw = wall->addOpeningNew(dist, larg, def);
                // The one path that returns true; it also leaves the mode as it was.
                if (!aperToDraw)
                    return true;
                aperToDraw->setTipoPF(win->finestra()->tipoPiantaAperture());
                aperToDraw->setIsTracing(true);
            }
        }
        if (aperToDraw)
            aperToDraw->addHandles();
    }
    // Reached after an alert or a press off the walls too, so the second mode does not imply that
    // aperToDraw is set.
    if (sceneMode == kSetClickMouseOpening_1)
        setMode(kSetClickMouseOpening_2);
    return false;
}

void Scene::muoviApertura()
{
    CTipoAperturaRec* opening = aperToDraw;
    CTipoMurRec* wall = opening ? opening->parentWall() : nullptr;
    if (!wall || !m_mainWin)
        return;
    const QLineF wallAxis = wall->getAxeScene();
    const QPointF foot = utility::IntersectPerp(wallAxis, mcurrentPos);
    switch (m_mainWin->gPOX.tipoTracciamentoPorFin) {
    case kPFlarghezzaFissa: opening->setPos(wall->mapFromScene(foot)); break;
    case kPFcentrataSuMuro: {
        const QLineF axis = opening->getAxeScene();
        const double d = 2 * DistanzaPtPtDbl(axis.center(), foot);
        // QLineF::angle runs counter-clockwise while the scene's y points down, hence the minus
        // sign: step then points from p1 to p2.
        const double a = -axis.angle() * M_PI / 180;
        const QPointF step = d * QPointF(std::cos(a), std::sin(a));
        // The edge nearer the pointer follows it and the centre stays: with the centre at 200 and
        // the pointer at 170, the opening spans 170 to 230. The position is set before the far
        // end, which is given in scene coordinates and would be carried along by a later move.
        if (DistanzaPtPtDbl(foot, axis.p1()) < DistanzaPtPtDbl(foot, axis.p2())) {
            opening->setPos(wall->mapFromScene(foot));
            opening->setP2Scene(foot + step);
        } else {
            opening->setPos(wall->mapFromScene(foot - step));
            opening->setP2Scene(foot);
        }
        break;
    }
    case kPFlargEdistFisse:
    case kPFcentrataLargFissa:
    case kPFcentrataDistFissa: break;
    // The start stays where the press put it and only the far end follows. The line is in the
    // opening's own coordinates, so it begins at the origin.
    default: opening->setLine(QLineF(QPointF(0, 0), opening->mapFromScene(foot))); break;
    }
    const QPointF start = utility::IntersectPerp(wallAxis, morigPoint);
    const QLineF axis = opening->getAxeScene();
    opening->setBiPF(DistanzaPtPtDbl(start, axis.p1()) > DistanzaPtPtDbl(start, axis.p2()));
    opening->updateLabels();
    opening->updateHandles();
}

void Scene::rilasciaApertura()
{
    Documento* win = m_mainWin;
    CTipoAperturaRec* opening = aperToDraw;
    CTipoMurRec* wall = opening->parentWall();
    // Detaches the opening before the wall updates, so the wall no longer counts it among its
    // children. It captures the pointers by value and so still works once aperToDraw is cleared.
    const auto drop = [opening, wall]() {
        if (opening->scene())
            opening->scene()->removeItem(opening);
        opening->setParentItem(nullptr);
        if (wall)
            wall->updateOpening();
        opening->deleteLater();
    };
    aperToDraw = nullptr;
    QLineF l = opening->getAxeScene();
    // Less than a pixel on screen counts as a click without a drag. Rules that set a width at the
    // press can pass without any move.
    if (!wall || l.length() < unPixelSchermo()) {
        drop();
        avanzaPunti();
        return;
    }
    const QPointF p1 = wall->getP1Scene();
    const QPointF p2 = wall->getP2Scene();
    // A point beside the drawn line shows its direction by the side of the wall it falls on. On a
    // wall along x, a line from 2 to 5 puts it at y -3, one from 5 to 2 at y 3.
    const QPointF normal = l.p1() + QPointF(l.dy(), -l.dx());
    bool rejected = false;
    if (PosizionePtRettaDbl(normal, p1, p2) < 0) {
        opening->setDist_abs_extr_1(DistanzaPtPtDbl(l.p1(), p1));
    } else {
        // Drawn towards the wall's first end: turned round to start there.
        const QLineF axis(p1, p2);
        const QPointF v2 = p1 + QPointF(axis.dy(), -axis.dx());
        // The distance from p1 has no sign, so an end drawn past the wall's first end would look
        // like a valid start inside it; it is rejected here instead.
        if (PosizionePtRettaDbl(l.p2(), p1, v2) < 0) {
            rejected = true;
        } else {
            // l.p2() becomes the start, so it must be read before swapLine exchanges the ends.
            opening->setPosNoSignal(wall->mapFromScene(l.p2()));
            utility::swapLine(l);
            opening->setAxeScene(l);
            opening->setDist_abs_extr_1(DistanzaPtPtDbl(l.p1(), p1));
        }
    }
    if (rejected || !wall->validateOpening(opening->dist_abs_extr_1(), l.length(), opening, false)) {
        drop();
        avanzaPunti();
        return;
    }
    opening->setLarghezza(opening->getAxeScene().length());
    if (CTipoAperturaRec* def = win->defaultOpening()) {
        opening->setCodice(def->codice());
        opening->setClasseIFC(def->classeIFC());
        opening->setTipoDiComputazione(def->tipoDiComputazione());
        opening->setCategoria(def->categoria());
        opening->setInsieme(def->insieme());
        opening->setInvisibileInStampa(def->invisibileInStamoa());
    }
    const QPointF foot = utility::IntersectPerp(wall->getAxeScene(), mcurrentPos);
    const QLineF axis = opening->getAxeScene();
    // Measured after any turning round: drawn from 200 back to 100, the axis now starts at 100,
    // where the pointer is, and the flag is true. Drawn from 100 to 200 it is false.
    opening->setBiPF(DistanzaPtPtDbl(axis.p1(), foot) < DistanzaPtPtDbl(axis.p2(), foot));
    opening->setIsTracing(false);
    opening->updateHandles();
    opening->updateLabels();
    if (vista3D()->presente()) {
        wall->removeFrom3D();
        wall->add3D();
    }
    m_faseInserimento = false;
    win->setPuntoOriginePos(morigPoint);
    QUndoStack* stack = win->undoStack;
    // beginMacro and endMacro must stay paired around the push; without a stack the command is
    // still handed to pushUndoCommand.
    if (stack)
        stack->beginMacro(QObject::tr("Inserimento Apertura"));
    win->pushUndoCommand(new AddCommand(opening, this, wall, true));
    if (stack)
        stack->endMacro();
    avanzaPunti();
}
