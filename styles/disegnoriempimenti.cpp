/*
 * Turns a fill into paint: brushes for gradient, bitmap, image and tile fills, and lines drawn
 * directly for diagonal and pattern hatches. The brush kind is picked by tipo(), with a plain
 * dense pattern when a gradient or tile cannot be built. The hatch painters take one or several
 * outlines, read odd-even, and put the painter's pen back after drawing. Pattern hatches ask a
 * cache for their segments under a budget tied to the device, first for the whole outline, then
 * for the visible part, and end as a tint if there are still too many. The last functions compare
 * hatch patterns.
 */
#include "styles/disegnoriempimenti.h"

#include <cmath>

#include <QBitmap>
#include <QCoreApplication>
#include <QGradient>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "core/globaliunit.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/statovista.h"
#include "styles/cachetasselli.h"
#include "styles/cachetratteggi.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/generatoretratteggio.h"
#include "styles/oggettotassello.h"
#include "styles/pennastile.h"

namespace {

// Length of the first row of t: the drawing units one device pixel covers.
qreal lunghezzaRiga(const QTransform& t)
{
    // The inverse of a plain zoom of 4 has m11 0.25 and m12 0, so one pixel covers 0.25 units; a
    // rotation leaves the length unchanged.
    return std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
}

// The part of outlines (read odd-even) the painter's device shows, in the
// outlines' coordinates; with margin, a box a quarter of the view larger
// each way on a grid of that step, the same for every small pan.
QVector<QPolygonF> partiVisibili(const QPainter& painter, const QVector<QPolygonF>& outlines, bool margin)
{
    const QPaintDevice* device = painter.device();
    bool invertible = false;
    const QTransform back = painter.combinedTransform().inverted(&invertible);
    if (!device || !invertible)
        return {};
    QRectF view = back.mapRect(QRectF(0, 0, device->width(), device->height()));
    if (margin) {
        const qreal step = std::max(view.width(), view.height()) / 4;
        if (!(step > 0) || !std::isfinite(step))
            return {};
        // For a view no taller than wide, the spans 5 to 105 and 10 to 110 both have step 25 and
        // both become -25 to 150, so the cache is asked for the same shape.
        view.setCoords(std::floor(view.left() / step - 1) * step, std::floor(view.top() / step - 1) * step,
                       std::ceil(view.right() / step + 1) * step, std::ceil(view.bottom() / step + 1) * step);
    }
    QPainterPath area;
    area.setFillRule(Qt::OddEvenFill);
    for (const QPolygonF& ring : outlines)
        area.addPolygon(ring);
    QPainterPath box;
    box.addRect(view);
    // Subpaths stay separate rings, holes among them, so the result can again be read odd-even.
    return area.intersected(box).toSubpathPolygons().toVector();
}

qreal scalaVideoNaturale(const Documento* window)
{
    // 0 stands for no usable scale: the tile brush then falls back to the plain pattern, while the
    // diagonal hatch passes its zoom test.
    return window->gPOF.scalaNaturale > 0 ? window->pixelCm() / window->gPOF.scalaNaturale : 0;
}

qreal frazione(qreal v)
{
    // Truncation goes towards zero, so the sign stays: 2.5 gives 0.5 and -2.5 gives -0.5.
    return v - std::trunc(v);
}

// The plain pattern in the area colour, a screen size whatever the zoom.
QBrush trama(const QColor& colour, Documento* window, const QTransform& inverseWorld)
{
    QBrush brush(colour, Qt::Dense4Pattern);
    const qreal s = window ? window->scalaStampa() : 1;
    QTransform t = inverseWorld;
    // QTransform::scale acts before what t already holds, so the pattern is enlarged by s first
    // and then taken through the inverse, which the painter's own transform cancels.
    t.scale(s, s);
    brush.setTransform(t);
    return brush;
}

QBrush pennelloGradiente(QGraphicsItem* item, const CTipoGradienteFill& g, const QColor& colour,
                         Documento* window, const QTransform& inverseWorld)
{
    if (g.stop.size() < 2 || g.color.size() < 2 || !std::isfinite(g.stop.at(0))
        || !std::isfinite(g.stop.at(1)))
        return trama(colour, window, inverseWorld);
    QGradient gradient;
    if (g.tipoGradiente != 0) {
        const QRectF box = item ? item->boundingRect() : QRectF();
        // The circle is centred on the bounding box with half its width as radius: a box 200 wide
        // gets radius 100 whatever its height.
        QRadialGradient radial(box.center(), box.width() / 2);
        radial.setCoordinateMode(QGradient::LogicalMode);
        // QGradient itself holds the type and the coordinates, so assigning the derived object to
        // it loses nothing.
        gradient = radial;
    } else {
        QLinearGradient linear;
        const bool known = g.modo >= QGradient::LogicalMode && g.modo <= QGradient::ObjectMode;
        // A stored mode outside Qt's range falls back to the object's bounding box, where the
        // default line runs from corner to corner.
        linear.setCoordinateMode(known ? QGradient::CoordinateMode(g.modo) : QGradient::ObjectBoundingMode);
        gradient = linear;
    }
    // Qt ignores stops outside 0 to 1, so a stop at 1.2 is brought to 1 instead of losing its
    // colour.
    for (int i = 0; i < 2; ++i)
        gradient.setColorAt(qBound(0.0, g.stop.at(i), 1.0), g.color.at(i));
    QBrush brush(gradient);
    brush.setTransform(g.fillBrush().transform());
    return brush;
}

QBrush pennelloTassello(QGraphicsItem* item, CTipoTasselloFill* tile, const QColor& colour, Documento* window,
                        const QTransform& inverseWorld)
{
    if (!window)
        return trama(colour, window, inverseWorld);
    const qreal view = window->finestra()->statoVista().pianta.m11();
    const qreal denominator = view > 0 ? window->pixelCm() / view : 0;
    // No painter here: the print scale tells a print.
    if (!window->dettaglioStratigrafie(denominator, window->scalaStampa() > 1))
        return trama(colour, window, inverseWorld);
    OggettoTassello* object = tile->oggetto;
    // Without an object the box is empty, so the size test below returns before object is used.
    const QRectF box = object ? object->riquadroTassello() : QRectF();
    const qreal w = box.width();
    const qreal h = box.height();
    const qreal natural = scalaVideoNaturale(window);
    const qreal px = lunghezzaRiga(inverseWorld);
    // A tile of no size cannot be laid: the offsets divide by it.
    if (!(w > 0) || !(h > 0) || !(natural > 0) || !(px > 0))
        return trama(colour, window, inverseWorld);

    const QPointF origin = item ? item->scenePos() : QPointF();
    const QTransform E = item ? item->transform().inverted() : QTransform();
    // ex and ey undo the item's own scaling: an item scaled by 2 gives 0.5 for both.
    const qreal ex = std::sqrt(E.m11() * E.m11() + E.m12() * E.m12());
    const qreal ey = std::sqrt(E.m21() * E.m21() + E.m22() * E.m22());
    // Only the part left over from whole tiles counts: an origin at 25 with tiles 10 wide gives 5,
    // the same as one at 35.
    const qreal offX = frazione(origin.x() / w) * w;
    const qreal offY = frazione(origin.y() / h) * h;
    const QPointF local = item ? item->mapFromScene(origin) : QPointF();
    // px divides here and multiplies again in the brush transform, so the zoom cancels out: with
    // factors of 1, natural 2 and px 0.25 the scale is 2, and 2 times 0.25 is 0.5, which is 1 /
    // natural.
    const qreal scaleX = tile->coeffDefX * tile->coeffScala / natural / px;
    const qreal scaleY = tile->coeffDefY * tile->coeffScala / natural / px;
    // angolo and ey are left out because they enter only the brush transform, not the image. A
    // value newly used in the rendering below belongs in the key too, or the cache could answer
    // with an image made for another.
    const QVector<double> key = {double(quintptr(tile)),
                                 double(quintptr(object)),
                                 box.x(),
                                 box.y(),
                                 w,
                                 h,
                                 double(object->partiTassello()),
                                 tile->offsetIniX - offX,
                                 tile->offsetIniY + offY,
                                 tile->offsetTasselloX,
                                 tile->offsetTasselloY,
                                 scaleX,
                                 scaleY,
                                 ex,
                                 local.x(),
                                 local.y()};
    const QImage image = CacheTasselli::immagine(key, [&] {
        // The tile's pens print at the item's own scale while it renders.
        const qreal kept = window->coeffSpessoriStampa;
        window->coeffSpessoriStampa = ex > 0 ? 1 / ex : 1;
        const QImage made = object->immagineTassello(window->scenaInstallata(), tile->offsetIniX - offX,
                                                     tile->offsetIniY + offY, tile->offsetTasselloX,
                                                     tile->offsetTasselloY, scaleX, scaleY, local);
        // The coefficient belongs to the window, so it goes back to its former value before the
        // image is returned.
        window->coeffSpessoriStampa = kept;
        return made;
    });
    if (image.isNull())
        return trama(colour, window, inverseWorld);
    QBrush brush(image);
    QTransform t;
    // The scale acts first and the rotation after it, so unequal ex and ey stretch the image along
    // its own axes.
    t.rotate(tile->angolo);
    t.scale(ex * px, ey * px);
    brush.setTransform(t);
    return brush;
}

// The line fills draw each ring on its own; joined into one, with a seam
// run there and back from ring to ring, they are read together odd-even.
QPolygonF unitiPariDispari(const QVector<QPolygonF>& outlines)
{
    if (outlines.size() == 1)
        return outlines.first();
    QPolygonF joined;
    for (const QPolygonF& ring : outlines) {
        if (ring.isEmpty())
            continue;
        if (!joined.isEmpty())
            joined << ring.first();
        joined << ring << ring.first();
    }
    // Rings A, B and C give A, a step to B, B, a step to C, then C; the way back adds only B's
    // first point, since C's is already last and the closing edge returns to A. Each seam is thus
    // run twice and cancels under the odd-even rule.
    for (int i = outlines.size() - 1; i > 0; --i) {
        if (!outlines.at(i).isEmpty() && joined.last() != outlines.at(i).first())
            joined << outlines.at(i).first();
    }
    return joined;
}

} // namespace

