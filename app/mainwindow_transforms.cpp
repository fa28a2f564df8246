// The transforms of the selection, the active floor and the whole drawing,
// the origin commands and the palette's quick turns and flips: each asks
// its values, then transforms at once or leaves the scene waiting for the
// click that gives the centre.
#include "mainwindow.h"
#include "document/bloccoselezione.h"
#include "ui_mainwindow.h"

#include <algorithm>

#include <QGraphicsView>
#include <QUndoStack>

#include "Dialog/dialogdeforma.h"
#include "Dialog/dialoginverti.h"
#include "Dialog/dialogrototrasla.h"
#include "Dialog/dialogruota.h"
#include "Dialog/dialogtrasla.h"
#include "core/messagehook.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/elementkinds.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scene/trasformaselezione.h"

namespace {

// A point cloud turns about the plan point as a 3D centre, y up.
Ogre::Vector3 centroCloud(QPointF p)
{
    return Ogre::Vector3(float(p.x()), 0.f, float(p.y()));
}

// It scales and mirrors about the plan point it is given, like the other
// elements: its 3D argument there is an offset, and none is wanted.
const Ogre::Vector3 kSenzaScarto = Ogre::Vector3::ZERO;

} // namespace

QPointF MainWindow::origineTrasformazioni(bool locale) const
{
    return locale ? QPointF(gPOF.origLocX, gPOF.origLocY) : QPointF();
}

QRectF MainWindow::riquadroSelezione() const
{
    QRectF box;
    if (!m_scene)
        return box;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    for (QGraphicsItem* item : selected)
        box = box.united(item->sceneBoundingRect());
    return box;
}

void MainWindow::perOgniPiano(const QString& text, const std::function<void(CTipoLucRec*)>& op)
{
    if (!m_scene || !undoStack)
        return;
    const bool any = std::any_of(mainHdl.cbegin(), mainHdl.cend(),
                                 [](CTipoLucRec* floor) { return floor && !floor->listItem().isEmpty(); });
    m_scene->clearSelection();
    if (!any)
        return;
    const bool saved = selezionaTutto;
    selezionaTutto = true;
    undoStack->beginMacro(text);
    for (CTipoLucRec* floor : qAsConst(mainHdl)) {
        if (!floor)
            continue;
        // A disabled floor takes the transform too, and stays disabled.
        const bool enabled = floor->isEnabled();
        floor->setEnabled(true);
        op(floor);
        {
            // The whole floor let go at once: the list is emptied after,
            // not looked through for each element.
            BloccoSelezione block(this);
            block.allaFine([this] {
                m_list_currentSelection.clear();
                m_statoSelezione = kNessuna;
            });
            m_scene->clearSelection();
        }
        floor->setEnabled(enabled);
    }
    undoStack->endMacro();
    selezionaTutto = saved;
    m_list_currentSelection.clear();
    m_statoSelezione = kNessuna;
}

void MainWindow::attendiClick(Mode mode)
{
    if (!m_scene)
        return;
    m_scene->previousMode = m_scene->sceneMode;
    m_scene->setMode(mode);
    switch (mode) {
    case kSetClickMouseRotation: m_scene->setRotateCursor(); break;
    case kSetClickMouseReversal: m_scene->setInvertiCursor(); break;
    case kSetClickMouseDeformation: m_scene->setDeformaCursor(); break;
    case kSetClickMouseRototrasla_1: m_scene->setRototrasla_1Cursor(); break;
    case kSetStretch: m_scene->setStretchCursor(); break;
    default: break;
    }
}

bool MainWindow::chiediOrigineGlobale()
{
    MessageHook::Message question;
    question.text = tr("Riposizionamento origine \"Globale\"?");
    question.informative =
        tr("Di solito è sufficiente riposizionare l'origine \"locale\".\nOperazione non è annullabile.");
    return MessageHook::ask(question);
}

bool MainWindow::prendiRotazioneDisegno()
{
    const bool pending = m_rotazioneDisegnoInAttesa;
    m_rotazioneDisegnoInAttesa = false;
    return pending;
}

void MainWindow::aggiornaPosOggetto(CTipoObjRec* obj)
{
    if (!obj)
        return;
    const QList<QGraphicsItem*> children = obj->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(child))
            polygon->aggiornaPos();
    }
}

