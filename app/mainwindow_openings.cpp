#include "mainwindow.h"

#include <QUndoStack>

#include "app/campodigitato.h"
#include "app/macroannulla.h"
#include "app/panels/pannellielementi.h"
#include "app/codicipannello.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "elements/creainfisso.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/movecommand.h"
#include "scene/scambiaoggettoinfissocommand.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"
#include "ui_mainwindow.h"

namespace {

void nonAmmissibile()
{
    utility::alertMessage(QObject::tr("Apertura non ammissibile!"));
}

} // namespace

QList<CTipoAperturaRec*> MainWindow::apertureDellaSelezione() const
{
    QList<CTipoAperturaRec*> out;
    for (CTipiElementi* e : m_list_currentSelection) {
        auto* opening = dynamic_cast<CTipoAperturaRec*>(e);
        if (opening && opening->type() == CTipoAperturaRec::Type && !opening->deleted()
            && opening->parentWall() && !out.contains(opening))
            out.append(opening);
    }
    return out;
}

void MainWindow::on_lineEdit_distanza_estremo_1_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::reale(ui->lineEdit_distanza_estremo_1, FormatLunghezza(), 0, 1e99, value) || !m_scene)
        return;
    if (m_statoSelezione == kNessuna) {
        defaultOpening()->setDist_extr_1(value);
        defaultOpening()->setDist_abs_extr_1(value);
        usaRenderOneFrame();
        return;
    }
    posizionaAperture([value](CTipoAperturaRec* opening) {
        CTipoMurRec* wall = opening->parentWall();
        // The gap from the end of the opening before, or from the face.
        double start = opening->dist_abs_extr_1() - opening->dist_extr_1() + value;
        const QVector<CTipoAperturaRec*> inWall = wall->getListOpening();
        if (!inWall.isEmpty() && inWall.first() == opening)
            start += wall->offsetApertura1();
        return start;
    });
}

void MainWindow::centraApertura()
{
    posizionaAperture([](CTipoAperturaRec* opening) {
        CTipoMurRec* wall = opening->parentWall();
        // The neighbours are found along the axis, about the opening's
        // middle; the free ends of the wall's body count from its faces.
        const double middle = opening->dist_abs_extr_1() + opening->larghezza() / 2;
        int left = -1;
        int right = -1;
        wall->getLeftRightOpening(middle, left, right);
        double centre = wall->line().length() / 2;
        if (left == -1)
            centre += wall->offsetApertura1() / 2;
        if (right == -1)
            centre -= wall->offsetApertura2() / 2;
        return centre - opening->larghezza() / 2;
    });
}

void MainWindow::posizionaAperture(const std::function<double(CTipoAperturaRec*)>& inizio)
{
    const QList<CTipoAperturaRec*> openings = apertureDellaSelezione();
    if (openings.isEmpty() || !m_scene)
        return;
    const auto ammessa = [&inizio](CTipoAperturaRec* opening, double& start) {
        start = inizio(opening);
        return opening->parentWall()->validateOpening(start, opening->larghezza(), opening, false);
    };
    bool any = false;
    for (CTipoAperturaRec* opening : openings) {
        double start = 0;
        any = any || ammessa(opening, start);
    }
    bool refused = !any;
    if (any) {
        const MacroAnnulla macro(this, tr("Posizione Aperture"));
        pushUndoCommand(new MoveCommand(m_scene, nullptr, true));
        // One after the other: each place counts from the one before.
        for (CTipoAperturaRec* opening : openings) {
            double start = 0;
            if (!ammessa(opening, start)) {
                refused = true;
                continue;
            }
            CTipoMurRec* wall = opening->parentWall();
            opening->setDist_abs_extr_1(start);
            wall->updateOpening();
            wall->update3D();
        }
    }
    usaRenderOneFrame();
    if (refused)
        nonAmmissibile();
    riempiPannello(kAperturaPanel);
}

void MainWindow::on_lineEdit_larghezza_apertura_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::reale(ui->lineEdit_larghezza_apertura, FormatLunghezza(), 0, 1e99, value) || !m_scene)
        return;
    if (m_statoSelezione == kNessuna) {
        defaultOpening()->setLarghezza(value);
        return;
    }
    if (!larghezzaAmmessa(value))
        return;
    {
        const MacroAnnulla macro(this, tr("Modifica larghezza apertura"), true);
        updateOpeningLarg(value);
    }
    usaRenderOneFrame();
    riempiPannello(kAperturaPanel);
}

void MainWindow::on_pushButton_invertiEsternoInterno_clicked()
{
    if (!m_scene || !larghezzaAmmessa(0))
        return;
    {
        const MacroAnnulla macro(this, tr("Inverti apertura"), true);
        updateOpeningLarg(0);
    }
    usaRenderOneFrame();
    riempiPannello(kAperturaPanel);
}

