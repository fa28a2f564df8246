// The drawing of the vector view: the faces of the last run as filled
// outlines, the section outlines in grey with thick edges, the open section
// lines or the raw segments, and the cloud points near the section plane.
#include "geometry3d/hiddenlineunit.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPen>
#include <QVector3D>

#include <cmath>

#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/cameraitem.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/razedpointcloud.h"
#include "geometry3d/hiddenlinekernel.h"

namespace {

// A view point in the vector scene at the view's scale.
QPointF drawn(double scale, double x, double y)
{
    // Both axes change sign: at scale 2 the view point (3, -1) lands at (-6, 2).
    return QPointF(-scale * x, -scale * y);
}

// The fraction is cut, not rounded: 0.5 gives 127.5 and then 127. Infinity or not a number gives
// -1, which colourOf rejects as out of range.
int component(float fraction)
{
    const double value = double(fraction) * 255;
    return std::isfinite(value) ? int(value) : -1;
}

// A component out of range gives no colour at all, as the toolkit would.
QColor colourOf(const gpc_polygon& p, bool withAlpha = true)
{
    const int r = component(p.red), g = component(p.green), b = component(p.blue);
    const int a = withAlpha ? component(p.alpha) : 255;
    for (int c : {r, g, b, a})
        if (c < 0 || c > 255)
            return QColor();
    return QColor(r, g, b, a);
}

// A cosmetic pen keeps its width in pixels whatever the zoom of the view.
QPen cosmeticPen(const QColor& colour, qreal width)
{
    QPen pen(colour, width);
    pen.setCosmetic(true);
    return pen;
}

// The contours share one path, so under the path's default odd-even fill a contour inside another
// comes out as a hole. An empty contour is skipped because it has no first vertex to move to.
QPainterPath outlinePath(const gpc_polygon& p, double scale)
{
    QPainterPath path;
    for (int c = 0; c < p.contour_count; ++c) {
        const gpc_contour& contour = p.contours[c];
        if (contour.vertex_count == 0)
            continue;
        path.moveTo(drawn(scale, contour.vertices[0].x, contour.vertices[0].y));
        for (int v = 1; v < contour.vertex_count; ++v)
            path.lineTo(drawn(scale, contour.vertices[v].x, contour.vertices[v].y));
        path.closeSubpath();
    }
    return path;
}

void addLine(QGraphicsScene* scene, const QPointF& from, const QPointF& to, const QPen& pen)
{
    QGraphicsLineItem* line = scene->addLine(QLineF(from, to));
    line->setPen(pen);
}

// Items of equal depth stack in the order they are added, so later faces cover earlier ones. The
// path first strokes its whole outline in black; with edges on, each side is then drawn again over
// it, and the seams in the fill's colour cover the black there.
void drawFaces(QGraphicsScene* scene, const gpc_polygon* list, qint32 count, bool withEdges, double scale)
{
    const QPen black = cosmeticPen(Qt::black, 1);
    for (qint32 i = 0; list && i < count; ++i) {
        const gpc_polygon& p = list[i];
        if (p.degenerate)
            continue;
        const QColor colour = colourOf(p);
        scene->addPath(outlinePath(p, scale), black, QBrush(colour, Qt::SolidPattern));
        if (!withEdges)
            continue;
        // A seam between pieces takes the fill's colour, so it does not show.
        const QPen seam = cosmeticPen(colour, 1);
        for (int c = 0; c < p.contour_count; ++c) {
            const gpc_contour& contour = p.contours[c];
            const int n = contour.vertex_count;
            for (int v = 0; v < n; ++v) {
                const gpc_point& a = contour.vertices[v];
                const gpc_point& b = contour.vertices[(v + 1) % n];
                // Flag 1 marks a real outline edge; verifyAdjacent sets the flag to 0 on edges
                // shared by two pieces.
                addLine(scene, drawn(scale, a.x, a.y), drawn(scale, b.x, b.y),
                        a.edge_flag == 1 ? black : seam);
            }
        }
    }
}

} // namespace

// Outlines without a fill, so faces behind others stay in view. The pen takes the face's colour as
// opaque, whatever its alpha.
void HiddenLineUnit::drawModel(QGraphicsScene* scene)
{
    for (qint32 i = 0; pListPolygonStart && i < nTotPoly; ++i) {
        const gpc_polygon& p = pListPolygonStart[i];
        if (p.degenerate)
            continue;
        scene->addPath(outlinePath(p, scalaView), cosmeticPen(colourOf(p, false), 1), Qt::NoBrush);
    }
}

namespace {

QColor partColour(const RAzEDPointcloud* part, std::uint64_t i, const QColor& otherwise)
{
    const std::vector<quint32>& colours = part->getColorsarray();
    // A part without colours takes the section's colour.
    if (i >= colours.size())
        return otherwise;
    const quint32 c = colours[std::size_t(i)];
    // Red sits in the lowest byte and alpha in the highest: 0x80204060 gives red 96, green 64,
    // blue 32 and alpha 128.
    return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff), int((c >> 24) & 0xff));
}

} // namespace

