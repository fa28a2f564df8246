#pragma once

#include <QByteArray>
#include <QVector>

#include "viewer/pclfield.h"

// The parsed header of one PCD file and its raw point records, pointStep
// bytes each, in point order.
struct PCLHeader
{
    quint32 height = 0;
    quint32 width = 0;
    QVector<PCLField> fields;
    quint8 isBigEndian = 0;
    quint32 pointStep = 0;
    quint32 rowStep = 0;
    QByteArray data;
    quint8 isDense = 0;
};
