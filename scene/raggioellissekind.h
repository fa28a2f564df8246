#pragma once

#include "scene/propertycommand.h"

// What the X and Y radius commands read, apply and give back: the same steps
// on one axis or the other.
const PropertyCommand<qreal>::Kind& raggioEllisseKind(bool asseX);
