#pragma once

#include <QPointer>
#include <QUndoCommand>

#include "document/puntatoredocumento.h"

class cameraItem;
class Documento;
class QGraphicsItem;

// A change of the plan camera as one undo step, by swapping whole cameras:
// the constructor makes a copy of the current camera and makes the copy
// current; the caller then changes the copy and pushes the command. Only
// the current camera is on the plan (under the camera's sheet, where the
// document writer looks for it); the other waits outside the scene, and the
// command frees it when it leaves the history.
class ChangeCameraCommand : public QUndoCommand
{
public:
    ChangeCameraCommand(cameraItem* camera, Documento* mwin, QUndoCommand* parent = nullptr);
    ~ChangeCameraCommand() override;

    void undo() override;
    void redo() override;

private:
    void makeCurrent(cameraItem* shown, cameraItem* hidden);

    QPointer<cameraItem> myOldCamera;
    QPointer<cameraItem> myNewCamera;
    PuntatoreDocumento win;
    // The sheet the camera lives on; null when it is a top-level item.
    QGraphicsItem* m_sheet = nullptr;
    bool m_done = false;
};
