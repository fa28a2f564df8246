#pragma once

#include <QtGlobal>

#include <vector>

#include "platform/odbase/odgepoint3d.h"

// How an arc is drawn: its curve alone, filled as a sector from its
// centre, or filled up to its chord.
enum OdGiArcType { kOdGiArcSimple = 0, kOdGiArcSector = 1, kOdGiArcChord = 2 };

// One edge of the boundary of a filled area, in the area's plane: a
// segment from inizio to fine, or a circular arc about centro from
// angoloInizio to angoloFine (radians, counter-clockwise unless orario).
struct OdGiEdge2d
{
    enum Tipo { kSegmento, kArco };
    Tipo tipo = kSegmento;
    OdGePoint2d inizio;
    OdGePoint2d fine;
    OdGePoint2d centro;
    double raggio = 0;
    double angoloInizio = 0;
    double angoloFine = 0;
    bool orario = false;
};

// The kit's geometry simplifier: what it is handed it breaks into polygons
// and polylines, which a derived class receives in polygonOut and
// polylineOut (a filled area of several contours in contoursOut). Curves
// are broken into chords of at most a 64th of a turn.
class OdGiGeometrySimplifier
{
public:
    virtual ~OdGiGeometrySimplifier();

    // A shell: faceList holds each face as its point count followed by its
    // indices into vertices. Each face of three or more points becomes one
    // polygon; a face whose count or index does not fit ends the shell.
    virtual void shellProc(qint32 numVertices, const OdGePoint3d* vertices, qint32 faceListSize,
                           const qint32* faceList);
    // A grid of rows x columns vertices, row after row: each cell becomes
    // two triangles.
    virtual void meshProc(qint32 rows, qint32 columns, const OdGePoint3d* vertices);
    virtual void polygonProc(qint32 numPoints, const OdGePoint3d* points);
    virtual void polylineProc(qint32 numPoints, const OdGePoint3d* points);
    // A circle by its centre, radius and the normal of its plane; by three
    // points on it (three points in a line give their polyline).
    virtual void circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal);
    virtual void circleProc(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3);
    // An arc from the centre along startVector, turning sweepAngle
    // (radians) about the normal; by its start, a point on it and its end.
    virtual void circularArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                 const OdGeVector3d& startVector, double sweepAngle,
                                 OdGiArcType arcType = kOdGiArcSimple);
    virtual void circularArcProc(const OdGePoint3d& start, const OdGePoint3d& point, const OdGePoint3d& end,
                                 OdGiArcType arcType = kOdGiArcSimple);
    // An elliptical arc: centre + cos(t) majorAxis + sin(t) minorAxis for t
    // from startAngle to endAngle.
    virtual void ellipArcProc(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                              const OdGeVector3d& minorAxis, double startAngle, double endAngle,
                              OdGiArcType arcType = kOdGiArcSimple);
    // A NURBS curve of the degree over its control points, knots (control
    // points + degree + 1, not decreasing) and weights (none, or one per
    // control point); one that does not fit draws nothing.
    virtual void nurbsProc(int degree, const std::vector<OdGePoint3d>& controlPoints,
                           const std::vector<double>& knots, const std::vector<double>& weights);
    // No font is here to break a text or a shape into strokes: they give
    // neither polygons nor lines.
    virtual void textProc(const OdGePoint3d& position, const OdGeVector3d& direction, const OdGeVector3d& upVector,
                          const char* text, qint32 length);
    virtual void shapeProc(const OdGePoint3d& position, const OdGeVector3d& direction,
                           const OdGeVector3d& upVector, int shapeNumber);
    // Lines without end, drawn as the stretch between their two points.
    virtual void xlineProc(const OdGePoint3d& first, const OdGePoint3d& second);
    virtual void rayProc(const OdGePoint3d& base, const OdGePoint3d& through);
    // Each point a polyline of one point.
    virtual void polypointProc(qint32 numPoints, const OdGePoint3d* points);
    // A filled area bounded by loops of edges in the plane at that
    // elevation: its contours, each a closed loop.
    virtual void edgeProc(const std::vector<std::vector<OdGiEdge2d>>& loops, double elevation);

protected:
    virtual void polygonOut(qint32 numPoints, const OdGePoint3d* points);
    virtual void polylineOut(qint32 numPoints, const OdGePoint3d* points);
    // Several contours of one filled area; one alone goes to polygonOut.
    virtual void contoursOut(const std::vector<std::vector<OdGePoint3d>>& contours);

private:
    void arcOut(std::vector<OdGePoint3d>& points, const OdGePoint3d& center, OdGiArcType arcType, bool full);
};
