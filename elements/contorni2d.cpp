/*
 * Turns a drawn line or shape into a list of scene points with its closure, level, pen and area
 * colour. The entry point clears the result, picks a tracing function by the item's type, lets it
 * write points in item coordinates, and maps them to the scene once at the end. Polygons alone
 * depend on the requested mode; the other shapes ignore it. Kinds without an outline are kept in
 * one list that the table also receives.
 */
#include "elements/contorni2d.h"

#include <QPainterPath>
#include <QTransform>

#include "core/globaliunit.h"
#include "core/utility.h"
#include "elements/conversionielementi.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"

namespace {

// A segment must be longer than this to give points.
constexpr double kSegmentoMinimo = 0.001;
constexpr int kPuntiCurva = 40;

using Contorno = Contorni2D::Contorno;
using Poligono = Contorni2D::Poligono;

// The pen, area and fill of a shape.
template <class T>
void stileDi(T* shape, Contorno& contorno)
{
    // T needs no common base, only these four accessors. The fill counts as present when its
    // pointer is not null, whatever its pattern or colour.
    contorno.spessore = shape->spessore();
    contorno.penna = shape->pen().color();
    contorno.area = shape->coloreArea();
    contorno.pieno = shape->fill() != nullptr;
}

QPolygonF puntiPoligono(CTipoSolSpezRec* polygon, Poligono modo)
{
    // The last argument keeps the points in item coordinates; asking for scene points here would
    // make di() map them twice.
    if (modo == Poligono::ComeConversione)
        return ConversioniElementi::itemToPolygon(polygon, kPuntiCurva, false);
    // The path is used only when the polygon is rounded and a path exists; otherwise the plain
    // vertices stand in.
    const bool curva = polygon->arrotonda() && polygon->path();
    QPolygonF points = curva ? polygon->path()->toFillPolygon(QTransform()) : polygon->polygon();
    // A closed square with 4 plain vertices comes out with 5 points, the last equal to the first.
    // An open curve loses the closing point that flattening added. The emptiness test protects
    // first() and removeLast().
    if (modo == Poligono::ChiusoRipetuto && !points.isEmpty()) {
        // The flattening closes what was drawn open; the vertices do not
        // close what was drawn closed.
        if (curva && !polygon->chiuso())
            points.removeLast();
        else if (!curva && polygon->chiuso())
            points.append(points.first());
    }
    return points;
}

} // namespace

const std::vector<int>& Contorni2D::senzaContorno()
{
    // Only the drawn lines and shapes have an outline to follow.
    static const std::vector<int> tipi{
        TYPE_PIANI,        TYPE_OGGETTI,        TYPE_IMMAGINI,  TYPE_LABEL,     TYPE_HANDLE,
        TYPE_SECTOR,       TYPE_POLYGON_EXT,    TYPE_TEXT,      TYPE_DIMENSION, TYPE_MARKER,
        TYPE_SNAP_POINT,   TYPE_CAMERA,         TYPE_STAIRS,    TYPE_MESH,      TYPE_PICT,
        TYPE_CAMERAHANDLE, TYPE_NEARFAR,        TYPE_LIGHT,     TYPE_WALL,      TYPE_OPENING,
        TYPE_PUNTO,        TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF, TYPE_INFISSO,   TYPE_CLOUD};
    return tipi;
}

const RegistroTipi<Contorni2D::Traccia>& Contorni2D::righe()
{
    static const RegistroTipi<Traccia> registro(
        {
            {TYPE_POLYGON,
             [](QGraphicsItem* item, Poligono modo, Contorno& contorno) {
                 // The cast is unchecked here and in the rows below: it relies on the row having
                 // been chosen by the item's own type.
                 auto* polygon = static_cast<CTipoSolSpezRec*>(item);
                 contorno.chiuso = polygon->chiuso();
                 contorno.quota = polygon->quota;
                 stileDi(polygon, contorno);
                 contorno.punti = puntiPoligono(polygon, modo);
             }},
            {TYPE_SEGMENTI,
             [](QGraphicsItem* item, Poligono, Contorno& contorno) {
                 auto* segment = static_cast<CTipoSegRec*>(item);
                 contorno.spessore = segment->spessore();
                 contorno.penna = contorno.area = segment->pen().color();
                 const QLineF line = segment->line();
                 // A segment of 0.001 or less leaves the points empty, yet di() still returns
                 // true, so callers have to test the points as well.
                 if (line.length() > kSegmentoMinimo)
                     contorno.punti = QPolygonF(QVector<QPointF>{line.p1(), line.p2()});
             }},
            {TYPE_ARC,
             [](QGraphicsItem* item, Poligono, Contorno& contorno) {
                 auto* arc = static_cast<CTipoArcoRec*>(item);
                 // Set before the points are taken, because it decides below whether the repeated
                 // end point is dropped.
                 contorno.chiuso = arc->TipoArco() == settore;
                 stileDi(arc, contorno);
                 QPolygonF points = arc->path().toFillPolygon(QTransform());
                 // The curve's flattening comes back to its start: an open arc
                 // follows no edge of length 0 back there.
                 if (!contorno.chiuso && points.size() > 1 && points.first() == points.last())
                     points.removeLast();
                 contorno.punti = points;
             }},
            {TYPE_CIRCLE,
             [](QGraphicsItem* item, Poligono, Contorno& contorno) {
                 auto* ellipse = static_cast<CTipoEllisseRec*>(item);
                 contorno.chiuso = true;
                 stileDi(ellipse, contorno);
                 contorno.punti = ellipse->contorno(kPuntiCurva);
             }},
            {TYPE_RECT,
             [](QGraphicsItem* item, Poligono, Contorno& contorno) {
                 auto* rect = static_cast<CTipoRetRec*>(item);
                 contorno.chiuso = true;
                 stileDi(rect, contorno);
                 const QRectF r = rect->rect();
                 // Four corners in order around the shape, without repeating the first; closure is
                 // told by chiuso alone.
                 contorno.punti =
                     QPolygonF(QVector<QPointF>{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
             }},
        },
        senzaContorno());
    return registro;
}

bool Contorni2D::di(QGraphicsItem* item, Poligono modo, Contorno& contorno)
{
    // Clears what an earlier call left, since the rows set only some fields: level, for example,
    // stays 0 for everything but a polygon.
    contorno = Contorno();
    // The item is read without a null test, so the caller must pass a live one.
    const Traccia* traccia = righe().riga(item->type() - QGraphicsItem::UserType);
    if (!traccia)
        return false;
    (*traccia)(item, modo, contorno);
    contorno.punti = item->mapToScene(contorno.punti);
    return true;
}
