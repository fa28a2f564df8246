// Keys, mouse and wheel of the 3D window, as the application context hands
// them over, and the frame that carries a first-person drag.
#include "geometry3d/ogre3dwin.h"

#include <QWindow>

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "core/tracce.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/cameraitem.h"
#include "geometry3d/mycameraman.h"
#include "geometry3d/scenaindicizzata.h"

namespace {

// Counts the controller handlers on the stack, so that a controller
// replaced meanwhile is freed only once they have all returned.
class InHandler
{
public:
    InHandler(int& depth, std::vector<std::unique_ptr<myCameraMan>>& pending)
        : m_depth(depth)
        , m_pending(pending)
    {
        ++m_depth;
    }
    ~InHandler()
    {
        if (--m_depth == 0)
            m_pending.clear();
    }

private:
    int& m_depth;
    std::vector<std::unique_ptr<myCameraMan>>& m_pending;
};

} // namespace

bool Ogre3DWin::keyPressed(const OgreBites::KeyboardEvent& evt)
{
    const int key = evt.keysym.sym;
    qCDebug(lcTraccia) << "Tasto premuto :" << key;
    if (m_sceneMgr) {
        if (key == '1')
            m_sceneMgr->setDisplaySceneNodes(true);
        else if (key == '2')
            m_sceneMgr->setDisplaySceneNodes(false);
        else if (key == 'v' && mPointOfViewNode)
            mPointOfViewNode->flipVisibility(true);
    }
    if (key == Qt::Key_Shift || key == Qt::Key_Control)
        mModifierPressed = true;
    if (!mCameraMan)
        return false;
    InHandler in(m_inHandler, m_controllerDaLiberare);
    const bool handled = mCameraMan->keyPressed(evt);
    chiediFrame();
    return handled;
}

bool Ogre3DWin::keyReleased(const OgreBites::KeyboardEvent& evt)
{
    mModifierPressed = false;
    if (!mCameraMan)
        return false;
    InHandler in(m_inHandler, m_controllerDaLiberare);
    return mCameraMan->keyReleased(evt);
}

bool Ogre3DWin::mousePressed(const OgreBites::MouseButtonEvent& evt)
{
    if (!mCameraMan || !m_window)
        return false;
    chiediFrame();
    // Shift or Control held: the pick adds to the selection.
    if (!mModifierPressed)
        svuotaSelezionePianta();
    if (m_window->finestra()->selezione3D()) {
        // The window hands its events on in device pixels.
        const qreal r = m_window->finestra()->rapportoPixel3D();
        pick(evt.x / r, evt.y / r);
        return true;
    }
    InHandler in(m_inHandler, m_controllerDaLiberare);
    if (modeNavigation() == OgreBites::CS_ORBIT)
        scegliPernoOrbita();
    myCameraMan* controller = mCameraMan.get();
    const bool handled = controller->mousePressed(evt);
    // A drag draws frame after frame, one step each, until the release.
    if (controller->trascinando() && injectedWindow())
        injectedWindow()->requestUpdate();
    return handled;
}

bool Ogre3DWin::mouseMoved(const OgreBites::MouseMotionEvent& evt)
{
    if (!mCameraMan)
        return false;
    InHandler in(m_inHandler, m_controllerDaLiberare);
    if (modeNavigation() == OgreBites::CS_ORBIT)
        renderNow();
    return mCameraMan->mouseMoved(evt);
}

bool Ogre3DWin::mouseReleased(const OgreBites::MouseButtonEvent& evt)
{
    if (!mCameraMan)
        return false;
    InHandler in(m_inHandler, m_controllerDaLiberare);
    const bool handled = mCameraMan->mouseReleased(evt);
    cameraUpdate();
    chiediFrame();
    return handled;
}

bool Ogre3DWin::mouseWheelRolled(const OgreBites::MouseWheelEvent& evt)
{
    if (!mCameraMan)
        return false;
    InHandler in(m_inHandler, m_controllerDaLiberare);
    const bool handled = mCameraMan->mouseWheelRolled(evt);
    if (mPointOfViewNode && m_window && m_window->mycamera) {
        const QVector3D o = m_window->mycamera->getObservedPoint();
        mPointOfViewNode->setPosition(o.x(), o.z(), o.y());
        cameraUpdate();
    }
    chiediFrame();
    return handled;
}

bool Ogre3DWin::frameStarted(const Ogre::FrameEvent& evt)
{
    const bool go = ContestoOgreQt::frameStarted(evt);
    // What the pending events changed is drawn by this frame; what changes
    // from here on waits for the next.
    if (ScenaIndicizzata* scene = scenaIndicizzata())
        scene->cambiamentiMostrati();
    return go;
}

bool Ogre3DWin::frameEnded(const Ogre::FrameEvent& evt)
{
    if (mCameraMan && mCameraMan->trascinando()) {
        InHandler in(m_inHandler, m_controllerDaLiberare);
        mCameraMan->muoviCamera();
        if (injectedWindow())
            injectedWindow()->requestUpdate();
    }
    return ContestoOgreQt::frameEnded(evt);
}
