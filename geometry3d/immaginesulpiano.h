#pragma once

#include <QPointF>
#include <QSizeF>

class CTipoLucRec;
class CTipoPixmapRec;
class Documento;
class QImage;
class cameraItem;

// A picture of the model (the 3D view's or the renderer's) laid on floor at
// size, in the drawing's units: selectable, with its handles and labels.
// corner is where its top left goes as the camera saw it: under the eye
// when looking straight down or up, else before the origin, raised by the
// eye's height. Placing it and its undo step are the caller's.
CTipoPixmapRec* immagineSulPiano(const QImage& image, CTipoLucRec* floor, Documento* document, const QSizeF& size,
                                 const cameraItem& camera, QPointF* corner);
