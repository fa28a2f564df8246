/*
 * Switches two things together, the object a frame names and the material its opening holds, to
 * the new pair at redo and the old pair at undo. applica does both, choosing the pair by its flag.
 */
#include "scene/scambiaoggettoinfissocommand.h"

#include <QObject>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipoobjrec.h"

ScambiaOggettoInfissoCommand::ScambiaOggettoInfissoCommand(QGraphicsItem* opening, QGraphicsItem* frame,
                                                           QGraphicsItem* oldObject, QGraphicsItem* newObject,
                                                           CTipoMateriale* oldMaterial,
                                                           CTipoMateriale* newMaterial, QUndoCommand* parent)
    : QUndoCommand(QObject::tr("Materiale infisso"), parent)
    , m_opening(opening)
    , m_frame(frame)
    , m_oldObject(oldObject)
    , m_newObject(newObject)
    , m_oldMaterial(oldMaterial)
    , m_newMaterial(newMaterial)
{
}

void ScambiaOggettoInfissoCommand::undo()
{
    applica(true);
}

void ScambiaOggettoInfissoCommand::redo()
{
    applica(false);
}

void ScambiaOggettoInfissoCommand::applica(bool old)
{
    QGraphicsItem* frameItem = m_frame.get();
    QGraphicsItem* openingItem = m_opening.get();
    // Both items are checked before either is changed, so the object and the material never get
    // out of step.
    if (!frameItem || frameItem->type() != CTipoInfissoRec::Type || !openingItem
        || openingItem->type() != CTipoAperturaRec::Type)
        return;
    auto* frame = static_cast<CTipoInfissoRec*>(frameItem);
    QGraphicsItem* object = old ? m_oldObject.get() : m_newObject.get();
    // When the object is gone or of another kind, the frame names none, yet the material is still
    // set.
    frame->setIdOggetto(object && object->type() == CTipoObjRec::Type ? static_cast<CTipoObjRec*>(object)
                                                                      : nullptr);
    // The object named was built with this material already.
    auto* opening = static_cast<CTipoAperturaRec*>(openingItem);
    // The frame is taken off the opening while the material changes, so that setMateriale finds no
    // frame to work on. It has to be read first, as the next line clears it; if the opening had
    // none, kept is null and the last call leaves it so.
    CTipoInfissoRec* kept = opening->infisso();
    opening->setInfisso(nullptr);
    opening->setMateriale(0, old ? m_oldMaterial : m_newMaterial);
    opening->setInfisso(kept);
}
