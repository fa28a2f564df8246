/*
 * Keeps a wall as a line item whose line is the axis, in item coordinates, with four outline lines
 * for its faces and ends. Setting the axis does not move the outline: that follows when
 * updateSelectionPolygon, refreshSelectionPolygon or setOutlineLine runs, and the openings have to
 * be placed again after it. Polygon, bounds, picking and snapping read this shared axis and
 * outline, so the two must be kept in step. boundingRect caches its result and relies on the
 * setters to mark it stale. Code that moves or rotates the item reads its scene points first,
 * because axis and outline are relative to the item.
 */
#include "elements/ctipomurrec.h"
#include "elements/elementkinds.h"
#include "elements/figlielemento.h"
#include "elements/floorpainteffect.h"

#include <algorithm>
#include <cmath>

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPathStroker>

#include "document/documento.h"
#include "core/streamio.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/floorwalls.h"
#include "elements/ctiposegrec.h"
#include "elements/nuovoprototipo.h"
#include "elements/manigliedipinte.h"
#include "elements/recthandle.h"
#include "document/scenadocumento.h"
#include "styles/cspessorelinee.h"
#include "styles/pennastile.h"
#include "styles/stileforma.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "core/tracce.h"

namespace {

// Below this half-thickness a wall has no real band: it is picked by its axis.
constexpr double kThinWall = 0.2;
// Margin round the axis of a thin wall, in item units: boundingRect widens the axis box by it on
// each side, and shape adds it to the width of the pick stroke.
constexpr double kThinBand = 0.2;

qreal dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// Compares x and y separately, so the catch area is a square and its border is excluded. With tol
// 5 a point 4 away in both x and y matches, though its distance is about 5.66.
bool nearBox(QPointF a, QPointF b, qreal tol)
{
    return std::fabs(a.x() - b.x()) < tol && std::fabs(a.y() - b.y()) < tol;
}

// p lies in the segment stroked w wide with flat caps.
bool inFlatBand(QPointF p, const QLineF& l, qreal w)
{
    const QPointF d = l.p2() - l.p1();
    const qreal len2 = dot(d, d);
    // A segment without length has no direction, and the divisions below need len2 above zero.
    if (len2 <= 0)
        return false;
    const QPointF v = p - l.p1();
    // t is the position along the segment, 0 at p1 and 1 at p2. For (0,0)-(10,0) and w 4, the
    // point (5,2) is inside, (5,2.1) is too far across, and (-1,0) has t = -0.1 and is cut off by
    // the flat cap.
    const qreal t = dot(v, d) / len2;
    if (t < 0 || t > 1)
        return false;
    const qreal across = std::fabs(v.x() * d.y() - v.y() * d.x()) / std::sqrt(len2);
    return across <= w / 2;
}

QRectF squareAround(QPointF c, qreal half)
{
    return QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half);
}

// Gives null for a missing document, a negative index or a kind without a table here, so callers
// must expect a wall without a fill.
CTipoFill* fillEntry(Documento* win, int index, typefill kind)
{
    if (!win || index < 0)
        return nullptr;
    switch (kind) {
    case bitmap: return win->bitmapFill.value(index);
    case image: return win->bitmapImage.value(index);
    case diagonali: return win->diagonaleFill.value(index);
    case tassello: return win->tasselloFill.value(index);
    case autocad: return win->hatchFill.value(index);
    case gradiente: return win->gradienteFill.value(index);
    default: return nullptr;
    }
}

} // namespace

// --- construction ---

CTipoMurRec::CTipoMurRec(QGraphicsItem* parent, Documento* doc)
    : QGraphicsLineItem(parent)
    , CTipiElementi(nullptr)
{
    setMyDocument(doc);
    QPen p;
    p.setWidthF(2);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::MiterJoin);
    // A cosmetic pen keeps its width in pixels at every zoom, which is why the picking code counts
    // half the pen as pixels.
    p.setCosmetic(true);
    setPen(p);
    setClasseIFC(QStringLiteral("IfcWallStandardCase"));
    setToolTip(tr("Muro"));
    // Its floor's record learns of its moves from the position changes.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    FloorWalls::aggiorna(this);
}

CTipoMurRec::CTipoMurRec(CTipoMurRec* src, QGraphicsItem* parent)
    : QGraphicsLineItem(parent)
    , CTipiElementi(nullptr)
{
    // Position notifications stay off while the copy is filled in; they are turned on again just
    // before the finished wall is handed to FloorWalls. src is dereferenced at once and must not
    // be null.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    setMyDocument(src->myDocument());
    clone(src);
    for (int i = 0; i < 2; ++i) {
        m_ptAggancia[i] = src->m_ptAggancia[i];
        m_agganciaAsse[i] = src->m_agganciaAsse[i];
    }
    m_currentIndex = src->m_currentIndex;
    setToolTip(tr("Muro"));
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    FloorWalls::aggiorna(this);
}

