// The actions of the "Test" menu: checks and probes for the developers.

#include "app/mainwindow.h"

#include <QGraphicsItem>
#include <QUndoStack>

#include "core/utility.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"
#include "scene/addcommand.h"
#include "scene/scene.h"

void MainWindow::on_actionProva_action_triggered()
{
    utility::printMemoryUsage();
    utility::printAvailableMemory();
}

void MainWindow::on_actionOgre3D_triggered()
{
    const int removed = utility::checkTerminator(m_scene);
    utility::alertMessage(utility::tr("Totali terminatori cancellati:%1").arg(removed));
}

void MainWindow::on_actionSetMinimumRendedSize_1_triggered()
{
    m_scene->setMinimumRenderSize(1.0);
}

// Closes a macro left open and empties the bin of deleted elements.
void MainWindow::on_actionAction_provvisoria_triggered()
{
    if (undoStack)
        undoStack->endMacro();
    emptyGarbage();
}

void MainWindow::on_actionTest_picture_triggered()
{
    if (CTipoLucRec* floor = currentLayer()) {
        const QList<QGraphicsItem*> children = floor->childItems();
        for (QGraphicsItem* child : children)
            CTipiElementi::recalculateGeometry(child);
    }
    const QList<QGraphicsItem*> prototypes = {
        defaultDimension(), defaultPolygon(), defaultSegment(), defaultText(), defaultWall(),
        defaultOpening(),   defaultCircle(),  defaultArcPat(),  defaultRect(), defaultStairs(),
        defaultMesh(),      defaultLight(),   defaultPunto()};
    for (QGraphicsItem* prototype : prototypes) {
        if (!prototype)
            continue;
        prototype->setOpacity(1);
        prototype->setTransform(QTransform());
    }
    defaultSegment()->QGraphicsLineItem::setLine(QLineF());
    defaultWall()->QGraphicsLineItem::setLine(QLineF());
    utility::alertMessage(tr("Geometry recalculated!"));
}

void MainWindow::on_actionTest_Speed_triggered()
{
    CTipoLucRec* floor = currentLayer();
    if (!floor || !m_scene)
        return;
    auto* rect = new CTipoRetRec(floor->getBoundingRect(), floor);
    rect->setMyDocument(this);
    // One undo step that marks the document modified, like any drawn element.
    pushUndoCommand(new AddCommand(rect, m_scene, floor));
    rect->setSelectableMovable();
    rect->addHandles();
    rect->addLabels();
}
