// The model of a hidden-line run: the faces of the floors shown in 3D as
// clipper polygons, seen through the plan camera and cut at its near plane,
// with the cut edges kept as section segments.
#include "geometry3d/hiddenlineunit.h"

#include <QCoreApplication>
#include <QGraphicsItem>

#include <cmath>
#include <new>

#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/cameraitem.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/hiddenlineclean.h"
#include "geometry3d/hiddenlinecompare.h"
#include "geometry3d/hiddenlinekernel.h"
#include "geometry3d/hiddenlinerunsignal.h"
#include "geometry3d/tipopolyrec.h"
#include "styles/ctipomateriale.h"

namespace {

// Builds the polygon list that the removal pass later works on. createModel walks the visible
// floors, CreateListFace turns their faces into world polygons with height on y, gluLookAtVR fills
// the matrices parallel and onlyPers, and clipping applies them in place; clipping reads both
// matrices, so it must come last. A HiddenLineRun marks the whole build as running, and a second
// build asked for from an event processed meanwhile is refused. Allocation failures travel as
// std::bad_alloc up to createModel, which empties the model and tells the user.
constexpr double kSide = 1e-4;

} // namespace

// Walks the allocated room, not the count of stored faces. This works because CreateListFace
// zeroes the slots it has not filled yet.
void HiddenLineUnit::freeModelList()
{
    for (int i = 0; pListPolygonStart && i < m_modelRoom; ++i)
        gpc_free_polygon(&pListPolygonStart[i]);
    delete[] pListPolygonStart;
    pListPolygonStart = nullptr;
    m_modelRoom = 0;
}

namespace {

// The face switches of the document, all on for a run and back afterwards.
class FaceSwitches
{
public:
    // The old values are read in the initialiser list, before the body overwrites them. The
    // destructor puts them back on a thrown bad_alloc too.
    explicit FaceSwitches(Documento* document)
        : m_document(document), m_sol(document->gPOX.SFancheSol), m_obj(document->gPOX.SFancheObj),
          m_walls(document->gPOX.SFancheInfSupMuri)
    {
        document->gPOX.SFancheSol = true;
        document->gPOX.SFancheObj = true;
        document->gPOX.SFancheInfSupMuri = true;
    }
    ~FaceSwitches()
    {
        m_document->gPOX.SFancheSol = m_sol;
        m_document->gPOX.SFancheObj = m_obj;
        m_document->gPOX.SFancheInfSupMuri = m_walls;
    }
    FaceSwitches(const FaceSwitches&) = delete;
    FaceSwitches& operator=(const FaceSwitches&) = delete;

private:
    Documento* m_document;
    bool m_sol, m_obj, m_walls;
};

const cameraItem* cameraOf(const Documento* document)
{
    return document ? document->mycamera : nullptr;
}

// The camera angle is the full field in degrees, so it is halved and turned into radians. Without
// a camera 60 is used: tan 30° = 0.577.
double tanHalfField(const Documento* document)
{
    const cameraItem* camera = cameraOf(document);
    const double field = camera ? camera->angoloCampo() : 60;
    return std::tan(field / 2 * 0.017453292519943295);
}

double nearOf(const Documento* document)
{
    const cameraItem* camera = cameraOf(document);
    return camera ? camera->distanzaMinima() : 5;
}

// Multiplies as a column vector and divides by w. With parallel w stays 1; with onlyPers w is -z,
// so points must already lie in front of the eye.
void transformPoint(const double m[4][4], double& x, double& y, double& z)
{
    const double v[4] = {x, y, z, 1};
    double out[4];
    dMultMatVec_4x4(m, v, out);
    x = out[0] / out[3];
    y = out[1] / out[3];
    z = out[2] / out[3];
}

} // namespace

// Doubles the room, say 1000 to 2000. The old list is deleted only after the copy, so a failed
// allocation leaves it whole.
void HiddenLineUnit::growSegments()
{
    hiddenLineAllocation();
    const qint32 room = memSegAlloc * 2;
    auto* grown = new tipoSeg[std::size_t(room)];
    for (qint32 i = 0; i < nTotSegSez; ++i)
        grown[i] = listSegm[i];
    delete[] listSegm;
    listSegm = grown;
    memSegAlloc = room;
}

