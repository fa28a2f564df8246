/*
 * Switches the automatic jamb sizes of openings through the shared opening kind, here with a bool
 * as the value and getDimAutoPF as the getter.
 */
#include "scene/changeaperturasemplificatacommand.h"

#include "scene/propertykinds.h"

ChangeAperturaSemplificataCommand::ChangeAperturaSemplificataCommand(QList<QGraphicsItem*> list, bool value,
                                                                     Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<bool>(
        openingKind<bool, &CTipoAperturaRec::getDimAutoPF, &Scene::changeAperturaSemplificataItem>(), list,
        value, mwin, QObject::tr("Aperture Semplificate"), parent)
{
}
