// Cutting a picture with shapes: the mask of its child shapes makes a new
// picture, and the hole tool lends the selected shapes to it for one cut.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <QImage>
#include <QPainter>
#include <QUndoStack>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/addcommand.h"
#include "scene/contornotaglio.h"
#include "scene/deletecommand.h"

// Works in the picture's own pixels: the outlines of the visible children are painted into a mask
// of the same size, and a copy of the picture loses its alpha where the mask is white. It returns
// false, with nothing added, unless the list holds exactly one picture, there is a current floor
// and at least one child gives an outline.
bool Scene::creaMascheraPixMap(QList<QGraphicsItem*> lista, bool ritagliaInterno, bool conservaOriginale)
{
    Documento* win = m_mainWin;
    auto* source = lista.size() == 1 ? qgraphicsitem_cast<CTipoPixmapRec*>(lista.first()) : nullptr;
    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    if (!source || !floor)
        return false;
    const QPixmap original = source->pixmap();
    QList<QPolygonF> shapes;
    const QList<QGraphicsItem*> children = source->childItems();
    for (QGraphicsItem* child : children) {
        if (!child->isVisible())
            continue;
        // Circles keep their shape in the picture's pixels: a scaled picture
        // would make a circle of its radius in pixels the wrong size.
        const QPolygonF outline = ContornoTaglio::in(child, source, 40);
        if (!outline.isEmpty())
            shapes.append(outline);
    }
    if (shapes.isEmpty()) {
        utility::alertMessage(tr("Poligono assente, L'immagine non ha un poligono associato"));
        return false;
    }

    // White where the picture turns transparent.
    QImage modello(original.size(), QImage::Format_RGB32);
    // Cutting the inside paints the shapes white, so they become holes; otherwise the background
    // is white and only what the shapes cover stays.
    const QColor sfondo = ritagliaInterno ? Qt::black : Qt::white;
    const QColor forme = ritagliaInterno ? Qt::white : Qt::black;
    modello.fill(sfondo);
    QRectF bound;
    {
        // The block ends the painter before the mask is read. Antialiasing is off by default, so
        // pixels are pure black or white, as the exact test for white below needs.
        QPainter painter(&modello);
        painter.setPen(QPen(forme, 0));
        painter.setBrush(forme);
        for (const QPolygonF& shape : qAsConst(shapes)) {
            painter.drawPolygon(shape);
            bound |= shape.boundingRect();
        }
    }
    // This format gives each pixel one 32-bit QRgb with an alpha that can be cleared, which the
    // row pointers below rely on.
    QImage result = original.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        const QRgb* m = reinterpret_cast<const QRgb*>(modello.constScanLine(y));
        QRgb* p = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((m[x] & 0xffffff) == 0xffffff)
                p[x] = qRgba(qRed(p[x]), qGreen(p[x]), qBlue(p[x]), 0);
        }
    }
    if (!ritagliaInterno)
        result = result.copy(QRect(int(bound.x()), int(bound.y()), int(bound.width()), int(bound.height())));

    const QRectF frame = source->boundingRect();
    // Scene length of the top edge per pixel: 400 pixels that span 100 scene units give 0.25. An
    // empty picture takes 1 instead of dividing by zero.
    const qreal scale =
        original.width() > 0
            ? QLineF(source->mapToScene(frame.topLeft()), source->mapToScene(frame.topRight())).length()
                  / original.width()
            : 1;
    const qreal angle = CTipoPixmapRec::angoloDi(source->transform());
    auto* picture = new CTipoPixmapRec(QPixmap::fromImage(result), floor);
    picture->setMyDocument(win);
    QTransform t;
    t.rotate(angle);
    t.scale(scale, scale);
    picture->setTransform(t);
    picture->setScales(scale, scale);
    // With the inside cut out the picture keeps its full size and so its origin; a cropped one
    // starts at the corner of the shapes' bounds. The floor is the parent, so the point is mapped
    // to its coordinates.
    const QPointF at = ritagliaInterno ? source->scenePos() : source->mapToScene(bound.topLeft());
    picture->setPosNoSignal(floor->mapFromScene(at));

    const bool record = win->undoStack && !win->sospendiUndoRedo();
    // Adding the new picture and deleting the source undo as one step. The same flag opens and
    // closes the macro, which keeps the two calls paired.
    if (record)
        win->undoStack->beginMacro(QObject::tr("Ritaglia"));
    win->pushUndoCommand(new AddCommand(picture, this, floor, true));
    picture->setZValue(mzValueMassimo);
    if (!conservaOriginale)
        win->pushUndoCommand(new DeleteCommand(source));
    if (record)
        win->undoStack->endMacro();

    picture->setSelectableMovable();
    picture->addHandles();
    picture->addLabels();
    win->selezionaTutto = true;
    picture->setSelected(true);
    win->selezionaTutto = false;
    return true;
}

// Copies the tool's shapes into temporary children of the picture, because creaMascheraPixMap
// takes its outlines from the child items. The copies are destroyed whether the cut succeeds,
// fails or is declined.
void Scene::foraImmagine(QGraphicsItem* item)
{
    Documento* win = m_mainWin;
    auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(item);
    if (!picture || !win)
        return;
    setStocreandoOggetto(true);
    // The shapes lent to the picture as its children for this cut only.
    QList<CTipoSolSpezRec*> cuts;
    for (CTipiElementi* element : qAsConst(m_foro_currentSelection)) {
        auto* shape = dynamic_cast<QGraphicsItem*>(element);
        const QPolygonF outline = shape ? ContornoTaglio::in(shape, nullptr, 40) : QPolygonF();
        if (outline.isEmpty())
            continue;
        auto* cut = new CTipoSolSpezRec(picture, element->myDocument());
        // The outline is in scene coordinates here and the polygon in those of the new child,
        // hence the mapping.
        cut->setPolygon(cut->mapFromScene(outline));
        cuts.append(cut);
    }
    clearSelection();
    const QList<QGraphicsItem*> list{picture};
    bool interno = true;
    bool conserva = false;
    if (win->finestra()->chiediRitaglio(interno, conserva) && creaMascheraPixMap(list, interno, conserva))
        win->finestra()->setModificato(true);
    for (CTipoSolSpezRec* cut : qAsConst(cuts)) {
        // A child shares its parent's scene, so there is nothing to remove it from if the picture
        // is no longer in one.
        if (cut->scene())
            cut->scene()->removeItem(cut);
        delete cut;
    }
    setStocreandoOggetto(false);
}
