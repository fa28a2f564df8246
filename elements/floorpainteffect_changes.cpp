#include "elements/floorpainteffect.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>

#include <QtCore/private/qobject_p.h>
#include <QtWidgets/private/qgraphicsitem_p.h>
#include <QtWidgets/private/qgraphicsscene_p.h>

#include <algorithm>
#include <iterator>

namespace {

using RectOrder = QGraphicsScenePrivate::UpdatedRectsCmp;

const QGraphicsScenePrivate* privateOf(const QGraphicsScene* scene)
{
    return static_cast<const QGraphicsScenePrivate*>(QObjectPrivate::get(scene));
}

// Posted at the scene's pass over its changed items, for just after it.
class AfterPass : public QEvent
{
public:
    static QEvent::Type kind()
    {
        static const int type = QEvent::registerEventType();
        return QEvent::Type(type);
    }
    explicit AfterPass(quint64 round)
        : QEvent(kind())
        , round(round)
    {
    }
    const quint64 round;
};

} // namespace

bool FloorPaintEffect::isPassOverChanged(const QEvent* event)
{
    if (event->type() != QEvent::MetaCall)
        return false;
    static const int slot = QGraphicsScene::staticMetaObject.indexOfSlot("_q_processDirtyItems()");
    // A call of a kind not known here may be that one.
    const auto* call = dynamic_cast<const QMetaCallEvent*>(event);
    return slot < 0 || !call || call->id() == slot;
}

void FloorPaintEffect::followScene()
{
    QGraphicsScene* scene = m_item ? m_item->scene() : nullptr;
    if (scene == m_scene)
        return;
    if (m_scene) {
        disconnect(m_scene, &QGraphicsScene::changed, this, nullptr);
        m_scene->removeEventFilter(this);
    }
    m_scene = scene;
    m_children.clear();
    forgetRound();
    m_lastForeign.clear();
    if (scene) {
        connect(scene, &QGraphicsScene::changed, this, &FloorPaintEffect::sceneChanged);
        scene->installEventFilter(this);
    }
}

void FloorPaintEffect::forgetRound()
{
    ++m_round;
    m_ownChange = false;
    stopWaitingForPass();
    m_foreignAreas.clear();
    m_declared.clear();
}

void FloorPaintEffect::noteOwnPlace(const QGraphicsItem* item)
{
    QGraphicsScene* scene = item ? item->scene() : nullptr;
    if (!scene || item->parentItem())
        return;
    // As the toolkit asks for it when the item's shape changes.
    const QTransform t = item->sceneTransform();
    const QRectF box = item->boundingRect();
    const QRectF place = t.type() <= QTransform::TxTranslate ? box.translated(t.dx(), t.dy()) : t.mapRect(box);
    for (QGraphicsItem* top : privateOf(scene)->topLevelItems) {
        auto* effect = qobject_cast<FloorPaintEffect*>(top->graphicsEffect());
        if (effect && effect->m_item == top && top != item && effect->m_scene == scene
            && effect->m_declared.size() < kMaxDeclared)
            effect->m_declared.push_back(place);
    }
}

bool FloorPaintEffect::eventFilter(QObject* watched, QEvent* event)
{
    // The first thing handled after the pass (the call posted for just
    // after it, or one queued before that): what was asked for by now is
    // what the pass found and what came before it.
    if (m_passPending)
        keepPassAreas();
    // A floor with no children looks at no areas (see sceneChanged).
    if (watched != m_scene || !m_item || m_ownChange || m_children.size() == 0 || !isPassOverChanged(event))
        return false;
    const QGraphicsScenePrivate* scene = privateOf(m_scene);
    const QGraphicsItemPrivate* floor = QGraphicsItemPrivate::get(m_item);
    // The toolkit marks the floor whenever anything under it waits. (Its
    // marks of a change of its own bounds stay up until it is painted.)
    if (scene->updateAll || floor->dirty || floor->dirtyChildren || floor->fullUpdatePending
        || floor->dirtySceneTransform) {
        m_ownChange = true;
        return false;
    }
    // Areas asked for before the pass are the callers' own.
    m_areasBefore.assign(scene->updatedRects.cbegin(), scene->updatedRects.cend());
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    m_passPending = true;
    app->installEventFilter(this);
    QCoreApplication::postEvent(this, new AfterPass(m_round), Qt::HighEventPriority);
    return false;
}

