// Snapping in the vector view: the vertices it shows, by state, the section
// outlines and lines; and a marker for a 3D point seen through the view.
#include "geometry3d/hiddenlineunit.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPen>
#include <QVector3D>

#include <algorithm>
#include <cmath>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "geometry3d/hiddenlinekernel.h"

namespace {

// Lists hold (x, y); the view shows them mirrored.
bool near(const QPointF& p, double vx, double vy, double t, double& x, double& y)
{
    // The pick zone is a square of half side t around the shown point, and x and y are written
    // only on a hit. A list vertex (3, -2) is shown at (-3, 2): p = (-3.04, 2.01) with t = 0.05
    // hits and gives x = -3, y = 2.
    if (std::fabs(-vx - p.x()) < t && std::fabs(-vy - p.y()) < t) {
        x = -vx;
        y = -vy;
        return true;
    }
    return false;
}

// The first vertex within reach in list order wins, not the nearest one. A null list or a zero
// count gives false and leaves x and y as they were.
bool nearVertex(const QPointF& p, const gpc_polygon* list, qint32 count, double t, double& x, double& y)
{
    for (qint32 i = 0; list && i < count; ++i) {
        const gpc_polygon& face = list[i];
        // What is not drawn offers nothing to snap to.
        if (face.degenerate)
            continue;
        for (int c = 0; c < face.contour_count; ++c)
            for (int v = 0; v < face.contours[c].vertex_count; ++v)
                if (near(p, face.contours[c].vertices[v].x, face.contours[c].vertices[v].y, t, x, y))
                    return true;
    }
    return false;
}

bool nearEnds(const QPointF& p, const tipoSeg* list, qint32 count, double t, double& x, double& y)
{
    for (qint32 i = 0; list && i < count; ++i)
        if (near(p, list[i].x1, list[i].y1, t, x, y) || near(p, list[i].x2, list[i].y2, t, x, y))
            return true;
    return false;
}

// A tolerance in screen pixels, 5 when there is no window; the callers multiply it by their scale.
double snapPixels(const Documento* window)
{
    return window ? double(window->gPOG.epsAggPix) : 5.0;
}

} // namespace

bool HiddenLineUnit::ctrlSezSmall(const QPointF& p, double& x, double& y, Documento* window, double scale)
{
    const double t = snapPixels(window) * scale;
    // Line ends are tried after the outlines, so an outline vertex within reach takes precedence.
    return nearVertex(p, pListPolSezSmall, nTotPolSezSmall, t, x, y)
           || nearEnds(p, advancedLines, lastObjAdvancedLines, t, x, y);
}

bool HiddenLineUnit::ctrlSez(const QPointF& p, double& x, double& y, Documento* window, double scale)
{
    return nearEnds(p, listSegm, nTotSegSez, snapPixels(window) * scale, x, y);
}

bool HiddenLineUnit::testMousePoint(const QPointF& p, double& x, double& y, Documento* window,
                                    const QGraphicsScene* scene)
{
    double zoom = 1;
    if (scene && !scene->views().isEmpty())
        zoom = scene->views().constFirst()->transform().m11();
    // Written as a negation so that a zoom that is not a number fails too; zero, negative and
    // infinite zooms also end here, before the division. At zoom 2, a setting of 5 pixels becomes
    // t = 2.5.
    if (!(zoom > 0) || !std::isfinite(zoom))
        return false;
    const double scale = 1 / zoom;
    const double t = snapPixels(window) * scale;
    // removeOK picks the same lists that drawRect draws from in each state, so the mouse snaps to
    // what is on show; a change to one switch needs the same change in the other.
    switch (removeOK) {
    case 2:
        if (!viewOnlySez) {
            const bool hit = viewJoined ? nearVertex(p, pListPolDrawSmall, nPolDrawSmall, t, x, y)
                                        : nearVertex(p, pListPolDraw, nPolDraw, t, x, y);
            if (hit)
                return true;
        }
        return ctrlSezSmall(p, x, y, window, scale);
    case 1:
        if (!viewOnlySez && nearVertex(p, pListInit, nPolDrawInit, t, x, y))
            return true;
        return ctrlSezSmall(p, x, y, window, scale);
    case 0:
        if (!viewOnlySez && nearVertex(p, pListPolygonStart, nTotPoly, t, x, y))
            return true;
        return nearEnds(p, listSegm, nTotSegSez, t, x, y);
    default: return false;
    }
}

void HiddenLineUnit::addPoint(const QVector3D& p, Documento* window)
{
    QGraphicsScene* scene = window ? window->finestra()->getVectorScene() : nullptr;
    if (!scene)
        return;
    double m[4][4];
    if (perspectiveOn)
        dMultMatMat_4x4(onlyPers, parallel, m);
    else
        std::copy(&parallel[0][0], &parallel[0][0] + 16, &m[0][0]);
    const double v[4] = {p.x(), p.y(), p.z(), 1};
    double out[4];
    dMultMatVec_4x4(m, v, out);
    // A zero fourth coordinate has no image point, and the division below would give infinities.
    if (out[3] == 0)
        return;
    const double x = out[0] / out[3], y = out[1] / out[3];
    scene->addEllipse(-scalaView * x, -scalaView * y, 10, 10, QPen(Qt::red), QBrush(Qt::red, Qt::SolidPattern));
}
