/*
 * Draws the terminators of segments and dimension chains, and the free-standing points with their
 * height label. Marker shapes are worked out around the marker's position and turned by an angle,
 * while points are drawn upright. Open shapes become single lines through ScriviLineaDWG, and
 * filled markers become solid hatches through scriviPienoMarker. The two entry methods take y
 * differently: ScriviMarkerDWG negates it, ScriviPuntoDWG expects it flipped already. Both scale
 * to the drawing's unit themselves and use the continuous line type, whatever the line type of the
 * element they belong to.
 */
#include "dbfiller.h"

#include <QtMath>

#include <cmath>

#include "core/myformatter.h"
#include "document/documento.h"
#include "elements/ctipoquoterec.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"

namespace {
// k scales the square and the circle, m the two arrows. The cross and the slash use neither.
struct Fattori
{
    double k = 1; // size
    double m = 1; // arrow
};

// A segment's terminators are drawn larger than a dimension chain's marks.
Fattori fattoriMarker(const MyMarkerGraphicItem* marker)
{
    // The parent decides the size. A marker without a parent, or with one of another type, keeps
    // both factors at 1.
    const QGraphicsItem* parent = marker->parentItem();
    const int tipo = parent ? parent->type() - QGraphicsItem::UserType : -1;
    // With m = 4 / 1.414 an arrow is as long as the marker is wide, since 0.5 * 0.707 * 2.829 is
    // 1. With k = 0.5 the side of a square equals that width too.
    if (tipo == TYPE_SEGMENTI)
        return {0.5, 4 / 1.414};
    // On a chain the arrow is about 0.35 of the marker's width, and a square's side 0.4 of it.
    if (tipo == TYPE_DIMENSION)
        return {0.2, 1};
    return {};
}

OdCmColor coloreVero(const QColor& c)
{
    return OdCmColor(OdCmEntityColor::fromRgb(quint8(c.red()), quint8(c.green()), quint8(c.blue())));
}
} // namespace

