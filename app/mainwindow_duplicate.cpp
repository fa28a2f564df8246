// The duplication offsets and their switches, the copies of the selection
// ("Duplica") and its move ("Elabora") by them, on the active floor or on
// one the user chooses, and the expand/shrink of the selection.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QGraphicsTextItem>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

#include "Dialog/dialogduplicaelementi.h"
#include "Dialog/dialogespandiriduci.h"
#include "Dialog/dialogimpostazioneoffset.h"
#include "core/globaliunit.h"
#include "core/messagehook.h"
#include "core/utility.h"
#include "document/vista3d.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/elementkinds.h"
#include "elements/finituranuovi.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"
#include "scene/trasformaselezione.h"

namespace {

bool diTipo(const QGraphicsItem* item, int kind)
{
    return item && item->type() == QGraphicsItem::UserType + kind;
}

// A clone of e standing where e stands, on destination.
CTipiElementi* cloneSu(CTipiElementi* e, QGraphicsItem* item, CTipoLucRec* destination)
{
    CTipiElementi* c = e->newclone();
    auto* ci = dynamic_cast<QGraphicsItem*>(c);
    if (!ci)
        return nullptr;
    QGraphicsItem* parent = item->parentItem();
    if (parent && diTipo(parent->parentItem(), TYPE_DXFGRAPHICITEM)) {
        // An element of an imported drawing takes the drawing's turn and
        // scale, at its own place in the scene.
        const QTransform m = parent->parentItem()->transform();
        QTransform t;
        t.rotate(std::atan2(m.m12(), m.m11()) * 180 / M_PI);
        t.scale(std::hypot(m.m11(), m.m12()), std::hypot(m.m21(), m.m22()));
        const QPointF at = parent->mapToScene(item->pos());
        ci->setParentItem(destination);
        ci->setTransform(t);
        ci->setPos(destination ? destination->mapFromScene(at) : at);
    } else {
        ci->setParentItem(destination);
    }
    return c;
}

struct Offset
{
    qreal angolo = 0;
    qreal x = 0;
    qreal y = 0;
    qreal z = 0;
    qreal parallela = 0;
};

// The offsets given to a clone not in the history yet.
void applicaOffset(CTipiElementi* c, const Offset& o, bool parallelo, QPointF centre)
{
    auto* ci = dynamic_cast<QGraphicsItem*>(c);
    const auto oldFlags = ci->flags();
    ci->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    if (parallelo) {
        c->elaboraParallelo(o.parallela, false);
    } else {
        c->ruota(centre, o.angolo, false, true);
        c->trasla(o.x, o.y);
        c->traslaZ(o.z, false);
    }
    ci->setFlags(oldFlags);
    // A wall moved off its original leaves the walls that met it: its ends
    // are its own again, drawn whether or not a later fusion meets them.
    const bool spostato = parallelo ? o.parallela != 0 : (o.angolo != 0 || o.x != 0 || o.y != 0);
    if (auto* wall = dynamic_cast<CTipoMurRec*>(c); wall && spostato) {
        wall->setVis_Left(true);
        wall->setVis_Right(true);
    }
}

// Grips, labels and the add step of a clone; with labelsOnEvery a kind that
// takes none of its own gets them too.
void finisci(Documento* win, CTipiElementi* c, bool labelsOnEvery)
{
    auto* ci = dynamic_cast<QGraphicsItem*>(c);
    const FinituraNuovi::Riga* riga = FinituraNuovi::di(ci);
    c->setSelectableMovable();
    if (!riga || !riga->copiaSenzaManiglie)
        c->addHandles();
    if (riga && riga->finituraCopia)
        riga->finituraCopia(ci);
    if (labelsOnEvery || !riga || !riga->senzaEtichette)
        c->addLabels();
    win->pushUndoCommand(new AddCommand(ci, ci->scene(), ci->parentItem(), true));
}

// The wall meets the walls it reaches on its own floor: the floor's wall
// index gives them, so a big floor costs no more than a small one.
void fondiConVicini(CTipoMurRec* wall, bool senzaSelezionati)
{
    wall->setSelectableMovable();
    wall->selectItem();
    wall->recalculateOpeningPos();
    CTipoMurRec::aggiornaPos(wall);
    QList<QGraphicsItem*> near = CTipoMurRec::listaFusione(wall);
    if (senzaSelezionati) {
        near.erase(std::remove_if(near.begin(), near.end(),
                                  [wall](QGraphicsItem* w) { return w != wall && w->isSelected(); }),
                   near.end());
    }
    CTipoMurRec::fondiMuro(wall, near, false, -1);
}

// The floor asked for by the destination dialog titled title, then op onto
// it. The chosen floor becomes the active one only once something went
// onto it.
void suAltroPiano(MainWindow& w, const QString& title, bool (MainWindow::*op)(CTipoLucRec*))
{
    DialogDuplicaElementi dialog(&w, title);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int row = dialog.pianoScelto();
    if (row < 0 || row >= w.mainHdl.size())
        return;
    // The floors' new look and the grips of the selection the switch
    // drops come in one repaint, not in one after the other.
    w.setUpdatesEnabled(false);
    if ((w.*op)(w.mainHdl.at(row))) {
        w.pnAtt = row;
        w.aggiornaPiani(true);
    }
    w.setUpdatesEnabled(true);
}

} // namespace