// The floor's record is dropped first, on both paths. The child elements are released here only
// when the wall has already left its scene; otherwise the destructor logs and returns.
CTipoMurRec::~CTipoMurRec()
{
    FloorWalls::togli(this);
    if (scene()) {
        qCDebug(lcTraccia) << "Dtor Muro con scene!";
        return;
    }
    liberaElementiFigli(this);
}

// --- axis ---

QLineF CTipoMurRec::getAxeScene() const
{
    return QLineF(mapToScene(line().p1()), mapToScene(line().p2()));
}

QLineF CTipoMurRec::getAxeInvScene() const
{
    return QLineF(mapToScene(line().p2()), mapToScene(line().p1()));
}

QPointF CTipoMurRec::getP1Scene() const
{
    return mapToScene(line().p1());
}

QPointF CTipoMurRec::getP2Scene() const
{
    return mapToScene(line().p2());
}

// Any value other than 0 means the second end.
QPointF CTipoMurRec::getSceneExt(short e) const
{
    return e == 0 ? getP1Scene() : getP2Scene();
}

// Takes item coordinates, while the Scene variants below map theirs first. None of them touches
// the outline lines.
void CTipoMurRec::setAxe(QPointF a, QPointF b)
{
    setLine(QLineF(a, b));
}

void CTipoMurRec::setP1P2Scene(QPointF a, QPointF b)
{
    setLine(QLineF(mapFromScene(a), mapFromScene(b)));
}

// Moves the first end to p and keeps the second: the end in the name is the one that stays.
void CTipoMurRec::setAxeP2Scene(QPointF p)
{
    setLine(QLineF(mapFromScene(p), line().p2()));
}

// The counterpart: the first end stays and the second goes to p.
void CTipoMurRec::setAxeP1Scene(QPointF p)
{
    setLine(QLineF(line().p1(), mapFromScene(p)));
}

// QLineF::angle counts anticlockwise with y upwards while the item's y runs down, hence the minus
// on the sine. An axis from (0,0) to (0,10) has angle 270 and gives (0,1).
QPointF CTipoMurRec::axisUnit() const
{
    const qreal a = line().angle() * M_PI / 180;
    return QPointF(std::cos(a), -std::sin(a));
}

// The unit vector turned by a quarter: (1,0) gives (0,1), and (0,1) gives (-1,0). The front face
// lies on this side of a centred wall and the back face on the other.
QPointF CTipoMurRec::axisNormal() const
{
    const qreal a = line().angle() * M_PI / 180;
    return QPointF(std::sin(a), std::cos(a));
}

// --- outline lines ---

void CTipoMurRec::setOutlineLine(int which, const QLineF& l)
{
    if (m_lines[which] == l)
        return;
    // Qt must hear of a bounds change before it happens, so this precedes the assignment. The
    // outline feeds the cached bounds, which are marked stale as well.
    prepareGeometryChange();
    m_lines[which] = l;
    m_boundsDirty = true;
    FloorPaintEffect::noteChildChanged(this);
}

QLineF CTipoMurRec::lineScene(int which) const
{
    return QLineF(mapToScene(m_lines[which].p1()), mapToScene(m_lines[which].p2()));
}

QPointF CTipoMurRec::lineSceneExt(int which, short i) const
{
    return mapToScene(i == 0 ? m_lines[which].p1() : m_lines[which].p2());
}

// i is 0 for the start of the line and anything else for its end. Neighbouring lines are left
// alone, so a shared corner has to be set on both.
void CTipoMurRec::setLineScenePoint(int which, short i, QPointF p)
{
    QLineF l = m_lines[which];
    if (i == 0)
        l.setP1(mapFromScene(p));
    else
        l.setP2(mapFromScene(p));
    setOutlineLine(which, l);
}

// --- per-end values ---

void CTipoMurRec::setSpessP(double first, double second)
{
    prepareGeometryChange();
    m_boundsDirty = true;
    m_spessP[0] = first;
    m_spessP[1] = second;
    FloorPaintEffect::noteChildChanged(this);
}

void CTipoMurRec::setQuotaP(double first, double second)
{
    m_quotaP[0] = first;
    m_quotaP[1] = second;
}

// The value is the half side of the square that boundingRect reserves round an end, so the cached
// bounds go stale with it.
void CTipoMurRec::setEpsAgg(short i, double value)
{
    prepareGeometryChange();
    m_boundsDirty = true;
    m_epsAgg[end(i)] = value;
    FloorPaintEffect::noteChildChanged(this);
}

// The base setLine is not virtual, so a call through a QGraphicsLineItem pointer would skip the
// notice to the floor. The bounds need no mark here, because boundingRect compares the axis with
// the one it cached.
void CTipoMurRec::setLine(const QLineF& line)
{
    QGraphicsLineItem::setLine(line);
    FloorPaintEffect::noteChildChanged(this);
}

