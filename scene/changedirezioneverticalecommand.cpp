/*
 * Makes the vertical angle of lights undoable with the general light kind; unlike the horizontal
 * direction, it needs no record of the symbol's rotation.
 */
#include "scene/changedirezioneverticalecommand.h"

#include "scene/propertykinds.h"

ChangeDirezioneVerticaleCommand::ChangeDirezioneVerticaleCommand(QList<QGraphicsItem*> list, qreal degrees,
                                                                 Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(
        lightKind<qreal, &CTipoLuceRec::angoloVerticale, &Scene::changeDirezioneLuceVerticale>(), list,
        degrees, mwin, QObject::tr("Direzione luce verticale"), parent)
{
}
