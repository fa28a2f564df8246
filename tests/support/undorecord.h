#pragma once

#include <QByteArray>
#include <QList>

class CTipiElementi;
class QGraphicsItem;

// An element's own record, as its serialize writes it.
QByteArray elementBytes(CTipiElementi* element);

// One element as a file holds it, with its placement and its shown,
// enabled and deleted state: equal records are equal elements.
QByteArray elementRecord(QGraphicsItem* item);
// The records of items, in their order.
QList<QByteArray> elementRecords(const QList<QGraphicsItem*>& items);
// A floor as a file holds it (its live elements), with every live element's
// placement and state.
QByteArray floorRecord(QGraphicsItem* floor);
// Every element under the floor is shown exactly when it is not deleted.
bool deletedAreHidden(QGraphicsItem* floor);
