// The fills editor's "Tassello" page: a tile made from the drawing, its
// numbers and picture, the window's tile list, the drawing put back on the
// active floor and single tiles in ".tile" files.
#include "Dialog/dialogriempimenti.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QStandardPaths>
#include <QtMath>

#include "core/globaliunit.h"
#include "core/messagehook.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/elementkinds.h"
#include "io/filetassello.h"
#include "scene/scene.h"
#include "styles/ctipotassellofill.h"
#include "styles/widgetbrush.h"
#include "ui_dialogriempimenti.h"

namespace {

constexpr double kZoomPiu = 1.4142135623730951;
constexpr double kZoomMeno = 0.7071067811865476;
// The picture is only a preview: past this many pixels a side it is
// rendered smaller instead of taking the memory of a huge image.
constexpr double kLatoMassimo = 4096;

void avvisa(const QString& text)
{
    MessageHook::show({text, QString(), MessageHook::Kind::Notice});
}

CTipoObjRec* disegno(const CTipoTasselloFill* tile)
{
    return tile ? dynamic_cast<CTipoObjRec*>(tile->oggetto) : nullptr;
}

// The picture of one tile with its offsets and factors; null when the
// numbers give no picture that can be drawn.
QImage rendiTassello(Documento* win, CTipoTasselloFill* tile)
{
    CTipoObjRec* object = disegno(tile);
    if (!object)
        return QImage();
    const double sx = tile->coeffDefX * tile->coeffScala;
    const double sy = tile->coeffDefY * tile->coeffScala;
    const QRectF box = object->boundingRect();
    const double ratio = win->gPOF.scalaNaturale > 0 ? win->pixelCm() / win->gPOF.scalaNaturale : 1.0;
    const double w = (std::abs(box.width() * sx) + tile->offsetTasselloX * sx) * ratio;
    const double h = (std::abs(box.height() * sy) + tile->offsetTasselloY * sy) * ratio;
    const double side = std::max(w, h);
    if (!std::isfinite(side) || !std::isfinite(sx) || !std::isfinite(sy))
        return QImage();
    const double k = side > kLatoMassimo ? kLatoMassimo / side : 1.0;
    if (!(k > 0))
        return QImage();
    return Scene::immagineTassello(object, win, tile->offsetIniX, tile->offsetIniY, tile->offsetTasselloX,
                                   tile->offsetTasselloY, sx * k, sy * k);
}

// Everything of from but its name, its drawing shared.
void copiaTassello(const CTipoTasselloFill& from, CTipoTasselloFill& to)
{
    to.setFillBrush(from.fillBrush());
    to.image = from.image;
    to.oggetto = from.oggetto;
    to.offsetIniX = from.offsetIniX;
    to.offsetIniY = from.offsetIniY;
    to.offsetTasselloX = from.offsetTasselloX;
    to.offsetTasselloY = from.offsetTasselloY;
    to.coeffDefX = from.coeffDefX;
    to.coeffDefY = from.coeffDefY;
    to.coeffScala = from.coeffScala;
    to.angolo = from.angolo;
}

double lunghezzaRiga(double a, double b)
{
    return qSqrt(a * a + b * b);
}

} // namespace

bool DialogRiempimenti::tasselloPronto() const
{
    return win && disegno(tasselloAttuale);
}

void DialogRiempimenti::aggiornaBrushtassello()
{
    if (!tasselloPronto())
        return;
    const QImage picture = rendiTassello(win, tasselloAttuale);
    if (picture.isNull()) {
        // The last picture stays: better a stale preview than none.
        avvisa(tr("Il tassello non può essere disegnato con questi valori: l'anteprima non è stata "
                  "aggiornata."));
    } else {
        tasselloAttuale->image = picture;
        tasselloAttuale->setFillBrush(QBrush(picture));
    }
    ui->widgettassello->setBrush(tasselloAttuale);
    update();
    ui->widgettassello->update();
}