bool MainWindow::larghezzaAmmessa(double v)
{
    const QList<CTipoAperturaRec*> openings = apertureDellaSelezione();
    if (openings.isEmpty())
        return false;
    for (CTipoAperturaRec* opening : openings) {
        const double width = v < 0.01 ? opening->larghezza() : v;
        if (opening->parentWall()->validateOpening(opening->dist_abs_extr_1(), width, opening, false))
            return true;
    }
    nonAmmissibile();
    return false;
}

bool MainWindow::updateOpeningLarg(double v)
{
    if (!m_scene)
        return false;
    const QList<CTipoAperturaRec*> openings = apertureDellaSelezione();
    bool refused = false;
    for (CTipoAperturaRec* opening : openings) {
        CTipoMurRec* wall = opening->parentWall();
        const bool swap = v < 0.01;
        const double width = swap ? opening->larghezza() : v;
        const double start = opening->dist_abs_extr_1();
        if (!wall->validateOpening(start, width, opening, false)) {
            refused = true;
            continue;
        }
        opening->setSelected(false);
        pushUndoCommand(new DeleteCommand(opening));
        opening->updateHandles();
        opening->hide();
        opening->setDeleted(true);

        // A parametric frame is built anew for the new opening, so it is not
        // copied with it; the others go over as they are copied.
        CTipoInfissoRec* frame = opening->infisso();
        const bool parametric = frame && frame->tipo() == CTipoInfissoRec::kParametrico;
        if (parametric)
            opening->setInfisso(nullptr);
        // The new opening takes the swapped sides; the old one keeps its own
        // for undo.
        if (swap)
            opening->setBiPF(!opening->getBiPF());
        CTipoAperturaRec* rebuilt = wall->addOpeningNew(start, width, opening);
        if (swap)
            opening->setBiPF(!opening->getBiPF());
        opening->setInfisso(frame);

        rebuilt->setSelectableMovable();
        rebuilt->setSelected(true);
        rebuilt->addHandles();
        pushUndoCommand(new AddCommand(rebuilt, m_scene, wall, false));
        if (parametric || (frame && frame->tipo() == CTipoInfissoRec::kApplicaInfisso))
            aggiornaInfisso(rebuilt, frame);
        wall->updateOpening();
        rebuilt->setSelected(true);
    }
    m_list_currentSelection = m_scene->listSelectedItem(true, false);
    if (refused)
        nonAmmissibile();
    return !refused;
}

void MainWindow::on_checkBox_Mazzette_semplificate_clicked(bool checked)
{
    ui->groupBox_mazzette->setVisible(!checked);
    ui->scrollArea->setMinimumHeight(checked ? 120 : 160);
    ui->scrollArea->setMaximumHeight(checked ? 120 : 270);
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::AperturaSemplificata, checked);
}

void MainWindow::on_comboBox_tipo_aperture_currentIndexChanged(int row)
{
    if (row >= 0 && m_scene)
        m_scene->applicaProprieta(Proprieta::TipoApertura, int(short(row + 1)));
}

void MainWindow::on_comboBox_geometria_aperture_currentIndexChanged(int row)
{
    if (row < 0)
        return;
    // Only the lowered arches have a rise.
    ui->groupBox_Apertura_Freccia->setEnabled(row == 2 || row == 3);
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::GeometriaApertura, int(short(row)));
}

namespace {

template <typename F>
void campoApertura(MainWindow* w, QLineEdit* field, F apply)
{
    double value = 0;
    if (CampoDigitato::reale(field, w->FormatLunghezza(), -1e99, 1e99, value) && w->scene())
        apply(w->scene(), value);
}

} // namespace

void MainWindow::on_lineEdit_altezza_apertura_editingFinished()
{
    campoApertura(this, ui->lineEdit_altezza_apertura,
                  [](Scene* s, double v) { s->applicaProprieta(Proprieta::AltezzaApertura, v); });
}

void MainWindow::on_lineEdit_soglia_apertura_editingFinished()
{
    campoApertura(this, ui->lineEdit_soglia_apertura,
                  [](Scene* s, double v) { s->applicaProprieta(Proprieta::SoglDavApertura, v); });
}

void MainWindow::on_lineEdit_Apertura_Freccia_editingFinished()
{
    campoApertura(this, ui->lineEdit_Apertura_Freccia,
                  [](Scene* s, double v) { s->applicaProprieta(Proprieta::FrecciaApertura, v); });
}

