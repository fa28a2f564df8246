// The fills editor's "Scalabile" page: hatch patterns read from ".pat"
// files into the library, their angle, scale and origin, the zoomable
// preview and the library's "Aggiungi", "Modifica" and "Elimina".
#include "Dialog/dialogriempimenti.h"

#include <algorithm>
#include <iterator>

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QSignalBlocker>
#include <QTableWidget>

#include "core/messagehook.h"
#include "core/myformatter.h"
#include "document/documento.h"
#include "io/lettorepat.h"
#include "styles/combohatchdelegate.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/widgetdiagonale.h"
#include "ui_dialogriempimenti.h"

namespace {

QString testo(MyFormatter* format, double value, int decimals)
{
    if (!format)
        return QString::number(value);
    return decimals < 0 ? format->formatReal(value) : format->formatReal(value, 1, decimals);
}

// The value of a field in the user's unit, false when it is no number.
bool valore(MyFormatter* format, const QLineEdit* edit, double& value)
{
    return format && format->stringToReal(edit->text(), value);
}

} // namespace

void DialogRiempimenti::copiaHatch(const CTipoHatchRecFill& from, CTipoHatchRecFill& to)
{
    to.angle = from.angle;
    to.scale = from.scale;
    to.originPointX = from.originPointX;
    to.originPointY = from.originPointY;
    to.arrDash.clear();
    for (int i = 0; i < from.numTotLine && i < from.arrDash.size(); ++i) {
        const CTipoHatchRecFill::tipoDiagScalFill& a = from.arrDash.at(i);
        CTipoHatchRecFill::tipoDiagScalFill line;
        line.nDash = a.nDash;
        line.angle = a.angle;
        line.baseX = a.baseX;
        line.baseY = a.baseY;
        line.offsetX = a.offsetX;
        line.offsetY = a.offsetY;
        std::copy(std::begin(a.dash), std::end(a.dash), std::begin(line.dash));
        to.arrDash.append(line);
    }
    to.numTotLine = to.arrDash.size();
}

void DialogRiempimenti::mostraLineeHatch(int decimals)
{
    QTableWidget* table = ui->tableWidget_scalabile;
    table->clearContents();
    const int rows = hatchAttuale ? hatchAttuale->arrDash.size() : 0;
    table->setRowCount(rows);
    const QString star = QStringLiteral("*");
    for (int i = 0; i < rows; ++i) {
        const CTipoHatchRecFill::tipoDiagScalFill& line = hatchAttuale->arrDash.at(i);
        const auto length = [&](double v) { return testo(win->FormatLunghezza(), v, decimals); };
        const QString cells[11] = {
            testo(win->FormatAngle(), line.angle, -1),
            length(line.baseX),
            length(line.baseY),
            length(line.offsetX),
            length(line.offsetY),
            length(line.dash[0]),
            length(line.dash[1]),
            line.nDash > 1 ? length(line.dash[2]) : star,
            line.nDash > 1 ? length(line.dash[3]) : star,
            line.nDash > 2 ? length(line.dash[4]) : star,
            line.nDash > 2 ? length(line.dash[5]) : star,
        };
        for (int c = 0; c < 11; ++c)
            table->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
}

void DialogRiempimenti::mostraScalaHatch()
{
    const double scale = ui->widgetHatch->getScalaHatch();
    ui->label_scala->setText(scale > 0 ? QString::number(win->pixelCm() / scale, 'g', 6) : QString());
}

void DialogRiempimenti::on_comboHatch_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    currentIndexHatch = index;
    const CTipoHatchRecFill* entry = win ? win->hatchFill.value(index, nullptr) : nullptr;
    if (!hatchAttuale || !entry)
        return;
    hatchAttuale->setNomeFill(entry->nomeFill());
    copiaHatch(*entry, *hatchAttuale);
    ui->nomeHatch->setText(entry->nomeFill());
    ui->lineEdit_angolo->setText(testo(win->FormatAngle(), hatchAttuale->angle, -1));
    ui->lineEdit_scala->setText(testo(win->FormatCoefficienti(), hatchAttuale->scale, -1));
    ui->lineEdit_punto_origX->setText(testo(win->FormatCoordinate(), hatchAttuale->originPointX, -1));
    ui->lineEdit_punto_origY->setText(testo(win->FormatCoordinate(), hatchAttuale->originPointY, -1));
    ui->label_numline->setText(QString::number(hatchAttuale->numTotLine));
    mostraLineeHatch(-1);
    ui->widgetHatch->setTratteggio(hatchAttuale);
    update();
}

void DialogRiempimenti::on_lineEdit_angolo_editingFinished()
{
    double v = 0;
    if (hatchAttuale && valore(win->FormatAngle(), ui->lineEdit_angolo, v)) {
        hatchAttuale->angle = v;
        update();
    }
}

void DialogRiempimenti::on_lineEdit_scala_editingFinished()
{
    double v = 0;
    if (hatchAttuale && valore(win->FormatCoefficienti(), ui->lineEdit_scala, v)) {
        hatchAttuale->scale = v;
        update();
    }
}

void DialogRiempimenti::on_lineEdit_punto_origX_editingFinished()
{
    double v = 0;
    if (hatchAttuale && valore(win->FormatLunghezza(), ui->lineEdit_punto_origX, v)) {
        hatchAttuale->originPointX = v;
        update();
    }
}

void DialogRiempimenti::on_lineEdit_punto_origY_editingFinished()
{
    double v = 0;
    if (hatchAttuale && valore(win->FormatLunghezza(), ui->lineEdit_punto_origY, v)) {
        hatchAttuale->originPointY = v;
        update();
    }
}

