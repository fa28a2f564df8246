#pragma once

#include <QLineF>
#include <QPointF>
#include <QPointer>
#include <QUndoCommand>

#include "elements/ctiposegrec.h"

// Changes a segment's line (and optionally its position) undoably.
class ModificaLinea : public QUndoCommand
{
public:
    ModificaLinea(CTipoSegRec* seg, QLineF newLine, QUndoCommand* parent = nullptr);
    ModificaLinea(CTipoSegRec* seg, QPointF newPos, QLineF newLine, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    QPointer<CTipoSegRec> m_seg;
    QLineF m_oldLine;
    QLineF m_newLine;
    QPointF m_oldPos;
    QPointF m_newPos;
    bool m_changePos = false;
};
