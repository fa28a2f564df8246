/*
 * Changes one font attribute of a set of texts as an undoable step. A table holds one kind per
 * attribute, and each kind tells the PropertyCommand base which item types it reaches, how to read
 * the font, how to set the new value and how to put the old font back. The constructor picks the
 * kind by attribute, and setting a value ends in the switch of applica. The new value is an int,
 * while what is recorded for undo is the whole QFont with the rich text.
 */
#include "scene/changestilecaratterecommand.h"

#include "document/documento.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"
#include "scene/testoregistrato.h"

namespace {

using Kind = PropertyCommand<int, QFont>::Kind;
using Attributo = ChangeStileCarattereCommand::Attributo;

// Weight, italic and strike-out go through the scene and give false when the window has none; the
// other three edit a QFont through cambiaFont, which is handed the window instead. The meaning of
// value depends on attributo, so the casts are right only for a value of the matching QFont enum.
bool applica(Documento* w, QGraphicsItem* item, Attributo attributo, int value)
{
    Scene* scene = w->scene();
    switch (attributo) {
    case ChangeStileCarattereCommand::Peso:
        return scene && scene->changeFontWeightItem(item, QFont::Weight(value));
    case ChangeStileCarattereCommand::Corsivo: return scene && scene->updateFontItalicItem(item, value != 0);
    case ChangeStileCarattereCommand::Barrato: return scene && scene->changeFontBannedItem(item, value != 0);
    case ChangeStileCarattereCommand::Inclinazione:
        return TestoRegistrato::cambiaFont(w, item, true,
                                           [value](QFont& f) { f.setStyle(QFont::Style(value)); });
    case ChangeStileCarattereCommand::Larghezza:
        return TestoRegistrato::cambiaFont(w, item, false, [value](QFont& f) { f.setStretch(value); });
    case ChangeStileCarattereCommand::Grassetto:
        // Only two weights come out of this: a Light text given 0 ends at Normal, not at Light.
        // Undo still gives Light back, since it works from the recorded font.
        return TestoRegistrato::cambiaFont(
            w, item, true, [value](QFont& f) { f.setWeight(value ? QFont::Bold : QFont::Normal); });
    }
    return false;
}

// The attribute is a template argument, so the apply lambda knows it without capturing anything.
template <Attributo A>
Kind kindOf()
{
    Kind k;
    k.types = {TYPE_TEXT};
    if (A != ChangeStileCarattereCommand::Larghezza)
        k.types << TestoRegistrato::kTestoSemplice;
    k.read = TestoRegistrato::font;
    k.field = &ElaboratedItems::m_font;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& value) { return applica(w, item, A, value); };
    // The change drops the rich text: undo gives it back.
    k.recordMore = TestoRegistrato::registraHtml;
    k.restore = TestoRegistrato::ripristinaFont;
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultText(); };
    return k;
}

// Indexed by Attributo, so the entries must stand in the order of the enum: Grassetto is 3 and
// finds the fourth entry. A new attribute needs its entry at the same place here.
const Kind kinds[] = {
    kindOf<ChangeStileCarattereCommand::Peso>(),      kindOf<ChangeStileCarattereCommand::Inclinazione>(),
    kindOf<ChangeStileCarattereCommand::Larghezza>(), kindOf<ChangeStileCarattereCommand::Grassetto>(),
    kindOf<ChangeStileCarattereCommand::Corsivo>(),   kindOf<ChangeStileCarattereCommand::Barrato>()};

// The undo text names the new state for the three on/off attributes, and just the attribute for
// the others.
QString testo(Attributo attributo, int value)
{
    switch (attributo) {
    case ChangeStileCarattereCommand::Peso: return QObject::tr("Peso carattere");
    case ChangeStileCarattereCommand::Inclinazione: return QObject::tr("Inclinazione carattere");
    case ChangeStileCarattereCommand::Larghezza: return QObject::tr("Larghezza carattere");
    case ChangeStileCarattereCommand::Grassetto:
        return value ? QObject::tr("Grassetto") : QObject::tr("Non grassetto");
    case ChangeStileCarattereCommand::Corsivo:
        return value ? QObject::tr("Corsivo") : QObject::tr("Non corsivo");
    case ChangeStileCarattereCommand::Barrato:
        return value ? QObject::tr("Barrato") : QObject::tr("Non barrato");
    }
    return QString();
}

} // namespace

ChangeStileCarattereCommand::ChangeStileCarattereCommand(QList<QGraphicsItem*> list, Attributo attributo,
                                                         int value, Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<int, QFont>(kinds[attributo], list, value, mwin, testo(attributo, value), parent)
{
}

// Reads the same type list the command works from, so the two can't disagree. Null entries are
// skipped and an empty list gives false. With nothing but a kTestoSemplice item, Peso gives true
// and Larghezza false.
bool ChangeStileCarattereCommand::raggiunge(const QList<QGraphicsItem*>& items, Attributo attributo)
{
    const QVector<int>& types = kinds[attributo].types;
    for (const QGraphicsItem* item : items) {
        if (item && types.contains(item->type() - QGraphicsItem::UserType))
            return true;
    }
    return false;
}
