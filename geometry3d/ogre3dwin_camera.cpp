// The plan camera into the 3D camera, and the 3D camera's pose back into
// the plan camera after each navigation step.
#include "geometry3d/ogre3dwin.h"

#include <QGraphicsItem>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/cameraitem.h"
#include "geometry3d/mycameraman.h"
#include "geometry3d/scenaindicizzata.h"

namespace {

// The plan lies in OGRE's XZ plane with the height on Y: plan point (300, 200) with the eye at 160
// becomes (300, 160, 200). Plan y goes to Z, so every conversion in either direction has to swap
// the same two axes.
Ogre::Vector3 occhio(cameraItem* cam)
{
    const QPointF e = cam->getP1Scene();
    return Ogre::Vector3(Ogre::Real(e.x()), Ogre::Real(cam->altezzaCamera()), Ogre::Real(e.y()));
}

// Here the height arrives as the vector's z, so y and z change places.
Ogre::Vector3 osservato(cameraItem* cam)
{
    const QVector3D o = cam->getObservedPoint();
    return Ogre::Vector3(o.x(), o.z(), o.y());
}

} // namespace

// Uses mCamNode and cam unchecked, so callers test them first. The position goes in before lookAt,
// which works out the turn from where the node stands; an OGRE camera looks along its own negative
// Z.
void Ogre3DWin::posaCamera(cameraItem* cam)
{
    mCamNode->setPosition(occhio(cam));
    mCamNode->lookAt(osservato(cam), Ogre::Node::TS_PARENT, Ogre::Vector3::NEGATIVE_UNIT_Z);
}

void Ogre3DWin::muoviMarcatore(cameraItem* cam)
{
    if (mPointOfViewNode)
        mPointOfViewNode->setPosition(osservato(cam));
}

// Null before the scene manager exists, as a dynamic_cast of null gives null; callers test the
// result.
ScenaIndicizzata* Ogre3DWin::scenaIndicizzata() const
{
    return dynamic_cast<ScenaIndicizzata*>(m_sceneMgr);
}

void Ogre3DWin::segnaCambiato()
{
    if (ScenaIndicizzata* scene = scenaIndicizzata())
        scene->segnaCambiato();
}

bool Ogre3DWin::daMostrare() const
{
    // Before the set-up there is nothing to tell: a frame may show anything.
    const ScenaIndicizzata* scene = scenaIndicizzata();
    return !scene || scene->cambiato();
}

// The change is marked even when there is no document window to ask for the frame, so daMostrare()
// can still report it later.
void Ogre3DWin::chiediFrame()
{
    segnaCambiato();
    if (m_window && m_window->finestra())
        m_window->finestra()->usaRenderOneFrame();
}

void Ogre3DWin::applicaProiezione(cameraItem* cam)
{
    if (!m_camera || !cam)
        return;
    segnaCambiato();
    if (cam->tipoproiezione() == 1) {
        // The viewport's shape, which the camera's automatic ratio follows.
        const Ogre::Viewport* viewport = m_camera->getViewport();
        // During setup() the projection is applied before the viewport is added, so the shape then
        // comes from the window, or stays 1 while that has no width.
        const QWindow* w = injectedWindow();
        qreal ratio = 1;
        if (viewport && viewport->getActualWidth() > 0)
            ratio = qreal(viewport->getActualHeight()) / viewport->getActualWidth();
        else if (w && w->width() > 0)
            ratio = qreal(w->height()) / w->width();
        // The field's width is given and its height follows: a width of 1000 in an 800 by 600
        // viewport gives 1000 by 750.
        m_camera->setOrthoWindow(Ogre::Real(cam->ampiezzaCampo()), Ogre::Real(cam->ampiezzaCampo() * ratio));
        m_camera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
    } else {
        m_camera->setFOVy(Ogre::Degree(Ogre::Real(cam->angoloCampo())));
        m_camera->setProjectionType(Ogre::PT_PERSPECTIVE);
    }
}

