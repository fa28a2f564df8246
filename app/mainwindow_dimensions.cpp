// The dimension page of the element panel. With something selected each
// control is an undo step over the selected dimensions; with nothing
// selected the default dimension takes the value at once.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QFontDialog>

#include "app/campodigitato.h"
#include "core/myformatter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoquoterec.h"
#include "scene/scene.h"

// Decides where a value from the dimension page goes. The marker, distance and background handlers
// ask this method first, then write either to the default objects or through applicaProprieta on
// the scene. A missing scene counts as an empty selection, which keeps their other branch from
// using a null m_scene. The font and rounding handlers do not ask: they need a scene and hand it
// their value whatever is selected.
bool MainWindow::selezioneVuota() const
{
    return !m_scene || m_scene->selectedItems().isEmpty();
}

void MainWindow::on_fontquote_clicked()
{
    if (!m_scene)
        return;
    QFont start = defaultDimension()->font();
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    // The dialog starts from the selected dimension's font only when it is the sole selected item;
    // several items, or one of another kind, start from the default font.
    if (selected.size() == 1) {
        if (auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(selected.constFirst()))
            start = dimension->font();
    }
    bool ok = false;
    const QFont chosen =
        QFontDialog::getFont(&ok, start, this, tr("Opzioni font"), QFontDialog::DontUseNativeDialog);
    // Cancelled: nothing changes, the default dimension neither.
    if (!ok)
        return;
    m_scene->applicaProprieta(Proprieta::FontQuote, chosen);
    m_scene->applicaProprieta(Proprieta::FontEtichetteAperture, chosen);
    ui->nomecarattere_quote->setText(chosen.family());
    ui->sizecarattere_2->setText(FormatCoefficienti()->formatInt(chosen.pointSize()));
}

void MainWindow::on_lineEditDimensioneMarket_editingFinished()
{
    double size = 0;
    // The lower bound of 0.001 keeps out zero and negative marker sizes.
    if (!CampoDigitato::reale(ui->lineEditDimensioneMarket, FormatLunghezza(), 0.001, 1e99, size))
        return;
    if (selezioneVuota())
        defaultDimension()->setTrattini(size);
    else
        m_scene->applicaProprieta(Proprieta::DimensioneMarker, size);
}

void MainWindow::on_lineEditDistanzaTesto_editingFinished()
{
    double distance = 0;
    // Unlike the marker size, the distance may be zero or negative.
    if (!CampoDigitato::reale(ui->lineEditDistanzaTesto, FormatLunghezza(), -1e99, 1e99, distance))
        return;
    if (selezioneVuota())
        defaultDimension()->setDistanzaTesto(distance);
    else
        m_scene->applicaProprieta(Proprieta::DistanzaTesto, distance);
}

void MainWindow::on_markercomboBox_currentIndexChanged(int index)
{
    // A combo box reports -1 when it has no current entry, for instance after being cleared.
    if (index < 0)
        return;
    bool ok = false;
    int code = ui->markercomboBox->itemData(index, Qt::UserRole).toInt(&ok);
    // An entry whose data is not a number falls back to code 0.
    if (!ok)
        code = 0;
    const auto marker = MarkerType(code);
    if (selezioneVuota())
        defaultDimension()->setMarker(marker);
    else
        m_scene->applicaProprieta(Proprieta::TipoMarker, marker);
}

void MainWindow::on_checkBoxFondo_clicked(bool checked)
{
    if (selezioneVuota()) {
        defaultDimension()->setSfondoOpaco(checked);
        // The default opening follows the same switch as the default dimension.
        defaultOpening()->setSfondoOpaco(checked);
    } else {
        m_scene->applicaProprieta(Proprieta::FondoTesto, checked);
    }
}

void MainWindow::on_radioButtonNessuno_clicked()
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::Arrotondamento, kArrNessuno);
}

void MainWindow::on_radioButton5_clicked()
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::Arrotondamento, kArr5);
}

void MainWindow::on_radioButton10_clicked()
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::Arrotondamento, kArr10);
}