QBrush createFillBrush(QGraphicsItem* item, CTipoFill* fill, const QColor& areaColour, Documento* window,
                       const QTransform& inverseWorld)
{
    if (!fill)
        return QBrush();
    // tipo() alone decides the casts, so a class must answer with the kind that matches it; the
    // line fills end in the default with an empty brush.
    switch (fill->tipo()) {
    case gradiente:
        return pennelloGradiente(item, *static_cast<CTipoGradienteFill*>(fill), areaColour, window,
                                 inverseWorld);
    case bitmap: {
        QBrush brush = fill->fillBrush();
        // A bitmap fill that was never given a pattern paints plain.
        if (brush.style() == Qt::NoBrush)
            brush.setStyle(Qt::SolidPattern);
        // A one-bit texture takes the brush colour when it is painted; while insidePicture is set
        // it is turned into a coloured pixmap beforehand instead.
        if (window && window->insidePicture && brush.style() == Qt::TexturePattern
            && brush.texture().depth() == 1)
            brush.setTexture(utility::bitMap2pixMap(QBitmap(brush.texture()), areaColour));
        brush.setColor(areaColour);
        // One pattern pixel covers s device pixels at any zoom.
        const qreal s = window ? window->scalaStampa() : 1;
        QTransform t = inverseWorld;
        t.scale(s, s);
        brush.setTransform(t);
        return brush;
    }
    case image: return fill->fillBrush();
    case tassello:
        return pennelloTassello(item, static_cast<CTipoTasselloFill*>(fill), areaColour, window,
                                inverseWorld);
    default: return QBrush();
    }
}

