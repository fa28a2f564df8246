/*
 * Receives poppler's drawing calls for a page and turns them into pieces in database units. Paths
 * go through the current matrix, then the page's rotation and scale, are cut by the clip region
 * and end in aggiungi, which counts segments against the limit. Text takes a longer way: drawChar
 * gathers a string between beginString and endString, endString joins it to the waiting text or
 * replaces it, and chiudiTesto sends the waiting text on. Two clip stacks, one for pictures and
 * one for the rest, move together with the graphics state.
 */
#include "pdfuscitavettori.h"

#include <GfxFont.h>
#include <GfxState.h>
#include <Stream.h>

#include <QLineF>

#include "platform/dwgkit/campionamentocurve.h"
#include <algorithm>
#include <cmath>

namespace {
// The weights a drawing knows, in hundredths of a millimetre.
const int kSpessori[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

QColor colore(const GfxRGB& rgb)
{
    return QColor(colToByte(rgb.r), colToByte(rgb.g), colToByte(rgb.b));
}

// A subset font's name carries a six-letter tag before "+".
QString famiglia(const GfxFont* font)
{
    if (!font)
        return QString();
    QString name;
    if (font->getFamily())
        name = QString::fromLatin1(font->getFamily()->c_str());
    else if (font->getName())
        name = QString::fromLatin1(font->getName()->c_str());
    const int plus = name.indexOf(QLatin1Char('+'));
    // Only a plus in seventh place marks a tag: "ABCDEF+Arial" gives "Arial", while "A+B" stays
    // whole.
    if (plus == 6)
        name = name.mid(plus + 1);
    return name;
}

// True when c goes straight on from b. The cross product is weighed against both lengths, so the
// test doesn't depend on size, and the dot product must be positive so that a run turning back
// keeps its tip: 0, 3, 1 along a line gives 3 * -2 = -6 and fails.
bool collineari(const QPointF& a, const QPointF& b, const QPointF& c)
{
    const QPointF u = b - a;
    const QPointF v = c - b;
    const double cross = u.x() * v.y() - u.y() * v.x();
    const double dot = u.x() * v.x() + u.y() * v.y();
    const double scale = std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y());
    return dot > 0 && std::abs(cross) <= 1e-9 * scale;
}
// Whether the clip left a run as it was (Clipper may give it back reversed).
bool intatta(const std::vector<std::vector<QPointF>>& parts, const std::vector<QPointF>& run, bool closed)
{
    if (parts.size() != 1)
        return false;
    // The start is repeated as taglia does it, so both lists describe the same path.
    std::vector<QPointF> whole = run;
    if (closed && !whole.empty())
        whole.push_back(whole.front());
    const std::vector<QPointF>& part = parts.front();
    if (part.size() != whole.size())
        return false;
    // Wide enough for the rounding to thousandths that taglia brings, at most half a thousandth in
    // each coordinate.
    const auto near = [](QPointF a, QPointF b) { return std::abs(a.x() - b.x()) <= 2e-3 && std::abs(a.y() - b.y()) <= 2e-3; };
    bool forward = true, backward = true;
    for (size_t i = 0; i < whole.size(); ++i) {
        forward = forward && near(part[i], whole[i]);
        backward = backward && near(part[i], whole[whole.size() - 1 - i]);
    }
    return forward || backward;
}

// An upright picture cut to the clip's bounds, whole pixels kept; false
// when nothing of it is left. A turned or slanted one stays whole.
bool ritagliaImmagine(PdfPezzo& piece, const QRectF& bounds)
{
    const QPointF o = piece.punti[0];
    const QPointF u = piece.punti[1] - o, v = piece.punti[2] - o;
    // The points are the origin and the ends of the width and height vectors. Here the width must
    // run along x and the height along y; either may be negative, as in a mirrored picture, which
    // is why the frame is normalized.
    if (u.y() != 0 || v.x() != 0 || u.x() == 0 || v.y() == 0)
        return true;
    const QRectF frame = QRectF(o, QSizeF(u.x(), v.y())).normalized();
    const QRectF kept = frame.intersected(bounds);
    if (kept.isEmpty())
        return false;
    if (kept == frame)
        return true;
    const int w = piece.immagine.width(), h = piece.immagine.height();
    // Pixel columns from the left of the frame, rows from its top.
    const auto col = [&](double x) { return (x - o.x()) / u.x() * w; };
    const auto row = [&](double y) { return (1 - (y - o.y()) / v.y()) * h; };
    // Rounded outwards, so a pixel the edge runs through is kept. With 100 by 50 pixels on a frame
    // of 10 by 5 at the origin, keeping x 2 to 4.05 and y 1 to 3 gives columns 20 to 41 and rows
    // 20 to 40. Min and max cover mirrored pictures, where the columns or rows run the other way.
    int c0 = int(std::floor(std::min(col(kept.left()), col(kept.right()))));
    int c1 = int(std::ceil(std::max(col(kept.left()), col(kept.right()))));
    int r0 = int(std::floor(std::min(row(kept.top()), row(kept.bottom()))));
    int r1 = int(std::ceil(std::max(row(kept.top()), row(kept.bottom()))));
    // Rounding may step just past the picture, and copy would fill pixels outside it with blanks.
    c0 = std::clamp(c0, 0, w);
    c1 = std::clamp(c1, 0, w);
    r0 = std::clamp(r0, 0, h);
    r1 = std::clamp(r1, 0, h);
    if (c1 <= c0 || r1 <= r0)
        return false;
    piece.immagine = piece.immagine.copy(c0, r0, c1 - c0, r1 - r0);
    const QPointF du = u / w, dv = v / h;
    // Rows count down from the top but the height vector starts at the bottom, so the origin rises
    // by the rows cut off below, h - r1. In the example above that is 50 - 40 = 10 rows of 0.1,
    // and the new origin is (2, 1).
    const QPointF origin = o + du * c0 + dv * (h - r1);
    piece.punti = {origin, origin + du * (c1 - c0), origin + dv * (r1 - r0)};
    return true;
}
} // namespace

