#pragma once

#include <QObject>
#include <QPolygonF>
#include <QVector>

// One row of a grid mesh: its points in order along the row, in the mesh's
// item coordinates, and the height of each.
class RigaGridQObject : public QObject
{
public:
    explicit RigaGridQObject(QObject* parent = nullptr);

    QPolygonF poly;
    QVector<double> zgrid;
};
