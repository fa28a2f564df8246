/*
 * Allocates, copies, releases and streams the contour arrays of polygon records. A record owns its
 * holes, its contours and the vertices of each contour, all made with new[], so gpc_free_polygon
 * can release it even when only half read. The archived form is the header, the contour count,
 * then for each contour a vertex count, a hole flag and the vertices; writer and reader must keep
 * the same field order.
 */
#include "geometry3d/gpc.h"

#include <QDataStream>

#include <algorithm>
#include <new>

#include "core/streamio.h"

namespace {
// A contour is at least its count and hole flag; a vertex 3 doubles and a flag.
constexpr qint64 kContourBytes = 8;
// Must match what gpc_archive_polygon writes per vertex at QDataStream's double precision: a
// triangle's contour takes 8 + 3 * 26 = 86 bytes.
constexpr qint64 kVertexBytes = 3 * 8 + 2;
} // namespace

// The header stays as it was, the degenerate flag included. A second call is harmless: the
// pointers are null and the count is 0.
void gpc_free_polygon(gpc_polygon* polygon)
{
    for (qint32 c = 0; c < polygon->contour_count && polygon->contours; ++c)
        delete[] polygon->contours[c].vertices;
    delete[] polygon->contours;
    delete[] polygon->holes;
    polygon->contours = nullptr;
    polygon->holes = nullptr;
    polygon->contour_count = 0;
}

bool gpc_is_archived(const gpc_polygon* polygon)
{
    return polygon->degenerate == 0 && polygon->contour_count > 0 && polygon->contours
           && polygon->contours[0].vertex_count > 0;
}

// A skipped face leaves no trace in the stream, so the reading side has to know by other means
// whether a record follows.
void gpc_archive_polygon(QDataStream& out, gpc_polygon* p)
{
    if (!gpc_is_archived(p))
        return;
    out << p->attribute << p->red << p->green << p->blue << p->alpha << p->degenerate << p->spare << p->tag
        << p->cut << p->sequence << p->floor << p->cells << p->plane.a << p->plane.b << p->plane.c
        << p->plane.d << p->view_plane.a << p->view_plane.b << p->view_plane.c << p->view_plane.d << p->min_x
        << p->min_y << p->min_z << p->max_x << p->max_y << p->max_z << p->contour_count;
    for (qint32 c = 0; c < p->contour_count; ++c) {
        const gpc_contour& contour = p->contours[c];
        out << contour.vertex_count << qint32(p->holes ? p->holes[c] : 0);
        for (qint32 v = 0; v < contour.vertex_count; ++v) {
            const gpc_point& point = contour.vertices[v];
            out << point.x << point.y << point.z << point.edge_flag;
        }
    }
}

// The record must hold no arrays on entry, since its pointers are overwritten. On failure, what
// was read so far stays in it for gpc_free_polygon to release.
bool gpc_unarchive_polygon(QDataStream& in, gpc_polygon* p)
{
    in >> p->attribute >> p->red >> p->green >> p->blue >> p->alpha >> p->degenerate >> p->spare >> p->tag
        >> p->cut >> p->sequence >> p->floor >> p->cells >> p->plane.a >> p->plane.b >> p->plane.c
        >> p->plane.d >> p->view_plane.a >> p->view_plane.b >> p->view_plane.c >> p->view_plane.d >> p->min_x
        >> p->min_y >> p->min_z >> p->max_x >> p->max_y >> p->max_z;
    qint32 nContours = 0;
    p->contour_count = 0;
    p->holes = nullptr;
    p->contours = nullptr;
    if (!StreamIO::readCount(in, nContours, kContourBytes))
        return false;
    if (nContours == 0)
        return true;
    p->holes = new qint32[nContours]();
    // The parentheses matter: contours not yet read have null vertices, so a record abandoned
    // halfway can still be freed.
    p->contours = new gpc_contour[nContours]();
    p->contour_count = nContours;
    for (qint32 c = 0; c < nContours; ++c) {
        qint32 nVertices = 0;
        if (!StreamIO::readCount(in, nVertices, kVertexBytes))
            return false;
        in >> p->holes[c];
        gpc_contour& contour = p->contours[c];
        if (nVertices == 0)
            continue;
        contour.vertices = new gpc_point[nVertices]();
        contour.vertex_count = nVertices;
        for (qint32 v = 0; v < nVertices; ++v) {
            gpc_point& point = contour.vertices[v];
            in >> point.x >> point.y >> point.z >> point.edge_flag;
        }
    }
    // A stream keeps its first error, so this one test covers the header and every vertex read
    // above.
    return in.status() == QDataStream::Ok;
}

void gpc_free_tristrip(gpc_strip_set* strips)
{
    for (qint32 s = 0; s < strips->strip_count && strips->strips; ++s)
        delete[] strips->strips[s].vertices;
    delete[] strips->strips;
    strips->strips = nullptr;
    strips->strip_count = 0;
}

bool gpc_add_contour(gpc_polygon* polygon, const gpc_contour* contour, qint32 hole)
{
    const qint32 count = polygon->contour_count;
    qint32* holes = nullptr;
    gpc_contour* contours = nullptr;
    gpc_point* vertices = nullptr;
    try {
        holes = new qint32[count + 1]();
        contours = new gpc_contour[count + 1]();
        if (contour->vertex_count > 0)
            vertices = new gpc_point[contour->vertex_count];
    } catch (const std::bad_alloc&) {
        // The vertices are allocated last, so if anything throws they are still null and only
        // these two arrays can need freeing.
        delete[] contours;
        delete[] holes;
        gpc_free_polygon(polygon);
        return false;
    }
    for (qint32 c = 0; c < count; ++c) {
        holes[c] = polygon->holes ? polygon->holes[c] : 0;
        // Only the pointer is copied: the vertices now belong to the new array, and deleting the
        // old one below does not touch them.
        contours[c] = polygon->contours[c];
    }
    for (qint32 v = 0; v < contour->vertex_count; ++v)
        vertices[v] = contour->vertices[v];
    holes[count] = hole;
    contours[count].vertex_count = std::max(0, contour->vertex_count);
    contours[count].vertices = vertices;
    delete[] polygon->holes;
    delete[] polygon->contours;
    polygon->holes = holes;
    polygon->contours = contours;
    polygon->contour_count = count + 1;
    return true;
}
