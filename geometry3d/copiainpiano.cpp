// The copy of the vector view into the current floor: faces as areas with
// holes, visible edges and section lines as lines, section areas grey, and
// the cloud points of the section as one object. The clipping of faces by
// the section areas runs on copies, so the view and what a document stores
// of it stay as the refresh left them.
#include "geometry3d/copiainpiano.h"

#include <QGraphicsScene>
#include <QObject>
#include <QUndoStack>

#include <cmath>
#include <utility>
#include <vector>

#include "core/tracce.h"
#include "document/bloccoselezione.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/etichettealbisogno.h"
#include "elements/mypuntographicitem.h"
#include "geometry3d/hiddenlinecompare.h"
#include "geometry3d/hiddenlineunit.h"
#include "scene/addcommand.h"
#include "scene/scene.h"

namespace {

// Truncates toward zero: 0.5 gives 127, and 1.003 gives 255 and still passes. An infinite or NaN
// fraction gives -1, which copyColour turns into an invalid colour.
int component(float fraction)
{
    const double value = double(fraction) * 255;
    return std::isfinite(value) ? int(value) : -1;
}

// Working copies of a face list, freed with it.
class Copie
{
public:
    Copie(const gpc_polygon* list, qint32 count)
    {
        m_faces.resize(std::size_t(list && count > 0 ? count : 0));
        for (std::size_t i = 0; i < m_faces.size(); ++i) {
            // copyPol marks its source degenerate when nothing is left: it
            // gets a header of its own, the view's face is not touched.
            gpc_polygon header = list[i];
            zeroPol(&m_faces[i]);
            if (header.degenerate) {
                // A degenerate face keeps its slot with nothing copied, so index i here still
                // means face i of the source list; sectionAreas relies on that.
                m_faces[i].degenerate = 1;
                continue;
            }
            copyPol(&m_faces[i], &header);
        }
    }
    ~Copie()
    {
        for (gpc_polygon& p : m_faces)
            gpc_free_polygon(&p);
    }
    Copie(const Copie&) = delete;
    Copie& operator=(const Copie&) = delete;

    gpc_polygon* data() { return m_faces.empty() ? nullptr : m_faces.data(); }
    int size() const { return int(m_faces.size()); }
    gpc_polygon& operator[](int i) { return m_faces[std::size_t(i)]; }

private:
    std::vector<gpc_polygon> m_faces;
};

// Collects the elements of one copy in m_made; push() then issues one command for each, in the
// order they were made.
class Copia
{
public:
    Copia(const HiddenLineUnit& unit, Documento* document, CTipoLucRec* floor, QPointF offset, QRectF shown,
          bool withAreas)
        : m_unit(unit)
        , m_doc(document)
        , m_floor(floor)
        , m_offset(offset)
        , m_shown(shown)
        , m_withAreas(withAreas)
    {
    }

