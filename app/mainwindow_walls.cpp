/*
 * Carries the edits of the wall panel to the selected walls or, for several fields, to the default
 * wall when nothing is selected. A change of geometry never edits a wall in place: a changed copy
 * takes its place through a delete and an add on the undo stack, and the copy is then fused with
 * its neighbours again. Heights, levels and materials go through the scene's applicaProprieta,
 * while face visibility and inversion have commands of their own. The replacing edits read
 * m_list_currentSelection and must rebuild it at the end, since it still points at the replaced
 * walls.
 */
#include "mainwindow.h"

#include <QUndoStack>

#include <cmath>

#include "app/campodigitato.h"
#include "app/macroannulla.h"
#include "core/myformatter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/invertimuricommand.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"
#include "scene/visibilitafacciamurocommand.h"
#include "ui_mainwindow.h"

// Keeps the order of the selection. An item must pass both the cast and the type() test, so a
// class derived from the wall with a type of its own is left out. Duplicates are dropped because
// each wall returned here is replaced once; a second entry would produce a second copy.
QList<CTipoMurRec*> MainWindow::muriDellaSelezione() const
{
    QList<CTipoMurRec*> out;
    for (CTipiElementi* e : m_list_currentSelection) {
        auto* wall = dynamic_cast<CTipoMurRec*>(e);
        if (wall && wall->type() == CTipoMurRec::Type && !wall->deleted() && !out.contains(wall))
            out.append(wall);
    }
    return out;
}

// Puts an edited, selected copy in place of the wall and returns it. Two undo commands are pushed,
// so callers open a macro around it to make them one step. The old wall is hidden and marked
// deleted but not freed, as the delete command was given its pointer. Joints are not refitted
// here: that is left to the caller, once all its walls are replaced.
CTipoMurRec* MainWindow::sostituisciMuro(CTipoMurRec* wall, const std::function<void(CTipoMurRec*)>& modifica,
                                         QGraphicsItem* parent, bool etichettePrima)
{
    auto* copy = new CTipoMurRec(wall, parent);
    wall->setSelected(false);
    pushUndoCommand(new DeleteCommand(wall));
    wall->setDeleted(true);
    wall->hide();
    copy->setItemChangeSelection(false);
    // An empty std::function throws when called, so a caller may pass none and get a plain copy.
    if (modifica)
        modifica(copy);
    copy->setItemChangeSelection(true);
    copy->setSelectableMovable();
    copy->setSelected(true);
    if (etichettePrima) {
        copy->addLabels();
        copy->addHandles();
    } else {
        copy->addHandles();
        copy->addLabels();
    }
    pushUndoCommand(new AddCommand(copy, m_scene, copy->parentItem(), false));
    wall->removeFrom3D();
    return copy;
}

namespace {

// The cross product divided by the length is the distance of p from the endless line through the
// axis, not from the segment. For an axis from (0,0) to (10,0), the point (25,0) passes with
// distance 0, while (5,0.001) fails with 0.001. An axis of no length gives no direction and would
// divide by zero.
bool sullAsse(const QLineF& axis, QPointF p)
{
    const double length = axis.length();
    if (length <= 0)
        return false;
    const QPointF d = axis.p2() - axis.p1();
    const QPointF v = p - axis.p1();
    return std::fabs(d.x() * v.y() - d.y() * v.x()) / length < 1e-6;
}

} // namespace

// Fuses one copy and leaves selected whichever wall now stands for it. An estremo of 0 or 1 means
// one end, -1 both.
void MainWindow::fondiSelezionato(CTipoMurRec* copy, short estremo, bool senzaSuddivisione)
{
    // Taken before the fusion, which can leave copy deleted; the axis is then the only measure of
    // which wall replaced it.
    const QLineF axis = copy->getAxeScene();
    QList<QGraphicsItem*> near = CTipoMurRec::listaFusione(copy);
    // This index is -1 when the copy is not in its own list; the test on at below then keeps it
    // from being used.
    const int at = near.indexOf(copy);
    CTipoMurRec::fondiMuro(copy, near, senzaSuddivisione, estremo);
    // The fusion hands a wall it changes over to a working copy in the same
    // place of the list, which stays on the wall's axis: that one is what
    // the user had selected now.
    CTipoMurRec* result = copy;
    // A replacement counts only if it is a wall and both its ends lie on the old axis. Otherwise
    // result becomes null and nothing is selected, rather than a neighbour that the user did not
    // pick.
    if (copy->deleted() && at >= 0 && at < near.size()) {
        auto* other = qgraphicsitem_cast<CTipoMurRec*>(near.at(at));
        const QLineF otherAxis = other ? other->getAxeScene() : QLineF();
        result = other && sullAsse(axis, otherAxis.p1()) && sullAsse(axis, otherAxis.p2()) ? other : nullptr;
    }
    if (result && !result->deleted()) {
        result->setSelectableMovable();
        result->setItemChangeSelection(false);
        result->setSelected(true);
        result->setItemChangeSelection(true);
    }
}

