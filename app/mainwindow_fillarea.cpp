// The fill of the selected polygons, circles and walls.
#include "mainwindow.h"

#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/tabellaproprieta.h"
#include "scene/scene.h"

void MainWindow::changeFillAreaSelection(int index, typefill kind)
{
    if (!m_scene)
        return;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    if (selected.isEmpty())
        return;
    // Walls are recorded with the rest, so undo gives them their fill back.
    if (!sospendiUndoRedo()) {
        pushUndoCommand(new PropertyCommand<ValoreRiempimento, int>(Proprieta::Riempimento, selected,
                                                                    ValoreRiempimento{index, kind}));
    } else {
        for (QGraphicsItem* item : selected)
            changeFillAreaItem(item, index, kind);
    }
    m_scene->update();
}