void MainWindow::ingoreTransormationHdl()
{
    qCDebug(lcTraccia) << "Start ingoreTransormationHdl";
    if (m_scene) {
        const QList<QGraphicsItem*> all = m_scene->items();
        for (QGraphicsItem* item : all) {
            if (ElementKinds::is(item, TYPE_HANDLE))
                item->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        }
    }
    qCDebug(lcTraccia) << "Fine ingoreTransormationHdl";
}

// --- the selection, else the active floor ---

void MainWindow::on_actionTrasla_triggered()
{
    DialogTrasla dialog(this, true);
    if (dialog.exec() != QDialog::Accepted || !m_scene)
        return;
    const bool saved = selezionaTutto;
    selezionaTutto = true;
    if (m_statoSelezione == kNessuna) {
        if (CTipoLucRec* floor = currentLayer())
            traslaSelezioneCm(floor->listItem(), dialog.valueX(), dialog.valueY(), dialog.valueZ(), false, false);
        m_scene->clearSelection();
        m_list_currentSelection.clear();
    } else {
        traslaSelezioneCm(m_scene->listSelectedItem(true, false), dialog.valueX(), dialog.valueY(),
                          dialog.valueZ(), true, dialog.trasVertex());
    }
    selezionaTutto = saved;
}

bool MainWindow::chiediRotazione(bool disegno, QPointF& centre, double& angle)
{
    DialogRuota dialog(this, gPOX.origineLocale);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    angle = m_tmpdoubleVal1 = dialog.angle();
    if (dialog.clickMouse()) {
        // The click turns the selection, or every floor, about itself.
        m_rotazioneDisegnoInAttesa = disegno;
        attendiClick(kSetClickMouseRotation);
        return false;
    }
    centre = origineTrasformazioni(dialog.isLocal());
    return true;
}

void MainWindow::on_actionRuota_triggered()
{
    QPointF centre;
    double angle = 0;
    if (!chiediRotazione(false, centre, angle))
        return;
    if (m_statoSelezione == kNessuna)
        ruotaPianoCm(currentLayer(), centre, centroCloud(centre), angle);
    else
        ruotaSelezioneCm(m_list_currentSelection, centre, centroCloud(centre), angle);
}

void MainWindow::on_actionInverti_triggered()
{
    const bool none = m_statoSelezione == kNessuna;
    DialogInverti dialog(this, gPOX.origineLocale, none);
    if (dialog.exec() != QDialog::Accepted || !m_scene)
        return;
    // The dialog's "X" reflects in the x axis, which negates y.
    m_tmpboolVal2 = dialog.asseX();
    m_tmpboolVal1 = dialog.asseY();
    switch (dialog.tipoInv()) {
    case 1: attendiClick(kSetClickMouseReversal); return;
    case 2: {
        const QPointF centre = riquadroSelezione().center();
        invertiSelezioneCm(m_scene->listSelectedItem(true, false), centre, kSenzaScarto, dialog.asseY(),
                           dialog.asseX());
        return;
    }
    default: break;
    }
    const QPointF origin = origineTrasformazioni(dialog.isLocal());
    if (none)
        invertiPianoCm(currentLayer(), origin, kSenzaScarto, dialog.asseY(), dialog.asseX());
    else
        invertiSelezioneCm(m_scene->listSelectedItem(true, false), origin, kSenzaScarto, dialog.asseY(),
                           dialog.asseX());
}

void MainWindow::on_actionDeforma_triggered()
{
    const bool none = m_statoSelezione == kNessuna;
    DialogDeforma dialog(this, gPOX.origineLocale, none);
    if (dialog.exec() != QDialog::Accepted || !m_scene)
        return;
    const bool saved = selezionaTutto;
    selezionaTutto = true;
    m_tmpdoubleVal1 = dialog.coef_X();
    m_tmpdoubleVal2 = dialog.coef_Y();
    m_tmpdoubleVal3 = dialog.coef_Z();
    if (dialog.tipoDef() == 1) {
        attendiClick(kSetClickMouseDeformation);
    } else {
        QPointF centre = origineTrasformazioni(dialog.isLocal());
        QList<CTipiElementi*> list;
        if (dialog.tipoDef() == 2)
            centre = riquadroSelezione().center();
        if (none && dialog.tipoDef() != 2)
            list = currentLayer() ? currentLayer()->listItem() : QList<CTipiElementi*>();
        else
            list = m_scene->listSelectedItem(true, false);
        aggiornaSubito3D = false;
        deformaSelezioneCm(list, centre, kSenzaScarto, dialog.coef_X(), dialog.coef_Y(), dialog.coef_Z());
        if (none) {
            m_scene->clearSelection();
            m_list_currentSelection.clear();
        }
        aggiornaSubito3D = true;
        usaRenderOneFrame();
    }
    selezionaTutto = saved;
}

