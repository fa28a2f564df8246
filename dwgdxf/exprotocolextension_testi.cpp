// The texts of a multi-line text's runs.
#include <utility>

#include "contestoconversione.h"
#include "exprotocolextension.h"
#include "testoimportato.h"

int getTextFrag(OdDbMTextFragment* fragment, void* param)
{
    const auto* pair = static_cast<std::pair<OdDbEntity*, CTipiElementi*>*>(param);
    const QString text = fragment->text.toQString();
    if (text.isEmpty())
        return 1;
    OdDbEntity* entity = pair->first;
    CTipiElementi* parent = pair->second;
    QColor colour;
    setQColorFromColor(entity, fragment->color, colour, g_currentColor);
    QString family = fragment->font.toQString();
    if (family.isEmpty())
        family = QStringLiteral("Arial");
    QFont font;
    if (!TestoImportato::font(font, family, fragment->capsHeight * gScale, fragment->bold, fragment->italic, parent))
        return 1;
    const double r = OdDbMText::cast(entity) ? OdDbMText::cast(entity)->rotation() : 0;
    TestoImportato::crea(text, font, colour, fragment->location.x, fragment->location.y, r, parent);
    return 1;
}
