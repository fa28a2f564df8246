#include "mainwindow.h"

#include <QDebug>
#include <QGraphicsItem>

#include "elements/ctiposegrec.h"
#include "scene/scene.h"

bool MainWindow::myGraphicsItemValid(QGraphicsItem* item)
{
    // The pointer is compared with the scene's items, never followed: a
    // freed item is simply not among them.
    if (item && m_scene && m_scene->items().contains(item))
        return true;
    qDebug() << "GraphicItem non valido";
    return false;
}

CTipoSegRec* MainWindow::defaultSegment()
{
    if (!m_defaultSegment) {
        m_defaultSegment = new CTipoSegRec(nullptr, this);
        m_defaultSegment->setObjectName(QStringLiteral("Default"));
        m_defaultSegment->QObject::setParent(this);
    }
    return m_defaultSegment;
}