namespace {

// Positive is outside. A point exactly on a side plane counts as inside.
bool insideSides(double x, double y, double z, const plane sides[4])
{
    for (int k = 0; k < 4; ++k)
        if (evalPlane(sides[k], x, y, z) > 0)
            return false;
    return true;
}

} // namespace

// True only while the run is letting events through. The run's own code gets false, so it may call
// guarded methods itself.
bool HiddenLineUnit::hiddenLineRunning() const
{
    return m_running && m_inEvents > 0;
}

// m_inEvents is a counter because event processing can nest; the inner return must not end the
// outer one's protection.
void HiddenLineUnit::hiddenLineProcessEvents()
{
    ++m_inEvents;
    QCoreApplication::processEvents();
    --m_inEvents;
}

HiddenLineRun::HiddenLineRun(HiddenLineUnit& unit)
    : m_unit(unit)
{
    // Called from an event the run let through: refused. Called by the run's
    // own code: one more step of it.
    if (m_unit.m_running && m_unit.m_inEvents > 0)
        return;
    m_active = true;
    // Only the outermost step raises the flag and sends the signal; a step inside it just takes
    // the depth from 1 to 2.
    if (m_unit.m_depth++ > 0)
        return;
    m_unit.m_running = true;
    emit HiddenLineRunSignal::instance()->runningChanged(true);
}

HiddenLineRun::~HiddenLineRun()
{
    // A refused object must not touch the depth, so m_active is tested first and the decrement is
    // skipped for it.
    if (!m_active || --m_unit.m_depth > 0)
        return;
    m_unit.m_running = false;
    emit HiddenLineRunSignal::instance()->runningChanged(false);
}

// With 3, the third call of hiddenLineAllocation from here throws; 0 and 1 both make the next one
// throw. A negative value switches the countdown off.
void HiddenLineUnit::hiddenLineFailAllocationAfter(int allocations)
{
    m_failAfter = allocations;
}

// Called just before an allocation, so that the failure paths can be exercised at each one.
void HiddenLineUnit::hiddenLineAllocation()
{
    if (m_failAfter < 0)
        return;
    if (--m_failAfter <= 0) {
        // Switched off before throwing, so it fails once and later allocations go through.
        m_failAfter = -1;
        throw std::bad_alloc();
    }
}

void HiddenLineUnit::hiddenLineOutOfMemory()
{
    qCDebug(lcTraccia) << "hidden lines: out of memory, the run is given up";
    // The message box runs events while the run still holds its lists.
    ++m_inEvents;
    utility::alertMessage(QCoreApplication::translate("HiddenLine", "Memoria insufficiente per la vista vettoriale"));
    --m_inEvents;
}

