/*
 * Changes the height of pictures through the shared picture axis kind, instantiated with the
 * scene's height operation; only the label and arguments are given here.
 */
#include "scene/changealtezzaimmaginecommand.h"

#include "scene/immaginekinds.h"

ChangeAltezzaImmagineCommand::ChangeAltezzaImmagineCommand(QList<QGraphicsItem*> list, qreal altezza,
                                                           Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(pictureAxisKind<true, &Scene::changeAltezzaImmagineItem>(), list, altezza, mwin,
                             QObject::tr("Altezza immagine"), parent)
{
}
