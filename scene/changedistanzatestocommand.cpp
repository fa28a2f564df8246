/*
 * Makes the label distance of dimension chains undoable, giving PropertyCommand a kind built from
 * the getter, the setter and the scene function.
 */
#include "scene/changedistanzatestocommand.h"

#include "scene/propertykinds.h"

ChangeDistanzaTestoCommand::ChangeDistanzaTestoCommand(QList<QGraphicsItem*> list, qreal distance,
                                                       Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(
        dimensionKind<qreal, &CTipoQuoteRec::distanzaTesto, &CTipoQuoteRec::setDistanzaTesto,
                      &Scene::changeDistanzaTestoQuoteItem>(),
        list, distance, mwin, QObject::tr("Distanza testo"), parent)
{
}