// Returns false when refused, without a camera, or out of memory. In the first two cases the
// existing model is left as it was.
bool HiddenLineUnit::createModel(Documento* document)
{
    HiddenLineRun run(*this);
    if (!run.active()) {
        qCDebug(lcTraccia) << "hidden lines: a model is already being built";
        return false;
    }
    const cameraItem* camera = cameraOf(document);
    if (!camera)
        return false;
    trasX = 0;
    trasY = 0;
    int stored = 0;
    try {
        {
            // The switches matter only while the elements are split into faces; the inner block
            // restores them before the ordering and the camera work.
            FaceSwitches switches(document);
            perspectiveOn = camera->tipoproiezione() != 1;
            // The run holds the flag, so the release goes by hand.
            m_running = false;
            deinitializeModel();
            m_running = true;
            m_modelRoom = 0;
            forceCreateModel = false;
            for (int i = 0; i < document->mainHdl.size(); ++i) {
                CTipoLucRec* floor = document->mainHdl.at(i);
                // Null and hidden floors are skipped but still use up an index, so a face's floor
                // number is its place in mainHdl.
                if (floor && floor->pianoVisibileSu3D()) {
                    const QList<QGraphicsItem*> items = document->get3DElementFromList(floor->childItems());
                    QList<CTipiElementi*> elements;
                    for (QGraphicsItem* item : items)
                        if (CTipiElementi* element = CTipiElementi::di(item))
                            elements << element;
                    if (!elements.isEmpty()) {
                        CSpliFace builder(1, false);
                        const QVector<tipoPolyRec>& faces = builder.splitToFace(elements, true);
                        CreateListFace(&faces, &stored, i, document);
                    }
                }
                // The caller's busy bar repaints; the run flag keeps a
                // second run and every reset out meanwhile.
                hiddenLineProcessEvents();
            }
        }
        // Can be less than m_modelRoom, since degenerate faces take up room but are not stored.
        nTotPoly = stored;
        // All five are released and nulled before any is allocated, so if an allocation throws
        // halfway the handler deletes only what exists.
        for (qint32** order : {&ordZ, &ordXLeft, &ordYTop, &ordXRight, &ordYBottom}) {
            delete[] *order;
            *order = nullptr;
        }
        for (qint32** order : {&ordZ, &ordXLeft, &ordYTop, &ordXRight, &ordYBottom}) {
            hiddenLineAllocation();
            *order = new qint32[std::size_t(std::max(nTotPoly, 1))];
            // Each order starts as the identity: three faces give 0, 1, 2.
            for (qint32 k = 0; k < nTotPoly; ++k)
                (*order)[k] = k;
        }
        // The plan's y becomes the world's z, and the camera heights go on the world's y, as
        // CreateListFace lays out the vertices.
        const QPointF p1 = camera->getP1Scene();
        const QPointF p2 = camera->getP2Scene();
        gluLookAtVR(p1.x(), camera->altezzaCamera(), p1.y(), p2.x(), camera->altezzaOsservato(), p2.y(), 0, 1, 0,
                    document);
        clipping(document);
    } catch (const std::bad_alloc&) {
        nTotPoly = 0;
        freeModelList();
        for (qint32** order : {&ordZ, &ordXLeft, &ordYTop, &ordXRight, &ordYBottom}) {
            delete[] *order;
            *order = nullptr;
        }
        m_running = false;
        deinitializeModel();
        // Raised again before the message box: hiddenLineRunning needs this flag as well as
        // m_inEvents to keep other runs out while the box is open.
        m_running = true;
        hiddenLineOutOfMemory();
        return false;
    }
    return true;
}

