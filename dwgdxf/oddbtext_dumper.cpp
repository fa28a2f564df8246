#include "oddbtext_dumper.h"

#include <QPen>

#include "contestoconversione.h"
#include "exprotocolextension.h"
#include "platform/dwgkit/odgitextstyle.h"
#include "testoimportato.h"

void OdDbText_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    auto* text = OdDbText::safeCast(entity);
    const double h = text->height() * gScale;
    if (entity->visibility() != OdDb::kVisible)
        return;
    // Attributes and their definitions come as plain texts until block
    // references are converted with their values.
    const QString own = text->textString().toQString();
    if (own.isEmpty())
        return;
    const QString t = TestoImportato::codiciSostituiti(own);
    QString family;
    bool bold = false, italic = false;
    // A style the file does not name leaves the text in the default face.
    if (auto* style = OdDbTextStyleTableRecord::cast(text->textStyle().openObject())) {
        OdGiTextStyle gi;
        giFromDbTextStyle(style, gi);
        OdString typeface;
        int charset = 0, pitch = 0;
        gi.font(typeface, bold, italic, charset, pitch);
        family = typeface.toQString();
        if (family.isEmpty())
            family = style->fileName().toQString();
    }
    if (family.isEmpty())
        family = QStringLiteral("Arial");
    QFont font;
    if (!TestoImportato::font(font, family, h, bold, italic, parent))
        return;
    QPen pen;
    setPenFromColor(entity, &pen, g_currentColor);
    TestoImportato::crea(t, font, pen.color(), text->position().x, text->position().y, text->rotation(), parent);
}
