#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QMetaObject>
#include <QToolButton>

bool MainWindow::actionHasHandler(const QAction* action) const
{
    // The form binds actions to slots by name.
    const QString name = action ? action->objectName() : QString();
    if (name.isEmpty())
        return false;
    const QMetaObject* meta = metaObject();
    const QByteArray slot = "on_" + name.toLatin1();
    const auto has = [&](const char* signal) {
        const QByteArray signature = slot + signal;
        return meta->indexOfSlot(signature.constData()) >= 0;
    };
    return has("_triggered()") || has("_triggered(bool)") || has("_toggled(bool)");
}

void MainWindow::disableActionsWithoutHandler()
{
    // An action with no slot of its name has nothing behind it yet.
    const QList<QAction*> actions = findChildren<QAction*>();
    for (QAction* action : actions) {
        if (action->objectName().isEmpty() || action->menu())
            continue;
        if (!actionHasHandler(action))
            action->setEnabled(false);
    }
    // The material dialogs' buttons, the advanced rendering of the 3D dock,
    // the saved views' buttons, the sun's launchers and the vector view's
    // refresh and section wait for a handler of their own.
    if (ui) {
        const QList<QAbstractButton*> buttons{ui->pushButton_modificamateriale, ui->toolButton_cambimateriali,
                                              ui->mostraMateriale,              ui->toolButton_renderingAvanzato,
                                              ui->toolButton_ModificaVista,     ui->toolButton_CancellaVista,
                                              ui->pushButton_crealuce,          ui->pushButton_animazioneluce,
                                              ui->toolButton_RefreshVR,         ui->toolButton_Section};
        for (QAbstractButton* button : buttons) {
            const QByteArray slot = "on_" + button->objectName().toLatin1() + "_clicked()";
            if (metaObject()->indexOfSlot(slot.constData()) < 0)
                button->setEnabled(false);
        }
    }
    // The palette's stretch buttons only run the stretch action.
    if (ui) {
        for (QToolButton* button : {ui->toolButton_stiramento, ui->toolButton_stiramento_2}) {
            if (actionHasHandler(ui->actionStira_Piano_Attivo))
                connect(button, &QToolButton::clicked, ui->actionStira_Piano_Attivo, &QAction::trigger);
            else
                button->setEnabled(false);
        }
    }
}
