/*
 * Makes an undoable change of a light's quadratic attenuation from a getter, a setter and a scene
 * function; PropertyCommand does the redo and undo.
 */
#include "scene/changeattenuazionequadraticalucecommand.h"

#include "scene/propertykinds.h"

// The factor 500000 joins page units to the light's own: 50 on the page is kept as 0.0001.
ChangeAttenuazioneQuadraticaLuceCommand::ChangeAttenuazioneQuadraticaLuceCommand(QList<QGraphicsItem*> list,
                                                                                 qreal value, Documento* mwin,
                                                                                 QUndoCommand* parent)
    : PropertyCommand<qreal>(
        lightAttenuationKind<&CTipoLuceRec::quadraticAttenuation, &CTipoLuceRec::setQuadraticAttenuation,
                             &Scene::changeAttenuazioneQuadraticaLuce, 500000>(),
        list, value, mwin, QObject::tr("Attenuazione luce"), parent)
{
}