void MainWindow::on_actionRototrasla_triggered()
{
    rotoTraslaInteroDisegno = false;
    DialogRototrasla dialog(this);
    if (dialog.exec() != QDialog::Accepted || !m_scene)
        return;
    listaPerRototrala4Punti = m_scene->listSelectedItem(true, false);
    if (dialog.is4click()) {
        m_tmpboolVal1 = dialog.scaled();
        attendiClick(kSetClickMouseRototrasla_1);
        return;
    }
    const QPointF centre = dialog.centerRot() + dialog.traslation();
    if (m_statoSelezione == kNessuna)
        rototraslaPianoCm(currentLayer(), centre, dialog.traslation(), dialog.angle(), dialog.scale());
    else
        rototraslaSelezioneCm(listaPerRototrala4Punti, centre, dialog.traslation(), dialog.angle(),
                              dialog.scale());
}

void MainWindow::on_actionStira_Piano_Attivo_triggered()
{
    attendiClick(kSetStretch);
    const QString trace = tr("Traccia linea orizzontale o verticale");
    if (GraphicsView* plan = view()) {
        plan->setToolTip(trace);
        plan->setToolTipDuration(3000);
    }
    mostraMessaggioStato(trace);
}

// --- every floor ---

void MainWindow::on_actionTrasla_disegno_triggered()
{
    // A height here would go nowhere: the drawing moves in plan.
    DialogTrasla dialog(this, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    perOgniPiano(tr("Trasla disegno"), [&](CTipoLucRec* floor) {
        traslaSelezioneCm(floor->listItem(), dialog.valueX(), dialog.valueY(), 0, false, false);
    });
}

void MainWindow::on_actionRuota_disegno_triggered()
{
    QPointF centre;
    double angle = 0;
    if (!chiediRotazione(true, centre, angle))
        return;
    const bool saved = selezionaTutto;
    selezionaTutto = true;
    ruotaDisegnoCm(this, centre, centroCloud(centre), angle);
    selezionaTutto = saved;
    m_statoSelezione = kNessuna;
}

void MainWindow::on_actionInverti_disegno_triggered()
{
    DialogInverti dialog(this, gPOX.origineLocale, true);
    dialog.disableClickMouse();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QPointF origin = origineTrasformazioni(dialog.isLocal());
    perOgniPiano(tr("Inverti disegno"), [&](CTipoLucRec* floor) {
        invertiPianoCm(floor, origin, kSenzaScarto, dialog.asseY(), dialog.asseX());
    });
}

void MainWindow::on_actionDeforma_disegno_triggered()
{
    // The drawing scales about the origin: no click, no centre of a selection.
    DialogDeforma dialog(this, gPOX.origineLocale, true);
    dialog.disableClickMouse();
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_tmpdoubleVal1 = dialog.coef_X();
    m_tmpdoubleVal2 = dialog.coef_Y();
    m_tmpdoubleVal3 = dialog.coef_Z();
    const QPointF origin = origineTrasformazioni(dialog.isLocal());
    perOgniPiano(tr("Deforma disegno"), [&](CTipoLucRec* floor) {
        deformaSelezioneCm(floor->listItem(), origin, kSenzaScarto, dialog.coef_X(), dialog.coef_Y(),
                           dialog.coef_Z());
    });
}

void MainWindow::on_actionRototrasla_disegno_triggered()
{
    rotoTraslaInteroDisegno = false;
    DialogRototrasla dialog(this);
    if (dialog.exec() != QDialog::Accepted || !m_scene)
        return;
    listaPerRototrala4Punti = m_scene->listSelectedItem(true, false);
    if (dialog.is4click()) {
        m_tmpboolVal1 = dialog.scaled();
        rotoTraslaInteroDisegno = true;
        attendiClick(kSetClickMouseRototrasla_1);
        return;
    }
    const QPointF centre = dialog.centerRot() + dialog.traslation();
    perOgniPiano(tr("Roto-trasla disegno"), [&](CTipoLucRec* floor) {
        rototraslaPianoCm(floor, centre, dialog.traslation(), dialog.angle(), dialog.scale());
    });
}

// --- the origins ---

void MainWindow::on_actionSetOrigineGlobale_triggered()
{
    if (!m_scene)
        return;
    // A second choice before the click gives the tool back.
    if (m_scene->sceneMode == kSetOrigin) {
        m_scene->setMode(m_scene->previousMode);
    } else {
        m_scene->previousMode = m_scene->sceneMode;
        m_scene->setMode(kSetOrigin);
    }
    if (ui)
        ui->actionSetOrigineGlobale->setChecked(m_scene->sceneMode == kSetOrigin);
}

void MainWindow::on_actionSetOrigineLocale_triggered()
{
    if (ui)
        gPOX.origineLocale = ui->actionSetOrigineLocale->isChecked();
    if (m_scene)
        m_scene->invalidate(m_scene->sceneRect(), QGraphicsScene::AllLayers);
}

void MainWindow::on_actionTranslaOrigGlobale_triggered()
{
    DialogTrasla dialog(this, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // One step for the whole drawing: undoing floor by floor would leave
    // the floors displaced against each other.
    perOgniPiano(tr("Trasla origine"), [&](CTipoLucRec* floor) {
        traslaPianoCm(floor, -dialog.valueX(), -dialog.valueY());
    });
    aggiornaModello3D();
}

void MainWindow::on_actionTranslaOrigLocale_triggered()
{
    DialogTrasla dialog(this, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    gPOF.origLocX += dialog.valueX();
    gPOF.origLocY += dialog.valueY();
    // The origin's marks repaint where it now is.
    if (m_scene)
        m_scene->invalidate(m_scene->sceneRect(), QGraphicsScene::AllLayers);
}

void MainWindow::on_actionTraslazione_Disegno_triggered()
{
    if (!m_scene)
        return;
    m_scene->previousMode = m_scene->sceneMode;
    m_scene->setMode(kTraslaDisegno);
    if (ui)
        ui->actionTraslazione_Disegno->setChecked(true);
    if (QGraphicsView* plan = m_scene->views().value(0))
        plan->setDragMode(QGraphicsView::ScrollHandDrag);
}

// --- the palette's quick buttons ---

void MainWindow::ruotaDiUnQuarto(double angle)
{
    const QList<CTipiElementi*> list = m_scene ? m_scene->listSelectedItem(true, false) : QList<CTipiElementi*>();
    if (list.isEmpty()) {
        utility::alertMessage(tr("Nessun elemento selezionato"));
        return;
    }
    const QPointF centre = riquadroSelezione().center();
    ruotaSelezioneCm(list, centre, centroCloud(centre), angle);
}

void MainWindow::specchiaSelezione(bool x, bool y)
{
    const bool saved = selezionaTutto;
    selezionaTutto = true;
    const QList<CTipiElementi*> list = m_scene ? m_scene->listSelectedItem(true, false) : QList<CTipiElementi*>();
    if (list.isEmpty()) {
        utility::alertMessage(tr("Nessun elemento selezionato"));
    } else {
        const QPointF centre = riquadroSelezione().center();
        invertiSelezioneCm(list, centre, kSenzaScarto, x, y);
    }
    selezionaTutto = saved;
}

void MainWindow::on_toolButton_antiorario_clicked()
{
    ruotaDiUnQuarto(90);
}

void MainWindow::on_toolButton_orario_clicked()
{
    ruotaDiUnQuarto(-90);
}

void MainWindow::on_toolButton_specchioverticale_clicked()
{
    specchiaSelezione(true, false);
}

void MainWindow::on_toolButton_specchioorizzontale_clicked()
{
    specchiaSelezione(false, true);
}