void MainWindow::on_actionImpostazioni_Offset_triggered()
{
    DialogImpostazioneOffset dialog(this, gPOX.nRipetiOffset, gPOG.dupOffXCm, gPOG.dupOffYCm, gPOG.dupOffZCm,
                                    gPOG.dupOffAng, gPOF.dupOffParalleloCm, gPOF.elaboraParallelo);
    if (dialog.exec() != QDialog::Accepted)
        return;
    gPOG.dupOffXCm = dialog.tras_x();
    gPOG.dupOffYCm = dialog.tras_y();
    gPOG.dupOffZCm = dialog.tras_z();
    gPOG.dupOffAng = dialog.angle_rot();
    gPOF.dupOffParalleloCm = dialog.getTras_parallela();
    gPOX.nRipetiOffset = dialog.getN_rip();
}

void MainWindow::on_actionOffset_Coordinate_triggered(bool on)
{
    if (on) {
        gPOF.elaboraParallelo = false;
        ui->actionOffset_Parallelo->setChecked(false);
    }
    gPOG.offsetAttivo = on;
    aggiustaMenu(m_statoSelezione);
}

void MainWindow::on_actionOffset_Parallelo_triggered(bool on)
{
    if (on) {
        gPOF.elaboraParallelo = true;
        ui->actionOffset_Coordinate->setChecked(false);
    }
    gPOG.offsetAttivo = on;
    aggiustaMenu(m_statoSelezione);
}

void MainWindow::on_actionDuplica_triggered()
{
    // With no offset at all the copies would lie on their originals, unseen.
    if (!gPOG.offsetAttivo && gPOG.dupOffZCm == 0.0) {
        mostraMessaggioStato(tr("Nessun offset attivo: le copie cadrebbero sugli originali. "
                                "Attiva Offset Coordinate o Offset Parallelo"));
        return;
    }
    const bool interattiva = gPOG.elaborazioneInterattiva3D;
    gPOG.elaborazioneInterattiva3D = false;
    setUpdatesEnabled(false);
    duplicaSelToLuc(currentLayer());
    setUpdatesEnabled(true);
    gPOG.elaborazioneInterattiva3D = interattiva;
}

void MainWindow::on_actionElabora_triggered()
{
    // With the offsets off the selection would stay where it is.
    if (!gPOG.offsetAttivo) {
        mostraMessaggioStato(tr("Nessun offset attivo: attiva Offset Coordinate o Offset Parallelo"));
        return;
    }
    elaboraSelToLuc(currentLayer());
}

void MainWindow::on_actionDuplica_su_altro_piano_triggered()
{
    suAltroPiano(*this, tr("Duplicazione elementi"), &MainWindow::duplicaSelToLuc);
}

void MainWindow::on_actionElabora_su_altro_piano_triggered()
{
    suAltroPiano(*this, tr("Elaborazione elementi"), &MainWindow::elaboraSelToLuc);
}

void MainWindow::on_actionEsapndi_Riduci_triggered()
{
    DialogEspandiRiduci dialog(this, gPOF.valEspRidGen, m_statoSelezione == kOggetto);
    if (dialog.exec() != QDialog::Accepted || !m_scene)
        return;
    gPOF.valEspRidGen = dialog.espandi_riduci_val();
    espandiRiduciSelezioneCm(m_scene->listSelectedItem(true, false),
                             QPointF(dialog.espandi_riduci_val(), dialog.espandi_riduci_val_Y()));
    m_statoSelezione = verificaSelezione(false, false);
}