// Works in full passes over the selection instead of finishing one wall at a time. With two joined
// walls A and B, both are replaced and both old ones have left their joints before the copy of A
// is fused, so it meets the copy of B and not the old wall.
void MainWindow::modificaGeometriaMuri(const QString& testo,
                                       const std::function<void(CTipoMurRec*)>& modifica, bool etichettePrima,
                                       bool senzaSuddivisione)
{
    const QList<CTipoMurRec*> walls = muriDellaSelezione();
    if (walls.isEmpty() || !m_scene)
        return;
    {
        // The inner block ends the life of the macro before the panel is filled again.
        const MacroAnnulla macro(this, testo, true);
        QList<CTipoMurRec*> copies;
        for (CTipoMurRec* wall : walls)
            copies.append(sostituisciMuro(wall, modifica, wall->parentItem(), etichettePrima));
        // The old walls leave their joints before the copies take new ones;
        // meanwhile the copies, lying where the old walls were, are no
        // neighbours to rebuild.
        for (CTipoMurRec* copy : qAsConst(copies))
            copy->setOnlyDeleted(true);
        // Done while the copies are still flagged by setOnlyDeleted; clearing the flag any earlier
        // would let them be taken for neighbours.
        for (CTipoMurRec* wall : walls)
            wall->CancellaMuro(-1);
        for (CTipoMurRec* copy : qAsConst(copies))
            copy->setOnlyDeleted(false);
        for (CTipoMurRec* copy : qAsConst(copies)) {
            // Fusing an earlier copy may already have deleted a later one, so the state is tested
            // again at each turn.
            if (copy->type() == CTipoMurRec::Type && !copy->deleted())
                fondiSelezionato(copy, -1, senzaSuddivisione);
        }
        m_list_currentSelection = m_scene->listSelectedItem(false, false);
        verificaSelezione(false, false);
    }
    riempiPannello(kMuroPanel);
}

void MainWindow::on_lineEdit_spessoreMuro_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::reale(ui->lineEdit_spessoreMuro, FormatLunghezza(), 0, 1e99, value))
        return;
    // With nothing selected the value goes straight to the default wall, with no undo step.
    if (m_statoSelezione == kNessuna) {
        defaultWall()->setSpessP(value / 2, value / 2);
        return;
    }
    modificaGeometriaMuri(tr("Modifica spessore"), [value](CTipoMurRec* copy) {
        // The thickness is split evenly over the two sides: 30 is set as 15 and 15.
        copy->setSpessP(value / 2, value / 2);
        copy->refreshSelectionPolygon(-1);
    });
}

void MainWindow::on_lineEdit_lunghezzamuro_editingFinished()
{
    // A wall of no length has no direction to grow along.
    double value = 0;
    if (!CampoDigitato::positivo(ui->lineEdit_lunghezzamuro, FormatLunghezza(), 1e99, value))
        return;
    if (m_statoSelezione == kNessuna)
        return;
    // The row says what stays put: 0 keeps end 2, 2 keeps the middle, any other row keeps end 1.
    // For a wall from 0 to 100 shortened to 60, row 0 starts at 100 - 60 = 40 and ends at 100. Row
    // 2 starts at 100 - 80 = 20 and ends at 80, still centred on 50. Otherwise it runs from 0 to
    // 60.
    const int row = ui->comboBox_estremodamodificare->currentIndex();
    modificaGeometriaMuri(
        tr("Modifica lunghezza"),
        [value, row](CTipoMurRec* copy) {
            const QLineF axis = copy->getAxeScene();
            const double length = axis.length();
            // A wall without length is left as it is, since the unit vector below would divide by
            // zero.
            if (length > 0) {
                const QPointF a = axis.p1();
                const QPointF u = (axis.p2() - a) / length;
                QPointF start = a;
                if (row == 0) {
                    start = a + (length - value) * u;
                    const QGraphicsItem* parent = copy->parentItem();
                    // pos() is in the parent's coordinates, so the scene shift has to be
                    // converted. Subtracting two mapped points cancels the parent's own offset and
                    // leaves only the movement.
                    const QPointF shift =
                        parent ? parent->mapFromScene(start) - parent->mapFromScene(a) : start - a;
                    copy->setPosNoSignal(copy->pos() + shift);
                } else if (row == 2) {
                    start = a + (length - (value + length) / 2) * u;
                }
                // Has to follow the move above: mapFromScene depends on the item's position, and
                // points mapped earlier would be carried along with it.
                copy->setLine(QLineF(copy->mapFromScene(start), copy->mapFromScene(start + value * u)));
            }
            copy->refreshSelectionPolygon(-1);
            copy->updateOpening();
        },
        true);
}

