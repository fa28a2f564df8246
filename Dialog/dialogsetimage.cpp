/*
 * Keeps the real, printed and pixel sizes of an image in members and treats the fields as views of
 * them. Each editing slot ignores a field the user has not touched, parses it into its member,
 * recomputes the sizes that depend on it and rewrites the fields. A refused field enters
 * m_rifiutati and leaves its member unchanged; while that set is not empty, accept keeps the
 * dialog open. Once accepted, the sizes go back into the settings passed by reference, which must
 * outlive the dialog.
 */
#include "Dialog/dialogsetimage.h"

#include <QPushButton>

#include <cmath>

#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/cameraitem.h"
#include "ui_dialogsetimage.h"

namespace {
const double kRealeMin = 0.01;
const double kRealeMax = 1e99;
const int kPixelMax = 100000;
const int kDpiMax = 1500;
const double kScalaMin = 0.01;
const double kScalaMax = 1000000;
const double kStampaMin = 1;
const double kStampaMax = 300;
const int kDpiCombo[] = {72, 100, 150, 200, 300, 400, 500, 600};
} // namespace

DialogSetImage::DialogSetImage(QWidget* parent, ImpostazioniImmagine& impostazioni, double aspect)
    : QDialog(parent)
    , ui(new Ui::DialogSetImage)
    , m_documento(Documento::di(parent))
    , m_impostazioni(impostazioni)
{
    ui->setupUi(this);
    // A scale of zero or less is not taken, and the default of 100 stays: pixelDi divides by this
    // value.
    if (m_documento && m_documento->gPOF.scalaNaturale > 0)
        m_scalaNaturale = m_documento->gPOF.scalaNaturale;
    // Written as a negation so that NaN is caught too. The aspect is a divisor below, so a useless
    // value becomes a square view.
    if (!(aspect > 0) || !std::isfinite(aspect))
        aspect = 1;
    const cameraItem* camera = m_documento ? m_documento->mycamera : nullptr;
    const int proiezione = camera ? camera->tipoproiezione() : 0;
    // With projection 1 the camera's field width sets the real width and the height follows from
    // the aspect. Otherwise the stored height leads: 20 cm at N 100 and aspect 1.5 gives 2000 cm
    // high and 3000 cm wide.
    if (proiezione == 1) {
        m_realeX = camera->ampiezzaCampo();
        m_realeY = m_realeX / aspect;
    } else {
        m_realeY = impostazioni.dimensioneY * m_scalaNaturale;
        m_realeX = aspect * m_realeY;
    }
    // Resolution and print scale must be set before the calls that use them: pixelDi reads m_dpi
    // and ricalcolaStampa divides by m_scalaStampa.
    m_dpi = impostazioni.risoluzione;
    m_pixelX = pixelDi(m_realeX);
    m_pixelY = pixelDi(m_realeY);
    m_scalaStampa = m_scalaNaturale;
    ricalcolaStampa();
    ui->checkBox_sfondotrasparente->setChecked(impostazioni.fondoTrasparente);
    ui->label_scalanaturale->setText(numeri() ? numeri()->formatReal(m_scalaNaturale) : QString::number(m_scalaNaturale));
    mostraTutto();
    ui->frame_dimensioniinstampa->setVisible(proiezione != 0);
    // The box is wired to accept, not to on_buttonBox_accepted, which is not declared as a slot
    // and so is not connected by name; accept calls it after its own check.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogSetImage::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogSetImage::reject);
}

DialogSetImage::~DialogSetImage()
{
    delete ui;
}

bool DialogSetImage::isBackgroundTransparent() const
{
    return ui->checkBox_sfondotrasparente->isChecked();
}

MyFormatter* DialogSetImage::lunghezza() const
{
    return m_documento ? m_documento->FormatLunghezza() : nullptr;
}

MyFormatter* DialogSetImage::numeri() const
{
    return m_documento ? m_documento->FormatCoefficienti() : nullptr;
}

// Parses into a local, so a refused text leaves value as it was. Clearing the modified flag makes
// a second editingFinished, such as the focus loss after Return, do nothing. The print scale is
// read as a plain number, the other fields as lengths.
bool DialogSetImage::leggiReale(QLineEdit* field, double min, double max, double& value)
{
    double read = 0;
    bool ok = false;
    MyFormatter* f = field == ui->lineEdit_scalastampa ? numeri() : lunghezza();
    if (f) {
        ok = f->lineEditToReal(field, min, max, read);
    } else {
        read = field->text().toDouble(&ok);
        ok = ok && read >= min && read <= max;
    }
    if (ok) {
        value = read;
        field->setModified(false);
    }
    return ok;
}

bool DialogSetImage::leggiIntero(QLineEdit* field, int min, int max, int& value)
{
    int read = 0;
    bool ok = false;
    if (MyFormatter* f = numeri()) {
        ok = f->lineEditToInt(field, min, max, read);
    } else {
        read = field->text().toInt(&ok);
        ok = ok && read >= min && read <= max;
    }
    if (ok) {
        value = read;
        field->setModified(false);
    }
    return ok;
}