// Appends one floor's faces to the model. count is the number stored so far and moves on only for
// faces that are kept.
void HiddenLineUnit::CreateListFace(const QVector<tipoPolyRec>* faces, int* count, int floorIndex,
                                    Documento* document)
{
    const int k = faces->size();
    if (k == 0)
        return;
    hiddenLineAllocation();
    auto* grown = new gpc_polygon[std::size_t(m_modelRoom + k)];
    for (int i = 0; i < *count; ++i)
        grown[i] = pListPolygonStart[i];
    // Zeroes the whole unfilled tail. With room for 10, 8 stored and 5 new faces, slots 8 to 14
    // are cleared.
    for (int i = 0; i < m_modelRoom + k; ++i)
        if (i >= *count)
            zeroPol(&grown[i]);
    // The records were copied with their contour pointers, which now belong to the new array. Only
    // the old array goes; freeing its polygons would destroy the contours still in use.
    delete[] pListPolygonStart;
    pListPolygonStart = grown;
    m_modelRoom += k;

    CTipoLucRec* floor = document->mainHdl.value(floorIndex, nullptr);
    const double level = floor ? floor->getQuotaLuc() : 0;
    for (const tipoPolyRec& face : *faces) {
        gpc_polygon record;
        zeroPol(&record);
        if (const CTipoMateriale* m = face.getMat()) {
            record.red = float(m->coloreMatRGB.redF());
            record.green = float(m->coloreMatRGB.greenF());
            record.blue = float(m->coloreMatRGB.blueF());
            record.alpha = float(m->opacita());
        } else {
            // A face without material is light grey and fully opaque, so it hides what lies behind
            // it.
            record.red = record.green = record.blue = 0.8f;
            record.alpha = 1;
        }
        record.tag = face.gruppo;
        record.floor = floorIndex;

        const QVector<QPointF>& outline = face.polygon();
        const QVector<double> heights = face.getQtVert();
        QVector<gpc_point> vertices;
        vertices.reserve(outline.size());
        for (int v = 0; v < outline.size(); ++v) {
            // Vertex, face and floor heights add up: 20 + 100 + 300 puts a plan point (x, y) at
            // (x, 420, y). A missing vertex height counts as 0.
            const double h = heights.value(v, 0) + face.quota() + level;
            vertices.append(gpc_point{outline.at(v).x(), h, outline.at(v).y(), 1});
        }
        hiddenLineAllocation();
        gpc_contour contour;
        contour.vertex_count = vertices.size();
        contour.vertices = vertices.data();
        if (!gpc_add_contour(&record, &contour, 0))
            throw std::bad_alloc();

        // Depths as they are: the faces are not projected yet.
        const bool cleaned = cleanDoublePoint(&record, nullptr);
        if (!cleaned)
            qCDebug(lcTraccia) << "errore!";
        // A face can lose its vertices in the cleaning. The contour count is tested first, so
        // contours[0] is not read when there is none.
        if (record.contour_count == 0 || record.contours[0].vertex_count == 0) {
            record.degenerate = 1;
            gpc_free_polygon(&record);
            qCDebug(lcTraccia) << "Presenti poligoni degeneri!";
            continue;
        }
        setPlaneToPol(&record);
        if (record.degenerate) {
            gpc_free_polygon(&record);
            qCDebug(lcTraccia) << "Presenti poligoni degeneri!";
            continue;
        }
        makeBoundRectPol(&record);
        record.sequence = *count + 1;
        // The list takes over the record's contours, so record must not be freed after this.
        pListPolygonStart[*count] = record;
        ++*count;
    }
}

// Fills parallel, which moves the world into the camera's space, and onlyPers, which adds the
// perspective. The line of sight must not run along the up vector, or their cross product gives no
// side axis.
void HiddenLineUnit::gluLookAtVR(double eyeX, double eyeY, double eyeZ, double centerX, double centerY,
                                 double centerZ, double upX, double upY, double upZ,
                                 const Documento* document)
{
    double forward[3] = {centerX - eyeX, centerY - eyeY, centerZ - eyeZ};
    vectorNormalize(forward, forward);
    const double up[3] = {upX, upY, upZ};
    double side[3];
    // Up times forward, the reverse of gluLookAt's order, so x points the opposite way from that
    // function's.
    crossProduct(up, forward, side);
    vectorNormalize(side, side);
    double upView[3];
    crossProduct(forward, side, upView);
    vectorNormalize(upView, upView);

    // The view looks down negative z: a point 100 ahead of the eye gets z = -100.
    double r[4][4] = {{side[0], side[1], side[2], 0},
                      {upView[0], upView[1], upView[2], 0},
                      {-forward[0], -forward[1], -forward[2], 0},
                      {0, 0, 0, 1}};
    double t[4][4];
    setIdentity(t);
    t[0][3] = -eyeX;
    t[1][3] = -eyeY;
    t[2][3] = -eyeZ;
    dMultMatMat_4x4(r, t, parallel);

    const cameraItem* camera = cameraOf(document);
    const double n = nearOf(document);
    const double f = camera ? camera->distanzaMassima() : 20000;
    const double tt = tanHalfField(document);
    double p[4][4] = {{1 / tt, 0, 0, 0},
                      {0, 1 / tt, 0, 0},
                      {0, 0, -(f + n) / (f - n), -2 * f * n / (f - n)},
                      {0, 0, -1, 0}};
    double pv[4][4];
    dMultMatMat_4x4(p, parallel, pv);
    const double centre[4] = {centerX, centerY, centerZ, 1};
    double seen[4];
    dMultMatVec_4x4(pv, centre, seen);
    // The target's w is its distance from the eye. Scaling by it gives points at that distance a
    // fixed factor 1/tt: with 60° and the target 500 away, x = 100 becomes 173.2 at depth 500 and
    // 86.6 at depth 1000.
    const double wc = seen[3];
    // Flipping z puts the near plane at 1 and the far one at -1, so a larger z is still nearer, as
    // in camera space. The removal's depth tests rely on that.
    double scale[4][4] = {{wc, 0, 0, 0}, {0, wc, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}};
    dMultMatMat_4x4(scale, p, onlyPers);
}

