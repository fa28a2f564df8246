#pragma once

#include <QList>
#include <QUndoCommand>

class CTipoCloudRec;
class Documento;

// The reference level of point clouds (cm above their floor); undo gives
// each cloud its own level back.
class QuotaCloudCommand : public QUndoCommand
{
public:
    QuotaCloudCommand(QList<CTipoCloudRec*> clouds, qreal level, Documento* window,
                      QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand*) override { return false; }

private:
    void applica(bool isUndo);

    QList<CTipoCloudRec*> m_clouds;
    qreal m_level;
    Documento* m_window;
    QList<qreal> m_before;
};