void DialogRiempimenti::on_pushButton_hatch_piu_clicked()
{
    ui->widgetHatch->setScalaHatch(2);
    mostraScalaHatch();
    ui->widgetHatch->update();
}

void DialogRiempimenti::on_pushButton_hatch_meno_clicked()
{
    ui->widgetHatch->setScalaHatch(0.5);
    mostraScalaHatch();
    ui->widgetHatch->update();
}

void DialogRiempimenti::on_pushButton_openPat_clicked()
{
    if (!win)
        return;
    const QString path = chiediFileDaAprire(parentWidget(), tr("Apri File .pat"), tr("Pat (*.pat)"));
    if (path.isEmpty())
        return;
    // Nothing in a ".pat" file tells its unit: the user does.
    const QStringList units = {tr("centimetri"), tr("millimetri"), tr("pollici")};
    bool chosen = false;
    const QString unit = QInputDialog::getItem(
        this, tr("Apri File .pat"), tr("Unità delle lunghezze del file:"), units, 0, false, &chosen);
    if (!chosen)
        return;
    const double toCm = unit == units.at(1) ? 0.1 : unit == units.at(2) ? 2.54 : 1.0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QVector<LettorePat::Risultato> read = LettorePat::leggiTutti(file, toCm);
    file.close();
    ui->tableWidget_scalabile->clearContents();
    if (read.isEmpty()) {
        ui->label_numline->setText(QStringLiteral("0"));
        ui->tableWidget_scalabile->setRowCount(0);
        return;
    }
    if (!hatchAttuale)
        return;
    // Every pattern of the file joins the library, as a ".fills" import
    // does, so that the fill picker offers it at once; each keeps the
    // angle, scale and origin the page shows. The first is shown.
    int first = -1;
    QStringList shortened;
    const bool wasEmpty = ui->comboHatch->count() == 0;
    const QSignalBlocker block(ui->comboHatch);
    for (const LettorePat::Risultato& pattern : read) {
        for (int n : pattern.accorciate)
            shortened << QString::number(n);
        if (pattern.linee.isEmpty())
            continue;
        auto* fill = new CTipoHatchRecFill(win->oggetto());
        fill->setNomeFill(pattern.nome);
        fill->angle = hatchAttuale->angle;
        fill->scale = hatchAttuale->scale;
        fill->originPointX = hatchAttuale->originPointX;
        fill->originPointY = hatchAttuale->originPointY;
        fill->arrDash = pattern.linee;
        fill->numTotLine = fill->arrDash.size();
        win->hatchFill.append(fill);
        ui->comboHatch->addItem(pattern.nome, QVariant::fromValue(static_cast<void*>(fill)));
        if (first < 0)
            first = ui->comboHatch->count() - 1;
    }
    if (first < 0) {
        ui->label_numline->setText(QStringLiteral("0"));
        ui->tableWidget_scalabile->setRowCount(0);
    } else {
        // A library that was empty has a combo not yet set up.
        if (wasEmpty) {
            ui->comboHatch->setMaximumHeight(25);
            ui->comboHatch->setDialogRiempimenti(this);
            ui->comboHatch->setItemDelegate(new comboHatchDelegate(ui->comboHatch));
        }
        ui->comboHatch->setCurrentIndex(first);
        on_comboHatch_currentIndexChanged(first);
    }
    update();
    if (!shortened.isEmpty()) {
        MessageHook::show({tr("Le linee %1 del file hanno più di tre coppie tratto e spazio: sono tenute le "
                              "prime tre.")
                               .arg(shortened.join(QStringLiteral(", "))),
                           QString(), MessageHook::Kind::Notice});
    }
}

void DialogRiempimenti::on_addHatch_clicked()
{
    if (!win || !hatchAttuale)
        return;
    auto* fill = new CTipoHatchRecFill(win->oggetto());
    fill->setNomeFill(ui->nomeHatch->text());
    copiaHatch(*hatchAttuale, *fill);
    win->hatchFill.append(fill);
    ui->comboHatch->addItem(ui->nomeHatch->text(), QVariant::fromValue(static_cast<void*>(fill)));
    currentIndexHatch = ui->comboHatch->count() - 1;
    ui->comboHatch->setCurrentIndex(currentIndexHatch);
    on_comboHatch_currentIndexChanged(currentIndexHatch);
    update();
}

void DialogRiempimenti::on_modificaHatch_clicked()
{
    if (!win || !hatchAttuale || currentIndexHatch < 0 || currentIndexHatch >= win->hatchFill.size())
        return;
    CTipoHatchRecFill* entry = win->hatchFill.at(currentIndexHatch);
    entry->setNomeFill(ui->nomeHatch->text());
    copiaHatch(*hatchAttuale, *entry);
    update();
}

void DialogRiempimenti::on_removeHatch_clicked()
{
    if (!win || currentIndexHatch < 0 || currentIndexHatch >= win->hatchFill.size())
        return;
    CTipoHatchRecFill* entry = win->hatchFill.at(currentIndexHatch);
    if (!eliminabile(entry))
        return;
    win->hatchFill.removeAt(currentIndexHatch);
    win->rinumeraFill(autocad);
    ui->comboHatch->removeItem(currentIndexHatch);
    ui->comboHatch->setCurrentIndex(std::min(currentIndexHatch, ui->comboHatch->count() - 1));
    ui->widgetHatch->update();
}
