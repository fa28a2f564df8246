// Segment comparison of the outline toolbox: it needs the segment element,
// which the plane geometry below it cannot see.

#include "core/xgeometriaunit.h"

#include <cmath>

#include "elements/ctiposegrec.h"

bool SegmentiUgualiDblParam(CTipoSegRec* s1, CTipoSegRec* s2, double tol)
{
    if (!s1 || !s2)
        return false;
    QLineF a = s1->getLineaScene();
    QLineF b = s2->getLineaScene();
    OrdinaSegmentoCm(a);
    OrdinaSegmentoCm(b);
    return std::fabs(a.x1() - b.x1()) < tol && std::fabs(a.y1() - b.y1()) < tol
           && std::fabs(a.x2() - b.x2()) < tol && std::fabs(a.y2() - b.y2()) < tol;
}
