// The default stair.
#include "mainwindow.h"

#include "elements/ctiposcalarec.h"

CTipoScalaRec* MainWindow::defaultStairs()
{
    if (!m_defaultStair) {
        m_defaultStair = new CTipoScalaRec(nullptr, this);
        m_defaultStair->setObjectName(QStringLiteral("Default"));
        m_defaultStair->QObject::setParent(this);
        // The record keeps no tread depth and derives the width from the
        // rectangle: the prototype's must hold its flight, or reading the
        // defaults block would give new stairs no treads and no width.
        m_defaultStair->setRect(m_defaultStair->rettangoloDaCampi());
    }
    return m_defaultStair;
}
