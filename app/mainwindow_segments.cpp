#include "mainwindow.h"

#include <QDebug>
#include <QGraphicsItem>

#include "elements/ctiposegrec.h"
#include "scene/scene.h"

CTipoSegRec* MainWindow::defaultSegment()
{
    if (!m_defaultSegment) {
        m_defaultSegment = new CTipoSegRec(nullptr, this);
        m_defaultSegment->setObjectName(QStringLiteral("Default"));
        m_defaultSegment->QObject::setParent(this);
    }
    return m_defaultSegment;
}
