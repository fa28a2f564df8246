// The tile of a tile fill: the object rendered alone in an image scene of
// its own, which its painting takes for a picture, not for the drawing.
#include "scene/scene.h"

#include <cmath>

#include <QImage>
#include <QPainter>

#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipoobjrec.h"
#include "scene/paintingflags.h"
#include "scene/prestito.h"

// Returns a null image when there is no object, when the tile would be too large, or when the
// image cannot be allocated. offsetIni shifts the object within the tile, offsetObj is the gap
// between copies; both are in unscaled units.
QImage Scene::immagineTassello(CTipoObjRec* obj, Documento* win, double offsetIniX, double offsetIniY,
                               double offsetObjX, double offsetObjY, double scaleX, double scaleY)
{
    if (!obj)
        return QImage();
    const PaintingFlags flags(win);
    if (win)
        win->renderOffScreen = true;

    // Taken before anything on the object is changed and given back at the end. In between it
    // belongs to the temporary scene, which deletes the items it still holds when it is destroyed,
    // so the return must come first.
    Prestito own;
    own.prendi(obj);
    obj->setOpacity(1);
    obj->setVisible(true);
    obj->setSelected(false);
    Scene temporary;
    temporary.setType(kImage);
    temporary.addItem(obj);

    obj->setTransform(QTransform::fromScale(scaleX, scaleY));
    const QRectF box = obj->boundingRect();
    // A negative scale swaps the corners; normalising keeps width and height positive.
    QRectF r = QRectF(obj->mapToScene(box.topLeft()), obj->mapToScene(box.bottomRight())).normalized();
    // The distance between copies, equal to the tile's final size. A width of 100 at scale 0.5
    // with a gap of 20 gives 50 + 10 = 60. Computed before r is widened, or the gap would count
    // twice.
    const double shiftX = r.width() + offsetObjX * scaleX;
    const double shiftY = r.height() + offsetObjY * scaleY;
    r.setRight(r.right() + offsetObjX * scaleX);
    r.setBottom(r.bottom() + offsetObjY * scaleY);

    const double ratio = win && win->gPOF.scalaNaturale > 0 ? win->pixelCm() / win->gPOF.scalaNaturale : 1;
    // At least one pixel, so that a flat object still gets an image.
    const double w = std::max(r.width() * ratio, 1.0);
    const double h = std::max(r.height() * ratio, 1.0);
    QImage image;
    // Checked as floating point, before rounding to int, so huge or undefined sizes are refused
    // here.
    if (std::isfinite(w * h) && w * h <= utility::kMaxPixelImmagine) {
        image = QImage(qRound(w), qRound(h), QImage::Format_ARGB32);
        if (!image.isNull())
            image.fill(Qt::transparent);
    }

    // The moves below serve only the rendering, so the object is not notified of them through
    // itemChange.
    obj->setFlag(QGraphicsItem::ItemSendsScenePositionChanges, false);
    obj->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    if (!image.isNull()) {
        temporary.setBackgroundBrush(Qt::transparent);
        QPainter painter(&image);
        const auto render = [&] { temporary.render(&painter, QRectF(image.rect()), r); };
        if (offsetIniX != 0)
            obj->moveBy(offsetIniX * scaleX, 0);
        // A positive offset moves the object up, against the scene's y axis.
        if (offsetIniY != 0)
            obj->moveBy(0, -offsetIniY * scaleY);
        render();
        // The neighbouring copies, so that the tile repeats seamlessly.
        if (offsetObjX < 0 || offsetObjY < 0 || offsetIniX != 0 || offsetIniY != 0) {
            // The copy goes to the side the initial shift left empty: after a shift to the right
            // it comes from the left, after a shift up from below.
            const double sx = offsetIniX > 0 ? -1 : 1;
            const double sy = offsetIniY > 0 ? 1 : -1;
            if (offsetObjX != 0 || offsetIniX != 0) {
                obj->moveBy(shiftX * sx, 0);
                render();
            }
            if (offsetObjY != 0 || offsetIniY != 0) {
                obj->moveBy(0, shiftY * sy);
                render();
            }
            if ((offsetObjX != 0 && offsetObjY != 0) || (offsetIniX != 0 && offsetIniY != 0)) {
                // The moves add up. With a 60 by 40 tile, sx = -1 and sy = 1, the copies land at
                // (-60, 0), then (-60, 40), and this step back gives (0, 40).
                obj->moveBy(-shiftX * sx, 0);
                render();
            }
        }
    }
    own.rendi(&temporary);
    return image;
}
