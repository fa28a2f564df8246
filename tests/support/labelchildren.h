#pragma once

#include <QList>
#include <QStringList>

class LabelGraphics;
class MyMarkerGraphicItem;
class QGraphicsItem;

// An element's label children, in the order of their index; a dimension
// chain's made items first. Those go again once the events run.
QList<LabelGraphics*> labelsOf(const QGraphicsItem* item);
// The texts those labels show, in the same order.
QStringList textsOf(const QGraphicsItem* item);
// An element's marker children, in the order of their index.
QList<MyMarkerGraphicItem*> markersOf(const QGraphicsItem* item);