// Measures how far the model's box corners lie from the line of sight, sideways and upwards, and
// returns the field width that holds them all. A result of 0 means there is no answer: no camera,
// eye and target together, or no corner beyond the near plane.
double Ogre3DWin::ampiezzaPerModello(const cameraItem* cam) const
{
    if (!cam || !m_camera)
        return 0;
    const Ogre::Vector3 eye = occhio(const_cast<cameraItem*>(cam));
    Ogre::Vector3 forward = osservato(const_cast<cameraItem*>(cam)) - eye;
    if (forward.squaredLength() < 1e-12f)
        return 0;
    forward.normalise();
    Ogre::Vector3 right = forward.crossProduct(Ogre::Vector3::UNIT_Y);
    // Looking straight up or down, forward is parallel to Y and the cross product vanishes; X then
    // serves as the sideways axis, since normalising a zero vector gives no direction.
    if (right.squaredLength() < 1e-12f)
        right = Ogre::Vector3::UNIT_X;
    right.normalise();
    const Ogre::Vector3 up = right.crossProduct(forward);
    const double near = cam->distanzaMinima();
    double across = 0, high = 0;
    bool any = false;
    perOgniScatola([&](const Ogre::AxisAlignedBox& box) {
        for (const Ogre::Vector3& corner : box.getAllCorners()) {
            const Ogre::Vector3 d = corner - eye;
            // What the near plane cuts away is not in the picture.
            if (double(d.dotProduct(forward)) < near)
                continue;
            any = true;
            across = std::max(across, std::abs(double(d.dotProduct(right))));
            high = std::max(high, std::abs(double(d.dotProduct(up))));
        }
    });
    if (!any)
        return 0;
    const Ogre::Viewport* viewport = m_camera->getViewport();
    const double ratio = viewport && viewport->getActualHeight() > 0
                             ? double(viewport->getActualWidth()) / viewport->getActualHeight()
                             : 1;
    // The picture is centred on the line of sight, so the farthest corner counts twice. With
    // across 400, high 350 and an 800 by 600 viewport, the widths are 800 and about 933; the
    // larger plus a tenth gives about 1027.
    return std::max(2 * across, 2 * high * ratio) * 1.1;
}

void Ogre3DWin::setCameraPos(cameraItem* cam)
{
    if (!mCamNode || !cam)
        return;
    // Orbiting again from the new pose.
    if (modeNavigation() == OgreBites::CS_ORBIT) {
        // The controller exists here, because modeNavigation() answers CS_MANUAL without one. The
        // pose is written after both style changes, so the node ends up with the plan camera's
        // pose.
        mCameraMan->setStyle(OgreBites::CS_MANUAL);
        mCameraMan->setStyle(OgreBites::CS_ORBIT);
    }
    posaCamera(cam);
    chiediFrame();
}

// Marks the scene as changed but asks for no frame; setCameraUpdate() does that once, after its
// last step.
void Ogre3DWin::setNearFar(cameraItem* cam)
{
    if (!m_camera || !cam)
        return;
    m_camera->setNearClipDistance(Ogre::Real(cam->distanzaMinima()));
    m_camera->setFarClipDistance(Ogre::Real(cam->distanzaMassima()));
    segnaCambiato();
}

void Ogre3DWin::setCameraUpdate(cameraItem* cam)
{
    if (!m_camera || !cam)
        return;
    setNearFar(cam);
    m_camera->setAutoAspectRatio(true);
    posaCamera(cam);
    applicaProiezione(cam);
    muoviMarcatore(cam);
    chiediFrame();
}

// The light path for a moving camera: only pose and marker follow, while clip distances and
// projection stay as last set.
void Ogre3DWin::setCameraUpdateMovie(cameraItem* cam)
{
    if (!mCamNode || !cam)
        return;
    posaCamera(cam);
    muoviMarcatore(cam);
    chiediFrame();
}

void Ogre3DWin::updateCamera()
{
    cameraItem* cam = m_window ? m_window->mycamera : nullptr;
    if (!m_camera || !cam)
        return;
    setNearFar(cam);
    const QVector3D e = cam->getPositionCamera();
    mCamNode->setPosition(e.x(), e.z(), e.y());
    mCamNode->lookAt(osservato(cam), Ogre::Node::TS_PARENT, Ogre::Vector3::NEGATIVE_UNIT_Z);
    muoviMarcatore(cam);
}

// The way back, from the 3D pose to the plan. The 3D camera gives only a position and a direction,
// so the distance to the target is taken from the plan camera.
void Ogre3DWin::cameraUpdate()
{
    cameraItem* cam = m_window ? m_window->mycamera : nullptr;
    if (!m_camera || !cam)
        return;
    // The eye-to-target distance stays.
    scriviCamera(cam, Ogre::Real((cam->getObservedPoint() - cam->getPositionCamera()).length()));
}

