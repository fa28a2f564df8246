// Mouse moves over the sheet: the cursor point, the axes that follow it, the
// element in progress that follows the snapped point and the status-bar
// report.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <cmath>

#include <QDateTime>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include "document/documento.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mymarkergraphicitem.h"

// Settles one point and hands it to the tool in use. The tremor filter comes first, then Shift
// rewrites the event's position, then snapping puts the result in mcurrentPos. The muovi helpers
// stretch the element from morigPoint, set by the press, to mcurrentPos, so that member must be
// final before they run. Status bar, grips, selection drag and the toolkit's own handling follow,
// and an early return skips all of them.
void Scene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = m_mainWin;
    const bool drawing = win && win->modoDisegno;
    m_movimentoMinimo = true;
    if (win && !drawing) {
        // Moves right after a press are hand tremor, not a drag.
        if (QDateTime::currentMSecsSinceEpoch() - m_firstClickTime < kRitardoTrascinamentoMs) {
            m_faseTracRect = true;
            win->selezioneSenzaClick = true;
            return;
        }
    }
    // From here the gesture counts as a drag. If the flag were still true at release,
    // chiudiMuoviElementi would take the gesture for a click and drop its macro from the history.
    m_movimentoMinimo = false;
    if (auto* wall = dynamic_cast<CTipoMurRec*>(murToDraw))
        wall->m_agganciaAsse[0] = wall->m_agganciaAsse[1] = false;
    if (win) {
        if (MyMarkerGraphicItem* end = win->puntoEnd())
            end->hide();
        if (MyMarkerGraphicItem* origin = win->puntoOrigine()) {
            origin->setOpacity(0.3);
            origin->setQuotaELemento(0);
        }
        // The test is for equality, so Shift held together with another modifier does not
        // constrain the point.
        if (event->modifiers() == Qt::ShiftModifier && !gripDiSegmentoOMuro()) {
            // Horizontal or vertical through the origin, along the larger offset.
            QPointF p = event->scenePos();
            // With the origin at (0, 0), a pointer at (30, 10) becomes (30, 0). Equal offsets,
            // such as (10, 10), fall to the other branch and give a vertical.
            if (std::abs(p.x() - morigPoint.x()) > std::abs(p.y() - morigPoint.y()))
                p.setY(morigPoint.y());
            else
                p.setX(morigPoint.x());
            // Written back into the event because the snapping below and the toolkit read the
            // position from there, not from a local point.
            event->setScenePos(p);
        }
    }
    mcurrentPos = event->scenePos();
    if (win) {
        const bool axes = win->gPOG.assiMsVisibili;
        for (QGraphicsLineItem* axis : {m_axisX, m_axisY}) {
            if (!axis)
                continue;
            axis->setVisible(axes);
            if (axes)
                axis->setPos(mcurrentPos);
        }
        // A move taken by the zoom rectangle ends here, before any tool, status report or hover
        // sees it.
        if (muoviRettangoloZoom())
            return;
    }
    if (drawing) {
        mcurrentPos = aggiustaPunto(morigPoint, event->scenePos(), m_tipoSel, nullptr, 1);
        switch (sceneMode) {
        case kDrawLine:
        case kTaglia:
        case kTagliaAttivi:
        case kIntersezioneDiagonali:
        case kSetClickMouseSeg_2:
            vincolaSottoModo(event);
            muoviSegmento();
            break;
        case kDrawWall:
        case kSetClickMouseMur_2:
            vincolaSottoModo(event);
            muoviMuro();
            break;
        // The second click's press may be the start of a drag: its release
        // ends the element, and the element follows until then.
        case kSetClickMouseSeg_1:
            // Before the first click there is no segment and the move does nothing. After the
            // second press premiDisegno has already returned to this mode while the segment still
            // exists, so it keeps stretching.
            if (segToDraw) {
                vincolaSottoModo(event);
                muoviSegmento();
            }
            break;
        case kSetClickMouseMur_1:
            if (murToDraw) {
                vincolaSottoModo(event);
                muoviMuro();
            }
            break;
        case kDrawOpening:
        case kSetClickMouseOpening_1:
        case kSetClickMouseOpening_2: muoviApertura(); break;
        case kDrawCircle:
            // The three clicks are gathered as vertices of polyToDraw, so that outline is moved
            // first and the circle after it.
            if (cerchioTrePunti()) {
                muoviContorno(event);
                muoviCerchioTrePunti();
            } else {
                muoviCerchio();
            }
            break;
        case kSetClickMouseCircle_1:
        case kSetClickMouseCircle_2: muoviCerchio(); break;
        case kDrawPolygon:
        case kDrawSlab:
        case kDrawDimension:
        case kDrawMesh: muoviContorno(event); break;
        case kDrawArc:
            if (arcoTrePunti()) {
                muoviContorno(event);
                muoviArcoTrePunti();
            } else {
                muoviArcoRaggio();
            }
            break;
        case kSetClickMouseArc_1:
        case kSetClickMouseArc_2: muoviArcoRaggio(); break;
        case kDrawArc2: muoviArcoFine(); break;
        case kDrawRect:
        case kSetClickMouseRect_1:
        case kSetClickMouseRect_2: muoviRettangolo(); break;
        case kDrawStair:
        case kSetClickMouseStair_1:
        case kSetClickMouseStair_2: muoviScala(); break;
        case kPosDimension: muoviQuota(event->scenePos()); break;
        case kMisure_1:
        case kMisure_2: muoviMisura(event); break;
        case kSetStretch: showCursor(m_stretch); break;
        case kSecchielloRettangolo:
        case kSecchielloEntrambi: muoviSecchiello(); break;
        default: break;
        }
    } else if (win) {
        muoviSelezione(event);
    }
    // Reported after the tools have run, since their constraints may have changed mcurrentPos.
    if (win)
        updateStatusBar(morigPoint, mcurrentPos);
    if (event->buttons() == Qt::NoButton) {
        maniglieVicinoA(mcurrentPos);
    } else if (win && !win->modoDisegno) {
        // A real drag: the walls it moves are copied once, for their joins.
        copiaMuriSelezionati();
    }
    if (win)
        bandaElastica(event);
    if (m_spostamentoAttivo)
        applicaSpostamento(event);
    if (event->buttons() == Qt::NoButton && !mouseGrabberItem()) {
        if (!hoverDaInviare(event))
            return;
        // The toolkit's hover pass asks every element of the floors what
        // lies under the pointer: the index answers it, as at a press.
        sottoMouseDalIndice(event);
    } else {
        m_hoverPrecedente = true;
    }
    QGraphicsScene::mouseMoveEvent(event);
}

