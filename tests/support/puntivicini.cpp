/*
 * Compares by position and straight-line distance, so equal points in another order do not match.
 */
#include "puntivicini.h"

#include <QLineF>

bool puntiVicini(const QVector<QPointF>& a, const QVector<QPointF>& b, double eps)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (QLineF(a.at(i), b.at(i)).length() > eps)
            return false;
    }
    return true;
}
