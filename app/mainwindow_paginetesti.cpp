// The text and dimension pages for the current selection: blank where the
// selected elements differ, else the values of the one shown. They fill the
// widgets only; no element changes here.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QGraphicsItem>

#include "core/myformatter.h"
#include "core/utility.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"
#include "app/panels/pannellielementi.h"

namespace {

// The selected elements of one kind, in the scene's selection order.
template <class T>
QList<T*> selezionatiDi(Scene* scene)
{
    QList<T*> out;
    if (!scene)
        return out;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (item->type() == T::Type)
            out.append(static_cast<T*>(item));
    }
    return out;
}

void deseleziona(QAbstractButton* button)
{
    // An exclusive button unchecks only with its group's exclusivity off.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
}

} // namespace

void MainWindow::fillTextPanel()
{
    if (!ui)
        return;
    const QList<CTipoTxtRec*> testi = selezionatiDi<CTipoTxtRec>(m_scene);
    const QSignalBlocker b1(ui->checkBoxgrassetto);
    const QSignalBlocker b2(ui->checkBoxsfondo);
    const QSignalBlocker b3(ui->checkBoxbarrato);
    const QSignalBlocker b4(ui->checkBoxsottolineato);
    if (testi.size() > 1) {
        ui->angoloTesto->clear();
        ui->lineEdit_textsize->clear();
        ui->checkBoxgrassetto->setChecked(false);
        ui->checkBoxsfondo->setChecked(false);
        ui->checkBoxbarrato->setChecked(false);
        ui->checkBoxsottolineato->setChecked(false);
        const QSignalBlocker b5(ui->fontComboBox);
        ui->fontComboBox->setCurrentIndex(-1);
        ui->tiposelezione->setText(stSelezione);
        return;
    }
    CTipoTxtRec* testo = testi.isEmpty() ? defaultText() : testi.constLast();
    if (!testo)
        return;
    const qreal r = testo->rotation();
    ui->angoloTesto->setText(FormatAngle()->formatReal(r > 0 ? 360 - r : -r));
    const QFont f = testo->font();
    ui->checkBoxgrassetto->setChecked(f.bold());
    ui->checkBoxsfondo->setChecked(testo->background());
    ui->checkBoxbarrato->setChecked(f.strikeOut());
    ui->checkBoxsottolineato->setChecked(f.underline());
    ui->tiposelezione->setText(testi.isEmpty() ? tr("predefinito") : stSingolo);
    {
        const QSignalBlocker b5(ui->fontComboBox);
        ui->fontComboBox->setCurrentFont(f);
    }
    ui->lineEdit_textsize->setText(FormatCoefficienti()->formatReal(f.pointSizeF()));
}

void MainWindow::fillDimensionPanel()
{
    if (!ui)
        return;
    const QList<CTipoQuoteRec*> quote = selezionatiDi<CTipoQuoteRec>(m_scene);
    if (quote.size() > 1) {
        ui->lineEditDimensioneMarket->clear();
        ui->lineEditDistanzaTesto->clear();
        {
            const QSignalBlocker blocker(ui->markercomboBox);
            ui->markercomboBox->setCurrentIndex(utility::getIndexFromterminator(quote.constLast()->marker())
                                                - 1);
        }
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui->radioButtonNessuno),
                                        static_cast<QAbstractButton*>(ui->radioButton5),
                                        static_cast<QAbstractButton*>(ui->radioButton10)})
            deseleziona(button);
        ui->tiposelezionequote->setText(stSelezione);
        ui->nomecarattere_quote->clear();
        ui->sizecarattere_2->clear();
        return;
    }
    PannelliElementi::riempiQuota(this);
    ui->tiposelezionequote->setText(quote.isEmpty() ? tr("predefinito") : stSingolo);
}
