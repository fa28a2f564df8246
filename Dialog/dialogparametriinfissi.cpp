/*
 * Edits the three sections and two counts of a frame through a private copy. Each length is named
 * by a Misura value, which campo() maps to a field and valore() and imposta() map to the width or
 * height of one section. mostra() carries a length from the copy to the form and leggi() carries
 * it back, while the spin boxes write to the copy directly. OK reads what is still pending, then
 * scriviValori() updates the caller's record.
 */
#include "Dialog/dialogparametriinfissi.h"

#include <QLineEdit>

#include "core/myformatter.h"
#include "document/documento.h"
#include "elements/ctipoinfissorec.h"
#include "ui_dialogparametriinfissi.h"

namespace {

// Just these five values pass to the target; the rest of its record is left as it is.
void scriviValori(const CTipoInfissoRec& from, CTipoInfissoRec& to)
{
    to.setSezioneLaterale(from.sezioneLaterale());
    to.setSezioneCentrale(from.sezioneCebtrale());
    to.setSezioneOrizzontale(from.sezioneOrizzontale());
    to.setNumeroAnte(from.numeroAnte());
    to.setNumeroVerticali(from.numeroVerticali());
}

// The left edge stays and the right one moves: a rectangle from 2 to 7 given width 8 runs from 2
// to 10.
QRectF conLarghezza(QRectF r, double w)
{
    r.setWidth(w);
    return r;
}

QRectF conAltezza(QRectF r, double h)
{
    r.setHeight(h);
    return r;
}

} // namespace

DialogParametriInfissi::DialogParametriInfissi(CTipoInfissoRec* infisso, QWidget* parent)
    : QDialog(parent)
    , m_infisso(infisso)
    , ui(new Ui::DialogParametriInfissi)
    , win(Documento::di(parent))
    , m_copia(new CTipoInfissoRec(infisso, nullptr, nullptr))
{
    ui->setupUi(this);
    // The loops over Misura rely on its values being consecutive, from BaseEsterno to
    // AltezzaOrizzontali.
    for (int m = BaseEsterno; m <= AltezzaOrizzontali; ++m)
        mostra(Misura(m));
    // The copy takes the counts the boxes can show.
    ui->spinBox_numeroante->setValue(m_copia->numeroAnte());
    ui->spinBox_numelementiorizzontali->setValue(m_copia->numeroVerticali());
}

DialogParametriInfissi::~DialogParametriInfissi()
{
    delete ui;
}

QLineEdit* DialogParametriInfissi::campo(Misura m) const
{
    switch (m) {
    case BaseEsterno: return ui->lineEdit_baseesterno;
    case AltezzaEsterno: return ui->lineEdit_altezzaesterno;
    case BaseVerticali: return ui->lineEdit_baseverticali;
    case AltezzaVerticali: return ui->lineEdit_altezzaeverticali;
    case BaseOrizzontali: return ui->lineEdit_baseorizzontali;
    case AltezzaOrizzontali: return ui->lineEdit_altezzaorizzontali;
    }
    return nullptr;
}

double DialogParametriInfissi::valore(Misura m) const
{
    switch (m) {
    case BaseEsterno: return m_copia->sezioneLaterale().width();
    case AltezzaEsterno: return m_copia->sezioneLaterale().height();
    case BaseVerticali: return m_copia->sezioneCebtrale().width();
    case AltezzaVerticali: return m_copia->sezioneCebtrale().height();
    case BaseOrizzontali: return m_copia->sezioneOrizzontale().width();
    case AltezzaOrizzontali: return m_copia->sezioneOrizzontale().height();
    }
    return 0;
}

void DialogParametriInfissi::imposta(Misura m, double v)
{
    CTipoInfissoRec& c = *m_copia;
    switch (m) {
    case BaseEsterno: c.setSezioneLaterale(conLarghezza(c.sezioneLaterale(), v)); break;
    case AltezzaEsterno: c.setSezioneLaterale(conAltezza(c.sezioneLaterale(), v)); break;
    case BaseVerticali: c.setSezioneCentrale(conLarghezza(c.sezioneCebtrale(), v)); break;
    case AltezzaVerticali: c.setSezioneCentrale(conAltezza(c.sezioneCebtrale(), v)); break;
    case BaseOrizzontali: c.setSezioneOrizzontale(conLarghezza(c.sezioneOrizzontale(), v)); break;
    case AltezzaOrizzontali: c.setSezioneOrizzontale(conAltezza(c.sezioneOrizzontale(), v)); break;
    }
}

// setText() also clears the field's modified flag, so a field just shown does not count as edited.
void DialogParametriInfissi::mostra(Misura m)
{
    const double v = valore(m);
    campo(m)->setText(win ? win->FormatLunghezza()->formatReal(v) : QString::number(v));
}

bool DialogParametriInfissi::leggi(Misura m)
{
    if (!win)
        return true;
    double v = 0;
    if (!win->FormatLunghezza()->lineEditToReal(campo(m), 0, 1e99, v))
        return false;
    imposta(m, v);
    campo(m)->setModified(false);
    return true;
}

void DialogParametriInfissi::on_lineEdit_baseesterno_editingFinished()
{
    leggi(BaseEsterno);
}

void DialogParametriInfissi::on_lineEdit_altezzaesterno_editingFinished()
{
    leggi(AltezzaEsterno);
}

void DialogParametriInfissi::on_lineEdit_baseverticali_editingFinished()
{
    leggi(BaseVerticali);
}

void DialogParametriInfissi::on_lineEdit_altezzaeverticali_editingFinished()
{
    leggi(AltezzaVerticali);
}

void DialogParametriInfissi::on_lineEdit_baseorizzontali_editingFinished()
{
    leggi(BaseOrizzontali);
}

void DialogParametriInfissi::on_lineEdit_altezzaorizzontali_editingFinished()
{
    leggi(AltezzaOrizzontali);
}

void DialogParametriInfissi::on_spinBox_numeroante_valueChanged(int value)
{
    m_copia->setNumeroAnte(value);
}

// This box is paired with numeroVerticali, here and in the constructor, whatever its name
// suggests.
void DialogParametriInfissi::on_spinBox_numelementiorizzontali_valueChanged(int value)
{
    m_copia->setNumeroVerticali(value);
}

void DialogParametriInfissi::on_buttonBox_accepted()
{
    // A field still being typed in counts; the first one holding no length
    // keeps the dialog open.
    for (int m = BaseEsterno; m <= AltezzaOrizzontali; ++m) {
        QLineEdit* field = campo(Misura(m));
        // mostra() and leggi() both clear the flag, so a set one marks text not yet in the copy.
        // Returning here leaves the caller's record untouched, though earlier fields may have
        // reached the copy.
        if (field->isModified() && !leggi(Misura(m)))
            return;
    }
    if (m_infisso)
        scriviValori(*m_copia, *m_infisso);
    accept();
}

void DialogParametriInfissi::on_buttonBox_rejected()
{
    reject();
}
