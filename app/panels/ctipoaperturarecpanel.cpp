// The opening page of the element panel.
#include "elements/ctipoaperturarec.h"

#include "app/codicipannello.h"
#include "app/panels/pannellielementi.h"
#include "app/mainwindow.h"
#include "app/panels/campipannello.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

// Handles three cases: several openings selected clear the main fields, one shows its own values,
// and none shows the default opening. The last case also changes that default opening, since its
// height is reset to the one for its kind.
void PannelliElementi::riempiApertura(Documento* documento)
{
    // Has to be a named local: the widgets stay silent until it goes out of scope, at the early
    // return or at the end.
    const CampiPannello::Pagina pagina(documento, kAperturaPanel);
    if (!pagina)
        return;
    MainWindow* win = pagina.win;
    Ui::MainWindow* ui = pagina.ui;
    // Only the contents and the volume of an opening are measured.
    CampiPannello::abilitaComputazione(
        ui->comboBox_computazione, [](int i) { return i <= 4 || i == 11; },
        CTipoAperturaRec::tr("Contenuto"));

    // Counting stops at two, so 2 stands for two or more.
    int count = 0;
    CTipoAperturaRec* found = CampiPannello::primoSelezionato<CTipoAperturaRec>(win->scene(), count);

    ui->pushButton_staccainfisso->setEnabled(count >= 1);
    // Done before the branch on count, so the width and distance groups are also right when
    // several openings are selected.
    mostraCampiInserimento(win);
    if (count >= 2) {
        ui->groupBox_51->setEnabled(true);
        ui->groupBox_Apertura_Freccia->setEnabled(true);
        ui->tiposelezione_aperture->setText(win->stSelezione);
        for (QLineEdit* edit : {ui->lineEdit_altezza_apertura, ui->lineEdit_soglia_apertura,
                                ui->lineEdit_distanza_estremo_1, ui->lineEdit_larghezza_apertura})
            edit->clear();
        // The loop needs a list of one pointer type, which the cast settles. Row -1 leaves each
        // combo blank, as the openings may differ.
        for (QComboBox* combo :
             {static_cast<QComboBox*>(ui->comboBox_Apertura_mat_esterno), ui->comboBox_porta_fin,
              ui->comboBox_tipo_aperture, ui->comboBox_geometria_aperture, ui->comboBox_2})
            combo->setCurrentIndex(-1);
        return;
    }

    // From here count is 0 or 1, and found is non-null exactly when it is 1.
    const bool single = count == 1;
    CTipoAperturaRec* opening = single ? found : win->defaultOpening();
    ui->tiposelezione_aperture->setText(single ? win->stSingolo : CTipoAperturaRec::tr("predefinito"));
    MyFormatter* length = win->FormatLunghezza();
    if (single) {
        ui->lineEdit_altezza_apertura->setText(length->formatReal(opening->getAltezza()));
    } else {
        // The default opening takes the height of its kind.
        opening->setAltezza(opening->getPortaSI() ? opening->getAltezzaPorta()
                                                  : opening->getAltezzaFinestra());
        ui->lineEdit_altezza_apertura->setText(length->formatReal(opening->getAltezza()));
        ui->materiali->setCurrentIndex(CampiPannello::rigaMateriale(win, opening->getMatEsterno()));
        ui->mostraMateriale->update();
        // The insertion mode concerns openings still to be placed, so it is read from the window
        // and shown only with the default opening.
        ui->comboBox_2->setCurrentIndex(
            CodiciPannello::indiceModoInserimento(win->gPOX.tipoTracciamentoPorFin));
    }
    ui->lineEdit_soglia_apertura->setText(length->formatReal(opening->getDavSoglia()));

    // For the wall's first opening the offset is taken off: 1.50 from the axis end with an offset
    // of 0.20 shows 1.30. Later openings, and one without a wall, show the stored distance.
    double gap = opening->dist_extr_1();
    if (CTipoMurRec* wall = opening->parentWall()) {
        const QVector<CTipoAperturaRec*> openings = wall->getListOpening();
        // The first opening's gap is shown from the face, not the axis end.
        if (!openings.isEmpty() && openings.first() == opening)
            gap -= wall->offsetApertura1();
    }
    ui->lineEdit_distanza_estremo_1->setText(length->formatReal(gap));
    ui->lineEdit_larghezza_apertura->setText(length->formatReal(opening->larghezza()));
    ui->lineEdit_spessDav->setText(length->formatReal(opening->getSpessDavPF()));
    ui->lineEdit_dimMazL->setText(length->formatReal(opening->getDimMazzPF(0)));
    ui->lineEdit_dimMazR->setText(length->formatReal(opening->getDimMazzPF(1)));
    ui->lineEdit_ampMazL->setText(length->formatReal(opening->getAmpMazzPF(0)));
    ui->lineEdit_ampMazR->setText(length->formatReal(opening->getAmpMazzPF(1)));
    ui->lineEdit_Apertura_Freccia->setText(length->formatReal(opening->getValPF()));

    ui->comboBox_porta_fin->setCurrentIndex(opening->getPortaSI() ? 0 : 1);
    const bool simplified = opening->getDimAutoPF();
    // With simplified jambs the detail group is hidden and equal limits fix the scroll area at
    // 120; otherwise it may range from 160 to 270.
    ui->groupBox_mazzette->setVisible(!simplified);
    ui->checkBox_Mazzette_semplificate->setChecked(simplified);
    ui->scrollArea->setMinimumHeight(simplified ? 120 : 160);
    ui->scrollArea->setMaximumHeight(simplified ? 120 : 270);
    // The kinds count from 1 and the rows from 0, so kind 1 is row 0. The shape on the next line
    // is already a row.
    ui->comboBox_tipo_aperture->setCurrentIndex(opening->getTipoPF() - 1);
    ui->comboBox_geometria_aperture->setCurrentIndex(opening->getFormaPF());
    ui->comboBox_Apertura_mat_esterno->setCurrentIndex(
        CampiPannello::rigaMateriale(win, opening->getMatEsterno()));
    ui->comboBox_Apertura_mat_interno->setCurrentIndex(
        CampiPannello::rigaMateriale(win, opening->getMatInterno()));
    // Any visibility value other than 0 ticks the box.
    ui->checkBox_Apertura_visibile->setChecked(opening->getTipoVisibilita() != 0);

    CampiPannello::campiComuni(ui, opening);
    ui->groupBox_51->setEnabled(true);
    ui->groupBox_Apertura_Freccia->setEnabled(true);
}

// A selected opening shows both groups whatever the insertion mode; with none selected, the mode
// decides about each group separately. It checks window, form and scene itself, so it does not
// depend on a Pagina.
void PannelliElementi::mostraCampiInserimento(MainWindow* win)
{
    if (!win || !win->ui || !win->scene())
        return;
    int count = 0;
    // Called only for the count; the opening it returns is not needed.
    CampiPannello::primoSelezionato<CTipoAperturaRec>(win->scene(), count);
    const short modo = win->gPOX.tipoTracciamentoPorFin;
    win->ui->groupBox_larghezza->setVisible(count >= 1 || CodiciPannello::modoConLarghezza(modo));
    win->ui->groupBox_distanza->setVisible(count >= 1 || CodiciPannello::modoConDistanza(modo));
}
