/*
 * Sets the base of pictures as an undoable step, with false choosing this axis in the kind that
 * PropertyCommand works from.
 */
#include "scene/changebaseimmaginecommand.h"

#include "scene/immaginekinds.h"

ChangeBaseImmagineCommand::ChangeBaseImmagineCommand(QList<QGraphicsItem*> list, qreal base, Documento* mwin,
                                                     QUndoCommand* parent)
    : PropertyCommand<qreal>(pictureAxisKind<false, &Scene::changeBaseImmagineItem>(), list, base, mwin,
                             QObject::tr("Base immagine"), parent)
{
}
