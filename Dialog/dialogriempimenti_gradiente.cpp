// The fills editor's "Gradiente" page: a working gradient built from two
// colours at two positions, linear or radial, turned by the dial; the
// buttons copy it into the window's list.
#include "Dialog/dialogriempimenti.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "Dialog/dialogsceltacolori.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "document/documento.h"
#include "styles/colorbutton.h"
#include "styles/ctipogradientefill.h"
#include "styles/widgetbrush.h"
#include "ui_dialogriempimenti.h"

namespace {

double rotazioneDi(const QTransform& t)
{
    return qRadiansToDegrees(qAtan2(t.m12(), t.m11()));
}

// The two stops and colours, whatever a record left in them.
void dueFermate(CTipoGradienteFill& fill)
{
    fill.stop = {fill.stop.value(0, 0), fill.stop.value(1, 1)};
    fill.color = {fill.color.value(0, QColor(Qt::lightGray)), fill.color.value(1, QColor(Qt::darkGray))};
}

void copiaGradiente(const CTipoGradienteFill& from, CTipoGradienteFill& to)
{
    to.setFillBrush(from.fillBrush());
    to.tipoGradiente = from.tipoGradiente;
    to.stop = from.stop;
    to.color = from.color;
    dueFermate(to);
}

} // namespace

void DialogRiempimenti::caricaGradiente(int index)
{
    if (!win || !gradienteAttuale || index < 0 || index >= win->gradienteFill.size())
        return;
    currentIndexGradiente = index;
    const CTipoGradienteFill* entry = win->gradienteFill.at(index);
    ui->nomegradiente->setText(entry->nomeFill());
    copiaGradiente(*entry, *gradienteAttuale);
    rotazioneGradiente = rotazioneDi(gradienteAttuale->fillBrush().transform());
    mostraGradiente();
    aggiornaGradiente();
}

void DialogRiempimenti::mostraGradiente()
{
    dueFermate(*gradienteAttuale);
    ui->angologradiente->setText(win->FormatAngle()->formatReal(rotazioneGradiente));
    {
        // The dial shows whole degrees; the brush keeps the exact angle.
        const QSignalBlocker block(ui->dialangologradiente);
        ui->dialangologradiente->setValue(posizioneQuadrante(rotazioneGradiente));
    }
    ui->coloreiniziale->setColor(gradienteAttuale->color.at(0));
    ui->colorefinale->setColor(gradienteAttuale->color.at(1));
    ui->posizioneiniziale->setText(win->FormatCoefficienti()->formatReal(gradienteAttuale->stop.at(0)));
    ui->posizionefinale->setText(win->FormatCoefficienti()->formatReal(gradienteAttuale->stop.at(1)));
    const QSignalBlocker blockLinear(ui->radioLineare);
    const QSignalBlocker blockRadial(ui->radioRadiale);
    if (gradienteAttuale->tipoGradiente == 1)
        ui->radioRadiale->setChecked(true);
    else
        ui->radioLineare->setChecked(true);
}

void DialogRiempimenti::aggiornaGradiente()
{
    if (!gradienteAttuale)
        return;
    dueFermate(*gradienteAttuale);
    QLinearGradient linear(0, 0, 1, 1);
    const QWidget* preview = ui->widgetgradiente;
    QRadialGradient radial(preview->width() / 2.0, preview->height() / 2.0, preview->width() / 2.0);
    QGradient* gradient = &linear;
    if (gradienteAttuale->tipoGradiente == 1) {
        radial.setCoordinateMode(QGradient::LogicalMode);
        gradient = &radial;
    } else {
        linear.setCoordinateMode(QGradient::CoordinateMode(gradienteAttuale->modo));
    }
    // A position past 1 stays in the fill and drops out of the brush, as
    // the toolkit would drop it.
    for (int i = 0; i < 2; ++i) {
        const double at = gradienteAttuale->stop.at(i);
        if (at >= 0 && at <= 1)
            gradient->setColorAt(at, gradienteAttuale->color.at(i));
    }
    QBrush brush(*gradient);
    QTransform t;
    t.rotate(rotazioneGradiente);
    brush.setTransform(t);
    gradienteAttuale->setFillBrush(brush);
    update();
}

void DialogRiempimenti::on_dialangologradiente_valueChanged(int value)
{
    if (!win || !gradienteAttuale)
        return;
    ui->angologradiente->setText(win->FormatAngle()->formatReal(value));
    rotazioneGradiente = value;
    const QTransform old = gradienteAttuale->fillBrush().transform();
    const double sx = qSqrt(old.m11() * old.m11() + old.m12() * old.m12());
    const double sy = qSqrt(old.m21() * old.m21() + old.m22() * old.m22());
    impostaTrasformazione(gradienteAttuale, trasformazione(value, sx, sy));
    update();
}

