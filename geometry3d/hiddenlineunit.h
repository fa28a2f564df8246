#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include <QPointF>
#include <QVector>
#include <QtGlobal>

#include "geometry3d/gpc.h"
#include "geometry3d/parametrivr.h"

class Documento;
class QDataStream;
class QGraphicsScene;
class QVector3D;
struct tipoPolyRec;

// The hidden-line removal and its vector view. A HiddenLineUnit is the
// context of one document's removals: the model, the removal's lists and
// the view they leave, which the document carries so an opened document
// shows its vector view without recomputing it. Each step is one of its
// member functions, so two units run side by side.

// One section segment, cut from a face.
struct tipoSeg
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    qint32 tag = -1;
    qint32 floor = 0;
    float colour[4] = {0, 0, 0, 1};
    qint32 reserved = 0; // the face's attribute
};

// The eye of the removal's side tests, far along +z.
constexpr double eye1[3] = {0, 0, 9999999};

// The user's options of face building and removal (parametriVR()).
void defaultParametriVR();
double getMinValue();
void setMinValue(double area);
// The planarity tolerance (cm) of face building and hidden-line removal.
double getplanarTol();
void setplanarTol(double tolerance);
double getAngleUnion();
void setAngleUnion(double degrees);
double gettolUnionX();
void settolUnionX(double tolerance);
double gettolUnionY();
void settolUnionY(double tolerance);
double gettolUnionZ();
void settolUnionZ(double tolerance);
bool getRealUnion();
void setRealUnion(bool on);

// --- candidate grid (hiddenlineunit_griglia.cpp)
// Per face and grid: how many cells it went into and the first of them.
struct polAttributeSchema2Struct
{
    qint32 count = 0;
    qint32 first = 0;
};
// Orders of two faces by one side of their boxes, as the sorted lists have
// them.
int compareZmax(const gpc_polygon& a, const gpc_polygon& b);
int compareXmin(const gpc_polygon& a, const gpc_polygon& b);
int compareYmin(const gpc_polygon& a, const gpc_polygon& b);
int compareXmax(const gpc_polygon& a, const gpc_polygon& b);
int compareYmax(const gpc_polygon& a, const gpc_polygon& b);
// The leading run of an order whose faces pass the key.
int getIndexXMin(const qint32* order, const gpc_polygon* faces, double key, int last);
int getIndexYMin(const qint32* order, const gpc_polygon* faces, double key, int last);
int getIndexXMax(const qint32* order, const gpc_polygon* faces, double key, int last);
int getIndexYMax(const qint32* order, const gpc_polygon* faces, double key, int last);
int getIndexZMax(const qint32* order, const gpc_polygon* faces, double key, int last);

struct StructLista
{
    qint32 value = 0;
    StructLista* next = nullptr;
};
void InitLista(StructLista** list);
// The value the link points to, the link moved on; -1 at the end.
qint32 GetIteratorLista(StructLista*** link);
void libera_lista(StructLista** list);

// --- model preparation (hiddenlineunit_modello.cpp)
// Every vertex through the matrix, divided by w.
void makePolfromMatrix(gpc_polygon* polygon, const double m[4][4]);
// The clipping planes in view space: negative inside.
plane getPlaneFront(const Documento* document);
plane getPlaneLeft(const Documento* document);
plane getPlaneRight(const Documento* document);
plane getPlaneBottom(const Documento* document);
plane getPlaneTop(const Documento* document);

// --- face joining helpers (hiddenlineunit_giunzione.cpp)
// One plane within the union angle, one colour.
bool testSamePlane(const gpc_polygon* a, const gpc_polygon* b);
bool expandPolygon(const gpc_polygon* a, const gpc_polygon* b, int contourOfA, int i, int j, double* x,
                   double* y, double* z, int contourOfB);
// Calls unisci on index and every piece reached from it through neighbours
// not yet visited, depth first.
void visitaGruppo(int index, StructLista** neighbours, short* visited, const std::function<void(int)>& unisci);
// Small corners, spikes and doubled points of a drawing-plane polygon.
void cleanPolygon2D(gpc_polygon* polygon);

// --- section outlines (hiddenlineunit_sezioni.cpp)
// The join tolerance of two segments: a tenth of the shorter one's length
// below 1, else 1.
double isJoined(const tipoSeg& a, const tipoSeg& b);
bool isPoint2DEqual(double x1, double y1, double x2, double y2, double tolerance);
// Whether the chain closes on its first point with the segment just taken.
bool closingTest(const tipoSeg& first, const tipoSeg& appended);
void SwapSeg(tipoSeg* segment);
void removeObjectAtIndex(tipoSeg* segments, int count, int index);
// The segments of the tag first, in their order, by swaps.
void headGroup(tipoSeg* segments, int count, qint32 tag);