void drawListPolDiagFill(QPainter* painter, const QPolygonF& outline, CTipoFill* fill, Documento* window)
{
    drawListPolDiagFill(painter, QVector<QPolygonF>{outline}, fill, window);
}

void drawListPolDiagFill(QPainter* painter, const QVector<QPolygonF>& outlines, CTipoFill* fill,
                         Documento* window)
{
    if (!painter || !fill || fill->tipo() != diagonali || !window)
        return;
    const qreal sx = lunghezzaRiga(painter->worldTransform().inverted());
    // With scalaVideoNaturale at 5 the hatch is drawn at 0.5 units per pixel and left out at 0.4,
    // so zooming in far enough drops it.
    if (scalaVideoNaturale(window) > 10 * sx)
        return;
    const auto* diag = static_cast<CTipoDiagonaleFill*>(fill);
    if (diag->diag.isEmpty())
        return;
    // The hatch replaces the painter's clip with its outline: a clip the
    // caller set (the holes of a slab) is taken into the outline instead.
    QPolygonF area;
    if (painter->hasClipping()) {
        QPainterPath outline;
        outline.setFillRule(Qt::OddEvenFill);
        for (const QPolygonF& ring : outlines)
            outline.addPolygon(ring);
        // clipPath() answers in the painter's logical coordinates, those of the outlines, so the
        // two can be intersected directly.
        area = unitiPariDispari(outline.intersected(painter->clipPath()).toFillPolygons().toVector());
    } else {
        area = unitiPariDispari(outlines);
    }
    if (area.isEmpty())
        return;
    const qreal pixelCm = window->pixelCm();
    const QPen kept = painter->pen();
    for (const CTipoTratteggioDiagonale* family : diag->diag) {
        if (!family)
            continue;
        const CSpessoreLinee* thickness = window->m_listSpessorePenne.value(family->spessore, nullptr);
        CTipoLinea* type = window->m_listTipoLinea.value(family->m_listTipoLinea, nullptr);
        QPen pen(family->colore);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::RoundCap);
        qreal dashLength = 0;
        // An index outside its table draws a thin solid line.
        if (thickness && type) {
            pen.setWidthF(thickness->spessorePixel() * pixelCm / PennaStile::kDivisoreSpessore);
            // The sum is one whole dash cycle: entries 0.3 and 0.1 with pixelCm 40 make 16.
            for (qreal d : *type->dashPattern())
                dashLength += d * pixelCm;
            PennaStile::tratteggio(window, pen, family->m_listTipoLinea);
        } else {
            pen.setWidth(0);
        }
        painter->setPen(pen);
        // Turns cm on the device into drawing units: with pixelCm 40, sx 0.5 and print scale 1 the
        // factor is 20, so a step of 0.2 cm becomes 4 units, which cover 8 pixels.
        const qreal screen = pixelCm * sx * window->scalaStampa();
        utility::Hatch_Poligon(*painter, area, family->passo * screen, family->offSet * screen, dashLength,
                               qDegreesToRadians(family->angolo));
    }
    painter->setPen(kept);
}

