/*
 * Makes the flag that ties the two sides of a picture undoable: the kind reads it from the picture
 * and changes it through the scene.
 */
#include "scene/changecollegatiimmaginecommand.h"

#include "document/documento.h"
#include "elements/ctipopixmaprec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<bool>::Kind kind = [] {
    PropertyCommand<bool>::Kind k;
    // Only pictures may be listed here, since the reader casts to CTipoPixmapRec without a check.
    k.types = {TYPE_IMMAGINI};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoPixmapRec*>(item)->collegati(); };
    k.field = &ElaboratedItems::boolValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& collegati) {
        // The scene is tested first, so a window without one yields false and no change.
        return w->scene() && w->scene()->changeCollegatiImmagineItem(item, collegati);
    };
    k.pending3D = true;
    k.pannello = kImmaginePanel;
    return k;
}();

} // namespace

ChangeCollegatiImmagineCommand::ChangeCollegatiImmagineCommand(QList<QGraphicsItem*> list, bool collegati,
                                                               Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<bool>(kind, list, collegati, mwin, QObject::tr("Dimensioni collegate"), parent)
{
}
