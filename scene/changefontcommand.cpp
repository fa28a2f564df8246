/*
 * Binds the shared text font kind to Scene::changeFontItem; the font family command differs from
 * this one in that function.
 */
#include "scene/changefontcommand.h"

#include "scene/propertykinds.h"

ChangeFontCommand::ChangeFontCommand(QList<QGraphicsItem*> list, QFont font, Documento* mwin,
                                     QUndoCommand* parent)
    : PropertyCommand<QFont>(textFontKind<&Scene::changeFontItem>(), list, font, mwin,
                             QObject::tr("Carattere"), parent)
{
}
