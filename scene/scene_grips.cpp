#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <cmath>

#include <QCursor>
#include <QGraphicsView>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include "document/documento.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "styles/fillbutton.h"
#include "elements/ctipielementi.h"
#include "elements/figlielemento.h"
#include "elements/manigliedipinte.h"
#include "elements/ctipoquoterec.h"
#include "elements/misurequota.h"
#include "elements/recthandle.h"
#include "elements/elementkinds.h"

namespace {

// A grip is 8 pixels wide: a pointer this close to an end may touch it.
constexpr int kVicinoManiglia = 6;

// The kinds whose grips are made when needed rather than when read.
bool maniglieSuRichiesta(const QGraphicsItem* item)
{
    return ElementKinds::hasTrait(item, ElementKinds::GripsOnDemand);
}

} // namespace

QCursor Scene::AggEstremitaCur() const
{
    return m_AggEstremitaCur;
}

void Scene::aggiornaCampi(QPointF currentPos)
{
    Documento* win = m_mainWin;
    if (!win)
        return;
    const QPointF d = currentPos - m_previousPoint;
    const qreal length = std::hypot(d.x(), d.y());
    qreal direction = 0;
    // Counter-clockwise with y up, as the polar entry reads the field back.
    if (length > 0) {
        direction = std::atan2(-d.y(), d.x()) * 180 / M_PI;
        if (direction < 0)
            direction += 360;
        if (direction >= 360)
            direction = 0;
    }
    win->finestra()->mostraCampiCursore(currentPos, direction, length);
}

void Scene::programmaControlloManiglie(CTipiElementi* element)
{
    if (!element)
        return;
    // A kind that draws its grips has items only where one was used: a
    // deselection of thousands of them has nothing to look at.
    const QGraphicsItem* item = dynamic_cast<QGraphicsItem*>(element);
    // A chain's measures made items are held as records again there.
    const auto* chain = qgraphicsitem_cast<const CTipoQuoteRec*>(item);
    if (ManiglieDipinte::delTipo(item) && !element->hasHandles() && !(chain && !chain->misureRegistrate()))
        return;
    m_maniglieDaControllare.append(element);
    if (m_controlloManiglieProgrammato)
        return;
    m_controlloManiglieProgrammato = true;
    QTimer::singleShot(0, this, &Scene::controllaManiglie);
}

void Scene::clearSelection()
{
    const int count = selectedItems().size();
    // The grip items of the kinds that still hold them go together.
    cambiaSelezioneDiMolti(count, [this] {
        FigliElemento::removeGripsTogether(this, [this] { QGraphicsScene::clearSelection(); });
    });
}

void Scene::cambiaSelezioneDiMolti(qint64 count, const std::function<void()>& change)
{
    Documento* win = m_mainWin;
    if (!win || count <= kAreeSeparateMassime || win->selezioneRidisegnataIntera) {
        change();
        return;
    }
    // Asked first, the whole view stands for the areas of each element,
    // which it would paint part by part, each part a walk over the floor.
    // The scene's own area leaves out what lies past the working area, and
    // with what reaches past the elements it makes a region of several
    // rectangles, whose clip every line drawn in it pays: each view is
    // repainted whole, one rectangle.
    update();
    for (QGraphicsView* view : views())
        view->viewport()->update();
    win->selezioneRidisegnataIntera = true;
    change();
    win->selezioneRidisegnataIntera = false;
}

void Scene::riempiPannelloDopoSelezione(const QGraphicsItem* item, int pannello)
{
    m_pannelliRichiesti.insert(item, pannello);
    // Asked as the selection is about to change: the item is selected once
    // it is over if it was not before.
    if (!item->isSelected())
        m_richiedentiSelezionati.insert(item);
    else
        m_richiedentiSelezionati.remove(item);
}

void Scene::programmaRiempimentoPannello()
{
    // Only one of the elements that asked can be the one item selected: a
    // change that left them all unselected (hiding, undoing or deleting many
    // elements, each one change) fills nothing, and asking the whole
    // selection at each of them grew with its square.
    if (!m_selezioneInCorso && m_richiedentiSelezionati.isEmpty()) {
        m_pannelliRichiesti.clear();
        return;
    }
    riempiPannelloRichiesto();
}

