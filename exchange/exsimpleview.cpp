#include "exchange/exsimpleview.h"

#include "document/documento.h"
#include "platform/ifckit/odgsdevice.h"

void ExSimpleView::onTraitsModified()
{
    OdGsView::onTraitsModified();
    if (!m_document)
        return;
    const OdGiSubEntityTraitsData& traits = effectiveTraits();
    QColor colore;
    if (traits.colorMethod() == OdGiSubEntityTraitsData::kByColor) {
        colore = QColor(traits.red(), traits.green(), traits.blue());
    } else if (traits.colorIndex() == 7) {
        // The foreground entry is white on the kit's palette for a white
        // background: drawn black.
        colore = Qt::black;
    } else {
        colore = QColor(device()->paletteColor(traits.colorIndex()));
    }
    if (traits.isAlphaGiven())
        colore.setAlpha(traits.alpha());
    m_document->coloreAttuale = colore;
}
