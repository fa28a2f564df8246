/*
 * Previews a fill by picking a drawing routine of CampioneRiempimento from the fill's kind: line
 * hatching, pattern hatching or a brush over the area. The black pen is set first, and a missing
 * fill or a kind outside the switch draws nothing.
 */
#include "styles/widgetdiagonale.h"

#include <QPainter>

#include "document/documento.h"
#include "styles/campioneriempimento.h"
#include "styles/ctipodiagonalefill.h"

WidgetDiagonale::WidgetDiagonale(QWidget* parent)
    : QWidget(parent)
{
}

void WidgetDiagonale::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A hairline at any zoom: the pattern's width of 1 is taken in the
    // preview's scale otherwise, and millions of wide round-capped dashes
    // froze the page.
    QPen pen(QBrush(Qt::black), 0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    painter.setPen(pen);
    if (!m_fill)
        return;
    const QRectF area(0, 0, width(), height());
    switch (m_fill->tipo()) {
    case diagonali:
        CampioneRiempimento::tratteggio(painter, CampioneRiempimento::angoli(area),
                                        *static_cast<CTipoDiagonaleFill*>(m_fill),
                                        Documento::di(m_fill->parent()), CampioneRiempimento::kPixelCm110,
                                        CampioneRiempimento::Larghezza::Spessore);
        break;
    case autocad:
        // The negated test also refuses a NaN scale, along with zero and negative ones, before it
        // becomes a divisor.
        if (!(m_scala > 0))
            return;
        // Dividing the area by the scale cancels the painter's: 200 pixels at scale 2 are 100
        // units, drawn 200 pixels wide.
        painter.scale(m_scala, m_scala);
        CampioneRiempimento::hatch(
            painter, CampioneRiempimento::angoli(QRectF(0, 0, width() / m_scala, height() / m_scala)),
            m_fill);
        break;
    case bitmap:
    case image:
    case tassello:
    case gradiente: CampioneRiempimento::pennello(painter, area, *m_fill); break;
    default: break;
    }
}
