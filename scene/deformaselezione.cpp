/*
 * A SelectionTransformCommand whose step for an element is deforma, with the point, the centre and
 * the three factors fixed at construction.
 */
#include "scene/deformaselezione.h"

#include <QObject>

#include "elements/ctipielementi.h"

DeformaSelezione::DeformaSelezione(const QList<CTipiElementi*>& list, QPointF point,
                                   Ogre::Vector3 centerCloud, qreal cx, qreal cy, qreal cz,
                                   QUndoCommand* parent)
    : SelectionTransformCommand(list, parent)
    , coefX(cx)
    , coefY(cy)
    , coefZ(cz)
    , defPoint(point)
    , centerCloudPoint(centerCloud)
{
    setText(QObject::tr("Deforma"));
    // The fuzzy test also catches a factor that is 0 but for rounding, not just an exact 0.
    if (qFuzzyIsNull(cx) || qFuzzyIsNull(cy) || qFuzzyIsNull(cz))
        refuse();
}

void DeformaSelezione::apply(CTipiElementi* element)
{
    element->deforma(defPoint, centerCloudPoint, coefX, coefY, coefZ);
}
