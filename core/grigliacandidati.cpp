/*
 * Sorts rectangles into a uniform grid of square cells so that a query returns the indices of
 * those that may lie near a given area. The constructor fixes bounds and cell size from the first
 * set, and later additions leave both unchanged. What the grid cannot hold goes into a list that
 * is added to every answer. Answers are only candidates: sharing a cell does not mean touching.
 */
#include "core/grigliacandidati.h"

#include <algorithm>
#include <cmath>

namespace {

// A rectangle over more cells than this is kept apart and met by every
// query: a few large slabs must not fill the whole grid.
constexpr qint64 kCelleMassime = 64;

bool finito(const QRectF& r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right())
           && std::isfinite(r.bottom());
}

} // namespace

GrigliaCandidati::GrigliaCandidati(const QVector<QRectF>& rettangoli)
{
    // By hand: united() drops empty rectangles, and points are empty.
    bool primo = true;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const QRectF& r : rettangoli) {
        // One infinite or NaN coordinate would spoil the bounds and the cell size for all the
        // others.
        if (!finito(r))
            continue;
        const QRectF n = r.normalized();
        x0 = primo ? n.left() : std::min(x0, n.left());
        y0 = primo ? n.top() : std::min(y0, n.top());
        x1 = primo ? n.right() : std::max(x1, n.right());
        y1 = primo ? n.bottom() : std::max(y1, n.bottom());
        primo = false;
    }
    m_limiti = QRectF(QPointF(x0, y0), QPointF(x1, y1));
    const double n = std::max(1, rettangoli.size());
    const double w = std::max(m_limiti.width(), 1e-9);
    const double h = std::max(m_limiti.height(), 1e-9);
    // About one rectangle per cell, at most 4n cells.
    m_lato = std::max(std::sqrt(w * h / n), std::max(w, h) / (4.0 * n));
    // With 100 rectangles over 1000 x 1000 the side is 100, giving 10 x 10 cells; over a flat 1000
    // x 0 row the second term wins with 2.5, giving 400 x 1.
    m_lato = std::max(m_lato, 1e-9);
    m_nx = std::max<qint64>(1, qint64(std::ceil(w / m_lato)));
    m_ny = std::max<qint64>(1, qint64(std::ceil(h / m_lato)));
    for (const QRectF& r : rettangoli)
        inserisci(r, false);
}

int GrigliaCandidati::aggiungi(const QRectF& r)
{
    return inserisci(r, true);
}

int GrigliaCandidati::inserisci(const QRectF& r, bool nuovo)
{
    // Every rectangle takes a number, even a non-finite one, so indices match the order of the
    // input and go on through later additions.
    const int i = m_numero++;
    const QRectF n = r.normalized();
    // The cells clamp what lies outside the first bounds, which a query
    // outside them would then miss.
    const bool fuori = nuovo
                       && (n.left() < m_limiti.left() || n.right() > m_limiti.right() || n.top() < m_limiti.top()
                           || n.bottom() > m_limiti.bottom());
    qint64 x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // celle() must run before the product, since it fills the ranges. A block of 8 x 8 cells still
    // enters the grid, 8 x 9 does not.
    if (fuori || !celle(r, x0, y0, x1, y1) || (x1 - x0 + 1) * (y1 - y0 + 1) > kCelleMassime) {
        m_ovunque.push_back(i);
        return i;
    }
    for (qint64 x = x0; x <= x1; ++x) {
        for (qint64 y = y0; y <= y1; ++y)
            m_celle[chiave(x, y)].push_back(i);
    }
    return i;
}

bool GrigliaCandidati::celle(const QRectF& r, qint64& x0, qint64& y0, qint64& x1, qint64& y1) const
{
    if (!finito(r))
        return false;
    const QRectF n = r.normalized();
    auto cella = [this](double v, double origine, qint64 massimo) {
        // Clamped while still a double, because converting an out-of-range value to an integer is
        // undefined. A right edge on the bound, 1000 with side 100, gives 10 and falls back to
        // cell 9.
        const double c = std::floor((v - origine) / m_lato);
        return qint64(std::clamp(c, 0.0, double(massimo - 1)));
    };
    x0 = cella(n.left(), m_limiti.left(), m_nx);
    x1 = cella(n.right(), m_limiti.left(), m_nx);
    y0 = cella(n.top(), m_limiti.top(), m_ny);
    y1 = cella(n.bottom(), m_limiti.top(), m_ny);
    return true;
}

std::vector<int> GrigliaCandidati::candidati(const QRectF& r, double margine) const
{
    std::vector<int> out = m_ovunque;
    const QRectF largo = r.normalized().adjusted(-margine, -margine, margine, margine);
    qint64 x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Without this test the clamp would send a distant query to the border cells and return their
    // unrelated contents.
    const bool fuori = largo.right() < m_limiti.left() || largo.left() > m_limiti.right()
                       || largo.bottom() < m_limiti.top() || largo.top() > m_limiti.bottom();
    if (!fuori && celle(largo, x0, y0, x1, y1)) {
        for (qint64 x = x0; x <= x1; ++x) {
            for (qint64 y = y0; y <= y1; ++y) {
                const auto it = m_celle.constFind(chiave(x, y));
                if (it != m_celle.constEnd())
                    out.insert(out.end(), it->begin(), it->end());
            }
        }
    }
    // A rectangle spanning several cells is collected once per cell; sorting brings the repeats
    // together for unique() and leaves the indices ascending.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}
