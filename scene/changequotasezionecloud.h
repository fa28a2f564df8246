#pragma once

#include <QUndoCommand>

class Documento;

// The height of the clouds' horizontal section (absolute, cm), kept by the
// floor active when the command was made as an offset from its own level.
// The caller gives the new height with setQuota before the push.
class ChangeQuotaSezioneCloud : public QUndoCommand
{
public:
    explicit ChangeQuotaSezioneCloud(Documento* window);
    void setQuota(qreal height) { m_height = height; }
    void undo() override;
    void redo() override;

private:
    void applica(qreal height);

    Documento* m_window;
    int m_floor = -1;
    qreal m_height = 0;
    qreal m_before = 0;
};