    void faces(Copie& faces, bool edgesOnlyWithAreas)
    {
        for (int i = 0; i < faces.size(); ++i)
            face(faces[i], edgesOnlyWithAreas);
    }
    void modelAreas(const gpc_polygon* list, qint32 count);
    void sectionSegments();
    void sectionAreas(Copie& sections, const gpc_polygon* list);
    void extraLines();
    void cloudPoints();
    // The elements made, added in one macro.
    void push();

private:
    // Both axes are reversed: with the offset (3, 0) the view point (1, 2) lands at (2, -2).
    QPointF at(double x, double y) const { return QPointF(m_offset.x() - x, m_offset.y() - y); }
    // In central projection an item shows only when both its ends lie over
    // what the view drew.
    bool visible(double x1, double y1, double x2, double y2) const
    {
        // The shown rectangle is in the vector scene's coordinates, scaled by scalaView and
        // negated, so the test is done there and not on the floor: with a scale of 2 the point
        // (1.5, -1) is looked up at (-3, 2). An empty rectangle contains no point, so in
        // perspective nothing passes.
        const double s = m_unit.scalaView;
        return !m_unit.perspectiveOn
               || (m_shown.contains(QPointF(-s * x1, -s * y1))
                   && m_shown.contains(QPointF(-s * x2, -s * y2)));
    }
    QPolygonF points(const gpc_contour& contour) const
    {
        QPolygonF out(contour.vertex_count);
        for (int k = 0; k < contour.vertex_count; ++k)
            out[k] = at(contour.vertices[k].x, contour.vertices[k].y);
        return out;
    }
    void face(const gpc_polygon& f, bool edgesOnlyWithAreas);
    // A line of the copy; thickness 0 keeps a new segment's, a null colour
    // a new segment's.
    void line(QPointF a, QPointF b, int thickness, const QColor& colour);
    CTipoSolSpezRec* area(bool clearSelection)
    {
        auto* a = new CTipoSolSpezRec(m_floor, m_doc);
        m_made.push_back({a, clearSelection});
        return a;
    }
    void finish(CTipoSolSpezRec* a)
    {
        // One zero height per vertex, so the polygon must be complete before finish() is called.
        a->setArrayQuote(QVector<qreal>(a->polygon().size(), 0));
        a->aggiornaPos();
        a->createSelectionPolygon();
        a->setSelectableMovable();
        // Grips and measures come once the area is picked, as for one read
        // from a file: made here for every area of a large view they took
        // some 30 KB each, gigabytes in all.
        EtichetteAlBisogno::rimanda(a);
    }