// The position is in scene units with the export origin applied and y still pointing down. The
// angle is in degrees, counter-clockwise in the drawing, and gives the direction an arrow points
// to. The width in millimetres affects the stroked shapes alone.
void DbFiller::ScriviMarkerDWG(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                               MyMarkerGraphicItem* marker, double x, double y, double spare, double angle,
                               const OdCmColor& colour, double millimetres)
{
    Q_UNUSED(spare)
    const auto* linetypes = OdDbSymbolTable::safeCast(db->getLinetypeTableId().safeOpenObject());
    // Index 0 always resolves to the continuous type, so a dashed segment still gets unbroken
    // terminators.
    const OdDbObjectId continua = LinePulvak2DXF(window, linetypes, 0);
    const double f = window->FormatLunghezza()->fattoreConversione();
    const Fattori fattori = fattoriMarker(marker);
    const double w = marker->rect().width(), hg = marker->rect().height();
    const double c = std::cos(qDegreesToRadians(angle)), s = std::sin(qDegreesToRadians(angle));
    // Negating y completes the flip that the callers leave open. The offsets passed to punto are
    // in drawing units with y up, so they are added without a further sign change.
    const OdGePoint2d t(x * f, -y * f);
    const auto punto = [&](double dx, double dy) { return OdGePoint2d(t.x + dx, t.y + dy); };
    const auto linea = [&](const OdGePoint2d& a, const OdGePoint2d& b, double mm) {
        ScriviLineaDWG(OdGePoint3d(a.x, a.y, 0), OdGePoint3d(b.x, b.y, 0), m_exportLayerId, colour, continua, mm,
                       block);
    };
    // l1 is the arrow's length back from the tip and l2 half its width. At angle 0 the tip is t
    // and the two rear corners lie at (-l1, l2) and (-l1, -l2).
    const double l1 = w * 0.5 * 0.707 * fattori.m * f;
    const double l2 = hg * 0.5 * 0.3 * fattori.m * f;
    switch (marker->markerType()) {
    case quadrato: {
        // r is half the side. At angle 0 the corners are (-r, r), (r, r), (r, -r) and (-r, -r), in
        // order around the square; another order would make the boundary cross itself.
        const double r = w * fattori.k * f;
        scriviPienoMarker(db, block,
                          {punto(r * (-c - s), r * (c - s)), punto(r * (c - s), r * (c + s)),
                           punto(r * (c + s), r * (s - c)), punto(r * (s - c), r * (-s - c))},
                          colour, continua);
        break;
    }
    // A polygon of 16 corners stands in for the circle. It runs clockwise from 157.5 degrees in
    // steps of 22.5 and ends at -180, one step short of the start, so no corner is repeated. The
    // angle plays no part.
    case cerchio: {
        const double r = w * fattori.k * f;
        std::vector<OdGePoint2d> loop;
        for (int j = 0; j < 16; ++j) {
            const double a = qDegreesToRadians(157.5 - 22.5 * j);
            loop.push_back(punto(r * std::cos(a), r * std::sin(a)));
        }
        scriviPienoMarker(db, block, loop, colour, continua);
        break;
    }
    case croce: {
        // Half the marker's width on each side of the centre, so both strokes are as long as the
        // marker is wide.
        const double h = w / 2 * f;
        linea(punto(-h * c, -h * s), punto(h * c, h * s), millimetres);
        linea(punto(-h * s, h * c), punto(h * s, -h * c), millimetres);
        break;
    }
    case freccie:
        linea(t, punto(-l1 * c - l2 * s, -l1 * s + l2 * c), millimetres);
        linea(t, punto(-l1 * c + l2 * s, -l1 * s - l2 * c), millimetres);
        break;
    // The same three points as the open arrow, filled instead of stroked.
    case frecciepiene:
        scriviPienoMarker(db, block,
                          {t, punto(-l1 * c - l2 * s, -l1 * s + l2 * c), punto(-l1 * c + l2 * s, -l1 * s - l2 * c)},
                          colour, continua);
        break;
    case trattino: {
        // A slash 45 degrees clockwise from the line, drawn twice as thick.
        const double k = w * 0.707 * 0.5 * f;
        // At angle 0 it runs from (-k, k) to (k, -k). With k = 0.3535 * w its length is about the
        // marker's width.
        linea(punto(-k * (c + s), -k * (s - c)), punto(k * (c + s), k * (s - c)), 2 * millimetres);
        break;
    }
    // Any other marker type draws nothing.
    default:
        break;
    }
}

// Fills the closed shape given by loop, whose points are already in drawing units and listed in
// order around the edge. No outline is drawn, so the pen width has no effect on filled markers.
void DbFiller::scriviPienoMarker(OdDbDatabase* db, OdDbBlockTableRecord* block, const std::vector<OdGePoint2d>& loop,
                                 const OdCmColor& colour, OdDbObjectId linetypeId) const
{
    Q_UNUSED(db)
    auto entity = OdDbHatch::createObject();
    OdDbHatch* hatch = entity.get();
    // The kit's defaults reset what is set before them, so they come first.
    hatch->setDatabaseDefaults(block->database());
    hatch->setPattern(OdDbHatch::kPreDefined, OdString("SOLID"));
    // As in ScriviLineaDWG, black goes out as index 7, so strokes and fills of one marker match.
    if (colour.red() != 0 || colour.green() != 0 || colour.blue() != 0)
        hatch->setColor(colour);
    else
        hatch->setColorIndex(7);
    hatch->setLayer(m_exportLayerId);
    impostaTipoLinea(hatch, linetypeId);
    block->appendOdDbEntity(std::move(entity));
    hatch->appendLoop(OdDbHatchLoop::kExternal | OdDbHatchLoop::kPolyline, loop, {});
}

