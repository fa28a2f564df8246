#include "elements/recthandle.h"
#include "document/finestradocumento.h"

#include <cmath>

#include <QApplication>
#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>

#include "document/documento.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "document/scenadocumento.h"
#include "elements/floorpainteffect.h"
#include "elements/labelgraphics.h"
#include "elements/manigliedipinte.h"
#include "elements/passimaniglia.h"
#include "elements/elementkinds.h"
#include "elements/segnomaniglia.h"
#include "core/tracce.h"

namespace {

// The selection filter open while an owner that was selected is dragged by
// its grip.
class FiltroAperto
{
public:
    FiltroAperto(Documento* win, bool open)
        : m_win(open ? win : nullptr)
        , m_before(m_win && m_win->selezionaTutto)
    {
        if (m_win)
            m_win->selezionaTutto = true;
    }
    ~FiltroAperto()
    {
        if (m_win)
            m_win->selezionaTutto = m_before;
    }
    FiltroAperto(const FiltroAperto&) = delete;
    FiltroAperto& operator=(const FiltroAperto&) = delete;

private:
    Documento* m_win;
    bool m_before;
};

const QRectF& kGripRect = SegnoManiglia::rettangolo();

const QPen& gripPen()
{
    return SegnoManiglia::penna();
}

} // namespace

