#include "styles/tipohatchcombo.h"

#include <QPainter>

#include "document/documento.h"
#include "styles/ctipofill.h"
#include "styles/datidelegato.h"
#include "styles/disegnoriempimenti.h"

TipoHatchCombo::TipoHatchCombo(QWidget* parent)
    : QComboBox(parent)
{
}

void TipoHatchCombo::copy(TipoHatchCombo* combo) const
{
    DatiDelegato::copiaVoci(this, combo, Qt::UserRole);
}

void TipoHatchCombo::paintEvent(QPaintEvent* event)
{
    // The face shows the pattern, never the caller's texts.
    for (int i = 0; i < count(); ++i) {
        if (!itemText(i).isEmpty())
            setItemText(i, QString());
    }
    QComboBox::paintEvent(event);

    auto* fill = static_cast<CTipoFill*>(itemData(currentIndex(), Qt::UserRole).value<void*>());
    if (!fill || !mydialogriempimenti)
        return;
    QPainter painter(this);
    QPen pen(m_baseColor);
    pen.setWidthF(1.0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const int w = width();
    const int h = height();
    QPolygonF face;
    face << QPointF(8, 6) << QPointF(w - 18, 6) << QPointF(w - 18, h - 8) << QPointF(8, h - 8);
    TracciaCampDiagPolyScalabile(&painter, face, fill, Documento::di(mydialogriempimenti->parent()));
}
