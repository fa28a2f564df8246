// The wall page of the element panel.
#include "elements/ctipomurrec.h"

#include <cmath>
#include <memory>
#include <vector>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "ui_mainwindow.h"

namespace {

double inGiro(double a)
{
    a = std::fmod(a, 360);
    return a < 0 ? a + 360 : a;
}

// The material's row in the material combos (row 0: none).
int rigaMateriale(const MainWindow* win, const CTipoMateriale* material)
{
    if (!material)
        return 0;
    const int i = win->materiale.indexOf(const_cast<CTipoMateriale*>(material), 1);
    return i > 0 ? i : 0;
}

} // namespace

void CTipoMurRec::fillUserFields(MainWindow* win)
{
    if (!win || !win->ui || !win->scene())
        return;
    Ui::MainWindow* ui = win->ui;
    // Filling the page must not trigger any edit.
    const QList<QWidget*> widgets = {ui->comboBox_computazione,
                                     ui->comboBox_estremodamodificare,
                                     ui->lineEdit_lunghezzamuro,
                                     ui->lineEdit_angolomuro,
                                     ui->comboBox_spessoreMuro,
                                     ui->lineEdit_spessoreMuro,
                                     ui->lineEdit_quotaMuro_1,
                                     ui->lineEdit_quotaMuro_2,
                                     ui->lineEdit_altezzaMuro_1,
                                     ui->lineEdit_altezzaMuro_2,
                                     ui->lineEdit_distMaxAggancio_1,
                                     ui->lineEdit_distMaxAggancio_2,
                                     ui->lineEdit_distMaxIntersezione_1,
                                     ui->lineEdit_distMaxIntersezione_2,
                                     ui->dial_Rotazione,
                                     ui->lineEditAngoloRotazione,
                                     ui->checkBox_vis_ext1,
                                     ui->checkBox_vis_ext2,
                                     ui->checkBox_vis_sopra,
                                     ui->checkBox_vis_sotto,
                                     ui->checkBox_vis_esterno,
                                     ui->checkBox_vis_interno,
                                     ui->checkBox_muro_alto,
                                     ui->comboBox_materialeMuroEsterno,
                                     ui->comboBox_materialeMuroSopra,
                                     ui->comboBox_materialeMuroInterno,
                                     ui->comboBox_materialeMuroSotto,
                                     ui->comboBox_materialeMuroEstremi,
                                     ui->comboBox_stratigrafiamuro,
                                     ui->comboBox_internostratigrafia,
                                     ui->lineEdit_codice,
                                     ui->lineEdit_classeifc,
                                     ui->checkBox_obj_invisibile_stampa,
                                     ui->comboBox_categoria,
                                     ui->comboBox_insieme,
                                     ui->xassolute,
                                     ui->yassolute,
                                     ui->zassolute,
                                     ui->sceltaColore,
                                     ui->sceltaColoreAree,
                                     ui->spessori,
                                     ui->horizontalSliderTrasparenza,
                                     ui->materiali};
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* w : widgets)
        blockers.push_back(std::make_unique<QSignalBlocker>(w));

    // On the wall page the last kind of the shared list is the build-up.
    for (int i = 0; i < 13 && i < ui->comboBox_computazione->count(); ++i)
        utility::setComboBoxItemEnabled(ui->comboBox_computazione, i, true);
    if (ui->comboBox_computazione->count() > 12)
        ui->comboBox_computazione->setItemText(12, tr("Stratigrafia"));

    CTipoMurRec* found = nullptr;
    int count = 0;
    const QList<QGraphicsItem*> selected = win->scene()->selectedItems();
    for (QGraphicsItem* item : selected) {
        auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item);
        if (!wall)
            continue;
        if (++count == 1)
            found = wall;
        else
            break;
    }
    const bool single = count == 1;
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
    ui->tiposelezione_muri->setText(single ? win->stSingolo : tr("default"));
    if (!single)
        ui->materiali->setCurrentIndex(rigaMateriale(win, wall->muroMat(1)));

    MyFormatter* length = win->FormatLunghezza();
    const int thickness = wall->spessore();
    ui->comboBox_spessoreMuro->setCurrentIndex(thickness);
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
    ui->lineEdit_angolomuro->setText(win->FormatAngle()->formatReal(shown));

    ui->checkBox_vis_ext1->setChecked(wall->getVis_Right());
    ui->checkBox_vis_ext2->setChecked(wall->getVis_Left());
    ui->checkBox_vis_sopra->setChecked(wall->getVis_up());
    ui->checkBox_vis_sotto->setChecked(wall->getVis_down());
    ui->checkBox_vis_esterno->setChecked(wall->getVis_Back());
    ui->checkBox_vis_interno->setChecked(wall->getVis_Front());
    ui->checkBox_muro_alto->setChecked(wall->getAlto());

    ui->comboBox_materialeMuroEsterno->setCurrentIndex(rigaMateriale(win, wall->muroMat(0)));
    ui->comboBox_materialeMuroSopra->setCurrentIndex(rigaMateriale(win, wall->muroMat(1)));
    ui->comboBox_materialeMuroInterno->setCurrentIndex(rigaMateriale(win, wall->muroMat(2)));
    ui->comboBox_materialeMuroSotto->setCurrentIndex(rigaMateriale(win, wall->muroMat(3)));
    ui->comboBox_materialeMuroEstremi->setCurrentIndex(rigaMateriale(win, wall->muroMat(4)));
    if (!wall->getStratigrafia()) {
        ui->comboBox_stratigrafiamuro->setCurrentIndex(0);
    } else {
        const int i = win->stratigrafia.indexOf(wall->getStratigrafia());
        if (i >= 0)
            ui->comboBox_stratigrafiamuro->setCurrentIndex(i + 1);
    }
    ui->comboBox_internostratigrafia->setCurrentIndex(wall->inizioStratigrafia());

    ui->lineEdit_codice->setText(wall->codice());
    ui->lineEdit_classeifc->setText(wall->classeIFC());
    ui->comboBox_computazione->setCurrentIndex(wall->tipoDiComputazione());
    ui->checkBox_obj_invisibile_stampa->setChecked(wall->invisibileInStamoa());
    ui->comboBox_categoria->setCurrentIndex(wall->categoria());
    ui->comboBox_insieme->setCurrentIndex(wall->insieme());
    if (single) {
        MyFormatter* coord = win->FormatCoordinate();
        ui->xassolute->setText(coord->formatReal(wall->pos().x()));
        ui->yassolute->setText(coord->formatReal(-wall->pos().y()));
        ui->zassolute->setText(coord->formatReal(wall->quotaP(0)));
    }
    ui->sceltaColore->setColor(wall->pen().color());
    ui->sceltaColoreAree->setColor(wall->coloreArea());
    win->checkFavoriteColor(wall->pen().color());
    win->checkFavoriteAreaColor(wall->coloreArea());
    ui->spessori->setCurrentIndex(thickness);
    ui->horizontalSliderTrasparenza->setValue(int(wall->opacity() * 100));
}