// Grips are made by the thousand when a band selects: each is set up before
// it joins its parent, so that only joining the scene touches the scene.
RectHandle::RectHandle(int index, QPointF pos, QGraphicsItem* parent)
    : QGraphicsRectItem(nullptr)
    , CTipiElementi(nullptr)
{
    setPos(pos);
    setRect(kGripRect);
    setPen(gripPen());
    indexParent = index;
    setAcceptHoverEvents(true);
    mhover = false;
    setFlags(flags() | ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    if (auto* element = dynamic_cast<CTipiElementi*>(parent))
        setMyDocument(element->myDocument());
    setParentItem(parent);
}

RectHandle::RectHandle(QGraphicsItem* parent, QPointF scenePoint)
    : QGraphicsRectItem(nullptr)
    , CTipiElementi(nullptr)
{
    setRect(kGripRect);
    setPen(gripPen());
    setPos(parent ? parent->mapFromScene(scenePoint) : scenePoint);
    if (parent && parent->scene())
        setMyDocument(ScenaDocumento::documentoDi(parent->scene()));
    setFlags(flags() | ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setParentItem(parent);
}

RectHandle::RectHandle(QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
    , CTipiElementi(nullptr)
{
}

bool RectHandle::selezionatoVivo(QGraphicsItem* item) const
{
    // Only the guard is looked at; an item with no object part is looked
    // for among the scene's items, never followed.
    const auto guard = m_guardieSelezione.constFind(item);
    if (guard != m_guardieSelezione.constEnd())
        return !guard.value().isNull();
    Documento* win = myDocument();
    return win && win->myGraphicsItemValid(item);
}

RectHandle::~RectHandle()
{
    if (scene())
        qCDebug(lcTraccia) << "Dtor RecHandle con scene!";
    ridisegnaArea();
}

CTipiElementi* RectHandle::parentElement() const
{
    return dynamic_cast<CTipiElementi*>(parentItem());
}

// A box of screen pixels in the grip's own coordinates: the grip keeps its
// size on screen whatever the zoom.
QRectF RectHandle::daSchermo(const QGraphicsScene* s, const QGraphicsItem* owner, const QRectF& box)
{
    if (box.isNull())
        return utility::boxWithoutArea(box.topLeft());
    const QList<QGraphicsView*> views = s ? s->views() : QList<QGraphicsView*>();
    if (views.isEmpty())
        return box;
    const QTransform view = views.first()->transform();
    // The box is about the grip's place: only the owner's scale and turn
    // size it, not the move its transform may hold (an object's has one).
    const QTransform t = owner ? owner->transform() : QTransform();
    const QTransform parent(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
    // A repaint, or the toolkit's walk of a press, asks every grip under the
    // same view and the same (mostly plain) parent transform: the inverse is
    // made once for them. A plain transform multiplies as nothing at all.
    struct Inverse
    {
        QTransform view, parent, inverse;
        bool valid = false;
    };
    static thread_local Inverse last;
    if (!last.valid || last.view != view || last.parent != parent)
        last = Inverse{view, parent, view.inverted() * parent.inverted(), true};
    return last.inverse.mapRect(box);
}

QRectF RectHandle::boundingRect() const
{
    return daSchermo(scene(), parentItem(), rect());
}

namespace {

// The box of the number written beside a grip, in screen pixels.
// Measured once per font: shaping the text at every grip of a band or a
// delete of thousands cost more than the rest of their repaint.
QRectF numberBox()
{
    static QFont measured;
    static QRectF number;
    const QFont font = QApplication::font();
    if (number.isNull() || font != measured) {
        const QFontMetricsF metrics(font);
        number = QRectF(10, -metrics.ascent(), metrics.horizontalAdvance(QStringLiteral("0000")),
                        metrics.height());
        measured = font;
    }
    return number.adjusted(-1, -1, 1, 1);
}

// Past the gesture's limit no grip paints, items or drawn: those of the
// selected elements, which showed until now, are repainted away.
void ridisegnaManiglieMostrate(const Documento* win)
{
    for (CTipiElementi* element : win->m_list_currentSelection) {
        QGraphicsItem* item = dynamic_cast<QGraphicsItem*>(element);
        QGraphicsScene* s = item ? item->scene() : nullptr;
        if (!s)
            continue;
        const QRectF drawn = ManiglieDipinte::area(item);
        if (!drawn.isEmpty())
            s->update(item->mapRectToScene(drawn));
        for (QGraphicsItem* child : item->childItems()) {
            if (auto* grip = qgraphicsitem_cast<RectHandle*>(child))
                grip->ridisegnaDipinta();
        }
    }
}

} // namespace

QRectF RectHandle::areaDipinta() const
{
    // The number is written beside the square, past the box that picks and
    // bands go by.
    return daSchermo(scene(), parentItem(), rect().united(numberBox()));
}

QRectF RectHandle::areaDipinta(const QGraphicsScene* scene, const QGraphicsItem* owner)
{
    return daSchermo(scene, owner, kGripRect.united(numberBox()));
}

QRectF RectHandle::areaSchermo()
{
    // Two pixels more for the square's outline and its antialiasing.
    return kGripRect.united(numberBox()).adjusted(-2, -2, 2, 2);
}

void RectHandle::ridisegnaArea()
{
    // A plain grip that drew nothing has nothing to take away: a band or a
    // delete of thousands of elements past the grips' limit hides thousands.
    if (type() == Type && !m_dipinta)
        return;
    if (scene() && isVisible()) {
        ridisegnaDipinta();
        m_dipinta = false;
    }
}

void RectHandle::esciDallaScena()
{
    // Taken out as a hidden item: the toolkit repaints the whole scene for
    // a shown one, and a deselection takes out thousands. Where the drawing
    // paints it alike, what it drew stays.
    if (!ManiglieDipinte::comeDisegnata(this))
        ridisegnaArea();
    if (ScenaDocumento* s = ScenaDocumento::di(scene()))
        s->togliNascosto(this);
    else if (scene())
        scene()->removeItem(this);
    setParentItem(nullptr);
}

void RectHandle::ridisegnaDipinta()
{
    if (QGraphicsScene* s = scene(); s && isVisible())
        s->update(sceneTransform().mapRect(areaDipinta()));
}

QPainterPath RectHandle::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

bool RectHandle::paintAllowed() const
{
    QGraphicsItem* parent = parentItem();
    if (!parent)
        return false;
    Documento* win = myDocument();
    if (win && win->limiteManiglieRaggiunto())
        return false;
    if (isSelected())
        return true;
    // What the element's own grips show for, drawn or items alike.
    if (ManiglieDipinte::perIlProprietario(parent))
        return true;
    if (mhover)
        return true;
    return type() != Type && !(win && win->insidePicture);
}

void RectHandle::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!paintAllowed())
        return;
    m_dipinta = true;
    Documento* win = myDocument();
    QGraphicsItem* parent = parentItem();
    if (parent->parentItem())
        painter->setOpacity(parent->parentItem()->opacity());
    const bool tracingOpening =
        ElementKinds::is(parent, TYPE_OPENING) && parentElement() && parentElement()->isTracing();
    bool numberShown = false;
    if (SegnoManiglia::numeriMostrati(win, scene())) {
        const bool numbered = ElementKinds::is(parent, TYPE_POLYGON) || ElementKinds::is(parent, TYPE_MESH)
                              || ElementKinds::is(parent, TYPE_SEGMENTI);
        numberShown = (numbered && (indexParent < 20 || isSelected()))
                      || (ElementKinds::is(parent, TYPE_WALL) && indexParent < 2);
    }
    SegnoManiglia::disegna(painter, rect(), indexParent, indexParent == 0 && !tracingOpening, pen(), brush(),
                           numberShown);
}

// --- reference points and heights ---

QPointF RectHandle::handlePos(int index) const
{
    QGraphicsItem* parent = parentItem();
    if (!parent)
        return QPointF();
    const QList<QGraphicsItem*> siblings = parent->childItems();
    for (QGraphicsItem* sibling : siblings) {
        auto* grip = dynamic_cast<RectHandle*>(sibling);
        if (grip && grip->index() == index)
            return grip->scenePos();
    }
    return QPointF();
}

QPointF RectHandle::getParentPoint() const
{
    const CTipiElementi* owner = CTipiElementi::di(parentItem());
    return owner ? owner->puntoRiferimentoManiglia(this) : QPointF();
}

double RectHandle::getZParent()
{
    const CTipiElementi* owner = CTipiElementi::di(parentItem());
    return owner ? owner->quotaManiglia(indexParent) : 0;
}

void RectHandle::setZParent(double value)
{
    if (CTipiElementi* owner = CTipiElementi::di(parentItem()))
        owner->setQuotaManiglia(indexParent, value);
}

// --- snapping ---

bool RectHandle::findSnap(TipoSelezione& kind, QPointF, QPointF& point, qreal eps)
{
    return scene() && agganciaAlPunto(myDocument(), scenePos(), kind, point, eps);
}

bool RectHandle::agganciaAlPunto(const Documento* win, QPointF p, TipoSelezione& kind, QPointF& point, qreal eps)
{
    if (!win || !win->gPOG.aggancioVertici)
        return false;
    if (std::fabs(p.x() - point.x()) < eps && std::fabs(p.y() - point.y()) < eps) {
        point = p;
        kind = kEstremo1;
        return true;
    }
    return false;
}

bool RectHandle::findFromSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps)
{
    Documento* win = myDocument();
    CTipiElementi* parent = parentElement();
    if (!win || !win->modoDisegno || !parent)
        return false;
    return parent->findFromSnap(kind, start, point, eps);
}

// --- hover ---

void RectHandle::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    mhover = true;
    // Whether the grip may paint decides how far the floor looks for it.
    FloorPaintEffect::noteChildChanged(parentItem());
    update();
    QGraphicsRectItem::hoverEnterEvent(event);
}