// Works on the already snapped mcurrentPos and must run before the element is stretched. It uses
// m_mainWin unchecked: the caller gets here only while drawing, which needs a document.
void Scene::vincolaSottoModo(QGraphicsSceneMouseEvent* event)
{
    const tipoModoOperativo mode = m_mainWin->modoOperativo;
    // Degrees become radians with the sign turned, as y grows downwards in a scene: 30 gives about
    // -0.524.
    const double angle = -m_mainWin->gPOF.angoloTecnigrafoUtente * M_PI / 180;
    if (event->modifiers() == Qt::ShiftModifier) {
        // Shift gives the free tools the drafting angle; the others already
        // have their horizontal or vertical.
        if (mode == modoSegmentoLibero)
            mcurrentPos = utility::VincolaPunto(morigPoint, angle, mcurrentPos);
    } else if (mode == modoSegObliquo) {
        mcurrentPos = utility::VincolaPunto(morigPoint, angle, mcurrentPos);
    } else if (mode == modoSegOrtog) {
        mcurrentPos = utility::VincolaPunto(morigPoint, 0, mcurrentPos);
    }
}

void Scene::muoviSegmento()
{
    CTipoSegRec* seg = segToDraw;
    if (!seg || seg->type() != CTipoSegRec::Type)
        return;
    // The item stands at the first click, so the line starts at its own zero and ends at the
    // offset: from (100, 50) to (130, 90) the end is (30, 40).
    seg->setLine(QLineF(QPointF(0, 0), mcurrentPos - morigPoint));
    checkScroll(mcurrentPos);
    seg->updateLabels();
    seg->updateMarkers();
}

