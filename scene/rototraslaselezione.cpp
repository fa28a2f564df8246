/*
 * Stores one rotation, scale and shift at construction and gives them to one element per apply
 * call, renewing its handles afterwards.
 */
#include "scene/rototraslaselezione.h"

#include <QObject>

#include "elements/ctipielementi.h"

RototraslaSelezione::RototraslaSelezione(const QList<CTipiElementi*>& list, QPointF centerPt,
                                         QPointF traslaPt, qreal ang, qreal scala, QUndoCommand* parent)
    : SelectionTransformCommand(list, parent)
    , angle(ang)
    , scale(scala)
    , centerPoint(centerPt)
    , traslaPoint(traslaPt)
{
    setText(QObject::tr("Roto-trasla"));
    // Takes in scales within about 1e-12 of zero as well; a negative scale passes.
    if (qFuzzyIsNull(scala))
        refuse();
}

void RototraslaSelezione::apply(CTipiElementi* element)
{
    // The angle changes sign here: 30 reaches the element as -30.
    element->rototrasla(centerPoint, traslaPoint, -angle, scale);
    element->updateHandles();
}
