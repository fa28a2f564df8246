/*
 * Turns one element per apply call about the stored centre; a wall also has its frames and its 3D
 * model brought up to date.
 */
#include "scene/ruotaselezione.h"

#include <QObject>

#include "elements/ctipomurrec.h"

RuotaSelezione::RuotaSelezione(const QList<CTipiElementi*>& list, QPointF center, Ogre::Vector3 centerCloud,
                               qreal angolo, QUndoCommand* parent)
    : SelectionTransformCommand(list, parent)
    , centerPoint(center)
    , centerCloudPoint(centerCloud)
    , ang(angolo)
{
    setText(QObject::tr("Ruota"));
}

void RuotaSelezione::apply(CTipiElementi* element)
{
    // An angle of 90 is passed as -90. mCombina is read at each call, so setCombina counts from
    // the next apply on.
    element->ruota(centerPoint, -ang, false, mCombina);
    if (auto* wall = dynamic_cast<CTipoMurRec*>(element)) {
        // The frames follow their openings' new direction.
        wall->updateInfissi();
        wall->update3D();
    }
}