void FloorPaintEffect::stopWaitingForPass()
{
    if (!m_passPending)
        return;
    m_passPending = false;
    m_areasBefore.clear();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void FloorPaintEffect::customEvent(QEvent* event)
{
    if (event->type() != AfterPass::kind())
        return QGraphicsEffect::customEvent(event);
    // Unless the round it was posted in has ended: its areas were all
    // looked at.
    if (static_cast<const AfterPass*>(event)->round == m_round)
        keepPassAreas();
}

void FloorPaintEffect::keepPassAreas()
{
    if (m_passPending && m_scene) {
        const auto& asked = privateOf(m_scene)->updatedRects;
        keepPassAreas(std::vector<QRectF>(asked.cbegin(), asked.cend()));
    }
}

void FloorPaintEffect::keepPassAreas(const std::vector<QRectF>& asked)
{
    if (!m_passPending)
        return;
    // What the pass added: the areas of items outside the floor.
    std::vector<QRectF> added;
    std::set_difference(asked.cbegin(), asked.cend(), m_areasBefore.cbegin(), m_areasBefore.cend(),
                        std::back_inserter(added), RectOrder());
    // And what was asked for before it at the very places the last round's
    // passes found other items at, or that items over the floor told of as
    // their own: the toolkit asks for an item's old place at each change of
    // its shape, as an element drawn does, for its line and its label, at
    // each move.
    std::vector<QRectF> own = m_lastForeign;
    std::sort(m_declared.begin(), m_declared.end(), RectOrder());
    own.insert(own.end(), m_declared.cbegin(), m_declared.cend());
    std::inplace_merge(own.begin(), own.begin() + std::ptrdiff_t(m_lastForeign.size()), own.end(), RectOrder());
    std::vector<QRectF> left;
    std::set_intersection(m_areasBefore.cbegin(), m_areasBefore.cend(), own.cbegin(), own.cend(),
                          std::back_inserter(left), RectOrder());
    stopWaitingForPass();
    // The two are apart: one was asked for before the pass, the other not.
    const size_t found = added.size();
    added.insert(added.end(), left.cbegin(), left.cend());
    std::inplace_merge(added.begin(), added.begin() + std::ptrdiff_t(found), added.end(), RectOrder());
    std::vector<QRectF> merged;
    merged.reserve(m_foreignAreas.size() + added.size());
    std::set_union(m_foreignAreas.cbegin(), m_foreignAreas.cend(), added.cbegin(), added.cend(),
                   std::back_inserter(merged), RectOrder());
    m_foreignAreas.swap(merged);
}

void FloorPaintEffect::sceneChanged(const QList<QRectF>& areas)
{
    // A pass with nothing asked for before it sends its areas itself, at
    // its end.
    if (m_passPending) {
        std::vector<QRectF> asked(areas.cbegin(), areas.cend());
        std::sort(asked.begin(), asked.end(), RectOrder());
        keepPassAreas(asked);
    }
    // The round of changes these areas end.
    const bool ownChange = m_ownChange;
    std::vector<QRectF> foreign;
    foreign.swap(m_foreignAreas);
    forgetRound();
    // A round that asked for nothing leaves the one before it as it was.
    if (ownChange)
        m_lastForeign.clear();
    else if (!areas.isEmpty())
        m_lastForeign = foreign;
    if (!m_item || m_item->scene() != m_scene)
        return;
    bool invertible = false;
    const QTransform toFloor = m_item->sceneTransform().inverted(&invertible);
    if (!invertible) {
        m_children.clear();
        return;
    }
    // A floor with no children has none to look at again: a new one is
    // looked at whole when it comes. The other floors of a document are
    // often empty, and a large selection reports tens of thousands of areas.
    // Nor has one whose children waited for nothing when the scene went
    // over its changed items: the areas that pass found (an element drawn
    // over the floor, the cursor's marks) are other items'.
    if (m_children.size() > 0) {
        for (const QRectF& area : areas) {
            if (!ownChange && std::binary_search(foreign.cbegin(), foreign.cend(), area, RectOrder()))
                continue;
            m_children.noteChangedArea(toFloor.mapRect(area));
        }
    }
    repaintSpread(areas);
}
