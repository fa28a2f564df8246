// Keys on the sheet: Escape takes back one step of the element in progress,
// Return and Space end an outline.
#include "scene/scene.h"

#include <QKeyEvent>

#include "app/mainwindow.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"

void Scene::keyPressEvent(QKeyEvent* event)
{
    if (!m_mainWin || m_editingText) {
        // The text being edited has the keys.
        QGraphicsScene::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape: esc(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if ((sceneMode == kDrawPolygon || sceneMode == kDrawSlab || sceneMode == kDrawDimension)
            && polyToDraw) {
            polyEnd(event->modifiers());
            m_faseInserimento = false;
            // The finished chain's line is placed next.
            if (sceneMode == kDrawDimension && dimensionToDraw) {
                setMode(kPosDimension);
                setDeformaCursor();
            }
        }
        break;
    default: QGraphicsScene::keyPressEvent(event); return;
    }
    event->accept();
    m_mainWin->usaRenderOneFrame();
}

void Scene::esc()
{
    if (sceneMode == kSetClickMouseSeg_2) {
        scartaElementoInCorso(segToDraw);
        setMode(kSetClickMouseSeg_1);
        return;
    }
    if (sceneMode == kSetClickMouseMur_2) {
        scartaElementoInCorso(murToDraw);
        m_faseInserimento = false;
        setMode(kSetClickMouseMur_1);
        return;
    }
    if (auto* outline = dynamic_cast<CTipoSolSpezRec*>(polyToDraw); outline && !circleToDraw && !arcToDraw) {
        QPolygonF poly = outline->polygon();
        if (poly.size() < 3) {
            scartaElementoInCorso(outline);
            return;
        }
        poly.removeLast();
        outline->setPolygon(poly);
        if (!outline->mz.isEmpty())
            outline->mz.removeLast();
        polygonLastPoint = poly.at(poly.size() - 2);
        outline->addLabels();
        return;
    }
    if (sceneMode == kPosDimension && dimensionToDraw) {
        scartaQuotaInCorso();
        setMode(kDrawDimension);
        return;
    }
    setMode(previousMode);
    m_mainWin->m_isEscapePressed = true;
    clearSelection();
}
