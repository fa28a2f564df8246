/*
 * Places a camera so that a model's box fits the view from a chosen side. The constructor reduces
 * the box to size, centre and radius; colloca then derives a standing distance from them and the
 * field angle, and writes eye, target, near and far distances into the caller's camera. A plan
 * point's y is the 3D z throughout.
 */
#include "vistastandard.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Below it a fitting distance is no distance: the camera stands back 10 m.
constexpr double kDistanzaMinima = 10;
constexpr double kDistanzaRipiego = 1000;

double distanza3D(const VistaStandard::Camera& cam)
{
    const QPointF d = cam.occhio - cam.osservato;
    const double h = cam.altezzaOcchio - cam.altezzaOsservato;
    return std::sqrt(d.x() * d.x() + d.y() * d.y() + h * h);
}

} // namespace

VistaStandard::VistaStandard(const QVector3D& minimo, const QVector3D& massimo)
    : m_dimensioni(massimo - minimo)
    , m_centro((minimo + massimo) / 2)
    , m_raggio(double(m_dimensioni.length()) / 2)
{
    // A model of one point: somewhere to look at, eye high above the floor.
    if (m_dimensioni.isNull()) {
        m_centro = QVector3D(0, 180, 0);
        // The size stays zero, so colloca gets a fitting distance of 0 and falls back to 1000.
        m_raggio = 1000;
    }
}

double VistaStandard::minimaPer(double d) const
{
    // With radius 500, d = 1000 gives 50; d = 400 would give -10, so 1 is the floor.
    return std::max(1.0, (d - m_raggio) / 10);
}

bool VistaStandard::colloca(int view, double fov, bool assonometria, double scalaNaturale, Camera& cam) const
{
    if (view < 0 || view > 7)
        return false;
    // Must be read before the heights are overwritten below: view 7 keeps the old distance and
    // offset.
    const double d0 = distanza3D(cam);
    const double cx = m_centro.x(), cy = m_centro.y(), cz = m_centro.z();
    const double sx = m_dimensioni.x(), sy = m_dimensioni.y(), sz = m_dimensioni.z();
    const double altezzaPrima = cam.altezzaOcchio - cam.altezzaOsservato;
    const QPointF offsetPrima = cam.occhio - cam.osservato;
    cam.altezzaOcchio = cy;
    cam.altezzaOsservato = cy;
    if (assonometria && m_raggio < scalaNaturale * 100)
        cam.ampiezza = 2 * m_raggio;
    const QPointF centro(cx, cz);
    if (view == 7) {
        cam.osservato = centro;
        cam.occhio = centro + offsetPrima;
        cam.altezzaOcchio = cam.altezzaOsservato + altezzaPrima;
        cam.minima = minimaPer(d0);
        return true;
    }
    // The cotangent of half the field angle: half an extent times k is the distance at which it
    // just fills the angle. At 90 degrees k is 1, so a front 600 wide, 300 high and 400 deep gives
    // d = 200 + 300 = 500.
    const double k = std::tan(qDegreesToRadians(90 - fov / 2));
    double d = 0;
    switch (view) {
    case 0:
    case 3:
        d = std::abs(sz / 2) + std::max(sx, sy) / 2 * k;
        break;
    case 1:
    case 2:
        // The sides take the whole depth, the other views half of it.
        d = std::abs(sx) + std::max(sz, sy) / 2 * k;
        break;
    case 4:
    case 5:
        d = std::abs(sy / 2) + std::max(sx, sz) / 2 * k;
        break;
    default:
        d = double(m_dimensioni.length());
        break;
    }
    if (d < kDistanzaMinima)
        d = kDistanzaRipiego;
    cam.osservato = centro;
    switch (view) {
    case 0:
        cam.occhio = QPointF(cx, cz + d);
        break;
    case 1:
        cam.occhio = QPointF(cx - d, cz);
        break;
    case 2:
        cam.occhio = QPointF(cx + d, cz);
        break;
    case 3:
        cam.occhio = QPointF(cx, cz - d);
        break;
    case 4:
        // The 0.01 keeps eye and target from coinciding in plan, which would leave no plan
        // direction.
        cam.occhio = QPointF(cx, cz + 0.01);
        cam.altezzaOcchio = cy + d;
        break;
    case 5:
        cam.occhio = QPointF(cx, cz + 0.01);
        cam.altezzaOcchio = cy - d;
        break;
    default:
        cam.occhio = QPointF(cx + d / 2, cz + d / 2);
        cam.altezzaOcchio = cy + d / 2;
        break;
    }
    cam.massima = 2 * m_raggio + d;
    cam.minima = minimaPer(d);
    return true;
}
