#pragma once

// Plane geometry on the toolkit's types: distances, point equality and
// ordering, side tests, direction angles, intersections and constructions.
// Coordinates are scene centimetres with y pointing down the sheet.
// The tolerances and the results on degenerate input are relied on by the
// callers: change none of them.
//
// cross(A, B, P) = (B.x - A.x)(P.y - A.y) - (B.y - A.y)(P.x - A.x); positive
// means P lies right of A->B as seen on the sheet (left in a y-up frame).

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QTransform>
#include <QVector2D>

// --- Distances and measures ------------------------------------------------

// Computed in single precision (both points rounded to float first).
double DistanzaPtPtDbl(const QPointF& P1, const QPointF& P2);
// Distance from the infinite line; a zero-length L gives the distance to L.p1.
double DistanzaPtRettaDbl(const QPointF& P, const QLineF& L);
double DistanzaPtRettaDblSgn(const QPointF& P, const QLineF& L);
// Both ends of L1 strictly closer than tol to the line through L2.
bool Coassiale(const QLineF& L1, const QLineF& L2, const double& tol);
double AltezzaIntermedia(const QLineF& L, double h1, double h2, const QPointF& P);
// Slope; +-1e20 for a (nearly) vertical line.
double CalcolaMDbl(const QLineF& L);

// --- Points, ends and ordering ---------------------------------------------

bool PuntiUgualiDbl(const QPointF& P1, const QPointF& P2);
bool PuntiUgualiDblParam(const QPointF& P1, const QPointF& P2, double tol);
bool PuntiDiversiDbl(const QPointF& P1, const QPointF& P2);
// True when the points were exchanged.
bool OrdinaEstremiCm(QPointF& P1, QPointF& P2);
bool OrdinaSegmentoCm(QLineF& L);
QPointF lineP(const QLineF& L, int i);
void SetPtDbl(QPointF& P, double x, double y);
void SetSeg2PtDbl(QLineF& L, const QPointF& P1, const QPointF& P2);
void OffsetPtDbl(QPointF& P, const double& dx, const double& dy);
void BaricentroPtDbl(const QPointF& P1, const QPointF& P2, QPointF& M);
void BaricentroSegDbl(const QLineF& L, QPointF& M);

// --- Containment and side --------------------------------------------------

// Bounding-box test only (1e-6 margin): the point is not checked to be on L.
bool PtInternoSegDbl(const QPointF& P, const QLineF& L);
bool PtEsternoSegDbl(const QPointF& P, const QLineF& L);
bool PtInternoSegDblInterno(const QPointF& P, const QLineF& L);
// P within eps of the line and, along it, within eps of the segment's stretch.
bool PtInternoSegDblEps(const QPointF& P, const QLineF& L, double eps);
bool PtInternoPoligonoDbl(const QPointF& P, const QPolygonF& poly);
// cross < 0: right in a y-up frame, left as seen on the sheet.
bool Destra(const QPointF& A, const QPointF& B, const QPointF& P);
bool Destra(const QPointF& P, const QLineF& L);
// cross > 0: right as seen on the sheet.
bool DestrayNeg(const QPointF& A, const QPointF& B, const QPointF& P);
bool isTriangleLeft(const QPointF& A, const QPointF& B, const QPointF& C);
double PosizionePtRettaDbl(const QPointF& P, const QPointF& A, const QPointF& B);
int Segno(double x);
int AssolutoInt(int i);

// --- Angles and polar points -----------------------------------------------

// Direction of P1->P2 in [0, 2pi), growing clockwise as seen on the sheet.
double AngoloRadianti(const QPointF& P1, const QPointF& P2);
// The same with y negated: grows counterclockwise as seen on the sheet.
double AngoloRadiantiyNeg(const QPointF& P1, const QPointF& P2);
double AngoloTrePuntiRad(const QPointF& A, const QPointF& V, const QPointF& B);
double normalizeAngle(double a, double lo, double hi);
// Degrees.
double angleFromTransform(const QTransform& T);
bool areParallel(const QLineF& L1, const QLineF& L2, double tolDeg);
void PtPolareRadDbl(const QPointF& O, const double& dist, const double& angle, QPointF& out);
QVector2D rotateTranslateVector(const QVector2D& V, float a, const QVector2D& T, const QVector2D& S);
// Cyclic 1-based index, one wrap only.
int CalcolaIndice(int i, int d, int n);

// --- Intersections ----------------------------------------------------------

