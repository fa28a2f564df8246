#include "styles/pushtecnigrafo.h"

#include <QPainter>
#include <QtMath>

#include "core/xgeometriaunit.h"
#include "document/documento.h"

PushTecnigrafo::PushTecnigrafo(QWidget* parent)
    : QToolButton(parent)
{
    setPopupMode(QToolButton::MenuButtonPopup);
}

void PushTecnigrafo::paintEvent(QPaintEvent* event)
{
    // The picture is the whole caption: whatever text was set never shows.
    if (!text().isEmpty())
        setText(QString());
    QToolButton::paintEvent(event);

    const int w = width();
    const int h = height();
    const QPointF c((w - 2) / 2, (h - 2) / 2);
    const qreal arm = w - 26;
    const auto armEnd = [&](qreal degrees) {
        const qreal t = qDegreesToRadians(degrees);
        return QPointF(c.x() + arm * qCos(t), c.y() - arm * qSin(t));
    };

    QPainter painter(this);
    painter.resetTransform();
    painter.setPen(Qt::green);
    painter.drawLine(QPointF((w - 2) / 2 - (w - 1), (h - 2) / 2),
                     QPointF((w - 2) / 2 + (w - 1), (h - 2) / 2));
    if (!m_window)
        return;

    if (m_window->angoloAttuale == 0) {
        // Free angle: a fan around 45 degrees.
        painter.setPen(Qt::gray);
        painter.drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
        const qreal spread[] = {0.0, 0.2, -0.2, 0.5, -0.5};
        for (qreal radians : spread)
            painter.drawLine(c, armEnd(45 + qRadiansToDegrees(radians)));
        return;
    }
    const int current = m_window->angoloAttuale;
    if (current != -1 && (current < 1 || current > m_window->angoliPreferiti.size()))
        return; // no such favourite: the picture stays bare
    const qreal chosen =
        current == -1 ? m_window->gPOF.angoloTecnigrafoUtente : m_window->angoliPreferiti.at(current - 1);
    const qreal a = normalizeAngle(chosen, 0, 90);

    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::red);
    painter.drawText(QRect(1, (h - 1) / 2 + 1, w - 2, h / 2 - 2),
                     Qt::AlignHCenter | Qt::AlignJustify | Qt::AlignVCenter,
                     QStringLiteral("%1°").arg(QString::number(a, 'f', 2)));
    painter.setBrush(QBrush(Qt::red));
    painter.setPen(Qt::gray);
    painter.drawPie(QRect(5, 5, w - 11, h - 11), 0, int(16 * a));
    painter.drawLine(c, armEnd(a));
    painter.drawLine(c, armEnd(a + 90));
}
