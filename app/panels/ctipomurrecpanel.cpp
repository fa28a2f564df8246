// The wall page of the element panel.
#include "elements/ctipomurrec.h"

#include <cmath>

#include "app/mainwindow.h"
#include "app/panels/pannellielementi.h"
#include "app/panels/campipannello.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "ui_mainwindow.h"

namespace {

// Brings angles into one turn and uses them to fill the wall page from the selected wall or the
// default one. riempiMuro first settles which fields may be edited, then leaves early if several
// walls are selected, and otherwise copies sizes, directions, visible faces and materials. Values
// kept per end are read with index 0 for the fields ending in 1 and index 1 for those ending in 2.
double inGiro(double a)
{
    // fmod keeps the sign of its first operand, so a negative angle needs a turn added: -450
    // leaves -90 and returns 270, while 720 returns 0.
    a = std::fmod(a, 360);
    return a < 0 ? a + 360 : a;
}

} // namespace

// Shows the wall without editing its sizes, but is not a pure read: a single selected wall also
// gets a call to annullaTrasformaRotazione on the way.
void PannelliElementi::riempiMuro(Documento* documento)
{
    const CampiPannello::Pagina pagina(documento, kMuroPanel);
    if (!pagina)
        return;
    MainWindow* win = pagina.win;
    Ui::MainWindow* ui = pagina.ui;

    // On the wall page the last kind of the shared list is the build-up.
    CampiPannello::abilitaComputazione(
        ui->comboBox_computazione, [](int) { return true; }, CTipoMurRec::tr("Stratigrafia"));

    int count = 0;
    CTipoMurRec* found = CampiPannello::primoSelezionato<CTipoMurRec>(win->scene(), count);
    const bool single = count == 1;
    // Set before the early return, so that these three are disabled for several walls as well as
    // for none. They edit one end, the length or the direction of one particular wall.
    ui->comboBox_estremodamodificare->setEnabled(single);
    ui->lineEdit_lunghezzamuro->setEnabled(single);
    ui->lineEdit_angolomuro->setEnabled(single);
    if (count >= 2) {
        ui->tiposelezione_muri->setText(win->stSelezione);
        const QList<QLineEdit*> cleared = {ui->lineEdit_spessoreMuro,
                                           ui->lineEdit_quotaMuro_1,
                                           ui->lineEdit_quotaMuro_2,
                                           ui->lineEdit_altezzaMuro_1,
                                           ui->lineEdit_altezzaMuro_2,
                                           ui->lineEdit_distMaxAggancio_1,
                                           ui->lineEdit_distMaxAggancio_2,
                                           ui->lineEdit_distMaxIntersezione_1,
                                           ui->lineEdit_distMaxIntersezione_2,
                                           ui->lineEdit_lunghezzamuro,
                                           ui->lineEdit_angolomuro};
        for (QLineEdit* edit : cleared)
            edit->clear();
        return;
    }
    CTipoMurRec* wall = single ? found : win->defaultWall();
    ui->tiposelezione_muri->setText(single ? win->stSingolo : CTipoMurRec::tr("predefinito"));
    // With no single wall the shared materials list follows the default wall's material 1, the one
    // the combo for the top face shows further down.
    if (!single)
        ui->materiali->setCurrentIndex(CampiPannello::rigaMateriale(win, wall->muroMat(1)));

    MyFormatter* length = win->FormatLunghezza();
    // Despite the variable's name this is a row number, used for the thickness combo here and for
    // the shared one at the end. The measured thickness comes from spessP.
    const int thickness = wall->spessore();
    ui->comboBox_spessoreMuro->setCurrentIndex(thickness);
    // The field shows twice the stored value: a spessP of 15 reads as 30.
    ui->lineEdit_spessoreMuro->setText(length->formatReal(2 * wall->spessP(0)));
    ui->lineEdit_quotaMuro_1->setText(length->formatReal(wall->quotaP(0)));
    ui->lineEdit_quotaMuro_2->setText(length->formatReal(wall->quotaP(1)));
    ui->lineEdit_altezzaMuro_1->setText(length->formatReal(wall->altezP(0)));
    ui->lineEdit_altezzaMuro_2->setText(length->formatReal(wall->altezP(1)));
    ui->lineEdit_distMaxAggancio_1->setText(length->formatReal(wall->getEpsAgg(0)));
    ui->lineEdit_distMaxAggancio_2->setText(length->formatReal(wall->getEpsAgg(1)));
    ui->lineEdit_distMaxIntersezione_1->setText(length->formatReal(wall->distMaxInters(0)));
    ui->lineEdit_distMaxIntersezione_2->setText(length->formatReal(wall->distMaxInters(1)));
    ui->lineEdit_lunghezzamuro->setText(length->formatReal(wall->getAxeScene().length()));
    // Acts on the selected wall itself and comes before its axis angle is read, so the direction
    // fields show the wall as it is after the call. The default wall is left out.
    if (single)
        wall->annullaTrasformaRotazione();
    const double a = wall->getAxeScene().angle();
    const double e = inGiro(a);
    ui->lineEditAngoloRotazione->setText(win->FormatAngle()->formatReal(e));
    double g = -90 - e;
    if (g < 0)
        g += 360;
    ui->dial_Rotazione->setValue(int(g));
    // From the end that stays towards the end that is edited.
    const double shown = ui->comboBox_estremodamodificare->currentIndex() == 0 ? inGiro(a + 180) : e;
    // With row 0 chosen the direction is turned round: an axis at 30 shows 210, and one at 200
    // gives 380, which inGiro brings back to 20. With another row it shows as it is.
    ui->lineEdit_angolomuro->setText(win->FormatAngle()->formatReal(shown));
    if (!single) {
        // The default wall has no length nor direction of its own: the
        // fields that edit one wall's stay empty, as they stay disabled.
        ui->lineEdit_lunghezzamuro->clear();
        ui->lineEdit_angolomuro->clear();
    }

    // The names do not match one to one: ext1 is the right side and ext2 the left, the outer face
    // is Back and the inner one Front.
    ui->checkBox_vis_ext1->setChecked(wall->getVis_Right());
    ui->checkBox_vis_ext2->setChecked(wall->getVis_Left());
    ui->checkBox_vis_sopra->setChecked(wall->getVis_up());
    ui->checkBox_vis_sotto->setChecked(wall->getVis_down());
    ui->checkBox_vis_esterno->setChecked(wall->getVis_Back());
    ui->checkBox_vis_interno->setChecked(wall->getVis_Front());
    ui->checkBox_muro_alto->setChecked(wall->getAlto());

    // The index of muroMat picks the face: 0 outer, 1 top, 2 inner, 3 bottom, 4 the ends.
    ui->comboBox_materialeMuroEsterno->setCurrentIndex(CampiPannello::rigaMateriale(win, wall->muroMat(0)));
    ui->comboBox_materialeMuroSopra->setCurrentIndex(CampiPannello::rigaMateriale(win, wall->muroMat(1)));
    ui->comboBox_materialeMuroInterno->setCurrentIndex(CampiPannello::rigaMateriale(win, wall->muroMat(2)));
    ui->comboBox_materialeMuroSotto->setCurrentIndex(CampiPannello::rigaMateriale(win, wall->muroMat(3)));
    ui->comboBox_materialeMuroEstremi->setCurrentIndex(CampiPannello::rigaMateriale(win, wall->muroMat(4)));
    if (!wall->getStratigrafia()) {
        ui->comboBox_stratigrafiamuro->setCurrentIndex(0);
    } else {
        // Row 0 means no build-up, so entry i of the list sits on row i + 1. The test on i is
        // needed because indexOf gives -1 for a build-up that is not in the list, and adding 1
        // would select row 0.
        const int i = win->stratigrafia.indexOf(wall->getStratigrafia());
        if (i >= 0)
            ui->comboBox_stratigrafiamuro->setCurrentIndex(i + 1);
    }
    ui->comboBox_internostratigrafia->setCurrentIndex(wall->inizioStratigrafia());

    CampiPannello::campiComuni(ui, wall);
    if (single)
        CampiPannello::coordinate(win, wall->pos(), wall->quotaP(0));
    CampiPannello::colori(win, wall->pen().color(), wall->coloreArea());
    ui->spessori->setCurrentIndex(thickness);
    ui->horizontalSliderTrasparenza->setValue(int(wall->opacity() * 100));
}
