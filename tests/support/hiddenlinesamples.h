#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include "geometry3d/gpc.h"

class HiddenLineUnit;

// What each point of the view sees, found apart from the removal: the
// nearest opaque face whose outline holds the point, its depth taken from
// its plane. The faces are taken as the model preparation leaves them,
// before the removal flags any of them; points near an edge or between two
// faces at one depth are left out, being either's.
class HiddenLineSamples
{
public:
    // The opaque faces of the unit's model that are not seen edge-on and
    // keep an outline of minArea or more.
    HiddenLineSamples(const HiddenLineUnit& unit, double minArea);

    struct Result
    {
        int points = 0;
        int compared = 0;
        // Where the removal's opaque pieces say otherwise: the point, the
        // face seen, the piece found.
        QStringList disagreements;
    };
    // A grid of columns x rows points over area (the model's when null),
    // each compared with the unit's opaque visible pieces after its
    // removal.
    Result compare(const HiddenLineUnit& unit, int columns, int rows, const QRectF& area = QRectF()) const;

    int faces() const { return m_faces.size(); }

private:
    struct Face
    {
        QVector<QVector<QPointF>> rings;
        double a, b, c, d;
        double minX, maxX, minY, maxY;
        int sequence;
    };
    // The face seen at (x, y), -1 for none, -2 for a point left out.
    int seen(double x, double y) const;

    QVector<Face> m_faces;
    double m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
    double m_near = 0;
};
