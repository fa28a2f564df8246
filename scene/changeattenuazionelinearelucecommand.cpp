/*
 * Changes the linear attenuation of lights through the shared attenuation kind. The 5000 converts
 * between page and light: a page value of 100 is kept as 0.02.
 */
#include "scene/changeattenuazionelinearelucecommand.h"

#include "scene/propertykinds.h"

ChangeAttenuazioneLineareLuceCommand::ChangeAttenuazioneLineareLuceCommand(QList<QGraphicsItem*> list,
                                                                           qreal value, Documento* mwin,
                                                                           QUndoCommand* parent)
    : PropertyCommand<qreal>(
        lightAttenuationKind<&CTipoLuceRec::linearAttenuation, &CTipoLuceRec::setLinearAttenuation,
                             &Scene::changeAttenuazioneLineareLuce, 5000>(),
        list, value, mwin, QObject::tr("Attenuazione luce"), parent)
{
}