void CTipoMurRec::setPen(const QPen& pen)
{
    QGraphicsLineItem::setPen(pen);
    FloorPaintEffect::noteChildChanged(this);
}

void CTipoMurRec::setAltezP(double first, double second)
{
    m_altezP[0] = first;
    m_altezP[1] = second;
    classify(true);
}

void CTipoMurRec::setAltezP1(double h)
{
    m_altezP[0] = h;
    classify(true);
}

void CTipoMurRec::setAltezP2(double h)
{
    m_altezP[1] = h;
    classify(true);
}

// Sorts the wall again after the limit may have changed. A high wall keeps its pen as it is; a low
// one still gets the thin pen.
void CTipoMurRec::setIfMuroAlto()
{
    classify(false);
}

// A wall without a document falls back on the value of a default tipoPOE.
double CTipoMurRec::lowWallLimit() const
{
    Documento* win = myDocument();
    return win ? win->gPOE.hMaxMurBassi : tipoPOE().hMaxMurBassi;
}

void CTipoMurRec::classify(bool reapplyPen)
{
    // The mean of the two end heights decides, and a mean equal to the limit counts as low. With a
    // limit of 150, ends of 100 and 220 average 160 and make a high wall.
    if ((m_altezP[0] + m_altezP[1]) / 2 > lowWallLimit()) {
        m_alto = true;
        if (reapplyPen)
            setPenSpessore(spessore());
    } else {
        m_alto = false;
        // Drawn thin, keeping its own index for when it is high again.
        const int own = m_spessore;
        // setPenSpessore overwrites m_spessore, so the wall's own index is saved before the call
        // and put back after it.
        setPenSpessore(1);
        m_spessore = own;
    }
}

bool CTipoMurRec::isConcordant(const CTipoMurRec* other) const
{
    return other && m_alto == other->m_alto;
}

// --- style ---

void CTipoMurRec::setMuroMat(int i, CTipoMateriale* material)
{
    if (i >= 0 && i < 5)
        m_muroMat[i] = material;
}

// Index and kind are stored even when the lookup finds nothing; m_fill is then null.
void CTipoMurRec::setIndexFill(int index, typefill kind)
{
    m_indexFill = index;
    m_tipoFill = kind;
    m_fill = fillEntry(myDocument(), index, kind);
}

void CTipoMurRec::setColorItem(const QColor& colour)
{
    QPen p = pen();
    p.setColor(colour);
    setPen(p);
}

// An index outside the document's table answers 2, and so does any index when there is no
// document. The stored index is not corrected.
int CTipoMurRec::spessore() const
{
    Documento* win = myDocument();
    const int count = win ? win->m_listSpessorePenne.size() : 0;
    return (m_spessore < 0 || m_spessore >= count) ? 2 : m_spessore;
}

void CTipoMurRec::setPenSpessore(int index)
{
    Documento* win = myDocument();
    // Only the width follows the table: the colour is the wall's own and a
    // change of heights must not lose it.
    QPen p = pen();
    const qreal width = PennaStile::larghezzaSpessore(win, index);
    // Without an entry in the table the pen keeps its present width, although the index is still
    // stored.
    if (win && win->m_listSpessorePenne.value(index, nullptr))
        p.setWidthF(width);
    m_spessore = win ? index : 2;
    p.setCosmetic(true);
    setPen(p);
}

// --- outline ---

void CTipoMurRec::updateSelectionPolygon(short mode)
{
    const QPointF n = axisNormal() * m_spessP[0];
    QPointF o1, o2;
    if (mode == kDestra) {
        o1 = 2 * n;
    } else if (mode == kCentrato) {
        o1 = n;
        o2 = -n;
    } else {
        o2 = -2 * n;
    }
    const QPointF p1 = line().p1();
    const QPointF p2 = line().p2();
    // The lines run round the wall head to tail, so the back goes from the first end to the second
    // and the front comes back. Code that picks p1 or p2 of a face depends on this.
    setOutlineLine(kRight, QLineF(p1 + o1, p1 + o2));
    setOutlineLine(kBack, QLineF(p1 + o2, p2 + o2));
    setOutlineLine(kLeft, QLineF(p2 + o2, p2 + o1));
    setOutlineLine(kFront, QLineF(p2 + o1, p1 + o1));
    recalculateOpeningPos();
}

