// The fills editor's "BitMap" and "Immagini" pages: the working copy
// follows the list's selection, zoom, a picture imported and its angle and
// size; "Aggiungi", "Modifica" and "Elimina" change the window's list.
#include "Dialog/dialogriempimenti.h"

#include <QBitmap>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLineF>
#include <QPixmap>
#include <QtMath>

#include "core/messagehook.h"
#include "core/myformatter.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "ui_dialogriempimenti.h"

namespace {

constexpr double kGradi = 57.29577951308232;
constexpr double kZoomPiu = 1.4142135623730951;
constexpr double kZoomMeno = 0.7071067811865476;

double rotazione(const QTransform& t)
{
    return qAtan2(t.m12(), t.m11()) * kGradi;
}

double scalaX(const QTransform& t)
{
    return qSqrt(t.m11() * t.m11() + t.m12() * t.m12());
}

double scalaY(const QTransform& t)
{
    return qSqrt(t.m21() * t.m21() + t.m22() * t.m22());
}

// The working copy added to list as a new entry, last in its combo and
// current there.
template <typename Fill>
void aggiungiVoce(QVector<Fill*>& list, QObject* owner, QComboBox* combo, const QString& name,
                  const CTipoFill* working, int& current)
{
    auto* fill = new Fill(owner);
    fill->setNomeFill(name);
    fill->setFillBrush(working->fillBrush());
    list.append(fill);
    combo->addItem(name);
    current = combo->count() - 1;
    combo->setItemData(current, fill->fillBrush(), Qt::DecorationRole);
    combo->setCurrentIndex(current);
}

// The current entry takes the working copy's name and brush.
template <typename Fill>
void modificaVoce(const QVector<Fill*>& list, QComboBox* combo, const QString& name, const CTipoFill* working,
                  int current)
{
    if (current < 0 || current >= list.size())
        return;
    Fill* entry = list.at(current);
    entry->setNomeFill(name);
    entry->setFillBrush(working->fillBrush());
    combo->setItemData(current, entry->fillBrush(), Qt::DecorationRole);
}

// The combo's row of a removed entry taken out, quietly; the row now
// current, or -1 when none is left.
int togliVoce(QComboBox* combo, int removed)
{
    const QSignalBlocker block(combo);
    combo->removeItem(removed);
    if (combo->count() == 0)
        return -1;
    const int next = qMin(removed, combo->count() - 1);
    combo->setCurrentIndex(next);
    return next;
}

} // namespace

QSizeF DialogRiempimenti::dimensioneMappata(const QBrush& brush)
{
    const QImage texture = brush.textureImage();
    const QTransform t = brush.transform();
    const QPointF tl = t.map(QPointF(0, 0));
    const QPointF tr = t.map(QPointF(texture.width(), 0));
    const QPointF br = t.map(QPointF(texture.width(), texture.height()));
    return QSizeF(QLineF(tl, tr).length(), QLineF(br, tr).length());
}

QSizeF DialogRiempimenti::dimensioneNaturale() const
{
    const QImage texture = imageAttuale ? imageAttuale->fillBrush().textureImage() : QImage();
    if (texture.isNull() || dpcm <= 0)
        return QSizeF(0, 0);
    const double scale = win->gPOF.scalaNaturale;
    return QSizeF(texture.width() / dpcm * scale, texture.height() / dpcm * scale);
}

int DialogRiempimenti::posizioneQuadrante(double angle)
{
    return qBound(0, int(angle), 360);
}

QTransform DialogRiempimenti::trasformazione(double a, double sx, double sy)
{
    QTransform t;
    t.rotate(a);
    t.scale(sx, sy);
    return t;
}

void DialogRiempimenti::impostaTrasformazione(CTipoFill* fill, const QTransform& t)
{
    QBrush brush = fill->fillBrush();
    brush.setTransform(t);
    fill->setFillBrush(brush);
}

bool DialogRiempimenti::eliminabile(CTipoFill* fill)
{
    const int uses = win->usiFill(fill);
    if (uses == 0)
        return true;
    MessageHook::show({tr("Il riempimento \"%1\" è in uso (%2) da elementi, strati, prototipi o come "
                          "riempimento corrente: non viene eliminato.")
                           .arg(fill->nomeFill())
                           .arg(uses),
                       QString(), MessageHook::Kind::Notice});
    return false;
}

