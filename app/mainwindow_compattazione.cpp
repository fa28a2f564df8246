// The compaction of coaxial segments of the active floor, from the edit
// menu, and its question when Escape is pressed during it.
#include "mainwindow.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QUndoStack>

#include "Dialog/dialoginsparamcompattazione.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "scene/compattacommand.h"

namespace {

// Collects the floor's visible segments among its direct children; no floor gives an empty list.
// The same rule serves before and after the compaction, so the two counts can be compared.
QList<CTipoSegRec*> segmentiVisibili(CTipoLucRec* floor)
{
    QList<CTipoSegRec*> out;
    if (!floor)
        return out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child);
        if (seg && seg->isVisible())
            out << seg;
    }
    return out;
}

} // namespace

void MainWindow::compattaSegmentiCoassiali()
{
    DialogInsParamCompattazione dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The macro makes the whole compaction one undo step. No return may come between here and
    // endMacro, or later commands would end up inside it.
    undoStack->beginMacro(tr("Compatta segmenti coassiali"));
    QCoreApplication::processEvents();
    QList<QLineFEx> lines;
    const QList<CTipoSegRec*> before = segmentiVisibili(currentLayer());
    for (CTipoSegRec* seg : before)
        lines << seg->getLineaExScene();
    // An Escape pressed earlier must not count as a request to stop this run.
    setIsEscapePressed(false);
    CompattaCommand::Opzioni opzioni;
    opzioni.anchePunti = dialog.eliminaPunti();
    opzioni.ancheSovrapposti = dialog.eliminaPorzioniCoinc();
    opzioni.soloOmogenei = dialog.soloOmogenei();
    opzioni.soloPiano = dialog.soloStessoPiano();
    opzioni.precCm = dialog.getMaxDistEstremi();
    opzioni.angCoass = dialog.angoloTolleranza();
    CompattaCommand::compatta(this, lines, opzioni);
    // Only the size of the old list is used from here on, not its segments, which the compaction
    // may have taken out. From 200 segments to 150 the message reports 25 %.
    const int iniziali = before.size();
    const int finali = segmentiVisibili(currentLayer()).size();
    // An empty floor compresses nothing, rather than by "nan".
    const double compressione = iniziali > 0 ? 100.0 * (1.0 - double(finali) / iniziali) : 0.0;
    utility::alertMessage(tr("N° Segmenti iniziali:%1\n\nN° Segmenti finali:%2\n\nCompressione:%3 %")
                              .arg(iniziali)
                              .arg(finali)
                              .arg(compressione));
    undoStack->endMacro();
}

void MainWindow::on_actionCompattai_coassiali_segment_triggered()
{
    selezionaTutto = true;
    compattaSegmentiCoassiali();
    selezionaTutto = false;
}

bool MainWindow::chiediInterruzioneCompattazione()
{
    QMessageBox box(QMessageBox::Question, tr("Premuto esc"), tr("Vuoi interrompere il processo di compattazione?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    // Return and Escape both answer No, so a second Escape lets the compaction go on and stopping
    // takes a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
