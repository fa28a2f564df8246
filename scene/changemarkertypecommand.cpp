/*
 * Builds the dimension kind with MarkerType itself as the value type, where the command for 3D
 * points passes its marker as an int.
 */
#include "scene/changemarkertypecommand.h"

#include "scene/propertykinds.h"

ChangeMarkerTypeCommand::ChangeMarkerTypeCommand(QList<QGraphicsItem*> list, MarkerType marker,
                                                 Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<MarkerType>(dimensionKind<MarkerType, &CTipoQuoteRec::marker, &CTipoQuoteRec::setMarker,
                                                &Scene::changeTipoMarkerQuoteItem>(),
                                  list, marker, mwin, QObject::tr("Tipo marker"), parent)
{
}