void MainWindow::on_lineEdit_angolomuro_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::reale(ui->lineEdit_angolomuro, FormatAngle(), -1e99, 1e99, value))
        return;
    const int row = ui->comboBox_estremodamodificare->currentIndex();
    modificaGeometriaMuri(
        tr("Modifica angolo"),
        [value, row](CTipoMurRec* copy) {
            // This line is in item coordinates, unlike the scene axis used for the length.
            QLineF line = copy->line();
            if (row == 0) {
                // End 2 stays: the axis runs from it towards end 1 at the angle.
                const QPointF oldP2 = line.p2();
                // QLineF::setAngle turns the line about its first point and keeps the length. The
                // angle is wanted from end 2 towards end 1, the opposite direction, hence the half
                // turn: 90 typed becomes -90 from end 1, which is 90 seen from end 2.
                line.setAngle(value - 180);
                // The turn has moved end 2, so the whole item is shifted back by that amount. In
                // an unrotated item with ends (0,0) and (100,0), typing 90 puts end 2 at (0,100);
                // delta is (100,-100), which brings it back to (100,0). Both points must be mapped
                // before the position changes.
                const QPointF delta = copy->mapToParent(oldP2) - copy->mapToParent(line.p2());
                copy->setLine(line);
                copy->setPosNoSignal(copy->pos() + delta);
            } else {
                line.setAngle(value);
                copy->setLine(line);
            }
            copy->refreshSelectionPolygon(-1);
            copy->updateOpening();
            copy->updateInfissi();
            const QVector<CTipoAperturaRec*> openings = copy->getListOpening();
            for (CTipoAperturaRec* opening : openings)
                opening->addLabels();
        },
        true, row != 0);
}

void MainWindow::on_comboBox_estremodamodificare_activated(int)
{
    riempiPannello(kMuroPanel);
}

namespace {

// A per-end value of end 1, copied to end 2 when "Copia su estr. 2" asks.
template <typename F1, typename F2>
void valoreEstremo1(MainWindow* w, QLineEdit* field, QLineEdit* twin, double min, const QString& text,
                    F1 first, F2 second)
{
    double value = 0;
    if (!CampoDigitato::reale(field, w->FormatLunghezza(), min, 1e99, value) || !w->scene())
        return;
    // Holds the changes of both ends, so one undo takes back the pair.
    const MacroAnnulla macro(w, text);
    first(value);
    if (w->ui->checkBox_copiasu2->isChecked()) {
        // Setting the text from code does not emit editingFinished, so the handler of the second
        // field does not run and its value is applied directly below.
        twin->setText(field->text());
        second(value);
    }
}

} // namespace

void MainWindow::on_lineEdit_altezzaMuro_1_editingFinished()
{
    valoreEstremo1(
        this, ui->lineEdit_altezzaMuro_1, ui->lineEdit_altezzaMuro_2, -1e99, tr("Altezza Muro"),
        [this](double v) { m_scene->applicaProprieta(Proprieta::AltezzaMuro1, v); },
        [this](double v) { m_scene->applicaProprieta(Proprieta::AltezzaMuro2, v); });
}

void MainWindow::on_lineEdit_quotaMuro_1_editingFinished()
{
    valoreEstremo1(
        this, ui->lineEdit_quotaMuro_1, ui->lineEdit_quotaMuro_2, -1e99, tr("Quota Muro"),
        [this](double v) { m_scene->applicaProprieta(Proprieta::QuotaMuro1, v); },
        [this](double v) { m_scene->applicaProprieta(Proprieta::QuotaMuro2, v); });
}

