// A double click on a mesh opens the mesh page.
#include "elements/ctipomeshrec.h"

#include "app/mainwindow.h"
#include "app/panels/doppioclicpagina.h"
#include "ui_mainwindow.h"

void CTipoMeshRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    DoppioClicPagina::apri(dynamic_cast<MainWindow*>(myDocument()), &Ui::MainWindow::toolButton_Mesh,
                           [this, event] { QGraphicsItem::mousePressEvent(event); });
}