// For every face, in ascending order, the faces after or before it whose
// boxes come within margin on x and y: the pairs an every-pair walk would
// not throw out at once.
class VicinatoFacce
{
public:
    VicinatoFacce(const gpc_polygon* faces, qint32 count, double margin);
    // The candidates of face, ascending, itself left out.
    const std::vector<qint32>& vicine(qint32 face);

private:
    const gpc_polygon* m_faces;
    qint32 m_count;
    double m_margin;
    double m_cell = 1;
    bool m_grid = false;
    std::unordered_map<qint64, std::vector<qint32>> m_cells;
    std::vector<qint32> m_found;
    std::vector<qint32> m_seen;
};

class HiddenLineUnit
{
public:
    HiddenLineUnit() = default;
    ~HiddenLineUnit();
    HiddenLineUnit(const HiddenLineUnit&) = delete;
    HiddenLineUnit& operator=(const HiddenLineUnit&) = delete;

    // The document's own, made at the first call and gone with it.
    static HiddenLineUnit& di(const Documento* document);

    // The state of a first run: the user's defaults, no lists, a model to
    // build.
    void initGlobalVR();

    // Release the model and view lists; every count 0, a full rebuild
    // requested. Both refuse (false) while a run lasts, as do createModel and
    // loadVR: a run lets events through to repaint its progress, and they
    // must not free the lists it is working on.
    bool deinitializeModel();
    bool deinitializeView();
    // Frees the section outlines and the joined ones.
    void resetSez();

    // --- a run (hiddenlineunit_modello.cpp)
    // True while a run lets events through: whatever asks now comes from
    // outside the run and must leave its lists alone.
    bool hiddenLineRunning() const;
    // The run's own pause for repaints and input; see hiddenLineRunning.
    void hiddenLineProcessEvents();
    // What a run's entry does when memory ran out: the lists go, the user is
    // told "Memoria insufficiente per la vista vettoriale".
    void hiddenLineOutOfMemory();
    // Test seam: the allocation of the run's own lists, cells and vertices
    // numbered after (counting from 1) fails as if memory ran out; -1 never.
    void hiddenLineFailAllocationAfter(int allocations);
    // Test seam: a face's candidates found by a scan of every face of the
    // model, where they are asked of the index of the faces that may still
    // hide others.
    void hiddenLinePlainScan(bool on);
    // How many face against occluder comparisons the last removal made.
    long hiddenLineComparisons() const { return m_comparisons; }
    // Throws std::bad_alloc when the seam says this allocation fails.
    void hiddenLineAllocation();

    // --- model preparation, view transform and clipping (hiddenlineunit_modello.cpp)
    // The faces of the floors shown in 3D, in the camera's view, cut at its
    // near plane. False when refused (a run is going, no camera) or when
    // memory ran out; the document is left as it was in every case.
    bool createModel(Documento* document);
    // Appends the faces of one floor to the model list; *count, the
    // polygons stored so far, is advanced. Throws std::bad_alloc when memory
    // runs out.
    void CreateListFace(const QVector<tipoPolyRec>* faces, int* count, int floorIndex, Documento* document);
    void gluLookAtVR(double eyeX, double eyeY, double eyeZ, double centerX, double centerY, double centerZ,
                     double upX, double upY, double upZ, const Documento* document);
    // View transform, the cut at the near plane and, in central projection,
    // the sides.
    void clipping(Documento* document);
    // Keeps the part of the polygon on the negative side of the plane; true
    // when it was cut in two. Throws std::bad_alloc when memory runs out.
    bool clipingfromPlane(gpc_polygon* polygon, const plane& cut);
    // Appends to the segment list the polygon's edges lying in the plane.
    void findSegmentBelongPlane(const gpc_polygon* polygon, const plane& cut, const Documento* document);
    // The document whose camera the depth tolerances go by: none in parallel
    // projection, where depths compare as they are.
    const Documento* depthDocument(const Documento* document) const
    {
        return perspectiveOn ? document : nullptr;
    }

