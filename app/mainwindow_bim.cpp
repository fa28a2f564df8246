// The "Altro" page of the element panel (code, IFC class, computation kind,
// category and set), the category and set list dialogs, and the cadastral
// typology of polygons.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <functional>

#include "Dialog/dialogcategorie.h"
#include "Dialog/dialoginsieme.h"
#include "app/paginaaltro.h"
#include "elements/ctipielementi.h"
#include "elements/ctiposolspezrec.h"
#include "elements/mypuntographicitem.h"
#include "scene/tabellaproprieta.h"
#include "scene/scene.h"

namespace {

// Writes through edit into the page's targets; edit answers whether it
// changed the element. These values take no undo step, so a change of the
// drawing marks the document here, or closing would lose it without a
// question; the default element alone does not, as on the other pages.
void applicaAllaPagina(MainWindow* win, PaginaAltro::Campo campo, const std::function<bool(CTipiElementi*)>& edit)
{
    const PaginaAltro::Bersagli targets = PaginaAltro::bersagli(win, campo);
    bool changed = false;
    for (CTipiElementi* element : targets.selezionati)
        changed = edit(element) || changed;
    if (targets.predefinito)
        edit(targets.predefinito);
    if (changed)
        win->setWindowModified(true);
}

} // namespace

void MainWindow::on_lineEdit_codice_editingFinished()
{
    const QString code = ui->lineEdit_codice->text();
    applicaAllaPagina(this, PaginaAltro::Codice, [&code](CTipiElementi* element) {
        // A point's code is the label it carries, not the common code.
        if (auto* point = dynamic_cast<MyPuntoGraphicItem*>(element)) {
            if (point->testo() == code)
                return false;
            point->setTesto(code);
            point->update();
            return true;
        }
        if (element->codice() == code)
            return false;
        element->setCodice(code);
        return true;
    });
}

void MainWindow::on_comboBox_3_currentIndexChanged(int index)
{
    const QString name = classiIfc.value(index);
    if (name.isEmpty())
        return;
    ui->lineEdit_classeifc->setText(name);
    updateClasseIFC(name);
}

void MainWindow::on_lineEdit_classeifc_editingFinished()
{
    // Free text: the IFC export decides how a name outside its schema goes out.
    updateClasseIFC(ui->lineEdit_classeifc->text());
}

void MainWindow::updateClasseIFC(QString st)
{
    applicaAllaPagina(this, PaginaAltro::ClasseIfc, [&st](CTipiElementi* element) {
        if (element->classeIFC() == st)
            return false;
        element->setClasseIFC(st);
        return true;
    });
}

void MainWindow::on_comboBox_computazione_currentIndexChanged(int index)
{
    if (index < 0 || index >= kNumTipiComputazione)
        return;
    const TipoComputazione kind = TipoComputazione(index);
    const PaginaAltro::Bersagli targets = PaginaAltro::bersagli(this, PaginaAltro::Computazione);
    if (targets.predefinito) {
        // The default element is no part of the history, as with the strata.
        targets.predefinito->setTipoDiComputazione(kind);
        return;
    }
    QList<QGraphicsItem*> items;
    for (CTipiElementi* element : targets.selezionati) {
        if (auto* item = dynamic_cast<QGraphicsItem*>(element))
            items.append(item);
    }
    if (items.isEmpty())
        return;
    pushUndoCommand(new PropertyCommand<int>(Proprieta::TipoComputazione, items, kind, this));
}

void MainWindow::on_comboBox_categoria_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    applicaAllaPagina(this, PaginaAltro::Categoria, [index](CTipiElementi* element) {
        if (element->categoria() == index)
            return false;
        element->setCategoria(short(index));
        return true;
    });
}

void MainWindow::on_comboBox_insieme_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    applicaAllaPagina(this, PaginaAltro::Insieme, [index](CTipiElementi* element) {
        if (element->insieme() == index)
            return false;
        element->setInsieme(short(index));
        return true;
    });
}

void MainWindow::on_actionSuperficie_superiore_triggered()
{
    modificaTipoComputazione(kDueSuperfici);
}

void MainWindow::on_actionCategoria_triggered()
{
    {
        DialogCategorie dialog(this);
        dialog.exec();
    }
    aggiornaMenuCategoria();
}

void MainWindow::on_actioninsieme_triggered()
{
    {
        DialogInsieme dialog(this);
        dialog.exec();
    }
    aggiornaMenuInsieme();
}

void MainWindow::on_comboBox_tipologia_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    QList<CTipoSolSpezRec*> polygons;
    if (m_scene) {
        const QList<QGraphicsItem*> selected = m_scene->selectedItems();
        for (QGraphicsItem* item : selected) {
            if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item))
                polygons.append(polygon);
        }
    }
    if (polygons.isEmpty()) {
        defaultPolygon()->tipologia = qint16(index);
        return;
    }
    bool changed = false;
    for (CTipoSolSpezRec* polygon : qAsConst(polygons)) {
        changed = changed || polygon->tipologia != index;
        polygon->tipologia = qint16(index);
        polygon->update();
    }
    if (changed)
        setWindowModified(true);
}

void MainWindow::on_checkBox_visualizzapoligoni_clicked(bool checked)
{
    if (visibiliPolDocfa != checked)
        setWindowModified(true);
    visibiliPolDocfa = checked;
    if (m_scene)
        m_scene->update();
}