QImage DialogRiempimenti::importaImmagine(QString& path)
{
    QString filter = tr("Tutti i file (*.*)") + QStringLiteral(";;") + tr("Immagini") + QStringLiteral(" (");
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray& format : formats)
        filter += QStringLiteral("*.") + QString::fromLatin1(format) + QLatin1Char(' ');
    filter += QLatin1Char(')');
    path = win->finestra()->chiediImmagine(this, tr("Apri immagine"), QDir::currentPath(), filter);
    if (path.isEmpty())
        return QImage();
    const QImage image(path);
    if (image.isNull()) {
        MessageHook::show({tr("Cannot load %1.").arg(QDir::toNativeSeparators(path)), QString(),
                           MessageHook::Kind::Notice});
    }
    return image;
}

void DialogRiempimenti::ruotaImmagine(double angle)
{
    const QTransform t = imageAttuale->fillBrush().transform();
    rotazioneattuale = rotazione(t);
    impostaTrasformazione(imageAttuale, trasformazione(angle, scalaX(t), scalaY(t)));
    update();
}

void DialogRiempimenti::mostraDimensioniMappate()
{
    const QSizeF size = dimensioneMappata(imageAttuale->fillBrush());
    ui->largezzaimmagine->setText(win->FormatLunghezza()->formatReal(size.width()));
    ui->altezzaimmagine->setText(win->FormatLunghezza()->formatReal(size.height()));
}

// --- "BitMap" ---

void DialogRiempimenti::on_comboBitMap_currentIndexChanged(int index)
{
    if (index < 0 || !win || index >= win->bitmapFill.size())
        return;
    currentIndex = index;
    const CTipoFillBitmap* entry = win->bitmapFill.at(index);
    bitMapAttuale->setNomeFill(entry->nomeFill());
    bitMapAttuale->setFillBrush(entry->fillBrush());
    ui->nomebitmap->setText(entry->nomeFill());
    update();
}

void DialogRiempimenti::on_piubitmap_clicked()
{
    if (!win)
        return;
    aggiungiVoce(win->bitmapFill, win->oggetto(), ui->comboBitMap, ui->nomebitmap->text(), bitMapAttuale,
                 currentIndex);
    update();
}

void DialogRiempimenti::on_menobitmap_clicked()
{
    if (!win || currentIndex < 0 || currentIndex >= win->bitmapFill.size())
        return;
    if (!eliminabile(win->bitmapFill.at(currentIndex)))
        return;
    // The fill object stays, a child of the window; those behind move up.
    win->bitmapFill.remove(currentIndex);
    win->rinumeraFill(bitmap);
    const int next = togliVoce(ui->comboBitMap, currentIndex);
    if (next >= 0)
        on_comboBitMap_currentIndexChanged(next);
    update();
}

void DialogRiempimenti::on_modificabitmap_clicked()
{
    if (!win)
        return;
    modificaVoce(win->bitmapFill, ui->comboBitMap, ui->nomebitmap->text(), bitMapAttuale, currentIndex);
    update();
}

void DialogRiempimenti::zoomBrush(CTipoFill* fill, double factor)
{
    QTransform t = fill->fillBrush().transform();
    t.scale(factor, factor);
    impostaTrasformazione(fill, t);
}

void DialogRiempimenti::on_zoompiu_clicked()
{
    zoomBrush(bitMapAttuale, kZoomPiu);
    update();
}

void DialogRiempimenti::on_zoommeno_clicked()
{
    zoomBrush(bitMapAttuale, kZoomMeno);
    update();
}

void DialogRiempimenti::on_importabitmap_clicked()
{
    if (!win)
        return;
    QString path;
    const QImage image = importaImmagine(path);
    if (image.isNull())
        return;
    QBrush brush;
    // More colours are dithered to one bit.
    brush.setTexture(QBitmap::fromImage(image));
    bitMapAttuale->setNomeFill(path);
    bitMapAttuale->setFillBrush(brush);
    ui->nomebitmap->setText(QFileInfo(path).fileName());
    win->finestra()->aggiungiCartellaPreferita(path);
    update();
}

// --- "Immagini" ---

void DialogRiempimenti::on_comboImmagini_currentIndexChanged(int index)
{
    if (index < 0 || !win || index >= win->bitmapImage.size())
        return;
    currentIndexImage = index;
    const CTipoFillImage* entry = win->bitmapImage.at(index);
    imageAttuale->setNomeFill(entry->nomeFill());
    imageAttuale->setFillBrush(entry->fillBrush());
    ui->nomeImmagini->setText(entry->nomeFill());
    rotazioneattuale = rotazione(imageAttuale->fillBrush().transform());
    ui->angoloimmagine->setText(win->FormatAngle()->formatReal(rotazioneattuale));
    // Unblocked: a new whole-degree value runs the dial's own handler.
    ui->dialAngoloImmagine->setValue(posizioneQuadrante(rotazioneattuale));
    mostraDimensioniMappate();
    update();
}

