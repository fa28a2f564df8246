#include "mainwindow.h"

#include <QGraphicsItem>

#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"

void MainWindow::changeStyleItem(QGraphicsItem* item, int index)
{
    if (auto* segment = qgraphicsitem_cast<CTipoSegRec*>(item))
        segment->setTratteggio(index);
}

void MainWindow::changeWidthItem(QGraphicsItem* item, int index)
{
    if (auto* segment = qgraphicsitem_cast<CTipoSegRec*>(item))
        segment->setPenSpessore(index);
    else if (auto* point = qgraphicsitem_cast<MyPuntoGraphicItem*>(item))
        point->setPenSpessore(index);
}

void MainWindow::changeColorItem(QGraphicsItem* item, const QColor& colour)
{
    if (auto* element = dynamic_cast<CTipiElementi*>(item))
        element->setColorItem(colour);
}

void MainWindow::changeColorAreaItem(QGraphicsItem* item, const QColor& colour)
{
    auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item);
    // A text without its background has no area to colour.
    if (text && text->background())
        text->setAreaColor(colour);
}
