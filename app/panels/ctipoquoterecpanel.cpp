// The dimension page of the element panel, and the double click that opens it.
#include "elements/ctipoquoterec.h"

#include <cmath>
#include <memory>
#include <vector>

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

// Runs the caller's press with selezionaTutto raised, so code reached from pressione() can tell
// this press from an ordinary one. win is used without a test and must not be null. With a null ui
// the button and the width check are skipped, but the press still runs.
void PannelliElementi::apriQuota(MainWindow* win, const std::function<void()>& pressione)
{
    win->selezionaTutto = true;
    if (win->ui) {
        // animateClick() pushes the button down at once and delivers its click from a timer about
        // 100 ms later, so code connected to the click normally runs after this method has
        // returned.
        win->ui->toolButton_Dimension->animateClick(100);
        win->controlloLarghezzaPannello();
    }
    pressione();
    win->selezionaTutto = false;
}

// Fills the page from the last selected dimension, or from the default one when none is selected.
// With two or more, fields that cannot show one common value go blank or neutral and the method
// returns early.
void PannelliElementi::riempiQuota(Documento* documento)
{
    // Only a window has pages to fill.
    auto* win = dynamic_cast<MainWindow*>(documento);
    if (!win || !win->ui || !win->scene())
        return;
    Ui::MainWindow* ui = win->ui;
    int count = 0;
    CTipoQuoteRec* last = nullptr;
    const QList<QGraphicsItem*> selected = win->scene()->selectedItems();
    for (QGraphicsItem* item : selected) {
        // static_cast checks nothing at run time, so this exact type test is what makes the cast
        // below valid.
        if (item->type() != CTipoQuoteRec::Type)
            continue;
        ++count;
        last = static_cast<CTipoQuoteRec*>(item);
    }
    CTipoQuoteRec* shown = last ? last : win->defaultDimension();
    MyFormatter* length = win->FormatLunghezza();
    MyFormatter* angle = win->FormatAngle();

    if (count > 1) {
        ui->lineEditDimensioneMarket->clear();
        ui->lineEditDistanzaTesto->clear();
        {
            // The blocker keeps the combo from emitting its change signal, which connected code
            // could take for a user's edit. The row is one less than the terminator index: index 3
            // selects row 2, and index 0 gives -1, which means no current row.
            const QSignalBlocker blocker(ui->markercomboBox);
            ui->markercomboBox->setCurrentIndex(utility::getIndexFromterminator(shown->marker()) - 1);
        }
        // Exclusive buttons untick only with their group's exclusivity off.
        for (QRadioButton* button : {ui->radioButtonNessuno, ui->radioButton5, ui->radioButton10}) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
        ui->tiposelezionequote->setText(win->stSelezione);
        ui->nomecarattere_quote->clear();
        ui->sizecarattere_2->clear();
        {
            // The neutral dial position is 270 because that is what an unrotated dimension gets
            // further down: 0 - 90 + 360.
            const QSignalBlocker b1(ui->horizontalSliderTrasparenza);
            const QSignalBlocker b2(ui->dial_Rotazione);
            ui->horizontalSliderTrasparenza->setValue(100);
            ui->dial_Rotazione->setValue(270);
        }
        ui->lineEditAngoloRotazione->setText(angle->formatReal(0));
        return;
    }

    ui->lineEditDimensioneMarket->setText(length->formatReal(shown->trattini()));
    ui->lineEditDistanzaTesto->setText(length->formatReal(shown->distanzaTesto()));
    {
        const QSignalBlocker blocker(ui->markercomboBox);
        ui->markercomboBox->setCurrentIndex(utility::getIndexFromterminator(shown->marker()) - 1);
    }
    // The last branch is a catch-all: a value other than kArrNessuno and kArr5 ticks
    // radioButton10.
    const int rounding = shown->arrotondamento();
    (rounding == kArrNessuno ? ui->radioButtonNessuno
                             : (rounding == kArr5 ? ui->radioButton5 : ui->radioButton10))
        ->setChecked(true);
    ui->nomecarattere_quote->setText(shown->font().family());
    ui->sizecarattere_2->setText(win->FormatCoefficienti()->formatInt(shown->font().pointSize()));
    ui->checkBoxFondo->setChecked(shown->sfondoOpaco());
    ui->sceltaColore->setColor(shown->pen().color());
    ui->sceltaColore->update();
    ui->sceltaColoreAree->setColor(shown->coloreArea());
    ui->sceltaColoreAree->update();
    win->checkFavoriteColor(shown->pen().color());
    win->checkFavoriteAreaColor(shown->coloreArea());
    {
        const QSignalBlocker blocker(ui->spessori);
        ui->spessori->setCurrentIndex(shown->spessore());
    }
    ui->tiposelezionequote->setText(count == 1 ? win->stSingola : CTipoQuoteRec::tr("predefinito"));
    const QTransform t = shown->transform();
    // For a pure rotation m11 is the cosine and m12 the sine, so atan2 recovers the angle, between
    // -180 and 180 degrees. Scene y grows downwards, which makes positive angles clockwise; the
    // field shows the opposite sign, so a turn of 30 reads -30.
    const qreal r = std::atan2(t.m12(), t.m11()) * 180 / M_PI;
    ui->lineEditAngoloRotazione->setText(angle->formatReal(-r));
    {
        const QSignalBlocker b1(ui->horizontalSliderTrasparenza);
        const QSignalBlocker b2(ui->dial_Rotazione);
        ui->horizontalSliderTrasparenza->setValue(int(shown->opacity() * 100));
        // The dial runs a quarter turn behind the angle and must not go negative: 30 gives -60 and
        // then 300, while 120 gives 30 directly.
        qreal dial = r - 90;
        if (dial < 0)
            dial += 360;
        ui->dial_Rotazione->setValue(int(dial));
    }
    if (count == 1)
        CampiPannello::coordinate(win, shown->pos(), 0);
}
