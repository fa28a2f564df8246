/*
 * Turns texts to an absolute angle through the scene. The Kind accepts two text types, and the
 * default text goes through the same apply function as the listed ones.
 */
#include "scene/changerotazionetestocommand.h"

#include "document/documento.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"
#include "scene/testoregistrato.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_TEXT, TestoRegistrato::kTestoSemplice};
    // The angle comes from QGraphicsItem itself, so both types can be read without a cast to
    // either class.
    k.read = [](QGraphicsItem* item) { return item->rotation(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& angle) {
        // With no scene this reports false and the item is left alone.
        return w->scene() && w->scene()->changetextRotationItem(item, angle);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultText(); };
    return k;
}();

} // namespace

ChangeRotazioneTestoCommand::ChangeRotazioneTestoCommand(QList<QGraphicsItem*> list, qreal angle,
                                                         Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, angle, mwin, QObject::tr("Rotazione testo"), parent)
{
}