PdfUscitaVettori::PdfUscitaVettori(const Opzioni& opzioni, double scala, double rotazione,
                                   qint64 segmentiMassimi)
    : m_opzioni(opzioni)
    , m_scala(scala)
    , m_cos(std::cos(rotazione))
    , m_sin(std::sin(rotazione))
    , m_segmentiMassimi(segmentiMassimi)
{
}

double PdfUscitaVettori::tolleranzaCurve(double scala)
{
    // A tenth of a point on the page.
    return 0.1 * scala;
}

qint64 PdfUscitaVettori::segmenti(const PdfPezzo& piece) const
{
    switch (piece.tipo) {
    case PdfPezzo::Linea:
        return 1;
    case PdfPezzo::Polilinea:
    case PdfPezzo::Contorno:
        // Four points make three segments when open, four when closed.
        return qint64(piece.punti.size()) - (piece.chiuso ? 0 : 1);
    case PdfPezzo::Spline: {
        std::vector<OdGePoint3d> control;
        for (const QPointF& p : piece.punti)
            control.emplace_back(p.x(), p.y(), 0);
        // As the spline's converter traces it.
        return CampionamentoCurve::passi(control, 3, tolleranzaCurve(m_scala), 1000);
    }
    case PdfPezzo::Tratteggio: {
        qint64 n = 0;
        for (const auto& loop : piece.anelli)
            n += qint64(loop.size());
        return n;
    }
    case PdfPezzo::Testo:
    case PdfPezzo::Immagine:
        return 1;
    }
    return 1;
}

void PdfUscitaVettori::aggiungi(PdfPezzo piece)
{
    // Past the bound nothing more is kept: the page is refused.
    if (oltre())
        return;
    // A piece counts for at least one segment. The total grows before the second test, so the
    // piece that crosses the limit is dropped but still counted, and oltre stays true from then
    // on: with a limit of 100, a polyline of 5 arriving at 98 makes 103 and isn't kept.
    m_segmenti += std::max<qint64>(1, segmenti(piece));
    if (oltre())
        return;
    m_pezzi.push_back(std::move(piece));
}

QPointF PdfUscitaVettori::daDispositivo(double dx, double dy) const
{
    // Turned about the origin, then scaled: with a scale of 2 and a quarter turn, (1, 0) lands on
    // (0, 2).
    return QPointF(m_scala * (dx * m_cos - dy * m_sin), m_scala * (dx * m_sin + dy * m_cos));
}