void DialogRiempimenti::mostraDimensioniTassello()
{
    const CTipoObjRec* object = disegno(tasselloAttuale);
    const QRectF box = object ? object->boundingRect() : QRectF();
    MyFormatter* format = win->FormatLunghezza();
    ui->dimensionetassellox->setText(
        format->formatReal(box.width() * tasselloAttuale->coeffScala * tasselloAttuale->coeffDefX));
    ui->dimensionetasselloy->setText(
        format->formatReal(box.height() * tasselloAttuale->coeffScala * tasselloAttuale->coeffDefY));
}

void DialogRiempimenti::mostraNumeriTassello()
{
    const CTipoTasselloFill* tile = tasselloAttuale;
    ui->angolotassello->setText(win->FormatAngle()->formatReal(tile->angolo));
    {
        const QSignalBlocker block(ui->dialAngolotassello);
        ui->dialAngolotassello->setValue(posizioneQuadrante(tile->angolo));
    }
    MyFormatter* length = win->FormatLunghezza();
    MyFormatter* coefficient = win->FormatCoefficienti();
    ui->offsetinizialex->setText(length->formatReal(tile->offsetIniX));
    ui->offsetinizialey->setText(length->formatReal(tile->offsetIniY));
    ui->offsettassellox->setText(length->formatReal(tile->offsetTasselloX));
    ui->offsettasselloy->setText(length->formatReal(tile->offsetTasselloY));
    ui->coeffdefx->setText(coefficient->formatReal(tile->coeffDefX));
    ui->coeffdefy->setText(coefficient->formatReal(tile->coeffDefY));
    ui->coeffscala->setText(coefficient->formatReal(tile->coeffScala));
    mostraDimensioniTassello();
}

void DialogRiempimenti::importaTassello(const QList<QGraphicsItem*>& items)
{
    if (!win || items.isEmpty() || !win->scene())
        return;
    win->scene()->clearSelection();
    CTipoObjRec* object = CTipoObjRec::createNewObjFromList(win, items, win->currentLayer());
    if (!object)
        return;
    object->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    object->removeHandles();
    object->setPos(0, 0);
    object->setSelected(false);
    object->setParentItem(nullptr);
    if (object->scene())
        object->scene()->removeItem(object);
    object->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);

    // The previous drawing goes with its copy unless another tile holds it,
    // in the list or taken out of it.
    OggettoTassello* previous = tasselloAttuale ? tasselloAttuale->oggetto : nullptr;
    const QList<CTipoTasselloFill*> tiles =
        win->oggetto()->findChildren<CTipoTasselloFill*>(QString(), Qt::FindDirectChildrenOnly);
    const bool held =
        std::any_of(tiles.cbegin(), tiles.cend(), [this, previous](const CTipoTasselloFill* fill) {
            return fill != tasselloAttuale && fill->oggetto == previous;
        });
    if (!held)
        delete previous;
    delete tasselloAttuale;
    tasselloAttuale = new CTipoTasselloFill(win->oggetto(), &CTipoObjRec::nuovoTassello);
    tasselloAttuale->oggetto = object;
    aggiornaBrushtassello();
    mostraNumeriTassello();
    update();
}

void DialogRiempimenti::on_importaSelezione_clicked()
{
    if (win && win->scene())
        importaTassello(win->scene()->selectedItems());
}

void DialogRiempimenti::on_importapianoattivo_clicked()
{
    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    if (!floor)
        return;
    QList<QGraphicsItem*> items;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        // Deleted elements are hidden; grips and labels are not drawing.
        if (child->isVisible() && dynamic_cast<CTipiElementi*>(child)
            && !ElementKinds::hasTrait(child, ElementKinds::Adornment))
            items.append(child);
    }
    importaTassello(items);
}

void DialogRiempimenti::on_esportapianoattivo_clicked()
{
    CTipoObjRec* object = disegno(tasselloAttuale);
    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    if (!object || !floor)
        return;
    QList<QGraphicsItem*> copies;
    const QList<QGraphicsItem*> children = object->childItems();
    for (QGraphicsItem* child : children) {
        auto* element = dynamic_cast<CTipiElementi*>(child);
        if (!element || ElementKinds::hasTrait(child, ElementKinds::Adornment))
            continue;
        if (auto* copy = dynamic_cast<QGraphicsItem*>(element->newclone()))
            copies.append(copy);
    }
    if (copies.isEmpty())
        return;
    CTipoObjRec::createObjFromList(win, copies, floor, false);
    // Copies the new object did not take would stay inside the tile.
    for (QGraphicsItem* copy : qAsConst(copies)) {
        if (copy->parentItem() == object) {
            copy->setParentItem(nullptr);
            delete copy;
        }
    }
    win->finestra()->setModificato(true);
    update();
}