// Negative is in front of the near plane: with a distance of 5, z = -100 gives -95. The side
// planes keep the same sign rule.
plane getPlaneFront(const Documento* document)
{
    return plane{0, 0, 1, nearOf(document)};
}

namespace {

// b and c are the cosine and sine of half the field, so the normals have length 1 and plane values
// are distances. For 60° b = 0.866 and c = 0.5.
void sideCoefficients(const Documento* document, double& b, double& c)
{
    const double t = tanHalfField(document);
    c = 1 / std::sqrt(1 / (t * t) + 1);
    b = c / t;
}

} // namespace

plane getPlaneLeft(const Documento* document)
{
    double b, c;
    sideCoefficients(document, b, c);
    return plane{-b, 0, c, 0};
}

plane getPlaneRight(const Documento* document)
{
    double b, c;
    sideCoefficients(document, b, c);
    return plane{b, 0, c, 0};
}

plane getPlaneBottom(const Documento* document)
{
    double b, c;
    sideCoefficients(document, b, c);
    return plane{0, -b, c, 0};
}

plane getPlaneTop(const Documento* document)
{
    double b, c;
    sideCoefficients(document, b, c);
    return plane{0, b, c, 0};
}

// Moves only the vertices. Plane and box are stale afterwards, so clipping recomputes both after
// each call.
void makePolfromMatrix(gpc_polygon* p, const double m[4][4])
{
    for (int c = 0; c < p->contour_count; ++c)
        for (int v = 0; v < p->contours[c].vertex_count; ++v) {
            gpc_point& q = p->contours[c].vertices[v];
            transformPoint(m, q.x, q.y, q.z);
        }
}

// Keeps the negative side of the plane. True means the face crossed it, false that it was kept
// whole or dropped whole; in both cases the caller must look at degenerate to know whether
// anything is left.
bool HiddenLineUnit::clipingfromPlane(gpc_polygon* p, const plane& cut)
{
    bool negative = false, positive = false;
    for (int c = 0; c < p->contour_count; ++c)
        for (int v = 0; v < p->contours[c].vertex_count; ++v) {
            const gpc_point& q = p->contours[c].vertices[v];
            const double value = evalPlane(cut, q.x, q.y, q.z);
            // Values within kSide of zero count for neither side, so a face that only touches the
            // plane is not cut into slivers.
            negative = negative || value < -kSide;
            positive = positive || value > kSide;
        }
    if (negative && positive) {
        gpc_polygon kept, dropped;
        zeroPol(&kept);
        zeroPol(&dropped);
        hiddenLineAllocation();
        if (!decoupe(p, &cut, &kept, &dropped)) {
            gpc_free_polygon(&kept);
            gpc_free_polygon(&dropped);
            // A face with no plane to cut along goes.
            p->degenerate = 1;
            return true;
        }
        kept.tag = p->tag;
        kept.floor = p->floor;
        kept.cut = p->cut;
        kept.sequence = p->sequence;
        kept.cells = p->cells;
        kept.degenerate = p->degenerate;
        kept.plane = p->plane;
        kept.view_plane = p->view_plane;
        // The old contours are released before the record is overwritten; p then owns those of
        // kept.
        gpc_free_polygon(p);
        gpc_free_polygon(&dropped);
        if (kept.contour_count == 0) {
            gpc_free_polygon(&kept);
            p->degenerate = 1;
        } else {
            *p = kept;
        }
        return true;
    }
    if (negative)
        return false;
    // Nothing lies clearly on the kept side. A face lying in the plane itself ends here too.
    p->degenerate = 1;
    return false;
}