void TracciaCampDiagPolyScalabile(QPainter* painter, const QPolygonF& outline, CTipoFill* fill,
                                  Documento* window)
{
    TracciaCampDiagPolyScalabile(painter, QVector<QPolygonF>{outline}, fill, window);
}

void TracciaCampDiagPolyScalabile(QPainter* painter, const QVector<QPolygonF>& outlines, CTipoFill* fill,
                                  Documento* window)
{
    if (!painter || !fill || fill->tipo() != autocad)
        return;
    const auto& hatch = *static_cast<CTipoHatchRecFill*>(fill);
    // Many more segments than the device has pixels show no lines, only a
    // tone: a small device, a swatch or a preview, takes fewer.
    const QPaintDevice* device = painter->device();
    // A 32 by 32 swatch is allowed 8192 segments, unless kMaxSegmenti is lower. The leading 8.0
    // makes the whole product a double, so the pixel count of a large device cannot overflow an
    // int.
    const double budget = device ? std::min<double>(GeneratoreTratteggio::kMaxSegmenti,
                                                    8.0 * device->width() * device->height())
                                 : GeneratoreTratteggio::kMaxSegmenti;
    // The pointer is aimed again at each later cache answer, so an earlier one is not read after a
    // new request.
    const CacheTratteggi::Segmenti* segments = &CacheTratteggi::segmenti(hatch, outlines, budget);
    if (segments->troncati) {
        // Too many for the whole outline: what the device shows may fit,
        // laid over a little more than it so that a short pan finds it
        // laid already.
        for (const bool margin : {true, false}) {
            // The wider box is tried first; the second pass takes just the visible area, whose
            // fewer segments may still fit the budget.
            const QVector<QPolygonF> shown = partiVisibili(*painter, outlines, margin);
            // Either nothing of the outlines is on the device or the transform has no inverse: not
            // even the tint is drawn.
            if (shown.isEmpty())
                return;
            segments = &CacheTratteggi::segmenti(hatch, shown, budget);
            if (!segments->troncati)
                break;
        }
    }
    const QPen kept = painter->pen();
    if (segments->troncati) {
        // Denser than the device can show: a tint of the pattern's colour
        // stands for it, and the user is told why the lines do not show.
        QPainterPath area;
        area.setFillRule(Qt::OddEvenFill);
        for (const QPolygonF& ring : outlines)
            area.addPolygon(ring);
        QColor tint = kept.color();
        // The pen's own transparency is kept in proportion: an opaque pen gives 0.4, one at 0.5
        // gives 0.2.
        tint.setAlphaF(tint.alphaF() * 0.4);
        painter->fillPath(area, tint);
        // Told of a view of the drawing only, not of a swatch or a preview.
        const auto* shown = device && device->devType() == QInternal::Widget
                                ? static_cast<const QWidget*>(device)->parentWidget()
                                : nullptr;
        if (window && qobject_cast<const QGraphicsView*>(shown))
            window->finestra()->mostraMessaggioStato(QCoreApplication::translate(
                "DisegnoRiempimenti", "Tratteggio troppo fitto per questa scala: ingrandire la vista per vederne le linee."));
        // The painter's pen has not been touched on this path, so there is none to put back.
        return;
    }
    if (segments->linee.isEmpty() && segments->punti.isEmpty())
        return;
    QPen pen = kept;
    pen.setWidth(1);
    painter->setPen(pen);
    if (!segments->linee.isEmpty())
        painter->drawLines(segments->linee);
    if (!segments->punti.isEmpty())
        painter->drawPoints(segments->punti.constData(), segments->punti.size());
    painter->setPen(kept);
}