void DialogRiempimenti::ruotaTassello(double angle)
{
    QBrush brush = tasselloAttuale->fillBrush();
    const QTransform t = brush.transform();
    QTransform turned;
    turned.rotate(angle);
    turned.scale(lunghezzaRiga(t.m11(), t.m12()), lunghezzaRiga(t.m21(), t.m22()));
    brush.setTransform(turned);
    tasselloAttuale->setFillBrush(brush);
    tasselloAttuale->angolo = angle;
    ui->widgettassello->update();
    update();
}

void DialogRiempimenti::on_angolotassello_editingFinished()
{
    double angle = 0;
    if (!tasselloPronto() || !win->FormatAngle()->stringToReal(ui->angolotassello->text(), angle))
        return;
    ruotaTassello(angle);
    const QSignalBlocker block(ui->dialAngolotassello);
    ui->dialAngolotassello->setValue(posizioneQuadrante(angle));
}

void DialogRiempimenti::on_dialAngolotassello_valueChanged(int value)
{
    if (!tasselloPronto())
        return;
    ui->angolotassello->setText(win->FormatAngle()->formatReal(value));
    ruotaTassello(value);
}

void DialogRiempimenti::campoTassello(QLineEdit* field, MyFormatter* format, double& value)
{
    double read = 0;
    if (!format->stringToReal(field->text(), read))
        return;
    value = read;
    aggiornaBrushtassello();
}

void DialogRiempimenti::on_offsetinizialex_editingFinished()
{
    if (tasselloPronto())
        campoTassello(ui->offsetinizialex, win->FormatLunghezza(), tasselloAttuale->offsetIniX);
}

void DialogRiempimenti::on_offsetinizialey_editingFinished()
{
    if (tasselloPronto())
        campoTassello(ui->offsetinizialey, win->FormatLunghezza(), tasselloAttuale->offsetIniY);
}

void DialogRiempimenti::on_offsettassellox_editingFinished()
{
    if (tasselloPronto())
        campoTassello(ui->offsettassellox, win->FormatLunghezza(), tasselloAttuale->offsetTasselloX);
}

void DialogRiempimenti::on_offsettasselloy_editingFinished()
{
    if (tasselloPronto())
        campoTassello(ui->offsettasselloy, win->FormatLunghezza(), tasselloAttuale->offsetTasselloY);
}

void DialogRiempimenti::on_coeffdefx_editingFinished()
{
    if (tasselloPronto())
        campoTassello(ui->coeffdefx, win->FormatCoefficienti(), tasselloAttuale->coeffDefX);
}

void DialogRiempimenti::on_coeffdefy_editingFinished()
{
    if (tasselloPronto())
        campoTassello(ui->coeffdefy, win->FormatCoefficienti(), tasselloAttuale->coeffDefY);
}

void DialogRiempimenti::on_coeffscala_editingFinished()
{
    if (tasselloPronto())
        campoTassello(ui->coeffscala, win->FormatCoefficienti(), tasselloAttuale->coeffScala);
}

void DialogRiempimenti::on_zoompiutassello_clicked()
{
    if (!tasselloPronto())
        return;
    tasselloAttuale->coeffScala *= kZoomPiu;
    ui->coeffscala->setText(win->FormatCoefficienti()->formatReal(tasselloAttuale->coeffScala));
    mostraDimensioniTassello();
    aggiornaBrushtassello();
}

void DialogRiempimenti::on_zoommenotassello_clicked()
{
    if (!tasselloPronto())
        return;
    tasselloAttuale->coeffScala *= kZoomMeno;
    ui->coeffscala->setText(win->FormatCoefficienti()->formatReal(tasselloAttuale->coeffScala));
    mostraDimensioniTassello();
    aggiornaBrushtassello();
}

