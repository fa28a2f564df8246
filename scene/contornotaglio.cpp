/*
 * Turns a cutting shape into a polygon in another item's or the scene's coordinates: the kind
 * selects a function that reads the outline in the shape's own coordinates, and the result is then
 * mapped. An empty polygon means no outline, whether the kind has none or the item is not of the
 * Qt class its function expects.
 */
#include "scene/contornotaglio.h"

#include <cmath>

#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>

#include "core/globaliunit.h"

namespace {

QPolygonF poligono(QGraphicsItem* shape, int)
{
    auto* polygon = dynamic_cast<QGraphicsPolygonItem*>(shape);
    return polygon ? polygon->polygon() : QPolygonF();
}

QPolygonF ellisse(QGraphicsItem* shape, int vertices)
{
    QPolygonF own;
    if (auto* ellipse = dynamic_cast<QGraphicsEllipseItem*>(shape)) {
        const QRectF r = ellipse->rect();
        // Starts at the rightmost point and does not repeat it at the end: 4 vertices in a 10 by 4
        // rectangle at the origin give (10, 2), (5, 4), (0, 2) and (5, 0).
        for (int i = 0; i < vertices; ++i) {
            const double a = 2 * M_PI * i / vertices;
            own << QPointF(r.center().x() + r.width() / 2 * std::cos(a),
                           r.center().y() + r.height() / 2 * std::sin(a));
        }
    }
    return own;
}

QPolygonF rettangolo(QGraphicsItem* shape, int)
{
    auto* rect = dynamic_cast<QGraphicsRectItem*>(shape);
    return rect ? QPolygonF(rect->rect()) : QPolygonF();
}

} // namespace

const RegistroTipi<ContornoTaglio::Contorno>& ContornoTaglio::tipi()
{
    static const RegistroTipi<Contorno> registro(
        {
            {TYPE_POLYGON, poligono},
            {TYPE_CIRCLE, ellisse},
            {TYPE_RECT, rettangolo},
        },
        {TYPE_PIANI, TYPE_OGGETTI, TYPE_IMMAGINI, TYPE_SEGMENTI, TYPE_LABEL, TYPE_HANDLE, TYPE_ARC,
         TYPE_SECTOR, TYPE_POLYGON_EXT, TYPE_TEXT, TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA,
         TYPE_STAIRS, TYPE_MESH, TYPE_PICT, TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT, TYPE_WALL,
         TYPE_OPENING, TYPE_PUNTO, TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF, TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}

QPolygonF ContornoTaglio::in(QGraphicsItem* shape, QGraphicsItem* into, int vertices)
{
    const Contorno* contorno = tipi().riga(shape->type() - QGraphicsItem::UserType);
    const QPolygonF own = contorno ? (*contorno)(shape, vertices) : QPolygonF();
    if (own.isEmpty())
        return own;
    // The points themselves are mapped, not their bounding box, so a rotated shape keeps its true
    // outline.
    return into ? shape->mapToItem(into, own) : shape->mapToScene(own);
}
