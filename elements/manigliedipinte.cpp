#include "elements/manigliedipinte.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <optional>
#include <vector>

#include "document/documento.h"
#include "document/scenadocumento.h"
#include "core/pertratti.h"
#include "elements/bandedlines.h"
#include "elements/ctipielementi.h"
#include "elements/elementkinds.h"
#include "elements/figlielemento.h"
#include "elements/nogeometrysignals.h"
#include "elements/recthandle.h"
#include "elements/segnomaniglia.h"

namespace {

// The grips one thread looks over at least.
constexpr std::uint64_t kSegniPerTratto = 16384;

// Closed-interval overlap, as the floor's paint culls its items.
bool meets(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The indexes of owner's shown plain grip items, sorted.
void inPiedi(const QGraphicsItem* owner, std::vector<int>& out)
{
    out.clear();
    for (const QGraphicsItem* child : owner->childItems()) {
        if (child->type() == RectHandle::Type && child->isVisible())
            out.push_back(static_cast<const RectHandle*>(static_cast<const QGraphicsRectItem*>(child))->index());
    }
    std::sort(out.begin(), out.end());
}

bool tra(const std::vector<int>& sorted, int index)
{
    return std::binary_search(sorted.begin(), sorted.end(), index);
}

// The descriptions of element's grips, within area (item coordinates,
// null for all). Reused: a paint asks thousands of elements.
const QVector<DescrizioneManiglia>& descritte(const CTipiElementi* element, const QRectF& area = QRectF())
{
    static thread_local QVector<DescrizioneManiglia> grips;
    grips.resize(0);
    element->descriviManiglie(grips, area);
    return grips;
}

RectHandle* nuova(CTipiElementi* element, QGraphicsItem* owner, const DescrizioneManiglia& d)
{
    auto* grip = new RectHandle(d.indice, d.pos, owner);
    grip->setZValue(d.z);
    if (d.stile != DescrizioneManiglia::Semplice) {
        grip->setPen(SegnoManiglia::penna(d.stile));
        grip->setBrush(SegnoManiglia::pennello(d.stile));
    }
    if (!d.abilitata)
        grip->setEnabled(false);
    if (d.aiuto)
        grip->setToolTip(QCoreApplication::translate("CTipiElementi", d.aiuto));
    // The grips of a locked element stay where they are, as its lock makes
    // the grips it has.
    grip->setFlag(QGraphicsItem::ItemIsMovable, d.mobile && !element->bloccato());
    // Over its drawing it paints the same pixels: a hover at a whole floor's
    // zoom makes hundreds, whose numbers' areas repainted half the view.
    if (!ManiglieDipinte::mostrate(owner))
        grip->ridisegnaDipinta();
    return grip;
}

template <typename Dentro>
void faiDove(CTipiElementi* element, Dentro dentro)
{
    QGraphicsItem* owner = dynamic_cast<QGraphicsItem*>(element);
    if (!owner || !ManiglieDipinte::delTipo(owner))
        return;
    std::vector<int> standing;
    inPiedi(owner, standing);
    const QVector<DescrizioneManiglia> grips = descritte(element);
    const QTransform toScene = owner->sceneTransform();
    for (const DescrizioneManiglia& d : grips) {
        if (!tra(standing, d.indice) && dentro(toScene.map(d.pos)))
            nuova(element, owner, d);
    }
}

} // namespace

bool ManiglieDipinte::delTipo(const QGraphicsItem* item)
{
    return ElementKinds::hasTrait(item, ElementKinds::GripsDrawn);
}

bool ManiglieDipinte::mostrate(const QGraphicsItem* item)
{
    // An element of no document makes no grips when it is picked, nor draws
    // them.
    if (!item || !delTipo(item) || !perIlProprietario(item))
        return false;
    const CTipiElementi* element = CTipiElementi::di(item);
    return element && element->myDocument();
}

bool ManiglieDipinte::perIlProprietario(const QGraphicsItem* item)
{
    // Every element of a floor is asked at each paint: most are neither.
    const bool opening = item && ElementKinds::is(item, TYPE_OPENING);
    if (!item || (!item->isSelected() && !opening))
        return false;
    const CTipiElementi* element = CTipiElementi::di(item);
    const Documento* win = element ? element->myDocument() : nullptr;
    if (win && win->limiteManiglieRaggiunto())
        return false;
    if (item->isSelected()) {
        const auto* s = ScenaDocumento::di(item->scene());
        if (!(s && s->undoEndMuoviElementi()))
            return true;
    }
    return element && opening && element->isTracing();
}

void ManiglieDipinte::daDisegnare(const QGraphicsItem* item, QVector<DescrizioneManiglia>& out, const QRectF& area)
{
    out.resize(0);
    if (mostrate(item))
        senzaOggetto(item, out, area);
}

void ManiglieDipinte::senzaOggetto(const QGraphicsItem* item, QVector<DescrizioneManiglia>& out, const QRectF& area)
{
    out.resize(0);
    const CTipiElementi* element = item && delTipo(item) ? CTipiElementi::di(item) : nullptr;
    if (!element)
        return;
    element->descriviManiglie(out, area);
    std::vector<int> standing;
    inPiedi(item, standing);
    if (!standing.empty()) {
        out.erase(std::remove_if(out.begin(), out.end(),
                                 [&standing](const DescrizioneManiglia& d) { return tra(standing, d.indice); }),
                  out.end());
    }
    // The toolkit stacks children by height, then in the order they came:
    // the kinds make their grips in the order of their indexes. (Most have
    // them at one height: a mesh's hundred thousand need no sorting.)
    const auto lower = [](const DescrizioneManiglia& a, const DescrizioneManiglia& b) { return a.z < b.z; };
    if (!std::is_sorted(out.cbegin(), out.cend(), lower))
        std::stable_sort(out.begin(), out.end(), lower);
}

void ManiglieDipinte::disegna(QPainter* painter, const QGraphicsItem* item, const DescrizioneManiglia* grips,
                              int count, const QTransform& view, const QRectF* visible,
                              const std::vector<QRectF>& parts, QRectF& drawn)
{
    if (count <= 0)
        return;
    const CTipiElementi* element = CTipiElementi::di(item);
    const Documento* win = element ? element->myDocument() : nullptr;
    const QGraphicsScene* scene = item->scene();
    // As a grip item of item paints: its square and outline, a dot on the
    // first unless a door or window is being drawn, and the number of the
    // kinds that number their grips.
    const bool tracingOpening = ElementKinds::is(item, TYPE_OPENING) && element && element->isTracing();
    const bool numbers = SegnoManiglia::numeriMostrati(win, scene);
    const bool numbered = ElementKinds::is(item, TYPE_POLYGON) || ElementKinds::is(item, TYPE_MESH)
                          || ElementKinds::is(item, TYPE_SEGMENTI);
    const bool wall = ElementKinds::is(item, TYPE_WALL);
    // A grip item takes the opacity of its element's parent, not the one the
    // toolkit combines for it.
    const qreal opacity = item->parentItem() ? item->parentItem()->opacity() : painter->opacity();
    const QRectF& rect = SegnoManiglia::rettangolo();
    // The grip item's bounds and what it paints, in its own coordinates:
    // the same for every grip of the element.
    const QRectF box = RectHandle::daSchermo(scene, item, rect);
    const QRectF painted = RectHandle::areaDipinta(scene, item);
    // The scene transform the toolkit gives a child at p.
    const QTransform own = item->sceneTransform();
    const bool translateOnly = own.type() <= QTransform::TxTranslate;
    const auto meetsPart = [&parts](const QRectF& r) {
        return parts.empty() || std::any_of(parts.cbegin(), parts.cend(), [&r](const QRectF& p) { return meets(r, p); });
    };
    // Only these four change: set back by hand, which costs a fraction of a
    // save and restore of the whole state, once for each selected element.
    const QTransform world = painter->worldTransform();
    const qreal opacityWas = painter->opacity();
    const QPen pen = painter->pen();
    const QBrush brush = painter->brush();
    painter->setOpacity(opacity);
    // The grips to paint, each with its transform to pixels about its
    // place. Reused: a paint of a selected mesh holds a hundred thousand.
    struct Segno
    {
        QTransform t;
        int k;
    };
    static thread_local std::vector<Segno> reused;
    // Named by reference: the bands' threads read this thread's.
    std::vector<Segno>& marks = reused;
    marks.clear();
    const auto toSceneOf = [&](const DescrizioneManiglia& d) {
        return translateOnly ? QTransform::fromTranslate(own.dx() + d.pos.x(), own.dy() + d.pos.y())
                             : QTransform(own).translate(d.pos.x(), d.pos.y());
    };
    const auto shown = [&](const QTransform& toScene) {
        if (!visible)
            return true;
        const QRectF r = toScene.mapRect(box);
        return meets(r, *visible) && meetsPart(r);
    };
    // The scale to pixels follows the linear part alone, the same for
    // every grip: that of the first shown (none, when none shows).
    int firstShown = 0;
    while (firstShown < count && !shown(toSceneOf(grips[firstShown])))
        ++firstShown;
    const QPointF scale =
        firstShown < count ? SegnoManiglia::scalaSchermo(toSceneOf(grips[firstShown]) * view) : QPointF();
    // Thousands are looked at on the cores, each its own stretch of them,
    // gathered in their order.
    const std::uint64_t stretches = trattiPer(std::uint64_t(count - firstShown), kSegniPerTratto);
    std::vector<std::vector<Segno>> found(stretches);
    std::vector<QRectF> reached(stretches);
    const auto lookOver = [&](std::uint64_t s, std::uint64_t begin, std::uint64_t end) {
        // One stretch is the one loop it ever was, to the last bit of drawn.
        std::vector<Segno>& mine = stretches == 1 ? marks : found[s];
        QRectF& mineDrawn = stretches == 1 ? drawn : reached[s];
        for (int k = firstShown + int(begin); k < firstShown + int(end); ++k) {
            const QTransform toScene = toSceneOf(grips[k]);
            if (!shown(toScene))
                continue;
            const QTransform toDevice = toScene * view;
            mineDrawn |= toDevice.mapRect(painted);
            QTransform t = toDevice;
            t.scale(scale.x(), scale.y());
            mine.push_back({t, k});
        }
    };
    perTratti(std::uint64_t(count - firstShown), stretches, lookOver);
    for (std::uint64_t s = 0; s < stretches && stretches > 1; ++s) {
        drawn |= reached[s];
        marks.insert(marks.end(), found[s].cbegin(), found[s].cend());
    }
    const auto number = [&](const DescrizioneManiglia& d) {
        return numbers && ((numbered && d.indice < 20) || (wall && d.indice < 2));
    };
    const auto dot = [&](const DescrizioneManiglia& d) { return d.indice == 0 && !tracingOpening; };
    const auto paintMark = [&](QPainter* on, const Segno& m) {
        const DescrizioneManiglia& d = grips[m.k];
        SegnoManiglia::disegnaInPixel(on, rect, d.indice, dot(d), SegnoManiglia::penna(d.stile),
                                      SegnoManiglia::pennello(d.stile), number(d));
    };
    // Those that draw only their square's outline, from the first after the
    // last that writes its number, fills or has its dot, go on threads band
    // by band (the others come first in the order of their indexes).
    size_t outlines = marks.size();
    while (outlines > 0) {
        const DescrizioneManiglia& d = grips[marks[outlines - 1].k];
        if (number(d) || dot(d) || SegnoManiglia::pennello(d.stile).style() != Qt::NoBrush)
            break;
        --outlines;
    }
    const size_t first = outlines;
    for (size_t i = 0; i < first; ++i) {
        painter->setWorldTransform(marks[i].t);
        paintMark(painter, marks[i]);
    }
    // A square reaches from its place at most half its sides together
    // (however its owner turns or shears it), and the outline's pixel.
    const qreal half = (rect.width() + rect.height()) / 2 + 1;
    QRectF reach;
    for (size_t i = first; i < marks.size(); ++i) {
        const QPointF at(marks[i].t.dx(), marks[i].t.dy());
        reach |= QRectF(at.x() - half, at.y() - half, 2 * half, 2 * half);
    }
    const bool banded = marks.size() > first
                        && BandedLines::drawBands(
                            painter, reach, int(marks.size() - first), [&](const BandedLines::Band& band) {
                                for (size_t i = first; i < marks.size(); ++i) {
                                    const qreal y = marks[i].t.dy();
                                    if (y + half < band.rows.top() || y - half > band.rows.bottom())
                                        continue;
                                    band.setWorldTransform(marks[i].t);
                                    paintMark(band.painter, marks[i]);
                                }
                            });
    if (!banded) {
        for (size_t i = first; i < marks.size(); ++i) {
            painter->setWorldTransform(marks[i].t);
            paintMark(painter, marks[i]);
        }
    }
    painter->setWorldTransform(world);
    painter->setOpacity(opacityWas);
    painter->setPen(pen);
    painter->setBrush(brush);
}

QRectF ManiglieDipinte::area(const QGraphicsItem* item)
{
    const CTipiElementi* element = item && delTipo(item) ? CTipiElementi::di(item) : nullptr;
    if (!element)
        return QRectF();
    const QVector<DescrizioneManiglia>& grips = descritte(element);
    if (grips.isEmpty())
        return QRectF();
    const QRectF painted = RectHandle::areaDipinta(item->scene(), item);
    if (painted.isNull())
        return QRectF();
    // What each grip paints about its place, all together: the box of the
    // places and the painted square's reach round it.
    qreal left = grips.first().pos.x();
    qreal right = left;
    qreal top = grips.first().pos.y();
    qreal bottom = top;
    for (const DescrizioneManiglia& d : grips) {
        left = std::min(left, d.pos.x());
        right = std::max(right, d.pos.x());
        top = std::min(top, d.pos.y());
        bottom = std::max(bottom, d.pos.y());
    }
    return QRectF(QPointF(left + painted.left(), top + painted.top()),
                  QPointF(right + painted.right(), bottom + painted.bottom()));
}

void ManiglieDipinte::faiEntro(CTipiElementi* element, const QRectF& area)
{
    faiDove(element, [&area](QPointF p) { return area.contains(p); });
}

void ManiglieDipinte::faiEntro(CTipiElementi* element, const QPainterPath& area)
{
    faiDove(element, [&area](QPointF p) { return area.contains(p); });
}

void ManiglieDipinte::faiTutte(CTipiElementi* element)
{
    if (!element || descritte(element).size() > kTutteComeOggetti)
        return;
    faiDove(element, [](QPointF) { return true; });
}

void ManiglieDipinte::soloEntro(CTipiElementi* element, const QRectF& area)
{
    togliInutili(element, area);
    faiEntro(element, area);
}

void ManiglieDipinte::rifai(CTipiElementi* element)
{
    QGraphicsItem* owner = dynamic_cast<QGraphicsItem*>(element);
    if (!owner)
        return;
    const QVector<DescrizioneManiglia> grips = descritte(element);
    std::vector<int> wanted;
    wanted.reserve(size_t(grips.size()));
    for (const DescrizioneManiglia& d : grips)
        wanted.push_back(d.indice);
    std::sort(wanted.begin(), wanted.end());
    std::vector<int> standing;
    bool inUse = false;
    for (const QGraphicsItem* child : owner->childItems()) {
        if (child->type() != RectHandle::Type)
            continue;
        const auto* grip = static_cast<const RectHandle*>(static_cast<const QGraphicsRectItem*>(child));
        standing.push_back(grip->index());
        inUse = inUse || inUso(grip) || grip->canMove();
    }
    std::sort(standing.begin(), standing.end());
    if (!inUse && !standing.empty() && standing == wanted) {
        aggiorna(element);
        return;
    }
    // Freed later: this may run from an event of one of them.
    FigliElemento::removeChildGrips(owner);
    for (const DescrizioneManiglia& d : grips)
        nuova(element, owner, d);
}

RectHandle* ManiglieDipinte::manigliaDi(CTipiElementi* element, int index)
{
    QGraphicsItem* owner = dynamic_cast<QGraphicsItem*>(element);
    if (!owner)
        return nullptr;
    for (QGraphicsItem* child : owner->childItems()) {
        auto* grip = qgraphicsitem_cast<RectHandle*>(child);
        if (grip && grip->isVisible() && grip->index() == index)
            return grip;
    }
    if (!delTipo(owner))
        return nullptr;
    for (const DescrizioneManiglia& d : descritte(element)) {
        if (d.indice == index)
            return nuova(element, owner, d);
    }
    return nullptr;
}

void ManiglieDipinte::aggiorna(CTipiElementi* element)
{
    QGraphicsItem* owner = dynamic_cast<QGraphicsItem*>(element);
    if (!owner || !delTipo(owner))
        return;
    QVector<RectHandle*> items;
    for (QGraphicsItem* child : owner->childItems()) {
        if (child->type() == RectHandle::Type)
            items.append(static_cast<RectHandle*>(static_cast<QGraphicsRectItem*>(child)));
    }
    if (items.isEmpty())
        return;
    const QVector<DescrizioneManiglia> grips = descritte(element);
    // Quietened only for a grip that moves: a flag changed on the element
    // tells its floor of a change.
    std::optional<NoGeometrySignals> quiet;
    for (RectHandle* grip : qAsConst(items)) {
        // Grips hidden by an undone vertex step keep their places.
        if (!grip->isVisible())
            continue;
        const auto d = std::find_if(grips.cbegin(), grips.cend(),
                                    [grip](const DescrizioneManiglia& g) { return g.indice == grip->index(); });
        if (d == grips.cend()) {
            FigliElemento::detachItem(grip);
            grip->deleteLater();
            continue;
        }
        if (grip->pos().x() == d->pos.x() && grip->pos().y() == d->pos.y())
            continue;
        if (!quiet)
            quiet.emplace(owner);
        grip->setPosNoSignal(d->pos);
    }
}

void ManiglieDipinte::togliInutili(CTipiElementi* element, const QRectF& keep)
{
    QGraphicsItem* owner = dynamic_cast<QGraphicsItem*>(element);
    if (!owner || !delTipo(owner))
        return;
    FigliElemento::removeGripsTogether(owner->scene(), [owner, &keep] {
        for (QGraphicsItem* child : owner->childItems()) {
            // Its parts with grips of their own (a polygon's holes) go
            // with it.
            if (child->type() == owner->type() && !child->isSelected()) {
                togliInutili(CTipiElementi::di(child), keep);
                continue;
            }
            auto* grip = qgraphicsitem_cast<RectHandle*>(child);
            // Those an undone vertex step hid stay; a hidden (deleted)
            // element's go all the same.
            if (grip && grip->isVisibleTo(owner) && !inUso(grip) && !keep.contains(grip->scenePos()))
                FigliElemento::removeChildGrip(grip);
        }
    });
}

bool ManiglieDipinte::inUso(const RectHandle* grip)
{
    // Held by the mouse while it is dragged.
    const QGraphicsScene* s = grip->scene();
    return grip->isSelected() || grip->hover() || (s && s->mouseGrabberItem() == grip);
}

bool ManiglieDipinte::comeDisegnata(const RectHandle* grip)
{
    QGraphicsItem* owner = grip->parentItem();
    const CTipiElementi* element = owner ? CTipiElementi::di(owner) : nullptr;
    if (grip->type() != RectHandle::Type || !element || !grip->isVisible() || !grip->isEnabled()
        || inUso(grip) || !mostrate(owner))
        return false;
    // As nuova() makes it from its description. A list of its own, not the
    // one descritte() reuses: it is asked as grips go, amid other walks.
    QVector<DescrizioneManiglia> grips;
    element->descriviManiglie(grips, QRectF(grip->pos() - QPointF(0.5, 0.5), QSizeF(1, 1)));
    return std::any_of(grips.cbegin(), grips.cend(), [grip](const DescrizioneManiglia& d) {
        return d.indice == grip->index() && d.pos == grip->pos() && d.abilitata && grip->zValue() == d.z
               && grip->pen() == SegnoManiglia::penna(d.stile)
               && grip->brush() == SegnoManiglia::pennello(d.stile);
    });
}
