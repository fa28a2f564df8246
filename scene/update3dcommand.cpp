/*
 * Both directions run the same rebuild, and a step whose element has since been destroyed does
 * nothing, its guarded pointer being null.
 */
#include "scene/update3dcommand.h"

#include <QObject>

#include "elements/ctipielementi.h"

Update3DCommand::Update3DCommand(CTipiElementi* element, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_element(element)
{
    setText(QObject::tr("Aggiorna 3D"));
}

void Update3DCommand::undo()
{
    if (m_element)
        m_element->update3D();
}

void Update3DCommand::redo()
{
    if (m_element)
        m_element->update3D();
}