// Squares off one end and leaves the other as it was joined: 0 is the first end, 1 the second, and
// any other value redoes both. The far point of each face is kept, which for the front is p1,
// since that line starts at the second end. The openings are not placed again here.
void CTipoMurRec::refreshSelectionPolygon(short e)
{
    const QPointF n = axisNormal() * m_spessP[0];
    const QPointF p1 = line().p1();
    const QPointF p2 = line().p2();
    if (e == 0) {
        setOutlineLine(kRight, QLineF(p1 + n, p1 - n));
        setOutlineLine(kFront, QLineF(m_lines[kFront].p1(), p1 + n));
        setOutlineLine(kBack, QLineF(p1 - n, m_lines[kBack].p2()));
    } else if (e == 1) {
        setOutlineLine(kLeft, QLineF(p2 - n, p2 + n));
        setOutlineLine(kFront, QLineF(p2 + n, m_lines[kFront].p2()));
        setOutlineLine(kBack, QLineF(m_lines[kBack].p1(), p2 - n));
    } else {
        setOutlineLine(kRight, QLineF(p1 + n, p1 - n));
        setOutlineLine(kBack, QLineF(p1 - n, p2 - n));
        setOutlineLine(kLeft, QLineF(p2 - n, p2 + n));
        setOutlineLine(kFront, QLineF(p2 + n, p1 + n));
    }
}

QPolygonF CTipoMurRec::getDrawPolygon() const
{
    // A wall whose outline was never worked out has none.
    bool any = false;
    for (const QLineF& l : m_lines)
        any = any || l.p1() != l.p2();
    if (!any)
        return QPolygonF();
    QPolygonF poly;
    for (int i = 0; i < 4; ++i) {
        // Where a line ends on the start of the next, the corner goes in once. Where the two do
        // not meet, the line's own end is added too, and the polygon bridges the gap.
        poly << m_lines[i].p1();
        if (m_lines[i].p2() != m_lines[(i + 1) % 4].p1())
            poly << m_lines[i].p2();
    }
    poly << m_lines[kFront].p1();
    return poly;
}

// boundingRect depends on the state of the scene, so the outline and the axis are added to cover
// more than the present mode shows.
QRectF CTipoMurRec::limitiInOgniModo() const
{
    const QLineF axis = line();
    return boundingRect() | getDrawPolygon().boundingRect() | QRectF(axis.p1(), axis.p2()).normalized();
}

QPolygonF CTipoMurRec::getDrawWall() const
{
    // The polygon is built only for a wall in a scene that has a view. It is stroked from the axis
    // alone, so joins with other walls do not appear in it.
    if (!scene() || scene()->views().isEmpty())
        return QPolygonF();
    QPainterPath axis;
    axis.moveTo(line().p1());
    axis.lineTo(line().p2());
    QPainterPathStroker stroker;
    stroker.setWidth(2 * m_spessP[0]);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(axis).toFillPolygon();
}