void MainWindow::on_lineEdit_spessDav_editingFinished()
{
    campoApertura(this, ui->lineEdit_spessDav,
                  [](Scene* s, double v) { s->applicaProprieta(Proprieta::SpessoreDavanzaleApertura, v); });
}

void MainWindow::on_lineEdit_dimMazL_editingFinished()
{
    campoApertura(this, ui->lineEdit_dimMazL, [](Scene* s, double v) {
        s->applicaProprieta(0 == 0 ? Proprieta::DimMazzettaSinistra : Proprieta::DimMazzettaDestra, v);
    });
}

void MainWindow::on_lineEdit_dimMazR_editingFinished()
{
    campoApertura(this, ui->lineEdit_dimMazR, [](Scene* s, double v) {
        s->applicaProprieta(1 == 0 ? Proprieta::DimMazzettaSinistra : Proprieta::DimMazzettaDestra, v);
    });
}

void MainWindow::on_lineEdit_ampMazL_editingFinished()
{
    campoApertura(this, ui->lineEdit_ampMazL, [](Scene* s, double v) {
        s->applicaProprieta(0 == 0 ? Proprieta::AmpMazzettaSinistra : Proprieta::AmpMazzettaDestra, v);
    });
}

void MainWindow::on_lineEdit_ampMazR_editingFinished()
{
    campoApertura(this, ui->lineEdit_ampMazR, [](Scene* s, double v) {
        s->applicaProprieta(1 == 0 ? Proprieta::AmpMazzettaSinistra : Proprieta::AmpMazzettaDestra, v);
    });
}

void MainWindow::on_checkBox_Apertura_visibile_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::IsVisibileApertura, checked);
}

void MainWindow::on_comboBox_Apertura_mat_esterno_currentIndexChanged(int row)
{
    if (row < 0 || !m_scene)
        return;
    m_scene->applicaProprieta(TabellaProprieta::parte(Proprieta::MaterialeAperturaTelaio, 1),
                              row > 0 ? materiale.value(row, nullptr) : nullptr);
}

void MainWindow::on_comboBox_Apertura_mat_interno_currentIndexChanged(int row)
{
    if (row < 0 || !m_scene)
        return;
    CTipoMateriale* material = row > 0 ? materiale.value(row, nullptr) : nullptr;
    QList<CTipoAperturaRec*> openings;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (item->type() != CTipoAperturaRec::Type)
            continue;
        auto* opening = static_cast<CTipoAperturaRec*>(item);
        CTipoInfissoRec* frame = opening->infisso();
        if (frame && frame->tipo() == CTipoInfissoRec::kParametrico && frame->idOggetto())
            openings.append(opening);
    }
    if (openings.isEmpty())
        return;
    {
        const MacroAnnulla macro(this, tr("Materiale infisso"));
        for (CTipoAperturaRec* opening : qAsConst(openings)) {
            CTipoInfissoRec* frame = opening->infisso();
            CTipoObjRec* old = frame->idOggetto();
            CTipoMateriale* oldMaterial = opening->getMatInterno();
            const double y = old->pos().y();
            pushUndoCommand(new DeleteCommand(old));
            frame->setIdOggetto(nullptr);
            opening->setMateriale(0, material);
            creaInfisso(opening, false);
            CTipoObjRec* built = frame->idOggetto();
            if (built) {
                built->setPosNoSignal(QPointF(built->pos().x(), y));
                pushUndoCommand(new AddCommand(built, m_scene, frame, true));
            }
            pushUndoCommand(
                new ScambiaOggettoInfissoCommand(opening, frame, old, built, oldMaterial, material));
            opening->setSelectableMovable();
            opening->setSelected(true);
        }
    }
    usaRenderOneFrame();
}

bool MainWindow::strumentoAperturePremuto() const
{
    return ui && ui->toolButton_Aperture->isChecked();
}

void MainWindow::cliccaStrumentoAperture()
{
    if (ui)
        ui->toolButton_Aperture->animateClick(100);
}

int MainWindow::tipoPiantaAperture() const
{
    return ui ? ui->comboBox_tipo_aperture->currentIndex() + 1 : 1;
}

void MainWindow::on_comboBox_porta_fin_currentIndexChanged(int index)
{
    // With nothing selected the default opening takes the kind, so the next
    // opening placed is a door or a window as chosen.
    if (m_scene && index >= 0)
        m_scene->applicaProprieta(Proprieta::IsPortaApertura, index == 0);
}

// How new openings are placed; the page shows the fields the mode needs.
void MainWindow::on_comboBox_2_activated(int index)
{
    const short modo = CodiciPannello::modoInserimento(index);
    if (modo < 0)
        return;
    gPOX.tipoTracciamentoPorFin = modo;
    PannelliElementi::mostraCampiInserimento(this);
}
