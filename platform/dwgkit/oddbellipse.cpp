#include "oddbellipse.h"

#include <cmath>
#include <algorithm>

#include "oddb2dpolyline.h"
#include "oddb2dvertex.h"
#include "parametricurva.h"

using namespace parametriCurva;

ODKIT_DEFINE_MEMBERS(OdDbEllipse, OdDbCurve, "ELLIPSE", 35)

namespace {
// The widest step of a traced ellipse, in parameter.
constexpr double kPassoEllisse = 5 * M_PI / 180;
} // namespace

bool OdDbEllipse::isClosed() const
{
    return std::fabs(ampiezza(m_start, m_end) - kGiro) < 1e-9;
}

double OdDbEllipse::getEndParam() const
{
    return m_start + ampiezza(m_start, m_end);
}

OdGePoint3d OdDbEllipse::getPointAtParam(double param) const
{
    controllaParametro(param);
    // The minor axis a quarter turn from the major one, in the plane.
    const double c = std::cos(param), s = std::sin(param);
    return OdGePoint3d(m_center.x + m_major.x * c - m_major.y * m_ratio * s,
                       m_center.y + m_major.y * c + m_major.x * m_ratio * s, m_center.z + m_major.z * c);
}

OdResult OdDbEllipse::explode(std::vector<std::unique_ptr<OdDbEntity>>& parts) const
{
    const double p0 = getStartParam(), p1 = getEndParam();
    if (!std::isfinite(p0) || !std::isfinite(p1) || !std::isfinite(m_ratio))
        return eInvalidInput;
    const bool whole = isClosed();
    const int steps = std::max(1, int(std::ceil((p1 - p0) / kPassoEllisse - 1e-9)));
    auto poly = OdDb2dPolyline::createObject();
    poly->setLayer(layer(), layerId());
    poly->setColor(color());
    poly->setLinetype(linetype(), linetypeId());
    poly->setLineWeight(lineWeight());
    const int count = whole ? steps : steps + 1;
    for (int i = 0; i < count; ++i) {
        auto v = OdDb2dVertex::createObject();
        v->setPosition(i == steps ? getPointAtParam(p1) : getPointAtParam(p0 + (p1 - p0) * i / steps));
        poly->appendVertex(std::move(v));
    }
    poly->setClosed(whole);
    parts.push_back(std::move(poly));
    return eOk;
}
