/*
 * Builds the dimension kind for a QFont from the element's getter and setter and the scene
 * function, then hands it to PropertyCommand.
 */
#include "scene/changefontquotecommand.h"

#include "scene/propertykinds.h"

ChangeFontQuoteCommand::ChangeFontQuoteCommand(QList<QGraphicsItem*> list, QFont font, Documento* mwin,
                                               QUndoCommand* parent)
    : PropertyCommand<QFont>(
        dimensionKind<QFont, &CTipoQuoteRec::font, &CTipoQuoteRec::setFont, &Scene::changeFontQuoteItem>(),
        list, font, mwin, QObject::tr("Carattere quote"), parent)
{
}