void DialogRiempimenti::on_comboBoxTassello_currentIndexChanged(int index)
{
    if (index < 0 || !win || index >= win->tasselloFill.size())
        return;
    currentIndexTassello = index;
    if (!tasselloAttuale)
        return;
    const CTipoTasselloFill* entry = win->tasselloFill.at(index);
    tasselloAttuale->setNomeFill(entry->nomeFill());
    copiaTassello(*entry, *tasselloAttuale);
    aggiornaBrushtassello();
    mostraNumeriTassello();
    ui->nomeTassello->setText(entry->nomeFill());
    update();
    ui->widgettassello->update();
}

void DialogRiempimenti::on_aggiungiTassello_clicked()
{
    if (!tasselloPronto())
        return;
    auto* fill = new CTipoTasselloFill(win->oggetto(), &CTipoObjRec::nuovoTassello);
    fill->setNomeFill(ui->nomeTassello->text());
    copiaTassello(*tasselloAttuale, *fill);
    win->tasselloFill.append(fill);
    {
        const QSignalBlocker block(ui->comboBoxTassello);
        ui->comboBoxTassello->addItem(fill->nomeFill());
        ui->comboBoxTassello->setItemData(ui->comboBoxTassello->count() - 1, fill->fillBrush(),
                                          Qt::DecorationRole);
    }
    currentIndexTassello = ui->comboBoxTassello->count() - 1;
    if (ui->comboBoxTassello->currentIndex() == currentIndexTassello)
        on_comboBoxTassello_currentIndexChanged(currentIndexTassello);
    else
        ui->comboBoxTassello->setCurrentIndex(currentIndexTassello);
    update();
}

void DialogRiempimenti::on_cancellaTassello_clicked()
{
    if (!win || currentIndexTassello < 0 || currentIndexTassello >= win->tasselloFill.size())
        return;
    if (!eliminabile(win->tasselloFill.at(currentIndexTassello)))
        return;
    // The fill object stays, a child of the window, and so does its drawing.
    win->tasselloFill.remove(currentIndexTassello);
    win->rinumeraFill(tassello);
    {
        const QSignalBlocker block(ui->comboBoxTassello);
        ui->comboBoxTassello->removeItem(currentIndexTassello);
    }
    if (ui->comboBoxTassello->count() > 0) {
        currentIndexTassello = qMin(currentIndexTassello, ui->comboBoxTassello->count() - 1);
        const QSignalBlocker block(ui->comboBoxTassello);
        ui->comboBoxTassello->setCurrentIndex(currentIndexTassello);
        on_comboBoxTassello_currentIndexChanged(currentIndexTassello);
    }
    ui->widgettassello->update();
    update();
}

void DialogRiempimenti::on_modificaTassello_clicked()
{
    if (!tasselloPronto() || currentIndexTassello < 0 || currentIndexTassello >= win->tasselloFill.size())
        return;
    CTipoTasselloFill* entry = win->tasselloFill.at(currentIndexTassello);
    entry->setNomeFill(ui->nomeTassello->text());
    copiaTassello(*tasselloAttuale, *entry);
    ui->comboBoxTassello->setItemText(currentIndexTassello, entry->nomeFill());
    ui->comboBoxTassello->setItemData(currentIndexTassello, entry->fillBrush(), Qt::DecorationRole);
    update();
}

void DialogRiempimenti::on_leggitassello_clicked()
{
    if (!win)
        return;
    const QString path = chiediFileDaAprire(nullptr, tr("Apri File"), tr("Importa tassello (*.tile)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QString error;
        if (CTipoTasselloFill* tile = FileTassello::leggi(*win, file, &error))
            win->tasselloFill.append(tile);
        else
            avvisa(tr("Il file %1 non si può leggere come tassello (%2): nessun tassello aggiunto.")
                       .arg(QDir::toNativeSeparators(path), error));
        file.close();
    } else {
        avvisa(
            tr("Impossibile aprire il file %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    initDialog();
}

void DialogRiempimenti::on_salvatassello_clicked()
{
    if (!tasselloPronto())
        return;
    QFileDialog dialog(this, tr("Importa tassello"), windowFilePath(), tr("(*.tile)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return;
    QString error;
    if (!FileTassello::salva(*win, *tasselloAttuale, path, &error))
        avvisa(tr("Tassello non salvato.\n%1").arg(error));
}
