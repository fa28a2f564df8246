#pragma once

#include <QPointF>

#include <OgreVector.h>

#include "scene/selectiontransformcommand.h"

// Scales a list of elements about a scene point by x and y factors, and in
// height by a z factor. A factor of 0 is refused.
class DeformaSelezione : public SelectionTransformCommand
{
public:
    DeformaSelezione(const QList<CTipiElementi*>& list, QPointF point, Ogre::Vector3 centerCloud, qreal cx,
                     qreal cy, qreal cz, QUndoCommand* parent = nullptr);

protected:
    void apply(CTipiElementi* element) override;

private:
    qreal coefX = 1;
    qreal coefY = 1;
    qreal coefZ = 1;
    QPointF defPoint;
    Ogre::Vector3 centerCloudPoint;
};