    // --- candidate grid (hiddenlineunit_griglia.cpp)
    // The faces of order by one side of their boxes, ascending or not,
    // stable; throws std::bad_alloc when its work buffer cannot be had.
    void mergeSortOrder(qint32* order, int count, double gpc_polygon::*side, bool ascending);
    // The five orders sorted, the three grids over every face of the model.
    // Throws std::bad_alloc when memory runs out; freeScheme cleans up then.
    void buildScheme();
    void freeScheme();
    // Enters every face into one grid, whose cells are empty, each cell's
    // list made at the room adding them one by one would reach. Throws
    // std::bad_alloc when a list cannot be had.
    void createScheme(int count, qint32** grid, int size, double minX, double maxX, double minY, double maxY,
                      gpc_polygon* faces, polAttributeSchema2Struct* entries);
    int getValueSchema1(int face) const;
    int getValueSchema2(int face) const;
    int getValueSchema3(int face) const;
    // The candidates that may hide the face; 0 when none can.
    int pickScheme(int face);
    gpc_polygon* getPolFromScheme(int j, int face);
    // The face indices getPolFromScheme walks, j after j; null for no set.
    const qint32* candidateIndices(int face) const;
    // Null, with the list left as it was, when it cannot grow.
    qint32* addElem(qint32* list, qint32 value);
    // A link to value at the head of the list; throws std::bad_alloc when
    // it cannot be had.
    StructLista* InserisciTestaLista(StructLista** list, qint32 value);

    // --- face joining (hiddenlineunit_unione.cpp)
    // Model and removal as requested, then the pieces of one plane and one
    // colour that share edges united into pListPolDrawSmall (with the union
    // option on) and the shared edges hidden. Refused while a run lets
    // events through; out of memory the user is told and the view falls
    // back to the removal's result.
    void joinFace(Documento* window);
    // Frees the joined faces.
    void resetUF();
    // Wireframe state with every step requested.
    void setwire();
    // The vector view's progress bar to value, events let through once, when
    // the value changed.
    void ScriviPrompt2(Documento* window, int value);

    // --- face joining helpers (hiddenlineunit_giunzione.cpp)
    // Whether they share an edge, marked hidden on both; with fix a joining
    // point goes into a. Throws std::bad_alloc when a cannot grow.
    bool verifyAdjacent(gpc_polygon* a, gpc_polygon* b, bool fix, const Documento* document);
    // The visible pieces cleaned and given each other's T-junctions. Throws
    // std::bad_alloc when memory runs out.
    void checkPolygons(const Documento* document);
    // The group of index, depth first along the neighbour lists, united into
    // pListPolDrawSmall at nPolDrawSmall; first says the next piece opens it.
    void vProf(int index, StructLista** neighbours, short* visited, short* first);
    void unionintoSmall(int index, short* first);
    // Joins piece into joined (a copy of it when first is set, which it
    // clears); a failed union throws bad_alloc.
    void uniscePezzo(gpc_polygon* joined, gpc_polygon* piece, short* first);

    // --- section outlines (hiddenlineunit_sezioni.cpp)
    // Chains the segments (reordered, consumed) into closed outlines
    // appended to pListPolSez and open lines appended to advancedLines,
    // whose rooms the caller has made. Throws std::bad_alloc when memory
    // runs out.
    void makePolygonFromListSegment(tipoSeg* segments, int n);
    void makePolygonFromSortedList(const tipoSeg* chain, int k);
    // pListPolSezSmall: one outline per group of overlapping or touching
    // outlines. Throws std::bad_alloc when memory runs out.
    void unionPolSez(const Documento* document);
    void checkPolygonsSez(const Documento* document);
    void vProfSez(int index, StructLista** neighbours, short* visited, short* first);
    void unionintoSmallSez(int index, short* first);

    // --- the removal pass (hiddenlineunit_rimozione.cpp)
    // True only for a model without faces. False when refused, when the
    // previous result stands, after a pass, and when memory ran out (the
    // user is told and the view's lists are left empty).
    bool startRemoval(Documento* document);
    // pListInit becomes a copy of pListPolDraw; false when memory ran out.
    bool duplicateList();

    // --- the vector view's drawing (hiddenlineunit_disegno.cpp)
    // The last run's result into the vector scene, by removeOK.
    void drawRect(Documento* document);
    void drawSegment(Documento* document);
    void drawSezSmall(Documento* document);

    // --- snapping and the 3D marker of the vector view (hiddenlineunit_aggancio.cpp)
    // Snaps p, a point of the vector scene, to a vertex the view shows,
    // within the snap distance of the scene's first view: x, y become the
    // vertex.
    bool testMousePoint(const QPointF& p, double& x, double& y, Documento* window,
                        const QGraphicsScene* scene);
    // The section areas' vertices, then the open section lines' ends; the
    // tolerance is the snap distance over scale.
    bool ctrlSezSmall(const QPointF& p, double& x, double& y, Documento* window, double scale);
    // The section segments' ends.
    bool ctrlSez(const QPointF& p, double& x, double& y, Documento* window, double scale);
    // A red dot in the vector scene where the view shows the 3D point.
    void addPoint(const QVector3D& p, Documento* window);

