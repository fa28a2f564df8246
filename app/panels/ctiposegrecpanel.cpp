// The segment page of the element panel, and the double click that opens it.
#include "elements/ctiposegrec.h"

#include <cmath>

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

// The press runs before the width check here, and both the button and the check are skipped when
// ui is null. selezionaTutto stays raised until both are done. win itself must not be null.
void PannelliElementi::apriSegmento(MainWindow* win, const std::function<void()>& pressione)
{
    win->selezionaTutto = true;
    if (win->ui)
        win->ui->toolButton_Linea->animateClick(100);
    pressione();
    if (win->ui)
        win->controlloLarghezzaPannello();
    win->selezionaTutto = false;
}

// Shows the selected segment or the default one. Filling is not a pure read: for a selected
// segment it also calls annullaTrasformaRotazione() on the element.
void PannelliElementi::riempiSegmento(Documento* documento)
{
    const CampiPannello::Pagina pagina(documento, kSegmentiPanel);
    if (!pagina)
        return;
    MainWindow* win = pagina.win;
    Ui::MainWindow* ui = pagina.ui;

    // The predicate accepts rows 0 to 3.
    CampiPannello::abilitaComputazione(
        ui->comboBox_computazione, [](int i) { return i < 4; }, CTipoSegRec::tr("Contenuto"));

    int count = 0;
    CTipoSegRec* found = CampiPannello::primoSelezionato<CTipoSegRec>(win->scene(), count);
    // These three controls edit one segment, so their state is set before the early return; that
    // way a multiple selection disables them too.
    const bool single = count == 1;
    ui->comboBox_modificaestremo->setEnabled(single);
    ui->lineEdit_lunghezzasegmento->setEnabled(single);
    ui->lineEdit_angolosegmento->setEnabled(single);
    if (count >= 2) {
        ui->tiposelezione_seg->setText(win->stSelezione);
        ui->lineEditDimensioneTerminatore->clear();
        ui->lineEdit_lunghezzasegmento->clear();
        ui->lineEdit_angolosegmento->clear();
        ui->horizontalSliderTrasparenza->setValue(100);
        ui->lineEditAngoloRotazione->setText(win->FormatAngle()->formatReal(0));
        ui->dial_Rotazione->setValue(270);
        return;
    }
    ui->tiposelezione_seg->setText(single ? win->stSingolo : CTipoSegRec::tr("predefinito"));
    CTipoSegRec* seg = single ? found : win->defaultSegment();
    MyFormatter* length = win->FormatLunghezza();
    ui->lineEditDimensioneTerminatore->setText(length->formatReal(seg->terminatoreSize()));
    // Both combos take the terminator index unchanged, whereas the dimension page subtracts 1 for
    // its marker list. The two lists are therefore not interchangeable.
    ui->comboBox_terminatore1->setCurrentIndex(utility::getIndexFromterminator(seg->getTerminatore1()));
    ui->comboBox_terminatore2->setCurrentIndex(utility::getIndexFromterminator(seg->getTerminatore2()));
    ui->lineEdit_lunghezzasegmento->setText(length->formatReal(seg->getLineaScene().length()));
    // This must come before the angle is read below, so that the fields show the line as it stands
    // after the call. The default segment is left untouched.
    if (single)
        seg->annullaTrasformaRotazione();
    // QLineF::angle() gives degrees from 0 up to 360, counter-clockwise, so the sign needs no
    // change for the field, unlike the angles that other pages take from a transform.
    const qreal a = seg->getLineaScene().angle();
    ui->lineEditAngoloRotazione->setText(win->FormatAngle()->formatReal(a));
    int dial = int(-90 - a);
    if (dial < 0)
        dial += 360;
    ui->dial_Rotazione->setValue(dial);
    // With row 0 chosen the direction is given as seen from the opposite end, half a turn away,
    // and fmod keeps it below 360: 30 becomes 210, and 270 becomes 450 and then 90. Other rows
    // show the angle as it is.
    const qreal shown = ui->comboBox_modificaestremo->currentIndex() == 0 ? std::fmod(a + 180, 360) : a;
    ui->lineEdit_angolosegmento->setText(win->FormatAngle()->formatReal(shown));
    if (!single) {
        // The default segment has no length nor direction of its own: the
        // fields that edit one segment's stay empty, as they stay disabled.
        ui->lineEdit_lunghezzasegmento->clear();
        ui->lineEdit_angolosegmento->clear();
    }
    ui->sceltaColore->setColor(seg->pen().color());
    ui->sceltaColore->update();
    win->checkFavoriteColor(seg->pen().color());
    ui->tipilinea->setCurrentIndex(seg->tipoLineaIndex());
    ui->spessori->setCurrentIndex(seg->spessore());
    ui->horizontalSliderTrasparenza->setValue(int(seg->opacity() * 100));
    CampiPannello::campiComuni(ui, seg);
    // A segment has no height of its own on this page, so 0 is passed with the position.
    if (single)
        CampiPannello::coordinate(win, seg->pos(), 0);
}
