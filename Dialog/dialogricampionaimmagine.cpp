/*
 * Turns a typed or preset resolution into a new pixel grid and, on OK, replaces the picture with a
 * resampled copy. initDialog has to run first, since it measures the picture and fills both the
 * original and the modified figures. The slots for text, preset and colour depth then change only
 * the modified figures, and the OK slot builds the copy from them. m_valido tells whether the
 * present resolution may be used, m_avvisato whether its error was already shown.
 */
#include "Dialog/dialogricampionaimmagine.h"

#include <climits>
#include <cmath>

#include <QBitmap>
#include <QImage>
#include <QUndoStack>

#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipopixmaprec.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"
#include "ui_dialogricampionaimmagine.h"

namespace {

// What the typed resolution may be.
constexpr double kMinRisoluzione = 1;
constexpr double kMaxRisoluzione = 10000;
constexpr double kByteMega = 1048576.0;

// Indexed by the row of the combo box, so the order must match the entries in the form.
const int kPreset[] = {72, 100, 150, 200, 300, 400, 600};

} // namespace

DialogRicampionaImmagine::DialogRicampionaImmagine(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogRicampionaImmagine)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
}

DialogRicampionaImmagine::~DialogRicampionaImmagine()
{
    delete ui;
}

QString DialogRicampionaImmagine::intero(qint64 n) const
{
    // formatInt takes an int, so larger counts are written plainly: 50000 x 50000 pixels make
    // 2500000000, beyond INT_MAX.
    if (win && n <= INT_MAX && n >= INT_MIN)
        return win->FormatCoefficienti()->formatInt(int(n));
    return QString::number(n);
}

QString DialogRicampionaImmagine::megabyte(double mb)
{
    return QString::number(mb, 'g', 6);
}

void DialogRicampionaImmagine::initDialog(CTipoPixmapRec* picture)
{
    m_immagine = picture;
    if (!picture || !win)
        return;
    const QTransform t = picture->transform();
    m_scalaX = CTipoPixmapRec::scalaXDi(t);
    m_scalaY = CTipoPixmapRec::scalaYDi(t);
    const double natural = win->gPOF.scalaNaturale;
    // 2.54 centimetres make an inch: with a natural scale of 1 and 0.0254 per pixel the result is
    // 100 dots per inch. Only the X scale counts; a scale that is not positive gives 0, which
    // turns aggiornaRisoluzione off.
    m_risoluzione = m_scalaX > 0 ? 2.54 * natural / m_scalaX : 0;
    MyFormatter* coefficient = win->FormatCoefficienti();
    ui->label_risoluzione->setText(coefficient->formatReal(m_risoluzione));

    const QPolygonF frame = picture->mapToScene(picture->boundingRect());
    // The sides are measured between mapped corners, so a turned picture gives its true width and
    // height and not those of its upright bounding box.
    m_dimX = QLineF(frame.value(0), frame.value(1)).length();
    m_dimY = QLineF(frame.value(1), frame.value(2)).length();
    ui->label_dimensuineX->setText(win->FormatCoordinate()->formatReal(m_dimX));
    ui->label_dimensioneY->setText(win->FormatCoordinate()->formatReal(m_dimY));

    m_sorgente = picture->pixmap();
    m_pixelX = m_sorgente.width();
    m_pixelY = m_sorgente.height();
    m_numPixel = m_pixelX * m_pixelY;
    ui->label_dimensuineX_pixel->setText(intero(m_pixelX));
    ui->label_dimensioneY_pixel->setText(intero(m_pixelY));
    ui->label_numpixel->setText(intero(m_numPixel));

    m_bitColore = m_sorgente.depth();
    m_nuoviBitColore = m_bitColore;
    // Size of the raw pixels: 2048 x 1024 at 32 bits is 8388608 bytes, shown as 8.
    m_memoria = double(m_numPixel) * m_bitColore / 8 / kByteMega;
    m_nuovaMemoria = m_memoria;
    ui->label_bitcolore->setText(QString::number(m_bitColore));
    ui->label_memoriaOrigine->setText(megabyte(m_memoria));

    m_nuovaRisoluzione = m_risoluzione;
    m_nuoviPixelX = m_pixelX;
    m_nuoviPixelY = m_pixelY;
    m_nuovoNumPixel = m_numPixel;
    // A changed text runs the textChanged slot at once, which reads the rounded figure back and
    // recomputes the grid. The original resolution and pixel counts must therefore be set before
    // this line.
    ui->lineEdit_risoluzione->setText(coefficient->formatReal(m_risoluzione));
    scriviModificata();
}