QPainterPath CTipoMurRec::shape() const
{
    auto* s = ScenaDocumento::di(scene());
    const QPolygonF outline = getDrawPolygon();
    if ((s && s->getType() == kImage) || outline.isEmpty())
        return QGraphicsLineItem::shape();
    QPainterPath path;
    if (pickPerAsse()) {
        // No band to pick: one round the axis as wide on screen as a
        // segment's, 10 pixels and half the pen. The bounds keep to the
        // axis at every zoom; the scene's pick query reaches out to them.
        qreal s = 1;
        if (QGraphicsScene* sc = scene(); sc && !sc->views().isEmpty()) {
            const QTransform t = sc->views().first()->transform();
            // The length of the first matrix row is the view's scale even when the view is
            // rotated.
            s = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
        }
        path.moveTo(line().p1());
        path.lineTo(line().p2());
        QPainterPathStroker stroker;
        // Dividing by the scale turns pixels into item units. With a pen of 2 and a scale of 2 the
        // width is (1 + 10) / 2 + 0.2 = 5.7 units. The pixel part must match bandaPickPixels.
        stroker.setWidth((pen().widthF() * 0.5 + 10) / (s > 0 ? s : 1) + kThinBand);
        return stroker.createStroke(path);
    }
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

bool CTipoMurRec::pickPerAsse() const
{
    return m_spessP[0] < kThinWall;
}

// pixel is the length one screen pixel covers in the wall's units. With a pen of 2 the band is 11
// pixels; at 0.5 units per pixel the limit is 5.5, so a wall 5 thick is narrow and one 6 thick is
// not.
bool CTipoMurRec::strettoSulloSchermo(qreal pixel) const
{
    // Both ends as thin as the narrower band a segment is picked by.
    return 2 * std::max(m_spessP[0], m_spessP[1]) < bandaPickPixels() * pixel;
}

qreal CTipoMurRec::bandaPickPixels() const
{
    return pen().widthF() * 0.5 + 10;
}

// The casts drop the fractions: a centre at x 10.7 with radius 3 starts at 7, not 7.7.
// boundingRect calls this too, so that its bounds include the rounded rectangle.
QRect CTipoMurRec::cerchioAggancio(QPointF centre, double radius)
{
    return QRect(int(centre.x() - radius), int(centre.y() - radius), int(2 * radius), int(2 * radius));
}

QRectF CTipoMurRec::boundingRect() const
{
    // While a rectangle is traced or an object is being made, the bare outline box is returned and
    // the cache is neither read nor written.
    auto* s = ScenaDocumento::di(scene());
    if (s && (s->faseTracRect() || s->stocreandoOggetto()))
        return getDrawPolygon().boundingRect();
    const bool image = s && s->getType() == kImage;
    const QLineF axis = line();
    const qreal penWidth = pen().widthF();
    // The cache holds while axis, pen width and image mode equal the stored ones and no setter has
    // raised the flag. A new value that affects the result must join this comparison or set
    // m_boundsDirty.
    if (!m_boundsDirty && axis == m_boundsAxis && penWidth == m_boundsPen && image == m_boundsImage)
        return m_bounds;
    m_boundsAxis = axis;
    m_boundsPen = penWidth;
    m_boundsImage = image;
    m_boundsDirty = false;
    const QPolygonF outline = getDrawPolygon();
    if (outline.isEmpty())
        return m_bounds = utility::boxWithoutArea(axis.p1());
    QRectF r;
    if (m_spessP[0] < kThinWall && !image)
        r = QRectF(line().p1(), line().p2())
                .normalized()
                .adjusted(-kThinBand, -kThinBand, kThinBand, kThinBand);
    else
        r = outline.boundingRect();
    // A nearly flat box is widened by half the pen and a little more. A thin horizontal wall 100
    // long starts as 100.4 by 0.4; with a pen of 2 it grows by 1.2 on each side to 102.8 by 2.8.
    if (r.width() < 1 || r.height() < 1) {
        const qreal g = pen().widthF() * 0.5 + 0.2;
        r.adjust(-g, -g, g, g);
    }
    // A radius of 0 gives a null rectangle, which leaves the union unchanged.
    r |= squareAround(m_lines[kRight].center(), m_epsAgg[0]);
    r |= squareAround(m_lines[kLeft].center(), m_epsAgg[1]);
    // The hook circles of a selected wall are drawn round the axis ends,
    // which a corner takes away from the end faces' middles.
    r |= QRectF(cerchioAggancio(axis.p1(), m_epsAgg[0]));
    r |= QRectF(cerchioAggancio(axis.p2(), m_epsAgg[1]));
    return m_bounds = r;
}

QRectF CTipoMurRec::boundingRect3D() const
{
    const QPolygonF outline = getDrawPolygon();
    if (outline.isEmpty())
        return QRectF();
    const QRectF r = outline.boundingRect();
    // While tracing, the box takes in the hook squares at the two end faces in place of the fixed
    // margin of 3.
    if (isTracing())
        return r | squareAround(m_lines[kRight].center(), m_epsAgg[0])
               | squareAround(m_lines[kLeft].center(), m_epsAgg[1]);
    return r.adjusted(-3, -3, 3, 3);
}

QRectF CTipoMurRec::getBox()
{
    return mapToScene(getDrawPolygon()).boundingRect().normalized();
}

// p is in item coordinates. The band is narrow so that the faces can be told from the axis: with a
// half-thickness of 10 it is 2.5 wide, 1.25 on either side. Below 0.1 a fixed 30 is used, 15 on
// either side.
bool CTipoMurRec::containsPoint(QPointF p) const
{
    const qreal w = m_spessP[0] < 0.1 ? 30 : m_spessP[0] * 0.25;
    return inFlatBand(p, line(), w);
}

// Twice as wide as the axis band: a half-thickness of 10 reaches 2.5 on either side of the face.
bool CTipoMurRec::containsFrontPoint(QPointF p) const
{
    return inFlatBand(p, m_lines[kFront], m_spessP[0] * 0.5);
}

bool CTipoMurRec::containsBackPoint(QPointF p) const
{
    return inFlatBand(p, m_lines[kBack], m_spessP[0] * 0.5);
}

// d is measured from the first end along the axis and is not limited to the wall's length. Without
// a length there is no direction, and the single point is returned.
QPointF CTipoMurRec::getEdgeOrtAxe(double d) const
{
    if (line().p1() == line().p2())
        return line().p2();
    return line().p1() + d * axisUnit();
}

QPointF CTipoMurRec::getEdgeOrtFront(double d) const
{
    return edgeAcross(d, m_lines[kFront]);
}

QPointF CTipoMurRec::getEdgeOrtBack(double d) const
{
    return edgeAcross(d, m_lines[kBack]);
}

// Finds the point of a face opposite distance d on the axis. For an axis (0,0)-(100,0), a front at
// y 5 and d 30, the perpendicular through (30,0) meets the front at (30,5). Both lines count as
// unbounded, so the answer may lie beyond the end of the face. Failure returns (0,0), which
// callers cannot tell from a real point there.
QPointF CTipoMurRec::edgeAcross(double d, const QLineF& face) const
{
    const QPointF q = getEdgeOrtAxe(d);
    QPointF dir = line().p2() - q;
    // At the second end itself the axis still gives the direction.
    if (dir == QPointF() && line().p1() != line().p2())
        dir = line().p2() - line().p1();
    if (dir == QPointF())
        return QPointF();
    const QLineF across(q, q + QPointF(dir.y(), -dir.x()));
    QPointF x;
    if (across.intersects(face, &x) == QLineF::NoIntersection || face.p1() == face.p2())
        return QPointF();
    return x;
}

// Measures how far in from each end both faces have begun. If a mitre starts the back at 5 and the
// front at -5, the first value is max(5, -5) = 5. A square end gives 0.
void CTipoMurRec::CalcolaOffsetEstremi()
{
    const QPointF u = axisUnit();
    const QPointF p1 = line().p1();
    const qreal len = line().length();
    // Projections measured from the first end, wherever the item origin is.
    m_offsetEstremi[0] = std::max(dot(m_lines[kBack].p1() - p1, u), dot(m_lines[kFront].p2() - p1, u));
    m_offsetEstremi[1] =
        std::max(len - dot(m_lines[kBack].p2() - p1, u), len - dot(m_lines[kFront].p1() - p1, u));
}

// --- placing ---

void CTipoMurRec::aggiornaPos()
{
    const QPointF a = getP1Scene();
    const QPointF b = getP2Scene();
    QLineF lines[4];
    for (int i = 0; i < 4; ++i)
        lines[i] = lineScene(i);
    setPosNoSignal(parentItem() ? parentItem()->mapFromScene(a) : a);
    setLine(QLineF(mapFromScene(a), mapFromScene(b)));
    for (int i = 0; i < 4; ++i)
        setOutlineLine(i, QLineF(mapFromScene(lines[i].p1()), mapFromScene(lines[i].p2())));
    // The openings are children: placed again, they keep their scene places.
    recalculateOpeningPos();
}

void CTipoMurRec::aggiornaPos(CTipoMurRec* muro)
{
    if (muro)
        muro->aggiornaPos();
}

// Unlike aggiornaPos, this draws the outline anew as a centred band, so shaped corners are not
// kept.
void CTipoMurRec::adjustPos()
{
    const QPointF a = getP1Scene();
    const QPointF b = getP2Scene();
    setPosNoSignal(parentItem() ? parentItem()->mapFromScene(a) : a);
    setLine(QLineF(QPointF(0, 0), mapFromScene(b)));
    updateSelectionPolygon(kCentrato);
}

void CTipoMurRec::ruota(QPointF centre, qreal angle, bool inPlace, bool relative)
{
    setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
    const qreal a = relative ? angle : angle + getAxeScene().angle();
    CTipiElementi::ruota(centre, a, inPlace, relative);
    setFlag(QGraphicsItem::ItemIgnoresTransformations, false);
    annullaTrasformaRotazione();
}

// Turns the item's transform into plain geometry: the ends and outline are noted in the scene, the
// transform is cleared, and the same scene places are written back. A wall (0,0)-(100,0) turned
// onto the y axis ends as a line (0,0)-(0,100) with no transform.
void CTipoMurRec::annullaTrasformaRotazione()
{
    const QPointF a = getP1Scene();
    const QPointF b = getP2Scene();
    QLineF lines[4];
    for (int i = 0; i < 4; ++i)
        lines[i] = lineScene(i);
    prepareGeometryChange();
    setTransform(QTransform());
    setLine(QLineF(mapFromScene(a), mapFromScene(b)));
    aggiornaPos();
    // aggiornaPos has just carried along outline lines that were still in the coordinates of the
    // old transform. They are set again from the saved scene lines, and only then are openings,
    // handles and fixtures refreshed.
    for (int i = 0; i < 4; ++i)
        setOutlineLine(i, QLineF(mapFromScene(lines[i].p1()), mapFromScene(lines[i].p2())));
    updateOpening();
    setSelectableMovable();
    updateHandles();
    updateInfissi();
}

// --- grips ---

void CTipoMurRec::descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF&) const
{
    // The order fixes the grip indexes: 0 and 1 are the axis ends, 2 to 5 the starts of the front,
    // right, back and left lines. handlePositionChange relies on it when it subtracts 2.
    const QPointF places[6] = {line().p1(),          line().p2(),         m_lines[kFront].p1(),
                               m_lines[kRight].p1(), m_lines[kBack].p1(), m_lines[kLeft].p1()};
    for (int i = 0; i < 6; ++i)
        out.append(DescrizioneManiglia{i, places[i], i < 2 ? 2000.0 : 1000.0,
                                       i == 0 ? DescrizioneManiglia::Origine : DescrizioneManiglia::Semplice});
}

