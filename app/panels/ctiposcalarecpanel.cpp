// The stair page of the element panel, filled from the selected stair or
// from the default stair.
#include "elements/ctiposcalarec.h"

#include <cmath>

#include <QCoreApplication>
#include <QtMath>

#include "app/mainwindow.h"
#include "app/panels/pannellielementi.h"
#include "app/panels/campipannello.h"
#include "core/myformatter.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "ui_mainwindow.h"

// Works in three cases by the number of selected stairs: two or more blank the page and return,
// one is shown as it is, and none falls back to the default stair. The code after the branches
// serves the last two alike.
void PannelliElementi::riempiScala(Documento* documento)
{
    const CampiPannello::Pagina pagina(documento, kScalaPanel);
    if (!pagina)
        return;
    MainWindow* win = pagina.win;
    Ui::MainWindow* ui = pagina.ui;

    CampiPannello::abilitaComputazione(
        ui->comboBox_computazione, [](int row) { return row <= 11; },
        QCoreApplication::translate("CTipiElementi", "Contenuto"));

    int count = 0;
    // The helper returns the stair and reports through count how many are selected. The pointer is
    // kept as it is when count is 1 and replaced by the default when count is 0.
    CTipoScalaRec* shown = CampiPannello::primoSelezionato<CTipoScalaRec>(win->scene(), count);
    MyFormatter* length = win->FormatLunghezza();
    MyFormatter* angle = win->FormatAngle();

    if (count >= 2) {
        ui->tiposelezione_scale->setText(win->stSelezione);
        for (QLineEdit* field :
             {ui->lineEdit_numeropedate, ui->lineEdit_pedatevisibili, ui->lineEdit_pedata,
              ui->lineEdit_quotainiziale, ui->lineEdit_alzata, ui->lineEdit_dislivello,
              ui->lineEdit_pianerottolofine, ui->lineEdit_pianerottoloiniziale, ui->lineEdit_spessoresoletta,
              ui->lineEdit_spessorepedata, ui->lineEdit_aggettopedata, ui->lineEdit_largezza})
            field->clear();
        ui->checkBox_mostrafreccia->setChecked(false);
        ui->checkBox_mostrastruttura->setChecked(false);
        // A braced list needs one element type for the loop to deduce. The casts supply it even if
        // a widget's declared class is derived from QComboBox. Row 0 serves as the neutral choice
        // in these lists.
        for (QComboBox* combo : {static_cast<QComboBox*>(ui->comboBox_ventaglioiniziale),
                                 static_cast<QComboBox*>(ui->comboBox_ventagliofinale),
                                 static_cast<QComboBox*>(ui->comboBox_materialepedate),
                                 static_cast<QComboBox*>(ui->comboBox_materialealzate),
                                 static_cast<QComboBox*>(ui->comboBox_materialefianchi),
                                 static_cast<QComboBox*>(ui->comboBox_materialeinferiore)})
            combo->setCurrentIndex(0);
        CampiPannello::aspettoNeutro(ui, angle);
        return;
    }

    // With nothing selected the general materials list also follows the default stair, through the
    // same getScalMat() that later sets the tread material. For a selected stair this method
    // leaves that list alone.
    if (count == 0) {
        shown = win->defaultStairs();
        ui->tiposelezione_scale->setText(QCoreApplication::translate("CTipiElementi", "predefinito"));
        ui->materiali->setCurrentIndex(CampiPannello::rigaMateriale(win, shown->getScalMat()));
        ui->mostraMateriale->update();
    } else {
        ui->tiposelezione_scale->setText(win->stSingolo);
    }
    if (!shown)
        return;

    // Two formatters are in play: the step counts are whole numbers and go through this one with
    // formatInt(), while measures such as pedata and alzata go through the length formatter.
    // Swapping them would show a count as a length.
    MyFormatter* whole = win->FormatCoefficienti();
    ui->lineEdit_numeropedate->setText(whole->formatInt(shown->numPedate));
    ui->lineEdit_pedatevisibili->setText(whole->formatInt(shown->pedateVis));
    ui->lineEdit_pedata->setText(length->formatReal(shown->pedata));
    ui->checkBox_mostrafreccia->setChecked(shown->frecciaVisibile);
    ui->checkBox_mostrastruttura->setChecked(shown->mostraStruttura);
    ui->lineEdit_quotainiziale->setText(length->formatReal(shown->scalaQuota));
    ui->lineEdit_alzata->setText(length->formatReal(shown->alzata));
    ui->lineEdit_dislivello->setText(length->formatReal(shown->dislivello));
    ui->lineEdit_pianerottolofine->setText(length->formatReal(shown->pianerottolo));
    ui->lineEdit_pianerottoloiniziale->setText(length->formatReal(shown->pianerottoloIniziale));
    // The stored values serve directly as combo rows, so the order of the entries in both lists
    // must match the numbering of ventaglio and ventaglioIniziale.
    ui->comboBox_ventagliofinale->setCurrentIndex(shown->ventaglio);
    ui->comboBox_ventaglioiniziale->setCurrentIndex(shown->ventaglioIniziale);
    ui->lineEdit_spessoresoletta->setText(length->formatReal(shown->soletta));
    ui->lineEdit_spessorepedata->setText(length->formatReal(shown->spessorePedata));
    ui->lineEdit_aggettopedata->setText(length->formatReal(shown->aggettoPedata));
    ui->lineEdit_largezza->setText(length->formatReal(shown->largScal));

    // scalaQuota goes out twice, to its own field above and here as the height next to the
    // position. The default stair gets no position.
    if (count == 1)
        CampiPannello::coordinate(win, shown->pos(), shown->scalaQuota);
    CampiPannello::campiComuni(ui, shown);
    // The four parts of the stair have separate materials, and rigaMateriale() turns each into a
    // row. A new material list needs its reset in the multiple selection branch as well, or it
    // would keep the row of the stair shown before.
    ui->comboBox_materialepedate->setCurrentIndex(CampiPannello::rigaMateriale(win, shown->getScalMat()));
    ui->comboBox_materialealzate->setCurrentIndex(
        CampiPannello::rigaMateriale(win, shown->getScalAlzateMat()));
    ui->comboBox_materialefianchi->setCurrentIndex(
        CampiPannello::rigaMateriale(win, shown->getScalFianchiMat()));
    ui->comboBox_materialeinferiore->setCurrentIndex(
        CampiPannello::rigaMateriale(win, shown->getScalInfMat()));

    // This page sets the pen colour itself instead of calling colori(), which also takes an area
    // colour.
    ui->sceltaColore->setColor(shown->pen().color());
    ui->sceltaColore->update();
    win->checkFavoriteColor(shown->pen().color());
    ui->horizontalSliderTrasparenza->setValue(int(shown->opacity() * 100));
    CampiPannello::rotazione(ui, angle, shown->transform());
}
