// The imported drawing page's switches.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "document/vista3d.h"
#include "elements/dxfgraphicsitem.h"

// Applies the 3D visibility switch to the imported drawings in the selection and passes over other
// elements.
void MainWindow::on_checkBox_DXF_3D_Visibility_stateChanged(int state)
{
    const QList<CTipiElementi*> selection = m_list_currentSelection;
    bool changed = false;
    for (CTipiElementi* element : selection) {
        auto* drawing = dynamic_cast<DXFGraphicsItem*>(element);
        if (!drawing)
            continue;
        drawing->setVisible3D(state != 0);
        if (state != 0)
            drawing->update3D();
        else
            drawing->removeFrom3D();
        changed = true;
    }
    // A single frame is requested after the loop, however many drawings changed, and none if there
    // were no drawings.
    if (changed && vista3D()->presente() && gPOG.elaborazioneInterattiva3D)
        usaRenderOneFrame();
}