void CTipoMurRec::addHandles()
{
    ManiglieDipinte::rifai(this);
    updateHandles();
}

void CTipoMurRec::updateHandles()
{
    ManiglieDipinte::aggiorna(this);
    for (CTipoAperturaRec* opening : getListOpening())
        opening->updateHandles();
    // The end offsets are read from the outline, so they are worked out again whenever the handles
    // are refreshed.
    CalcolaOffsetEstremi();
}

void CTipoMurRec::removeAllHandles()
{
    FigliElemento::removeChildGrips(this);
}

// Points arrive in scene coordinates and are used in the item's. A movable grip is first snapped
// through the scene and set on the snapped point; then an axis end goes to updateCustomItem and a
// corner to aggiustaLineaPerp. Except when grip is null, the 3D view is updated at the end.
void CTipoMurRec::handlePositionChange(QPointF snapStart, QPointF newScenePos, RectHandle* grip)
{
    if (!grip)
        return;
    auto* s = ScenaDocumento::di(scene());
    QPointF p = mapFromScene(newScenePos);
    if (grip->canMove() && s) {
        TipoSelezione kind = kNulla;
        p = mapFromScene(s->aggiustaPunto(snapStart, newScenePos, kind, this, grip->index()));
        grip->setPosNoSignal(p);
    }
    if (grip->index() == 0 || grip->index() == 1) {
        if (s)
            s->setMurToDraw(this);
        updateCustomItem(grip->index(), p);
    } else if (s && s->selectedItems().size() == 1) {
        // A corner reshapes the wall only when it is dragged alone.
        aggiustaLineaPerp(grip->index() - 2, p);
        updateLabels();
        updateMarkers();
        grip->setPosNoSignal(p);
    }
    update3D();
}

