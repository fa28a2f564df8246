#pragma once

#include "scene/propertycommand.h"

// The chamfer of the listed polygons (and solids of the circle page). With
// none listed, the default element of the page shown takes it.
class ChangeSmussaCommand : public PropertyCommand<bool>
{
public:
    ChangeSmussaCommand(QList<QGraphicsItem*> list, bool value, MainWindow* mwin,
                        QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    // False when the circle page was shown at construction.
    bool m_isSolaio = true;
};
