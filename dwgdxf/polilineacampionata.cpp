/*
 * Walks a curve's parameter from start to end in steps of one, adding a point at each step and
 * more along bulged edges. Points and heights are appended together, so both lists keep the same
 * length and order.
 */
#include "polilineacampionata.h"

#include <cmath>

#include "core/streamio.h"
#include "platform/dwgkit/oddbentities.h"

namespace {
constexpr double kPassoArco = 5 * M_PI / 180;
}

void PolilineaCampionata::aggiungi(const OdDbCurve* curve, double param)
{
    const OdGePoint3d p = curve->getPointAtParam(param);
    punti << QPointF(p.x * m_scala, -p.y * m_scala);
    quote << p.z * m_scala;
}

PolilineaCampionata::PolilineaCampionata(const OdDbCurve* curve, const std::function<double(int)>& bulge,
                                         bool withEnd, double scala)
    : m_scala(scala)
{
    const double p0 = curve->getStartParam(), p1 = curve->getEndParam();
    // The points along edge i's arc, after its start.
    const auto arco = [&](double da) {
        // Rounded to the nearest whole, so a parameter slightly off still finds its edge.
        const double b = bulge(int(std::floor(da - p0 + 0.5)));
        if (b == 0 || !std::isfinite(b))
            return;
        // A bulge is the tangent of a quarter of the arc's angle: 1 is a half circle, so 36 steps
        // and 35 points between the ends. The tiny subtraction keeps rounding error from adding a
        // step.
        const int n = int(std::ceil(std::fabs(4 * std::atan(b)) / kPassoArco - 1e-9));
        for (int j = 1; j < n && da + double(j) / n <= p1; ++j)
            aggiungi(curve, da + double(j) / n);
    };
    aggiungi(curve, p0);
    double p = p0;
    // Stops before the last edge, whose end point is optional: from 0 to 3 it adds 1 and 2.
    while (p < p1 - 1) {
        arco(p);
        p = p + 1;
        aggiungi(curve, p);
    }
    // The last edge: up to the end point, or the closing one back to the start.
    if (p < p1)
        arco(p);
    if (withEnd)
        aggiungi(curve, p1);
}

bool PolilineaCampionata::misurabile() const
{
    return StreamIO::misureValide(punti) && StreamIO::misureValide(quote);
}
