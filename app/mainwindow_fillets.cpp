// The main window's commands that join and cut two segments or walls at the
// crossing of their lines and round the corner between them.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QUndoStack>

#include "Dialog/dialoginputvalue.h"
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

namespace {

// The two selected elements of the kind, in the order the scene lists them.
template <typename T>
bool coppia(Scene* scene, T* out[2])
{
    int n = 0;
    if (!scene)
        return false;
    for (QGraphicsItem* item : scene->listSelectedItemPrincipali()) {
        if (T* e = qgraphicsitem_cast<T*>(item)) {
            if (n == 2)
                return false;
            out[n++] = e;
        }
    }
    return n == 2;
}

// The run of wall pieces is built with the interactive 3D updating off:
// each wall reaches the 3D view once, through its add command.
template <typename F>
void senza3DInterattivo(MainWindow* w, F run)
{
    const bool interattivo = w->gPOG.elaborazioneInterattiva3D;
    w->gPOG.elaborazioneInterattiva3D = false;
    run();
    w->gPOG.elaborazioneInterattiva3D = interattivo;
}

// After a fillet made with the 3D view held: the two walls, and the walls
// of their floors that have no body yet (the arc's), in the 3D view.
void aggiornaMuri3D(MainWindow* w, CTipoMurRec* const (&muri)[2])
{
    if (!w->ogre3D())
        return;
    QList<QGraphicsItem*> walls;
    for (CTipoMurRec* wall : muri) {
        if (!wall)
            continue;
        walls << wall;
        if (QGraphicsItem* floor = wall->parentItem())
            for (QGraphicsItem* child : floor->childItems())
                if (auto* other = qgraphicsitem_cast<CTipoMurRec*>(child);
                    other && !other->get3DOgreModel() && !walls.contains(other))
                    walls << other;
    }
    w->ogre3D()->updateWalls(walls);
}

} // namespace

void MainWindow::fineCongiuntaRaccordo()
{
    m_statoSelezione = verificaSelezione(false, false);
    if (m_scene)
        m_list_currentSelection = m_scene->listSelectedItem(true, false);
}

void MainWindow::congiungiTaglia(bool cancellaSpezzoni)
{
    const TipoSelezioneMultipla kind = verificaSelezione(false, false);
    CTipoMurRec* muri[2] = {nullptr, nullptr};
    CTipoSegRec* segmenti[2] = {nullptr, nullptr};
    if (kind == kSoloDueMuri && coppia(m_scene, muri))
        SubCongiungiTaglia(muri, cancellaSpezzoni, this);
    else if (kind == kSoloDueSegmenti && coppia(m_scene, segmenti))
        SubCongiungiTaglia(segmenti, cancellaSpezzoni, this);
    else
        utility::alertMessage(tr("Devi selezionare 2 muri o due segmenti"));
    fineCongiuntaRaccordo();
}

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
    CTipoSegRec* segmenti[2] = {nullptr, nullptr};
    CTipoMurRec* muri[2] = {nullptr, nullptr};
    if (kind == kSoloDueMuri && coppia(m_scene, muri)) {
        senza3DInterattivo(this, [&] { SubGeneraRaccordoCircolare(muri); });
        aggiornaMuri3D(this, muri);
    } else if (kind == kSoloDueSegmenti && coppia(m_scene, segmenti)) {
        segmenti[0]->OrdinaEstremi();
        segmenti[1]->OrdinaEstremi();
        SubGeneraRaccordoCircolare(segmenti);
    } else {
        utility::alertMessage(tr("Devi selezionare 2 muri o due segmenti"));
    }
    fineCongiuntaRaccordo();
}

void MainWindow::on_toolButton_raccordaRaggio_clicked()
{
    const TipoSelezioneMultipla kind = verificaSelezione(false, false);
    CTipoSegRec* segmenti[2] = {nullptr, nullptr};
    CTipoMurRec* muri[2] = {nullptr, nullptr};
    if (kind == kSoloDueMuri && coppia(m_scene, muri)) {
        if (chiediRaggioRaccordo()) {
            senza3DInterattivo(this,
                               [&] { SubGeneraRaccordoCircolareRaggio(muri, gPOF.raggioRaccordoCircCm); });
            aggiornaMuri3D(this, muri);
        }
    } else if (kind == kSoloDueSegmenti && coppia(m_scene, segmenti)) {
        if (chiediRaggioRaccordo() && raccordoRaggioAmmesso(segmenti, gPOF.raggioRaccordoCircCm)) {
            // The fillet works on copies: one undo brings the old segments
            // back as they were, their ends in their own order.
            undoStack->beginMacro(tr("Raccordo circolare"));
            CTipoSegRec* copie[2] = {nullptr, nullptr};
            for (int i = 0; i < 2; ++i) {
                CTipoSegRec* old = segmenti[i];
                copie[i] = new CTipoSegRec(old, old->parentItem());
                copie[i]->setMyDocument(this);
                pushUndoCommand(new DeleteCommand(old));
                pushUndoCommand(new AddCommand(copie[i], m_scene, old->parentItem(), true));
                copie[i]->addHandles();
                copie[i]->setSelectableMovable();
                copie[i]->OrdinaEstremi();
            }
            SubGeneraRaccordoCircolareRaggio(copie, gPOF.raggioRaccordoCircCm);
            undoStack->endMacro();
        }
    } else {
        utility::alertMessage(tr("Devi selezionare 2 muri o due segmenti"));
    }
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
    if (verificaSelezione(false, false) != kSoloDueSegmenti || !coppia(m_scene, segmenti)) {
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
    CTipoSegRec* segmento = nullptr;
    CTipoArcoRec* arco = nullptr;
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
