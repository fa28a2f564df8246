// The circle tool: by a drag, or by two clicks, from the default circle.
#include "scene/scene.h"

#include <cmath>

#include <QGraphicsSceneMouseEvent>

#include "app/mainwindow.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "scene/addcommand.h"

bool Scene::premiCerchio(QGraphicsSceneMouseEvent* event, CTipoLucRec* floor)
{
    MainWindow* win = m_mainWin;
    setMorigPoint(mcurrentPos);
    if (circleToDraw)
        return false;
    CTipoEllisseRec* def = win->defaultCircle();
    if (sceneMode == kDrawCircle) {
        // Through three points the outline tool draws it; not built here.
        if (m_tipoCurve == kcurvetrepunti)
            return false;
        auto* circle = new CTipoEllisseRec(0, 0, 0, 0, floor);
        circle->setOpacity(def->opacity());
        circle->setMyDocument(win);
        circle->setTipo3D(def->tipo3D());
        circle->setIndexFill(def->indexFill(), typefill(def->tipoFill()));
        circle->setColoreArea(def->coloreArea());
        circle->setCollegaRaggi(def->collegaRaggi());
        circle->setPen(def->pen());
        circle->setPenSpessore(def->spessore());
        circle->setRadius(0);
        circle->setQuota(def->quota());
        circle->setAltezza(def->altezza());
        circle->setMateriale(def->materiale());
        const QPointF centre = circle->mapFromScene(mcurrentPos);
        circle->setRect(QRectF(centre, QSizeF(0, 0)));
        circle->setCenter(centre);
        circle->setCodice(def->codice());
        circle->setClasseIFC(def->classeIFC());
        circle->setTipoDiComputazione(def->tipoDiComputazione());
        circle->setCategoria(def->categoria());
        circle->setInsieme(def->insieme());
        circle->setInvisibileInStampa(def->invisibileInStamoa());
        circleToDraw = circle;
    } else {
        auto* circle = new CTipoEllisseRec(def, floor);
        circle->setPosNoSignal(QPointF(0, 0));
        circle->setTransform(QTransform());
        circle->setMyDocument(win);
        const QPointF centre = circle->mapFromScene(mcurrentPos);
        circle->setRect(QRectF(centre, QSizeF(0, 0)));
        circle->setRadius(0);
        circle->setCenter(centre);
        circleToDraw = circle;
        setMode(kSetClickMouseCircle_2);
        setSegclick_2();
    }
    m_faseInserimento = true;
    circleToDraw->addLabels();
    prossimoZ(circleToDraw);
    circleToDraw->setIsTracing(true);
    if (sceneMode != kSetClickMouseCircle_2)
        return false;
    event->accept();
    return true;
}

void Scene::muoviCerchio()
{
    CTipoEllisseRec* circle = circleToDraw;
    if (!circle)
        return;
    const QPointF p1 = circle->mapFromScene(morigPoint);
    const QPointF p2 = circle->mapFromScene(mcurrentPos);
    const QPointF c = circle->center();
    switch (m_tipoCurve) {
    case kcurverettangolo:
        circle->setRadius(std::fabs(p2.x() - p1.x()) / 2);
        circle->setRadius2(std::fabs(p2.y() - p1.y()) / 2);
        circle->setRect(QRectF(p1, p2));
        circle->setCenter((p1 + p2) / 2);
        break;
    case kcurvecentrorettangolo: {
        const qreal rx = std::fabs(p2.x() - c.x());
        const qreal ry = std::fabs(p2.y() - c.y());
        circle->setRadius(rx);
        circle->setRadius2(ry);
        circle->setRect(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry));
        break;
    }
    default: {
        const qreal r = QLineF(c, p2).length();
        circle->setRadius(r);
        circle->setRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
        checkScroll(mcurrentPos);
        break;
    }
    }
    circle->updateLabels();
    update();
}

void Scene::rilasciaCerchio()
{
    MainWindow* win = m_mainWin;
    CTipoEllisseRec* circle = circleToDraw;
    circleToDraw = nullptr;
    m_faseInserimento = false;
    if (circle->radius() <= 0 || circle->radius2() <= 0) {
        scartaElementoInCorso(circle);
        avanzaPunti();
        return;
    }
    circle->aggiornaPos();
    circle->addHandles();
    circle->addLabels();
    circle->setIsTracing(false);
    circle->setSmussa(win->defaultCircle()->smussa());
    circle->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    win->pushUndoCommand(new AddCommand(circle, this, circle->parentItem(), true));
    circle->setSelectedAll();
    CTipoEllisseRec::fillUserFields(win);
    avanzaPunti();
}
