#include "elements/figlielemento.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QGraphicsScene>
#include <QObject>

#include "document/scenadocumento.h"
#include "elements/dxfhandle.h"
#include "elements/labelgraphics.h"
#include "elements/manigliedipinte.h"
#include "elements/recthandle.h"

void FigliElemento::detachItem(QGraphicsItem* item)
{
    // A grip of ours leaves as a hidden item once it has repainted what it
    // drew: a shown item taken out repaints the whole scene.
    if (auto* grip = dynamic_cast<RectHandle*>(item)) {
        grip->esciDallaScena();
        return;
    }
    if (item->scene())
        item->scene()->removeItem(item);
    item->setParentItem(nullptr);
}

void FigliElemento::removeChildLabels(QGraphicsItem* owner)
{
    const QList<QGraphicsItem*> children = owner->childItems();
    for (QGraphicsItem* child : children) {
        auto* label = qgraphicsitem_cast<LabelGraphics*>(child);
        if (!label)
            continue;
        detachItem(label);
        label->QGraphicsTextItem::deleteLater();
    }
}

QRectF FigliElemento::sceneArea(const QGraphicsItem* item)
{
    QRectF area = item->boundingRect() | item->childrenBoundingRect();
    // A grip writes its number past its box. Floors (the top level) have
    // no grips, and too many children to look at.
    if (const auto* grip = dynamic_cast<const RectHandle*>(item))
        area |= grip->areaDipinta();
    if (item->parentItem()) {
        area |= ManiglieDipinte::area(item);
        for (const QGraphicsItem* child : item->childItems()) {
            if (const auto* grip = dynamic_cast<const RectHandle*>(child))
                area |= grip->mapRectToParent(grip->areaDipinta());
            else if (ManiglieDipinte::delTipo(child))
                area |= child->mapRectToParent(ManiglieDipinte::area(child));
        }
    }
    return item->mapRectToScene(area).adjusted(-1, -1, 1, 1);
}

namespace {

// The walk childrenBoundingRect() takes, with the same transforms and the
// same order of unions, so that a drawing with no grips gets the very same
// rectangle, to the last bit the DXF header writes.
void uniscaFigli(const QGraphicsItem* item, const QTransform& x, QRectF* result)
{
    QRectF figli;
    for (const QGraphicsItem* child : item->childItems()) {
        // The grips only: a light is a handle's subclass too, and an element.
        if (qgraphicsitem_cast<const RectHandle*>(child) || qgraphicsitem_cast<const dxfHandle*>(child))
            continue;
        QTransform matrix = child->itemTransform(item);
        matrix *= x;
        figli |= matrix.mapRect(child->boundingRect());
        if (!child->childItems().isEmpty())
            uniscaFigli(child, matrix, &figli);
    }
    if (item->flags() & QGraphicsItem::ItemClipsChildrenToShape)
        figli &= x.mapRect(item->boundingRect());
    *result |= figli;
}

} // namespace

QRectF FigliElemento::areaFigliSenzaManiglie(const QGraphicsItem* item)
{
    QRectF rect;
    uniscaFigli(item, QTransform(), &rect);
    return rect;
}

// A scene's removal of grips together while it gathers: a child object of
// that scene, so that each scene's removal notes its own grips only.
// Found by its name, which no other child of a scene takes.
class RaccoltaManiglie : public QObject
{
public:
    explicit RaccoltaManiglie(QGraphicsScene* scene)
        : QObject(scene)
    {
        setObjectName(nome());
    }
    static QString nome() { return QStringLiteral("raccoltaManiglie"); }
    std::vector<RectHandle*> grips;
};

namespace {

RaccoltaManiglie* raccoltaDi(const QGraphicsScene* scene)
{
    QObject* found =
        scene ? scene->findChild<QObject*>(RaccoltaManiglie::nome(), Qt::FindDirectChildrenOnly) : nullptr;
    return static_cast<RaccoltaManiglie*>(found);
}

} // namespace

void FigliElemento::removeChildGrips(QGraphicsItem* owner)
{
    RaccoltaManiglie* gathering = raccoltaDi(owner->scene());
    const QList<QGraphicsItem*> children = owner->childItems();
    for (QGraphicsItem* child : children) {
        auto* grip = qgraphicsitem_cast<RectHandle*>(child);
        if (!grip)
            continue;
        if (gathering && grip->scene() == gathering->parent()) {
            gathering->grips.push_back(grip);
            continue;
        }
        detachItem(grip);
        grip->deleteLater();
    }
}

void FigliElemento::removeChildGrip(RectHandle* grip)
{
    if (RaccoltaManiglie* gathering = raccoltaDi(grip->scene())) {
        gathering->grips.push_back(grip);
        return;
    }
    detachItem(grip);
    grip->deleteLater();
}

void FigliElemento::removeGripsTogether(QGraphicsScene* scene, const std::function<void()>& gather)
{
    if (!scene || raccoltaDi(scene)) {
        gather();
        return;
    }
    std::vector<RectHandle*> grips;
    {
        const std::unique_ptr<RaccoltaManiglie> gathering = std::make_unique<RaccoltaManiglie>(scene);
        gather();
        grips = std::move(gathering->grips);
    }
    // The toolkit keeps its items in address order and closes the gap after
    // each removal: from the highest address down, the grips (made last)
    // leave little behind them to move. An owner noted twice notes its grips
    // twice.
    std::sort(grips.begin(), grips.end(), std::greater<>());
    grips.erase(std::unique(grips.begin(), grips.end()), grips.end());
    // Grips made among other items are not all high: many leave in one
    // pass over the index.
    if (ScenaDocumento* s = ScenaDocumento::di(scene))
        s->usciranno(QVector<QGraphicsItem*>(grips.cbegin(), grips.cend()));
    for (RectHandle* grip : grips) {
        detachItem(grip);
        delete grip;
    }
}
