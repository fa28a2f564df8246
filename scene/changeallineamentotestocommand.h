#pragma once

#include "scene/propertycommand.h"

// The paragraph alignment of texts, each then wrapped in the width of its
// box as it is; the default text takes the alignment alone when no text is
// listed.
class ChangeAllineamentoTestoCommand : public PropertyCommand<int>
{
public:
    ChangeAllineamentoTestoCommand(QList<QGraphicsItem*> list, Qt::Alignment alignment, Documento* mwin,
                                   QUndoCommand* parent = nullptr);

    // Every paragraph of the text aligned so; false for another kind.
    static bool allinea(QGraphicsItem* item, Qt::Alignment alignment);
};
