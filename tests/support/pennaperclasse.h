#pragma once

#include <QPen>

class QGraphicsItem;

// The pen of an item as its C++ class holds it: a mesh's own, a Qt shape
// item's, a Qt line item's; none for any other.
QPen pennaPerClasse(QGraphicsItem* item);
void setPennaPerClasse(QGraphicsItem* item, const QPen& pen);
