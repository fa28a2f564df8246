// Vertex heights, extra contours, holes, levels, vertical transforms and
// the property clipboard of the polygon element.
#include "elements/ctiposolspezrec.h"

#include <cmath>

#include <QtMath>

#include "document/documento.h"
#include "document/vista3d.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipolucrec.h"
#include "elements/elementkinds.h"
#include "scene/tabellaproprieta.h"

namespace {

// Height over the pitch line of a plane rising at tangent t on the side of
// the line where the reference point lies.
qreal altezzaFalda(QPointF p, const QLineF& line, bool latoSalita, qreal t)
{
    // The distance carries no sign, so the side decides it: at tangent 1, a point 3 away from the
    // line gets 3 on the rising side and -3 on the other.
    const qreal h = DistanzaPtRettaDbl(p, line) * t;
    return Destra(p, line) == latoSalita ? h : -h;
}

} // namespace

// The edge from vertex 0 to vertex 1 is the pitch line, and vertex 2 tells which side rises. With
// a slope of 45 degrees, (0,0), (10,0), (10,4) get heights 0, 0, 4. With fewer than three vertices
// the old heights stay.
void CTipoSolSpezRec::calcolaAltezzeVertici()
{
    const QPolygonF v = polygon();
    if (v.size() < 3)
        return;
    const QLineF line(v.at(0), v.at(1));
    const bool side = Destra(v.at(2), line);
    const qreal t = std::tan(qDegreesToRadians(pendenzaSol));
    mz.resize(v.size());
    for (int i = 0; i < v.size(); ++i)
        mz[i] = altezzaFalda(v.at(i), line, side, t);
    for (CTipoSolSpezRec* hole : holes()) {
        // Hole vertices are brought into this element's coordinates, where the line lies; hole and
        // host then share one plane.
        const QPolygonF hv = mapFromItem(hole, hole->polygon());
        hole->mz.resize(hv.size());
        for (int i = 0; i < hv.size(); ++i)
            hole->mz[i] = altezzaFalda(hv.at(i), line, side, t);
    }
}

// Entry 0 holds this element's heights and entry i + 1 those of hole i, in the order of holes().
// setAltezzeConFori reads the same layout, so the holes must not change order between the two
// calls.
QVector<QVector<qreal>> CTipoSolSpezRec::altezzeConFori() const
{
    QVector<QVector<qreal>> heights{mz};
    for (CTipoSolSpezRec* hole : holes())
        heights.append(hole->mz);
    return heights;
}

void CTipoSolSpezRec::setAltezzeConFori(const QVector<QVector<qreal>>& heights)
{
    if (heights.isEmpty())
        return;
    mz = heights.first();
    const QList<CTipoSolSpezRec*> list = holes();
    // The shorter list ends the loop: with two holes and two entries only the first hole is set,
    // and the second keeps its heights.
    for (int i = 0; i < list.size() && i + 1 < heights.size(); ++i)
        list.at(i)->mz = heights.at(i + 1);
}

void CTipoSolSpezRec::calcolaAltezzeVerticiReferenza(CTipoSolSpezRec* reference)
{
    if (!reference)
        return;
    const QPolygonF r = reference->polygon();
    const QPolygonF v = polygon();
    if (r.size() < 3 || v.size() < 3)
        return;
    // Both outlines are taken as they are, each in its own coordinates.
    const QLineF line(r.at(0), r.at(1));
    const bool side = Destra(r.at(2), line);
    // The reference gives only the line and its rising side; the slope is this element's own.
    const qreal t = std::tan(qDegreesToRadians(pendenzaSol));
    mz.resize(v.size());
    for (int i = 0; i < v.size(); ++i)
        mz[i] = altezzaFalda(v.at(i), line, side, t);
    for (CTipoSolSpezRec* hole : holes()) {
        const QPolygonF hv = hole->polygon();
        // The hole's height list is not resized here, unlike in calcolaAltezzeVertici: only
        // entries it already has are rewritten, and an empty list stays empty.
        for (int i = 0; i < hole->mz.size() && i < hv.size(); ++i)
            hole->mz[i] = altezzaFalda(hv.at(i), line, side, t);
    }
}