// Expects a face just cut by the plane, still in camera space: the edges with both ends on the
// plane are the ones the cut made.
void HiddenLineUnit::findSegmentBelongPlane(const gpc_polygon* p, const plane& cut, const Documento* document)
{
    const plane sides[4] = {getPlaneLeft(document), getPlaneRight(document), getPlaneBottom(document),
                            getPlaneTop(document)};
    // Dividing by the normal's length turns the plane value into a distance, comparable with the
    // tolerance.
    const double length = std::sqrt(cut.a * cut.a + cut.b * cut.b + cut.c * cut.c);
    const double tolerance = getplanarTol();
    const auto inPlane = [&](const gpc_point& q) {
        return length > 0 && std::fabs(evalPlane(cut, q.x, q.y, q.z)) / length < tolerance;
    };
    for (int c = 0; c < p->contour_count; ++c) {
        const gpc_contour& contour = p->contours[c];
        const int count = contour.vertex_count;
        for (int j = count; j >= 1; --j) {
            gpc_point a = contour.vertices[j - 1];
            // The modulo closes the contour: with four vertices the pairs are 3-0, 2-3, 1-2 and
            // 0-1.
            gpc_point b = contour.vertices[j % count];
            if (!inPlane(a) || !inPlane(b))
                continue;
            if (perspectiveOn) {
                // An edge with either end outside the field of view is left out whole, not
                // trimmed.
                if (!insideSides(a.x, a.y, a.z, sides) || !insideSides(b.x, b.y, b.z, sides))
                    continue;
                // a and b are copies, so the face itself stays in camera space for the side cuts
                // that follow.
                transformPoint(onlyPers, a.x, a.y, a.z);
                transformPoint(onlyPers, b.x, b.y, b.z);
            }
            if (!listSegm || nTotSegSez >= memSegAlloc - 1)
                growSegments();
            tipoSeg& s = listSegm[nTotSegSez++];
            s.x1 = a.x;
            s.y1 = a.y;
            s.x2 = b.x;
            s.y2 = b.y;
            s.tag = p->tag;
            s.floor = p->floor;
            s.colour[0] = p->red;
            s.colour[1] = p->green;
            s.colour[2] = p->blue;
            s.colour[3] = p->alpha;
            s.reserved = p->attribute;
        }
    }
}

// Takes each face from world to camera space, cuts it, and for a perspective view projects it. It
// works in place, so it must run once per freshly built model.
void HiddenLineUnit::clipping(Documento* document)
{
    delete[] listSegm;
    listSegm = nullptr;
    nTotSegSez = 0;
    memSegAlloc = 1000;
    hiddenLineAllocation();
    listSegm = new tipoSeg[std::size_t(memSegAlloc)];

    const plane front = getPlaneFront(document);
    const plane sides[4] = {getPlaneLeft(document), getPlaneRight(document), getPlaneBottom(document),
                            getPlaneTop(document)};
    for (qint32 i = 0; i < nTotPoly; ++i) {
        gpc_polygon* p = &pListPolygonStart[i];
        // Dropped faces keep their slot, so the indices in the order arrays stay valid.
        if (p->degenerate)
            continue;
        makePolfromMatrix(p, parallel);
        setPlaneToPol(p);
        // Keeps the camera-space plane, because the projection below replaces plane.
        p->view_plane = p->plane;
        makeBoundRectPol(p);
        if (p->degenerate)
            continue;
        planeClip = front;
        if (clipingfromPlane(p, planeClip) && !p->degenerate)
            findSegmentBelongPlane(p, planeClip, document);
        // A parallel view ends here: its faces stay in camera space and are not cut at the sides.
        if (!perspectiveOn || p->degenerate)
            continue;
        // Each side cuts what the previous ones left, and the loop stops once nothing remains.
        for (const plane& side : sides) {
            planeClip = side;
            clipingfromPlane(p, planeClip);
            if (p->degenerate)
                break;
        }
        if (p->degenerate)
            continue;
        // Comes after the near cut, which removed what lay at or behind the eye, where the
        // division by w would fail or flip the points.
        makePolfromMatrix(p, onlyPers);
        setPlaneToPol(p);
        makeBoundRectPol(p);
    }
}