void MainWindow::on_lineEdit_distMaxIntersezione_1_editingFinished()
{
    valoreEstremo1(
        this, ui->lineEdit_distMaxIntersezione_1, ui->lineEdit_distMaxIntersezione_2, -1e99,
        tr("Dist Max Intersezione"),
        [this](double v) { m_scene->applicaProprieta(Proprieta::DistMaxInters1, v); },
        [this](double v) { m_scene->applicaProprieta(Proprieta::DistMaxInters2, v); });
}

void MainWindow::on_lineEdit_altezzaMuro_2_editingFinished()
{
    double value = 0;
    if (CampoDigitato::reale(ui->lineEdit_altezzaMuro_2, FormatLunghezza(), -1e99, 1e99, value) && m_scene)
        m_scene->applicaProprieta(Proprieta::AltezzaMuro2, value);
}

void MainWindow::on_lineEdit_quotaMuro_2_editingFinished()
{
    double value = 0;
    if (CampoDigitato::reale(ui->lineEdit_quotaMuro_2, FormatLunghezza(), -1e99, 1e99, value) && m_scene)
        m_scene->applicaProprieta(Proprieta::QuotaMuro2, value);
}

void MainWindow::on_lineEdit_distMaxIntersezione_2_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::reale(ui->lineEdit_distMaxIntersezione_2, FormatLunghezza(), 0, 1e99, value)
        || !m_scene)
        return;
    const MacroAnnulla macro(this, tr("Dist Max Intersezione"));
    m_scene->applicaProprieta(Proprieta::DistMaxInters2, value);
}

void MainWindow::on_lineEdit_distMaxAggancio_1_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::reale(ui->lineEdit_distMaxAggancio_1, FormatLunghezza(), 0, 1e99, value))
        return;
    // The copy to end 2 holds for the default wall as well as for a selection, so it is read
    // before the two cases part.
    const bool both = ui->checkBox_copiasu2->isChecked();
    if (both)
        ui->lineEdit_distMaxAggancio_2->setText(ui->lineEdit_distMaxAggancio_1->text());
    if (m_statoSelezione == kNessuna) {
        defaultWall()->setEpsAgg(0, value);
        if (both)
            defaultWall()->setEpsAgg(1, value);
        return;
    }
    // Tested before the macro is opened, so that a selection without walls opens none.
    if (muriDellaSelezione().isEmpty())
        return;
    const MacroAnnulla macro(this, tr("Distanza Aggancio Muro"));
    // The distance takes effect by fusing the walls again: -1 covers both ends, 0 only the first.
    forzaFusioneUNDO(both ? -1 : 0, true, value);
}

void MainWindow::on_lineEdit_distMaxAggancio_2_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::reale(ui->lineEdit_distMaxAggancio_2, FormatLunghezza(), 0, 1e99, value))
        return;
    if (m_statoSelezione == kNessuna) {
        defaultWall()->setEpsAgg(1, value);
        return;
    }
    if (muriDellaSelezione().isEmpty())
        return;
    const MacroAnnulla macro(this, tr("Distanza Aggancio Muro"));
    forzaFusioneUNDO(1, true, value);
}

void MainWindow::on_pushButton_Forza_Fusione_1_clicked()
{
    // With false as second argument the walls keep their own snap distances and the last 0 is not
    // used.
    forzaFusioneUNDO(0, false, 0);
}

void MainWindow::on_pushButton_Forza_Fusione_2_clicked()
{
    forzaFusioneUNDO(1, false, 0);
}

// Replaces the selected walls and fuses the copies again at one end, or at both for -1, setting a
// new snap distance first if asked. Each copy finishes on the current floor, whatever parent the
// old wall had. Without a floor, a scene or a selected wall nothing is changed.
void MainWindow::forzaFusioneUNDO(short estremo, bool impostaAggancio, double aggancio)
{
    if (m_statoSelezione == kNessuna || !m_scene || !currentLayer())
        return;
    const QList<CTipoMurRec*> walls = muriDellaSelezione();
    if (walls.isEmpty())
        return;
    const MacroAnnulla macro(this, tr("Fusione Muri"), true);
    // The copies wait on the overlay sheet, out of each other's fusion,
    // until their turn comes.
    QList<CTipoMurRec*> copies;
    for (CTipoMurRec* wall : walls) {
        copies.append(sostituisciMuro(
            wall,
            [estremo, impostaAggancio, aggancio](CTipoMurRec* copy) {
                if (!impostaAggancio)
                    return;
                // Together the two tests cover the three cases: 0 passes only this one, 1 only the
                // next, and -1 passes both.
                if (estremo != 1)
                    copy->setEpsAgg(0, aggancio);
                if (estremo != 0)
                    copy->setEpsAgg(1, aggancio);
            },
            overlayLayer ? static_cast<QGraphicsItem*>(overlayLayer) : wall->parentItem()));
    }
    for (CTipoMurRec* copy : qAsConst(copies)) {
        // A copy used up by the fusion of an earlier one is passed over.
        if (copy->type() != CTipoMurRec::Type || copy->deleted())
            continue;
        copy->setItemChangeSelection(false);
        copy->refreshSelectionPolygon(estremo);
        copy->updateHandles();
        // The copy joins the floor just before its own fusion, so it meets the copies already
        // placed but not those still waiting.
        copy->changeParentItem(currentLayer());
        copy->setSelected(true);
        copy->setItemChangeSelection(true);
        fondiSelezionato(copy, estremo);
    }
    m_list_currentSelection = m_scene->listSelectedItem(false, false);
    verificaSelezione(false, false);
}

