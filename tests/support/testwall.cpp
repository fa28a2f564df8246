#include "testwall.h"

#include "elements/ctipolucrec.h"
#include "document/documento.h"

namespace {

CTipoMurRec* placedWall(CTipoLucRec* floor, Documento* window, QLineF axis)
{
    auto* wall = new CTipoMurRec(floor, window);
    wall->setPos(axis.p1());
    wall->setAxe(QPointF(0, 0), axis.p2() - axis.p1());
    return wall;
}

} // namespace

CTipoMurRec* addTestWall(CTipoLucRec* floor, Documento* window, QLineF axis)
{
    CTipoMurRec* wall = placedWall(floor, window, axis);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    return wall;
}

CTipoMurRec* addTestWall(CTipoLucRec* floor, Documento* window, QLineF axis, double half, short mode)
{
    CTipoMurRec* wall = placedWall(floor, window, axis);
    wall->setSpessP(half, half);
    wall->updateSelectionPolygon(mode);
    return wall;
}
