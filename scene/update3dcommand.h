#pragma once

#include <QPointer>
#include <QUndoCommand>

class CTipiElementi;

// A 3D rebuild of one element as a step: doing and undoing both rebuild its
// model from whatever state the neighbouring steps leave.
class Update3DCommand : public QUndoCommand
{
public:
    explicit Update3DCommand(CTipiElementi* element, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand*) override { return false; }

private:
    // Steps outlive elements that are freed with their floor.
    QPointer<CTipiElementi> m_element;
};
