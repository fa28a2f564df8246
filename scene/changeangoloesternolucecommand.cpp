/*
 * Changes the outer cone angle of spot lights, in degrees, through the shared light kind with the
 * scene's operation for the outer angle.
 */
#include "scene/changeangoloesternolucecommand.h"

#include "scene/propertykinds.h"

ChangeAngoloEsternoLuceCommand::ChangeAngoloEsternoLuceCommand(QList<QGraphicsItem*> list, qreal degrees,
                                                               Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(
        lightKind<qreal, &CTipoLuceRec::angoloEsterno, &Scene::changeAngoloSpotEsterno>(), list, degrees,
        mwin, QObject::tr("Angolo esterno luce spot"), parent)
{
}