void DialogRiempimenti::coloreGradiente(ColorButton* button, int which)
{
    if (!win || !gradienteAttuale)
        return;
    dueFermate(*gradienteAttuale);
    DialogSceltaColori dialog(gradienteAttuale->color.at(which), parentWidget());
    if (dialog.exec() != QDialog::Accepted)
        return;
    gradienteAttuale->color[which] = dialog.choosedColor();
    button->setColor(dialog.choosedColor());
    aggiornaGradiente();
}

void DialogRiempimenti::on_coloreiniziale_clicked()
{
    coloreGradiente(ui->coloreiniziale, 0);
}

void DialogRiempimenti::on_colorefinale_clicked()
{
    coloreGradiente(ui->colorefinale, 1);
}

void DialogRiempimenti::posizioneGradiente(QLineEdit* field, int which)
{
    if (!win || !gradienteAttuale || !field->isModified())
        return;
    // Unmarked first: the message box takes the focus, which ends the
    // editing once more.
    field->setModified(false);
    double value = 0;
    // The formatter tells a refusal and hands the field back.
    if (!win->FormatCoefficienti()->lineEditToReal(field, 0, 1.1, value)) {
        field->setModified(true);
        return;
    }
    dueFermate(*gradienteAttuale);
    gradienteAttuale->stop[which] = value;
    aggiornaGradiente();
}

void DialogRiempimenti::on_posizioneiniziale_editingFinished()
{
    posizioneGradiente(ui->posizioneiniziale, 0);
}

void DialogRiempimenti::on_posizionefinale_editingFinished()
{
    posizioneGradiente(ui->posizionefinale, 1);
}

void DialogRiempimenti::on_radioLineare_toggled(bool checked)
{
    if (!checked || !gradienteAttuale)
        return;
    gradienteAttuale->tipoGradiente = 0;
    aggiornaGradiente();
}

void DialogRiempimenti::on_radioRadiale_toggled(bool checked)
{
    if (!checked || !gradienteAttuale)
        return;
    gradienteAttuale->tipoGradiente = 1;
    aggiornaGradiente();
}

void DialogRiempimenti::on_comboGradienti_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    caricaGradiente(index);
}

void DialogRiempimenti::on_aggiungigradiente_clicked()
{
    if (!win || !gradienteAttuale)
        return;
    auto* fill = new CTipoGradienteFill(win->oggetto());
    fill->setNomeFill(ui->nomegradiente->text());
    copiaGradiente(*gradienteAttuale, *fill);
    win->gradienteFill.append(fill);
    currentIndexGradiente = win->gradienteFill.size() - 1;
    QComboBox* combo = ui->comboGradienti;
    {
        // Its row gets its swatch before anything loads it.
        const QSignalBlocker block(combo);
        combo->addItem(fill->nomeFill());
        combo->setItemData(combo->count() - 1, fill->fillBrush(), Qt::DecorationRole);
        combo->setCurrentIndex(currentIndexGradiente);
    }
    caricaGradiente(currentIndexGradiente);
}

void DialogRiempimenti::on_modificagradiente_clicked()
{
    if (!win || !gradienteAttuale || currentIndexGradiente < 0
        || currentIndexGradiente >= win->gradienteFill.size())
        return;
    CTipoGradienteFill* entry = win->gradienteFill.at(currentIndexGradiente);
    entry->setNomeFill(ui->nomegradiente->text());
    copiaGradiente(*gradienteAttuale, *entry);
    ui->comboGradienti->setItemData(currentIndexGradiente, entry->fillBrush(), Qt::DecorationRole);
    update();
}

void DialogRiempimenti::on_eliminagradiente_clicked()
{
    if (!win || currentIndexGradiente < 0 || currentIndexGradiente >= win->gradienteFill.size())
        return;
    if (!eliminabile(win->gradienteFill.at(currentIndexGradiente)))
        return;
    win->gradienteFill.remove(currentIndexGradiente);
    win->rinumeraFill(gradiente);
    QComboBox* combo = ui->comboGradienti;
    {
        const QSignalBlocker block(combo);
        combo->removeItem(currentIndexGradiente);
    }
    if (combo->count() == 0) {
        currentIndexGradiente = -1;
    } else {
        const int next = qMin(currentIndexGradiente, combo->count() - 1);
        {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(next);
        }
        caricaGradiente(next);
    }
    update();
}
