#include "mainwindow.h"

#include "elements/ctipoaperturarec.h"

CTipoAperturaRec* MainWindow::defaultOpening()
{
    if (!m_defaultOpening) {
        m_defaultOpening = new CTipoAperturaRec(nullptr, this);
        m_defaultOpening->setObjectName(QStringLiteral("Default"));
        m_defaultOpening->QObject::setParent(this);
    }
    return m_defaultOpening;
}