QPointF PdfUscitaVettori::inDisegno(const GfxState* state, double x, double y) const
{
    double dx = 0;
    double dy = 0;
    // The state's matrix takes user space to device space. Coordinates already in device space
    // must go to daDispositivo directly, or they would be transformed twice.
    state->transform(x, y, &dx, &dy);
    return daDispositivo(dx, dy);
}

void PdfUscitaVettori::startPage(int, GfxState* state, XRef*)
{
    if (!m_opzioni.bordo || !state)
        return;
    const double w = state->getPageWidth(), h = state->getPageHeight();
    const std::vector<std::vector<QPointF>> box{
        {daDispositivo(0, 0), daDispositivo(w, 0), daDispositivo(w, h), daDispositivo(0, h)}};
    // The box narrows the bottom entry of the stack, which ripristina doesn't remove, so it holds
    // for the whole page. It applies even when clip paths are ignored.
    m_ritaglio.interseca(box, false);
    if (m_opzioni.ritaglioImmagini)
        m_ritaglioImmagini.interseca(box, false);
}

void PdfUscitaVettori::saveState(GfxState*)
{
    // Both stacks are saved whatever the options, so their depths match the graphics state's.
    m_ritaglio.salva();
    m_ritaglioImmagini.salva();
}

void PdfUscitaVettori::restoreState(GfxState*)
{
    m_ritaglio.ripristina();
    m_ritaglioImmagini.ripristina();
}

void PdfUscitaVettori::clip(GfxState* state)
{
    // Each region follows its own option; one that is switched off stays inactive unless startPage
    // gave it the page box.
    if (m_opzioni.ritaglio)
        m_ritaglio.interseca(anelli(state), false);
    if (m_opzioni.ritaglioImmagini)
        m_ritaglioImmagini.interseca(anelli(state), false);
}

void PdfUscitaVettori::eoClip(GfxState* state)
{
    if (m_opzioni.ritaglio)
        m_ritaglio.interseca(anelli(state), true);
    if (m_opzioni.ritaglioImmagini)
        m_ritaglioImmagini.interseca(anelli(state), true);
}

int PdfUscitaVettori::spessoreDi(const GfxState* state) const
{
    if (!m_opzioni.spessori)
        return -1;
    // Points on the page to hundredths of a millimetre.
    const double hundredths = state->getTransformedLineWidth() * 2540.0 / 72.0;
    // The nearest known weight wins, and on a tie the thinner, as the comparison is strict. A line
    // of 1 point is 35.28 hundredths and becomes 35; anything wider than the last entry becomes
    // 211.
    int best = 0;
    for (int w : kSpessori) {
        if (std::abs(w - hundredths) < std::abs(best - hundredths))
            best = w;
    }
    return best;
}

void PdfUscitaVettori::aggiungiRettilinei(std::vector<QPointF> run, bool chiuso, const QColor& c, int spessore)
{
    if (m_ritaglio.attivo() && run.size() >= 2) {
        // Cut by the region: each part inside is a run of its own.
        const std::vector<std::vector<QPointF>> parts = m_ritaglio.taglia(run, chiuso);
        // An untouched run goes on with its own coordinates and its closed flag, instead of the
        // rounded open path Clipper returns.
        if (!intatta(parts, run, chiuso)) {
            for (const auto& part : parts) {
                // The parts are already cut, so the region is set aside while each goes through
                // the steps below, then put back. Without this they would be cut again.
                PdfRitaglio saved = m_ritaglio;
                m_ritaglio = PdfRitaglio();
                aggiungiRettilinei(part, false, c, spessore);
                m_ritaglio = saved;
            }
            return;
        }
    }
    // Drops repeated points and those in the middle of a straight stretch: (0,0), (1,0), (1,0),
    // (3,0) becomes (0,0), (3,0).
    if (m_opzioni.ottimizza) {
        std::vector<QPointF> kept;
        for (const QPointF& p : run) {
            if (!kept.empty() && kept.back() == p)
                continue;
            if (kept.size() >= 2 && collineari(kept[kept.size() - 2], kept.back(), p))
                kept.back() = p;
            else
                kept.push_back(p);
        }
        // The closed flag already stands for the edge back to the start.
        if (chiuso && kept.size() > 1 && kept.front() == kept.back())
            kept.pop_back();
        run.swap(kept);
    }
    // Callers rely on this: stroke passes a run of one point when a curve opens a subpath or ends
    // it.
    if (run.size() < 2)
        return;
    if (!m_opzioni.uniscio) {
        const size_t n = run.size();
        // A closed run gets one more turn, whose end wraps to the first point: four points give
        // three lines open, four closed.
        for (size_t i = 0; i + 1 < n + (chiuso ? 1 : 0); ++i) {
            PdfPezzo line;
            line.tipo = PdfPezzo::Linea;
            line.punti = {run[i], run[(i + 1) % n]};
            line.colore = c;
            line.spessore = spessore;
            aggiungi(std::move(line));
        }
        return;
    }
    PdfPezzo poly;
    poly.tipo = PdfPezzo::Polilinea;
    poly.punti = std::move(run);
    poly.chiuso = chiuso;
    poly.colore = c;
    poly.spessore = spessore;
    aggiungi(std::move(poly));
}