// Real cm to cm at scale N, then to inches, then to whole pixels, rounded down: 3000 cm at N 100
// and 150 dpi is 30 / 2.54 * 150 = 1771.65, so 1771.
int DialogSetImage::pixelDi(double reale) const
{
    return int(std::floor(reale / m_scalaNaturale / 2.54 * m_dpi));
}

void DialogSetImage::ricalcolaStampa()
{
    m_stampaX = m_realeX / m_scalaStampa;
    m_stampaY = m_realeY / m_scalaStampa;
}

void DialogSetImage::ricalcolaPixel()
{
    m_pixelX = pixelDi(m_realeX);
    m_pixelY = pixelDi(m_realeY);
}

// Rewrites the fields from the members without recomputing. setText clears a field's modified
// flag, so these rounded texts are not taken for user edits later.
void DialogSetImage::mostraTutto()
{
    const auto reale = [this](double v) { return lunghezza() ? lunghezza()->formatReal(v) : QString::number(v); };
    ui->lineEdit_dimensioneX->setText(reale(m_realeX));
    ui->lineEdit_dimensioneY->setText(reale(m_realeY));
    ui->lineEdit_risoluzione->setText(numeri() ? numeri()->formatInt(m_dpi) : QString::number(m_dpi));
    m_testoScala = numeri() ? numeri()->formatReal(m_scalaStampa) : QString::number(m_scalaStampa);
    ui->lineEdit_scalastampa->setText(m_testoScala);
    mostraStampa();
    mostraPixel();
}

void DialogSetImage::mostraStampa()
{
    const auto reale = [this](double v) { return lunghezza() ? lunghezza()->formatReal(v) : QString::number(v); };
    ui->lineEdit_dimensioneX_stampa->setText(reale(m_stampaX));
    ui->lineEdit_dimensioneY_stampa->setText(reale(m_stampaY));
    ui->label_dimensionstampa->setText(QStringLiteral(" X: ") + reale(m_stampaX) + QStringLiteral("  Y: ") +
                                       reale(m_stampaY));
}

void DialogSetImage::mostraPixel()
{
    const auto intero = [this](int v) { return numeri() ? numeri()->formatInt(v) : QString::number(v); };
    ui->lineEdit_pixelX->setText(intero(m_pixelX));
    ui->lineEdit_pixelY->setText(intero(m_pixelY));
    mostraMegapixel();
}

void DialogSetImage::mostraMegapixel()
{
    // Counts in units of 1024 * 1024, so 2048 by 1024 shows 2. The product is made in double
    // because 100000 by 100000 would overflow an int.
    const double mpx = double(m_pixelX) * double(m_pixelY) / 1048576.0;
    ui->label_megapixel->setText(numeri() ? numeri()->formatReal(mpx) : QString::number(mpx));
}

void DialogSetImage::on_lineEdit_dimensioneX_editingFinished()
{
    if (!ui->lineEdit_dimensioneX->isModified())
        return;
    if (!leggiReale(ui->lineEdit_dimensioneX, kRealeMin, kRealeMax, m_realeX)) {
        m_rifiutati.insert(ui->lineEdit_dimensioneX);
        return;
    }
    m_rifiutati.remove(ui->lineEdit_dimensioneX);
    m_pixelX = pixelDi(m_realeX);
    ricalcolaStampa();
    mostraStampa();
    mostraPixel();
}

// Changes the height alone: the width is not adjusted to keep the proportions.
void DialogSetImage::on_lineEdit_dimensioneY_editingFinished()
{
    if (!ui->lineEdit_dimensioneY->isModified())
        return;
    if (!leggiReale(ui->lineEdit_dimensioneY, kRealeMin, kRealeMax, m_realeY)) {
        m_rifiutati.insert(ui->lineEdit_dimensioneY);
        return;
    }
    m_rifiutati.remove(ui->lineEdit_dimensioneY);
    m_pixelY = pixelDi(m_realeY);
    ricalcolaStampa();
    mostraStampa();
    mostraPixel();
}

void DialogSetImage::on_lineEdit_pixelX_editingFinished()
{
    if (!ui->lineEdit_pixelX->isModified())
        return;
    if (!leggiIntero(ui->lineEdit_pixelX, 1, kPixelMax, m_pixelX)) {
        m_rifiutati.insert(ui->lineEdit_pixelX);
        return;
    }
    m_rifiutati.remove(ui->lineEdit_pixelX);
    // The inverse of pixelDi: 1500 pixels at 150 dpi and N 100 give 10 * 2.54 * 100 = 2540 cm. The
    // pixels are not recomputed from it, since rounding down could lose one from the typed count.
    m_realeX = double(m_pixelX) / m_dpi * 2.54 * m_scalaNaturale;
    ricalcolaStampa();
    mostraTutto();
}

