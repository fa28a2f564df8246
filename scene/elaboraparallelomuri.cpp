/*
 * Shifts walls in place: the constructor hands the list to the base command and stores the two
 * parameters that apply passes on for one element.
 */
#include "scene/elaboraparallelomuri.h"

#include <QObject>

#include "elements/ctipielementi.h"

ElaboraParalleloMuri::ElaboraParalleloMuri(const QList<CTipiElementi*>& walls, qreal offset, bool along,
                                           QUndoCommand* parent)
    : SelectionTransformCommand(walls, parent)
    , m_offset(offset)
    , m_along(along)
{
    setText(QObject::tr("Duplicazione parallelo"));
}

void ElaboraParalleloMuri::apply(CTipiElementi* element)
{
    element->elaboraParallelo(m_offset, m_along);
    // Called after the shift, so that the 3D follows the moved axis.
    element->update3D();
}
