/*
 * Draws a line type as a horizontal line across the middle of a white field framed with the same
 * pen. The setters store their value and request a repaint, and paintEvent builds the pen from
 * both.
 */
#include "styles/widgettipolinea.h"

#include <QPainter>

#include "document/documento.h"
#include "styles/ctipolinea.h"

WidgetTipoLinea::WidgetTipoLinea(QWidget* parent)
    : QWidget(parent)
{
}

void WidgetTipoLinea::setTipoLinea(CTipoLinea* tipoLinea)
{
    mtipoLinea = tipoLinea;
    update();
}

void WidgetTipoLinea::setSpessore(qreal spessore)
{
    mspessore = spessore;
    update();
}

void WidgetTipoLinea::paintEvent(QPaintEvent* /*event*/)
{
    // With no line type there is nothing to preview but the white field.
    const QVector<qreal> pattern = mtipoLinea ? *mtipoLinea->dashPattern() : QVector<qreal>();
    // The pen counts its dashes in pen widths.
    qreal dpcm = Documento::pixelCmSchermo();
    // At 40 pixels per cm and width 2, a 0.5 cm dash becomes 0.5 * 20 = 10 pen widths, which is 20
    // pixels.
    if (mspessore > 1)
        dpcm /= mspessore;

    QPen pen(Qt::black, mspessore, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    if (!pattern.isEmpty()) {
        QVector<qreal> dashes = pattern;
        for (qreal& d : dashes)
            d *= dpcm;
        pen.setDashPattern(dashes);
    }
    QPainter painter(this);
    painter.setBrush(Qt::white);
    painter.setPen(mtipoLinea ? pen : QPen(Qt::NoPen));
    // Insetting by half the pen keeps the frame's stroke inside the widget.
    const qreal half = mspessore / 2;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    if (!mtipoLinea)
        return;
    const QRect r = rect();
    const int y = (r.top() + r.bottom()) / 2;
    painter.drawLine(r.left(), y, r.right(), y);
}
