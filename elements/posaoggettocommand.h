#pragma once

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTransform>
#include <QUndoCommand>

class CTipoObjRec;

// An object scaled or turned by its frame's grips, as one step: the
// placement before the drag and after it, each put back whole.
class PosaOggettoCommand : public QUndoCommand
{
public:
    struct Posa
    {
        // The placement the object has now.
        static Posa di(const CTipoObjRec& object);
        QPointF pos;
        QTransform transform;
        QRectF riquadro;
        qreal rotazione = 0;
        qreal scalaX = 1;
        qreal scalaY = 1;
        // The reference state of the frame's drags, which the file keeps.
        QRectF riquadroIniziale;
        QPointF centroIniziale;
        QTransform trasformazioneIniziale;
    };

    // Pushed once the drag has left the object in its new placement.
    PosaOggettoCommand(CTipoObjRec* object, const Posa& before, const QString& text);

    void undo() override;
    void redo() override;

private:
    void applica(const Posa& posa);

    QPointer<CTipoObjRec> m_object;
    Posa m_before;
    Posa m_after;
    bool m_fatto = false;
};
