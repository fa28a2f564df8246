#pragma once

#include <QList>
#include <QUndoCommand>

#include <OgreVector.h>

class CTipoCloudRec;
class Documento;

// Turns point clouds about one axis to one angle; undo gives each cloud its
// own angle back.
class RuotaCloudCommand : public QUndoCommand
{
public:
    // axis: 0 x, 1 y, 2 the vertical.
    RuotaCloudCommand(Ogre::Vector3 centre, QList<CTipoCloudRec*> clouds, qreal angle, int axis,
                      Documento* window, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand*) override { return false; }

private:
    void applica(bool isUndo);

    QList<CTipoCloudRec*> m_clouds;
    int m_axis;
    qreal m_angle;
    Ogre::Vector3 m_centre;
    Documento* m_window;
    QList<qreal> m_before;
};
