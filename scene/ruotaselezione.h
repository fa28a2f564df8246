#pragma once

#include <QPointF>

#include <OgreVector.h>

#include "scene/selectiontransformcommand.h"

// Rotates a list of elements about a scene point. Redo turns them by minus
// the angle it was given (degrees), as the rotation tools expect.
class RuotaSelezione : public SelectionTransformCommand
{
public:
    RuotaSelezione(const QList<CTipiElementi*>& list, QPointF center, Ogre::Vector3 centerCloud, qreal angolo,
                   QUndoCommand* parent = nullptr);
    void setCombina(bool combina) { mCombina = combina; }

protected:
    void apply(CTipiElementi* element) override;

private:
    QPointF centerPoint;
    Ogre::Vector3 centerCloudPoint;
    qreal ang = 0;
    bool mCombina = true;
};
