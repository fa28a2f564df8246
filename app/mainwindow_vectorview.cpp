// The vector view's refresh: the model from the current camera, the removal
// of the mode chosen, the drawing, the view fitted to it.
#include "mainwindow.h"

#include <QComboBox>
#include <QGraphicsScene>

#include "geometry3d/graphicsviewvr.h"
#include "geometry3d/hiddenlineunit.h"
#include "ui_mainwindow.h"

void MainWindow::aggiornaVistaVettoriale()
{
    QGraphicsScene* scene = getVectorScene();
    if (!scene || hiddenLineRunning() || !deinitializeView())
        return;
    viewOnlySez = ui->comboBox_Sez_Prosp->currentIndex() != 0;
    scene->clear();
    const int mode = ui->comboBox_remove_hidden->currentIndex();
    removeOK = qint16(mode == 1 || mode == 2 ? mode : 0);
    forceCreateModel = true;
    forceRemoval = removeOK > 0;
    if (!createModel(this))
        return;
    if (forceRemoval)
        startRemoval(this);
    // The union mode draws the removal's pieces with their seams.
    if (mode == 2 && nPolDraw > 0)
        removeOK = 2;
    drawRect(this);
    const QRectF drawn = scene->itemsBoundingRect();
    GraphicsViewVR* view = getVRGraphicsView();
    if (!view || drawn.width() <= 0 || drawn.height() <= 0)
        return;
    view->setSceneRect(drawn.adjusted(-0.1 * drawn.width(), -0.1 * drawn.height(), 0.1 * drawn.width(),
                                      0.1 * drawn.height()));
    view->fitInView(drawn, Qt::KeepAspectRatio);
}
