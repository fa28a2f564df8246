#include "mainwindow.h"

#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>

#include "elements/cameraitem.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "document/vista3d.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"


void MainWindow::mostraCamera(cameraItem* cam)
{
    const QSignalBlocker blocker(ui->comboBox_tipoproiezione);
    ui->comboBox_tipoproiezione->setCurrentIndex(cam->tipoproiezione() == 1 ? 1 : 0);
}

void MainWindow::controlloLarghezzaPannello()
{
    QList<int> sizes = ui->splitter->sizes();
    if (sizes.size() < 2)
        return;
    // The panel is the splitter's first widget unless it was moved right.
    const int panel = posizionePannelloElementi == 0 ? 0 : 1;
    if (sizes.at(panel) >= 120)
        return;
    const int grow = 220 - sizes.at(panel);
    sizes[panel] = 220;
    sizes[1 - panel] = std::max(0, sizes.at(1 - panel) - grow);
    ui->splitter->setSizes(sizes);
}

void MainWindow::setTipoProiezione(int kind)
{
    // The projection belongs to the 3D camera; the plan camera keeps its kind.
    if (mycamera)
        mycamera->setTipoProiezione(kind);
    vista3D()->updateCamera();
}

void MainWindow::setSliderDistanzaSezione(int value)
{
    const QSignalBlocker blocker(ui->horizontalSlider_sezione);
    ui->horizontalSlider_sezione->setValue(value);
}
