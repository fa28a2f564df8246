/*
 * Connects the sill thickness to the shared opening kind: getSpessDavPF supplies the present value
 * and the Scene method applies the new one, for undo as well as redo.
 */
#include "scene/changespessoredavanzaleaperturacommand.h"

#include "scene/propertykinds.h"

ChangeSpessoreDavanzaleAperturaCommand::ChangeSpessoreDavanzaleAperturaCommand(QList<QGraphicsItem*> list,
                                                                               qreal value, Documento* mwin,
                                                                               QUndoCommand* parent)
    : PropertyCommand<qreal>(
        openingKind<qreal, &CTipoAperturaRec::getSpessDavPF, &Scene::changeSpessoreDavanzaleAperturaItem>(),
        list, value, mwin, QObject::tr("Spessore davanzale"), parent)
{
}
