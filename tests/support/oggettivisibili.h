#pragma once

#include <QList>

class CTipoObjRec;
class QGraphicsItem;

// The objects shown on the floor.
QList<CTipoObjRec*> oggettiVisibili(QGraphicsItem* floor);
// How many of the object's elements are shown.
int contenutiVisibili(CTipoObjRec* object);
