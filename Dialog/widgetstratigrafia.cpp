/*
 * Paints the strata as horizontal bands stacked downwards from a fixed top margin, through a
 * painter scaled by the clamped zoom. A first pass fills the bands with colour and fill, calling
 * tracciaFamiglia for diagonal hatches; a second pass rules their edges again on top. Both passes
 * advance y by the same thicknesses, so they must skip the same entries to stay aligned. The
 * strata are read from the owner's list during the paint and nothing is cached.
 */
#include "Dialog/widgetstratigrafia.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/utility.h"
#include "document/documento.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipostrato.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/disegnoriempimenti.h"

namespace {

// Hatch steps, offsets and dashes are drawn at 110 dots per inch.
constexpr double kPuntiCm = 110 / 2.54;
constexpr double kTopMargin = 10.0;

// One line family of a diagonal hatch across the band. The step never falls
// below one pixel, so a band never gets more lines than it has pixels.
void tracciaFamiglia(QPainter& painter, QPen& pen, QPolygonF& band, const CTipoTratteggioDiagonale& family,
                     Documento* win, double zoom)
{
    QVector<qreal> pattern;
    // The pattern is copied, because the loop below scales it in place and the line type in the
    // document's list must keep its own values.
    if (const CTipoLinea* type = win->m_listTipoLinea.value(family.m_listTipoLinea, nullptr))
        pattern = *const_cast<CTipoLinea*>(type)->dashPattern();
    // A thickness the list does not hold gives width 0, which Qt draws as a line one pixel wide at
    // any scale.
    const CSpessoreLinee* thickness = win->m_listSpessorePenne.value(family.spessore, nullptr);
    pen.setWidthF(win->pixelCm() * (thickness ? thickness->spessorePixel() : 0) / 28.0);
    pen.setColor(family.colore);
    double length = 0;
    if (pattern.isEmpty()) {
        pen.setStyle(Qt::SolidLine);
    } else {
        for (qreal& d : pattern) {
            d *= kPuntiCm;
            length += d;
        }
        pen.setStyle(Qt::CustomDashLine);
        pen.setDashPattern(pattern);
    }
    painter.setPen(pen);
    // The minimum is one device pixel in scaled units: at zoom 0.5 a step of 0.01 cm is about 0.43
    // units and is raised to 2, which is 1 pixel on screen.
    const double step = std::max(family.passo * kPuntiCm, 1.0 / zoom);
    utility::Hatch_Poligon(painter, band, step, family.offSet * kPuntiCm, length,
                           family.angolo * 0.017453292519943295);
}

} // namespace

WidgetStratigrafia::WidgetStratigrafia(QWidget* parent)
    : QWidget(parent)
{
}

double WidgetStratigrafia::zoomLimitato(double value)
{
    // Tested first because a NaN would pass through the clamp unchanged. An infinite value also
    // gives 1, not a limit, while 100 gives 64.
    if (!std::isfinite(value))
        return 1.0;
    return std::clamp(value, kZoomMinimo, kZoomMassimo);
}

void WidgetStratigrafia::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // zoom is a public field and can hold any number, so it is clamped here again; the divisions
    // by scale need it above 0.
    const double scale = zoomLimitato(zoom);
    painter.scale(scale, scale);
    // The width in scaled units: 400 pixels at zoom 2 are 200 units.
    const double L = width() / scale;

    QPen pen;
    pen.setWidthF(0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    if (!strati)
        return;

    double y = kTopMargin;
    for (CtipoStrato* stratum : *strati) {
        if (!stratum)
            continue;
        const double t = stratum->spessoreStrato;
        const QRectF band(0, y, L, t);
        QPolygonF polygon({QPointF(0, y), QPointF(L, y), QPointF(L, y + t), QPointF(0, y + t)});
        painter.fillRect(band, stratum->coloreStrato);
        if (CTipoFill* fill = stratum->fillStrato) {
            Documento* owner = stratum->win;
            switch (fill->tipo()) {
            case bitmap:
            case image:
            case tassello:
            case gradiente: painter.fillRect(band, fill->fillBrush()); break;
            case diagonali:
                if (owner) {
                    for (const CTipoTratteggioDiagonale* family :
                         static_cast<CTipoDiagonaleFill*>(fill)->diag) {
                        if (family)
                            tracciaFamiglia(painter, pen, polygon, *family, owner, scale);
                    }
                }
                break;
            case autocad:
                if (owner)
                    TracciaCampDiagPolyScalabile(&painter, polygon, fill, owner);
                break;
            default: break;
            }
        }
        painter.setPen(pen);
        painter.drawLine(QPointF(0, y + t), QPointF(L, y + t));
        y += t;
    }

    pen.setWidthF(2.0);
    painter.setPen(pen);
    painter.drawLine(QPointF(0, kTopMargin), QPointF(L, kTopMargin));
    // Starts again from the top, since each fill begins on the line ruled under the band before
    // and can cover it. Strata 3 and 5 thick are ruled at 13 and, heavier, at 18.
    y = kTopMargin;
    for (int j = 0; j < strati->size(); ++j) {
        const CtipoStrato* stratum = strati->at(j);
        if (!stratum)
            continue;
        y += stratum->spessoreStrato;
        pen.setWidthF(j == strati->size() - 1 ? 2.0 : 0);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, y), QPointF(L, y));
    }
}