void DialogRicampionaImmagine::scriviModificata()
{
    ui->label_dimensuineX_pixel_modificato->setText(intero(m_nuoviPixelX));
    ui->label_dimensioneY_pixel_modificato->setText(intero(m_nuoviPixelY));
    ui->label_numpixel_modificata->setText(intero(m_nuovoNumPixel));
    ui->label_memoriamodificato->setText(megabyte(m_nuovaMemoria));
}

void DialogRicampionaImmagine::aggiornaRisoluzione()
{
    if (m_risoluzione <= 0)
        return;
    // Truncated; the hair a resolution read back from the transform may
    // miss by does not cost a pixel.
    const double ratio = m_nuovaRisoluzione / m_risoluzione;
    // Going from 300 to 150 turns 1001 pixels into 500. A product of 499.9999999 is lifted to 500,
    // while 499.99 stays 499. A side may come out as 0, which OK refuses.
    m_nuoviPixelX = qint64(std::floor(double(m_pixelX) * ratio + 1e-6));
    m_nuoviPixelY = qint64(std::floor(double(m_pixelY) * ratio + 1e-6));
    m_nuovoNumPixel = m_nuoviPixelX * m_nuoviPixelY;
    m_nuovaMemoria = double(m_nuovoNumPixel) * m_nuoviBitColore / 8 / kByteMega;
    scriviModificata();
}

void DialogRicampionaImmagine::on_lineEdit_risoluzione_textChanged(const QString& text)
{
    // Each edit makes the value unusable until it is read successfully, and allows one new
    // warning. Meanwhile the modified figures still show the last good value.
    m_avvisato = false;
    m_valido = false;
    if (text.trimmed().isEmpty() || !win)
        return;
    // Read quietly while typed: a first "0" is no mistake yet.
    double value = 0;
    // The finite test is needed because NaN passes both range comparisons.
    if (!win->FormatCoefficienti()->stringToReal(text, value) || !std::isfinite(value) || value < kMinRisoluzione
        || value > kMaxRisoluzione)
        return;
    m_valido = true;
    m_nuovaRisoluzione = value;
    aggiornaRisoluzione();
}

void DialogRicampionaImmagine::on_lineEdit_risoluzione_editingFinished()
{
    // Leaving a wrong text tells why, once.
    if (m_valido || m_avvisato || !win || ui->lineEdit_risoluzione->text().trimmed().isEmpty())
        return;
    double value = 0;
    // Called for the message it gives; the value read is dropped.
    win->FormatCoefficienti()->lineEditToReal(ui->lineEdit_risoluzione, kMinRisoluzione, kMaxRisoluzione, value);
    m_avvisato = true;
}

void DialogRicampionaImmagine::on_comboBox_activated(int index)
{
    if (index < 0 || index >= int(std::size(kPreset)))
        return;
    // Setting the text runs the textChanged slot, which may clear m_valido or store a parsed
    // value. The lines after it have the last word and store the exact preset.
    ui->lineEdit_risoluzione->setText(ui->comboBox->itemText(index));
    m_nuovaRisoluzione = kPreset[index];
    m_valido = true;
    aggiornaRisoluzione();
}

void DialogRicampionaImmagine::on_comboBox_2_activated(int index)
{
    if (index == 0)
        m_nuoviBitColore = 1;
    else if (index == 1)
        m_nuoviBitColore = 8;
    else
        m_nuoviBitColore = m_bitColore;
    // The depth changes only the memory figure here; the pixels are converted when OK is pressed.
    m_nuovaMemoria = double(m_nuovoNumPixel) * m_nuoviBitColore / 8 / kByteMega;
    ui->label_memoriamodificato->setText(megabyte(m_nuovaMemoria));
}

