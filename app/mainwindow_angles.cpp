#include <QAction>
#include <QMenu>
#include <QtMath>

#include "Dialog/dialogsceltaangolo.h"
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

namespace {
void spuntaVoce(QMenu* menu, int index)
{
    for (QAction* action : menu->actions())
        action->setChecked(action->data().toInt() == index && index >= 0);
}
} // namespace

void MainWindow::aggiornaMenuAngoliTecnigrafo()
{
    if (!ui)
        return;
    QMenu* menu = ui->menuTracciamento;
    menu->clear();
    QAction* libero = menu->addAction(tr("Libero"));
    libero->setData(0);
    libero->setCheckable(true);
    for (int i = 0; i < angoliPreferiti.size(); ++i) {
        QAction* action = menu->addAction(QStringLiteral("%1°").arg(angoliPreferiti.at(i)));
        action->setData(i + 1);
        action->setCheckable(true);
    }
    menu->addAction(tr("Scegli..."))->setData(-1);
    spuntaVoce(menu, angoloAttuale);
}

void MainWindow::actionReaction(QAction* action)
{
    const int index = action->data().toInt();
    if (index == 0) {
        modoOperativo = modoSegmentoLibero;
        angoloAttuale = 0;
        gPOF.angoloTecnigrafoUtente = 0;
    } else if (index > 0 && index <= angoliPreferiti.size()) {
        modoOperativo = modoSegObliquo;
        angoloAttuale = index;
        gPOF.angoloTecnigrafoUtente = angoliPreferiti.at(index - 1);
    } else if (index == -1) {
        DialogSceltaAngolo dialog(this);
        if (dialog.exec() != QDialog::Accepted) {
            spuntaVoce(ui->menuTracciamento, angoloAttuale);
            return;
        }
        const double a = dialog.getAngleValue();
        if (qAbs(a) <= 1e-12) {
            modoOperativo = modoSegmentoLibero;
            angoloAttuale = 0;
            gPOF.angoloTecnigrafoUtente = 0;
        } else {
            modoOperativo = modoSegObliquo;
            angoloAttuale = -1;
            gPOF.angoloTecnigrafoUtente = a;
        }
    }
    spuntaVoce(ui->menuTracciamento, angoloAttuale);
    ui->toolButton_Tecnigrafo->update();
}
