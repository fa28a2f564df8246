// A double click on a stair opens the stair page of the panel.
#include "elements/ctiposcalarec.h"

#include <QGraphicsSceneMouseEvent>

#include "app/mainwindow.h"
#include "app/panels/doppioclicpagina.h"
#include "ui_mainwindow.h"

void CTipoScalaRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    DoppioClicPagina::apri(dynamic_cast<MainWindow*>(myDocument()), &Ui::MainWindow::toolButton_Scale,
                           [this, event] { QGraphicsRectItem::mousePressEvent(event); });
}
