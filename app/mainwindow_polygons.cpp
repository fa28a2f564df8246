#include "mainwindow.h"

#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

CTipoSolSpezRec* MainWindow::defaultPolygon()
{
    if (!m_defaultPolygon) {
        m_defaultPolygon = new CTipoSolSpezRec(nullptr, this);
        m_defaultPolygon->setObjectName(QStringLiteral("Default"));
        m_defaultPolygon->QObject::setParent(this);
    }
    return m_defaultPolygon;
}

void MainWindow::on_checkBoxbordivisibili_clicked(bool checked)
{
    if (m_scene)
        m_scene->UpdateBordiVisibiliPoligono(checked);
}
