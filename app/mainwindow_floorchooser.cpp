// The floor chooser: a menu on the palette's floor button that lists every
// floor, marks the active one and tells by its icon whether a floor is on a
// print sheet or empty; choosing one makes it active.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QSignalMapper>
#include <QToolButton>

#include "elements/ctipolucrec.h"
#include "print/sufogliodistampa.h"

void MainWindow::on_toolButton_piani_clicked()
{
    QMenu menu(ui->toolButton_pnAtt);
    const QIcon stampa(QStringLiteral(":/icons/actions/stampa.svg"));
    const QIcon vuoto(QStringLiteral(":/icons/actions/pianovuoto.svg"));
    const QIcon altro(QStringLiteral(":/icons/actions/asterisk.svg"));
    QSignalMapper mapper;
    for (int i = 0; i < mainHdl.size(); ++i) {
        CTipoLucRec* floor = mainHdl.at(i);
        QAction* action = menu.addAction(QStringLiteral("%1-%2").arg(i + 1).arg(floor->getNomeLuc()));
        mapper.setMapping(action, i);
        action->setCheckable(true);
        action->setChecked(i == pnAtt);
        if (suFoglioDiStampa(layoutList, floor))
            action->setIcon(stampa);
        else if (floor->NumOfElements() < 1)
            action->setIcon(vuoto);
        else
            action->setIcon(altro);
        connect(action, &QAction::triggered, &mapper, qOverload<>(&QSignalMapper::map));
    }
    connect(&mapper, &QSignalMapper::mappedInt, this, &MainWindow::chooseLayer);
    menu.exec(ui->toolButton_pnAtt->mapToGlobal(ui->toolButton_pnAtt->pos()));
}

void MainWindow::chooseLayer(int index)
{
    CTipoLucRec* floor = mainHdl.value(index, nullptr);
    if (!floor)
        return;
    pnAtt = index;
    const QString name = floor->getNomeLuc();
    ui->toolButton_pnAtt->setText(QStringLiteral("%1").arg(index + 1));
    ui->toolButton_pnAtt->setToolTip(name);
    if (currentLayerLabel)
        currentLayerLabel->setText(name);
    aggiornaPiani(false);
}

int MainWindow::indexLayer(CTipoLucRec* floor) const
{
    return mainHdl.indexOf(floor);
}
