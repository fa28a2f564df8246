#include "elements/floorpainteffect.h"

#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMarginsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QStyleOptionGraphicsItem>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/globaliunit.h"
#include "core/utility.h"
#include "elements/bandedlines.h"
#include "elements/manigliedipinte.h"
#include "elements/recthandle.h"
#include "elements/segnomaniglia.h"
#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "document/scenadocumento.h"
#include "styles/pennastile.h"

// Per screen, where items of a fixed screen size of a scene were painted
// since the last change of that scene: a child object of the scene, found
// by its name, which no other child of a scene takes.
class SegniFissi : public QObject
{
public:
    explicit SegniFissi(QGraphicsScene* scene)
        : QObject(scene)
    {
        setObjectName(nome());
    }
    static QString nome() { return QStringLiteral("segniFissi"); }
    QVector<std::pair<QPointer<QWidget>, QRegion>> table;
};

namespace {

constexpr auto kIgnoresParentOpacity = QGraphicsItem::ItemIgnoresParentOpacity;
constexpr auto kNoPropagation = QGraphicsItem::ItemDoesntPropagateOpacityToChildren;

// The toolkit's threshold under which an item counts as fully transparent.
bool opacityNull(qreal opacity)
{
    return opacity < qreal(0.001);
}

// A repaint's areas are looked up in at most these many groups; an area
// joins the nearest group when that widens it by less than this square.
constexpr int kMaxPezzi = 128;
constexpr qint64 kPezzoPiccolo = 64 * 64;

// The areas of a change looked at for one element before its tree is
// simply repainted.
constexpr int kAreePerElemento = 32;

// How far past its box, in pixels, an element under item may paint through
// toDevice. The toolkit draws whatever comes within two pixels of an area
// (its antialiasing margin): never narrower than that.
qreal marginePittura(const QGraphicsItem* item, const QTransform& toDevice)
{
    for (; item; item = item->parentItem()) {
        if (const auto* element = dynamic_cast<const CTipiElementi*>(item); element && element->myDocument())
            return 4 + FloorPaintEffect::sporgenzaPenne(element->myDocument(), toDevice);
    }
    return 4;
}

// How far, in floor units, the grips of an element reach past their places
// with screen, their box in pixels about each place: an area is widened by as
// much to meet the elements whose grips fall in it. For a painting through
// floorToDevice, and for the first view, whose zoom sizes the grips.
QMarginsF gripReach(const QGraphicsItem* floor, const QTransform* floorToDevice,
                    const QRectF& screen = RectHandle::areaSchermo())
{
    auto reachThrough = [&screen](const QTransform& t) {
        const QTransform linear(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
        bool invertible = false;
        const QTransform back = linear.inverted(&invertible);
        const qreal inf = std::numeric_limits<qreal>::infinity();
        return invertible ? back.mapRect(screen) : QRectF(QPointF(-inf, -inf), QPointF(inf, inf));
    };
    QRectF reach;
    if (floorToDevice)
        reach = reachThrough(*floorToDevice);
    if (QGraphicsScene* scene = floor->scene(); scene && !scene->views().isEmpty())
        reach |= reachThrough(floor->sceneTransform() * scene->views().first()->transform());
    // A grip at p paints within p + reach: it meets an area from as far as
    // reach's far sides.
    return QMarginsF(reach.right(), reach.bottom(), -reach.left(), -reach.top());
}

// Whether pen, through toDevice, draws lines at most a pixel wide, which the
// raster engine draws one by one alike whether in a run or alone. A pen that
// scales does so only under a transform that scales both ways alike;
// others it strokes as outlines, which blend apart under a run's clip.
bool lineaSottile(const QPen& pen, const QTransform& toDevice)
{
    if (pen.isCosmetic())
        return pen.widthF() <= 1;
    if (toDevice.type() > QTransform::TxRotate)
        return false;
    const qreal sx = std::hypot(toDevice.m11(), toDevice.m12());
    const qreal sy = std::hypot(toDevice.m21(), toDevice.m22());
    return qFuzzyCompare(sx, sy) && pen.widthF() * sx <= 1;
}

// Whether the raster engine draws each line of one call as it draws that
// line alone: thin pens, and wider solid pens with flat or square ends under
// a transform that scales both ways alike, which its line rasterizer lays
// down line by line. (Dashes would run on from line to line; round ends and
// sheared pens are stroked as one outline of all the lines; an aliased thin
// line with flat ends gets an end where the last line of the call turned
// back.)
bool lineeUnaAUna(const QPen& pen, const QTransform& toDevice, bool antialiased)
{
    if (lineaSottile(pen, toDevice))
        return antialiased || pen.capStyle() != Qt::FlatCap;
    if (pen.style() != Qt::SolidLine || pen.capStyle() > Qt::SquareCap || toDevice.type() > QTransform::TxScale)
        return false;
    return qFuzzyCompare(qAbs(toDevice.m11()), qAbs(toDevice.m22()));
}

// What an item inherits of its parent's opacity, as the toolkit combines it.
qreal combinedOpacity(const QGraphicsItem* item, qreal parentOpacity)
{
    const QGraphicsItem* parent = item->parentItem();
    if (parent && !(item->flags() & kIgnoresParentOpacity) && !(parent->flags() & kNoPropagation))
        return parentOpacity * item->opacity();
    return item->opacity();
}

// Whether every child takes its opacity from the item: then a transparent
// item hides its whole subtree.
bool childrenCombineOpacity(const QGraphicsItem* item, const QList<QGraphicsItem*>& children)
{
    if (children.isEmpty())
        return true;
    if (item->flags() & kNoPropagation)
        return false;
    for (const QGraphicsItem* child : children) {
        if (child->flags() & kIgnoresParentOpacity)
            return false;
    }
    return true;
}

// Closed-interval overlap, so that boxes of zero width or height (a
// horizontal line without pen) still meet what they lie on.
bool meets(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Whether a holds b, but for the rounding of the toolkit's own mapping of
// the same box.
bool holds(const QRectF& a, const QRectF& b)
{
    const qreal e =
        1e-9 * (std::abs(b.left()) + std::abs(b.top()) + std::abs(b.right()) + std::abs(b.bottom())) + 1e-9;
    return a.left() <= b.left() + e && b.right() <= a.right() + e && a.top() <= b.top() + e
           && b.bottom() <= a.bottom() + e;
}

SegniFissi* segniFissiDi(const QGraphicsScene* scene)
{
    return static_cast<SegniFissi*>(scene->findChild<QObject*>(SegniFissi::nome(), Qt::FindDirectChildrenOnly));
}

void noteUnscaled(QGraphicsScene* scene, QWidget* widget, const QRect& rect)
{
    if (!scene)
        return;
    SegniFissi* marks = segniFissiDi(scene);
    if (!marks)
        marks = new SegniFissi(scene);
    auto& table = marks->table;
    for (auto& entry : table) {
        if (entry.first == widget) {
            entry.second += rect;
            return;
        }
    }
    table.append({QPointer<QWidget>(widget), QRegion(rect)});
}

// The option the toolkit gives an item it paints.
void fillOption(QStyleOptionGraphicsItem& option, QGraphicsItem* item, const QRectF& box)
{
    option.state = QStyle::State_None;
    option.rect = utility::heldInIntRange(box).toRect();
    option.exposedRect = box;
    QObject* styleObject = item->toGraphicsObject();
    option.styleObject = styleObject ? styleObject : item->scene();
    if (item->isSelected())
        option.state |= QStyle::State_Selected;
    if (item->isEnabled())
        option.state |= QStyle::State_Enabled;
    if (item->hasFocus())
        option.state |= QStyle::State_HasFocus;
    if (item->scene() && item->scene()->mouseGrabberItem() == item)
        option.state |= QStyle::State_Sunken;
}

void restoreHints(QPainter* painter, QPainter::RenderHints hints)
{
    painter->setRenderHints(painter->renderHints() & ~hints, false);
    painter->setRenderHints(hints, true);
}

} // namespace

FloorPaintEffect::Strato::Strato(const QGraphicsItem* floor, const QGraphicsItem* pivot, bool below)
{
    // Only the floor's own effect paints it through its record; with none
    // the walk paints it whole, as it always would.
    auto* effect = floor ? qobject_cast<FloorPaintEffect*>(floor->graphicsEffect()) : nullptr;
    if (!effect || effect->m_item != floor)
        return;
    m_effect = effect;
    effect->m_strato = ParteStrato{true, pivot, below, false};
}

FloorPaintEffect::Strato::~Strato()
{
    if (m_effect)
        m_effect->m_strato = ParteStrato{};
}

bool FloorPaintEffect::Strato::refused() const
{
    return m_effect && m_effect->m_strato.refused;
}

struct FloorPaintEffect::Pass
{
    QPainter* painter = nullptr;
    QTransform view;
    // The area to paint, in device and in scene coordinates; unbounded when
    // cull is false.
    QRectF visible;
    QRectF visibleScene;
    // Boxes within visible, far apart, that hold all of the area: an item
    // meeting none of them paints nothing (none: visible is one piece).
    std::vector<QRectF> parts;
    std::vector<QRectF> partsScene;
    bool cull = true;
    QWidget* widget = nullptr;
    // The painter's state as the pass found it, and whether a segment
    // painted without the full save and restore has left its own pen, brush
    // or hints on it.
    QPen pen;
    QBrush brush;
    QPainter::RenderHints hints;
    bool loose = false;
    // Reused for every item, as the toolkit does.
    QStyleOptionGraphicsItem option;
    // What the items painted since it was last cleared cover, in device
    // coordinates.
    QRectF drawn;
};

// Plain segments in a row with one pen, opacity and transform, drawn with
// one call: the same pixels as one call each, at a fraction of the cost.
struct FloorPaintEffect::LineRun
{
    QPen pen;
    qreal opacity = 1;
    QTransform toScene;
    // At most a pixel wide: the engine's stroker draws them.
    bool sottile = false;
    std::vector<QLineF> lines;
};

FloorPaintEffect::FloorPaintEffect(QObject* parent)
    : QGraphicsEffect(parent)
{
}

void FloorPaintEffect::setItem(QGraphicsItem* item)
{
    m_item = item;
    m_children.clear();
    followScene();
}

void FloorPaintEffect::repaintSpread(const QList<QRectF>& areas)
{
    if (m_spread.isEmpty() || !m_scene)
        return;
    // The areas filed in a coarse grid over their box, so that a change of
    // many areas against many trees costs as their sum, not their product.
    // By their sides: an area of no size still meets what holds it.
    qreal left = std::numeric_limits<qreal>::infinity(), top = left, right = -left, bottom = -left;
    for (const QRectF& area : areas) {
        left = std::min(left, area.left());
        top = std::min(top, area.top());
        right = std::max(right, area.right());
        bottom = std::max(bottom, area.bottom());
    }
    if (!(left <= right && top <= bottom))
        return;
    const QRectF all(QPointF(left, top), QPointF(right, bottom));
    const int side = std::clamp(int(std::ceil(std::sqrt(double(areas.size())))), 1, 64);
    const qreal cellW = std::max(all.width() / side, qreal(1e-9));
    const qreal cellH = std::max(all.height() / side, qreal(1e-9));
    // Clamped before it becomes an int: a box past the grid, infinite or
    // not a number (an element whose geometry overflowed) falls in a side cell.
    auto cell = [side](qreal at) { return at >= 0 && at < side ? int(at) : at >= side ? side - 1 : 0; };
    auto cellX = [&](qreal x) { return cell((x - all.left()) / cellW); };
    auto cellY = [&](qreal y) { return cell((y - all.top()) / cellH); };
    std::vector<std::vector<int>> cells(size_t(side) * side);
    for (int i = 0; i < areas.size(); ++i) {
        const QRectF& area = areas.at(i);
        for (int y = cellY(area.top()); y <= cellY(area.bottom()); ++y)
            for (int x = cellX(area.left()); x <= cellX(area.right()); ++x)
                cells[size_t(y) * side + x].push_back(i);
    }
    // A tree is repainted only when its element's own box is among the
    // areas: the toolkit reports that box when the element moves or changes
    // shape, and the old places of its children are then not reported. A
    // change of anything else nearby (the cursor's axes, a neighbour)
    // reports its own area, which the toolkit repaints by itself.
    QVector<QRectF> trees;
    m_spread.takeNear(areas, [&](QGraphicsItem*, const SpreadTable::Spread& spread) {
        const QRectF& own = spread.own;
        const QRectF& tree = spread.tree;
        bool met = false;
        bool covered = false;
        int looked = 0;
        if (meets(all, own)) {
            for (int y = cellY(own.top()); y <= cellY(own.bottom()) && !covered; ++y) {
                for (int x = cellX(own.left()); x <= cellX(own.right()) && !covered; ++x) {
                    for (int i : cells[size_t(y) * side + x]) {
                        // Where areas pile up (the grips of thousands of
                        // elements at a far zoom each report a wide one),
                        // looking through them all grew with their square:
                        // past a few the tree is repainted as changed.
                        if (++looked > kAreePerElemento) {
                            met = true;
                            break;
                        }
                        const QRectF& area = areas.at(i);
                        if (holds(area, own)) {
                            met = true;
                            if (holds(area, tree)) {
                                covered = true;
                                break;
                            }
                        }
                    }
                    if (looked > kAreePerElemento)
                        break;
                }
                if (looked > kAreePerElemento)
                    break;
            }
        }
        if (!met)
            return false;
        // Repainted once: the next paint records the tree anew.
        if (!covered)
            trees.append(tree);
        // The grips an element draws follow its change where no item of
        // theirs reports it: where they are now is repainted too.
        if (auto* live = dynamic_cast<QGraphicsItem*>(spread.grips.data()); live && ManiglieDipinte::mostrate(live))
            trees.append(live->mapRectToScene(ManiglieDipinte::area(live)));
        return true;
    });
    if (trees.isEmpty())
        return;
    const QList<QGraphicsView*> views = m_scene->views();
    for (QGraphicsView* view : views) {
        const QTransform t = view->viewportTransform();
        const auto onView = [&t](const QRectF& tree) {
            return utility::heldInIntRange(t.mapRect(tree)).toAlignedRect().adjusted(-2, -2, 2, 2);
        };
        // Past a few hundred, on a grid of cells: joining a region of
        // thousands of rectangles (a selection of the whole floor dropped)
        // cost more than painting them, and their box would take in all a
        // band's step leaves inside it (the trees along its old edge).
        std::vector<QRect> rects;
        rects.reserve(size_t(trees.size()));
        for (const QRectF& tree : qAsConst(trees))
            rects.push_back(onView(tree));
        view->viewport()->update(utility::unioneAree(rects, view->viewport()->rect()));
    }
}

void FloorPaintEffect::noteChildChange(QGraphicsItem* child, int change)
{
    switch (change) {
    case QGraphicsItem::ItemPositionHasChanged:
    case QGraphicsItem::ItemTransformHasChanged:
    case QGraphicsItem::ItemRotationHasChanged:
    case QGraphicsItem::ItemScaleHasChanged:
    case QGraphicsItem::ItemTransformOriginPointHasChanged:
    case QGraphicsItem::ItemScenePositionHasChanged:
    case QGraphicsItem::ItemFlagsHaveChanged:
    case QGraphicsItem::ItemZValueHasChanged:
    case QGraphicsItem::ItemSelectedHasChanged:
    case QGraphicsItem::ItemChildAddedChange:
    case QGraphicsItem::ItemChildRemovedChange: noteChildChanged(child); break;
    default: break;
    }
}

void FloorPaintEffect::noteChildChanged(QGraphicsItem* child)
{
    QGraphicsItem* parent = child ? child->parentItem() : nullptr;
    if (!parent || parent->parentItem())
        return;
    if (auto* effect = qobject_cast<FloorPaintEffect*>(parent->graphicsEffect())) {
        if (effect->m_item == parent)
            effect->m_children.noteChanged(child);
    }
}

void FloorPaintEffect::noteFloorChild(QGraphicsItem* floor, QGraphicsItem* child, bool added)
{
    if (!floor || floor->parentItem())
        return;
    auto* effect = qobject_cast<FloorPaintEffect*>(floor->graphicsEffect());
    if (!effect || effect->m_item != floor)
        return;
    if (added)
        effect->m_children.noteAdded(child);
    else
        effect->m_children.noteRemoved(child);
}

FloorPaintEffect* FloorPaintEffect::recordOf(const QGraphicsItem* floor)
{
    auto* effect =
        floor && !floor->parentItem() ? qobject_cast<FloorPaintEffect*>(floor->graphicsEffect()) : nullptr;
    // A floor that keeps its size on screen has children whose place in the
    // scene follows the zoom.
    if (!effect || effect->m_item != floor || (floor->flags() & QGraphicsItem::ItemIgnoresTransformations))
        return nullptr;
    effect->followScene();
    effect->m_children.refresh(effect->m_item);
    return effect;
}

bool FloorPaintEffect::childrenNear(QGraphicsItem* floor, const QRectF& area, QVector<QGraphicsItem*>& out,
                                    bool inFloor)
{
    out.clear();
    bool invertible = false;
    const QTransform toFloor = floor ? floor->sceneTransform().inverted(&invertible) : QTransform();
    FloorPaintEffect* effect = invertible ? recordOf(floor) : nullptr;
    if (!effect)
        return false;
    std::vector<int> near;
    // A query meets a grip by its square, as the toolkit meets its item,
    // turned as the element's parent turns (a door's in its wall): the
    // number painted beside it is nothing to pick, and at a whole floor's
    // zoom it reached over a fifth of the drawing.
    const QRectF& grip = SegnoManiglia::rettangolo();
    const qreal r = std::hypot(grip.width(), grip.height()) / 2 + 1;
    const QRectF square(-r, -r, 2 * r, 2 * r);
    effect->m_children.near(inFloor ? area : toFloor.mapRect(area), near, gripReach(floor, nullptr, square));
    out.reserve(int(near.size()));
    for (int i : near)
        out.append(effect->m_children.item(i));
    return true;
}

bool FloorPaintEffect::wallsNear(QGraphicsItem* floor, const QRectF& area, QVector<QGraphicsItem*>& out)
{
    out.clear();
    FloorPaintEffect* effect = recordOf(floor);
    if (!effect)
        return false;
    std::vector<int> near;
    effect->m_children.nearWalls(area, near);
    out.reserve(int(near.size()));
    for (int i : near)
        out.append(effect->m_children.item(i));
    return true;
}

bool FloorPaintEffect::stacksBelow(QGraphicsItem* floor, const QGraphicsItem* child, const QGraphicsItem* pivot)
{
    FloorPaintEffect* effect = recordOf(floor);
    if (!effect)
        return true;
    const int a = effect->m_children.slotOfChild(child);
    const int b = effect->m_children.slotOfChild(pivot);
    return a < 0 || b < 0 || effect->m_children.stacksBelow(a, b);
}

QGraphicsItem* FloorPaintEffect::lowest(QGraphicsItem* floor, const QVector<QGraphicsItem*>& items)
{
    FloorPaintEffect* effect = items.isEmpty() ? nullptr : recordOf(floor);
    if (!effect)
        return nullptr;
    int best = -1;
    for (const QGraphicsItem* item : items) {
        const int i = effect->m_children.slotOfChild(item);
        if (i >= 0 && (best < 0 || effect->m_children.stacksBelow(i, best)))
            best = i;
    }
    return best < 0 ? nullptr : effect->m_children.item(best);
}

void FloorPaintEffect::repaintUnscaled(QGraphicsScene* scene)
{
    SegniFissi* marks = scene ? segniFissiDi(scene) : nullptr;
    if (!marks)
        return;
    auto table = std::move(marks->table);
    marks->table.clear();
    for (const auto& entry : table) {
        if (entry.first)
            entry.first->update(entry.second);
    }
}

QVector<QRect> FloorPaintEffect::gruppiVicini(const QRegion& region)
{
    // The region keeps its rectangles in bands of rows: a line across it
    // comes in a piece for each band it crosses. The pieces of one column
    // are joined again first.
    std::vector<QRect> rects;
    for (const QRect& r : region) {
        auto above = std::find_if(rects.rbegin(), rects.rend(), [&r](const QRect& q) {
            return q.left() == r.left() && q.right() == r.right() && q.bottom() + 1 == r.top();
        });
        if (above != rects.rend())
            above->setBottom(r.bottom());
        else
            rects.push_back(r);
    }
    // Then gathered in groups of neighbours: a rectangle joins the group
    // whose box it widens least, unless that adds more than a small square
    // and another group can still be started.
    auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
    QVector<QRect> groups;
    for (const QRect& r : rects) {
        int best = -1;
        qint64 bestGrowth = 0;
        for (int g = 0; g < groups.size(); ++g) {
            const qint64 growth = area(groups[g] | r) - area(groups[g]);
            if (best < 0 || growth < bestGrowth) {
                best = g;
                bestGrowth = growth;
            }
        }
        if (best < 0 || (bestGrowth > area(r) + kPezzoPiccolo && groups.size() < kMaxPezzi))
            groups.push_back(r);
        else
            groups[best] |= r;
    }
    return groups;
}

QVector<QRectF> FloorPaintEffect::pezziDaDipingere(const QRegion& system, const QTransform& toLogical,
                                                   const QRectF& visible)
{
    QVector<QRectF> parts;
    if (system.rectCount() < 2)
        return parts;
    const QRect box = system.boundingRect();
    const qint64 boxArea = qint64(box.width()) * box.height();
    const QVector<QRect> groups = gruppiVicini(system);
    if (groups.size() < 2)
        return parts;
    // A region that fills most of its box may still lie along two of its
    // sides (a band's step over what it took before): its groups are
    // looked over while they leave out a good part of the box.
    if (utility::areaRegione(system) * 2 > boxArea) {
        qint64 held = 0;
        for (const QRect& g : groups)
            held += qint64(g.width()) * g.height();
        if (held * 4 > boxArea * 3)
            return parts;
    }
    for (const QRect& g : groups) {
        const QRectF part = toLogical.mapRect(QRectF(g)) & visible;
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts;
}

qreal FloorPaintEffect::sporgenzaPenne(const Documento* document, const QTransform& toDevice)
{
    if (!document)
        return 0;
    const qreal scale =
        std::min(std::hypot(toDevice.m11(), toDevice.m12()), std::hypot(toDevice.m21(), toDevice.m22()));
    // While a band is dragged the elements give the bare boxes of their
    // shapes, for the band to take them by: their pens reach past those
    // boxes at every zoom, as far as a miter's tip.
    const ScenaDocumento* scene = document->scenaInstallata();
    const bool bare = scene && scene->faseTracRect();
    if (!bare && !(scale < 1))
        return 0;
    qreal widest = 0;
    for (int i = 0; i < document->m_listSpessorePenne.size(); ++i) {
        int index = i;
        widest = std::max(widest, PennaStile::larghezzaSpessore(document, index));
    }
    if (bare) {
        QPen pen(Qt::black, widest);
        pen.setJoinStyle(Qt::MiterJoin);
        return std::ceil(utility::portataTratto(pen));
    }
    return std::ceil(widest * (1 - std::max<qreal>(scale, 0)));
}

void FloorPaintEffect::draw(QPainter* painter)
{
    if (!m_item)
        return;
    // The toolkit has set the painter to the item's own transform and
    // opacity; the scene-to-device transform follows from it.
    bool invertible = false;
    const QTransform sceneToItem = m_item->sceneTransform().inverted(&invertible);
    if (!invertible)
        return;
    const QTransform view = sceneToItem * painter->worldTransform();

    // The area being painted: the paint event's region on a screen, the
    // page or image otherwise, within any clip the painter carries. The
    // system clip and the device are those of the whole window when a
    // widget inside it paints into the window's backing store: they are
    // brought back to the widget's own coordinates, which the painter's
    // transform starts from.
    bool redirectable = false;
    const QTransform toLogical =
        (painter->worldTransform().inverted(&invertible) * painter->deviceTransform()).inverted(&redirectable);
    if (!invertible || !redirectable)
        return;
    QRectF visible;
    QRegion system;
    if (QPaintEngine* engine = painter->paintEngine()) {
        system = engine->systemClip();
        if (!system.isEmpty())
            visible = toLogical.mapRect(QRectF(system.boundingRect()));
    }
    const QPaintDevice* device = painter->device();
    if (visible.isEmpty() && device && device->width() > 0 && device->height() > 0)
        visible = toLogical.mapRect(QRectF(0, 0, device->width(), device->height()));
    if (painter->hasClipping() && !visible.isEmpty())
        visible &= painter->worldTransform().mapRect(painter->clipBoundingRect());

    QWidget* widget = nullptr;
    if (device && device->devType() == QInternal::Widget)
        widget = static_cast<QWidget*>(const_cast<QPaintDevice*>(device));
    const QGraphicsItem* parent = m_item->parentItem();
    const qreal parentOpacity = parent ? parent->effectiveOpacity() : 1.0;
    // Small areas far apart (a cursor's marks and axes, the ends of a
    // wall): one pass over what meets one of them, not over the whole box
    // around them. The region clips the pass, so what lies between them
    // would paint nothing anyway.
    const QVector<QRectF> parts = pezziDaDipingere(system, toLogical, visible);
    if (paintRecorded(painter, view, visible, widget, parentOpacity, parts))
        return;
    // The walk knows no part of the floor: it paints it whole or not at all.
    if (m_strato.attiva)
        m_strato.refused = true;
    else
        paintTree(painter, m_item, view, visible, widget, parentOpacity);
}

bool FloorPaintEffect::paintRecorded(QPainter* painter, const QTransform& view, const QRectF& visible,
                                     QWidget* widget, qreal parentOpacity, const QVector<QRectF>& parts)
{
    QGraphicsItem* floor = m_item;
    // The walk's own handling of a floor that clips, keeps its size on
    // screen, hides its children by its transparency or sits under another
    // item; and of a painting with no bounds.
    constexpr auto kOwnWalk = QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemClipsToShape
                              | QGraphicsItem::ItemIgnoresTransformations;
    if (!painter || !floor->isVisible() || floor->parentItem() || (floor->flags() & kOwnWalk)
        || visible.isEmpty())
        return false;
    const qreal opacity = combinedOpacity(floor, parentOpacity);
    if (opacityNull(opacity))
        return false;
    bool invertible = false;
    const QTransform back = view.inverted(&invertible);
    if (!invertible)
        return false;
    const QTransform toFloor = floor->sceneTransform().inverted(&invertible);
    if (!invertible)
        return false;
    followScene();
    m_children.refresh(floor);

    Pass pass;
    pass.painter = painter;
    pass.view = view;
    pass.widget = widget;
    const qreal margin = marginePittura(floor, floor->sceneTransform() * view);
    pass.visible = visible.adjusted(-margin, -margin, margin, margin);
    pass.visibleScene = back.mapRect(pass.visible);
    pass.pen = painter->pen();
    pass.brush = painter->brush();
    pass.hints = painter->renderHints();
    const QRectF area = toFloor.mapRect(pass.visibleScene);
    // One call for many lines gives the same pixels on the raster engine
    // only; a printer or a vector file keeps one call per segment.
    const QPaintEngine* engine = painter->paintEngine();
    const bool runs = engine && engine->type() == QPaintEngine::Raster;

    // The floor paints nothing of its own: its children in their order are
    // all there is.
    painter->save();
    LineRun run;
    std::vector<int> near;
    const QTransform floorToDevice = floor->sceneTransform() * view;
    const QMarginsF reach = gripReach(floor, &floorToDevice);
    // A part of the floor only: the children below the pivot, or the rest.
    const ParteStrato& strato = m_strato;
    const int pivot = strato.attiva ? m_children.slotOfChild(strato.pivot) : -1;
    std::vector<QRectF> areas;
    if (parts.isEmpty()) {
        areas.push_back(area);
    } else {
        areas.reserve(size_t(parts.size()));
        for (const QRectF& part : parts) {
            pass.parts.push_back(part.adjusted(-margin, -margin, margin, margin));
            pass.partsScene.push_back(back.mapRect(pass.parts.back()));
            areas.push_back(toFloor.mapRect(pass.partsScene.back()));
        }
    }
    // Over a picture of what lies under the pivot only the few over it are
    // looked for.
    if (pivot >= 0 && !strato.below)
        m_children.nearFrom(pivot, areas.data(), int(areas.size()), near, reach, true);
    else
        m_children.near(areas.data(), int(areas.size()), near, reach, true);
    if (!m_children.hasGrid())
        queueGrid();
    if (strato.attiva && pivot < 0) {
        painter->restore();
        return false;
    }
    // A floor of plain segments is one run: its lines are kept once, not
    // moved at every doubling.
    run.lines.reserve(near.size());
    for (int i : near) {
        if (pivot >= 0 && m_children.stacksBelow(i, pivot) != strato.below)
            continue;
        QGraphicsItem* child = m_children.item(i);
        if (m_children.kind(i) != FloorChildCache::Segment) {
            drawRun(pass, run);
            paintElement(pass, child, opacity, back);
            continue;
        }
        if (!child->isVisible())
            continue;
        const qreal childOpacity = combinedOpacity(child, opacity);
        if (opacityNull(childOpacity))
            continue;
        // A segment drawn as a bare line: not selected, nothing of print
        // about it, a pen the raster engine draws line by line.
        const CTipiElementi* segment = CTipiElementi::di(child);
        QPen pen;
        const QTransform toScene = child->sceneTransform();
        if (!runs || !segment || !segment->soloLinea(pen) || pen.style() == Qt::NoPen
            || !lineeUnaAUna(pen, toScene * pass.view, pass.hints & QPainter::Antialiasing)) {
            drawRun(pass, run);
            paintElement(pass, child, opacity, back);
            continue;
        }
        if (!run.lines.empty() && (run.opacity != childOpacity || run.toScene != toScene || run.pen != pen))
            drawRun(pass, run);
        if (run.lines.empty()) {
            run.pen = pen;
            run.opacity = childOpacity;
            run.toScene = toScene;
            run.sottile = lineaSottile(pen, toScene * pass.view);
        }
        run.lines.push_back(static_cast<QGraphicsLineItem*>(child)->line());
    }
    drawRun(pass, run);
    painter->restore();
    return true;
}

void FloorPaintEffect::queueGrid()
{
    if (m_gridQueued)
        return;
    m_gridQueued = true;
    // Each floor apart: input is handled between them.
    QTimer::singleShot(0, this, [this] {
        m_gridQueued = false;
        m_children.buildGridNow();
    });
}

void FloorPaintEffect::paintElement(Pass& pass, QGraphicsItem* element, qreal floorOpacity,
                                    const QTransform& toScene)
{
    pass.drawn = QRectF();
    paintItem(pass, element, floorOpacity, false);
    const bool grips = ManiglieDipinte::mostrate(element);
    if (pass.drawn.isEmpty() || (element->childItems().isEmpty() && !grips))
        return;
    // Children reaching past their element (labels, grips, a dimension's
    // texts), and the grips it draws, are not repainted where they were when
    // the element moves:
    // the toolkit repaints the element's own old box only, once anything
    // follows the scene's changes. Where its whole tree was painted is
    // kept, so that a change of the element repaints all of it.
    const QRectF tree = toScene.mapRect(pass.drawn);
    const QRectF box = element->sceneBoundingRect();
    // An object keeps no box of its own, only its place: its members' box
    // stands for it. As a point, any change round that point (the origin's
    // mark at a click) held it, and every object's tree was repainted.
    const QRectF own = box.isNull() ? element->mapRectToScene(element->childrenBoundingRect()) : box;
    if (box.contains(tree)) {
        m_spread.remove(element);
        return;
    }
    m_spread.insert(element, SpreadTable::Spread{tree, own, grips ? CTipiElementi::di(element) : nullptr});
}

void FloorPaintEffect::drawRun(Pass& pass, LineRun& run)
{
    if (run.lines.empty())
        return;
    QPainter* painter = pass.painter;
    // As the walk paints a single segment.
    const QTransform t = run.toScene * pass.view;
    if (painter->worldTransform() != t)
        painter->setWorldTransform(t);
    if (!qFuzzyCompare(painter->opacity(), run.opacity))
        painter->setOpacity(run.opacity);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(run.pen);
    // A clip to the whole device clips nothing, but the raster engine then
    // cuts each thin line to it once instead of testing every span it
    // draws: the lines cost about half as much. (Only around thin lines:
    // wider ones, as fills, blend a shade apart under a clip.)
    const QPaintDevice* device = painter->device();
    const bool clip = run.sottile && !painter->hasClipping() && !painter->viewTransformEnabled() && device
                      && device->width() > 0 && device->height() > 0;
    QRect deviceClip;
    if (clip) {
        painter->save();
        painter->resetTransform();
        const QRect whole(0, 0, device->width(), device->height());
        painter->setClipRect(whole);
        // Where that is on the engine's image (a window's backing store).
        const QTransform redirected = painter->deviceTransform();
        if (redirected.type() <= QTransform::TxTranslate)
            deviceClip = redirected.mapRect(whole);
        painter->setWorldTransform(t);
    }
    if (!BandedLines::draw(painter, run.lines.data(), int(run.lines.size()), deviceClip))
        painter->drawLines(run.lines.data(), int(run.lines.size()));
    if (clip)
        painter->restore();
    pass.loose = true;
    run.lines.clear();
}

void FloorPaintEffect::paintTree(QPainter* painter, QGraphicsItem* item, const QTransform& view,
                                 const QRectF& visible, QWidget* widget, qreal parentOpacity)
{
    if (!painter || !item)
        return;
    Pass pass;
    pass.painter = painter;
    pass.view = view;
    pass.widget = widget;
    bool invertible = false;
    const QTransform back = view.inverted(&invertible);
    pass.cull = invertible && !visible.isEmpty();
    if (pass.cull) {
        const qreal margin = marginePittura(item, item->sceneTransform() * view);
        pass.visible = visible.adjusted(-margin, -margin, margin, margin);
        pass.visibleScene = back.mapRect(pass.visible);
    }
    bool ignoresTransform = false;
    for (const QGraphicsItem* up = item->parentItem(); up && !ignoresTransform; up = up->parentItem())
        ignoresTransform = up->flags() & QGraphicsItem::ItemIgnoresTransformations;
    pass.pen = painter->pen();
    pass.brush = painter->brush();
    pass.hints = painter->renderHints();
    painter->save();
    paintItem(pass, item, parentOpacity, ignoresTransform);
    painter->restore();
}

void FloorPaintEffect::paintItem(Pass& pass, QGraphicsItem* item, qreal parentOpacity,
                                 bool parentIgnoresTransform)
{
    if (!item->isVisible())
        return;
    const QGraphicsItem::GraphicsItemFlags flags = item->flags();
    const bool ignoresTransform =
        parentIgnoresTransform || (flags & QGraphicsItem::ItemIgnoresTransformations);

    // Whether the item meets the area comes first: most of a large floor
    // does not, and has no children, and costs nothing more.
    QRectF box;
    QTransform toScene;
    bool haveScene = false;
    bool inView = !(flags & QGraphicsItem::ItemHasNoContents);
    if (inView) {
        box = item->boundingRect();
        if (pass.cull) {
            const auto meetsPart = [](const QRectF& r, const std::vector<QRectF>& parts) {
                return parts.empty()
                       || std::any_of(parts.cbegin(), parts.cend(), [&r](const QRectF& p) { return meets(r, p); });
            };
            if (ignoresTransform) {
                const QRectF r = item->deviceTransform(pass.view).mapRect(box);
                inView = meets(r, pass.visible) && meetsPart(r, pass.parts);
            } else {
                toScene = item->sceneTransform();
                haveScene = true;
                const QRectF r = toScene.mapRect(box);
                inView = meets(r, pass.visibleScene) && meetsPart(r, pass.partsScene);
            }
        }
    }
    const QList<QGraphicsItem*> children = item->childItems();
    // An element that draws its grips paints them over its children below
    // them, as its grip items would stack among them.
    const bool withGrips = !ignoresTransform && ManiglieDipinte::mostrate(item);
    if (!inView && children.isEmpty() && !withGrips)
        return;
    const qreal opacity = combinedOpacity(item, parentOpacity);
    const bool transparent = opacityNull(opacity);
    if (transparent && childrenCombineOpacity(item, children))
        return;
    bool drawn = inView && !transparent;
    QVector<DescrizioneManiglia> grips;
    if (withGrips && !transparent) {
        QRectF area;
        bool invertible = false;
        const QTransform toItem = pass.cull ? item->sceneTransform().inverted(&invertible) : QTransform();
        if (invertible) {
            // A grip at p paints within p + reach.
            const QRectF reach = RectHandle::daSchermo(item->scene(), item, RectHandle::areaSchermo());
            const QRectF r = toItem.mapRect(pass.visibleScene);
            area = QRectF(QPointF(r.left() - reach.right(), r.top() - reach.bottom()),
                          QPointF(r.right() - reach.left(), r.bottom() - reach.top()));
        }
        ManiglieDipinte::daDisegnare(item, grips, area);
    }
    int nextGrip = 0;
    // The grips that stack below z (all of those left, with all) painted.
    auto gripsBelow = [&](qreal z, bool all) {
        int end = nextGrip;
        while (end < grips.size() && (all || grips.at(end).z < z))
            ++end;
        if (end == nextGrip)
            return;
        if (pass.loose) {
            pass.painter->setPen(pass.pen);
            pass.painter->setBrush(pass.brush);
            pass.loose = false;
        }
        ManiglieDipinte::disegna(pass.painter, item, grips.constData() + nextGrip, end - nextGrip, pass.view,
                                 pass.cull ? &pass.visibleScene : nullptr, pass.partsScene, pass.drawn);
        nextGrip = end;
    };

    QPainter* painter = pass.painter;
    const bool clipsChildren = flags & QGraphicsItem::ItemClipsChildrenToShape;
    QTransform device;
    bool haveDevice = false;
    auto deviceTransform = [&]() -> const QTransform& {
        if (!haveDevice) {
            if (ignoresTransform)
                device = item->deviceTransform(pass.view);
            else
                device = (haveScene ? toScene : item->sceneTransform()) * pass.view;
            haveDevice = true;
        }
        return device;
    };
    if (clipsChildren) {
        painter->save();
        painter->setWorldTransform(deviceTransform());
        painter->setClipPath(item->shape(), Qt::IntersectClip);
    }

    int i = 0;
    for (; i < children.size() && (children.at(i)->flags() & QGraphicsItem::ItemStacksBehindParent); ++i) {
        QGraphicsItem* child = children.at(i);
        if (transparent && !(child->flags() & kIgnoresParentOpacity))
            continue;
        paintItem(pass, child, opacity, ignoresTransform);
    }

    // A segment sets its pen and brush before it draws and may turn on
    // antialiasing for print: the rest of the state needs no saving, and
    // segments in a row with one pen keep the painter's prepared pen. Most
    // of a drawing is segments; the full save and restore costs as much as
    // drawing them.
    if (drawn && item->type() == QGraphicsItem::UserType + TYPE_SEGMENTI
        && !(flags & QGraphicsItem::ItemClipsToShape)) {
        const QTransform& t = deviceTransform();
        if (painter->worldTransform() != t)
            painter->setWorldTransform(t);
        if (!qFuzzyCompare(painter->opacity(), opacity))
            painter->setOpacity(opacity);
        QStyleOptionGraphicsItem& option = pass.option;
        fillOption(option, item, box);
        item->paint(painter, &option, pass.widget);
        if (painter->renderHints() != pass.hints)
            restoreHints(painter, pass.hints);
        pass.loose = true;
        pass.drawn |= t.mapRect(box);
        drawn = false;
    }
    if (drawn) {
        if (pass.loose) {
            painter->setPen(pass.pen);
            painter->setBrush(pass.brush);
            pass.loose = false;
        }
        painter->save();
        painter->setWorldTransform(deviceTransform());
        if (flags & QGraphicsItem::ItemClipsToShape)
            painter->setClipPath(item->shape(), Qt::IntersectClip);
        painter->setOpacity(opacity);
        QStyleOptionGraphicsItem& option = pass.option;
        fillOption(option, item, box);
        item->paint(painter, &option, pass.widget);
        painter->restore();
        // A grip writes its number past its box.
        const auto* grip = qgraphicsitem_cast<const RectHandle*>(item);
        pass.drawn |= deviceTransform().mapRect(grip ? grip->areaDipinta() : box);
        if (ignoresTransform && pass.widget)
            noteUnscaled(
                item->scene(), pass.widget,
                utility::heldInIntRange(deviceTransform().mapRect(box)).toAlignedRect().adjusted(-2, -2, 2, 2));
    }

    for (; i < children.size(); ++i) {
        QGraphicsItem* child = children.at(i);
        if (nextGrip < grips.size())
            gripsBelow(child->zValue(), false);
        if (transparent && !(child->flags() & kIgnoresParentOpacity))
            continue;
        paintItem(pass, child, opacity, ignoresTransform);
    }
    gripsBelow(0, true);
    if (clipsChildren)
        painter->restore();
}
