#include "mainwindow.h"

#include "elements/ctipoaperturarec.h"
#include "ui_mainwindow.h"

CTipoAperturaRec* MainWindow::defaultOpening()
{
    if (!m_defaultOpening) {
        m_defaultOpening = new CTipoAperturaRec(nullptr, this);
        m_defaultOpening->setObjectName(QStringLiteral("Default"));
        m_defaultOpening->QObject::setParent(this);
    }
    return m_defaultOpening;
}

bool MainWindow::strumentoAperturePremuto() const
{
    return ui && ui->toolButton_Aperture->isChecked();
}

void MainWindow::cliccaStrumentoAperture()
{
    if (ui)
        ui->toolButton_Aperture->animateClick(100);
}

int MainWindow::tipoPiantaAperture() const
{
    return ui ? ui->comboBox_tipo_aperture->currentIndex() + 1 : 1;
}