// x and y come with origin and flip applied, z as the element's height; all three are still
// unscaled.
void DbFiller::ScriviPuntoDWG(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                              MyPuntoGraphicItem* point, double x, double y, double z)
{
    const QColor penna = point->pen().color();
    const OdCmColor colore = coloreVero(penna);
    const double larghezza = larghezzaReale(window, point->spessore());
    const auto* linetypes = OdDbSymbolTable::safeCast(db->getLinetypeTableId().safeOpenObject());
    const OdDbObjectId continua = LinePulvak2DXF(window, linetypes, 0);
    const double f = window->FormatLunghezza()->fattoreConversione();
    const double X = x * f, Y = y * f, Z = z * f;
    // R is the half size of each symbol: the triangle, for one, is 2 * R wide and 2 * R high.
    const double R = point->rect().width() * 1.1 * f * point->scala();
    const auto linea = [&](double x1, double y1, double x2, double y2) {
        ScriviLineaDWG(OdGePoint3d(x1, y1, Z), OdGePoint3d(x2, y2, Z), m_exportLayerId, colore, continua, larghezza,
                       block);
    };
    // 0.71 is close to 1 / sqrt(2), which makes the asterisk's diagonals as long as its upright
    // strokes: R = 10 gives d = 7.1 and a half diagonal of 10.04.
    const double d = 0.71 * R;
    switch (point->markerType()) {
    case asterisco:
        linea(X - R, Y, X + R, Y);
        linea(X - d, Y - d, X + d, Y + d);
        linea(X, Y - R, X, Y + R);
        linea(X + d, Y - d, X - d, Y + d);
        break;
    case triangolo:
        linea(X, Y + R, X + R, Y - R);
        linea(X + R, Y - R, X - R, Y - R);
        linea(X - R, Y - R, X, Y + R);
        break;
    case quadrato:
        linea(X - R, Y - R, X - R, Y + R);
        linea(X - R, Y + R, X + R, Y + R);
        linea(X + R, Y + R, X + R, Y - R);
        linea(X + R, Y - R, X - R, Y - R);
        break;
    case cerchio: {
        auto entity = OdDbCircle::createObject();
        OdDbCircle* circle = entity.get();
        circle->setCenter(OdGePoint3d(X, Y, Z));
        circle->setRadius(R);
        impostaTipoLinea(circle, continua);
        // A black pen stays a true black here.
        circle->setColor(colore);
        SetSpessoreDwg(circle, larghezza);
        circle->setLayer(m_exportLayerId);
        block->appendOdDbEntity(std::move(entity));
        break;
    }
    case croce:
        linea(X - R, Y, X + R, Y);
        linea(X, Y - R, X, Y + R);
        break;
    case puntino: {
        auto entity = OdDbPoint::createObject();
        OdDbPoint* p = entity.get();
        block->appendOdDbEntity(std::move(entity));
        p->setPosition(OdGePoint3d(X, Y, Z));
        p->setColor(colore);
        impostaTipoLinea(p, continua);
        SetSpessoreDwg(p, larghezza);
        p->setLayer(m_exportLayerId);
        break;
    }
    default:
        break;
    }

    // The symbol stands without its label when the height is not to be shown.
    if (!point->mostraAltezza())
        return;
    // With a default dimension font of 10 points the text height is 10 / 72 * 2.54 * 100 * 0.7,
    // about 24.7, times f. Without a default dimension the height stays as the kit's defaults
    // leave it.
    auto entity = OdDbMText::createObject();
    OdDbMText* label = entity.get();
    label->setDatabaseDefaults(block->database());
    block->appendOdDbEntity(std::move(entity));
    label->setAttachment(7); // bottom left
    // The text is made from z as passed in; the scaled Z serves for the position alone.
    label->setContents(OdString(window->FormatCoordinate()->formatReal(z).toStdString().c_str()));
    label->setLayer(m_exportLayerId);
    // The gap of 20 is in scene units, hence the factor, and starts from the symbol's right edge
    // so that a larger symbol does not run into the text.
    label->setLocation(OdGePoint3d(X + R + 20 * f, Y, Z));
    // The label follows the item's colour, which may differ from the pen that draws the symbol.
    const QColor colore2 = point->getColorItem();
    if (colore2 == QColor(Qt::black))
        label->setColorIndex(7);
    else
        label->setColor(coloreVero(colore2));
    // The dimension font's size on paper at 1:100, 0.7 of it.
    if (CTipoQuoteRec* quota = window->defaultDimension())
        label->setTextHeight(quota->font().pointSizeF() / 72 * 2.54 * 100 * 0.7 * f);
}