    const HiddenLineUnit& m_unit;
    Documento* m_doc;
    CTipoLucRec* m_floor;
    QPointF m_offset;
    QRectF m_shown;
    bool m_withAreas;
    // Each element with the flag its AddCommand gets; only the areas of modelAreas carry true.
    std::vector<std::pair<QGraphicsItem*, bool>> m_made;
    CTipoObjRec* m_cloud = nullptr;
};

void Copia::line(QPointF a, QPointF b, int thickness, const QColor& colour)
{
    auto* seg = new CTipoSegRec(m_floor, m_doc);
    m_made.push_back({seg, false});
    if (thickness > 0)
        seg->setPenSpessore(thickness);
    seg->setP1P2SceneNoUndo(a, b);
    seg->aggiornaPos();
    seg->addHandles();
    seg->addLabels();
    if (colour.isValid())
        seg->setColorItem(colour);
    seg->setSelectableMovable();
}

// Makes one area for the whole face, with its holes added to it, and a separate line for each edge
// flagged 1. It reads a working copy, already cut by the sections.
void Copia::face(const gpc_polygon& f, bool edgesOnlyWithAreas)
{
    if (f.degenerate)
        return;
    CTipoSolSpezRec* outer = nullptr;
    if (m_withAreas) {
        const QColor colour = copyColour(f);
        outer = area(false);
        outer->setIndexFill(0, bitmap);
        outer->setColorItem(colour);
        outer->setColoreArea(colour);
        // Its edges come as lines of their own.
        outer->setBordiVisibili(false);
        outer->setChiuso(true);
    }
    // With edgesOnlyWithAreas set and no areas asked for, the face gives nothing at all; with it
    // off, the edges come either way.
    const bool edges = !edgesOnlyWithAreas || m_withAreas;
    for (int c = 0; c < f.contour_count; ++c) {
        const gpc_contour& contour = f.contours[c];
        const int n = contour.vertex_count;
        if (n < 1)
            continue;
        const QPolygonF pts = points(contour);
        // Flag k belongs to the edge from vertex k to the next, and the last edge closes the
        // contour: with four vertices, k = 3 joins point 3 to point 0.
        for (int k = 0; edges && k < n; ++k)
            if (contour.vertices[k].edge_flag == 1)
                line(pts[k], pts[(k + 1) % n], 0, Qt::black);
        if (!outer)
            continue;
        if (f.holes && f.holes[c] == 1) {
            CTipoSolSpezRec* hole = area(false);
            hole->setPolygon(hole->mapFromScene(pts));
            hole->aggiornaPos();
            hole->createSelectionPolygon();
            hole->setChiuso(true);
            hole->setArrayQuote(QVector<qreal>(n, 0));
            // Its grips and labels are its area's business.
            hole->setSelectableMovable();
            outer->addHole(hole);
        } else {
            outer->addContour(outer->mapFromScene(pts));
        }
    }
    if (outer)
        finish(outer);
}

// Takes the model's faces straight from the view's list, unclipped, as outlines. Each contour
// becomes an area of its own, holes too, and the face's alpha is left out of the colour.
void Copia::modelAreas(const gpc_polygon* list, qint32 count)
{
    for (qint32 i = 0; list && i < count; ++i) {
        const gpc_polygon& f = list[i];
        if (f.degenerate || f.contour_count < 1)
            continue;
        for (int c = 0; c < f.contour_count; ++c) {
            const gpc_contour& contour = f.contours[c];
            if (contour.vertex_count < 1)
                continue;
            CTipoSolSpezRec* a = area(true);
            a->setColorItem(copyColour(f, false));
            a->setPenSpessore(2);
            a->setChiuso(true);
            a->setPolygon(a->mapFromScene(points(contour)));
            finish(a);
        }
    }
}

void Copia::sectionSegments()
{
    for (qint32 i = 0; m_unit.listSegm && i < m_unit.nTotSegSez; ++i) {
        const tipoSeg& s = m_unit.listSegm[i];
        if (visible(s.x1, s.y1, s.x2, s.y2))
            line(at(s.x1, s.y1), at(s.x2, s.y2), 2, QColor());
    }
}

// Draws from the copies but also looks at the view's own list, so both must be indexed alike. A
// section is left out when it was degenerate in the view or when the cleaning in clipSection made
// its copy so.
void Copia::sectionAreas(Copie& sections, const gpc_polygon* list)
{
    for (int i = 0; list && i < sections.size(); ++i) {
        const gpc_polygon& s = sections[i];
        if (list[i].degenerate || s.degenerate)
            continue;
        CTipoSolSpezRec* a = area(false);
        a->setIndexFill(0, bitmap);
        a->setColorItem(Qt::black);
        a->setPenSpessore(2);
        a->setColoreArea(QColor(150, 150, 150));
        a->setBordiVisibili(true);
        a->setChiuso(true);
        a->setSelectableMovable();
        for (int c = 0; c < s.contour_count; ++c) {
            const gpc_contour& contour = s.contours[c];
            const int n = contour.vertex_count;
            if (n < 1)
                continue;
            // Every vertex stays where it is; only the outline's lines that
            // do not show are left out.
            const QPolygonF pts = points(contour);
            for (int k = 0; k < n; ++k) {
                const gpc_point& p = contour.vertices[k];
                const gpc_point& q = contour.vertices[(k + 1) % n];
                if (visible(p.x, p.y, q.x, q.y))
                    line(pts[k], pts[(k + 1) % n], 2, Qt::black);
            }
            a->addContour(a->mapFromScene(pts));
        }
        finish(a);
    }
}

void Copia::extraLines()
{
    for (qint32 i = 0; m_unit.advancedLines && i < m_unit.lastObjAdvancedLines; ++i) {
        const tipoSeg& s = m_unit.advancedLines[i];
        if (visible(s.x1, s.y1, s.x2, s.y2))
            line(at(s.x1, s.y1), at(s.x2, s.y2), 2, Qt::black);
    }
}

void Copia::cloudPoints()
{
    if (m_unit.listSectionPointsCloud.isEmpty())
        return;
    QList<QGraphicsItem*> points;
    for (int i = 0; i < m_unit.listSectionPointsCloud.size(); ++i) {
        // These points are added to the offset where at() subtracts: a point stored as (-1, -2)
        // lands where the face vertex (1, 2) does.
        const QPointF v = m_unit.listSectionPointsCloud.at(i) + m_offset;
        auto* point = new MyPuntoGraphicItem(0, puntino, m_floor->mapFromScene(v), m_floor);
        // The list of heights may be shorter than the list of points; a point without an entry
        // gets 0.
        point->setQuotaELemento(
            i < m_unit.listSectionPointsCloudZ.size() ? m_unit.listSectionPointsCloudZ.at(i) : 0);
        point->setMyDocument(m_doc);
        point->setColorItem(m_doc->gPOE.coloreSezionePianta);
        point->setSelectableMovable();
        point->setPenSpessore(2);
        points.append(point);
    }
    m_cloud = CTipoObjRec::createObjFromList(m_doc, points, m_floor, true);
    if (m_cloud)
        m_made.push_back({m_cloud, false});
}

void Copia::push()
{
    // With nothing made no macro is opened: an empty one would still take up a step in the undo
    // stack.
    if (m_made.empty())
        return;
    QUndoStack* stack = m_doc->getUndoStack();
    Scene* scene = m_doc->scene();
    stack->beginMacro(QObject::tr("Copia vista"));
    {
        // The selection's list and the page once, at the end, not per element.
        BloccoSelezione blocco(m_doc);
        if (m_cloud) {
            Documento* doc = m_doc;
            blocco.allaFine([doc] {
                doc->m_list_currentSelection = doc->scene()->listSelectedItem(true, false);
                doc->m_statoSelezione = doc->finestra()->verificaSelezione(false, false);
            });
        }
        // The stack runs each command as it is pushed, so the elements are added in the order they
        // were made, and the cloud's command has run by the time it is selected below.
        for (const auto& made : m_made)
            stack->push(new AddCommand(made.first, scene, m_floor, made.second));
        if (m_cloud) {
            m_cloud->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
            m_cloud->setSelectableMovable();
            // Selected whatever tool is chosen, as pasted elements are.
            const bool all = m_doc->selezionaTutto;
            // selezionaTutto is raised just for this call and then put back, so the document's own
            // setting outlives the copy.
            m_doc->selezionaTutto = true;
            m_cloud->selectItem();
            m_doc->selezionaTutto = all;
        }
    }
    stack->endMacro();
    qCDebug(lcTraccia) << "Copia vista:" << m_made.size() << "elementi";
}

} // namespace

