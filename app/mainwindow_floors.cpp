// The main window's floors: visibility, dimming, stacking and selectability
// of the floor sheets, and the 3D refresh hook the elements rely on.

#include "mainwindow.h"

#include <QGuiApplication>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QUndoStack>
#include <QWindow>

#include <algorithm>

#include "core/myformatter.h"
#include "core/utility.h"
#include "document/vista3d.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipotxtrec.h"
#include "geometry3d/ogre3dwin.h"
#include "myapplication.h"
#include "scene/deletelayer.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"
#include "app/panels/pannellielementi.h"
#include "scene/tabellaproprieta.h"

namespace {

// z values of the sheets: the active floor above all, its background just
// below it, every other floor its own index.
constexpr qreal kZPianoAttivo = 1e4;
constexpr qreal kZSfondo = 9999;
constexpr qreal kOpacitaAttenuata = 0.2;

// In Qt, enabling a parent does not reach children that were disabled on their own. Clearing that
// state on each child lets them follow the floor when it is enabled.
void enableChildren(CTipoLucRec* floor)
{
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children)
        child->setEnabled(true);
}

} // namespace

// The active floor's number, names and level on the palette and status bar.
void MainWindow::mostraPianoAttivo(CTipoLucRec* active)
{
    // The active floor must not be null; aggiornaPiani checks it before calling.
    const QString name = active->getNomeLuc();
    // Names of up to ten characters are shown whole. A longer one keeps its first eight: "Piano
    // terreno" becomes "Piano te..".
    ui->toolButton_piani->setText(name.size() > 10 ? name.left(8) + QStringLiteral("..") : name);
    ui->toolButton_pnAtt->setText(QStringLiteral("%1").arg(pnAtt + 1));
    ui->toolButton_pnAtt->setToolTip(name);
    if (quotaLabel)
        quotaLabel->setText(tr("Quota ") + FormatLunghezza()->formatReal(active->getQuotaLuc()));
    if (currentLayerLabel)
        currentLayerLabel->setText(name);
}

