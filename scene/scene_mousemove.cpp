// Mouse moves over the sheet: the cursor point, the axes that follow it and
// the status-bar report.
#include "scene/scene.h"

#include <QGraphicsLineItem>
#include <QGraphicsSceneMouseEvent>

#include "app/mainwindow.h"

void Scene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    mcurrentPos = event->scenePos();
    if (m_mainWin) {
        const bool axes = m_mainWin->gPOG.assiMsVisibili;
        for (QGraphicsLineItem* axis : {m_axisX, m_axisY}) {
            if (!axis)
                continue;
            axis->setVisible(axes);
            if (axes)
                axis->setPos(mcurrentPos);
        }
        updateStatusBar(morigPoint, mcurrentPos);
    }
    if (event->buttons() == Qt::NoButton) {
        maniglieVicinoA(mcurrentPos);
    } else if (m_mainWin && !m_mainWin->modoDisegno) {
        // A real drag: the walls it moves are copied once, for their joins.
        m_movimentoMinimo = false;
        copiaMuriSelezionati();
    }
    if (m_spostamentoAttivo)
        applicaSpostamento(event);
    QGraphicsScene::mouseMoveEvent(event);
}
