// Everything is rendered in a temporary image scene, into which the items,
// or copies of them, go for the time of the rendering; the document's
// painting flags and the items' own state are put back on every path.

#include "scene/immaginielementi.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPixmap>

#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "scene/elementonellimmagine.h"
#include "scene/paintingflags.h"
#include "scene/prestito.h"
#include "scene/scene.h"

namespace {

// Copies of the elements an image is made of, in temporary, placed where
// the originals show; the caller deletes them.
QList<QGraphicsItem*> copieNellImmagine(const QList<QGraphicsItem*>& items, Scene& temporary)
{
    QList<QGraphicsItem*> copies;
    for (int i = items.size() - 1; i >= 0; --i) {
        QGraphicsItem* item = items.at(i);
        if (!item || !ElementoNellImmagine::entra(item))
            continue;
        auto* element = dynamic_cast<CTipiElementi*>(item);
        auto* copy = dynamic_cast<QGraphicsItem*>(element->newclone());
        if (!copy)
            continue;
        // Out of its parent the copy keeps the place the original shows at.
        const QTransform parentToScene =
            item->parentItem() ? item->parentItem()->sceneTransform() : QTransform();
        copy->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        temporary.addItem(copy);
        if (!parentToScene.isIdentity()) {
            copy->setTransform(copy->transform() * QTransform::fromTranslate(copy->pos().x(), copy->pos().y())
                               * parentToScene);
            copy->setPos(0, 0);
        }
        ElementoNellImmagine::copiato(copy);
        copies.append(copy);
    }
    return copies;
}

// The copies measure their bare geometry, without pens and end marks,
// while the image is measured and drawn.
QRectF areaDelleCopie(Scene& temporary)
{
    temporary.setFaseTracRect(true);
    return temporary.itemsBoundingRect();
}

void eliminaCopie(const QList<QGraphicsItem*>& copies, Scene& temporary)
{
    temporary.setFaseTracRect(false);
    for (QGraphicsItem* copy : copies) {
        temporary.removeItem(copy);
        delete copy;
    }
}

Documento* documentoDi(QGraphicsItem* item, Scene* scene)
{
    if (Documento* win = scene ? scene->mainWin() : nullptr)
        return win;
    auto* element = dynamic_cast<CTipiElementi*>(item);
    return element ? element->myDocument() : nullptr;
}

} // namespace

QRectF ImmaginiElementi::getBoundList(QList<QGraphicsItem*> items)
{
    QRectF bound;
    for (QGraphicsItem* item : qAsConst(items)) {
        auto* element = dynamic_cast<CTipiElementi*>(item);
        if (!element || !item->isVisible())
            continue;
        bound |= element->getBox();
    }
    return bound;
}

QPicture ImmaginiElementi::pictureFromObject(QGraphicsItem* item, Scene* scene, double scaleX, double scaleY)
{
    QPicture picture;
    if (!item)
        return picture;
    Documento* win = documentoDi(item, scene);
    const PaintingFlags flags(win);
    if (win) {
        win->insidePicture = true;
        win->renderOffScreen = true;
    }

    Prestito own;
    own.prendi(item);
    item->setOpacity(1);
    item->setVisible(true);

    auto* floor = qgraphicsitem_cast<CTipoLucRec*>(item);
    CTipoLucRec* background = nullptr;
    bool floorAttenuato = false;
    bool floorVis = true;
    bool backAttenuato = false;
    bool backVis = true;
    Prestito back;
    if (floor) {
        floorAttenuato = floor->getLucAttenuato();
        floorVis = floor->getLcVis();
        floor->setLucAttenuato(false);
        floor->setLcVis(true);
        if (win && floor->getIxSfondo() >= 0 && floor->getSfondoVis())
            background = win->mainHdl.value(floor->getIxSfondo(), nullptr);
        if (background == floor)
            background = nullptr;
        if (background) {
            backAttenuato = background->getLucAttenuato();
            backVis = background->getLcVis();
            back.prendi(background);
            background->setZValue(floor->zValue() - 1);
            background->setOpacity(1);
            background->setLucAttenuato(false);
            background->setLcVis(true);
            background->setVisible(true);
        }
    }

    Scene temporary;
    temporary.setType(kImage);
    if (background) {
        background->setSelected(false);
        temporary.addItem(background);
    }
    item->setSelected(false);
    temporary.addItem(item);
    // The floors' one-pass painting measures the area to paint from the
    // device, which a picture being recorded does not have yet: here the
    // toolkit's own walk paints them. Back in the drawing they take it again.
    if (floor)
        floor->setGraphicsEffect(nullptr);
    if (background)
        background->setGraphicsEffect(nullptr);

    // The scale first: the rectangle recorded is the one of the scaled
    // items, so that a scaled item is neither cut off nor shifted.
    const QTransform scaled = QTransform::fromScale(scaleX, scaleY);
    item->setTransform(scaled);
    if (background)
        background->setTransform(scaled);

    QList<QGraphicsItem*> hidden;
    const QList<QGraphicsItem*> all = temporary.items();
    for (QGraphicsItem* it : all) {
        if (!it->isVisible())
            continue;
        auto* element = dynamic_cast<CTipiElementi*>(it);
        if (it->opacity() < 0.05
            || (element && element->isGraphicsElement() && element->invisibileInStamoa())) {
            it->setVisible(false);
            hidden.append(it);
        }
    }
    QRectF rect;
    for (QGraphicsItem* it : all) {
        if (!it->isVisible())
            continue;
        auto* element = dynamic_cast<CTipiElementi*>(it);
        if (element && !element->isGraphicsElement())
            continue;
        rect |= it->mapToScene(it->boundingRect()).boundingRect();
    }
    if (rect.isNull())
        rect = QRectF(0, 0, 0, 0);
    rect.adjust(-5, -5, 5, 5);

    {
        QPainter painter(&picture);
        temporary.setBackgroundBrush(Qt::transparent);
        temporary.render(&painter, rect, rect);
    }

    for (QGraphicsItem* it : qAsConst(hidden))
        it->setVisible(true);
    if (background)
        back.rendi(&temporary);
    own.rendi(&temporary);
    if (floor) {
        floor->setLucAttenuato(floorAttenuato);
        floor->setLcVis(floorVis);
    }
    if (background) {
        background->setLucAttenuato(backAttenuato);
        background->setLcVis(backVis);
    }
    return picture;
}

