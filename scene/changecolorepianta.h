/*
 * Declares an undo step that holds a window and two colours, one new and one from before, and that
 * refuses to merge with its neighbours.
 */
#pragma once

#include <QColor>
#include <QUndoCommand>

class Documento;

// The colour of cloud sections drawn in plan.
class ChangeColorePianta : public QUndoCommand
{
public:
    ChangeColorePianta(QColor colour, Documento* window);
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand*) override { return false; }

private:
    void applica(const QColor& colour);

    Documento* m_window;
    QColor m_colour;
    QColor m_before;
};