void RectHandle::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    Documento* win = myDocument();
    auto* s = ScenaDocumento::di(scene());
    if (win && s && parentItem() && win->currentStateId(parentItem()) && !s->grafica()->views().isEmpty())
        s->grafica()->views().first()->setCursor(s->AggEstremitaCur());
    QGraphicsRectItem::hoverMoveEvent(event);
}

void RectHandle::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    mhover = false;
    FloorPaintEffect::noteChildChanged(parentItem());
    update();
    QGraphicsRectItem::hoverLeaveEvent(event);
    auto* s = ScenaDocumento::di(scene());
    if (s && parentItem() && !parentItem()->isSelected())
        s->programmaControlloManiglie(parentElement());
}

// --- selection and drag ---

QVariant RectHandle::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* win = myDocument();
    auto* s = ScenaDocumento::di(scene());
    QGraphicsItem* parent = parentItem();

    // Where the number was is repainted before the grip leaves it.
    if ((change == ItemVisibleChange && !value.toBool()) || change == ItemPositionChange
        || (change == ItemSceneChange && !value.value<QGraphicsScene*>()))
        ridisegnaArea();

    if (change == ItemSelectedHasChanged)
        FloorPaintEffect::noteChildChanged(parent);
    if (change == ItemSelectedChange && win && value.toBool()) {
        // The count first: past the limit a band refuses thousands of grips.
        if (parent
            && (win->limiteManiglieRaggiunto() || (s && s->sceneMode == kZoomWindow)
                || !win->currentStateId(parent)))
            return false;
        // The attempt that reaches the limit counts and is refused here: a
        // refusal after the change would leave the grip selected.
        if (win->numeroHandleSelezionati + 1 >= win->maxHandleSelezionati) {
            ++win->numeroHandleSelezionati;
            setBrush(Qt::NoBrush);
            ridisegnaManiglieMostrate(win);
            return false;
        }
        if (s && s->faseTracRect() && win->m_senzaManiglie && parent && !parent->isSelected())
            return false;
    } else if (change == ItemSelectedHasChanged && win) {
        if (value.toBool()) {
            ++win->numeroHandleSelezionati;
            if (!win->limiteManiglieRaggiunto()) {
                setBrush(QColor(0, 255, 0, 150));
                win->finestra()->mostraQuotaAssoluta(getZParent());
                if (s)
                    s->aggiornaCampi(scenePos());
                if (parent && parent->type() == QGraphicsPixmapItem::Type) {
                    const bool sends = parent->flags() & QGraphicsItem::ItemSendsGeometryChanges;
                    parent->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
                    parent->setSelected(true);
                    parent->setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
                }
            } else {
                setBrush(Qt::NoBrush);
                return false;
            }
        } else {
            setBrush(Qt::NoBrush);
            // The parent's grips may go once none of them is in use.
            if (s && parent && !parent->isSelected())
                s->programmaControlloManiglie(parentElement());
        }
    } else if (change == ItemPositionHasChanged && isSelected() && parent) {
        const QPointF newScene = parent->mapToScene(value.toPointF());
        CTipiElementi* element = parentElement();
        if (ElementKinds::hasTrait(parent, ElementKinds::GripsReshape) && element && !element->bloccato()) {
            if (m_canMove && m_trascinamento)
                m_trascinamento->passo();
            element->handlePositionChange(snapStart, newScene, this);
            if (ElementKinds::is(parent, TYPE_CAMERA))
                return QGraphicsRectItem::itemChange(change, value);
        }
        if (m_canMove && win) {
            pointAdjCurrent = scenePos();
            const QPointF d = pointAdjCurrent - pointAdjLast;
            if (s && s->selectedItems().size() >= 2) {
                const QList<QGraphicsItem*> selected = s->selectedItems();
                for (QGraphicsItem* item : selected) {
                    // The scene's own selection holds only live items.
                    if (item == this)
                        continue;
                    if (item->parentItem() && item->parentItem()->isSelected())
                        continue;
                    const QPointF target = item->parentItem()
                                               ? item->parentItem()->mapFromScene(item->scenePos() + d)
                                               : item->scenePos() + d;
                    auto* grip = dynamic_cast<RectHandle*>(item);
                    if (grip) {
                        if (auto* owner = grip->parentElement())
                            owner->updateCustomItem(grip->index(), target);
                    }
                    const bool sends = item->flags() & QGraphicsItem::ItemSendsGeometryChanges;
                    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
                    item->setPos(target);
                    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
                    if (grip)
                        grip->setCanMove(false);
                    else if (auto* e = dynamic_cast<CTipiElementi*>(item))
                        e->updatePositionChanged();
                    if (auto* owner = dynamic_cast<CTipiElementi*>(item->parentItem()))
                        owner->addLabels();
                }
            }
            setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
            CTipiElementi::updatePositionChanged();
            setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
            pointAdjLast = pointAdjCurrent;
            win->finestra()->usaRenderOneFrame();
        }
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void RectHandle::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    m_canMove = true;
    m_orthoSwitched = false;
    // A drag the last press left open (its release never came) goes.
    if (m_trascinamento) {
        m_trascinamento->nessunaModifica();
        m_trascinamento.reset();
    }
    if (win) {
        win->setMovingPhase(true);
        m_oldDefAxe = win->gPOE.deformazAssialeSegMur;
    }
    m_proprietarioScelto = parentItem() && parentItem()->isSelected();
    const FiltroAperto filtro(win, m_proprietarioScelto);
    if (pressesAsWholeItem()) {
        QGraphicsRectItem::mousePressEvent(event);
        return;
    }
    auto* s = ScenaDocumento::di(scene());
    QGraphicsItem* parent = parentItem();
    if (parent && win) {
        if (!win->currentStateId(parent)) {
            // Not dragged: left in use, the grip would outlive its owner's
            // selection.
            m_canMove = false;
            event->ignore();
            return;
        }
        if (parent->isSelected()) {
            if (s && s->listSelectedItem(true, false).size() > 1) {
                // All of its grips join the drag: they stand as items.
                if (CTipiElementi* owner = parentElement())
                    owner->ensureHandles();
                const QList<QGraphicsItem*> children = parent->childItems();
                for (QGraphicsItem* child : children) {
                    if (dynamic_cast<RectHandle*>(child))
                        child->setSelected(true);
                }
            }
            parent->setSelected(false);
        }
    }
    puntoInizio = event->scenePos();
    pointAdjLast = scenePos();
    listaSelezionata = scene() ? scene()->selectedItems() : QList<QGraphicsItem*>();
    m_guardieSelezione.clear();
    for (QGraphicsItem* item : qAsConst(listaSelezionata)) {
        auto* element = dynamic_cast<CTipiElementi*>(item);
        QObject* guard = element ? static_cast<QObject*>(element) : item->toGraphicsObject();
        if (guard)
            m_guardieSelezione.insert(item, guard);
    }
    if (listaSelezionata.size() > 1) {
        const QList<QGraphicsItem*> items = listaSelezionata;
        for (QGraphicsItem* item : items) {
            if (auto* e = dynamic_cast<CTipiElementi*>(item))
                e->setOldPos(item->scenePos());
            if (item == this) {
                setFlag(QGraphicsItem::ItemIsMovable, true);
                setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
                continue;
            }
            QGraphicsItem* ip = item->parentItem();
            if (ElementKinds::is(ip, TYPE_OPENING) || ElementKinds::is(item, TYPE_OPENING)
                || ElementKinds::is(ip, TYPE_INFISSO)) {
                item->setSelected(false);
                listaSelezionata.removeAll(item);
            } else {
                item->setFlag(QGraphicsItem::ItemIsMovable, false);
                item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
            }
        }
    }
    // The parent's own part of the press: it may refuse it, or hand this
    // grip a drag of its own.
    if (CTipiElementi* owner = parentElement(); owner && win && !owner->manigliaPremuta(this)) {
        event->ignore();
        return;
    }
    // Polygons, dimensions and texts take their own press paths once those
    // elements are part of the drawing.
    QGraphicsRectItem::mousePressEvent(event);
}

