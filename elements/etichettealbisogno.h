#pragma once

class QGraphicsItem;

// The measures (length labels) of an element that a large command makes by
// the thousand, such as the vector view's copy, wait until the element is
// picked alone, the only time they show: each takes a text item of its own,
// some 25 KB to a polygon.
class EtichetteAlBisogno
{
public:
    // item's labels are made only once fai() is called on it.
    static void rimanda(QGraphicsItem* item);
    // Makes item's labels if they wait; nothing otherwise.
    static void fai(QGraphicsItem* item);
    static bool inAttesa(const QGraphicsItem* item);
};
