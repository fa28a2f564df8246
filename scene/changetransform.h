#pragma once

#include <QList>
#include <QTransform>
#include <QUndoCommand>

class CTipiElementi;

// Moves elements by a plane transform, and their lowest height by a shift,
// as one step: the move ends up in the elements' geometry and positions,
// their own item transforms stay. Set both values before the push.
class ChangeTransform : public QUndoCommand
{
public:
    ChangeTransform(CTipiElementi* element, QString text);
    void setTransform(QTransform transform) { m_transform = transform; }
    void setZ(qreal shift) { m_shift = shift; }
    void undo() override;
    void redo() override;

private:
    void applica(const QTransform& transform, qreal shift);

    QList<CTipiElementi*> m_elements;
    QTransform m_transform;
    qreal m_shift = 0;
};
