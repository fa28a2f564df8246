#include "mainwindow.h"

#include "elements/ctipomurrec.h"
#include "scene/invertimuricommand.h"
#include "scene/scene.h"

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

void switchWalls(MainWindow* window)
{
    if (!window || !window->scene())
        return;
    QList<CTipoMurRec*> walls;
    const QList<QGraphicsItem*> selected = window->scene()->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (item->type() == CTipoMurRec::Type)
            walls.append(static_cast<CTipoMurRec*>(item));
    }
    if (walls.isEmpty())
        return;
    window->pushUndoCommand(new InvertiMuriCommand(walls, window));
}
