// The utility toolbox's helpers that work on a whole scene.

#include "core/utility.h"

#include <QFont>
#include <QGraphicsEllipseItem>
#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QPen>

#include "elements/mymarkergraphicitem.h"
#include "scene/scene.h"
#include "elements/ctiposegrec.h"
#include "elements/elementkinds.h"

// Removes the markers directly under segments whose type checkTerminatorSeg rejects, and returns
// how many went.
int utility::checkTerminator(Scene* scene)
{
    if (!scene)
        return 0;
    // Markers are gathered first and deleted after the walk: items lists children too, so deleting
    // at once would leave dangling pointers for later turns of the loop.
    QList<QGraphicsItem*> doomed;
    const QList<QGraphicsItem*> items = scene->items();
    for (QGraphicsItem* item : items) {
        if (!qgraphicsitem_cast<CTipoSegRec*>(item))
            continue;
        const QList<QGraphicsItem*> children = item->childItems();
        for (QGraphicsItem* child : children) {
            // Everything under a segment but its grips and its label is a
            // terminator marker.
            if (ElementKinds::hasTrait(child, ElementKinds::Adornment))
                continue;
            const auto* marker = dynamic_cast<const MyMarkerGraphicItem*>(child);
            if (marker && !checkTerminatorSeg(marker->markerType()))
                doomed.append(child);
        }
    }
    for (QGraphicsItem* marker : doomed) {
        // removeItem hands ownership back to the caller, hence the delete that follows.
        scene->removeItem(marker);
        delete marker;
    }
    return doomed.size();
}

// Plain toolkit items that mark points and outlines while tracing; they
// belong to no floor and are never saved.

namespace {

// A cosmetic pen keeps its width in pixels at any zoom; otherwise the width is in scene units and
// scales with the view.
QPen tracePen(qreal width, bool cosmetic)
{
    QPen pen(QBrush(Qt::blue, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(cosmetic);
    return pen;
}

} // namespace

QGraphicsEllipseItem* utility::addCircleAtScene(QGraphicsScene* scene, QPointF p, qreal radius)
{
    // The geometry holds scene coordinates and the item stays at position (0, 0): centre (10, 20)
    // with radius 5 gives a 10 by 10 square from (5, 15).
    auto* item = new QGraphicsEllipseItem(p.x() - radius, p.y() - radius, 2 * radius, 2 * radius);
    if (scene)
        scene->addItem(item);
    return item;
}

QGraphicsEllipseItem* utility::addCircleAtScene(QGraphicsScene* scene, QPointF p)
{
    return addCircleAtScene(scene, p, 5);
}

// A Scene pointer picks this overload, with a one-pixel outline and no item returned; a
// QGraphicsScene pointer gets the 6-unit pen below.
void utility::addRectAtScene(Scene* scene, QRectF r)
{
    auto* item = new QGraphicsRectItem(r);
    item->setPen(tracePen(1, true));
    if (scene)
        scene->addItem(item);
}

QGraphicsRectItem* utility::addRectAtScene(QGraphicsScene* scene, QRectF r)
{
    auto* item = new QGraphicsRectItem(r);
    item->setPen(tracePen(6, false));
    if (scene)
        scene->addItem(item);
    return item;
}

QGraphicsPolygonItem* utility::addPolygonAtScene(QGraphicsScene* scene, const QPolygonF& polygon)
{
    auto* item = new QGraphicsPolygonItem(polygon);
    item->setPen(tracePen(1, true));
    if (scene)
        scene->addItem(item);
    return item;
}

QGraphicsLineItem* utility::addLineAtScene(QGraphicsScene* scene, QLineF line)
{
    auto* item = new QGraphicsLineItem(line);
    if (scene)
        scene->addItem(item);
    return item;
}

QGraphicsTextItem* utility::addTexAtScene(QGraphicsScene* scene, QPointF p, const QString& text)
{
    auto* item = new QGraphicsTextItem(text);
    item->setFont(QFont(QStringLiteral("Helvetica"), 24));
    item->setDefaultTextColor(Qt::red);
    item->setPos(p);
    auto* dot = new QGraphicsEllipseItem(p.x() - 2, p.y() - 2, 4, 4);
    if (scene) {
        scene->addItem(item);
        scene->addItem(dot);
    } else {
        // The dot is not returned, so with no scene to own it, it has to be freed here; the text
        // goes to the caller either way.
        delete dot;
    }
    return item;
}
