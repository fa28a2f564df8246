#include "oddbspline_dumper.h"

#include <algorithm>
#include <cmath>

#include <QLineF>

#include "contestoconversione.h"
#include "elements/ctiposolspezrec.h"
#include "pennaentita.h"
#include "platform/dwgkit/campionamentocurve.h"
#include "platform/dwgkit/oddbentities.h"

namespace {
// Within a tolerance, a curve across a whole sheet.
constexpr int kPassiMassimi = 1000;
} // namespace

void OdDbSpline_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    auto* spline = OdDbSpline::safeCast(entity);
    int degree = 0;
    bool rational = false, closed = false, periodic = false;
    std::vector<OdGePoint3d> control;
    std::vector<double> knots, weights;
    spline->getNurbsData(degree, rational, closed, periodic, control, knots, weights);
    // Ten steps per control point; a spline of fit points alone, ten per
    // fit point; fewer when the import's tolerance allows.
    const int n = std::max(1, control.empty() ? spline->numFitPoints() : int(control.size()));
    const int steps = CampionamentoCurve::passi(control, degree, contesto->tolleranzaCurve,
                                                contesto->tolleranzaCurve > 0 ? kPassiMassimi : 10 * n);
    const double p0 = spline->getStartParam(), p1 = spline->getEndParam();
    const double h = (p1 - p0) / steps;
    const double s = contesto->scala;
    QPolygonF points;
    const auto aggiungi = [&](const OdGePoint3d& q) { points << QPointF(q.x * s, -q.y * s); };
    aggiungi(spline->getStartPoint());
    if (h > 0) {
        double p = p0;
        while (p < p1 - h) {
            p = p + h;
            aggiungi(spline->getPointAtParam(p));
        }
    }
    aggiungi(spline->getEndPoint());
    // A closed polygon comes back to its first point by itself.
    if (closed && points.size() > 2 && QLineF(points.first(), points.last()).length() <= 1e-9 * (1 + std::abs(s)))
        points.removeLast();
    auto* poly = new CTipoSolSpezRec(points, PennaEntita::genitore(parent));
    poly->setMyDocument(parent->myDocument());
    const PennaEntita penna(entity, parent, *contesto);
    poly->setPen(penna.pen);
    poly->setPenSpessore(penna.spessore);
    // An open spline stays open.
    poly->setChiuso(closed);
    poly->aggiornaPos();
    poly->updateSelectionPolygon();
    // What its first label would have computed.
    poly->areaPerimetro();
    poly->setSelectableMovable();
    poly->setZValue(contesto->zval);
    poly->setTratteggio(penna.tratteggio);
}
