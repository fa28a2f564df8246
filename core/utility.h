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

#include <functional>
#include <vector>

#include <OgrePrerequisites.h>

#include "core/globaliunit.h"

class CTipoLucRec;
class CTipoLuceRec;
class CTipoMateriale;
class CTipoMeshRec;
class CTipoSegRec;
class CTipoSolSpezRec;
class Documento;
class QPainterPath;
class QTableWidget;
class QTextLayout;
class QLineFEx;
class CSpessoreLinee;
class QComboBox;
class QGraphicsEllipseItem;
class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsPolygonItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsTextItem;
class QImage;
class QSize;
class QPen;
class QGraphicsView;
class QPainter;
class Scene;
class QColor;
class QBitmap;
class QPicture;
class QPixmap;
class QPolygonF;
class QTransform;
class QPoint;
class CTipoPixmapRec;
class QRegion;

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
    // Back to editing the cell of a table whose value was refused, without
    // the table validating the cell it leaves.
    static void riapriCella(QTableWidget* table, int row, int column);

    // The key of the generative image service: the protected store's entry,
    // else the per-user key file when only its owner can read it. Empty
    // when neither gives one. Read each time: nothing keeps it.
    static QString leggiAPIKey();
    // The account of the key in the protected store.
    static const QString& contoChiaveAI();
    // The key file's one string record; empty for a null or cut record, and
    // for a file that is not the user's own or that others may read (then
    // the user is told why).
    static QString leggiFileChiaveAI(const QString& path);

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
    static CTipoMateriale* materialeNeutro(Documento* win);
    // The material of win's list (from slot 1) with this base colour and,
    // when given, this texture image; made and appended when none has them.
    // Takes image in every case: it becomes the new texture's or is
    // deleted. An image names the texture by its text "nametex" (a path).
    static CTipoMateriale* addMaterialIfNotExist(Documento* win, QColor color, QImage* image);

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
    // only when closed). An empty polygon leaves the outputs untouched.
    // Clockwise is meant y up: true when the signed sum of polygonArea is 0
    // or less. An outline of no area takes the mean of its vertices as its
    // centroid.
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

    // Items
    // The toolkit keeps the old rectangle for one within its rounding of
    // it: this one is taken as it is.
    static void setRectEsatto(QGraphicsRectItem* item, const QRectF& rect);
    // Puts copy, a clone of original, under floor where original shows in
    // the scene: every transform between them (the original's own, those of
    // the drawings and objects holding it, shear included) goes into the
    // copy's position and transform.
    static void collocaNelPiano(QGraphicsItem* copy, const QGraphicsItem* original, QGraphicsItem* floor);

    // 3D boxes (y is the height)
    static QRectF projectToZ0(const Ogre::AxisAlignedBox& box);
    static void normalizeAxisAlignedBox(Ogre::AxisAlignedBox& box);

    // Painting
    // Parallel lines spacing apart at angle (radians), shifted by offset,
    // clipped to the outline, in the painter's pen. A dash length other than
    // 0 keeps the dashes of all lines in step. The lines over what the
    // device shows are counted first: past a cap, or with a value that is
    // not finite, none is drawn.
    static void Hatch_Poligon(QPainter& painter, QPolygonF& outline, double spacing, double offset,
                              double dash, double angle);
    // Whether some glyph of layout, under transform, is one the toolkit
    // would keep as an image although it is stretched past what its
    // rasteriser can make (it then copies from nothing and crashes): such a
    // text is filled as outlines.
    static bool glifiTroppoStirati(const QTextLayout& layout, const QTransform& transform);
    // Whether transform stretches one way more than another: only then can
    // glyphs be too stretched, and asking costs nothing.
    static bool stiraDiseguale(const QTransform& transform);
    // How far transform stretches a length at most (its larger singular
    // value).
    static qreal stiramento(const QTransform& transform);
    // Where lines drawn now in pen can leave ink, in the painter's current
    // coordinates: the area being painted (the device's, or its repaint's
    // bounds) widened past the pen's reach. Null where lines are to be drawn
    // whole: other engines than the raster one, dashes (their pattern starts
    // at a line's start) or no bounds to go by.
    static QRectF areaLinee(const QPainter& painter, const QPen& pen);
    // pen, or the pen to stroke its lines with faster: on the raster engine,
    // a solid round-capped line at most two pixels wide on the device with
    // a square cap instead. Its caps then reach as far and differ only in a
    // fraction of the corner pixels' ink, and only a square or flat cap
    // takes the engine's line path instead of stroking the line's outline.
    static QPen pennaLinee(const QPainter& painter, const QPen& pen);
    // How far past its points a stroke of pen reaches along either axis, in
    // the pen's units: past half its width at a square cap's corner, and at
    // a miter join as far as the miter's limit lets it.
    static qreal portataTratto(const QPen& pen);
    // Cuts lines to area, a null one leaving them whole; lines outside it
    // leave the list. A line's end inside area is kept exactly.
    static void tagliaLinee(QVector<QLineF>& lines, const QRectF& area);
    static bool tagliaLinea(QLineF& line, const QRectF& area);
    // The outlines of layout's glyphs, at its position moved by offset.
    static void aggiungiContorni(QPainterPath& path, const QTextLayout& layout, const QPointF& offset);

    // ------------------------------------------------------------------
    // Polygon helpers (utility_polygons.cpp; the element conversions in
    // elements/utility_items.cpp). Outlines do not repeat their first
    // vertex; heights run parallel to the vertices.

    // Signed shoelace sum: positive for an outline running clockwise on the
    // sheet (y down), which the names below call counter-clockwise (y up).
    static double polygonArea(const QPolygonF& polygon);
    static bool isCounterClockwise(const QPolygonF& polygon);
    // The turn of the first three vertices only: exact for convex outlines.
    static bool isClockwiseFast(const QPolygonF& polygon);
    static void reversePolygon(QPolygonF& polygon, QVector<double>& heights);
    static void invertPolygon(QPolygonF& polygon);
    static QPolygonF invertOrder(const QPolygonF& polygon);
    // The start moves back one vertex: the second vertex becomes the first.
    static void scorriVerticiMeno(QPolygonF& polygon, QVector<double>& heights);
    static void scorriVerticiMeno(QPolygonF& polygon, QVector<double>& heights,
                                  QVector<double>& otherHeights);
    // n points evenly spaced in vertex parameter (per edge, not by length).
    static QPolygonF changeNVertPolygon(QPolygonF* polygon, int n);

    // Sweeps (core/utility_mitre.cpp; the vertical sweep of a section is
    // CTipoMeshRec::CreaTubaggioVerticale).
    // The crossing in x, y of the line through a and b with the line
    // through c and d, its z the mean of the two lines' z there; false, r
    // untouched, for lines parallel in x, y.
    static bool TrovaIntersezione(const tPunto& a, const tPunto& b, const tPunto& c, const tPunto& d,
                                  tPunto& r);

    // Two collinear lines that touch or overlap within eps become the
    // longest line through their ends.
    static bool unionLines(QLineFEx first, QLineFEx second, QLineFEx& result, double eps);
    static bool unionLines(QLineF first, QLineF second, QLineF& result, double eps);
    // Two lines within maxAngle degrees of parallel that share an end
    // become the line joining their far ends.
    static bool unionAdjoiningLines(QLineFEx first, QLineFEx second, QLineFEx& result, double maxAngle,
                                    double eps);
    static QRectF orientedRectF(QPointF a, QPointF b);
    // The box held inside the int range: rounding a box beyond it (a damaged
    // or far-off element) to whole pixels would overflow.
    static QRectF heldInIntRange(const QRectF& box);
    // The pixels a region covers (its rectangles never overlap).
    static qint64 areaRegione(const QRegion& region);
    // The union of many areas of a view showing shown, taken on a grid of
    // cells past a few hundred: it covers them all, and costs their count.
    static QRegion unioneAree(const std::vector<QRect>& areas, const QRect& shown);
    // The box of an item that has nothing to paint yet: empty, at its place,
    // but never null, which would make the scene repaint everything.
    static QRectF boxWithoutArea(const QPointF& at);
    // Inside some prism: plan (x, z) in its outline, zMin < y < zMax.
    static bool isPointInsidePolygons(const QVector<poly3D>& prisms, const Ogre::Vector3& point);

    // ------------------------------------------------------------------
    // Joining segments and polylines whose ends meet (chains worked out in
    // utility_join.cpp; the elements' side in scene/utility_join_elements.cpp).

    // A loose segment: its ends in scene coordinates with their heights, and
    // its style as a number (equal numbers, equal style).
    struct TrattoDaCongiungere
    {
        QPointF p1, p2;
        double z1 = 0, z2 = 0;
        int gruppo = 0;
    };
    struct SpezzataDaCongiungere
    {
        QPolygonF vertici;
        QVector<double> quote;
        bool chiusa = false;
        int gruppo = 0;
    };
    // One chain: its vertices and heights, the entries it used (the base
    // last) and the entry whose style and parent it takes. For polylines an
    // entry from the count of the given ones on is the chain made that many
    // chains before.
    struct Catena
    {
        QPolygonF vertici;
        QVector<double> quote;
        QVector<int> usati;
        int stile = -1;
    };
    // The chains of successive passes, at most maxCatene (-1: all). Ends meet
    // when strictly closer than tolerance; a segment is met only at a point
    // inside its box.
    static QVector<Catena> catenaTratti(const QVector<TrattoDaCongiungere>& tratti, double tolerance,
                                        bool onlyHomogeneous, int maxCatene = -1);
    static QVector<Catena> catenaSpezzate(const QVector<SpezzataDaCongiungere>& spezzate, double tolerance,
                                          bool onlyHomogeneous, int maxCatene = -1);

    // The joining commands on the selection of the floor's window.
    static bool SubCongiungiSegmentiInSpezzate(CTipoLucRec* floor, bool askParameters, bool onlyHomogeneous);
    static CTipoSolSpezRec* CongiungiSegmentiInSpezzata(bool onlyHomogeneous, double tolerance, short fill,
                                                        QList<CTipoSegRec*>& segments, bool zeroThickness);
    static bool SubCongiungiSpezzate(CTipoLucRec* floor, bool askParameters);
    static CTipoSolSpezRec* CongiungiSpezzate(bool onlyHomogeneous, double tolerance,
                                              QList<CTipoSolSpezRec*>& polylines);
    static bool CongiungiSegmentiESpezzate(CTipoLucRec* floor, bool onlyHomogeneous, double tolerance);
    static bool SubCongiungiSegmentiESpezzate(CTipoLucRec* floor, bool askParameters);

    // ------------------------------------------------------------------
    // Helpers that know the drawing elements.

    // Index of the table's thickness matching a pen's width (screen width
    // times k) or a width in millimetres: the first within eps, else the
    // nearest, the earliest of equals; -1 for a missing or empty table.
    static int indexFromPen(const QPen& pen, QVector<CSpessoreLinee*>* table, qreal k, qreal eps = 0.01);
    static int indexFromMM(qreal mm, QVector<CSpessoreLinee*>* table, qreal eps = 0.01);
    // The unnormalised normal (b - a) x (c - a) of a triangle.
    static QVector3D Q3Point3D_CrossProductTri(QVector3D a, QVector3D b, QVector3D c);
    // A new red material owned by win ("Materiale rosso").
    static CTipoMateriale* materialeRosso(Documento* win);
    // The floor sheet at the top of the item's parents, or null.
    static CTipoLucRec* lucido(QGraphicsItem* item);
    // Whether an item handed over by a guard still lives: callers hold items
    // through guarded pointers, so a freed one arrives as null.
    static bool myGraphicsItemValid(QGraphicsItem* item);
    // The pixels of exactly that colour become transparent.
    static void setTransparentColor(QImage& image, QColor color);
    static void printAxisAlignedBox(const Ogre::AxisAlignedBox& box,
                                    const QString& name = QStringLiteral("Box"));
    // ------------------------------------------------------------------
    // Pixel operations (core/utility_images.cpp); the pictures of drawing
    // items are ImmaginiElementi's (scene/).

    // More pixels than this make no image: half a gibibyte at 4 bytes each.
    static constexpr double kMaxPixelImmagine = 134217728.0;
    // A real size in cm at a drawing scale to pixels at dpi.
    static void calculateDimImage(double dpi, double scale, double& h, double& w);
    // The pixels within tol of colour in red, green and blue become
    // transparent, all others opaque; unchanged when none matches.
    static void creaTrasparenzaImmegine(QImage& image, QColor colour, int tol);
    // The fully transparent pixels take the colour.
    static void coloraTrasparenzaImmegine(QImage& image, QColor colour);
    static void adjustContrast(QImage& image, double factor);
    static QImage changeBrightness(const QImage& image, int offset);
    static bool hasTransparency(const QImage& image);
    // The set bits of the pattern in colour, the rest transparent.
    static QPixmap bitMap2pixMap(QBitmap bitmap, QColor colour);
    // The picture warped so that its corners sit on the polygon's first
    // four vertices, as a new picture on the current floor with a red
    // outline of those four; null when the polygon gives no warp.
    static CTipoPixmapRec* deforma_Immagine_con4punti(CTipoPixmapRec* picture, CTipoSolSpezRec* polygon);
    // Quad-to-quad projective transforms of a picture. scale is not read.
    static QPixmap applyPerspectiveTransform(const QPixmap& pixmap, const QPolygonF& source, const QPolygonF& target,
                                             double scale = 1);
    static QTransform calcPerspectiveTransform(const QPixmap& pixmap, const QPolygonF& source,
                                               const QPolygonF& target, double scale = 1);
    // A new picture beside the old, drawn through the transform onto the
    // polygon's last four vertices; or a copy carrying it as its transform.
    static CTipoPixmapRec* trasformaImmagineProspettica(CTipoPixmapRec* picture, const CTipoSolSpezRec* polygon);
    static CTipoPixmapRec* trasformaPixMapProspettica(CTipoPixmapRec* picture, const CTipoSolSpezRec* polygon);
    static QColor getScrrenColor(QPoint globalPos);
    static QPoint mouseGlobalPos();

    // Plain toolkit items added to a scene to mark points and outlines
    // while tracing (scene/utility_scene.cpp).
    static QGraphicsEllipseItem* addCircleAtScene(QGraphicsScene* scene, QPointF p, qreal radius);
    static QGraphicsEllipseItem* addCircleAtScene(QGraphicsScene* scene, QPointF p);
    static void addRectAtScene(Scene* scene, QRectF r);
    static QGraphicsRectItem* addRectAtScene(QGraphicsScene* scene, QRectF r);
    static QGraphicsPolygonItem* addPolygonAtScene(QGraphicsScene* scene, const QPolygonF& polygon);
    static QGraphicsLineItem* addLineAtScene(QGraphicsScene* scene, QLineF line);
    static QGraphicsTextItem* addTexAtScene(QGraphicsScene* scene, QPointF p, const QString& text);
    // The sun (core/utility_sole.cpp): solar time at a latitude, over a
    // common year of 365 days; no longitude, time zone or refraction.
    // Directions are in the plan's axes: south towards -y, the morning sun
    // on the +x side, the light pointing from the sun down to the origin.
    struct PosizioneSole
    {
        double elevazione = 0; // radians above the horizon
        double azimut = 0;     // radians from south, 0 to pi
        QVector3D direzione;   // from the sun towards the origin
        double orizzontale = 0; // the light's horizontal angle, degrees
        double verticale = 0;   // the light's vertical angle, degrees
    };
    // nord is the plan's north direction in degrees; it turns the horizontal
    // angle only.
    static PosizioneSole posizioneSole(int giorno, double ora, double latitudineRad, double nord);
    // Sunrise and sunset in decimal hours; false on a day without either
    // (polar day or night), which then spans the whole day, 0 to 24.
    static bool albaTramonto(int giorno, double latitudineRad, double& alba, double& tramonto);
    // The light pointed at the sun of that day and hour, at the document's
    // working latitude and north (elements/utility_luce_solare.cpp); a
    // light given no finite hour is left as it is.
    static void calcolaLuceSolare(Documento* win, int numGiorno, double oraDecimale, CTipoLuceRec* laLuce);
    // Sunrise and sunset of the document's day of the year.
    static bool calcolaAlbaTramonto(Documento* win, double& oraAlzata, double& oraTramonto);
    // Calendar and clock: day of the year to day and month index (0 is
    // January) and back; decimal hours to hour and minute, and to "7:5".
    static void GiornoAnnoToGiornoMese(int giornoAnno, int& giorno, int& mese);
    static int GiornoMeseToGiornoAnno(int giorno, int mese);
    static void OraDecToOraMinuto(double oraDec, int& ora, int& minuto);
    static QString OraDecToOraMinutoStr(double oraDec);

    // Films of the 3D view: frames "frame_<n>.png" from 0 in a folder of
    // their own, encoded with ffmpeg (core/utility_filmato.cpp; the steps
    // that open dialogs in app/utility_filmato.cpp).
    // The frame size of a format index of the film dialogs ("480p" is
    // 954 x 480), width and height swapped for a portrait film.
    static QSize dimensioniFilmato(int formato, bool verticale);
    // The folder the proposed video goes to: the first movies folder.
    static QString cartellaFilmati();
    // The image saved under path in the format of its suffix; false, with
    // nothing left behind, for a null image or a failed save.
    static bool writeImageToFile(const QImage& image, const QString& path);
    // True when path is a folder or was made with its missing parents.
    static bool createDirectory(const QString& path);
    // Every plain file directly in the folder deleted; false when the folder
    // is missing or a file stayed.
    static bool removeAllFilesInDirectory(const QString& path);
    // ffmpeg beside the program, else on the search path; empty for none.
    static QString percorsoFFmpeg();
    // Runs ffmpeg from the search path with arguments, its output to the
    // trace; true when it ended by itself with code 0.
    static bool runFFmpeg(const QStringList& arguments);
    // Asks for the video file (proposed first) and encodes the folder's
    // frames at framesPerSecondo, waiting in a box that can cancel it; true
    // when the video was made. Failures are told.
    static bool createVideoFromImages(const QString& cartella, const QString& proposto, Documento* win,
                                      int framesPerSecondo);
    // The walk-through of the 3D view along the selected polygon, or an
    // orbit of the observed point with nothing selected, filmed on demand.
    static void creaFilmato(Documento* win);
};

// Hour and minute to decimal hours; 0 for an hour above 24 or a minute
// above 60 (negative values included).
double OraMinutoToOraDec(short ora, short minuto);

// The list form of the encoder, which no one calls: it encodes nothing
// and writes no file; utility::createVideoFromImages makes the videos.
void createVideoFromImages(const QStringList& immagini, const QString& fileUscita, int frameRate);

