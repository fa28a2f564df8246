// The text page of the element panel, and the double click that opens it.
#include "elements/ctipotxtrec.h"

#include <cmath>

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QToolButton>

#include "app/mainwindow.h"
#include "app/panels/pannellielementi.h"
#include "app/panels/campipannello.h"
#include "core/myformatter.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "ui_mainwindow.h"

// The flag is lowered right after the press, so the width check runs without it, unlike in the
// other open methods here. The window is then marked as modified by the double click itself,
// without comparing the text.
void PannelliElementi::apriTesto(MainWindow* win, const std::function<void()>& pressione)
{
    win->selezionaTutto = true;
    if (win->ui)
        win->ui->toolButton_Testo->animateClick(100);
    pressione();
    win->selezionaTutto = false;
    if (win->ui)
        win->controlloLarghezzaPannello();
    win->setWindowModified(true);
}

// Gathers the selected texts first, then blanks the page for two or more, or shows the one text or
// the default.
void PannelliElementi::riempiTesto(Documento* documento)
{
    // Only a window has pages to fill.
    auto* window = dynamic_cast<MainWindow*>(documento);
    if (!window || !window->ui || !window->scene())
        return;
    Ui::MainWindow* ui = window->ui;
    QList<CTipoTxtRec*> selected;
    const QList<QGraphicsItem*> items = window->scene()->selectedItems();
    for (QGraphicsItem* item : items) {
        if (qgraphicsitem_cast<CTipoTxtRec*>(item))
            selected << static_cast<CTipoTxtRec*>(item);
    }
    // The default text is fetched before the cases split because two of them need it: the empty
    // selection shows it, and the multiple selection borrows its colours.
    CTipoTxtRec* def = window->defaultText();
    MyFormatter* angles = window->FormatAngle();

    // These blockers last until the method returns, so they cover both branches and the
    // campiComuni() call near the end. Some guard widgets that this method does not set itself,
    // such as comboBox_categoria. A widget added to the page needs its own blocker if its change
    // signal must stay quiet during filling.
    const QSignalBlocker b1(ui->fontComboBox);
    const QSignalBlocker b2(ui->horizontalSliderTrasparenza);
    const QSignalBlocker b3(ui->dial_Rotazione);
    const QSignalBlocker b4(ui->checkBoxgrassetto);
    const QSignalBlocker b5(ui->checkBoxsfondo);
    const QSignalBlocker b6(ui->checkBoxbarrato);
    const QSignalBlocker b7(ui->checkBoxsottolineato);
    const QSignalBlocker b8(ui->comboBox_computazione);
    const QSignalBlocker b9(ui->checkBox_obj_invisibile_stampa);
    const QSignalBlocker b10(ui->lineEdit_codice);
    const QSignalBlocker b11(ui->lineEdit_classeifc);
    const QSignalBlocker b12(ui->comboBox_categoria);
    const QSignalBlocker b13(ui->comboBox_insieme);
    const QSignalBlocker b14(ui->checkBoxitalico);

    if (selected.size() > 1) {
        ui->angoloTesto->clear();
        ui->checkBoxgrassetto->setChecked(false);
        ui->checkBoxitalico->setChecked(false);
        ui->checkBoxsfondo->setChecked(false);
        ui->checkBoxbarrato->setChecked(false);
        ui->checkBoxsottolineato->setChecked(false);
        ui->tiposelezione->setText(window->stSelezione);
        // Index -1 leaves the font list without a current entry, since several texts may use
        // different fonts.
        ui->fontComboBox->setCurrentIndex(-1);
        ui->sceltaColore->setColor(def->defaultTextColor());
        ui->sceltaColoreAree->setColor(def->areaColor());
        ui->horizontalSliderTrasparenza->setValue(100);
        ui->lineEditAngoloRotazione->setText(angles->formatReal(0));
        ui->dial_Rotazione->setValue(270);
        ui->lineEdit_textsize->clear();
        return;
    }

    CTipoTxtRec* source = selected.isEmpty() ? def : selected.constFirst();
    const qreal r = source->rotation();
    // Qt counts rotation clockwise and the field counts it the other way, without a minus sign: a
    // rotation of 30 shows 330, and -30 shows 30.
    ui->angoloTesto->setText(angles->formatReal(r > 0 ? 360 - r : -r));
    const QFont f = source->font();
    // The comparison is strict, so a weight of exactly 57 leaves the box unticked.
    ui->checkBoxgrassetto->setChecked(f.weight() > 57);
    ui->checkBoxitalico->setChecked(f.italic());
    ui->checkBoxsfondo->setChecked(source->background());
    ui->checkBoxbarrato->setChecked(f.strikeOut());
    ui->checkBoxsottolineato->setChecked(f.underline());
    ui->tiposelezione->setText(
        selected.isEmpty() ? QCoreApplication::translate("CTipiElementi", "predefinito") : window->stSingolo);
    ui->fontComboBox->setCurrentFont(f);
    // pointSizeF() returns -1 for a font whose size was set in pixels, so the field relies on
    // texts being sized in points.
    ui->lineEdit_textsize->setText(window->FormatCoefficienti()->formatReal(f.pointSizeF()));
    ui->sceltaColore->setColor(source->defaultTextColor());
    ui->sceltaColoreAree->setColor(source->areaColor());
    window->checkFavoriteColor(source->defaultTextColor());
    window->checkFavoriteAreaColor(source->areaColor());
    ui->horizontalSliderTrasparenza->setValue(int(source->opacity() * 100));
    const QTransform t = source->transform();
    // This angle comes from the transform matrix, which does not include the item's rotation()
    // property shown in angoloTesto, so the two fields can differ. The factor turns radians into
    // degrees.
    const qreal a = std::atan2(t.m12(), t.m11()) * 57.29577951308232;
    ui->lineEditAngoloRotazione->setText(angles->formatReal(-a));
    // Keeps the dial at 0 or above: an angle of 0 gives -90 and then 270, the same position the
    // multiple selection uses.
    qreal dial = a - 90;
    if (dial < 0)
        dial += 360;
    ui->dial_Rotazione->setValue(int(dial));
    CampiPannello::campiComuni(ui, source);
    // A selected text gets its position with height 0; the default has none to show.
    if (selected.size() == 1)
        CampiPannello::coordinate(window, source->pos(), 0);
}
