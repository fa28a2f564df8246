#include "mainwindow.h"

#include "elements/ctiposolspezrec.h"

CTipoSolSpezRec* MainWindow::defaultPolygon()
{
    if (!m_defaultPolygon) {
        m_defaultPolygon = new CTipoSolSpezRec(nullptr, this);
        m_defaultPolygon->setObjectName(QStringLiteral("Default"));
        m_defaultPolygon->QObject::setParent(this);
    }
    return m_defaultPolygon;
}
