/*
 * Builds the dimension kind for a qreal from trattini, setTrattini and
 * Scene::changeSizeMarkerQuoteItem, so the marker size is the value those functions share.
 */
#include "scene/changemarkersizecommand.h"

#include "scene/propertykinds.h"

ChangeMarkerSizeCommand::ChangeMarkerSizeCommand(QList<QGraphicsItem*> list, qreal size, Documento* mwin,
                                                 QUndoCommand* parent)
    : PropertyCommand<qreal>(dimensionKind<qreal, &CTipoQuoteRec::trattini, &CTipoQuoteRec::setTrattini,
                                           &Scene::changeSizeMarkerQuoteItem>(),
                             list, size, mwin, QObject::tr("Dimensioni marker"), parent)
{
}