// Index 0 moves the first end, 1 or a negative index the second; other indexes only rebuild the
// outline. p is in item coordinates.
void CTipoMurRec::updateCustomItem(int index, QPointF p)
{
    const GraphicsItemFlags saved = flags();
    if (index == 0) {
        const double oldLength = line().length();
        setLine(QLineF(p, line().p2()));
        RectHandle* second = getIndexHandle(1);
        if (second && second->index() == 1 && second->isSelected()) {
            // The whole wall moves: the second grip's own call finishes.
            setFlags(saved);
            return;
        }
        // The openings keep their place from the second end.
        offsetOpening(line().length() - oldLength);
    } else if (index == 1 || index < 0) {
        setLine(QLineF(line().p1(), p));
    }
    setFlags(saved);
    updateSelectionPolygon(kCentrato);
    updateMarkers();
    updateLabels();
    updateInfissi();
}

// --- snapping ---

bool CTipoMurRec::findSnap(TipoSelezione& kind, QPointF origin, QPointF& point, qreal tol)
{
    auto* s = ScenaDocumento::di(scene());
    Documento* win = myDocument();
    if (!s || !win)
        return false;
    const tipoPOG& o = win->gPOG;
    const QPointF p1 = getP1Scene();
    const QPointF p2 = getP2Scene();
    if (o.aggancioVertici) {
        if (nearBox(p1, point, tol)) {
            point = p1;
            kind = kEstremo1;
            return true;
        }
        if (nearBox(p2, point, tol)) {
            point = p2;
            kind = kEstremo2;
            return true;
        }
        bool found = false;
        // The corners of the doors' and windows' voids come first.
        if (!getListOpening().isEmpty()) {
            QVector<QLineF> fronts, backs;
            QVector<CColorLineF> records;
            QVector<QPolygonF> voids;
            getListDrawPolygon(fronts, backs, records, voids);
            for (const QPolygonF& v : qAsConst(voids)) {
                for (const QPointF& corner : v) {
                    const QPointF c = mapToScene(corner);
                    if (nearBox(c, point, tol)) {
                        point = c;
                        kind = kEstremo1;
                        found = true;
                    }
                }
            }
        }
        if (found)
            return true;
        const QPointF corners[4] = {lineSceneExt(kFront, 1), lineSceneExt(kFront, 0), lineSceneExt(kBack, 0),
                                    lineSceneExt(kBack, 1)};
        // The kinds alternate because the front line runs from the second end to the first, so its
        // p2 belongs to the first end.
        const TipoSelezione kinds[4] = {kEstremo1, kEstremo2, kEstremo1, kEstremo2};
        // The loop does not stop at a match: later corners are compared with the point already
        // moved, and the last one within tol stays.
        for (int i = 0; i < 4; ++i) {
            if (nearBox(corners[i], point, tol)) {
                point = corners[i];
                kind = kinds[i];
                found = true;
            }
        }
        if (found)
            return true;
    }
    if (o.aggancioBaricentro) {
        const QPointF m = (p1 + p2) / 2;
        if (nearBox(m, point, tol)) {
            point = m;
            kind = kBaricentro;
            return true;
        }
    }
    const Mode mode = s->sceneMode;
    if (o.aggancioAsse && mode != kDrawOpening && mode != kSetClickMouseOpening_1
        && mode != kSetClickMouseOpening_2) {
        // The band tests work in item coordinates and use widths taken from the thickness, not
        // tol. The axis is asked before the faces.
        const QPointF pi = mapFromScene(point);
        QLineF hit;
        TipoSelezione hitKind = kNulla;
        if (containsPoint(pi)) {
            hit = getAxeScene();
            hitKind = kAsse;
        } else if (containsFrontPoint(pi)) {
            hit = lineScene(kFront);
            hitKind = kFrontEdge;
        } else if (containsBackPoint(pi)) {
            hit = lineScene(kBack);
            hitKind = kBackEdge;
        }
        if (hitKind != kNulla) {
            point = utility::IntersectPerp(hit, point);
            kind = hitKind;
            s->setSelectedLine(hit);
            return true;
        }
    }
    // Applies only while something is being drawn from another point. The cursor must be within
    // tol of the line from origin to its foot on the axis, and it then jumps to that foot.
    if (origin != point && (s->getPolyToDraw() || s->getSegToDraw() || s->getMurToDraw())
        && o.aggancioOrtogonale) {
        const QPointF f = utility::orthogonalProjection(getAxeScene(), origin);
        if (utility::distancePointToLine(point, QLineF(origin, f)) < tol) {
            point = f;
            kind = kOrthogonal;
            return true;
        }
    }
    return false;
}

