#pragma once

#include <QUndoCommand>

#include "scene/guardeditem.h"

class CTipoMateriale;

// The frame of an opening names the object rebuilt for a new frame
// material, and the opening holds that material; undo names the old object
// and material again. The objects themselves come and go through their own
// add and delete commands in the same macro.
class ScambiaOggettoInfissoCommand : public QUndoCommand
{
public:
    ScambiaOggettoInfissoCommand(QGraphicsItem* opening, QGraphicsItem* frame, QGraphicsItem* oldObject,
                                 QGraphicsItem* newObject, CTipoMateriale* oldMaterial,
                                 CTipoMateriale* newMaterial, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void applica(bool old);

    GuardedItem m_opening;
    GuardedItem m_frame;
    GuardedItem m_oldObject;
    GuardedItem m_newObject;
    CTipoMateriale* m_oldMaterial;
    CTipoMateriale* m_newMaterial;
};