void Scene::riempiPannelloRichiesto()
{
    if (m_pannelliRichiesti.isEmpty() || m_selezioneInCorso)
        return;
    const QHash<const QGraphicsItem*, int> richiesti = std::move(m_pannelliRichiesti);
    m_pannelliRichiesti.clear();
    m_richiedentiSelezionati.clear();
    if (!m_mainWin || m_mainWin->selezioneInBlocco)
        return;
    // At each of many elements selected one after another, the whole
    // selection would be listed to find it is not one.
    const QGraphicsItem* selected = soloSelezionato();
    if (!selected)
        return;
    const auto found = richiesti.constFind(selected);
    if (found != richiesti.constEnd())
        Documento::riempiPannello(m_mainWin, found.value());
}

void Scene::controllaManiglie()
{
    m_controlloManiglieProgrammato = false;
    const QList<QPointer<CTipiElementi>> pending = std::move(m_maniglieDaControllare);
    m_maniglieDaControllare.clear();
    // A selection of thousands leaves as many elements to strip at once.
    FigliElemento::removeGripsTogether(this, [&] {
        for (const QPointer<CTipiElementi>& element : pending) {
            QGraphicsItem* item = element ? dynamic_cast<QGraphicsItem*>(element.data()) : nullptr;
            if (!item || item->scene() != this)
                continue;
            if (auto* chain = qgraphicsitem_cast<CTipoQuoteRec*>(item); chain && !m_misureVicine.contains(element))
                chain->registraMisure();
            // Drawn while selected: only the items in use stay, and those
            // under the pointer of an element whose grips show there.
            if (ManiglieDipinte::delTipo(item)) {
                const bool shownNear = item->isSelected() || maniglieSuRichiesta(item);
                ManiglieDipinte::togliInutili(element, shownNear && m_maniglieVicine.contains(element) ? m_vicinanza
                                                                                                       : QRectF());
                continue;
            }
            if (m_maniglieVicine.contains(element))
                continue;
            if (!item->isSelected() && !element->handlesInUse())
                element->removeAllHandles();
        }
    });
}

void Scene::maniglieVicinoA(QPointF p, bool allaPressione)
{
    QGraphicsView* view = views().value(0);
    QList<QPointer<CTipiElementi>> near;
    // While drawing, the pointer brings no grip; a press still takes the
    // grip of an element that was selected, as its item stood there.
    const bool drawing = m_mainWin && m_mainWin->modoDisegno;
    // A press or a hover reaches a measure as far as the pick reaches.
    if (view && !drawing) {
        const qreal m = utility::pixelToSceneTolerance(view, kPickMarginPixels);
        misureEntro(QRectF(p.x() - m, p.y() - m, 2 * m, 2 * m), true);
    }
    if (view && (!drawing || allaPressione)) {
        const qreal m = utility::pixelToSceneTolerance(view, kVicinoManiglia);
        const QRectF around(p.x() - m, p.y() - m, 2 * m, 2 * m);
        m_vicinanza = around;
        const QList<QGraphicsItem*> found =
            itemsIn(around, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder, QTransform());
        for (QGraphicsItem* item : found) {
            if (!(item->flags() & QGraphicsItem::ItemIsSelectable))
                continue;
            auto* element = dynamic_cast<CTipiElementi*>(item);
            if (!element || element->deleted())
                continue;
            // A kind that draws its grips makes items of those near alone,
            // and takes away the others it does not use.
            if (drawing && !item->isSelected() && !m_maniglieVicine.contains(element))
                continue;
            // The others' grips stand only while they show: a press on an
            // unselected one's grip place picks the element itself.
            if (ManiglieDipinte::delTipo(item) && !maniglieSuRichiesta(item) && !item->isSelected()
                && !ManiglieDipinte::perIlProprietario(item))
                continue;
            if (ManiglieDipinte::delTipo(item)) {
                ManiglieDipinte::soloEntro(element, around);
                near.append(element);
                continue;
            }
            if (!maniglieSuRichiesta(item))
                continue;
            element->ensureHandles();
            near.append(element);
        }
    }
    for (const QPointer<CTipiElementi>& element : qAsConst(m_maniglieVicine)) {
        if (element && !near.contains(element))
            programmaControlloManiglie(element);
    }
    m_maniglieVicine = near;
}

