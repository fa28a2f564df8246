#pragma once

#include <QtGlobal>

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

// Frees the contour arrays and leaves an empty polygon.
void gpc_free_polygon(gpc_polygon* polygon);
// A face that is degenerate, has no contour or whose first contour has no
// vertex is not written at all.
bool gpc_is_archived(const gpc_polygon* polygon);
void gpc_archive_polygon(QDataStream& out, gpc_polygon* polygon);
// False, with the stream marked corrupt, on a count the bytes left cannot hold.
bool gpc_unarchive_polygon(QDataStream& in, gpc_polygon* polygon);
