/*
 * Stores a face builder's mode and texture switch, and forwards its circle fit to calcStatic.
 */
#include "geometry3d/cspliface.h"

#include "core/calcstatic.h"

CSpliFace::CSpliFace(short modo, bool uv)
    : m_modo(modo)
    , m_uv(uv)
{
}

bool CSpliFace::CalcolaCerchio3Punti(QPointF p1, QPointF p2, QPointF p3, QPointF& PC, double& R)
{
    return calcStatic::CalcolaCerchio3Punti(p1, p2, p3, PC, R);
}
