#include "geometry3d/mywindowogre.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "core/tracce.h"
#include "document/documento.h"
#include "geometry3d/mycameraman.h"
#include "geometry3d/ogre3dwin.h"
#include "scene/scene.h"

myWindowOgre::myWindowOgre(Documento* document)
    : m_document(document)
{
    // OGRE makes its own GL context on this window: it needs a GL visual.
    setSurfaceType(QSurface::OpenGLSurface);
}

void myWindowOgre::keyPressEvent(QKeyEvent* event)
{
    if (m_document && m_document->m_statoSelezione != kNessuna && m_document->scene())
        QCoreApplication::sendEvent(m_document->scene(), event);
}

void myWindowOgre::mousePressEvent(QMouseEvent* event)
{
    // The view's controller has had the press; with another button already
    // down it would take the newest one's word for turning.
    auto* view = m_document ? dynamic_cast<Ogre3DWin*>(m_document->vista3D()) : nullptr;
    if (myCameraMan* man = view ? view->cameraMan() : nullptr; man && man->trascinando()) {
        qCDebug(lcTraccia) << "Pulsanti premuti:" << event->buttons();
        man->setRuota(event->buttons() == Qt::RightButton);
    }
    QWindow::mousePressEvent(event);
}
