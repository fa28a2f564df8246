#pragma once

#include <QVector>

// Index of p in list, -1 when absent; style objects of two windows are
// compared by their places in their own windows.
template <typename T>
int placeOf(const QVector<T*>& list, const void* p)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i) == p)
            return i;
    }
    return -1;
}
