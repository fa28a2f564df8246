// The texture panel under the materials table: the current row's texture
// edited in place, with its preview and zoom.
#include "Dialog/dialogparametrimateriali.h"
#include "ui_dialogparametrimateriali.h"

#include <QCheckBox>
#include <QImage>
#include <QTableWidget>

#include "core/myformatter.h"
#include "document/documento.h"
#include "styles/ctipotexture.h"

namespace {

// Two clicks on a zoom button double or halve the preview, and one click of the other button
// undoes one click of this one.
constexpr double kRadiceDue = 1.4142135623730951;

} // namespace

// The width is brought to the drawing scale, turned into screen pixels and divided by the image's
// pixels. With larghezza 200, scale 100 and 40 pixels per cm, the texture takes 80 pixels, so an
// image 160 pixels wide gets 0.5. Only the width counts. Without a document or a usable image the
// result is 1.0.
double DialogParametriMateriali::zoomIniziale(const CtipoTexture* texture) const
{
    // The image at the size it takes on screen at the natural scale.
    if (!win || !texture || !texture->hBitDiffuse || texture->hBitDiffuse->width() <= 0)
        return 1.0;
    // The scale is a divisor, so zero or a negative one is replaced by 100.
    const double scala = win->gPOF.scalaNaturale > 0 ? win->gPOF.scalaNaturale : 100;
    return texture->larghezza / scala * win->pixelCm() / texture->hBitDiffuse->width();
}

// The scale is read back from the preview, so this has to follow setScala. A scale of 0.5 reads
// "50 %", in the coefficient format.
void DialogParametriMateriali::mostraZoom()
{
    if (!win)
        return;
    ui->percentuale->setText(win->FormatCoefficienti()->formatReal(ui->textureWidget->scala() * 100)
                             + QStringLiteral(" %"));
}

// Neither setText nor setChecked fires the editingFinished and clicked slots below, so loading a
// texture never writes back to it.
void DialogParametriMateriali::caricaTexture(CtipoTexture* texture)
{
    if (!win || !texture)
        return;
    MyFormatter* length = win->FormatLunghezza();
    ui->nometexture->setText(texture->nomeTexture);
    ui->larghezza->setText(length->formatReal(texture->larghezza));
    ui->altezza->setText(length->formatReal(texture->altezza));
    ui->offestx->setText(length->formatReal(texture->offsetX));
    ui->offsety->setText(length->formatReal(texture->offsetY));
    ui->angolo->setText(win->FormatAngle()->formatReal(texture->angolo));
    ui->checkBoxProporzioni->setChecked(texture->proporzioni);
    ui->checkBoxRipetiX->setChecked(texture->ripetiX);
    ui->checkBoxRipetiY->setChecked(texture->ripetiY);
    // Width over height, which the two size fields use while the proportions are locked: 60 by 30
    // gives 2. A height that is not positive gives 1 and avoids the division.
    proporzione = texture->altezza > 0 ? texture->larghezza / texture->altezza : 1;
    ui->textureWidget->setTexture(texture);
    ui->textureWidget->setScala(zoomIniziale(texture));
    mostraZoom();
    ui->textureWidget->update();
}

// A row outside the table leaves the panel as it is. Otherwise the fields follow the row's
// texture, while visibility follows the row's check box alone.
void DialogParametriMateriali::aggiornaDatiTexture(int row)
{
    QTableWidget* table = ui->tableWidgetMateriali;
    if (row < 0 || row >= table->rowCount())
        return;
    CtipoTexture* texture = textureRiga(row);
    if (texture && texture->hBitDiffuse) {
        ui->groupBoxTexture->setEnabled(true);
        caricaTexture(texture);
    }
    // The check box has to be the cell's own widget: an empty cell or another kind of widget gives
    // null here and counts as off.
    const auto* check = qobject_cast<QCheckBox*>(table->cellWidget(row, 5));
    const bool on = check && check->isChecked();
    ui->groupBox_texture->setVisible(on);
    ui->groupBox_texture->setEnabled(on);
    ui->textureWidget->setVisible(on);
    if (on)
        ui->textureWidget->update();
}

void DialogParametriMateriali::aggiornaPannelloTexture(bool show, int row)
{
    // Selecting the row can run slots tied to the table's selection, so the visibility is set
    // afterwards and show has the last word.
    ui->tableWidgetMateriali->selectRow(row);
    ui->groupBox_texture->setVisible(show);
    ui->groupBox_texture->setEnabled(show);
    ui->textureWidget->setVisible(show);
    ui->textureWidget->update();
}