void PdfUscitaVettori::stroke(GfxState* state)
{
    if (!m_opzioni.vettori)
        return;
    GfxRGB rgb;
    state->getStrokeRGB(&rgb);
    const QColor c = colore(rgb);
    const int weight = spessoreDi(state);
    const GfxPath* path = state->getPath();
    for (int s = 0; s < path->getNumSubpaths(); ++s) {
        const GfxSubpath* sub = path->getSubpath(s);
        const int n = sub->getNumPoints();
        if (n < 2)
            continue;
        std::vector<QPointF> run{inDisegno(state, sub->getX(0), sub->getY(0))};
        bool curves = false;
        int i = 1;
        // Straight points gather in a run that each curve interrupts. For a start, a line and a
        // curve followed by a line, points 0 to 5, this gives a run of 0 and 1, a spline of 1 to 4
        // and a run of 4 and 5.
        while (i < n) {
            if (sub->getCurve(i) && i + 2 < n) {
                // A cubic Bézier is exactly a clamped degree-3 spline.
                curves = true;
                aggiungiRettilinei(run, false, c, weight);
                PdfPezzo spline;
                spline.tipo = PdfPezzo::Spline;
                spline.punti = {run.back(), inDisegno(state, sub->getX(i), sub->getY(i)),
                                inDisegno(state, sub->getX(i + 1), sub->getY(i + 1)),
                                inDisegno(state, sub->getX(i + 2), sub->getY(i + 2))};
                spline.colore = c;
                spline.spessore = weight;
                const QPointF end = spline.punti.back();
                aggiungiSpline(std::move(spline));
                // The next stretch starts where the curve ended, even if another curve follows at
                // once.
                run = {end};
                i += 3;
            } else {
                run.push_back(inDisegno(state, sub->getX(i), sub->getY(i)));
                ++i;
            }
        }
        // A closed run of straight edges is one closed polyline; with
        // curves the closing edge was drawn as a point of the run.
        aggiungiRettilinei(run, sub->isClosed() && !curves, c, weight);
    }
}

void PdfUscitaVettori::aggiungiSpline(PdfPezzo spline)
{
    bool inside = true;
    for (const QPointF& p : spline.punti)
        inside = inside && m_ritaglio.contiene(p);
    // A curve lies within its control polygon: wholly inside, it stays
    // exact; otherwise its cut parts are traced.
    if (inside || !m_ritaglio.attivo()) {
        aggiungi(std::move(spline));
        return;
    }
    std::vector<QPointF> traced;
    const auto& b = spline.punti;
    std::vector<OdGePoint3d> control;
    for (const QPointF& p : b)
        control.emplace_back(p.x(), p.y(), 0);
    const int steps = CampionamentoCurve::passi(control, 3, tolleranzaCurve(m_scala), 16);
    // Both ends are included, so the trace meets its neighbours. Halfway, the four control points
    // weigh 1/8, 3/8, 3/8 and 1/8.
    for (int k = 0; k <= steps; ++k) {
        const double t = double(k) / steps, m = 1 - t;
        traced.push_back(m * m * m * b[0] + 3 * m * m * t * b[1] + 3 * m * t * t * b[2] + t * t * t * b[3]);
    }
    aggiungiRettilinei(traced, false, spline.colore, spline.spessore);
}

