#pragma once

#include <QColor>
#include <QUndoCommand>

class Documento;

// The colour of the section plane in the 3D view.
class ChangeColoreSezioneCloud : public QUndoCommand
{
public:
    ChangeColoreSezioneCloud(QColor colour, Documento* window);
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand*) override { return false; }

private:
    void applica(const QColor& colour);

    Documento* m_window;
    QColor m_colour;
    QColor m_before;
};
