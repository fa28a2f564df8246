/*
 * Holds a stack of clip regions and cuts runs, loops and points against the topmost one.
 * Coordinates are scaled to integers for Clipper and back to doubles afterwards, so what a cut
 * returns lies on a grid of thousandths. A region that is active but has no loops hides
 * everything, while an inactive one lets everything through.
 */
#include "pdfritaglio.h"

#include <clipper.hpp>

#include <cmath>

namespace {
// Thousandths of a drawing unit, well inside Clipper's range for any page.
constexpr double kPasso = 1000.0;
constexpr double kLimite = 4e15;

// Tested on the scaled value, and for NaN and infinity first, because llround has no defined
// result for a number it can't hold.
bool inRange(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x() * kPasso) < kLimite
           && std::abs(p.y() * kPasso) < kLimite;
}

ClipperLib::Path intero(const PdfRitaglio::Anello& ring)
{
    ClipperLib::Path out;
    for (const QPointF& p : ring) {
        if (inRange(p))
            out.emplace_back(ClipperLib::cInt(std::llround(p.x() * kPasso)), ClipperLib::cInt(std::llround(p.y() * kPasso)));
    }
    return out;
}

PdfRitaglio::Anello reale(const ClipperLib::Path& path)
{
    PdfRitaglio::Anello out;
    for (const auto& p : path)
        out.emplace_back(p.X / kPasso, p.Y / kPasso);
    return out;
}

ClipperLib::Paths interi(const std::vector<PdfRitaglio::Anello>& rings)
{
    ClipperLib::Paths out;
    for (const auto& r : rings) {
        ClipperLib::Path p = intero(r);
        // Fewer than three points enclose no area.
        if (p.size() >= 3)
            out.push_back(std::move(p));
    }
    return out;
}
} // namespace

void PdfRitaglio::interseca(const std::vector<Anello>& loops, bool evenOdd)
{
    Stato& s = m_stato.back();
    const ClipperLib::PolyFillType fill = evenOdd ? ClipperLib::pftEvenOdd : ClipperLib::pftNonZero;
    ClipperLib::Paths result;
    if (!s.attivo) {
        // The loops alone, as one region of non-overlapping loops.
        ClipperLib::Clipper c;
        c.AddPaths(interi(loops), ClipperLib::ptSubject, true);
        // The union resolves the loops' own fill rule, with holes wound against their outer loops.
        // Stored regions can therefore be read as non-zero from here on, whatever rule the clip
        // came with.
        c.Execute(ClipperLib::ctUnion, result, fill, fill);
    } else {
        ClipperLib::Clipper c;
        c.AddPaths(interi(s.anelli), ClipperLib::ptSubject, true);
        c.AddPaths(interi(loops), ClipperLib::ptClip, true);
        c.Execute(ClipperLib::ctIntersection, result, ClipperLib::pftNonZero, fill);
    }
    // Set even when the result is empty, or a clip that leaves nothing would count as no clip.
    s.attivo = true;
    s.anelli.clear();
    for (const auto& p : result)
        s.anelli.push_back(reale(p));
}

std::vector<PdfRitaglio::Anello> PdfRitaglio::taglia(const Anello& run, bool closed) const
{
    if (!attivo())
        return {run};
    ClipperLib::Path path = intero(run);
    // Clipper gets the run as an open path, so the closing edge exists only if the start is
    // repeated.
    if (closed && !path.empty())
        path.push_back(path.front());
    ClipperLib::Clipper c;
    c.AddPath(path, ClipperLib::ptSubject, false);
    c.AddPaths(interi(m_stato.back().anelli), ClipperLib::ptClip, true);
    // Clipper hands back open paths only through a PolyTree.
    ClipperLib::PolyTree tree;
    c.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    ClipperLib::Paths open;
    ClipperLib::OpenPathsFromPolyTree(tree, open);
    std::vector<Anello> out;
    for (const auto& p : open) {
        if (p.size() >= 2)
            out.push_back(reale(p));
    }
    return out;
}

std::vector<PdfRitaglio::Anello> PdfRitaglio::tagliaChiusi(const std::vector<Anello>& loops, bool evenOdd) const
{
    // With no region the loops come back untouched, neither rounded nor merged.
    if (!attivo())
        return loops;
    const ClipperLib::PolyFillType fill = evenOdd ? ClipperLib::pftEvenOdd : ClipperLib::pftNonZero;
    ClipperLib::Clipper c;
    c.AddPaths(interi(loops), ClipperLib::ptSubject, true);
    c.AddPaths(interi(m_stato.back().anelli), ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    c.Execute(ClipperLib::ctIntersection, result, fill, ClipperLib::pftNonZero);
    std::vector<Anello> out;
    for (const auto& p : result)
        out.push_back(reale(p));
    return out;
}

bool PdfRitaglio::contiene(QPointF p) const
{
    if (!attivo())
        return true;
    if (!inRange(p))
        return false;
    const ClipperLib::IntPoint at(ClipperLib::cInt(std::llround(p.x() * kPasso)), ClipperLib::cInt(std::llround(p.y() * kPasso)));
    // Outer loops count +1 and holes -1: inside a hole gives 1 - 1 = 0, on an island within it 1 -
    // 1 + 1 = 1. PointInPolygon gives -1 on an edge, which counts as inside that loop.
    int inside = 0;
    for (const auto& ring : m_stato.back().anelli) {
        const int r = ClipperLib::PointInPolygon(at, intero(ring));
        if (r != 0)
            inside += ClipperLib::Orientation(intero(ring)) ? 1 : -1;
    }
    return inside > 0;
}

QRectF PdfRitaglio::limiti() const
{
    // Stays an empty rectangle when the region has no loops. Top is the smaller y.
    QRectF out;
    bool first = true;
    for (const auto& ring : m_stato.back().anelli) {
        for (const QPointF& p : ring) {
            if (first) {
                out = QRectF(p, QSizeF(0, 0));
                first = false;
            } else {
                out.setLeft(std::min(out.left(), p.x()));
                out.setRight(std::max(out.right(), p.x()));
                out.setTop(std::min(out.top(), p.y()));
                out.setBottom(std::max(out.bottom(), p.y()));
            }
        }
    }
    return out;
}
