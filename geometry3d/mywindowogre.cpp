#include "geometry3d/mywindowogre.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "document/documento.h"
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
