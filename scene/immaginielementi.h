#pragma once

#include <QColor>
#include <QList>
#include <QPicture>
#include <QRectF>

class CTipoPixmapRec;
class Documento;
class QGraphicsItem;
class QImage;
class Scene;

// Pictures and raster images of drawing items. The rendering ones go
// through a temporary image scene and put the document's painting flags
// back on every path.
class ImmaginiElementi
{
public:
    ImmaginiElementi() = delete;

    // The item (a floor with its background floor, or any item) recorded as
    // a vector picture, scaled by scaleX, scaleY; scene is the drawing's.
    static QPicture pictureFromObject(QGraphicsItem* item, Scene* scene, double scaleX, double scaleY);
    // Copies of the elements rendered at dpi and drawing scale, at least
    // minWidth pixels wide when minWidth > 0; null for an empty list or an
    // image beyond utility::kMaxPixelImmagine. With maxSide > 0 an image
    // whose long side would pass it is rendered at the lower resolution
    // that fits.
    static QImage imageFromSelectionRes(QList<QGraphicsItem*> items, double dpi, double scale, int minWidth,
                                        QColor background, Documento* win, int maxSide = 0);
    // A new picture of the selection under the current floor, at the
    // resolution the window asks for; null when cancelled or empty. The
    // caller records its insertion.
    static CTipoPixmapRec* imageFromSelection(Documento* win);
    // Union of the boxes of the list's visible elements; null when none.
    static QRectF getBoundList(QList<QGraphicsItem*> items);
    // The drawing area an image of the elements covers, as
    // imageFromSelectionRes measures it; null when none is drawn.
    static QRectF areaImmagine(QList<QGraphicsItem*> items);
};
