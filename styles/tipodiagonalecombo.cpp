#include "styles/tipodiagonalecombo.h"

#include <QPainter>

#include "document/documento.h"
#include "styles/campioneriempimento.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/datidelegato.h"

TipoDiagonaleCombo::TipoDiagonaleCombo(QWidget* parent)
    : QComboBox(parent)
    , m_baseColor(palette().color(QPalette::WindowText))
{
}

void TipoDiagonaleCombo::copy(TipoDiagonaleCombo* other) const
{
    if (other)
        DatiDelegato::copiaVoci(this, other, Qt::DecorationRole);
}

void TipoDiagonaleCombo::paintEvent(QPaintEvent* event)
{
    for (int i = 0; i < count(); ++i) {
        if (!itemText(i).isEmpty())
            setItemText(i, QString());
    }
    QComboBox::paintEvent(event);
    const QVariant data = itemData(currentIndex(), Qt::UserRole);
    auto* fill = data.canConvert<void*>() ? static_cast<CTipoFill*>(data.value<void*>()) : nullptr;
    // Without its editor the box cannot reach the window's line types.
    if (!fill || fill->tipo() != diagonali || !m_dialog)
        return;
    QPainter painter(this);
    painter.setPen(QPen(QBrush(m_baseColor), 1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    const QRectF face(8, 6, width() - 26, height() - 14);
    CampioneRiempimento::tratteggio(painter, CampioneRiempimento::angoli(face),
                                    *static_cast<CTipoDiagonaleFill*>(fill),
                                    Documento::di(m_dialog->parent()), CampioneRiempimento::pixelCmSchermo(),
                                    CampioneRiempimento::Larghezza::Indice);
}
