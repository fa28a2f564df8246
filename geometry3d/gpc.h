#pragma once

#include <QtGlobal>

#include <cstdio>

class QDataStream;

// The polygon record of the program's polygon clipper, with the face header
// of the hidden-line removal in front of the contours.

struct gpc_point
{
    double x = 0;
    double y = 0;
    double z = 0;
    qint16 edge_flag = 1; // 1 outline edge to the next vertex, 0 seam
};

struct gpc_contour
{
    qint32 vertex_count = 0;
    gpc_point* vertices = nullptr;
};

struct plane
{
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
};

struct gpc_polygon
{
    qint32 tag = -1;
    qint32 floor = 0;
    qint16 spare = 0;
    qint16 cut = 0;
    qint32 sequence = 0;
    qint32 cells = 0;
    qint16 degenerate = 0;
    struct plane plane;
    struct plane view_plane;
    double max_x = 0, max_y = 0, max_z = 0;
    double min_x = 0, min_y = 0, min_z = 0;
    float red = 0, green = 0, blue = 0, alpha = 1;
    qint16 attribute = 0;
    qint32 contour_count = 0;
    qint32* holes = nullptr;
    gpc_contour* contours = nullptr;
};

enum gpc_operation
{
    gpc_difference = 0, // subject minus clip
    gpc_intersection = 1,
    gpc_exclusive_or = 2,
    gpc_union = 3
};

// Triangle strips: each contour lists the vertices of one strip.
struct gpc_strip_set
{
    qint32 strip_count = 0;
    gpc_contour* strips = nullptr;
};

// Frees the contour arrays and leaves an empty polygon.
void gpc_free_polygon(gpc_polygon* polygon);
void gpc_free_tristrip(gpc_strip_set* strips);

// The boolean operations work on x and y with the even-odd rule. They
// replace the result's contours and leave its header alone; the result may
// be the subject or the clip. A result that is neither is overwritten
// without being freed. A failed allocation leaves the result empty and
// answers false: the caller treats the face as degenerate.
bool gpc_polygon_clip(gpc_operation op, gpc_polygon* subject, gpc_polygon* clip, gpc_polygon* result);
bool gpc_tristrip_clip(gpc_operation op, gpc_polygon* subject, gpc_polygon* clip, gpc_strip_set* result);
bool gpc_polygon_to_tristrip(gpc_polygon* polygon, gpc_strip_set* result);
// Appends a copy of the contour; the caller keeps its own. False, with the
// polygon emptied, when the arrays cannot grow.
bool gpc_add_contour(gpc_polygon* polygon, const gpc_contour* contour, qint32 hole);

// The text format: the counts, the hole flags when asked, x and y to 15
// decimals, always in the C locale. The reader leaves the header alone; a
// file it cannot read whole answers false with an empty polygon.
bool gpc_read_polygon(std::FILE* in, int readHoles, gpc_polygon* polygon);
void gpc_write_polygon(std::FILE* out, int writeHoles, const gpc_polygon* polygon);
bool gpc_read_polygon_string(const char* fileName, int readHoles, gpc_polygon* polygon);
bool gpc_write_polygon_string(const char* fileName, int writeHoles, const gpc_polygon* polygon);

// Measures over x and y.
int insidePolygon(const gpc_polygon* polygon, double x, double y);
int insidePolygond(const gpc_polygon* polygon, double x, double y);
int insideCountur(const gpc_contour* contour, double x, double y);
// As insideCountur, but 0 within 1e-4 of the line of any edge.
int insideCounturd(const gpc_contour* contour, double x, double y);
qint16 verifyPoint(double x1, double y1, double x2, double y2, double x, double y);
qint16 isClockwise(const gpc_polygon* polygon);
qint16 isClockwiseContour(const gpc_contour* contour);
double calculateArea(const gpc_polygon* polygon);
double calculateAreaCountour(const gpc_contour* contour);
// Drop the contours smaller than minArea; 0 when nothing is left.
// filterPolygon1 works in place and marks an emptied face degenerate;
// filterPolygon hands back a new record (the old one keeps no contours).
int filterPolygon1(gpc_polygon* polygon, double minArea);
int filterPolygon(gpc_polygon*& polygon, double minArea);
int countCounturNoHole(const gpc_polygon* polygon);
int getTotPunti(const gpc_polygon* polygon);
// Clears a record that holds no arrays: all zero, opaque black.
void zeroPol(gpc_polygon* polygon);
bool gpc_add_vertex(gpc_polygon* polygon, int contour, int position, double x, double y, double z);
void gpc_remove_vertex(gpc_polygon* polygon, int contour, int vertex);
// A face that is degenerate, has no contour or whose first contour has no
// vertex is not written at all.
bool gpc_is_archived(const gpc_polygon* polygon);
void gpc_archive_polygon(QDataStream& out, gpc_polygon* polygon);
// False, with the stream marked corrupt, on a count the bytes left cannot hold.
bool gpc_unarchive_polygon(QDataStream& in, gpc_polygon* polygon);