void MainWindow::on_checkBox_muro_alto_clicked(bool checked)
{
    if (m_statoSelezione == kNessuna) {
        defaultWall()->setAlto(checked);
        ui->comboBox_spessoreMuro->setCurrentIndex(checked ? defaultWall()->spessore() : 1);
        riempiPannello(kMuroPanel);
        return;
    }
    // A tall wall takes the pen of the default wall, a low one pen 1. The value is worked out once
    // and captured, so all copies get the same.
    const int pen = checked ? defaultWall()->spessore() : 1;
    modificaGeometriaMuri(tr("Alto/Basso"), [checked, pen](CTipoMurRec* copy) {
        copy->setAlto(checked);
        copy->setPenSpessore(pen);
        copy->recalculateOpeningPos();
    });
}

void MainWindow::on_comboBox_spessoreMuro_currentIndexChanged(int row)
{
    // Qt reports row -1 when a combo box loses its current row, as when it is cleared; that is no
    // choice of pen.
    if (row < 0)
        return;
    if (m_statoSelezione == kNessuna)
        defaultWall()->setPenSpessore(row);
    else
        changeWidthSelection(row);
}

namespace {

// The default wall is changed directly, without an undo step. Selected walls go into a single
// command, so one undo restores them all. This list comes from the scene's selection, not from
// m_list_currentSelection.
void visibilitaFaccia(MainWindow* w, VisibilitaFacciaMuroCommand::Faccia face, bool visible)
{
    if (!w->scene())
        return;
    if (w->m_statoSelezione == kNessuna) {
        VisibilitaFacciaMuroCommand::imposta(w->defaultWall(), face, visible);
        return;
    }
    QList<CTipoMurRec*> walls;
    const QList<QGraphicsItem*> selected = w->scene()->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (item->type() == CTipoMurRec::Type)
            walls.append(static_cast<CTipoMurRec*>(item));
    }
    if (!walls.isEmpty())
        w->pushUndoCommand(new VisibilitaFacciaMuroCommand(walls, face, visible, w));
}

} // namespace

void MainWindow::on_checkBox_vis_esterno_clicked(bool checked)
{
    visibilitaFaccia(this, VisibilitaFacciaMuroCommand::Esterno, checked);
}

void MainWindow::on_checkBox_vis_sopra_clicked(bool checked)
{
    visibilitaFaccia(this, VisibilitaFacciaMuroCommand::Sopra, checked);
}

void MainWindow::on_checkBox_vis_interno_clicked(bool checked)
{
    visibilitaFaccia(this, VisibilitaFacciaMuroCommand::Interno, checked);
}

void MainWindow::on_checkBox_vis_sotto_clicked(bool checked)
{
    visibilitaFaccia(this, VisibilitaFacciaMuroCommand::Sotto, checked);
}

void MainWindow::on_checkBox_vis_ext1_clicked(bool checked)
{
    visibilitaFaccia(this, VisibilitaFacciaMuroCommand::Estremo1, checked);
}

void MainWindow::on_checkBox_vis_ext2_clicked(bool checked)
{
    visibilitaFaccia(this, VisibilitaFacciaMuroCommand::Estremo2, checked);
}

namespace {

void materialeFaccia(MainWindow* w, int face, int row)
{
    if (row < 0 || !w->scene())
        return;
    // Row 0 means no material and passes null on purpose, which clears the face; a row without an
    // entry in materiale gives null too. Only a negative row is ignored.
    CTipoMateriale* material = row > 0 ? w->materiale.value(row, nullptr) : nullptr;
    // The face number is an offset from the outer face's property: 0 outer, 1 top, 2 inner, 3
    // bottom, 4 the ends.
    w->scene()->applicaProprieta(TabellaProprieta::parte(Proprieta::MaterialeMuroEsterno, face), material);
    w->usaRenderOneFrame();
}

} // namespace