bool isPatterEqual(const CTipoHatchRecFill::tipoDiagScalFill& a, const CTipoHatchRecFill::tipoDiagScalFill& b)
{
    // The tolerance is absolute, whatever the size of the figures: 0.125 and 0.1255 match, 0.125
    // and 0.127 do not.
    const auto near = [](double x, double y) { return std::fabs(x - y) <= 0.001; };
    if (!near(a.angle, b.angle) || !near(a.baseX, b.baseX) || !near(a.baseY, b.baseY)
        || !near(a.offsetX, b.offsetX) || !near(a.offsetY, b.offsetY))
        return false;
    // All six slots count, so those past a pattern's own dashes must agree as well.
    for (int i = 0; i < 6; ++i) {
        if (!near(a.dash[i], b.dash[i]))
            return false;
    }
    return true;
}

bool isPatternIntoTipoHatchRec(const CTipoHatchRecFill* hatch,
                               const CTipoHatchRecFill::tipoDiagScalFill& line)
{
    if (!hatch)
        return false;
    // The smaller of the two counts keeps the index inside arrDash when numTotLine exceeds the
    // lines actually held.
    const int lines = std::min(hatch->numTotLine, int(hatch->arrDash.size()));
    for (int i = 0; i < lines; ++i) {
        if (isPatterEqual(hatch->arrDash.at(i), line))
            return true;
    }
    return false;
}

bool isHatchEqual(const CTipoHatchRecFill* a, const CTipoHatchRecFill* b)
{
    if (!a || !b || a->numTotLine != b->numTotLine)
        return false;
    if (!qFuzzyCompare(a->angle, b->angle) || !qFuzzyCompare(a->originPointX, b->originPointX)
        || !qFuzzyCompare(a->originPointY, b->originPointY) || !qFuzzyCompare(a->scale, b->scale))
        return false;
    const int lines = std::min(a->numTotLine, int(a->arrDash.size()));
    for (int i = 0; i < lines; ++i) {
        // Lines are looked up by value and not by position, so the same lines in another order
        // still match.
        if (!isPatternIntoTipoHatchRec(b, a->arrDash.at(i)))
            return false;
    }
    return true;
}