bool MainWindow::duplicaSelToLuc(CTipoLucRec* destination)
{
    const bool offset = gPOG.offsetAttivo;
    // The angle turns counter-clockwise on screen, as the y offset goes up
    // and the rotation dialog turns; the scene turns the other way.
    Offset o;
    o.angolo = offset ? -gPOG.dupOffAng : 0;
    o.y = offset ? -gPOG.dupOffYCm : 0;
    o.z = gPOG.dupOffZCm;
    const QPointF centre = gPOX.origineLocale ? QPointF(gPOF.origLocX, gPOF.origLocY) : QPointF();

    QList<CTipiElementi*> list = m_scene->listSelectedItem(false, false);
    if (list.isEmpty())
        list = m_scene->listSelectedItem(true, false);
    if (list.isEmpty()) {
        utility::alertMessage(tr("Attenzione! Non ci sono elementi selezionati!"));
        return false;
    }
    // A refusal of the offset is told once for the whole selection.
    const MessageHook::Raccolta unaVolta;
    undoStack->beginMacro(tr("Duplica"));
    QList<CTipiElementi*> pass = list;
    for (int n = 0; n < gPOX.nRipetiOffset; ++n) {
        o.x = offset ? gPOG.dupOffXCm : 0;
        o.parallela = offset ? gPOF.dupOffParalleloCm : 0;
        if (!offset)
            o.angolo = o.y = 0;
        QList<CTipiElementi*> copies;
        for (CTipiElementi* e : qAsConst(pass)) {
            auto* item = dynamic_cast<QGraphicsItem*>(e);
            if (!item || !item->parentItem())
                continue;
            const FinituraNuovi::Riga* riga = FinituraNuovi::di(item);
            if (riga && riga->senzaCopia)
                continue;
            CTipiElementi* c = nullptr;
            const FinituraNuovi::Riga* blocco = FinituraNuovi::di(item->parentItem()->parentItem());
            if (blocco && blocco->copieDeiNipotiSulPiano) {
                c = cloneSu(e, item, destination);
            } else if (riga && riga->restaAlContenitore && riga->restaAlContenitore(item)) {
                continue;
            } else {
                c = e->newclone();
                auto* ci = dynamic_cast<QGraphicsItem*>(c);
                if (!ci)
                    continue;
                ci->setZValue(item->zValue());
                if (riga && riga->copiaAccanto) {
                    const double avanti = riga->copiaAccanto(item, ci);
                    o.x += avanti;
                    o.parallela += avanti;
                } else {
                    ci->setParentItem(destination);
                }
            }
            if (!dynamic_cast<QGraphicsItem*>(c))
                continue;
            if (offset)
                applicaOffset(c, o, gPOF.elaboraParallelo, centre);
            finisci(this, c, false);
            copies.append(c);
        }
        pass = copies;
    }
    selezionaTutto = true;
    const bool moved = o.y != 0 || o.angolo != 0 || o.x != 0 || o.parallela != 0;
    for (CTipiElementi* c : qAsConst(pass)) {
        c->setSelectableMovable();
        c->selectItem();
        if (auto* wall = dynamic_cast<CTipoMurRec*>(c); wall && moved)
            fondiConVicini(wall, false);
    }
    selezionaTutto = false;
    undoStack->endMacro();
    m_list_currentSelection = m_scene->listSelectedItem(true, false);
    m_statoSelezione = verificaSelezione(false, false);
    return true;
}

bool MainWindow::elaboraSelToLuc(CTipoLucRec* destination)
{
    if (!gPOG.offsetAttivo)
        return false;
    const QList<CTipiElementi*> list = m_scene->listSelectedItem(false, false);
    if (list.isEmpty()) {
        utility::alertMessage(tr("Attenzione! Non ci sono elementi selezionati!"));
        return false;
    }
    // A refusal of the offset is told once for the whole selection.
    const MessageHook::Raccolta unaVolta;
    undoStack->beginMacro(tr("Elabora"));
    const int n = gPOX.nRipetiOffset;
    Offset o;
    o.angolo = -(n * gPOG.dupOffAng);
    o.x = n * gPOG.dupOffXCm;
    o.y = -(n * gPOG.dupOffYCm);
    o.z = n * gPOG.dupOffZCm;
    o.parallela = n * gPOF.dupOffParalleloCm;
    const QPointF centre = gPOX.origineLocale ? QPointF(gPOF.origLocX, gPOF.origLocY) : QPointF();

    QList<CTipiElementi*> sources;
    for (CTipiElementi* e : list) {
        auto* item = dynamic_cast<QGraphicsItem*>(e);
        if (!item || !item->parentItem())
            continue;
        const FinituraNuovi::Riga* riga = FinituraNuovi::di(item);
        const FinituraNuovi::Riga* holder = FinituraNuovi::di(item->parentItem());
        if ((holder && holder->figliNonElaborati) || (riga && riga->senzaCopia))
            continue;
        sources.append(e);
    }
    for (CTipiElementi* e : qAsConst(sources))
        pushUndoCommand(new DeleteCommand(dynamic_cast<QGraphicsItem*>(e)));
    QList<CTipiElementi*> made;
    selezionaTutto = true;
    for (CTipiElementi* e : qAsConst(sources)) {
        CTipiElementi* c = cloneSu(e, dynamic_cast<QGraphicsItem*>(e), destination);
        if (!c)
            continue;
        applicaOffset(c, o, gPOF.elaboraParallelo, centre);
        finisci(this, c, true);
        made.append(c);
        if (auto* wall = dynamic_cast<CTipoMurRec*>(c)) {
            // The walls that met the old one get their ends back.
            if (auto* old = dynamic_cast<CTipoMurRec*>(e))
                old->CancellaMuro(-1);
            fondiConVicini(wall, true);
        }
    }
    for (CTipiElementi* c : qAsConst(made)) {
        auto* ci = dynamic_cast<QGraphicsItem*>(c);
        if (!ci->scene() || c->deleted())
            continue;
        c->setSelectableMovable();
        c->selectItem();
        // The 3D view has no entry to render one frame yet: it shows the
        // new elements at its next frame.
        if (vista3D()->presente())
            c->update3D();
    }
    selezionaTutto = false;
    undoStack->endMacro();
    m_list_currentSelection = m_scene->listSelectedItem(true, false);
    m_statoSelezione = verificaSelezione(false, false);
    return true;
}