void Scene::misureEntro(const QRectF& area, bool near)
{
    QList<QPointer<CTipiElementi>> reached;
    if (MisureQuota::quante() > 0) {
        const QList<QGraphicsItem*> found = itemsIn(area, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder, QTransform());
        for (QGraphicsItem* item : found) {
            if (item->type() != MisureQuota::Type)
                continue;
            if (auto* chain = qgraphicsitem_cast<CTipoQuoteRec*>(item->parentItem()); chain && !chain->deleted())
                reached.append(chain);
        }
    }
    // Made after the search: making them takes the records' items away.
    for (const QPointer<CTipiElementi>& element : qAsConst(reached)) {
        if (auto* chain = qobject_cast<CTipoQuoteRec*>(element.data()))
            chain->misure();
    }
    if (!near)
        return;
    // Those the pointer made before and held still stay while it is near.
    for (const QPointer<CTipiElementi>& element : qAsConst(m_misureVicine)) {
        auto* chain = qobject_cast<CTipoQuoteRec*>(element.data());
        if (!chain)
            continue;
        if (!reached.contains(element)
            && chain->mapRectToScene(chain->childrenBoundingRect()).intersects(area))
            reached.append(element);
        else if (!reached.contains(element))
            programmaControlloManiglie(chain);
    }
    m_misureVicine = reached;
}

void Scene::selezionaManiglieNellaBanda(const QPainterPath& band)
{
    // Past the gesture's limit no grip takes the selection, and the selected
    // elements made their grips when they were selected.
    if (m_mainWin && m_mainWin->limiteManiglieRaggiunto())
        return;
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected) {
        auto* element = dynamic_cast<CTipiElementi*>(item);
        if (!element)
            continue;
        // The band takes the drawn grips within it: they stand as items.
        if (ManiglieDipinte::delTipo(item))
            ManiglieDipinte::faiEntro(element, band);
        else if (maniglieSuRichiesta(item))
            element->ensureHandles();
        else
            continue;
        selezionaManiglieDi(item, band);
        if (m_mainWin && m_mainWin->limiteManiglieRaggiunto())
            return;
    }
}

void Scene::selezionaManiglieDi(QGraphicsItem* item, const QPainterPath& band)
{
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<RectHandle*>(child)) {
            if (band.contains(child->scenePos()))
                child->setSelected(true);
        } else if (child->isSelected() && dynamic_cast<CTipiElementi*>(child)) {
            // A polygon's holes, taken by the band before it, made their
            // grips with it: the band takes those too, now rather than at
            // its next step.
            selezionaManiglieDi(child, band);
        }
    }
}

bool Scene::maniglieDellaBanda(CTipiElementi* element)
{
    const QGraphicsView* view = views().value(0);
    QGraphicsItem* item = dynamic_cast<QGraphicsItem*>(element);
    // The view's band is drawn before it selects: a band is under way.
    if (!m_mainWin || !view || !item || view->rubberBandRect().isEmpty())
        return false;
    const bool drawn = ManiglieDipinte::delTipo(item);
    if (m_mainWin->limiteManiglieRaggiunto()) {
        // Drawn grips need no items to show once the limit is lifted.
        if (!drawn && !element->hasHandles()) {
            // A key left by a deleted element may stand for this one now.
            QPointer<CTipiElementi>& waiting = m_maniglieRimandate[element];
            if (!waiting)
                waiting = element;
        }
        return true;
    }
    const QPainterPath band = selectionArea();
    if (drawn)
        ManiglieDipinte::faiEntro(element, band);
    else
        element->ensureHandles();
    // Counted now, so that the elements after these know the limit.
    selezionaManiglieDi(item, band);
    return true;
}

void Scene::faiManiglieRimandate()
{
    if (m_maniglieRimandate.isEmpty())
        return;
    const auto rimandate = std::move(m_maniglieRimandate);
    m_maniglieRimandate.clear();
    for (const QPointer<CTipiElementi>& element : rimandate) {
        const QGraphicsItem* item = element ? dynamic_cast<QGraphicsItem*>(element.data()) : nullptr;
        if (item && item->scene() == this && item->isSelected() && !element->deleted())
            element->ensureHandles();
    }
}