void DialogSetImage::on_lineEdit_pixelY_editingFinished()
{
    if (!ui->lineEdit_pixelY->isModified())
        return;
    if (!leggiIntero(ui->lineEdit_pixelY, 1, kPixelMax, m_pixelY)) {
        m_rifiutati.insert(ui->lineEdit_pixelY);
        return;
    }
    m_rifiutati.remove(ui->lineEdit_pixelY);
    m_realeY = double(m_pixelY) / m_dpi * 2.54 * m_scalaNaturale;
    ricalcolaStampa();
    mostraTutto();
}

void DialogSetImage::on_lineEdit_risoluzione_editingFinished()
{
    if (!ui->lineEdit_risoluzione->isModified())
        return;
    if (!leggiIntero(ui->lineEdit_risoluzione, 1, kDpiMax, m_dpi)) {
        m_rifiutati.insert(ui->lineEdit_risoluzione);
        return;
    }
    m_rifiutati.remove(ui->lineEdit_risoluzione);
    // A new resolution changes only the pixels; the real and printed sizes stay.
    ricalcolaPixel();
    mostraPixel();
}

void DialogSetImage::on_comboBox_risoluzione_activated(int index)
{
    // The entry at index 0 has no value in the table and keeps the current resolution; index 1
    // gives 72 and index 4 gives 200.
    if (index >= 1 && index <= int(std::size(kDpiCombo)))
        m_dpi = kDpiCombo[index - 1];
    // The field now shows a value of the list.
    m_rifiutati.remove(ui->lineEdit_risoluzione);
    ui->lineEdit_risoluzione->setText(numeri() ? numeri()->formatInt(m_dpi) : QString::number(m_dpi));
    ricalcolaPixel();
    mostraPixel();
}

void DialogSetImage::on_lineEdit_scalastampa_editingFinished()
{
    // Compares with the last text shown or accepted, where the other fields use the modified flag.
    // A new scale changes only the printed size, not the real size or the pixels.
    if (ui->lineEdit_scalastampa->text() == m_testoScala)
        return;
    if (!leggiReale(ui->lineEdit_scalastampa, kScalaMin, kScalaMax, m_scalaStampa))
        return;
    m_testoScala = ui->lineEdit_scalastampa->text();
    ricalcolaStampa();
    mostraStampa();
}

void DialogSetImage::stampaCambiata(bool larghezza)
{
    QLineEdit* field = larghezza ? ui->lineEdit_dimensioneX_stampa : ui->lineEdit_dimensioneY_stampa;
    double& lato = larghezza ? m_stampaX : m_stampaY;
    double& altro = larghezza ? m_stampaY : m_stampaX;
    // Taken before the parse, which overwrites lato through the reference; the old side is needed
    // for the proportion below.
    const double prima = lato;
    if (!field->isModified())
        return;
    if (!leggiReale(field, kStampaMin, kStampaMax, lato)) {
        m_rifiutati.insert(field);
        return;
    }
    m_rifiutati.remove(field);
    // Keeps the proportions: on a 20 by 10 print, typing 30 for the width makes the height 30 *
    // (10 / 20) = 15. The check on prima avoids dividing by zero.
    if (m_collegati && prima > 0)
        altro = lato * (altro / prima);
    // At the print scale; the pixels keep following the real sizes at N.
    m_realeX = m_stampaX * m_scalaStampa;
    m_realeY = m_stampaY * m_scalaStampa;
    // At print scale 50 a 30 cm side is 1500 cm real; at N 100 and 150 dpi that gives 885 pixels.
    ricalcolaPixel();
    mostraTutto();
}

void DialogSetImage::on_lineEdit_dimensioneX_stampa_editingFinished()
{
    stampaCambiata(true);
}

void DialogSetImage::on_lineEdit_dimensioneY_stampa_editingFinished()
{
    stampaCambiata(false);
}

void DialogSetImage::on_checkBox_clicked(bool checked)
{
    // Takes effect at the next edit of a printed side; the current sizes are not realigned.
    m_collegati = checked;
}

void DialogSetImage::accept()
{
    if (!valido()) {
        // An invalid state means the set has at least one field, so cbegin() can be read. QSet has
        // no fixed order, so with several refused fields any one of them may get the focus.
        QLineEdit* field = *m_rifiutati.cbegin();
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        return;
    }
    // The base class emits its accepted and finished signals here, before the settings are stored,
    // so a handler of those signals still sees the old ones. A caller waiting in exec() gets the
    // new ones.
    QDialog::accept();
    on_buttonBox_accepted();
}

void DialogSetImage::on_buttonBox_accepted()
{
    if (!valido()) {
        utility::alertMessage(tr("Errore i valori rimangono invariati"));
        return;
    }
    // Stored as sizes at scale N, not as real sizes; the constructor multiplies the height by N
    // again.
    m_impostazioni.dimensioneX = m_realeX / m_scalaNaturale;
    m_impostazioni.dimensioneY = m_realeY / m_scalaNaturale;
    m_impostazioni.pixelX = m_pixelX;
    m_impostazioni.pixelY = m_pixelY;
    m_impostazioni.risoluzione = m_dpi;
    m_impostazioni.fondoTrasparente = isBackgroundTransparent();
}
