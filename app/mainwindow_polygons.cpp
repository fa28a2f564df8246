#include "mainwindow.h"

#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

void MainWindow::on_checkBoxbordivisibili_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::BordiVisibiliPoligono, checked);
}

// Drawn at once, not an undo step; with no polygon selected the default
// polygon takes it.
void MainWindow::on_checkBox_sfondoopacopol_clicked(bool checked)
{
    QList<CTipoSolSpezRec*> polygons;
    if (m_scene) {
        const QList<QGraphicsItem*> selected = m_scene->selectedItems();
        for (QGraphicsItem* item : selected) {
            if (item->type() == CTipoSolSpezRec::Type)
                polygons.append(static_cast<CTipoSolSpezRec*>(item));
        }
    }
    if (polygons.isEmpty())
        defaultPolygon()->setSfondoOpaco(checked);
    for (CTipoSolSpezRec* polygon : polygons) {
        polygon->setSfondoOpaco(checked);
        polygon->update();
    }
    if (!polygons.isEmpty())
        setWindowModified(true);
}
