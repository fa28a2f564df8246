// The polygon page of the element panel, and the double click that opens it.
#include "elements/ctiposolspezrec.h"

#include <cmath>

#include <QGraphicsSceneMouseEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QtMath>

#include "app/mainwindow.h"
#include "app/panels/pannellielementi.h"
#include "app/panels/campipannello.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "styles/ctipostratigrafia.h"
#include "ui_mainwindow.h"

// The width check comes before the press and outside the ui test, so it runs even when ui is null.
// The flag covers the button, the check and the press, and drops once pressione() returns.
void PannelliElementi::apriPoligono(MainWindow* win, const std::function<void()>& pressione)
{
    win->selezionaTutto = true;
    if (win->ui)
        win->ui->toolButton_Poligoni->animateClick(100);
    win->controlloLarghezzaPannello();
    pressione();
    win->selezionaTutto = false;
}

// Fills the page from the one selected polygon or from the default, and records the kind of
// selection in the window's m_statoSelezione on the way. Which groups are visible at the end
// depends on the polygon's 3D kind.
void PannelliElementi::riempiPoligono(Documento* documento)
{
    const CampiPannello::Pagina pagina(documento, kPoligonoPanel);
    if (!pagina)
        return;
    MainWindow* win = pagina.win;
    Ui::MainWindow* ui = pagina.ui;

    // The predicate accepts whatever row it is given, unlike the rectangle, stair and segment
    // pages, which stop at a fixed row.
    CampiPannello::abilitaComputazione(
        ui->comboBox_computazione, [](int) { return true; }, CTipoSolSpezRec::tr("Stratigrafia"));

    // The frame with the vertex count starts hidden and comes back in the single case below, so
    // neither the default polygon nor a multiple selection shows a count.
    ui->frame_4->hide();
    // Dimension chains are polygons too, but not of this page.
    int count = 0;
    CTipoSolSpezRec* found = CampiPannello::primoSelezionato<CTipoSolSpezRec>(win->scene(), count);
    // This is the value for several polygons, which return early. The other two cases overwrite it
    // with kSolspez or kNessuna. DoppioClicPagina::apri() hands the same field to aggiustaMenu(),
    // so it has to be right on each path.
    win->m_statoSelezione = kMista;
    ui->checkBox_visualizzapoligoni->setChecked(win->visibiliPolDocfa);
    MyFormatter* length = win->FormatLunghezza();
    MyFormatter* angle = win->FormatAngle();

    if (count > 1) {
        ui->toolButtonscorrimeno->setEnabled(false);
        ui->toolButtonscorripiu->setEnabled(false);
        ui->tiposelezione_poligoni->setText(win->stSelezione);
        ui->toolButtonPoligonoChiuso->setChecked(false);
        ui->toolButtonPoligonoAperto->setChecked(false);
        ui->arrotondaCheckBox->setChecked(false);
        ui->arrotondaSlider->setValue(0);
        ui->checkBoxbordivisibili->setChecked(false);
        ui->lineEdit_spessoresolaio->clear();
        ui->lineEdit_quotasolaio->clear();
        ui->lineEdit_solaiopendenza->clear();
        ui->horizontalSliderTrasparenza->setValue(100);
        ui->lineEditAngoloRotazione->setText(angle->formatReal(0));
        ui->dial_Rotazione->setValue(270);
        return;
    }

    const bool single = count == 1;
    CTipoSolSpezRec* polygon = single ? found : win->defaultPolygon();
    ui->toolButtonscorrimeno->setEnabled(single);
    ui->toolButtonscorripiu->setEnabled(single);
    if (single) {
        ui->tiposelezione_poligoni->setText(win->stSingolo);
        win->m_statoSelezione = kSolspez;
        ui->frame_4->show();
        // The cast selects the integer overload of setNum(), which also has one for double.
        ui->numeroVertici->setNum(int(polygon->polygon().size()));
    } else {
        ui->tiposelezione_poligoni->setText(CTipoSolSpezRec::tr("predefinito"));
        win->m_statoSelezione = kNessuna;
        // The materials list follows part 0 of the default polygon, the same material shown in the
        // sopra list further down.
        ui->materiali->setCurrentIndex(CampiPannello::rigaMateriale(win, polygon->solaioMat(0)));
        ui->mostraMateriale->update();
    }

    const tipoSolido kind = polygon->tipo3D();
    // Row 1 stands for solaio, row 2 for tetto, and the remaining kinds share row 0. The flat test
    // near the end makes the same split, so a new solid kind has to be added in both places.
    ui->comboBox_Poligono->setCurrentIndex(kind == solaio ? 1 : kind == tetto ? 2 : 0);
    ui->comboBox_tipologia->setCurrentIndex(polygon->tipologia);
    // The two buttons are written as opposites from one value, so exactly one is requested as
    // checked.
    ui->toolButtonPoligonoChiuso->setChecked(polygon->chiuso());
    ui->toolButtonPoligonoAperto->setChecked(!polygon->chiuso());
    ui->arrotondaCheckBox->setChecked(polygon->arrotonda());
    // Maps a coefficient from 0.5 to 1 onto 0 to 100: 0.5 gives 0, 0.75 gives 50 and 1 gives 100.
    // Code that reads the slider back has to apply the inverse, value / 200 + 0.5.
    ui->arrotondaSlider->setValue(int((polygon->coeffArrotondamento() - 0.5) * 200));
    ui->checkBoxbordivisibili->setChecked(polygon->bordiVisibili());
    ui->checkBox_sfondoopacopol->setChecked(polygon->sfondoOpaco());
    ui->lineEdit_spessoresolaio->setText(length->formatReal(polygon->spessoreSolaio));
    ui->lineEdit_quotasolaio->setText(length->formatReal(polygon->quota));
    // The slope is stored in degrees whichever unit is shown. In percent mode it is converted
    // through the tangent, so 45 degrees reads about 100 and 30 degrees about 57.7. Kinds other
    // than tetto show 0 and leave the unit buttons as they were.
    if (kind == tetto) {
        if (polygon->getTipoPendenza == kPenPercent) {
            ui->lineEdit_solaiopendenza->setText(win->FormatCoefficienti()->formatReal(
                std::tan(qDegreesToRadians(polygon->pendenzaSol)) * 100));
            ui->radioButton_percentuale->setChecked(true);
        } else {
            ui->lineEdit_solaiopendenza->setText(angle->formatReal(polygon->pendenzaSol));
            ui->radioButtongradi->setChecked(true);
        }
    } else {
        ui->lineEdit_solaiopendenza->setText(angle->formatReal(0));
    }
    // Parts are numbered 0 for sopra, 1 for fianchi and 2 for sotto, and solaioMat() below takes
    // the same numbers.
    ui->checkBox_solaiosopra->setChecked(polygon->parteVisibile(0));
    ui->checkBox_solaiofianchi->setChecked(polygon->parteVisibile(1));
    ui->checkBox_solaiosotto->setChecked(polygon->parteVisibile(2));
    ui->comboBox_materialesolaiosopra->setCurrentIndex(
        CampiPannello::rigaMateriale(win, polygon->solaioMat(0)));
    ui->comboBox_materialesolaiofianchi->setCurrentIndex(
        CampiPannello::rigaMateriale(win, polygon->solaioMat(1)));
    ui->comboBox_solaiosotto->setCurrentIndex(CampiPannello::rigaMateriale(win, polygon->solaioMat(2)));
    ui->checkBox_solaiosmussa->setChecked(polygon->getMsmussa());
    ui->checkBox_complaneritavertici->setChecked(polygon->complanare());
    // Row 0 means no stratigraphy, so list positions shift by one: the first entry, index 0, sits
    // on row 1. A polygon without one, or with one that is not in the window's list, gives -1 and
    // ends on row 0.
    const int strata = polygon->stratigrafia() ? win->stratigrafia.indexOf(polygon->stratigrafia()) : -1;
    ui->comboBox_stratigrafiasolai->setCurrentIndex(strata >= 0 ? strata + 1 : 0);

    CampiPannello::campiComuni(ui, polygon);
    if (single)
        CampiPannello::coordinate(win, polygon->pos(), polygon->quota);

    const bool flat = kind != solaio && kind != tetto;
    ui->groupBox_docfa->setVisible(flat);
    ui->toolBox_Poligono3D->setVisible(!flat);
    ui->page_Tetto->setEnabled(kind == tetto);

    CampiPannello::colori(win, polygon->pen().color(), polygon->coloreArea());
    ui->tipilinea->setCurrentIndex(polygon->tipoLineaIndex());
    ui->spessori->setCurrentIndex(polygon->spessore());
    ui->fillAree->update();
    // Rounding matters here: 0.29 * 100 comes out just below 29 in floating point, and a plain
    // cast would show 28.
    ui->horizontalSliderTrasparenza->setValue(int(std::lround(polygon->opacity() * 100)));

    const QTransform t = polygon->transform();
    // The transform's angle is positive clockwise and the field shows it negated. A polygon turned
    // by 30 reads -30, and its dial gets 30 - 90 = -60, lifted to 300.
    const qreal a = qRadiansToDegrees(std::atan2(t.m12(), t.m11()));
    ui->lineEditAngoloRotazione->setText(angle->formatReal(-a));
    int dial = int(a - 90);
    if (dial < 0)
        dial += 360;
    ui->dial_Rotazione->setValue(dial);
}
