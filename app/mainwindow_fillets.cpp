// The main window's commands that join and cut two segments or walls at the
// crossing of their lines and round the corner between them.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QUndoStack>

#include "Dialog/dialoginputvalue.h"
#include "app/azioniselezione.h"
#include "app/raccordicoppia.h"
#include "core/utility.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "geometry3d/ogre3dwin.h"
#include "scene/addcommand.h"
#include "scene/congiungitaglia.h"
#include "scene/deletecommand.h"
#include "scene/raccordi.h"
#include "scene/scene.h"

// Joins, cuts and rounds pairs of selected elements. The commands first have verificaSelezione
// classify the selection; the join, automatic fillet and radius fillet then look up a
// RaccordiCoppia::Modo for that kind and let it do the work, while the parabola and segment-arc
// commands accept one kind only and call their own SubGenera routine. A radius typed by the user
// travels through gPOF.raggioRaccordoCircCm. Since the work may change what is selected, this
// method then reads the selection state and list again.
void MainWindow::fineCongiuntaRaccordo()
{
    m_statoSelezione = verificaSelezione(false, false);
    if (m_scene)
        m_list_currentSelection = m_scene->listSelectedItem(true, false);
}

void MainWindow::congiungiTaglia(bool cancellaSpezzoni)
{
    const TipoSelezioneMultipla kind = verificaSelezione(false, false);
    // The Modo is null for a kind of selection that has no join, so it is tested before use. A
    // null Modo and one that returns false end in the same message, and the selection is read
    // again in either case.
    const RaccordiCoppia::Modo* modo = AzioniSelezione::di(kind).raccordi;
    if (!modo || !modo->congiungiTaglia(*this, cancellaSpezzoni))
        utility::alertMessage(tr("Devi selezionare 2 muri o due segmenti"));
    fineCongiuntaRaccordo();
}

// Returns true only after storing a radius greater than zero. On cancel or a refused value
// gPOF.raggioRaccordoCircCm keeps the previous radius, which is also what the dialog proposes next
// time.
bool MainWindow::chiediRaggioRaccordo()
{
    DialogInputValue dialog(this, tr("Raggio Raccordo"), gPOF.raggioRaccordoCircCm);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!(dialog.getvalue() > 0)) {
        utility::alertMessage(tr("Il raggio del raccordo deve essere maggiore di zero"));
        return false;
    }
    gPOF.raggioRaccordoCircCm = dialog.getvalue();
    return true;
}

void MainWindow::on_toolButton_CongiungiTaglia_clicked()
{
    congiungiTaglia(false);
}

void MainWindow::on_toolButton_CongiunziTagliaElimina_clicked()
{
    congiungiTaglia(true);
}

void MainWindow::on_actionCongiungi_e_taglia_triggered()
{
    // A shown palette button presses for the eye and its click runs the
    // join; with the palette on another page the join runs at once.
    if (ui->toolButton_CongiungiTaglia->isVisible())
        ui->toolButton_CongiungiTaglia->animateClick(100);
    else
        congiungiTaglia(false);
}

void MainWindow::on_actionCongiungi_e_elimina_triggered()
{
    if (ui->toolButton_CongiunziTagliaElimina->isVisible())
        ui->toolButton_CongiunziTagliaElimina->animateClick(100);
    else
        congiungiTaglia(true);
}

void MainWindow::on_toolButton_raccorda_clicked()
{
    const TipoSelezioneMultipla kind = verificaSelezione(false, false);
    const RaccordiCoppia::Modo* modo = AzioniSelezione::di(kind).raccordi;
    if (!modo || !modo->raccorda(*this))
        utility::alertMessage(tr("Devi selezionare 2 muri o due segmenti"));
    fineCongiuntaRaccordo();
}

void MainWindow::on_toolButton_raccordaRaggio_clicked()
{
    const TipoSelezioneMultipla kind = verificaSelezione(false, false);
    const RaccordiCoppia::Modo* modo = AzioniSelezione::di(kind).raccordi;
    // The question is handed over as a function, so the Modo decides when to ask it. Its result
    // says only whether to go on; the radius itself is left in gPOF.raggioRaccordoCircCm.
    if (!modo || !modo->raccordaRaggio(*this, [this] { return chiediRaggioRaccordo(); }))
        utility::alertMessage(tr("Devi selezionare 2 muri o due segmenti"));
    fineCongiuntaRaccordo();
}

void MainWindow::on_actionRaccorda_con_arco_automatico_triggered()
{
    on_toolButton_raccorda_clicked();
}

void MainWindow::on_actionRaccorda_con_arco_e_raggio_triggered()
{
    on_toolButton_raccordaRaggio_clicked();
}

void MainWindow::on_actionRaccorda_con_parabola_triggered()
{
    CTipoSegRec* segmenti[2] = {nullptr, nullptr};
    // The kind is tested first, so dueSegmenti is called only for a selection of two segments, and
    // the array is used only once it has reported success.
    if (verificaSelezione(false, false) != kSoloDueSegmenti
        || !RaccordiCoppia::dueSegmenti(m_scene, segmenti)) {
        mostraMessaggioStato(tr("Seleziona due segmenti da raccordare con una parabola"));
        return;
    }
    segmenti[0]->OrdinaEstremi();
    segmenti[1]->OrdinaEstremi();
    SubGeneraRaccordoParabolico(segmenti, gPOE.maxSegSpezzata);
    fineCongiuntaRaccordo();
}

void MainWindow::on_actionRaccordo_segmento_arco_triggered()
{
    if (verificaSelezione(false, false) != kSoloArcoSegmento || !m_scene) {
        mostraMessaggioStato(tr("Seleziona un segmento e un arco da raccordare"));
        return;
    }
    // Both stay null until the loop finds them. They are tested before chiediRaggioRaccordo, so
    // the user is not asked for a radius that could not be used.
    CTipoSegRec* segmento = nullptr;
    CTipoArcoRec* arco = nullptr;
    // Sorted by type, so it does not matter which of the two was selected first.
    for (QGraphicsItem* item : m_scene->listSelectedItemPrincipali()) {
        if (auto* s = qgraphicsitem_cast<CTipoSegRec*>(item))
            segmento = s;
        else if (auto* a = qgraphicsitem_cast<CTipoArcoRec*>(item))
            arco = a;
    }
    // The segment keeps the order of its ends: the fillet moves the one
    // nearer the arc, whichever it is.
    if (segmento && arco && chiediRaggioRaccordo())
        SubGeneraRaccordoArcoSeg(segmento, arco, gPOF.raggioRaccordoCircCm);
    fineCongiuntaRaccordo();
}