void MainWindow::on_comboBox_materialeMuroEsterno_currentIndexChanged(int row)
{
    materialeFaccia(this, 0, row);
}

void MainWindow::on_comboBox_materialeMuroSopra_currentIndexChanged(int row)
{
    materialeFaccia(this, 1, row);
}

void MainWindow::on_comboBox_materialeMuroInterno_currentIndexChanged(int row)
{
    materialeFaccia(this, 2, row);
}

void MainWindow::on_comboBox_materialeMuroSotto_currentIndexChanged(int row)
{
    materialeFaccia(this, 3, row);
}

void MainWindow::on_comboBox_materialeMuroEstremi_currentIndexChanged(int row)
{
    materialeFaccia(this, 4, row);
}

void MainWindow::on_pushButton_invertimuro_clicked()
{
    switchWalls(this);
}

// A free function that takes the window, so it can be called without the panel's button. All
// selected walls go into one command and are inverted and undone together.
void switchWalls(MainWindow* window)
{
    if (!window || !window->scene())
        return;
    QList<CTipoMurRec*> walls;
    const QList<QGraphicsItem*> selected = window->scene()->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (item->type() == CTipoMurRec::Type)
            walls.append(static_cast<CTipoMurRec*>(item));
    }
    if (walls.isEmpty())
        return;
    window->pushUndoCommand(new InvertiMuriCommand(walls, window));
}

// Replaces each selected wall lying under or over a selected roof by a copy fitted to it. The
// pairs are gathered first and the scene is changed only afterwards, so a selection that gives no
// pair ends with a message and no undo step.
void MainWindow::muriSopraSottoFalda(bool above)
{
    if (!m_scene)
        return;
    QList<CTipoMurRec*> walls;
    QList<CTipoSolSpezRec*> roofs;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (item->type() == CTipoMurRec::Type)
            walls.append(static_cast<CTipoMurRec*>(item));
        else if (item->type() == CTipoSolSpezRec::Type)
            roofs.append(static_cast<CTipoSolSpezRec*>(item));
    }
    // Each wall takes the first roof whose outline holds its axis.
    QList<QPair<CTipoMurRec*, CTipoSolSpezRec*>> work;
    for (CTipoMurRec* wall : qAsConst(walls)) {
        for (CTipoSolSpezRec* roof : qAsConst(roofs)) {
            const QPolygonF outline = roof->getScenePolygon();
            const QLineF axis = wall->getAxeScene();
            // Only the midpoint of the axis is tested. A wall from x = 0 to 10 belongs to a roof
            // that ends at x = 6, because its middle at 5 is inside, although one end sticks out.
            if (outline.containsPoint(axis.center(), Qt::OddEvenFill)) {
                work.append({wall, roof});
                // One roof per wall: a second match would replace the same wall twice. Qt returns
                // selected items in no particular order, so where roofs overlap the choice does
                // not follow the order of clicking.
                break;
            }
        }
    }
    if (work.isEmpty()) {
        if (roofs.isEmpty())
            mostraMessaggioStato(tr("Non ci sono solai o tetti selezionati"));
        else if (walls.isEmpty())
            mostraMessaggioStato(tr("Non ci sono muri selezionati"));
        else
            mostraMessaggioStato(tr("Nessun muro selezionato sta entro un solaio o tetto selezionato"));
        return;
    }
    // The state is read once and kept in the pointer, so endMacro is called exactly when
    // beginMacro was.
    QUndoStack* stack = sospendiUndoRedo() ? nullptr : undoStack;
    if (stack)
        stack->beginMacro(above ? tr("Adegua muri sopra falda") : tr("Adegua muri sotto falda"));
    for (const auto& pair : qAsConst(work)) {
        CTipoMurRec* wall = pair.first;
        auto* fitted = new CTipoMurRec(wall, wall->parentItem());
        fitted->SubMuriSottotetto(pair.second, above);
        fitted->setSelectableMovable();
        fitted->addHandles();
        // Undo runs backwards: the fitted copy is taken out first, then the old wall returns.
        pushUndoCommand(new DeleteCommand(wall));
        pushUndoCommand(new AddCommand(fitted, m_scene, fitted->parentItem(), false));
    }
    if (stack)
        stack->endMacro();
}
