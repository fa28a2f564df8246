// The texts of a multi-line text's runs.
#include "contestoconversione.h"
#include "exprotocolextension.h"
#include "testoimportato.h"

int getTextFrag(OdDbMTextFragment* fragment, void* param)
{
    const auto* testi = static_cast<const TestiFrammenti*>(param);
    const QString text = fragment->text.toQString();
    if (text.isEmpty())
        return 1;
    OdDbEntity* entity = testi->entity;
    CTipiElementi* parent = testi->parent;
    const ContestoConversione& contesto = *testi->contesto;
    QColor colour;
    setQColorFromColor(entity, fragment->color, colour, contesto.coloreCorrente);
    QString family = fragment->font.toQString();
    if (family.isEmpty())
        family = QStringLiteral("Arial");
    QFont font;
    if (!TestoImportato::font(font, family, fragment->capsHeight * contesto.scala, fragment->bold,
                              fragment->italic, parent))
        return 1;
    const double r = OdDbMText::cast(entity) ? OdDbMText::cast(entity)->rotation() : 0;
    TestoImportato::crea(text, font, colour, fragment->location.x, fragment->location.y, r, parent, contesto);
    return 1;
}
