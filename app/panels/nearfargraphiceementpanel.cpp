// The double click on the camera's clipping line, which opens the camera page.
#include "elements/nearfargraphiceement.h"

#include <QToolButton>

#include "app/mainwindow.h"
#include "ui_mainwindow.h"

void NearFarGraphicEement::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    auto* win = dynamic_cast<MainWindow*>(myDocument());
    if (win && win->ui)
        win->ui->toolButton_3D->animateClick(100);
}
