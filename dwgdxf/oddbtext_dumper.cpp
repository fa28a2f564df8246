#include "oddbtext_dumper.h"

#include <QPen>

#include "contestoconversione.h"
#include "exprotocolextension.h"
#include "platform/dwgkit/odgitextstyle.h"
#include "platform/dwgkit/oddbentities.h"
#include "testoimportato.h"

namespace {
// What an attribute or its definition shows; false when it is hidden.
bool testoDaMostrare(OdDbText* text, QString& t, ContestoConversione& contesto)
{
    if (auto* attribute = OdDbAttribute::cast(text)) {
        if (attribute->isInvisible())
            return false;
        t = attribute->isMTextAttribute() ? attribute->getMTextAttribute()->contents().toQString()
                                          : attribute->tag().toQString();
        return true;
    }
    auto* definition = OdDbAttributeDefinition::cast(text);
    if (!definition) {
        t = text->textString().toQString();
        return true;
    }
    const QString tag = definition->tag().toQString();
    if (definition->blockId().isValid()) {
        auto* block = OdDbBlockTableRecord::cast(definition->blockId().safeOpenObject());
        // A constant definition shows its own text in a block, its tag in
        // the model or a paper space; any other takes the next value of the
        // reference being converted.
        if (definition->isConstant())
            t = block && block->isLayout() ? tag : definition->textString().toQString();
        else if (!contesto.testiAttributi.isEmpty())
            t = contesto.testiAttributi.takeFirst().toQString();
        else
            t = tag;
        return !definition->isInvisible();
    }
    // A part of an exploded reference: the reference's attribute of that
    // tag; a constant one has none and shows its own text.
    const int i = contesto.blockattrib.indexOf(definition->tag());
    if (i >= 0) {
        t = contesto.blockvalattrib.value(i).toQString();
        return contesto.blockvisAttrib.value(i);
    }
    t = definition->isConstant() ? definition->textString().toQString() : tag;
    return true;
}
} // namespace

void OdDbText_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    auto* text = OdDbText::safeCast(entity);
    const double h = text->height() * contesto->scala;
    if (entity->visibility() != OdDb::kVisible)
        return;
    QString t;
    if (!testoDaMostrare(text, t, *contesto))
        return;
    // A definition shows the value it takes, its own default text being
    // only what a new reference starts from (most leave it empty).
    if (t.isEmpty() || (!OdDbAttributeDefinition::cast(text) && text->textString().isEmpty()))
        return;
    t = TestoImportato::codiciSostituiti(t);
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
    setPenFromColor(entity, &pen, contesto->coloreCorrente);
    TestoImportato::crea(t, font, pen.color(), text->position().x, text->position().y, text->rotation(),
                         parent, *contesto);
}
