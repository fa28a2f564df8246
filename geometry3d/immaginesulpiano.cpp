/*
 * Wraps an image in a scaled pixmap item on the floor and works out, from the camera's eye and
 * observed point, the corner where the caller should put it; the item itself is not moved here.
 */
#include "geometry3d/immaginesulpiano.h"

#include <QImage>
#include <QPixmap>
#include <QTransform>
#include <QVector3D>

#include <cmath>

#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"

CTipoPixmapRec* immagineSulPiano(const QImage& image, CTipoLucRec* floor, Documento* document, const QSizeF& size,
                                 const cameraItem& camera, QPointF* corner)
{
    auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), floor);
    picture->setMyDocument(document);
    picture->setSelectableMovable();
    picture->addHandles();
    picture->setTransformationMode(Qt::SmoothTransformation);
    picture->setEnabled(true);
    const double w = size.width();
    const double h = size.height();
    // One factor taken from the widths serves both axes, so the image keeps its proportions: 800
    // pixels at width 400 give 0.5.
    const double s = w / image.width();
    picture->setTransform(QTransform::fromScale(s, s));
    picture->addLabels();
    picture->setScales(s, s);
    const QVector3D e = camera.getPositionCamera();
    const QVector3D o = camera.getObservedPoint();
    QPointF at(-w / 2, -h / 2);
    // Level view: with w 4, h 2 and the eye's z at 3 the corner's y is -1 - 3 = -4.
    if (double(e.z()) == double(o.z())) {
        at = double(e.x()) == double(o.x()) ? QPointF(e.x() - w / 2, -h / 2 - e.z()) : QPointF(-w / 2, -h / 2 - e.z());
    } else if (std::abs(double(e.x()) - double(o.x())) < 0.015 && std::abs(double(e.y()) - double(o.y())) < 0.015) {
        at = QPointF(e.x() - w / 2, e.y() - h / 2);
    }
    if (corner)
        *corner = at;
    return picture;
}