// Brings the sheets in line with the floor options. Each floor first gets a plain state, which the
// options then override; the active floor's background is set after the loop, so that its values
// prevail. With recalculate the floors' own visibility is applied again as well; some cases show
// or hide a floor without it.
void MainWindow::aggiornaPiani(bool recalculate)
{
    const bool selAll = gPOG.selezionasuTuttiPiani;
    // Does nothing when all floors are selectable, since the selection may then lie on any of
    // them. Otherwise the list, the scene and the state are emptied together so that they keep
    // agreeing.
    auto clearSelection = [this, selAll]() {
        if (selAll)
            return;
        m_list_currentSelection.clear();
        if (m_scene)
            m_scene->clearSelection();
        m_statoSelezione = kNessuna;
    };
    clearSelection();
    if (mainHdl.isEmpty())
        return;

    auto ensureInScene = [this](CTipoLucRec* floor) {
        if (m_scene && !floor->scene())
            m_scene->addItem(floor);
    };

    const int A = pnAtt;
    for (int i = 0; i < mainHdl.size(); ++i) {
        CTipoLucRec* floor = mainHdl.at(i);
        if (!floor)
            continue;
        const bool lcVis = floor->getLcVis();
        ensureInScene(floor);
        floor->setOpacity(1.0);
        // The starting point: other floors react only if selection works on all floors. The
        // branches below enable the active one.
        floor->setEnabled(selAll);
        if (recalculate)
            floor->setVisibile(lcVis);
        // With five floors and pnAtt 2 the values are 0, 1, 10000, 3 and 4.
        floor->setZValue(i == A ? kZPianoAttivo : qreal(i));

        if (gPOG.visSoloPnAtt) {
            clearSelection();
            // In this mode the floors' own visibility flag is not consulted: the active floor is
            // shown even if its flag is off, and the others are hidden even if theirs is on.
            if (i == A) {
                floor->setOpacity(1.0);
                enableChildren(floor);
                floor->setEnabled(true);
                floor->setVisibile(true);
            } else {
                floor->setVisibile(false);
            }
            // The tick only mirrors the option; with signals blocked, setting it does not set off
            // the action's handlers in the middle of the loop.
            const QSignalBlocker blocker(ui->actionSolo_piano_attivo);
            ui->actionSolo_piano_attivo->setChecked(true);
        } else {
            if (i == A && lcVis) {
                floor->setOpacity(1.0);
                floor->setEnabled(true);
                floor->setVisibile(true);
            } else if (gPOG.pnAttenuati && lcVis) {
                ensureInScene(floor);
                if (recalculate)
                    floor->setVisibile(true);
                // Dimmed floors keep the enabled state given above, so they can still be picked
                // when selection covers all floors.
                floor->setOpacity(kOpacitaAttenuata);
            }
            // Two cases meet here: the active floor under pnAttVisAut, shown even if its flag is
            // off, and any visible floor when dimming is off. A dimmed floor matches neither this
            // nor the next test, so it keeps its 0.2. An active floor with its flag off and no
            // pnAttVisAut falls to the last branch and is hidden.
            if ((i == A && gPOG.pnAttVisAut) || (lcVis && !gPOG.pnAttenuati)) {
                ensureInScene(floor);
                if (i == A && gPOG.pnAttVisAut) {
                    enableChildren(floor);
                    floor->setEnabled(true);
                    floor->setVisibile(true);
                }
                if (recalculate)
                    floor->setVisibile(true);
                floor->setOpacity(1.0);
            } else if (!lcVis) {
                floor->setEnabled(false);
                floor->setVisibile(false);
            }
        }
        // Must follow the branches above, as it copies the enabled state they settled.
        floor->acceptMouseLayer(floor->isEnabled());
    }

    CTipoLucRec* active = currentLayer();
    if (active) {
        const int b = active->getIxSfondo();
        // The background is kept as an index, which can outlast the floor it named: 5 in a drawing
        // of three floors is reset to -1, meaning none.
        if (active->getSfondoVis() && b >= mainHdl.size()) {
            active->setIxSfondo(-1);
            active->setSfondoVis(false);
        } else if (b >= 0 && b < mainHdl.size() && mainHdl.at(b)) {
            CTipoLucRec* background = mainHdl.at(b);
            // Replaces the index value given in the loop, lifting this sheet over the other floors
            // but leaving it under the active one at 10000.
            background->setZValue(kZSfondo);
            background->setEnabled(selAll);
            background->setOpacity(gPOG.pnAttenuati ? kOpacitaAttenuata : 1.0);
            if (!background->isVisible()) {
                background->setVisibile(true);
                ensureInScene(background);
            }
        }
        // Repeated outside the loop because the active floor must take the mouse even if the loop
        // left it disabled.
        active->acceptMouseLayer(true);
        mostraPianoAttivo(active);
    }

    usaRenderOneFrame();
    if (m_scene)
        m_scene->update();
}

// Asks the 3D window for a new frame, provided the view is present and interactive updating is on.
// The result is false in every case, so it does not tell whether a frame was requested.
bool MainWindow::usaRenderOneFrame()
{
    if (vista3D()->presente() && m_mainOgre3D && gPOG.elaborazioneInterattiva3D)
        m_mainOgre3D->requestUpdate();
    return false;
}

void MainWindow::renderSeCambiato()
{
    // Only a view that reports nothing new to show stops here; without m_ogreApp the decision is
    // left to the checks in usaRenderOneFrame.
    if (m_ogreApp && !m_ogreApp->daMostrare())
        return;
    usaRenderOneFrame();
}

// Returns false, with nothing changed, for an index out of range, an empty entry or the only
// floor. Otherwise the floor is hidden and marked as deleted, not destroyed: it passes to the undo
// command together with its position n.
bool MainWindow::cancellaPiano(int n)
{
    if (n < 0 || n >= mainHdl.size() || !mainHdl.at(n))
        return false;
    // A drawing always keeps one floor to draw on.
    if (mainHdl.size() <= 1) {
        utility::alertMessage(tr("Non è possibile cancellare l'unico piano del disegno."));
        return false;
    }
    CTipoLucRec* floor = mainHdl.at(n);
    floor->setVisibile(false);
    floor->hide();
    floor->setDeleted(true);
    pushUndoCommand(new DeleteLayer(floor, m_scene, n));
    return true;
}

