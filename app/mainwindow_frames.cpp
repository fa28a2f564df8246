// The frames of doors and windows: the parametric frame command, the
// replacement of a frame by a rebuilt one and the detaching of a frame's
// object, each an undo step.
#include "mainwindow.h"

#include <memory>

#include <QUndoStack>

#include "Dialog/dialogparametriinfissi.h"
#include "app/macroannulla.h"
#include "core/utility.h"
#include "elements/creainfisso.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/addcommand.h"
#include "scene/applicaoggetto.h"
#include "scene/deletecommand.h"
#include "scene/scambiainfissocommand.h"
#include "scene/scene.h"

namespace {

// The frame's items for a delete command: its object first, for the 3D.
QList<QGraphicsItem*> conOggetto(CTipoInfissoRec* frame)
{
    QList<QGraphicsItem*> items;
    if (CTipoObjRec* object = frame->idOggetto())
        items.append(object);
    items.append(frame);
    return items;
}

// The opening a frame item belongs to.
CTipoAperturaRec* aperturaDi(CTipoInfissoRec* frame)
{
    QGraphicsItem* parent = frame ? frame->parentItem() : nullptr;
    return parent && parent->type() == CTipoAperturaRec::Type ? static_cast<CTipoAperturaRec*>(parent) : nullptr;
}

} // namespace

QList<CTipoAperturaRec*> MainWindow::apertureSelezionate()
{
    if (!m_scene)
        return {};
    m_list_currentSelection = m_scene->listSelectedItem(true, false);
    return apertureDellaSelezione();
}

void MainWindow::on_actionInfissi_finestre_triggered()
{
    const QList<CTipoAperturaRec*> openings = apertureSelezionate();
    if (openings.isEmpty()) {
        utility::alertMessage(tr("Non ci sono aperture selezionate. Seleziona almeno una finestra o una porta"));
        return;
    }
    // The dialog edits a model of its own: the one window's frame, when it
    // has one, stays as it is until its replacement is in the undo step.
    CTipoInfissoRec* own = openings.size() == 1 ? openings.first()->infisso() : nullptr;
    CTipoInfissoRec model(own, this, nullptr);
    DialogParametriInfissi dialog(&model, this);
    if (dialog.exec() == QDialog::Accepted) {
        // The step opens with the first frame built: sizes refused for every
        // window leave no step behind.
        std::unique_ptr<MacroAnnulla> macro;
        for (CTipoAperturaRec* opening : openings) {
            CTipoInfissoRec* old = opening->infisso();
            CTipoInfissoRec* frame = infissoParametrico(opening, &model);
            if (!frame)
                continue;
            if (!macro)
                macro = std::make_unique<MacroAnnulla>(this, tr("Infisso parametrico"), true);
            registraInfisso(opening, old, frame);
        }
    }
    usaRenderOneFrame();
}

void MainWindow::on_toolButton_parametrico_clicked()
{
    on_actionInfissi_finestre_triggered();
}

CTipoInfissoRec* MainWindow::infissoParametrico(CTipoAperturaRec* opening, CTipoInfissoRec* model)
{
    CTipoInfissoRec* before = opening->infisso();
    auto* frame = new CTipoInfissoRec(model, this, opening);
    frame->SetTipo(CTipoInfissoRec::kParametrico);
    opening->setInfisso(frame);
    creaInfisso(opening, true);
    if (frame->idOggetto())
        return frame;
    // Refused (its message told why): the opening keeps what it had.
    opening->setInfisso(before);
    if (frame->scene())
        frame->scene()->removeItem(frame);
    delete frame;
    if (before)
        opening->update3D();
    return nullptr;
}

bool MainWindow::creaNuovoInfisso(CTipoAperturaRec* opening, CTipoInfissoRec* model)
{
    if (!opening || !model || !m_scene)
        return false;
    CTipoInfissoRec* old = opening->infisso();
    CTipoInfissoRec* frame = infissoParametrico(opening, model);
    if (!frame)
        return false;
    registraInfisso(opening, old, frame);
    return true;
}

void MainWindow::registraInfisso(CTipoAperturaRec* opening, CTipoInfissoRec* old, CTipoInfissoRec* frame)
{
    // The old frame and its object stay, hidden, with the step that
    // replaced them. The opening names its frame first, so that undo names
    // the old one last, when it is back.
    pushUndoCommand(new ScambiaInfissoCommand(opening, old, frame));
    if (old)
        pushUndoCommand(new DeleteCommand(conOggetto(old)));
    pushUndoCommand(new AddCommand(frame, m_scene, opening, false));
    pushUndoCommand(new AddCommand(frame->idOggetto(), m_scene, frame, false));
}