bool CTipoMurRec::findFromSnap(TipoSelezione& kind, QPointF origin, QPointF& point, qreal tol)
{
    auto* s = ScenaDocumento::di(scene());
    Documento* win = myDocument();
    if (!win)
        return false;
    const QLineF axis = getAxeScene();
    // A perpendicular match does not return at once: the parallel test below may still replace its
    // point and kind.
    bool answer = false;
    if (win->gPOG.tracciamentoOrtogonale
        && utility::distancePointToLine(point, utility::orthogonalSegment(axis, origin)) < tol) {
        kind = kOrthogonal;
        const QLineF side = Destra(point, axis) ? axis : QLineF(axis.p2(), axis.p1());
        point = utility::findOrthogonalPoint(side, point, origin);
        if (s) {
            QList<QGraphicsItem*> found = s->itemsAt(point, Qt::IntersectsItemShape, Qt::DescendingOrder);
            // The wall itself and the items being drawn are taken out, so that the first one left
            // is another element under the point. Only that one is asked for an attach point.
            found.removeAll(static_cast<QGraphicsItem*>(this));
            found.removeAll(s->getMurToDraw());
            found.removeAll(static_cast<QGraphicsItem*>(s->getSegToDraw()));
            if (!found.isEmpty()) {
                if (auto* element = dynamic_cast<CTipiElementi*>(found.first())) {
                    QPointF hit;
                    if (element->findAttachPoint(origin, point, hit)) {
                        point = hit;
                        kind = kAsse;
                    }
                }
            }
        }
        answer = true;
    }
    if (win->gPOG.tracciamentoParallelo && utility::distancePointToLine(point, axis) < tol) {
        const qreal a = axis.angleTo(QLineF(origin, point));
        // angleTo answers between 0 and 360, so a small deviation to the other side shows as, say,
        // 357, which is 3 away from 360. Near 180 the drawing runs against the axis, and the axis
        // is passed the other way round.
        if (std::fabs(a) < 5 || std::fabs(a - 360) < 5) {
            point = utility::findParallePoint(QLineF(axis.p2(), axis.p1()), point, origin);
            kind = kAsseTrac;
            return true;
        }
        if (std::fabs(a - 180) < 5) {
            point = utility::findParallePoint(axis, point, origin);
            kind = kAsseTrac;
            return true;
        }
    }
    if (answer)
        return true;
    auto* drawn = s ? dynamic_cast<CTipoMurRec*>(s->getMurToDraw()) : nullptr;
    if (drawn) {
        // Reached when neither tracking matched. The old hook is cleared first, then set again
        // only if the drawn wall's centre line crosses this axis, both walls are high or both low,
        // and the drawn one has thickness. The method still returns false: the hook is recorded on
        // the drawn wall and the cursor point is left alone.
        drawn->m_agganciaAsse[0] = false;
        const QLineF centre(drawn->lineScene(kRight).center(), drawn->lineScene(kLeft).center());
        QPointF x;
        if (centre.intersects(axis, &x) != QLineF::NoIntersection && drawn->isConcordant(this)
            && PtInternoSegDbl(x, axis) && drawn->spessP(0) > 0.001) {
            drawn->m_agganciaAsse[0] = true;
            drawn->m_ptAggancia[0] = x;
        }
    }
    return false;
}

namespace {

// Walls: the record reader and the window's prototype,
// registered in the table of kinds.
const ElementKinds::Registrazione registrazione(
    TYPE_WALL, &CTipoMurRec::readRecord,
    [](Documento* window) -> CTipiElementi* { return window->defaultWall(); },
    &nuovoPrototipoDi<CTipoMurRec>);

} // namespace