// One component out of range spoils the whole colour: a red of 1.01 gives 257 and so an invalid
// QColor. Without withAlpha the face's alpha is not even read, and the colour is opaque.
QColor copyColour(const gpc_polygon& face, bool withAlpha)
{
    const int r = component(face.red), g = component(face.green), b = component(face.blue);
    const int a = withAlpha ? component(face.alpha) : 255;
    for (int c : {r, g, b, a})
        if (c < 0 || c > 255)
            return QColor();
    return QColor(r, g, b, a);
}

// Chooses by the camera's line of sight: unequal heights mean a plan or a slanted view, equal
// heights an elevation. A camera at (4, 7, 10) over the target (4, 7, 0) gives the offset (4, 7),
// so the view point (1, 2) lands at (3, 5).
QPointF copyOffset(const cameraItem& camera)
{
    const QVector3D c = camera.getPositionCamera();
    const QVector3D o = camera.getObservedPoint();
    if (c.z() != o.z()) {
        // Straight above its target the camera shows the plan in place.
        if (std::abs(c.x() - o.x()) < 0.015f && std::abs(c.y() - o.y()) < 0.015f)
            return QPointF(double(c.x()), double(c.y()));
        return QPointF(0, 0);
    }
    // An elevation: the ground line at -height.
    if (c.x() != o.x())
        return QPointF(0, -double(c.z()));
    // Looking along y, the camera's x shifts the drawing sideways: a camera at (5, -8, 1.5) aimed
    // at (5, 0, 1.5) gives (5, -1.5).
    return QPointF(double(c.x()), -double(c.z()));
}

