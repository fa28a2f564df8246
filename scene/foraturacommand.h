#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QUndoCommand>
#include <QVector>

#include "scene/guardeditem.h"

class CTipoSolSpezRec;

// Polygons made holes of a target polygon, as one undo step: redo pierces
// the target with them, undo gives every polygon involved back its parent,
// place, outline and heights.
class ForaturaCommand : public QUndoCommand
{
public:
    ForaturaCommand(CTipoSolSpezRec* target, const QList<CTipoSolSpezRec*>& holes,
                    QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    struct Stato
    {
        GuardedItem item;
        GuardedItem parent;
        QPointF pos;
        QPolygonF polygon;
        QVector<qreal> mz;
        bool chiuso = true;
        bool isHole = false;
        bool isSimple = true;
    };
    static Stato record(CTipoSolSpezRec* polygon);
    static void restore(const Stato& state);

    GuardedItem m_target;
    QList<GuardedItem> m_holes;
    // The target and the holes it had, then the new holes, as they were.
    QList<Stato> m_before;
};