// Adds a dot for each cloud point close enough to the section plane and records where it fell. The
// scene must not be null, and the two section lists are only appended to; drawRect sees to both
// before the call.
void HiddenLineUnit::drawCloudPoints(Documento* document, QGraphicsScene* scene)
{
    const cameraItem* camera = document->mycamera;
    if (!camera)
        return;
    QPen pen(document->gPOE.coloreSezionePianta, document->gPOE.dimensionePunti);
    pen.setCapStyle(Qt::RoundCap);
    pen.setCosmetic(true);
    const bool above = document->finestra()->view3dSopra();
    const bool below = document->finestra()->view3dSotto();

    const QVector3D c = camera->getPositionCamera();
    const QVector3D n = (camera->getObservedPoint() - c).normalized();
    const QVector3D through = c + float(camera->distanzaMinima()) * n;
    // The plane is n·q + d = 0 through the point at the camera's minimum distance along its line
    // of sight. A camera at the origin looking along z with distance 2 gives n = (0, 0, 1),
    // through = (0, 0, 2) and d = -2.
    const float d = -QVector3D::dotProduct(n, through);
    const CTipoLucRec* active = document->currentLayer();
    const double h = active ? active->getQuotaLuc() + active->quotaSezioneCLoud() : 0;
    const double s = scalaView;
    const double thickness = document->gPOE.spessoreSezione;

    // The matrix is the same for the whole cloud, so it is built once, outside the loops;
    // perspectiveOn must be up to date by now, which drawRect ensures when there is a camera.
    double transform[4][4];
    if (perspectiveOn)
        dMultMatMat_4x4(onlyPers, parallel, transform);
    else
        std::copy(&parallel[0][0], &parallel[0][0] + 16, &transform[0][0]);

    for (CTipoLucRec* floor : qAsConst(document->mainHdl)) {
        if (!floor || !floor->pianoVisibileSu3D())
            continue;
        for (QGraphicsItem* item : floor->childItems()) {
            // This test is what makes the static_cast below valid, since a floor can have children
            // of other types.
            if (item->type() != CTipoCloudRec::Type)
                continue;
            auto* cloud = static_cast<CTipoCloudRec*>(item);
            const CTipoLucRec* own = cloud->getLayer();
            const double lift = cloud->quotaRIferimento() + (own ? own->getQuotaLuc() : 0);
            for (const RAzEDPointcloud* part : cloud->parti()) {
                if (!part)
                    continue;
                const std::vector<float>& xyz = part->getPointsarray();
                for (std::uint64_t i = 0; i < part->size(); ++i) {
                    // The coordinates lie three to a point in one flat array: point 2 starts at
                    // index 6.
                    const float px = xyz[3 * i], py = xyz[3 * i + 1], pz = xyz[3 * i + 2];
                    if (utility::shortest_distance(float(s * px), float(s * pz), float(s * py), n.x(), n.y(), n.z(), d)
                        >= thickness)
                        continue;
                    // With both sides on, each point passes. With one side on, the height must be
                    // strictly above or below h, so a point exactly at h shows only when both are
                    // on.
                    if (!(above && below) && !(above && py > h) && !(below && py < h))
                        continue;
                    const double v[4] = {px, py + lift, pz, 1};
                    double out[4];
                    dMultMatVec_4x4(transform, v, out);
                    const double x = out[0] / out[3], y = out[1] / out[3], z = out[2] / out[3];
                    const QPointF at = drawn(scalaView, x, y);
                    QPen dot = pen;
                    if (!document->gPOE.oKColoreSezionePianta)
                        dot.setColor(partColour(part, i, pen.color()));
                    // A line this short with a round cap shows as a round dot as wide as the pen.
                    addLine(scene, at, at + QPointF(1e-4, 1e-4), dot);
                    // The two lists run in parallel: the same index gives a dot's place in the
                    // scene and its scaled depth, so they must be appended to together.
                    listSectionPointsCloud.append(at);
                    listSectionPointsCloudZ.append(float(-s * z));
                }
            }
        }
    }
}

void HiddenLineUnit::drawSegment(Documento* document)
{
    QGraphicsScene* scene = document->finestra()->getVectorScene();
    if (!scene)
        return;
    // Taken before the first segment goes in, so that the segments do not widen the area they are
    // tested against. In a parallel projection the area is not used.
    const QRectF shown = scene->itemsBoundingRect();
    const QPen pen = cosmeticPen(Qt::black, 3);
    for (qint32 i = 0; listSegm && i < nTotSegSez; ++i) {
        const QPointF a = drawn(scalaView, listSegm[i].x1, listSegm[i].y1);
        const QPointF b = drawn(scalaView, listSegm[i].x2, listSegm[i].y2);
        if (!perspectiveOn || (shown.contains(a) && shown.contains(b)))
            addLine(scene, a, b, pen);
    }
}

