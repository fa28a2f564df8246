#pragma once

#include <QUndoCommand>

class Documento;

// The thickness of the clouds' horizontal section (cm). The caller gives the
// new value with setSpessore before the push.
class ChangeSpessoreSezioneCloud : public QUndoCommand
{
public:
    explicit ChangeSpessoreSezioneCloud(Documento* window);
    void setSpessore(qreal thickness) { m_thickness = thickness; }
    void undo() override;
    void redo() override;

private:
    void applica(qreal thickness);

    Documento* m_window;
    qreal m_thickness = 0;
    qreal m_before = 0;
};