    void saveSez(QDataStream& out);
    void loadSez(QDataStream& in);
    void saveVR(Documento* window, QDataStream& out);
    void loadVR(QDataStream& in, Documento* window);

    // 0 model only, 1 hidden faces removed, 2 faces joined.
    qint16 removeOK = 0;
    bool viewOnlySez = false;
    double scalaView = 1;
    float trasX = 0;
    float trasY = 0;
    // In state 2, whether the view holds the joined faces (true) or only the
    // removal's pieces: the option when the joining ran, or what a stored
    // view says; the option itself is the user's alone.
    bool viewJoined = true;
    bool perspectiveOn = true;
    bool forceCreateModel = true;
    bool forceRemoval = false;
    bool forceUnion = false;

    gpc_polygon* pListPolygonStart = nullptr;
    qint32 nTotPoly = 0;
    gpc_polygon* pListPolDraw = nullptr;
    qint32 nPolDraw = 0;
    gpc_polygon* pListInit = nullptr;
    qint32 nPolDrawInit = 0;
    gpc_polygon* pListPolDrawSmall = nullptr;
    qint32 nPolDrawSmall = 0;
    gpc_polygon* pListPolSezSmall = nullptr;
    qint32 nTotPolSezSmall = 0;
    tipoSeg* listSegm = nullptr;
    qint32 nTotSegSez = 0;
    // Room of listSegm, in records.
    qint32 memSegAlloc = 0;
    gpc_polygon* pListPolSez = nullptr;
    qint32 nTotPolSez = 0;
    // The view matrix and the central projection part, row after row, for
    // column vectors (x, y, z, 1).
    double parallel[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    double onlyPers[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    // The plane the clipping cuts with at the moment.
    plane planeClip{};
    // Shared edges for which no joining point was found.
    int failAdj = 0;
    // Face indices sorted by one side of the faces' boxes each.
    qint32* ordZ = nullptr;
    qint32* ordXLeft = nullptr;
    qint32* ordYTop = nullptr;
    qint32* ordXRight = nullptr;
    qint32* ordYBottom = nullptr;
    // A cell list: count, capacity (header included), then the items.
    qint32** pSchema1 = nullptr;
    qint32** pSchema2 = nullptr;
    qint32** pSchema3 = nullptr;
    int sizeSchema1 = 0;
    int sizeSchema2 = 0;
    int sizeSchema3 = 0;
    polAttributeSchema2Struct* polAttributeSchema1 = nullptr;
    polAttributeSchema2Struct* polAttributeSchema2 = nullptr;
    polAttributeSchema2Struct* polAttributeSchema3 = nullptr;
    // 0 ordZ, 1 ordXLeft, 2 ordYTop, 3 ordXRight, 4 ordYBottom, 5-7 grids 1-3.
    int pickSchema = 0;
    // Open section chains, their segments one after the other.
    tipoSeg* advancedLines = nullptr;
    qint32 lastObjAdvancedLines = 0;
    // The cloud points drawn near the section plane and their depths.
    QVector<QPointF> listSectionPointsCloud;
    QVector<float> listSectionPointsCloudZ;

private:
    friend class HiddenLineRun;
    struct PassWork;

    void freeModelList();
    void growSegments();
    bool readView(QDataStream& in);
    void removeHidden(Documento* document, PassWork& work);
    void buildSections(const Documento* document);
    void markSharedEdges(const Documento* document);
    void joinPieces(Documento* window);
    void cleanJoined(Documento* window);
    void markSeams(Documento* window);
    void appendOpenLine(const std::vector<tipoSeg>& chain);
    void drawModel(QGraphicsScene* scene);
    void drawCloudPoints(Documento* document, QGraphicsScene* scene);

    bool m_running = false;
    // Runs within a run: a refresh holds the flag over its steps.
    int m_depth = 0;
    // Above 0 while a run lets events through: a caller now comes from outside.
    int m_inEvents = 0;
    int m_failAfter = -1;
    // Records the model list has room for; nTotPoly is set at the end of a run.
    int m_modelRoom = 0;
    bool m_plainScan = false;
    long m_comparisons = 0;
};

// Marks a run of a unit for its lifetime; active() is false when called
// from an event a run let through, and then nothing may be touched. Taken
// again by the run's own steps, it nests: a refresh holds it over model,
// removal and joining.
class HiddenLineRun
{
public:
    explicit HiddenLineRun(HiddenLineUnit& unit);
    ~HiddenLineRun();
    HiddenLineRun(const HiddenLineRun&) = delete;
    HiddenLineRun& operator=(const HiddenLineRun&) = delete;
    bool active() const { return m_active; }

private:
    HiddenLineUnit& m_unit;
    bool m_active = false;
};
