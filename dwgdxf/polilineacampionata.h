#pragma once

#include <QPolygonF>
#include <QVector>
#include <functional>

class OdDbCurve;

// The points of a polyline at whole steps of its parameter (its
// vertices), turned into plan points, with the points along the arc of
// every bulged edge between them, at most 5 degrees apart.
class PolilineaCampionata
{
public:
    // bulge answers the bulge of the edge from vertex i; withEnd takes the
    // point at the end parameter (the first again for a closed curve);
    // scala turns drawing units into centimetres.
    PolilineaCampionata(const OdDbCurve* curve, const std::function<double(int)>& bulge, bool withEnd,
                        double scala);

    QPolygonF punti;
    // Each point's z in centimetres.
    QVector<double> quote;

    // Whether a drawing keeps every point and height: a polygon's box
    // does not show its heights, and a floor saved with one it does not
    // keep could not be read back.
    bool misurabile() const;

private:
    void aggiungi(const OdDbCurve* curve, double param);

    double m_scala;
};
