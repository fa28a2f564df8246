#pragma once

#include <QPolygonF>

// Shoelace area of a closed outline, signed as its vertices run.
qreal signedArea(const QPolygonF& outline);

// At least three vertices and no edge meeting another but its two
// neighbours: the outline neither crosses nor touches itself.
bool isSimpleOutline(const QPolygonF& outline);
