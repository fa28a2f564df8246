/*
 * Swaps two whole cameras to make any camera edit undoable, without recording single properties.
 * The constructor clones the camera and parks the clone off the scene; redo and undo then call
 * makeCurrent with the pair in opposite order. The done flag tells the destructor which one is
 * spare.
 */
#include "scene/changecameracommand.h"

#include <QGraphicsScene>
#include <QObject>
#include <QPen>

#include "document/documento.h"
#include "elements/cameraitem.h"
#include "document/vista3d.h"

namespace {

void takeOut(cameraItem* camera)
{
    camera->setVisible(false);
    camera->setDeleted(true);
    // Dropping the parent leaves the item in its scene as a top-level one, so it still has to be
    // removed; off the plan, it is no longer deleted along with the sheet.
    camera->setParentItem(nullptr);
    if (camera->scene())
        camera->scene()->removeItem(camera);
}

} // namespace

ChangeCameraCommand::ChangeCameraCommand(cameraItem* camera, Documento* mwin, QUndoCommand* parent)
    : QUndoCommand(parent)
    , myOldCamera(camera)
    , win(mwin)
{
    setText(QObject::tr("Modifica Camera"));
    if (!camera || !mwin)
        return;
    m_sheet = camera->parentItem();
    auto* copy = static_cast<cameraItem*>(camera->newclone());
    copy->setMyDocument(camera->myDocument());
    QPen pen(QBrush(Qt::red), mwin->pixelCm() * 2 / 28, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    copy->setPen(pen);
    copy->setZValue(camera->zValue());
    copy->CreateNearFar();
    copy->addHandles();
    // On the plan only from the first redo: the writer must find one camera.
    takeOut(copy);
    myNewCamera = copy;
    mwin->setMycamera(copy);
}

ChangeCameraCommand::~ChangeCameraCommand()
{
    // The camera this command no longer shows is nobody's but the command's.
    cameraItem* spare = m_done ? myOldCamera.data() : myNewCamera.data();
    // A spare that is in a scene or is still the window's current camera is left alone.
    if (!spare || spare->scene() || (win && win->mycamera == spare))
        return;
    spare->deleteLater();
}

void ChangeCameraCommand::makeCurrent(cameraItem* shown, cameraItem* hidden)
{
    if (hidden)
        takeOut(hidden);
    if (!shown)
        return;
    shown->setVisible(shown->vedicamera());
    shown->setDeleted(false);
    // Setting a parent that is in a scene also brings the child into that scene, so addItem is
    // needed only without such a sheet.
    if (!shown->scene()) {
        if (m_sheet && m_sheet->scene())
            shown->setParentItem(m_sheet);
        else if (QGraphicsScene* scene = win ? win->scenaGrafica() : nullptr)
            scene->addItem(shown);
    }
    if (!win)
        return;
    win->setMycamera(shown);
    win->vista3D()->setCameraUpdate(shown);
}

void ChangeCameraCommand::redo()
{
    m_done = true;
    makeCurrent(myNewCamera, myOldCamera);
}

void ChangeCameraCommand::undo()
{
    m_done = false;
    makeCurrent(myOldCamera, myNewCamera);
}