std::vector<std::vector<QPointF>> PdfUscitaVettori::anelli(const GfxState* state) const
{
    const GfxPath* path = state->getPath();
    std::vector<std::vector<QPointF>> loops;
    for (int s = 0; s < path->getNumSubpaths(); ++s) {
        const GfxSubpath* sub = path->getSubpath(s);
        std::vector<QPointF> loop;
        const int n = sub->getNumPoints();
        int i = 0;
        while (i < n) {
            if (i > 0 && sub->getCurve(i) && i + 2 < n) {
                // A fill's curved edge, flattened within the page's
                // tolerance, in sixteen steps at most.
                double x0 = sub->getX(i - 1), y0 = sub->getY(i - 1);
                std::vector<OdGePoint3d> control;
                // Starting at -1 takes in the curve's first point, which belongs to the edge
                // before it. The steps are chosen in drawing units, where the tolerance is
                // measured.
                for (int k = -1; k < 3; ++k) {
                    const QPointF p = inDisegno(state, sub->getX(i + k), sub->getY(i + k));
                    control.emplace_back(p.x(), p.y(), 0);
                }
                const int steps = CampionamentoCurve::passi(control, 3, tolleranzaCurve(m_scala), 16);
                // Starts at 1 because the curve's first point is already in the loop.
                for (int k = 1; k <= steps; ++k) {
                    const double t = double(k) / steps, m = 1 - t;
                    const double b0 = m * m * m, b1 = 3 * m * m * t, b2 = 3 * m * t * t, b3 = t * t * t;
                    const double x = b0 * x0 + b1 * sub->getX(i) + b2 * sub->getX(i + 1) + b3 * sub->getX(i + 2);
                    const double y = b0 * y0 + b1 * sub->getY(i) + b2 * sub->getY(i + 1) + b3 * sub->getY(i + 2);
                    loop.push_back(inDisegno(state, x, y));
                }
                i += 3;
            } else {
                loop.push_back(inDisegno(state, sub->getX(i), sub->getY(i)));
                ++i;
            }
        }
        // Loops close by themselves, so a repeated start would be a vertex too many. Open subpaths
        // are closed the same way, as PDF fills them.
        if (loop.size() > 1 && loop.front() == loop.back())
            loop.pop_back();
        if (loop.size() >= 3)
            loops.push_back(std::move(loop));
    }
    return loops;
}

void PdfUscitaVettori::riempi(GfxState* state, bool evenOdd)
{
    if (!m_opzioni.riempimenti)
        return;
    GfxRGB rgb;
    state->getFillRGB(&rgb);
    const QColor c = colore(rgb);
    // Loops are cut before the piece is made, so a fill wholly outside the region leaves nothing.
    std::vector<std::vector<QPointF>> loops = m_ritaglio.tagliaChiusi(anelli(state), evenOdd);
    if (loops.empty())
        return;
    // A hatch keeps all its loops in one piece, so holes stay with their outer loop; as outlines
    // each loop becomes a closed piece of its own.
    if (m_opzioni.tratteggi) {
        PdfPezzo hatch;
        hatch.tipo = PdfPezzo::Tratteggio;
        hatch.anelli = std::move(loops);
        hatch.colore = c;
        aggiungi(std::move(hatch));
        return;
    }
    for (auto& loop : loops) {
        PdfPezzo outline;
        outline.tipo = PdfPezzo::Contorno;
        outline.punti = std::move(loop);
        outline.chiuso = true;
        outline.colore = c;
        aggiungi(std::move(outline));
    }
}

