// The light page of the element panel, and the double click that opens it.
#include "elements/ctipolucerec.h"

#include <QGraphicsSceneMouseEvent>
#include <QToolButton>

#include "app/mainwindow.h"
#include "app/panels/pannellielementi.h"
#include "app/panels/campipannello.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "ui_mainwindow.h"

// Opens the light page, fills it and decides which of its groups are seen. apriLuce runs the press
// handed to it and, when the window has its interface, sets the page's button going first.
// riempiLuce takes its values from the one selected light or from the default one, and calls
// mostraGruppiLuce itself because it fills the kind combo with signals blocked. With two or more
// lights it changes the label and leaves the light's values on the page as they were.
void PannelliElementi::apriLuce(MainWindow* win, const std::function<void()>& pressione)
{
    if (!win->ui) {
        pressione();
        return;
    }
    win->selezionaTutto = true;
    // animateClick returns at once and the click follows from the event loop about 100 ms later.
    // The selezionaTutto flag is therefore meant for what pressione does in between, and has to be
    // set before it and reset after it.
    win->ui->toolButton_Luci->animateClick(100);
    pressione();
    win->selezionaTutto = false;
    win->controlloLarghezzaPannello();
}

void PannelliElementi::riempiLuce(Documento* documento)
{
    // Only a window has pages to fill.
    auto* win = dynamic_cast<MainWindow*>(documento);
    if (!win || !win->ui || !win->scene())
        return;
    Ui::MainWindow* ui = win->ui;
    // Row 0 alone stays enabled. The count is tested too, so a combo with fewer than 13 rows is
    // not indexed past its end.
    for (int i = 0; i < ui->comboBox_computazione->count() && i <= 12; ++i)
        utility::setComboBoxItemEnabled(ui->comboBox_computazione, i, i == 0);
    if (ui->comboBox_computazione->count() > 12)
        ui->comboBox_computazione->setItemText(12, QCoreApplication::translate("CTipiElementi", "Contenuto"));

    int n = 0;
    CTipoLuceRec* light = nullptr;
    const QList<QGraphicsItem*> selected = win->scene()->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (!qgraphicsitem_cast<CTipoLuceRec*>(item))
            continue;
        light = static_cast<CTipoLuceRec*>(item);
        // Two lights are enough to know that the selection is multiple, so n never goes above 2
        // and the test after the loop can ask for exactly 2.
        if (++n == 2)
            break;
    }
    if (n == 2) {
        ui->tiposelezione_luci->setText(win->stSelezione);
    } else {
        CTipoLuceRec* L = light ? light : win->defaultLight();
        MyFormatter* angle = win->FormatAngle();
        MyFormatter* coord = win->FormatCoordinate();
        {
            const QSignalBlocker b1(ui->comboBox_tipodiluce);
            const QSignalBlocker b2(ui->checkBox_luceaccesa);
            ui->comboBox_tipodiluce->setCurrentIndex(L->lightType());
            ui->checkBox_luceaccesa->setChecked(L->accesa());
        }
        // The combo is filled without its signals, which would change the
        // light: the groups its handler shows follow here.
        mostraGruppiLuce(win, L->lightType());
        ui->tiposelezione_luci->setText(n == 1 ? win->stSingolo : CTipoLuceRec::tr("predefinito"));
        {
            const QSignalBlocker b1(ui->dial_direzioneLuceorizzontale_3);
            const QSignalBlocker b2(ui->dial_direzioneLuceVerticale_3);
            ui->dial_direzioneLuceorizzontale_3->setValue(int(L->angoloOrizzontale()));
            ui->dial_direzioneLuceVerticale_3->setValue(int(L->angoloVerticale()));
        }
        const QPointF scenePos = L->scenePos();
        // Scene y grows downwards and the field counts upwards, so the sign is turned: a light at
        // scene y -250 shows 250. All the texts are worked out here, before the first field is
        // written.
        const struct
        {
            QLineEdit* edit;
            QString text;
        } fields[] = {
            {ui->lineEdit_direzioneLuceOrizzontale_3, angle->formatReal(L->angoloOrizzontale())},
            {ui->lineEdit_direzioneLuceVerticale_3, angle->formatReal(L->angoloVerticale())},
            {ui->lineEdit_x, coord->formatReal(scenePos.x())},
            {ui->lineEdit_y, coord->formatReal(-scenePos.y())},
            {ui->lineEdit_z, coord->formatReal(L->z())},
            {ui->lineEdit_angoloSpot_3, angle->formatReal(L->angolo())},
            {ui->lineEdit_angoloSpot_Esterno, angle->formatReal(L->angoloEsterno())},
        };
        for (const auto& f : fields) {
            const QSignalBlocker blocker(f.edit);
            f.edit->setText(f.text);
        }
        ui->pushButton_Coloreluce_4->setColor(L->lightColor());
        ui->pushButton_Coloreluce_4->update();
        // Sliders hold whole numbers, so each value is scaled first. One step stands for 0.01 of
        // intensity, and for 0.02, 0.0002 and 0.000002 of constant, linear and quadratic
        // attenuation. Code that turns a slider position back into a light value has to divide by
        // the same factor.
        const struct
        {
            QSlider* slider;
            int value;
        } sliders[] = {
            {ui->horizontalSliderLuce_4, int(L->intensity() * 100)},
            {ui->horizontalSlider_angoloSpot_3, int(L->angolo())},
            {ui->horizontalSlider_angoloSpot_Esterno, int(L->angoloEsterno())},
            {ui->horizontalSlider_attCostante, int(L->constantAttenuation() * 50)},
            {ui->horizontalSlider_AttLineare, int(L->linearAttenuation() * 5000)},
            {ui->horizontalSlider_AttQuadratica, int(L->quadraticAttenuation() * 500000)},
        };
        for (const auto& s : sliders) {
            const QSignalBlocker blocker(s.slider);
            s.slider->setValue(s.value);
        }
        if (n == 1)
            CampiPannello::coordinate(win, L->pos(), L->z());
        // These stay in force to the end of the branch, so the common fields are filled without
        // their handlers taking it for an edit.
        const QSignalBlocker b1(ui->lineEdit_codice);
        const QSignalBlocker b2(ui->lineEdit_classeifc);
        const QSignalBlocker b3(ui->comboBox_computazione);
        const QSignalBlocker b4(ui->checkBox_obj_invisibile_stampa);
        const QSignalBlocker b5(ui->comboBox_categoria);
        const QSignalBlocker b6(ui->comboBox_insieme);
        CampiPannello::campiComuni(ui, L);
    }
    // Runs for several lights too, and reads the combo rather than a light: in that case the row
    // left from before decides.
    ui->groupBox_lucesolare->setEnabled(ui->comboBox_tipodiluce->currentIndex() == 1);
}

// Shows the groups that have a meaning for the given kind: a point light has attenuation but no
// direction or cone, a directional light has direction alone, and any other kind gets all three.
// The kind is passed in, so the result does not depend on what the combo shows.
void PannelliElementi::mostraGruppiLuce(MainWindow* win, int tipo)
{
    if (!win->ui)
        return;
    Ui::MainWindow* ui = win->ui;
    ui->groupBox_Direzione->setVisible(tipo != kPointLight);
    ui->groupBox_angolospot->setVisible(tipo != kPointLight && tipo != kDirectionLight);
    ui->groupBox_attenuazione->setVisible(tipo != kDirectionLight);
}