QImage ImmaginiElementi::imageFromSelectionRes(QList<QGraphicsItem*> items, double dpi, double scale, int minWidth,
                                      QColor background, Documento* win, int maxSide)
{
    if (items.isEmpty() || !(dpi > 0) || !(scale > 0))
        return QImage();
    Scene temporary;
    temporary.setType(kImage);
    const QList<QGraphicsItem*> copies = copieNellImmagine(items, temporary);

    QImage image;
    const QRectF r = areaDelleCopie(temporary);
    if (r.width() > 0 && r.height() > 0) {
        double width = r.width() / scale * dpi / 2.54;
        double height = r.height() / scale * dpi / 2.54;
        if (minWidth > 0 && width < minWidth) {
            dpi = minWidth * scale * 2.54 / r.width();
            width = minWidth;
            height = minWidth * r.height() / r.width();
        }
        const double longSide = std::max(width, height);
        if (maxSide > 0 && longSide > maxSide) {
            const double f = std::floor(maxSide) / longSide;
            dpi *= f;
            width = std::min(width * f, double(maxSide));
            height = std::min(height * f, double(maxSide));
        }
        width = std::round(width);
        height = std::round(height);
        if (!(width * height <= utility::kMaxPixelImmagine)) {
            qWarning("Errore: L'immagine supererebbe il limite di %.2f GB (richiesti %.2f GB)",
                     utility::kMaxPixelImmagine * 4 / 1073741824.0, width * height * 4 / 1073741824.0);
        } else if (width >= 1 && height >= 1) {
            image = QImage(int(width), int(height), QImage::Format_ARGB32);
        }
    }
    if (!image.isNull()) {
        const int dpm = qRound(39.3701 * dpi);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        image.fill(background);
        temporary.setBackgroundBrush(background);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        temporary.render(&painter, QRectF(image.rect()), r, Qt::KeepAspectRatio);
    }
    Q_UNUSED(win)
    eliminaCopie(copies, temporary);
    return image;
}

QRectF ImmaginiElementi::areaImmagine(QList<QGraphicsItem*> items)
{
    Scene temporary;
    temporary.setType(kImage);
    const QList<QGraphicsItem*> copies = copieNellImmagine(items, temporary);
    const QRectF r = copies.isEmpty() ? QRectF() : areaDelleCopie(temporary);
    eliminaCopie(copies, temporary);
    return r;
}

CTipoPixmapRec* ImmaginiElementi::imageFromSelection(Documento* win)
{
    Scene* scene = win ? win->scene() : nullptr;
    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    if (!scene || !floor)
        return nullptr;
    double dpi = 0;
    if (!win->finestra()->chiediRisoluzione(dpi) || !(dpi > 0))
        return nullptr;

    const PaintingFlags flags(win);
    win->m_rapportoRisoluzione = win->dotsPerInch > 0 ? dpi / win->dotsPerInch : 1.0;
    const QList<CTipiElementi*> selected = scene->listSelectedItem(true);
    win->m_faseCreaImmagine = true;

    QImage image;
    QRectF place;
    if (win->m_statoSelezione == kImmagine && selected.size() == 1
        && dynamic_cast<CTipoPixmapRec*>(selected.first())) {
        auto* source = dynamic_cast<CTipoPixmapRec*>(selected.first());
        image = source->pixmap().toImage();
        place = source->getBox();
    } else {
        win->renderOffScreen = true;
        const QList<QGraphicsItem*> items = scene->selectedItems();
        image = imageFromSelectionRes(items, dpi, win->gPOF.scalaNaturale, -1,
                                      QColor::fromRgba(win->gPOG.coloreSfondoRGB), win);
        place = getBoundList(items);
        win->renderOffScreen = false;
    }
    if (image.isNull())
        return nullptr;

    utility::creaTrasparenzaImmegine(image, QColor::fromRgba(win->gPOG.coloreSfondoRGB), 1);
    auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), floor);
    picture->setMyDocument(win);
    // One pixel of the picture is as long in the drawing as at dpi on paper
    // at the drawing's scale.
    const qreal cmPerPixel = win->gPOF.scalaNaturale * 2.54 / dpi;
    picture->setTransform(QTransform::fromScale(cmPerPixel, cmPerPixel));
    picture->setScales(cmPerPixel, cmPerPixel);
    picture->setPosNoSignal(floor->mapFromScene(place.topLeft()));
    picture->setSelectableMovable();
    picture->addHandles();
    picture->addLabels();
    return picture;
}
