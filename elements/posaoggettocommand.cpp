/*
 * Puts an object's placement back from whole snapshots, one taken before a drag and one after. The
 * constructor reads the second from the object itself, so the object must already stand in its
 * final placement. QUndoStack::push calls redo at once, and m_fatto turns that first call into a
 * mere mark.
 */
#include "elements/posaoggettocommand.h"

#include "elements/ctipoobjrec.h"

PosaOggettoCommand::Posa PosaOggettoCommand::Posa::di(const CTipoObjRec& object)
{
    Posa p;
    p.pos = object.pos();
    p.transform = object.transform();
    p.riquadro = object.boundingRect();
    p.rotazione = object.rotationAngle();
    p.scalaX = object.scaleX();
    p.scalaY = object.scaleY();
    p.riquadroIniziale = object.boundinginit();
    p.centroIniziale = object.initCenter();
    p.trasformazioneIniziale = object.initTrans();
    return p;
}

PosaOggettoCommand::PosaOggettoCommand(CTipoObjRec* object, const Posa& before, const QString& text)
    : m_object(object)
    , m_before(before)
    , m_after(Posa::di(*object))
{
    setText(text);
}

void PosaOggettoCommand::redo()
{
    // The first time the drag has done it already.
    if (m_fatto)
        applica(m_after);
    m_fatto = true;
}

void PosaOggettoCommand::undo()
{
    applica(m_before);
}

void PosaOggettoCommand::applica(const Posa& posa)
{
    // The QPointer turns null once the object is deleted; the step then does nothing.
    CTipoObjRec* object = m_object;
    if (!object)
        return;
    object->setBoundingRect(posa.riquadro);
    object->setTransform(posa.transform);
    object->setPosNoSignal(posa.pos);
    object->setPosa(posa.rotazione, posa.scalaX, posa.scalaY);
    object->setboundinginit(posa.riquadroIniziale);
    object->setInitCenter(posa.centroIniziale);
    object->setInitTrans(posa.trasformazioneIniziale);
    // Handles, labels and the 3D side are refreshed last, when the whole snapshot is back in the
    // object.
    object->recalculateHandles();
    object->updateLabels();
    object->update3D();
}
