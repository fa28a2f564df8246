/*
 * Selects the vertical axis with true and pairs it with the Y Scene method; its undo text is the
 * same as the horizontal command's.
 */
#include "scene/changerisoluzioneyiimmaginecommand.h"

#include "scene/immaginekinds.h"

ChangeRisoluzioneYImmagineCommand::ChangeRisoluzioneYImmagineCommand(QList<QGraphicsItem*> list, qreal dpi,
                                                                     Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(pictureAxisKind<true, &Scene::changeRisoluzioneYImmagineItem>(), list, dpi, mwin,
                             QObject::tr("Risoluzione immagine"), parent)
{
}
