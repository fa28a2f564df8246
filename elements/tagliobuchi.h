#pragma once

#include <QPainterPath>

#include <array>

// A shape's paths less its holes, as the toolkit's path clipper cuts them,
// kept for as long as the path and the holes stay the same. A polygon with
// holes asks for them on every repaint, and the clipper costs more than the
// painting. The answer for a path and holes equal, point for point, to ones
// already cut is that cut; any other is cut afresh.
class TaglioBuchi
{
public:
    QPainterPath meno(const QPainterPath& path, const QPainterPath& holes);

    // Whether a and b hold the same elements, point for point, with the
    // same fill rule.
    static bool uguali(const QPainterPath& a, const QPainterPath& b);

private:
    struct Taglio
    {
        QPainterPath path;
        QPainterPath holes;
        QPainterPath cut;
        bool fatto = false;
    };
    // A polygon cuts its outline and, when rounded, its curve: two at most.
    std::array<Taglio, 2> m_tagli;
    size_t m_prossimo = 0;
};
