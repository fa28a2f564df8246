#include "print/sceneprintpreview.h"

#include <cmath>

#include <QGraphicsSceneMouseEvent>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "print/picturegraphicsitem.h"
#include "print/printlayoutwindow.h"

namespace {

// Sheet-scene units (screen pixels at real size) within which pictures snap.
constexpr qreal kTolleranzaAllineamento = 8;

PictureGraphicsItem* comePicture(QGraphicsItem* item)
{
    return item && item->type() == PictureGraphicsItem::Type ? static_cast<PictureGraphicsItem*>(item)
                                                               : nullptr;
}

} // namespace

ScenePrintPreview::ScenePrintPreview(QObject* parent)
    : QGraphicsScene(parent)
{
}

PrintLayoutWindow* ScenePrintPreview::finestra() const
{
    return qobject_cast<PrintLayoutWindow*>(parent());
}

PictureGraphicsItem* ScenePrintPreview::soloPictureSelezionata() const
{
    const QList<QGraphicsItem*> selected = selectedItems();
    return selected.size() == 1 ? comePicture(selected.first()) : nullptr;
}

void ScenePrintPreview::mostraNellaFinestra(PictureGraphicsItem* picture)
{
    PrintLayoutWindow* window = finestra();
    if (!window)
        return;
    window->fillFieldX(picture->x());
    window->fillFieldY(picture->y());
    window->fillFieldScala(picture->getScalaRiferimento());
    window->setSelectedPictPiano(picture);
}

void ScenePrintPreview::PortaAvanti()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    mzValueMassimo += 0.1;
    for (QGraphicsItem* item : selected)
        item->setZValue(mzValueMassimo);
    if (PrintLayoutWindow* window = finestra())
        window->segnaModificato();
}

void ScenePrintPreview::PortaIndietro()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    mzValueMinimo -= 0.1;
    for (QGraphicsItem* item : selected)
        item->setZValue(mzValueMinimo);
    if (PrintLayoutWindow* window = finestra())
        window->segnaModificato();
}

QPointF ScenePrintPreview::markAllignedItems(QGraphicsItem* item)
{
    QPointF target = item->pos();
    const QList<QGraphicsItem*> all = items(Qt::DescendingOrder);
    for (QGraphicsItem* other : all) {
        PictureGraphicsItem* picture = comePicture(other);
        if (!picture)
            continue;
        picture->allineato = false;
        picture->update();
        if (std::abs(other->x() - item->x()) < kTolleranzaAllineamento) {
            target.setX(other->x());
            picture->allineato = true;
            picture->update();
        }
        if (std::abs(other->y() - item->y()) < kTolleranzaAllineamento) {
            target.setY(other->y());
            picture->allineato = true;
            picture->update();
        }
        item->setPos(target);
    }
    return target;
}

void ScenePrintPreview::resetAllineamenti()
{
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* item : all) {
        PictureGraphicsItem* picture = comePicture(item);
        if (picture && picture->allineato) {
            picture->allineato = false;
            picture->update();
        }
    }
}

void ScenePrintPreview::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (!selected.isEmpty()) {
        // A click on the bare sheet keeps the selection the fields show.
        QGraphicsItem* first = selected.first();
        QGraphicsScene::mousePressEvent(event);
        if (selectedItems().isEmpty())
            first->setSelected(true);
    } else {
        QGraphicsScene::mousePressEvent(event);
    }
    mousePremuto = true;
}

void ScenePrintPreview::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QList<QPointF> before = [this] {
        QList<QPointF> positions;
        for (QGraphicsItem* item : selectedItems())
            positions.append(item->pos());
        return positions;
    }();
    QGraphicsScene::mouseMoveEvent(event);
    if (!mousePremuto)
        return;
    if (PictureGraphicsItem* picture = soloPictureSelezionata())
        markAllignedItems(picture);
    // A drag that moved the pictures changes the sheet.
    const QList<QGraphicsItem*> selected = selectedItems();
    for (int i = 0; i < selected.size() && i < before.size(); ++i) {
        if (selected.at(i)->pos() != before.at(i)) {
            if (PrintLayoutWindow* window = finestra())
                window->segnaModificato();
            break;
        }
    }
}

void ScenePrintPreview::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (PictureGraphicsItem* picture = soloPictureSelezionata())
        mostraNellaFinestra(picture);
    resetAllineamenti();
    QGraphicsScene::mouseReleaseEvent(event);
    mousePremuto = false;
}

void ScenePrintPreview::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Double clicks stop here: no item gets one.
    event->accept();
    PictureGraphicsItem* picture = soloPictureSelezionata();
    PrintLayoutWindow* window = finestra();
    Documento* document = window ? window->documento() : nullptr;
    if (!picture || !document)
        return;
    // A picture of a floor that is no longer in the list makes nothing active.
    const int index = picture->getIndexPiano();
    if (index < 0 || index >= document->mainHdl.size())
        return;
    mostraNellaFinestra(picture);
    document->pnAtt = index;
    document->finestra()->aggiornaPiani(true);
}
