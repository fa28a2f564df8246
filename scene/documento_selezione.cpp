/*
 * Places the origin marker, if there is one, and stores the Escape state, resetting the scene's
 * measures and drawing mode for true and false alike.
 */
#include "document/documento.h"

#include <QDebug>
#include <QGraphicsItem>

#include "core/tracce.h"
#include "document/scenadocumento.h"
#include "elements/mymarkergraphicitem.h"

void Documento::setPuntoOriginePos(QPointF p)
{
    if (mpuntoOrigine)
        mpuntoOrigine->setPos(p);
}

void Documento::setIsEscapePressed(bool pressed)
{
    m_isEscapePressed = pressed;
    scena()->resetMisure();
    scena()->setModoDisegno(modoDisegno);
    qCDebug(lcTraccia) << "ECAPE premuto";
}