// The result tells whether a marked hole exists, not whether a height changed: it is true even
// when the holes found are skipped below.
bool CTipoSolSpezRec::updateQuoteHole()
{
    if (m_tipo3D == dueDim || m_isHole)
        return false;
    bool found = false;
    for (CTipoSolSpezRec* hole : holes()) {
        if (!hole->isHole())
            continue;
        found = true;
        // Only a 2D hole takes its heights from the host; one with a 3D type keeps its own.
        if (hole->tipo3D() != dueDim)
            continue;
        const QPolygonF v = polygon();
        if (v.size() < 2)
            continue;
        QLineF edge(v.at(0), v.at(1));
        OrdinaSegmentoCm(edge);
        // Host and hole have separate coordinates, so both are measured in the scene against this
        // one line.
        const QLineF line(mapToScene(edge.p1()), mapToScene(edge.p2()));
        // The vertex farthest from the line sets the slope. If it is 4 away at height 2 the ratio
        // is 0.5, and a hole vertex 3 away gets 1.5.
        int far = -1;
        qreal farDistance = 0;
        for (int i = 2; i < v.size(); ++i) {
            const qreal d = DistanzaPtRettaDbl(mapToScene(v.at(i)), line);
            if (far < 0 || d > farDistance) {
                far = i;
                farDistance = d;
            }
        }
        // With every further vertex on the eaves line the slope has no
        // measure: the hole stays flat.
        const qreal ratio = far >= 0 && farDistance > 0 ? mz.value(far, 0) / farDistance : 0;
        const QPolygonF hv = hole->polygon();
        hole->mz.resize(hv.size());
        for (int i = 0; i < hv.size(); ++i)
            hole->mz[i] = DistanzaPtRettaDbl(hole->mapToScene(hv.at(i)), line) * ratio;
    }
    return found;
}

// The contour list holds running end indexes into the vertices, not lengths: ends 4 and 7 give
// heights 0 to 3 and 4 to 6.
QVector<QVector<qreal>> CTipoSolSpezRec::getListQuotePolygon() const
{
    if (m_isSimple || m_listCountour.isEmpty())
        return {mz};
    // Cut at the same ends, and skipping the same empty contours, as the
    // outlines are.
    QVector<QVector<qreal>> out;
    const int n = polygon().size();
    int start = 0;
    for (int end : m_listCountour) {
        QVector<qreal> heights;
        // The end is also bounded by the vertex count, and a vertex without a stored height counts
        // as 0.
        for (int i = std::max(start, 0); i < end && i < n; ++i)
            heights.append(mz.value(i, 0));
        if (!heights.isEmpty())
            out.append(heights);
        start = end;
    }
    return out;
}

void CTipoSolSpezRec::addContour(QPolygonF contour)
{
    m_isSimple = false;
    QPolygonF v = polygon();
    v += contour;
    // The end stored is the vertex count after joining, the form getListQuotePolygon cuts by.
    m_listCountour.append(v.size());
    // Added vertices start at height 0; earlier heights keep their indexes.
    while (mz.size() < v.size())
        mz.append(0);
    prepareGeometryChange();
    setPolygon(v);
    updateSelectionPolygon();
    update();
}

void CTipoSolSpezRec::addHole(CTipoSolSpezRec* hole)
{
    if (!hole || hole == this)
        return;
    // Qt keeps an item's local position when its parent changes, so the scene position is read
    // first and mapped back afterwards; otherwise the hole would jump.
    const QPointF at = hole->scenePos();
    hole->setParentItem(this);
    hole->setPosNoSignal(mapFromScene(at));
    // An element that takes a hole stops being one itself; updateQuoteHole would otherwise leave
    // at once.
    m_isHole = false;
    m_isSimple = false;
    hole->setIsHole(true);
    update();
}

// Inside an object the call climbs: a quota of 20 in an object at 30 gives 50. On a floor the
// floor's quota is added, and any other parent adds nothing.
qreal CTipoSolSpezRec::getAbsoluteQuote()
{
    if (m_tipo3D == dueDim)
        return 0;
    QGraphicsItem* parent = parentItem();
    if (!parent)
        return quota;
    if (ElementKinds::is(parent, TYPE_PIANI))
        return quota + static_cast<CTipoLucRec*>(parent)->getQuotaLuc();
    if (ElementKinds::is(parent, TYPE_OGGETTI)) {
        if (auto* object = dynamic_cast<CTipiElementi*>(parent))
            return quota + object->getAbsoluteQuote();
    }
    return quota;
}

// The lowest point is on the underside: heights 0 and 120, quota 300 and thickness 25 give 275,
// while maxZ gives 420. The parent's quota is not counted. With no heights the starting 1e99 comes
// back.
qreal CTipoSolSpezRec::minZ()
{
    if (m_tipo3D == dueDim)
        return 0;
    qreal low = 1e99;
    for (qreal h : qAsConst(mz))
        low = std::min(low, h + quota - spessoreSolaio);
    return low;
}

qreal CTipoSolSpezRec::maxZ()
{
    if (m_tipo3D == dueDim)
        return 0;
    qreal high = -1e99;
    for (qreal h : qAsConst(mz))
        high = std::max(high, h + quota);
    return high;
}