void RectHandle::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_canMove)
        return;
    const FiltroAperto filtro(myDocument(), m_proprietarioScelto);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    auto* s = ScenaDocumento::di(scene());
    if (s)
        s->checkScroll(event->scenePos());
    if (movesAsWholeItem()) {
        QGraphicsRectItem::mouseMoveEvent(event);
        return;
    }
    QGraphicsItem* parent = parentItem();
    if (const PassiManiglia::Passo* passo =
            parent ? PassiManiglia::righe().riga(parent->type() - QGraphicsItem::UserType) : nullptr;
        passo && !(*passo)(this))
        return;
    Documento* win = myDocument();
    if (parent && win && !win->currentStateId(parent))
        return;
    if (CTipiElementi* e = parentElement())
        e->setIsTracing(true);
    QGraphicsRectItem::mouseMoveEvent(event);
}

void RectHandle::commonEnd(QGraphicsSceneMouseEvent* event)
{
    m_canMove = false;
    QGraphicsRectItem::mouseReleaseEvent(event);
    Documento* win = myDocument();
    if (win && win->finestra()->mainOgre3D() && win->gPOG.elaborazioneInterattiva3D)
        win->finestra()->usaRenderOneFrame();
}

void RectHandle::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    const FiltroAperto filtro(win, m_proprietarioScelto);
    m_proprietarioScelto = false;
    if (win) {
        win->gPOE.deformazAssialeSegMur = m_oldDefAxe;
        win->setMovingPhase(false);
    }
    CTipiElementi* element = parentElement();
    // The parent's drag ends with this release, whichever way it goes.
    const std::unique_ptr<Trascinamento> drag = std::move(m_trascinamento);
    if (drag)
        drag->rilascio();
    if (listaSelezionata.size() < 2) {
        if (element && indexParent == 0) {
            element->aggiornaPos();
            element->updateHandles();
            element->updateLabels();
        }
    } else if (win) {
        const QList<QGraphicsItem*> items = listaSelezionata;
        for (QGraphicsItem* item : items) {
            if (!selezionatoVivo(item))
                continue;
            item->setFlag(QGraphicsItem::ItemIsMovable, true);
            auto* grip = dynamic_cast<RectHandle*>(item);
            CTipiElementi* target = nullptr;
            if (item == this || !grip) {
                if (!qgraphicsitem_cast<LabelGraphics*>(item))
                    target = dynamic_cast<CTipiElementi*>(item);
            } else if (grip->index() == 0) {
                target = grip->parentElement();
            }
            if (target) {
                const QGraphicsItem* moved = dynamic_cast<QGraphicsItem*>(target);
                const QPointF was = moved ? moved->pos() : QPointF();
                target->aggiornaPos();
                target->updateHandles();
                target->updateLabels();
                // Its position set on its reference point, its body is built
                // there: it was built round the position it leaves.
                if (moved && moved->pos() != was)
                    target->update3D();
            }
        }
    }
    if (win)
        win->listaSelezionata.clear();
    if (drag)
        drag->selezioneAlPosto();
    const bool moved = !utility::comparePointFuzzy(event->scenePos(), puntoInizio);
    // A press that ends where it began edits nothing.
    if (drag && (!m_canMove || !moved || (win && win->modoDisegno)))
        drag->nessunaModifica();
    if (!m_canMove)
        return;
    if (movesAsWholeItem()) {
        QGraphicsRectItem::mouseReleaseEvent(event);
        m_canMove = false;
        return;
    }
    if (element)
        element->setIsTracing(false);
    QGraphicsItem* parent = parentItem();
    if (ElementKinds::is(parent, TYPE_PICT)) {
        m_canMove = false;
        return;
    }
    if (parent && !ElementKinds::is(parent, TYPE_DIMENSION)) {
        if (event->modifiers() == Qt::ControlModifier)
            parent->setSelected(!isSelected());
        else
            parent->setSelected(false);
    }
    m_canMove = false;
    if (m_orthoSwitched && win) {
        win->gPOG.aggancioOrtogonale = m_oldorth;
        m_orthoSwitched = false;
    }
    if (drag && drag->fine(event, moved))
        return;
    if (!moved)
        return;
    if (ElementKinds::is(parent, TYPE_RECT) || ElementKinds::is(parent, TYPE_CIRCLE)
        || ElementKinds::is(parent, TYPE_STAIRS)) {
        if (element) {
            element->aggiornaPos();
            element->updateHandles();
            element->updateLabels();
            // Placed again about its new centre: its body is built from
            // the release's own state, not the last move's.
            element->update3D();
            element->selectedIfHandles();
        }
        QGraphicsRectItem::mouseReleaseEvent(event);
        return;
    }
    commonEnd(event);
}

void RectHandle::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    if (parentItem())
        parentItem()->setSelected(true);
}

void RectHandle::affida(std::unique_ptr<Trascinamento> drag)
{
    m_trascinamento = std::move(drag);
}

void RectHandle::trascinaEstremo()
{
    Documento* win = myDocument();
    if (listaSelezionata.size() <= 1) {
        snapStart = pstart;
        if (ScenaDocumento* s = ScenaDocumento::di(scene())) {
            s->setPreviousPoint(pstart);
            s->aggiornaCampi(pend);
        }
    } else if (win) {
        m_oldorth = win->gPOG.aggancioOrtogonale;
        m_orthoSwitched = true;
        win->gPOG.aggancioOrtogonale = false;
    }
}
