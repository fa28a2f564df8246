/*
 * Changes the constant attenuation of lights through the shared attenuation kind. The 50 stands
 * where the linear command passes its 5000 divisor, so a page value of 25 is kept as 0.5.
 */
#include "scene/changeattenuazionecostantelucecommand.h"

#include "scene/propertykinds.h"

ChangeAttenuazioneCostanteLuceCommand::ChangeAttenuazioneCostanteLuceCommand(QList<QGraphicsItem*> list,
                                                                             qreal value, Documento* mwin,
                                                                             QUndoCommand* parent)
    : PropertyCommand<qreal>(
        lightAttenuationKind<&CTipoLuceRec::constantAttenuation, &CTipoLuceRec::setConstantAttenuation,
                             &Scene::changeAttenuazioneCostanteLuce, 50>(),
        list, value, mwin, QObject::tr("Attenuazione luce"), parent)
{
}
