/*
 * Turns each change of drawing traits into a colour for the document: a true colour as given,
 * index 7 as black, any other index through the device palette, then the alpha if one is set.
 */
#include "exchange/exsimpleview.h"

#include "document/documento.h"
#include "exchange/odgiconveyorgeometrydumper.h"
#include "platform/ifckit/odgsdevice.h"

void ExSimpleView::onTraitsModified()
{
    OdGsView::onTraitsModified();
    if (!m_document)
        return;
    const OdGiSubEntityTraitsData& traits = effectiveTraits();
    QColor colore;
    const bool primoPiano =
        traits.colorMethod() != OdGiSubEntityTraitsData::kByColor && traits.colorIndex() == 7;
    // Told on every change, so the flag raised for index 7 drops again with the next colour.
    if (auto* conveyor = dynamic_cast<OdGiConveyorGeometryDumper*>(output()))
        conveyor->setSenzaColore(primoPiano);
    if (traits.colorMethod() == OdGiSubEntityTraitsData::kByColor) {
        colore = QColor(traits.red(), traits.green(), traits.blue());
    } else if (primoPiano) {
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
