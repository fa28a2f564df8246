#include "mainwindow.h"

#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

void MainWindow::on_checkBoxbordivisibili_clicked(bool checked)
{
    if (m_scene)
        m_scene->UpdateBordiVisibiliPoligono(checked);
}