bool PdfUscitaVettori::sfumatura(GfxState* state, GfxUnivariateShading* shading, double t0, double t1)
{
    // True tells poppler the shading is dealt with. It is returned even when nothing is drawn, or
    // poppler would paint the shading by its own means.
    if (!m_opzioni.riempimenti || !m_opzioni.sfumature || !shading || !shading->getColorSpace())
        return true;
    double r = 0, g = 0, b = 0;
    // Eight steps make nine samples, both ends included, hence the division by steps + 1. From 0
    // to 1 they fall at 0, 0.125, 0.25 and so on.
    const int steps = 8;
    for (int k = 0; k <= steps; ++k) {
        GfxColor color;
        shading->getColor(t0 + (t1 - t0) * k / steps, &color);
        GfxRGB rgb;
        shading->getColorSpace()->getRGB(&color, &rgb);
        r += colToDbl(rgb.r);
        g += colToDbl(rgb.g);
        b += colToDbl(rgb.b);
    }
    const QColor mean = QColor::fromRgbF(std::clamp(r / (steps + 1), 0.0, 1.0), std::clamp(g / (steps + 1), 0.0, 1.0),
                                         std::clamp(b / (steps + 1), 0.0, 1.0));
    // The shaded area: what poppler's clip leaves of the page.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    state->getClipBBox(&x0, &y0, &x1, &y1);
    if (!(x1 > x0) || !(y1 > y0))
        return true;
    // The clip box is in device space already, so its corners skip the state's matrix.
    std::vector<std::vector<QPointF>> loops = m_ritaglio.tagliaChiusi(
        {{daDispositivo(x0, y0), daDispositivo(x1, y0), daDispositivo(x1, y1), daDispositivo(x0, y1)}}, false);
    for (auto& loop : loops) {
        PdfPezzo piece;
        piece.tipo = m_opzioni.tratteggi ? PdfPezzo::Tratteggio : PdfPezzo::Contorno;
        piece.colore = mean;
        if (m_opzioni.tratteggi) {
            piece.anelli = {std::move(loop)};
        } else {
            piece.punti = std::move(loop);
            piece.chiuso = true;
        }
        aggiungi(std::move(piece));
    }
    return true;
}

bool PdfUscitaVettori::axialShadedFill(GfxState* state, GfxAxialShading* shading, double tMin, double tMax)
{
    return sfumatura(state, shading, tMin, tMax);
}

bool PdfUscitaVettori::radialShadedFill(GfxState* state, GfxRadialShading* shading, double sMin, double sMax)
{
    return sfumatura(state, shading, sMin, sMax);
}

void PdfUscitaVettori::fill(GfxState* state)
{
    riempi(state, false);
}

void PdfUscitaVettori::eoFill(GfxState* state)
{
    riempi(state, true);
}

void PdfUscitaVettori::beginString(GfxState*, const GooString*)
{
    // drawChar ignores characters outside a string, and the fresh piece with no points tells it
    // that the next one is the first.
    m_inStringa = true;
    m_testo = PdfPezzo();
    m_testo.tipo = PdfPezzo::Testo;
}

void PdfUscitaVettori::chiudiTesto()
{
    // Text made of blanks alone is dropped. The waiting piece is reset afterwards, since it has
    // been moved from.
    if (m_inAttesa && !m_attesa.testo.trimmed().isEmpty())
        aggiungi(std::move(m_attesa));
    m_inAttesa = false;
    m_attesa = PdfPezzo();
}

void PdfUscitaVettori::endPage()
{
    // Without this the last waiting text of the page could be lost.
    chiudiTesto();
}

void PdfUscitaVettori::endTextObject(GfxState*)
{
    // Strings are not joined across text objects.
    chiudiTesto();
}

void PdfUscitaVettori::endString(GfxState*)
{
    m_inStringa = false;
    PdfPezzo text = std::move(m_testo);
    m_testo = PdfPezzo();
    // A string is kept or cut away whole, by its insertion point.
    if (!m_opzioni.testi || text.testo.isEmpty() || text.punti.empty() || !m_ritaglio.contiene(text.punti.front()))
        return;
    if (m_inAttesa && m_attesa.famiglia == text.famiglia && m_attesa.colore == text.colore
        && std::abs(m_attesa.altezza - text.altezza) <= 1e-6 * std::abs(text.altezza)
        && std::abs(m_attesa.rotazione - text.rotazione) <= 1e-6) {
        // Along the baseline, where the last one ended: the same line of
        // text; a gap of up to a height is a blank.
        const QPointF gap = text.punti.front() - m_fineAttesa;
        const double c = std::cos(text.rotazione), s = std::sin(text.rotazione);
        const double along = gap.x() * c + gap.y() * s;
        const double across = -gap.x() * s + gap.y() * c;
        const double h = std::abs(text.altezza);
        if (std::abs(across) <= 0.05 * h && along >= -0.05 * h && along <= h) {
            if (along > 0.15 * h && !m_attesa.testo.endsWith(QLatin1Char(' ')) && !text.testo.startsWith(QLatin1Char(' ')))
                m_attesa.testo += QLatin1Char(' ');
            m_attesa.testo += text.testo;
            // The end moves on with the added string, so the next gap is measured from there.
            m_fineAttesa = m_fineTesto;
            return;
        }
    }
    // The old text goes out first, which keeps the pieces in drawing order. The new one waits, as
    // the next string may continue it.
    chiudiTesto();
    m_attesa = std::move(text);
    m_fineAttesa = m_fineTesto;
    m_inAttesa = true;
}

