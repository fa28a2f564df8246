/*
 * Keeps the last two cuts made and returns a kept one when the same path and holes come again, so
 * that only a changed shape reaches the clipper.
 */
#include "elements/tagliobuchi.h"

QPainterPath TaglioBuchi::meno(const QPainterPath& path, const QPainterPath& holes)
{
    for (const Taglio& t : m_tagli) {
        if (t.fatto && uguali(t.path, path) && uguali(t.holes, holes))
            return t.cut;
    }
    // The slots are overwritten in turn and a hit does not alter the turn, so a third pair
    // replaces the one cut first.
    Taglio& t = m_tagli[m_prossimo];
    m_prossimo = (m_prossimo + 1) % m_tagli.size();
    t.path = path;
    t.holes = holes;
    t.cut = path.subtracted(holes);
    t.fatto = true;
    return t.cut;
}

bool TaglioBuchi::uguali(const QPainterPath& a, const QPainterPath& b)
{
    const int n = a.elementCount();
    if (n != b.elementCount() || a.fillRule() != b.fillRule())
        return false;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element ea = a.elementAt(i);
        const QPainterPath::Element eb = b.elementAt(i);
        // Exact: a point that moved by a hair may cut apart.
        if (ea.type != eb.type || !(ea.x == eb.x) || !(ea.y == eb.y))
            return false;
    }
    return true;
}
