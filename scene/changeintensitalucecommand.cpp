/*
 * Builds the light kind from the intensity getter and Scene::changeIntensitaLuce; the factor given
 * here can still be replaced through setIntensita.
 */
#include "scene/changeintensitalucecommand.h"

#include "scene/propertykinds.h"

ChangeIntensitaLuceCommand::ChangeIntensitaLuceCommand(QList<QGraphicsItem*> list, qreal factor,
                                                       Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(lightKind<qreal, &CTipoLuceRec::intensity, &Scene::changeIntensitaLuce>(), list,
                             factor, mwin, QObject::tr("Intensità luce"), parent)
{
}