// Two layers for each outline: the grey fill, then thick edges over it. The open lines come last.
// It has to run after the faces, because in perspective their extent decides what is visible.
void HiddenLineUnit::drawSezSmall(Documento* document)
{
    QGraphicsScene* scene = document->finestra()->getVectorScene();
    if (!scene)
        return;
    // In central projection only what lies over the faces drawn so far shows.
    const QRectF shown = scene->itemsBoundingRect();
    const auto visible = [&](const QPointF& p) { return !perspectiveOn || shown.contains(p); };
    const QPen thin(Qt::black, 1);
    const QPen thick = cosmeticPen(Qt::black, 3);
    const QBrush grey(QColor(150, 150, 150, 220), Qt::SolidPattern);
    for (qint32 i = 0; pListPolSezSmall && i < nTotPolSezSmall; ++i) {
        const gpc_polygon& p = pListPolSezSmall[i];
        if (p.degenerate)
            continue;
        QPainterPath path;
        for (int c = 0; c < p.contour_count; ++c) {
            // Hidden vertices are passed over, and the first visible one opens the subpath. With A
            // outside and B, C, D inside, the path runs B, C, D and closes from D to B; a contour
            // with no visible vertex adds nothing.
            bool started = false;
            for (int v = 0; v < p.contours[c].vertex_count; ++v) {
                const QPointF at = drawn(scalaView, p.contours[c].vertices[v].x, p.contours[c].vertices[v].y);
                if (!visible(at))
                    continue;
                if (started) {
                    path.lineTo(at);
                } else {
                    path.moveTo(at);
                    started = true;
                }
            }
            if (started)
                path.closeSubpath();
        }
        scene->addPath(path, thin, grey);
        for (int c = 0; c < p.contour_count; ++c) {
            const gpc_contour& contour = p.contours[c];
            const int n = contour.vertex_count;
            for (int v = 0; v < n; ++v) {
                const QPointF a = drawn(scalaView, contour.vertices[v].x, contour.vertices[v].y);
                const QPointF b =
                    drawn(scalaView, contour.vertices[(v + 1) % n].x, contour.vertices[(v + 1) % n].y);
                // An edge with one hidden end is left out whole, not cut at the border, so the
                // thick outline can be open where the fill is closed.
                if (visible(a) && visible(b))
                    addLine(scene, a, b, thick);
            }
        }
    }
    for (qint32 i = 0; advancedLines && i < lastObjAdvancedLines; ++i) {
        const QPointF a = drawn(scalaView, advancedLines[i].x1, advancedLines[i].y1);
        const QPointF b = drawn(scalaView, advancedLines[i].x2, advancedLines[i].y2);
        if (visible(a) && visible(b))
            addLine(scene, a, b, thick);
    }
}

// Adds the view's items in the order faces, section, cloud points, so that the section and the
// dots lie on top. Nothing here empties the scene: items from an earlier call stay unless the
// caller has removed them.
void HiddenLineUnit::drawRect(Documento* document)
{
    QGraphicsScene* scene = document->finestra()->getVectorScene();
    // The lists are being rebuilt while a run lasts.
    if (!scene || hiddenLineRunning())
        return;
    // Projection type 1 is the parallel one, and other types turn perspective on. The value is
    // refreshed first because the helpers called below read it; without a camera the former value
    // stays.
    if (const cameraItem* camera = document->mycamera)
        perspectiveOn = camera->tipoproiezione() != 1;
    // State 2 shows the pieces, joined or not, with their edges marked one by one; state 1 the
    // faces of pListInit with plain outlines; state 0 the raw model with its raw segments. Other
    // values add neither faces nor section.
    switch (removeOK) {
    case 2:
        if (!viewOnlySez) {
            if (viewJoined)
                drawFaces(scene, pListPolDrawSmall, nPolDrawSmall, true, scalaView);
            else
                drawFaces(scene, pListPolDraw, nPolDraw, true, scalaView);
        }
        drawSezSmall(document);
        break;
    case 1:
        if (!viewOnlySez)
            drawFaces(scene, pListInit, nPolDrawInit, false, scalaView);
        drawSezSmall(document);
        break;
    case 0:
        if (!viewOnlySez)
            drawModel(scene);
        drawSegment(document);
        break;
    default: break;
    }
    // Emptied even when no cloud is drawn, so that points of an earlier drawing do not linger in
    // the lists.
    listSectionPointsCloud.clear();
    listSectionPointsCloudZ.clear();
    const FinestraDocumento* window = document->finestra();
    if ((window->view3dSopra() || window->view3dSotto()) && !forceCreateModel)
        drawCloudPoints(document, scene);
}
