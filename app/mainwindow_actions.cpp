#include "mainwindow.h"

#include <QAction>
#include <QMetaObject>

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
}