void Ogre3DWin::scegliPernoOrbita()
{
    cameraItem* cam = m_window ? m_window->mycamera : nullptr;
    if (!m_camera || !cam || !mCamNode || !mPointOfViewNode)
        return;
    const Ogre::Vector3 looked = osservato(cam);
    const Ogre::AxisAlignedBox box = modelBoundingBox();
    Ogre::Vector3 pivot = looked;
    // On the model is in the middle half of its box along every axis: about
    // a point beside it or at its rim, as a new drawing's camera looks at the
    // origin where a room has its corner, the model swings out of the
    // picture.
    const auto sulModello = [&box](const Ogre::Vector3& p) {
        const Ogre::Vector3 quarter = box.getHalfSize() / 2;
        const Ogre::Vector3 lo = box.getCenter() - quarter, hi = box.getCenter() + quarter;
        return lo.x <= p.x && p.x <= hi.x && lo.y <= p.y && p.y <= hi.y && lo.z <= p.z && p.z <= hi.z;
    };
    // For a box from 0 to 400 the middle half runs from 100 to 300, so a target at 0 moves the
    // pivot to 200. An empty or infinite box leaves the pivot on the observed point.
    if (box.isFinite() && !sulModello(looked)) {
        pivot = box.getCenter();
        const Ogre::Real distance = pivot.distance(m_camera->getRealPosition());
        if (distance > 1e-3f) {
            mCamNode->lookAt(pivot, Ogre::Node::TS_PARENT, Ogre::Vector3::NEGATIVE_UNIT_Z);
            // Turning the node leaves the eye in place, so the distance measured before still
            // holds, and the plan camera's target lands on the pivot.
            scriviCamera(cam, distance);
        } else {
            pivot = looked;
        }
    }
    mPointOfViewNode->setPosition(pivot);
}

// Needs m_camera and m_window set, which both callers ensure. The target lies l along the view
// direction: from (100, 160, 200) along (0.6, 0, 0.8) with l 500, it falls at plan (400, 600),
// height 160.
void Ogre3DWin::scriviCamera(cameraItem* cam, Ogre::Real l)
{
    const Ogre::Vector3 p = m_camera->getRealPosition();
    const Ogre::Vector3 d = m_camera->getRealDirection().normalisedCopy();
    const QPointF e(p.x, p.z);
    const QPointF o(p.x + l * d.x, p.z + l * d.z);
    const double altezzaCamera = p.y;
    const double altezzaOsservato = p.y + l * d.y;
    // A step that moved nothing leaves the document as it was.
    const bool uguale = QLineF(cam->getP1Scene(), e).length() < 1e-3 && QLineF(cam->getP2Scene(), o).length() < 1e-3
                        && std::abs(cam->altezzaCamera() - altezzaCamera) < 1e-3
                        && std::abs(cam->altezzaOsservato() - altezzaOsservato) < 1e-3;
    if (uguale)
        return;
    // With the flag off, Qt doesn't report position changes to the item while line and heights are
    // only partly written. The earlier value is put back at the end, so an item that had it off
    // keeps it off.
    const bool notifica = cam->flags() & QGraphicsItem::ItemSendsGeometryChanges;
    cam->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    // The line is in the item's own coordinates; both ends are mapped before setLine changes
    // anything.
    cam->setLine(QLineF(cam->mapFromScene(e), cam->mapFromScene(o)));
    cam->UpdateNearFar();
    cam->setAltezzaCamera(altezzaCamera);
    cam->setAltezzaOsservato(altezzaOsservato);
    cam->aggiornaPos();
    cam->updateHandle();
    cam->setFlag(QGraphicsItem::ItemSendsGeometryChanges, notifica);
    if (FinestraDocumento* w = m_window->finestra()) {
        w->setModificato(true);
        w->mostraCampiCamera(cam);
    }
}

void Ogre3DWin::setModeNavigation(OgreBites::CameraStyle style)
{
    if (mCameraMan)
        mCameraMan->setStyle(style);
}

OgreBites::CameraStyle Ogre3DWin::modeNavigation() const
{
    return mCameraMan ? mCameraMan->getStyle() : OgreBites::CS_MANUAL;
}

void Ogre3DWin::rinnovaController(OgreBites::CameraStyle style)
{
    if (!mCamNode)
        return;
    auto fresh = std::make_unique<myCameraMan>(mCamNode);
    fresh->setStyle(style);
    fresh->setCam(m_camera);
    fresh->setMainWindow(this);
    // The marker becomes the target only in orbit style, and after the node, camera and style are
    // in place.
    if (mPointOfViewNode && style == OgreBites::CS_ORBIT)
        fresh->setTarget(mPointOfViewNode);
    // A handler of the old one may still be on the stack.
    if (m_inHandler > 0 && mCameraMan)
        m_controllerDaLiberare.push_back(std::move(mCameraMan));
    // Outside a handler this assignment destroys the old controller at once; inside one it has
    // already been moved to the waiting list and outlives the call.
    mCameraMan = std::move(fresh);
}

void Ogre3DWin::setColorBackground3D(const QColor& colour)
{
    segnaCambiato();
    // Before the viewport exists the colour is dropped, which is why setup() sets it after adding
    // one. The colour's own alpha is ignored.
    if (Ogre::Viewport* viewport = m_camera ? m_camera->getViewport() : nullptr)
        viewport->setBackgroundColour(
            Ogre::ColourValue(Ogre::Real(colour.redF()), Ogre::Real(colour.greenF()), Ogre::Real(colour.blueF()), 1));
}
