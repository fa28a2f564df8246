// The selection by properties: a modal dialog that runs searches until it closes.

#include "app/mainwindow.h"

#include "Dialog/dialogselezioneparametrica.h"
#include "scene/graphicsview.h"

void MainWindow::on_actionSelezione_parametrica_triggered()
{
    DialogSelezioneParametrica dialog(this);
    dialog.exec();
    if (m_view)
        m_view->setFocus();
}