void Scene::muoviMuro()
{
    auto* wall = dynamic_cast<CTipoMurRec*>(murToDraw);
    if (!wall)
        return;
    wall->setAxe(QPointF(0, 0), mcurrentPos - morigPoint);
    for (QGraphicsLineItem* axis : {m_axisX, m_axisY}) {
        // The axes were set on the unsnapped point earlier in this move; here they go to the
        // wall's real end.
        if (axis && axis->isVisible())
            axis->setPos(mcurrentPos);
    }
    checkScroll(mcurrentPos);
    wall->updateLabels();
    wall->updateSelectionPolygon(short(m_mainWin->finestra()->tipoTracciamentoMuro()));
}

void Scene::muoviContorno(QGraphicsSceneMouseEvent* event)
{
    auto* outline = dynamic_cast<CTipoSolSpezRec*>(polyToDraw);
    if (!outline)
        return;
    Documento* win = m_mainWin;
    // The last vertex is the moving one; those before it are fixed by clicks or by freehand steps.
    const int last = outline->polygon().size() - 1;
    outline->setAdjustedPoly(last, outline->mapFromScene(mcurrentPos), event->modifiers());
    // polygonLastPoint is in the outline's coordinates and is brought to the scene to be measured
    // against mcurrentPos.
    const QPointF lastFixed = outline->mapToScene(polygonLastPoint);
    // Circles and arcs through three points take clicked points only.
    if (win->modoOperativoPoligoni == modoManoLibera && !arcoTrePunti() && !cerchioTrePunti()) {
        // A vertex is fixed only once the pointer is farther from the last fixed one than the
        // freehand spacing; shorter moves just carry the moving vertex along.
        if (QLineF(mcurrentPos, lastFixed).length() > win->lunghezzaManoLibera)
            polyAddPoint(mcurrentPos, event->modifiers());
        else if (outline->arrotonda())
            outline->createSmothedPath();
        return;
    }
    const QPolygonF scenePoly = outline->mapToScene(outline->polygon());
    const int n = scenePoly.size();
    // Three points are the least that hold a finished side, from n - 3 to n - 2, plus the moving
    // vertex.
    if (n >= 3 && win->gPOG.tracciamentoOrtogonale) {
        QGraphicsView* view = views().value(0);
        const qreal m11 = view ? view->transform().m11() : 1;
        // Turns the tolerance from pixels into scene units, so it feels the same at any zoom: 10
        // pixels at scale 2 are 5 units. A zero m11, as in a view turned by 90 degrees, would
        // divide by zero, so the pixel value is used as it is.
        const qreal eps = m11 != 0 ? win->gPOG.epsAggPix / m11 : win->gPOG.epsAggPix;
        QLineF previous(scenePoly.at(n - 2), scenePoly.at(n - 3));
        const QLineF reference = utility::orthogonalSegment(previous, scenePoly.at(n - 2));
        if (utility::distancePointToLine(mcurrentPos, reference) < eps) {
            // The side's direction matters to findOrthogonalPoint, so it is reversed when Destra
            // fails. premiContorno repeats these steps, and the two must agree or the click would
            // land away from the point shown.
            if (!Destra(mcurrentPos, previous))
                previous = QLineF(previous.p2(), previous.p1());
            mcurrentPos = utility::findOrthogonalPoint(previous, mcurrentPos, scenePoly.at(n - 2));
            // The polygon already holds the point from before the alignment, so its last vertex is
            // replaced.
            QPolygonF poly = outline->polygon();
            poly.last() = outline->mapFromScene(mcurrentPos);
            outline->setPolygon(poly);
            showCursor(m_AggPerTracCur);
        }
    }
    // The smoothed path is rebuilt last, once the moving vertex is final.
    if (outline->arrotonda())
        outline->createSmothedPath();
    outline->updateLabels();
}
