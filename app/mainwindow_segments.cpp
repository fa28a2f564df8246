#include "mainwindow.h"

#include <QDebug>
#include <QGraphicsItem>

#include "elements/ctiposegrec.h"
#include "scene/scene.h"

bool MainWindow::myGraphicsItemValid(QGraphicsItem* item)
{
    // A pointer can only be checked against what the scene still holds.
    if (item && item->scene() && item->scene() == scene())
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
