#include "document/documento.h"

#include <QDebug>
#include <QGraphicsItem>

#include "core/tracce.h"
#include "elements/mymarkergraphicitem.h"
#include "scene/scene.h"

void Documento::setPuntoOriginePos(QPointF p)
{
    if (mpuntoOrigine)
        mpuntoOrigine->setPos(p);
}

void Documento::setIsEscapePressed(bool pressed)
{
    m_isEscapePressed = pressed;
    if (m_scene) {
        m_scene->resetMisure();
        m_scene->setModoDisegno(modoDisegno);
    }
    qCDebug(lcTraccia) << "ECAPE premuto";
}
