/*
 * Selects the horizontal axis with the false argument of pictureAxisKind; the Scene method passed
 * beside it must belong to the same axis.
 */
#include "scene/changerisoluzionexiimmaginecommand.h"

#include "scene/immaginekinds.h"

ChangeRisoluzioneXImmagineCommand::ChangeRisoluzioneXImmagineCommand(QList<QGraphicsItem*> list, qreal dpi,
                                                                     Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(pictureAxisKind<false, &Scene::changeRisoluzioneXImmagineItem>(), list, dpi,
                             mwin, QObject::tr("Risoluzione immagine"), parent)
{
}
