#include "mainwindow.h"

#include <QUndoStack>

#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/invertimuricommand.h"
#include "scene/scene.h"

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

void MainWindow::on_actionAdegua_muri_sopra_falda_triggered()
{
    muriSopraSottoFalda(true);
}

void MainWindow::on_actionAdegua_muri_sotto_falda_triggered()
{
    muriSopraSottoFalda(false);
}

void MainWindow::muriSopraSottoFalda(bool above)
{
    if (!m_scene)
        return;
    QList<CTipoMurRec*> walls;
    QList<CTipoSolSpezRec*> roofs;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (item->type() == CTipoMurRec::Type)
            walls.append(static_cast<CTipoMurRec*>(item));
        else if (item->type() == CTipoSolSpezRec::Type)
            roofs.append(static_cast<CTipoSolSpezRec*>(item));
    }
    // Each wall takes the first roof whose outline holds its axis.
    QList<QPair<CTipoMurRec*, CTipoSolSpezRec*>> work;
    for (CTipoMurRec* wall : qAsConst(walls)) {
        for (CTipoSolSpezRec* roof : qAsConst(roofs)) {
            const QPolygonF outline = roof->getScenePolygon();
            const QLineF axis = wall->getAxeScene();
            if (outline.containsPoint(axis.center(), Qt::OddEvenFill)) {
                work.append({wall, roof});
                break;
            }
        }
    }
    if (work.isEmpty())
        return;
    QUndoStack* stack = sospendiUndoRedo() ? nullptr : undoStack;
    if (stack)
        stack->beginMacro(above ? tr("Adegua muri sopra falda") : tr("Adegua muri sotto falda"));
    for (const auto& pair : qAsConst(work)) {
        CTipoMurRec* wall = pair.first;
        auto* fitted = new CTipoMurRec(wall, wall->parentItem());
        fitted->SubMuriSottotetto(pair.second, above);
        fitted->setSelectableMovable();
        fitted->addHandles();
        pushUndoCommand(new DeleteCommand(wall));
        pushUndoCommand(new AddCommand(fitted, m_scene, fitted->parentItem(), false));
    }
    if (stack)
        stack->endMacro();
}
