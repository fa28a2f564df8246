/*
 * Shows a document's materials as a combo box whose closed face is painted entirely here: swatch
 * first, then the row's name on a translucent plate. Rows and library slots share their numbering,
 * so the index found by materialeIndex is used directly as the current row.
 */
#include "styles/materialicombobox.h"

#include <QPainter>
#include <QStyleOptionComboBox>

#include "document/documento.h"
#include "styles/datidelegato.h"

QColor MaterialiComboBox::getContrastColor(const QColor& background)
{
    // Green weighs most and blue least: pure red gives 0.299 and gets white text, pure green gives
    // 0.587 and gets black.
    const qreal luminance =
        0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    return luminance < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
}

int MaterialiComboBox::materialeIndex(const CTipoMateriale* material, const Documento* window)
{
    if (!material || !window)
        return 0;
    // The search compares pointers, so an equal copy of a material is not found; the cast is there
    // because the list holds non-const pointers.
    const int found = window->materiale.indexOf(const_cast<CTipoMateriale*>(material), 1);
    return found > 0 ? found : 0;
}

void MaterialiComboBox::setMaterialeIndex(const CTipoMateriale* material, const Documento* window)
{
    // Blocking silences all signals of the box, not just the index change.
    blockSignals(true);
    setCurrentIndex(materialeIndex(material, window));
    blockSignals(false);
}

void MaterialiComboBox::copy(MaterialiComboBox* combo) const
{
    DatiDelegato::copiaVoci(this, combo, Qt::DecorationRole);
}

void MaterialiComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    QComboBox::mouseReleaseEvent(event);
}

void MaterialiComboBox::paintEvent(QPaintEvent*)
{
    // The swatch is the whole face: no frame or arrow of the style.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect r = option.rect.adjusted(2, 2, -2, -2);
    QColor background = Qt::white;

    QPainter painter(this);
    const QVariant decoration = itemData(currentIndex(), Qt::DecorationRole);
    // A row without a brush, or no current row, gets a crossed-out frame; background stays white,
    // so a name there is drawn in black.
    if (!decoration.isValid()) {
        painter.drawRect(r);
        painter.setPen(Qt::lightGray);
        painter.drawLine(r.topLeft(), r.bottomRight());
        painter.drawLine(r.bottomLeft(), r.topRight());
    } else {
        const QBrush brush = decoration.value<QBrush>();
        painter.setPen(Qt::lightGray);
        painter.setBrush(brush);
        painter.drawRect(r);
        background = brush.color();
    }

    const QString text = currentText();
    if (text.isEmpty())
        return;
    const QColor textColor = getContrastColor(background);
    QRect box = painter.fontMetrics().boundingRect(r, Qt::AlignCenter, text);
    box.adjust(-4, -2, 4, 2);
    painter.setPen(Qt::NoPen);
    // The plate takes the tone opposite to the text, at alpha 180 of 255, because the contrast
    // test sees just the brush's colour and not a texture it may carry.
    painter.setBrush(textColor == Qt::white ? QColor(0, 0, 0, 180) : QColor(255, 255, 255, 180));
    painter.drawRect(box);
    painter.setPen(textColor);
    painter.drawText(r, Qt::AlignCenter, text);
}
