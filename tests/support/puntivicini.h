#pragma once

#include <QPointF>
#include <QVector>

// Whether a and b hold as many points, each within eps of the other's.
bool puntiVicini(const QVector<QPointF>& a, const QVector<QPointF>& b, double eps = 1e-6);
