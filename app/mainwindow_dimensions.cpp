#include "mainwindow.h"

#include "elements/ctipoquoterec.h"

CTipoQuoteRec* MainWindow::defaultDimension()
{
    if (!m_defaultDimension) {
        m_defaultDimension = new CTipoQuoteRec(nullptr);
        m_defaultDimension->setObjectName(QStringLiteral("Default"));
        m_defaultDimension->setMyDocument(this);
        m_defaultDimension->setFont(QFont(QStringLiteral("Arial"), 9));
        m_defaultDimension->QObject::setParent(this);
    }
    return m_defaultDimension;
}
