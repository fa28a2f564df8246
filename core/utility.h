#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

// Geometry helpers
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <QVector3D>

#include "core/globaliunit.h"

class CTipoMateriale;
class MainWindow;
class QComboBox;
class QGraphicsItem;
class QGraphicsView;
class QPainter;
class Scene;
namespace Ogre {
class AxisAlignedBox;
}

// The program's toolbox: static helpers only. It is a QObject solely so that
// its user texts are translated in the context "utility"; never instantiate it.
class utility : public QObject
{
    Q_OBJECT

public:
    utility() = delete;

    // Messages
    static void alertMessage(const QString& message);
    static bool alertUndoRedo(const QString& informative = QString());

    // Files and folders
    static bool fileExists(const QString& path);
    static bool directoryExists(const QString& path);
    static QString createNewFilePath(const QString& referenceFile, const QString& newFileName);
    static QString getResoucesFolderMac();
    static void addPreferredUrl(QList<QUrl>& sidebarUrls, const QString& filePath);
    static QString extractBeforeLastDot(const QString& path);
    // Copies the file at path into its rotating backup set before it is
    // overwritten; keeps at most maxBackup copies (0: no backups).
    static bool createBackupFile(QString backupFolder, QString path, short maxBackup);
    // The folder that holds the backups of the document at path.
    static QString backupFolderOf(const QString& backupFolder, const QString& path);

    // Text
    static void FormattaStringa(int width, QString& text, bool leftAligned);
    static void TroncaStringa(QString& text, int maxChars);
    static QString removeSpecialCharacters(const QString& text);
    static QString extractStringBetween(const QString& text, QChar start, QChar end);

    // Platform and widgets
    // Memory of this process and of the system, on the debug output.
    static void printMemoryUsage();
    static void printAvailableMemory();
    // Segment terminators: the kinds a segment end can carry, and the
    // removal of every other kind's marker from the drawing.
    static bool checkTerminatorSeg(MarkerType kind);
    // Row of a kind in the terminator combo boxes; 0 ("Nessuno") for kinds
    // they do not list.
    static int getIndexFromterminator(MarkerType kind);
    static int checkTerminator(Scene* scene);
    static bool isRunningWithRosetta();
    static void setComboBoxItemEnabled(QComboBox* comboBox, int row, bool enabled);
    static unsigned getProcessIdsByProcessName(const char* name, QStringList& out);

    // Materials: a new neutral material owned by win ("Materiale base").
    static CTipoMateriale* materialeNeutro(MainWindow* win);

    // Numbers
    static int minutiToMillisecondi(int minutes);
    static int millisecondiToMinuti(int milliseconds);
    static bool myFuzzyCompare(double a, double b, double precision = 1e-6);
    static bool myFuzziComparePointF(const QPointF& a, const QPointF& b);
    static void OrdinaVettoreDbl(QVector<double>& values, int count);
    static void QuickSortDbl(QVector<double>& values, int first, int last);

    // ------------------------------------------------------------------
    // Point, line and transform geometry (utility_geometry.cpp).
    // Scene centimetres, y pointing down; angles in radians.

    // Points and directions
    static void PtPolareRadDbl(QPointF origin, const double& distance, const double& angle, QPointF& out);
    // Difference in double precision, its length in single precision.
    static double DistanzaPtPtDbl(QPointF p1, QPointF p2);
    // The point constrained to the nearer of the two perpendicular axes
    // through reference at the given angle (a tie goes to the second axis).
    static QPointF VincolaPunto(QPointF reference, const double& angle, QPointF point);
    static QPointF findOrthogonalPoint(QLineF line, QPointF end, QPointF start);
    static QPointF findParallePoint(QLineF line, QPointF end, QPointF start);
    // 100 units from centre at azimuth theta and elevation gamma (y up).
    static QVector3D calculateDirection(QVector3D centre, float theta, float gamma);

    // Lines
    static void swapLine(QLineF& line);
    static QLineF mapToSceneLine(QLineF line, QGraphicsItem* item);
    static QLineF mapFromSceneLine(QLineF line, QGraphicsItem* item);
    static QLineF mapToParentLine(QLineF line, QGraphicsItem* item);
    static QLineF mapFromParentLine(QLineF line, QGraphicsItem* item);
    static QLineF orthogonalSegment(const QLineF& segment, const QPointF& p);
    static bool comparePointFuzzy(QPointF a, QPointF b);
    static void SetSeg2PtDbl(QLineF& line, QPointF p1, QPointF p2);

    // Projections and distances
    static QPointF IntersectPerp(QLineF segment, QPointF point);
    static QPointF orthogonalProjection(const QLineF& segment, const QPointF& p);
    static double distancePointToLine(const QPointF& point, const QLineF& line);
    static double pointToSegmentProjection(const QPointF& p, const QPointF& a, const QPointF& b,
                                           QPointF& projection);
    static ClosestEdgeResult closestEdgeWithinTolerance(const QPolygonF& polygon, const QPointF& p,
                                                        double tolerance, bool closed);
    static float shortest_distance(float x, float y, float z, float a, float b, float c, float d);
    // Outline in scene coordinates: area (always as closed, absolute),
    // centroid, perimeter (closing edge included) and length (closing edge
    // only when closed); clockwise when the signed area is 0 or more. An
    // empty polygon leaves the outputs untouched.
    static void areaPerimetro(const QPolygonF& polygon, bool closed, bool& clockwise, QPointF& centroid,
                              double& area, double& perimeter, double& length);
    static double angolo2punti(QPointF p1, QPointF p2);
    // The rotation (as QTransform::rotate takes it) that lays a text along a
    // line of that angle (QLineF::angle), reading left to right.
    static qreal readableAngle(qreal a);
    static float getTriangleArea(const QVector3D& a, const QVector3D& b, const QVector3D& c);

    // Tolerances and circles
    static double pixelToSceneTolerance(QGraphicsView* view, int pixels);
    static bool isPointOnCircumference(const QPointF& centre, double radius, const QPointF& point,
                                       double tolerance);
    static QPointF closestCircleSegmentIntersection(const QPointF& centre, double radius,
                                                    const QPointF& start, const QPointF& end);

    // Transforms
    static void scaleTrasformazione(QTransform transform, double& scaleX, double& scaleY);
    static bool transformHasNaN(const QTransform& transform);
    static QTransform sanitizeTransform(const QTransform& transform);
    static void recalculateGeometry(QGraphicsItem* item);

    // 3D boxes (y is the height)
    static QRectF projectToZ0(const Ogre::AxisAlignedBox& box);
    static void normalizeAxisAlignedBox(Ogre::AxisAlignedBox& box);

    // Painting
    // Parallel lines spacing apart at angle (radians), shifted by offset,
    // clipped to the outline, in the painter's pen. A dash length other than
    // 0 keeps the dashes of all lines in step.
    static void Hatch_Poligon(QPainter& painter, QPolygonF& outline, double spacing, double offset,
                              double dash, double angle);
};