// Crossing of the infinite lines; P untouched when they are parallel.
bool IntersezioneDbl(const QLineF& L1, const QLineF& L2, QPointF& P);
bool IntersezioneDblEsterna(const QLineF& L1, const QLineF& L2, QPointF& P);
bool IntersezioneRettaDbl(const QLineF& L1, const QLineF& L2, QPointF& P);
// False, P untouched, when the lines are within tolDeg of parallel.
bool IntersezioneDblTol(const QLineF& L1, const QLineF& L2, QPointF& P, double tolDeg);
bool IntersezioneRettaDblTol(const QLineF& L1, const QLineF& L2, QPointF& P, double tolDeg);
bool FindLineCircleIntersections(double cx, double cy, double r, const QPointF& P1, const QPointF& P2,
                                 QPointF& o1, QPointF& o2);
QList<QPointF> FindSegmentCircleIntersections(double cx, double cy, double r, const QPointF& P1,
                                              const QPointF& P2);

// --- Constructions ----------------------------------------------------------

// A 1 km segment from P, square to L (direction + pi/2).
void RettaPerpendicolareDbl(const QPointF& P, const QLineF& L, QLineF& out);
// A positive dist puts the parallel on the side where Destra holds.
void RettaParallelaDbl(const QPointF& A, const QPointF& B, const double& dist, QPointF& o1, QPointF& o2);
// The two faces of an axis: E2 along it on the Destra side, E1 back on the other.
void BordiParalleliDbl(const QLineF& L, const double& width, QLineF& E1, QLineF& E2);
// Mode 0 shifts to the Destra side, mode 2 to the other and reverses the
// line, any other mode leaves it.
void AggiustaAsseMuro(QPointF& P1, QPointF& P2, short mode, const double& d);
void RiduciEspandiLinea(QLineF& L, double delta);
QLineF create_line_from_bisector(const QPointF& A, const QPointF& V, const QPointF& C);
// 0: a ray from the corner on the side lato; 1 or 2: the midline of two
// parallel edges running the same or opposite ways.
int BisettricePosyNeg(const QLineF& L1, const QLineF& L2, QLineF& out, bool lato);
// Both lines taken with their ends ordered. 0: bis is a 1000 cm ray from
// their crossing along one of the two bisectors; 1 or 2: parallel lines
// running the same or opposite ways, bis the midline between them, from the
// middle of their first ends to the middle of their second ends.
short BisettricePosOld(QLineF seg1, QLineF seg2, QLineF& bis);

// --- Polygons: offset, clean-up, comparison ---------------------------------

class CTipoSegRec;
class QByteArray;
class QImage;

// Offsets the first n vertices (all for n = -1) by dist: a positive dist
// always grows the outline, a negative one shrinks it, whatever its sense.
// aperto: the ends are offset square to their own edges and no closing edge
// is considered. Coincident consecutive vertices refuse the operation; a
// corner between parallel edges keeps its vertex. Both are told to the user.
void RiduciEspandiPoly(QPolygonF& poly, double dist, bool aperto, int n);
// How an offset went: done, refused for coincident consecutive vertices (the
// outline unchanged), or done with a corner kept between parallel edges.
enum EsitoRiduciEspandi { kOffsetFatto = 0, kOffsetVerticiCoincidenti, kOffsetBordiParalleli };
// The same offset, telling no one: for the builders that never speak to the
// user.
EsitoRiduciEspandi RiduciEspandiPolyMuto(QPolygonF& poly, double dist, bool aperto, int n);
// The closed contour offset by dist as RiduciEspandiPoly grows or shrinks
// it, but always into simple outlines: one, several where the shape splits
// (a gap it encloses runs the other way), none where it vanishes. While the
// crossings of the shifted edges give that outline they are kept, and
// corrispondenti tells that each vertex moved in its place. The refusal and
// the parallel edges are told as RiduciEspandiPoly tells them.
QList<QPolygonF> RiduciEspandiContorno(const QPolygonF& contour, double dist, bool& corrispondenti);
// Removes vertices on the line of their neighbours (heights included),
// repeated vertices and a last vertex that repeats the first, together with
// their entries in z. aperto: an open outline keeps its two ends, and its
// first vertex is no neighbour of its last.
void eliminaPuntiSuperflui(QPolygonF& poly, QVector<double>& z, bool aperto = false);
// The segments have the same ends in the scene within tol, either way round.
bool SegmentiUgualiDblParam(CTipoSegRec* s1, CTipoSegRec* s2, double tol);
// Same vertices at the same indices.
bool polyEqual(const QPolygonF& a, const QPolygonF& b);
// Edges (the closing one included) that the line crosses within both.
int numeroIntersezioni(const QPolygonF& poly, const QLineF& line);
// Vertices of a room outline whose angle is below angLim and at most angMax
// degrees; vertices within d of a neighbour are skipped.
QVector<QPointF> extractRoomCorners(const QPolygonF& poly, double angMax, double angLim, double d);
// MD5 of format, size and pixel bytes; empty for a null image.
QByteArray calculateImageHash(const QImage& image);
bool areImagesEqual(const QImage& a, const QImage& b);
