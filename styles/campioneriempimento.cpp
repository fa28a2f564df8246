/*
 * Paints fill swatches with the painter a caller supplies. For diagonal fills, tratteggio() gets
 * each family's pen and dash length from pennaFamiglia(), then hands the scaled step and offset to
 * the line drawing in utility. Hatch patterns and plain brushes take shorter routes through
 * hatch() and pennello(). The factor k turns centimetres into pixels.
 */
#include "styles/campioneriempimento.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QtMath>

#include "core/utility.h"
#include "document/documento.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/disegnoriempimenti.h"

double CampioneRiempimento::pixelCmSchermo()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->physicalDotsPerInch() : 96.0) / 2.54;
}

QPolygonF CampioneRiempimento::angoli(const QRectF& r)
{
    QPolygonF corners;
    corners << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft();
    return corners;
}

QPen CampioneRiempimento::pennaFamiglia(const CTipoTratteggioDiagonale& family, const Documento* window,
                                        double k, Larghezza width, double* length)
{
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setColor(family.colore);
    if (width == Larghezza::Indice) {
        pen.setWidthF(std::max(0, family.spessore));
    } else {
        // A missing window or thickness ends in width 0, which Qt draws as a one-pixel cosmetic
        // line.
        const CSpessoreLinee* thickness =
            window ? window->m_listSpessorePenne.value(family.spessore, nullptr) : nullptr;
        pen.setWidthF(thickness && window ? window->pixelCm() * thickness->spessorePixel() / 28.0 : 0.0);
    }
    CTipoLinea* type = window ? window->m_listTipoLinea.value(family.m_listTipoLinea, nullptr) : nullptr;
    // The pattern is copied before scaling, so the line type keeps its own values. At k = 40 the
    // dashes 0.5 and 0.25 become 20 and 10, and length is 30.
    QVector<qreal> dashes = type ? *type->dashPattern() : QVector<qreal>();
    double total = 0;
    for (qreal& d : dashes) {
        d *= k;
        total += d;
    }
    if (dashes.isEmpty()) {
        pen.setStyle(Qt::SolidLine);
    } else {
        pen.setStyle(Qt::CustomDashLine);
        pen.setDashPattern(dashes);
    }
    if (length)
        *length = total;
    return pen;
}

void CampioneRiempimento::tratteggio(QPainter& painter, const QPolygonF& outline,
                                     const CTipoDiagonaleFill& fill, const Documento* window, double k,
                                     Larghezza width)
{
    if (outline.size() < 3)
        return;
    // A step finer than a device pixel would cost more lines than the
    // swatch has pixels and show nothing more than a solid area.
    const QTransform world = painter.worldTransform();
    // The root of the determinant is the mean scale: a painter scaled by 2 has determinant 4, so
    // the smallest step is 0.5. A family step of 0.01 at k = 40 gives 0.4 and is raised to 0.5. A
    // collapsed transform falls back to 1.
    const double deviceScale = std::sqrt(std::abs(world.determinant()));
    const double minimo = deviceScale > 0 ? 1.0 / deviceScale : 1.0;
    const QPen saved = painter.pen();
    for (const CTipoTratteggioDiagonale* family : fill.diag) {
        if (!family)
            continue;
        double length = 0;
        // The pen must be built before the drawing call, because building it also fills length.
        painter.setPen(pennaFamiglia(*family, window, k, width, &length));
        QPolygonF polygon = outline;
        utility::Hatch_Poligon(painter, polygon, std::max(family->passo * k, minimo), family->offSet * k,
                               length, qDegreesToRadians(family->angolo));
    }
    painter.setPen(saved);
}

void CampioneRiempimento::hatch(QPainter& painter, const QPolygonF& outline, CTipoFill* fill)
{
    if (!fill)
        return;
    TracciaCampDiagPolyScalabile(&painter, outline, fill, Documento::di(fill->parent()));
}

void CampioneRiempimento::pennello(QPainter& painter, const QRectF& rect, const CTipoFill& fill)
{
    painter.fillRect(rect, fill.fillBrush());
}