void MainWindow::aggiornaInfisso(CTipoAperturaRec* opening, CTipoInfissoRec* frame)
{
    if (!opening || !frame)
        return;
    if (frame->tipo() == CTipoInfissoRec::kApplicaInfisso) {
        // A fitted body is fitted again to the new opening.
        ApplicaOggetto::AggiornaApplicaInfisso(aperturaDi(frame), opening);
        opening->update3D();
        return;
    }
    if (frame->tipo() != CTipoInfissoRec::kParametrico)
        return;
    // The opening may hold a copy of the old frame, made with it; it goes
    // before it was ever shown.
    CTipoInfissoRec* copied = opening->infisso();
    if (copied && copied != frame) {
        opening->setInfisso(nullptr);
        if (CTipoObjRec* object = copied->idOggetto())
            object->removeFrom3D();
        if (copied->scene())
            copied->scene()->removeItem(copied);
        delete copied;
    }
    CTipoInfissoRec* rebuilt = infissoParametrico(opening, frame);
    if (!rebuilt) {
        // Refused: the opening keeps the old frame's body as it was.
        if (copied && copied != frame) {
            auto* kept = new CTipoInfissoRec(frame, this, opening);
            kept->setTransform(frame->transform());
            if (CTipoObjRec* object = frame->idOggetto()) {
                auto* body = new CTipoObjRec(object, kept, this);
                body->setTransform(object->transform());
                body->setSelectableMovable();
                kept->setIdOggetto(body);
            }
            opening->setInfisso(kept);
        }
        return;
    }
    CTipoObjRec* old = frame->idOggetto();
    CTipoObjRec* built = rebuilt->idOggetto();
    // Across the wall where the old one was.
    if (old && built)
        built->setPosNoSignal(QPointF(built->pos().x(), old->pos().y()));
    if (old && aperturaDi(frame) != opening)
        old->removeFrom3D();
    opening->update3D();
}

bool MainWindow::staccaInfisso(CTipoInfissoRec* frame)
{
    CTipoAperturaRec* opening = aperturaDi(frame);
    CTipoObjRec* object = frame ? frame->idOggetto() : nullptr;
    CTipoLucRec* floor = currentLayer();
    if (!opening || !object || !floor || !m_scene)
        return false;
    // A free copy where the object stands; the frame and its object stay,
    // hidden, with the step.
    const QTransform toFloor = object->itemTransform(floor);
    auto* free = new CTipoObjRec(object, floor, this);
    free->setTransform(QTransform(toFloor.m11(), toFloor.m12(), toFloor.m21(), toFloor.m22(), 0, 0));
    free->setPosNoSignal(QPointF(toFloor.dx(), toFloor.dy()));
    free->addHandles();
    free->addLabels();
    free->setSelectableMovable();
    object->setSelected(false);
    pushUndoCommand(new ScambiaInfissoCommand(opening, frame, nullptr));
    pushUndoCommand(new DeleteCommand(conOggetto(frame)));
    pushUndoCommand(new AddCommand(free, m_scene, floor, false));
    return true;
}

void MainWindow::staccaInfissi(bool ancheAperture)
{
    if (!m_scene)
        return;
    QList<CTipoInfissoRec*> frames;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        CTipoInfissoRec* frame = nullptr;
        if (item->type() == CTipoAperturaRec::Type && ancheAperture)
            frame = static_cast<CTipoAperturaRec*>(item)->infisso();
        else if (item->parentItem() && item->parentItem()->type() == CTipoInfissoRec::Type)
            frame = static_cast<CTipoInfissoRec*>(item->parentItem());
        CTipoAperturaRec* opening = aperturaDi(frame);
        if (frame && frame->idOggetto() && opening && opening->infisso() == frame && !frames.contains(frame))
            frames.append(frame);
    }
    if (frames.isEmpty()) {
        mostraMessaggioStato(tr("Seleziona un infisso da staccare"));
        return;
    }
    {
        const MacroAnnulla macro(this, tr("Stacca infisso"));
        for (CTipoInfissoRec* frame : qAsConst(frames))
            staccaInfisso(frame);
    }
    m_list_currentSelection = m_scene->listSelectedItem(true, false);
    usaRenderOneFrame();
}

void MainWindow::on_pushButton_staccainfisso_clicked()
{
    staccaInfissi(true);
}

void MainWindow::on_actionIsoipse_triggered()
{
    staccaInfissi(false);
}
