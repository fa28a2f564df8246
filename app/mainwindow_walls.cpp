#include "mainwindow.h"

#include "elements/ctipomurrec.h"

CTipoMurRec* MainWindow::defaultWall()
{
    if (!m_defaultWall) {
        m_defaultWall = new CTipoMurRec(nullptr, this);
        m_defaultWall->setObjectName(QStringLiteral("Default"));
        m_defaultWall->QObject::setParent(this);
    }
    return m_defaultWall;
}

void MainWindow::on_pushButton_invertimuro_clicked()
{
    switchWalls(this);
}
