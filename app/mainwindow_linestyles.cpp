#include "mainwindow.h"

#include <QGraphicsItem>

#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"

namespace {

int kindOf(const QGraphicsItem* item)
{
    return item ? item->type() - QGraphicsItem::UserType : 0;
}

} // namespace

void MainWindow::changeStyleItem(QGraphicsItem* item, int index)
{
    switch (kindOf(item)) {
    case TYPE_SEGMENTI:
        static_cast<CTipoSegRec*>(item)->setTratteggio(index);
        break;
    default:
        break;
    }
}

void MainWindow::changeWidthItem(QGraphicsItem* item, int index)
{
    switch (kindOf(item)) {
    case TYPE_SEGMENTI:
        static_cast<CTipoSegRec*>(item)->setPenSpessore(index);
        break;
    case TYPE_PUNTO:
        static_cast<MyPuntoGraphicItem*>(item)->setPenSpessore(index);
        break;
    default:
        break;
    }
}

void MainWindow::changeColorItem(QGraphicsItem* item, const QColor& colour)
{
    if (auto* element = dynamic_cast<CTipiElementi*>(item))
        element->setColorItem(colour);
}

void MainWindow::changeColorAreaItem(QGraphicsItem* item, const QColor& colour)
{
    switch (kindOf(item)) {
    case TYPE_TEXT: {
        auto* text = static_cast<CTipoTxtRec*>(item);
        // A text without its background has no area to colour.
        if (text->background())
            text->setAreaColor(colour);
        break;
    }
    default:
        break;
    }
}