QPixmap DialogRicampionaImmagine::ricampiona(const QPixmap& source, qint64 w, qint64 h, int depth)
{
    // {}: both sides as given, the ratio of the source not kept.
    QImage image = source.toImage().scaled(QSize(int(w), int(h)), {}, Qt::SmoothTransformation);
    // Grey levels have no alpha channel, so transparency is lost at this depth.
    if (depth == 8)
        return QPixmap::fromImage(image.convertToFormat(QImage::Format_Grayscale8));
    if (depth == 1) {
        // Transparent areas print as paper.
        if (image.hasAlphaChannel())
            utility::coloraTrasparenzaImmegine(image, Qt::white);
        return QBitmap::fromImage(image, Qt::MonoOnly);
    }
    return QPixmap::fromImage(image);
}

void DialogRicampionaImmagine::on_buttonBox_accepted()
{
    // A resolution that cannot be used closes the dialog as rejected, with the picture untouched.
    // The specific reason is given first unless it was already shown.
    if (!m_valido) {
        if (!m_avvisato && win && !ui->lineEdit_risoluzione->text().trimmed().isEmpty()) {
            double value = 0;
            win->FormatCoefficienti()->lineEditToReal(ui->lineEdit_risoluzione, kMinRisoluzione, kMaxRisoluzione,
                                                      value);
            m_avvisato = true;
        }
        utility::alertMessage(tr("Errore nei dati. L'operazione è annullata"));
        reject();
        return;
    }
    if (!m_immagine || !win || m_nuoviPixelX < 1 || m_nuoviPixelY < 1) {
        utility::alertMessage(tr("Errore nei dati. L'operazione è annullata"));
        reject();
        return;
    }
    // Checked before resampling, so an oversized image is never allocated.
    if (double(m_nuovoNumPixel) > utility::kMaxPixelImmagine) {
        utility::alertMessage(tr("L'immagine ricampionata avrebbe %1 pixel: il massimo è %2. L'operazione è annullata")
                                  .arg(intero(m_nuovoNumPixel), intero(qint64(utility::kMaxPixelImmagine))));
        reject();
        return;
    }

    // The copy gets the same parent, so the transform taken from the old picture keeps its
    // meaning.
    QGraphicsItem* floor = m_immagine->parentItem();
    // Groups the deletion and the addition so that one undo reverts both; endMacro must follow on
    // every path from here.
    win->undoStack->beginMacro(tr("Modifica immagine"));
    auto* copy = new CTipoPixmapRec(m_immagine, floor, win);
    copy->setPixmap(ricampiona(m_sorgente, m_nuoviPixelX, m_nuoviPixelY, m_nuoviBitColore));
    copy->setBoundingRect(QRectF(0, 0, double(m_nuoviPixelX), double(m_nuoviPixelY)));
    copy->setboundinginit(m_immagine->boundingRect());
    // The same turn and axis scales, each pixel grown as the grid shrinks,
    // so the copy covers the same ground.
    const double ratio = m_risoluzione / m_nuovaRisoluzione;
    // From 300 to 150 the ratio is 2: half as many pixels, each twice as large. The left factor of
    // a QTransform product acts first, so the pixels grow along the picture's own axes before it
    // is turned.
    copy->setTransform(QTransform::fromScale(ratio, ratio) * m_immagine->transform());
    copy->derivaDaTrasformazione();
    copy->setCollegati(m_immagine->collegati());
    copy->addHandles();
    copy->addLabels();
    win->pushUndoCommand(new DeleteCommand(m_immagine));
    win->pushUndoCommand(new AddCommand(copy, win->scene(), floor, false));
    win->undoStack->endMacro();
    // Stored before accept(), so the caller finds the copy as soon as the dialog closes.
    m_nuova = copy;
    accept();
}