// Thickness, quota and heights take the same factor, so minZ and maxZ scale with it: a factor of 2
// turns 275 into 550. The body is rebuilt only if there already is one.
void CTipoSolSpezRec::deformaZeta(qreal fz)
{
    if (m_tipo3D == dueDim)
        return;
    spessoreSolaio *= fz;
    quota *= fz;
    for (qreal& h : mz)
        h *= fz;
    if (get3DOgreModel())
        update3D();
}

// Either the quota or each vertex height takes the shift, never both, or the element would move
// twice. The quota also moves for a 2D element; the heights do not.
void CTipoSolSpezRec::traslaZ(qreal dz, bool alzaVertici)
{
    if (!alzaVertici) {
        quota += dz;
        return;
    }
    if (mz.isEmpty() || m_tipo3D == dueDim)
        return;
    for (qreal& h : mz)
        h += dz;
}

Ogre::MovableObject* CTipoSolSpezRec::add3D()
{
    Vista3D* view = vista3D();
    // Without a view, or for a 2D element, nothing is built and the present body, possibly null,
    // is returned.
    if (!view->presente() || m_tipo3D == dueDim)
        return get3DOgreModel();
    // The builders and the update hold the new body in the element.
    if (get3DOgreModel())
        view->updateSlab(this);
    else
        view->addSlab(this);
    return get3DOgreModel();
}

void CTipoSolSpezRec::update3D()
{
    // Rebuilt also when it became 2D: its old body goes.
    if (vista3D()->presente())
        vista3D()->updateSlab(this);
}

void CTipoSolSpezRec::updatePositionChanged()
{
    if (get3DOgreModel() && m_tipo3D != dueDim)
        CTipiElementi::updatePositionChanged();
}

// One command is pushed for each of the three faces. An index with no entry gives a null material,
// and the commands are pushed all the same.
void CTipoSolSpezRec::modificaMateriali(int index)
{
    Documento* win = myDocument();
    if (!win)
        return;
    CTipoMateriale* material = win->materiale.value(index, nullptr);
    for (int face = 0; face < 3; ++face) {
        auto* command = new PropertyCommand<CTipoMateriale*>(
            TabellaProprieta::parte(Proprieta::MaterialeSolaioSopra, face), {this}, material, win);
        command->setChiamaUserFill(false);
        win->pushUndoCommand(command);
    }
}

void CTipoSolSpezRec::copiaProprieta()
{
    Documento* win = myDocument();
    if (!win)
        return;
    win->setTipoCopiaProprieta(type());
    CTipoSolSpezRec* def = win->defaultPolygon();
    // The default polygon must not be copied onto itself: the clearing below would empty its own
    // outline.
    if (def == this)
        return;
    def->clone(this);
    // The clipboard keeps properties only: the outline, its contours and its
    // holes would otherwise come into every polygon drawn next.
    const QList<QGraphicsItem*> children = def->childItems();
    // The child list is a copy, so deleting holes does not disturb the loop; children of other
    // types stay.
    for (QGraphicsItem* child : children) {
        if (child->type() != Type)
            continue;
        child->setParentItem(nullptr);
        delete static_cast<CTipoSolSpezRec*>(child);
    }
    def->setTransform(QTransform());
    def->setScale(1);
    def->setRotation(0);
    // Outline, heights and contour ends are cleared together, because the last two refer to
    // vertices by index.
    def->setPolygon(QPolygonF());
    def->m_selectionPolygon.clear();
    def->mz.clear();
    def->m_listCountour.clear();
    def->m_isSimple = true;
    def->m_isHole = false;
    def->setPath(nullptr);
}

// Only the code and the drawing style are taken from the default polygon; heights, quota,
// thickness and slope are not assigned here.
void CTipoSolSpezRec::incollaProprieta()
{
    Documento* win = myDocument();
    if (!win)
        return;
    CTipoSolSpezRec* def = win->defaultPolygon();
    if (def == this)
        return;
    setCodice(def->codice());
    m_stile.setSpessore(def->spessore());
    setPen(def->pen());
    setBrush(def->brush());
    m_stile.setColoreArea(def->coloreArea());
    m_stile.setFill(def->fill());
    m_stile.setIndexFill(win, def->indexFill(), def->tipoFill());
    m_stile.setFill(def->fill());
    setSfondoOpaco(def->sfondoOpaco());
    setBordiVisibili(def->bordiVisibili());
    m_stile.setTipoLineaIndex(def->tipoLineaIndex());
    // The contour list is geometry: it stays this element's own.
    setOpacity(def->opacity());
    update();
}