void PdfUscitaVettori::drawChar(GfxState* state, double x, double y, double dx, double dy, double, double, CharCode,
                                int, const Unicode* u, int uLen)
{
    if (!m_opzioni.testi || !m_inStringa)
        return;
    // Overwritten by each character, so at endString it holds the end of the last one.
    m_fineTesto = inDisegno(state, x + dx, y + dy);
    if (m_testo.punti.empty()) {
        // The string's insertion point, height and direction from its
        // first character's text matrix.
        m_testo.punti = {inDisegno(state, x, y)};
        m_testo.altezza = state->getTransformedFontSize() * m_scala;
        const double* tm = state->getTextMat();
        double dx = 0, dy = 0;
        // The first row of the text matrix is the baseline's direction. It goes through the
        // state's matrix without its shift, then through the page's rotation; the scale is left
        // out, as it doesn't change an angle.
        state->transformDelta(tm[0], tm[1], &dx, &dy);
        const double ux = dx * m_cos - dy * m_sin;
        const double uy = dx * m_sin + dy * m_cos;
        m_testo.rotazione = std::atan2(uy, ux);
        m_testo.famiglia = famiglia(state->getFont().get());
        GfxRGB rgb;
        state->getFillRGB(&rgb);
        m_testo.colore = colore(rgb);
    }
    // A character with no Unicode adds no text, though it has already moved the end point.
    for (int i = 0; i < uLen; ++i) {
        char32_t code = char32_t(u[i]);
        // A drawn blank is a space: writers that share the space's glyph
        // with the tab (Qt's among them) map it back to the tab.
        if (code < 0x20)
            code = U' ';
        m_testo.testo += QString::fromUcs4(&code, 1);
    }
}

void PdfUscitaVettori::drawImage(GfxState* state, Object*, Stream* str, int width, int height,
                                 GfxImageColorMap* colorMap, bool, const int*, bool)
{
    // Widened to 64 bits before multiplying, so large sizes can't overflow. 8192 by 8192 pixels is
    // exactly the limit and still passes.
    if (!m_opzioni.immagini || width <= 0 || height <= 0 || !colorMap || !colorMap->isOk()
        || qint64(width) * height > 64LL * 1024 * 1024)
        return;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return;
    ImageStream pixels(str, width, colorMap->getNumPixelComps(), colorMap->getBits());
    pixels.reset();
    for (int row = 0; row < height; ++row) {
        unsigned char* line = pixels.getLine();
        auto* out = reinterpret_cast<unsigned int*>(image.scanLine(row));
        // A row that can't be read turns white and the rest go on.
        if (!line) {
            std::fill(out, out + width, 0xFFFFFFFFu);
            continue;
        }
        colorMap->getRGBLine(line, out, width);
        // QImage expects the top byte of an RGB32 pixel to be 0xFF.
        for (int k = 0; k < width; ++k)
            out[k] |= 0xFF000000u;
    }
    pixels.close();
    // The unit square of the image space: row 0 at its top.
    PdfPezzo piece;
    piece.tipo = PdfPezzo::Immagine;
    // Origin, end of the width, end of the height: the order ritagliaImmagine reads them in.
    piece.punti = {inDisegno(state, 0, 0), inDisegno(state, 1, 0), inDisegno(state, 0, 1)};
    piece.immagine = image;
    if (m_ritaglioImmagini.attivo() && !ritagliaImmagine(piece, m_ritaglioImmagini.limiti()))
        return;
    aggiungi(std::move(piece));
}

void PdfUscitaVettori::beginForm(Ref)
{
    // Tested before the form itself is counted: with 100 open, the next one is the first to be
    // skipped. The depth grows for skipped forms too, so that each endForm has its match.
    if (m_moduliAperti >= kModuliAnnidatiMassimi)
        ++m_moduliTralasciati;
    ++m_moduliAperti;
}

void PdfUscitaVettori::endForm(Ref)
{
    if (m_moduliAperti > 0)
        --m_moduliAperti;
}