void DialogRiempimenti::on_piubitImmagini_clicked()
{
    if (!win)
        return;
    aggiungiVoce(win->bitmapImage, win->oggetto(), ui->comboImmagini, ui->nomeImmagini->text(), imageAttuale,
                 currentIndexImage);
    update();
}

void DialogRiempimenti::on_menoImmagini_clicked()
{
    if (!win || currentIndexImage < 0 || currentIndexImage >= win->bitmapImage.size())
        return;
    if (!eliminabile(win->bitmapImage.at(currentIndexImage)))
        return;
    win->bitmapImage.remove(currentIndexImage);
    win->rinumeraFill(image);
    const int next = togliVoce(ui->comboImmagini, currentIndexImage);
    if (next >= 0)
        on_comboImmagini_currentIndexChanged(next);
    update();
}

void DialogRiempimenti::on_modificaImmagini_clicked()
{
    if (!win)
        return;
    modificaVoce(win->bitmapImage, ui->comboImmagini, ui->nomeImmagini->text(), imageAttuale, currentIndexImage);
    update();
}

void DialogRiempimenti::on_zoompiuImmagini_clicked()
{
    zoomBrush(imageAttuale, kZoomPiu);
    mostraDimensioniMappate();
    update();
}

void DialogRiempimenti::on_zoommenoImmagini_clicked()
{
    zoomBrush(imageAttuale, kZoomMeno);
    mostraDimensioniMappate();
    update();
}

void DialogRiempimenti::on_importaImmagini_clicked()
{
    if (!win)
        return;
    QString path;
    const QImage image = importaImmagine(path);
    if (image.isNull())
        return;
    QBrush brush;
    brush.setTexture(QPixmap::fromImage(image));
    imageAttuale->setNomeFill(path);
    imageAttuale->setFillBrush(brush);
    ui->nomeImmagini->setText(QFileInfo(path).fileName());
    const QSizeF natural = dimensioneNaturale();
    ui->largezzaimmagine->setText(win->FormatLunghezza()->formatReal(natural.width()));
    ui->altezzaimmagine->setText(win->FormatLunghezza()->formatReal(natural.height()));
    win->finestra()->aggiungiCartellaPreferita(path);
    update();
}

void DialogRiempimenti::on_dialAngoloImmagine_valueChanged(int value)
{
    if (!win || !imageAttuale)
        return;
    ui->angoloimmagine->setText(win->FormatAngle()->formatReal(value));
    ruotaImmagine(value);
}

void DialogRiempimenti::on_angoloimmagine_editingFinished()
{
    double angle = 0;
    if (!win || !imageAttuale || !win->FormatAngle()->stringToReal(ui->angoloimmagine->text(), angle))
        return;
    ruotaImmagine(angle);
    const QSignalBlocker block(ui->dialAngoloImmagine);
    ui->dialAngoloImmagine->setValue(posizioneQuadrante(angle));
}

void DialogRiempimenti::on_largezzaimmagine_editingFinished()
{
    double width = 0;
    if (!win || !imageAttuale || !win->FormatLunghezza()->stringToReal(ui->largezzaimmagine->text(), width))
        return;
    // Without a texture there is no size to scale from.
    const double natural = dimensioneNaturale().width();
    if (natural <= 0)
        return;
    const QTransform t = imageAttuale->fillBrush().transform();
    rotazioneattuale = rotazione(t);
    impostaTrasformazione(imageAttuale, trasformazione(rotazioneattuale, width / natural, scalaY(t)));
    update();
}

void DialogRiempimenti::on_altezzaimmagine_editingFinished()
{
    double height = 0;
    if (!win || !imageAttuale || !win->FormatLunghezza()->stringToReal(ui->altezzaimmagine->text(), height))
        return;
    const double natural = dimensioneNaturale().height();
    if (natural <= 0)
        return;
    const QTransform t = imageAttuale->fillBrush().transform();
    rotazioneattuale = rotazione(t);
    impostaTrasformazione(imageAttuale, trasformazione(rotazioneattuale, scalaX(t), height / natural));
    update();
}