// The panel's fields act on the current row's texture only.
void DialogParametriMateriali::on_larghezza_editingFinished()
{
    if (!win)
        return;
    double value = 0;
    // The lower limit keeps the width above zero. A refused entry leaves the texture unchanged.
    minputOK = win->FormatLunghezza()->lineEditToReal(ui->larghezza, 0.01, 1000000, value);
    // The entry comes from a field and not from a table cell, so no cell is marked, whether it was
    // accepted or refused.
    merrorRow = merrorColumn = -1;
    CtipoTexture* texture = textureRiga(ui->tableWidgetMateriali->currentRow());
    if (!minputOK || !texture)
        return;
    texture->larghezza = value;
    if (ui->checkBoxProporzioni->isChecked()) {
        // With a ratio of 2, a width of 80 gives a height of 40. Writing the other field by
        // setText does not run its slot, so the two sizes do not chase each other.
        texture->altezza = value / proporzione;
        ui->altezza->setText(win->FormatLunghezza()->formatReal(texture->altezza));
    }
    // The natural zoom depends on the width, so it is worked out again, and a zoom chosen with the
    // buttons is dropped.
    ui->textureWidget->setScala(zoomIniziale(texture));
    mostraZoom();
    ui->textureWidget->update();
}

void DialogParametriMateriali::on_altezza_editingFinished()
{
    if (!win)
        return;
    double value = 0;
    minputOK = win->FormatLunghezza()->lineEditToReal(ui->altezza, 0.01, 1000000, value);
    merrorRow = merrorColumn = -1;
    CtipoTexture* texture = textureRiga(ui->tableWidgetMateriali->currentRow());
    if (!minputOK || !texture)
        return;
    texture->altezza = value;
    if (ui->checkBoxProporzioni->isChecked()) {
        // The inverse of the width's rule: with a ratio of 2, a height of 40 gives a width of 80.
        texture->larghezza = value * proporzione;
        ui->larghezza->setText(win->FormatLunghezza()->formatReal(texture->larghezza));
    }
    ui->textureWidget->setScala(zoomIniziale(texture));
    mostraZoom();
    ui->textureWidget->update();
}

void DialogParametriMateriali::on_angolo_editingFinished()
{
    if (!win)
        return;
    double value = 0;
    minputOK = win->FormatAngle()->lineEditToReal(ui->angolo, -360, 360, value);
    merrorRow = merrorColumn = -1;
    CtipoTexture* texture = textureRiga(ui->tableWidgetMateriali->currentRow());
    if (!minputOK || !texture)
        return;
    // Angle and offsets do not enter zoomIniziale, so a repaint is enough and the chosen zoom
    // stays.
    texture->angolo = value;
    ui->textureWidget->update();
}

void DialogParametriMateriali::on_offestx_editingFinished()
{
    if (!win)
        return;
    double value = 0;
    minputOK = win->FormatLunghezza()->lineEditToReal(ui->offestx, -10000, 10000, value);
    merrorRow = merrorColumn = -1;
    CtipoTexture* texture = textureRiga(ui->tableWidgetMateriali->currentRow());
    if (!minputOK || !texture)
        return;
    texture->offsetX = value;
    ui->textureWidget->update();
}

void DialogParametriMateriali::on_offsety_editingFinished()
{
    if (!win)
        return;
    double value = 0;
    minputOK = win->FormatLunghezza()->lineEditToReal(ui->offsety, -10000, 10000, value);
    merrorRow = merrorColumn = -1;
    CtipoTexture* texture = textureRiga(ui->tableWidgetMateriali->currentRow());
    if (!minputOK || !texture)
        return;
    texture->offsetY = value;
    ui->textureWidget->update();
}

void DialogParametriMateriali::on_checkBoxRipetiX_clicked(bool checked)
{
    if (CtipoTexture* texture = textureRiga(ui->tableWidgetMateriali->currentRow()))
        texture->ripetiX = checked;
    ui->textureWidget->update();
}

void DialogParametriMateriali::on_checkBoxRipetiY_clicked(bool checked)
{
    if (CtipoTexture* texture = textureRiga(ui->tableWidgetMateriali->currentRow()))
        texture->ripetiY = checked;
    ui->textureWidget->update();
}

void DialogParametriMateriali::on_previewPiu_clicked()
{
    ui->textureWidget->setScala(ui->textureWidget->scala() * kRadiceDue);
    mostraZoom();
    ui->textureWidget->update();
}

void DialogParametriMateriali::on_previewMeno_clicked()
{
    ui->textureWidget->setScala(ui->textureWidget->scala() / kRadiceDue);
    mostraZoom();
    ui->textureWidget->update();
}

void DialogParametriMateriali::on_dimensionioriginali_clicked()
{
    // Shown as 100 %, whatever the texture's real width; zoomIniziale is what takes that width
    // into account.
    ui->textureWidget->setScala(1.0);
    mostraZoom();
    update();
    ui->textureWidget->update();
}