// Changes the lists it is handed, so copyInPlane passes copies. With no sections it returns before
// touching the faces, which then keep the edge flags they came with.
void clipSection(gpc_polygon* sections, int sectionCount, gpc_polygon* faces, int faceCount)
{
    if (!sections || !faces || sectionCount < 1 || faceCount < 1)
        return;
    const double minArea = getMinValue();
    for (int i = 0; i < faceCount; ++i) {
        gpc_polygon& f = faces[i];
        cleanPolygon2D(&f);
        for (int j = 0; j < sectionCount && !f.degenerate; ++j) {
            gpc_polygon& s = sections[j];
            if (s.degenerate)
                continue;
            cleanPolygon2D(&s);
            if (s.degenerate)
                continue;
            gpc_polygon work;
            zeroPol(&work);
            // The intersection is only a test: a face that this section does not touch skips the
            // difference and keeps its contours as they are.
            gpc_polygon_clip(gpc_intersection, &f, &s, &work);
            if (work.contour_count > 0) {
                // The result goes back into the face, so the sections cut one after another: a
                // face of area 10 that loses 4 and then 3 goes on with 3. Once it is degenerate
                // the loop stops.
                gpc_polygon_clip(gpc_difference, &f, &s, &f);
                if (f.contour_count == 0) {
                    f.degenerate = 1;
                    gpc_free_polygon(&f);
                } else if (calculateArea(&f) < minArea) {
                    f.degenerate = 1;
                    gpc_free_polygon(&f);
                }
            }
            gpc_free_polygon(&work);
        }
        if (f.degenerate)
            continue;
        // Uncut faces are flagged as well: once there is a section, Copia::face can draw every
        // edge of every face that stays.
        for (int c = 0; c < f.contour_count; ++c)
            for (int k = 0; k < f.contours[c].vertex_count; ++k)
                f.contours[c].vertices[k].edge_flag = 1;
    }
}

// removeOK decides which of the view's face lists is copied and how: 2 and 1 copy faces clipped by
// the sections, 0 takes the unclipped model and the section segments. Section areas, extra lines
// and cloud points follow in each case, and push() comes last, as it issues the commands for all
// that was collected.
void copyInPlane(Documento* document, bool withAreas)
{
    // The lists are being rebuilt while a run lasts.
    if (!document)
        return;
    const HiddenLineUnit& hl = HiddenLineUnit::di(document);
    if (hl.hiddenLineRunning())
        return;
    CTipoLucRec* floor = document->currentLayer();
    const cameraItem* camera = document->mycamera;
    if (!floor || !camera || !document->scene())
        return;
    const QGraphicsScene* vector = document->finestra()->getVectorScene();
    const QRectF shown = vector ? vector->itemsBoundingRect() : QRectF();
    Copia copia(hl, document, floor, copyOffset(*camera), shown, withAreas);
    // Copied before the switch, since clipSection cleans these in place and sectionAreas draws
    // them afterwards.
    Copie sections(hl.pListPolSezSmall, hl.nTotPolSezSmall);

    switch (hl.removeOK) {
    case 2: {
        const bool joined = hl.viewJoined;
        Copie faces(joined ? hl.pListPolDrawSmall : hl.pListPolDraw, joined ? hl.nPolDrawSmall : hl.nPolDraw);
        // Runs even when only the section is shown, because it also cleans the section copies that
        // are drawn later.
        clipSection(sections.data(), sections.size(), faces.data(), faces.size());
        if (!hl.viewOnlySez)
            copia.faces(faces, false);
        break;
    }
    case 1: {
        // Here the edges depend on the areas: when no areas are asked for, this case adds nothing
        // for its faces.
        Copie faces(hl.pListInit, hl.nPolDrawInit);
        clipSection(sections.data(), sections.size(), faces.data(), faces.size());
        if (!hl.viewOnlySez)
            copia.faces(faces, true);
        break;
    }
    case 0:
        if (!hl.viewOnlySez && withAreas)
            copia.modelAreas(hl.pListPolygonStart, hl.nTotPoly);
        copia.sectionSegments();
        break;
    default: break;
    }
    copia.sectionAreas(sections, hl.pListPolSezSmall);
    copia.extraLines();
    copia.cloudPoints();
    copia.push();
}
