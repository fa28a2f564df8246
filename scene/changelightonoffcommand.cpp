/*
 * Builds the light kind for a bool from the getter accesa and Scene::changeLightOnOffItem, and
 * passes it to PropertyCommand.
 */
#include "scene/changelightonoffcommand.h"

#include "scene/propertykinds.h"

ChangeLightOnOffCommand::ChangeLightOnOffCommand(QList<QGraphicsItem*> list, bool on, Documento* mwin,
                                                 QUndoCommand* parent)
    : PropertyCommand<bool>(lightKind<bool, &CTipoLuceRec::accesa, &Scene::changeLightOnOffItem>(), list, on,
                            mwin, QObject::tr("Luce accesa/spenta"), parent)
{
}
