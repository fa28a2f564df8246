/*
 * Hands the parent to QObject; points and heights start empty.
 */
#include "elements/rigagridqobject.h"

RigaGridQObject::RigaGridQObject(QObject* parent)
    : QObject(parent)
{
}