// Next and previous floor; with Ctrl and a selection the buttons size the
// selected texts by one point instead.
void MainWindow::stepPiano(int step)
{
    // If the selection holds no text, the method goes on and changes floor even with Ctrl held.
    if ((QGuiApplication::keyboardModifiers() & Qt::ControlModifier) && m_statoSelezione != kNessuna) {
        bool anyText = false;
        const QList<QGraphicsItem*> selected = m_scene->selectedItems();
        for (QGraphicsItem* item : selected) {
            if (!qgraphicsitem_cast<CTipoTxtRec*>(item))
                continue;
            auto* text = static_cast<CTipoTxtRec*>(item);
            QFont font = text->font();
            // The size never drops below one point: 1.5 with a step of -1 would give 0.5 and
            // becomes 1.0.
            font.setPointSizeF(std::max(1.0, font.pointSizeF() + step));
            TabellaProprieta::dai(Proprieta::Font, this, text, font);
            anyText = true;
        }
        if (selected.size() == 1)
            PannelliElementi::riempiTesto(this);
        if (anyText)
            return;
    }
    if (mainHdl.isEmpty())
        return;
    const int count = mainHdl.size();
    // Wraps at both ends. In C++ the remainder of a negative number is negative, so count is added
    // before the second remainder: with four floors, 0 and -1 give 3, while 3 and 1 give 0.
    pnAtt = ((pnAtt + step) % count + count) % count;
    aggiornaPiani(false);
}

void MainWindow::on_toolButton_piano_up_clicked()
{
    stepPiano(1);
}

void MainWindow::on_toolButton_piano_down_clicked()
{
    stepPiano(-1);
}

void MainWindow::on_actionPiano_successivo_triggered()
{
    // Goes through the button, so the press is seen and the button's click handler does the step.
    ui->toolButton_piano_up->animateClick(100);
}

void MainWindow::on_actionPiano_precedente_triggered()
{
    ui->toolButton_piano_down->animateClick(100);
}

// --- layers of imported blocks ---

namespace {

CTipoLucRec* layerOfRow(QTableWidget* table, int row)
{
    // The layer's pointer is kept as void* in the second column. The cast back checks nothing, so
    // whoever fills the table must store exactly a CTipoLucRec*; a missing cell gives null.
    QTableWidgetItem* cell = table->item(row, 1);
    return cell ? static_cast<CTipoLucRec*>(cell->data(Qt::UserRole).value<void*>()) : nullptr;
}

// The drawing page puts a check box over the first cell of each row; a row
// without one keeps the tick in the cell's item.
QCheckBox* boxOfRow(QTableWidget* table, int row)
{
    return qobject_cast<QCheckBox*>(table->cellWidget(row, 0));
}

// The box wins over the cell's item. Without either the result is false and ticked is left
// untouched, so callers must test the result first.
bool tickOfRow(QTableWidget* table, int row, bool& ticked)
{
    if (QCheckBox* box = boxOfRow(table, row)) {
        ticked = box->isChecked();
        return true;
    }
    if (QTableWidgetItem* check = table->item(row, 0)) {
        ticked = check->checkState() == Qt::Checked;
        return true;
    }
    return false;
}

// Ticks every row; the layers change only with the refresh button.
void tickAll(QTableWidget* table, bool on)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QCheckBox* box = boxOfRow(table, row)) {
            // Keeps the box from announcing the change, so that handlers tied to it do not run row
            // by row.
            const QSignalBlocker quiet(box);
            box->setChecked(on);
        } else if (QTableWidgetItem* check = table->item(row, 0)) {
            check->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
}

} // namespace

void MainWindow::myItemPressed(QTableWidgetItem* item)
{
    // Only the tick column counts. Unlike the buttons that tick all rows, a press here changes its
    // layer at once.
    if (!item || item->column() != 0)
        return;
    bool ticked = false;
    CTipoLucRec* layer = layerOfRow(ui->tableWidget, item->row());
    if (layer && tickOfRow(ui->tableWidget, item->row(), ticked))
        layer->setVisibile(ticked);
}

void MainWindow::on_pushButton_aggiornalayers_clicked()
{
    // Rows without a layer or without a tick are passed over, and their visibility stays as it
    // was.
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        bool ticked = false;
        CTipoLucRec* layer = layerOfRow(ui->tableWidget, row);
        if (layer && tickOfRow(ui->tableWidget, row, ticked))
            layer->setVisibile(ticked);
    }
}

void MainWindow::on_pushButton_tuttivisibili_clicked()
{
    tickAll(ui->tableWidget, true);
}

void MainWindow::on_pushButton_tuttiinvisibili_clicked()
{
    tickAll(ui->tableWidget, false);
}

void MainWindow::mostraNomePiano(const QString& name)
{
    ui->toolButton_pnAtt->setToolTip(name);
}
