/*
 * Makes the colour of lights undoable by giving PropertyCommand a light kind built from the
 * colour's getter and its scene function.
 */
#include "scene/changecolorelucecommand.h"

#include "scene/propertykinds.h"

ChangeColoreLuceCommand::ChangeColoreLuceCommand(QList<QGraphicsItem*> list, QColor colour, Documento* mwin,
                                                 QUndoCommand* parent)
    : PropertyCommand<QColor>(lightKind<QColor, &CTipoLuceRec::lightColor, &Scene::changeColoreLuce>(), list,
                              colour, mwin, QObject::tr("Colore luce"), parent)
{
}
