/*
 * Changes the 3D height of rectangles as an undoable step. The scene's operation handles drawn
 * rectangles, and the default one just stores the number.
 */
#include "scene/changealtezzarec3dcommand.h"

#include "document/documento.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_RECT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoRetRec*>(item)->altezza(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& altezza) {
        // The prototype is recognised by identity, not by type, since it is a rectangle like the
        // listed ones. It must be caught before the scene call below.
        if (item == w->defaultRect()) {
            w->defaultRect()->setAltezza(altezza);
            return true;
        }
        return w->scene()->changeAltezzaRec3DItem(item, altezza);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultRect(); };
    k.pending3D = true;
    k.pannello = kRettangoloPanel;
    return k;
}();

} // namespace

ChangeAltezzaRec3DCommand::ChangeAltezzaRec3DCommand(QList<QGraphicsItem*> list, qreal altezza,
                                                     Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, altezza, mwin, QObject::tr("Altezza"), parent)
{
}
