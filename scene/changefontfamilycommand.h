#pragma once

#include <QFont>

#include "scene/propertycommand.h"

// The font family of texts, each keeping its size and style; the default
// text, when no text is listed, takes the font whole.
class ChangeFontFamilyCommand : public PropertyCommand<QFont>
{
public:
    ChangeFontFamilyCommand(QList<QGraphicsItem*> list, QFont font, Documento* mwin,
                            QUndoCommand* parent = nullptr);
};
