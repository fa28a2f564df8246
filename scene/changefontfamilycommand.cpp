/*
 * Binds the shared text font kind to Scene::changeFontFamilyItem; the value passed is a whole
 * QFont, not a family name.
 */
#include "scene/changefontfamilycommand.h"

#include "scene/propertykinds.h"

ChangeFontFamilyCommand::ChangeFontFamilyCommand(QList<QGraphicsItem*> list, QFont font, Documento* mwin,
                                                 QUndoCommand* parent)
    : PropertyCommand<QFont>(textFontKind<&Scene::changeFontFamilyItem>(), list, font, mwin,
                             QObject::tr("Carattere"), parent)
{
}
