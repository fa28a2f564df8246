#include "scene/nullcommand.h"

NullCommand::NullCommand(QUndoCommand* parent)
    : QUndoCommand(parent)
{
}
