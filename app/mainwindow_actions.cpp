#include "mainwindow.h"

#include <QAction>
#include <QMetaObject>

void MainWindow::disableActionsWithoutHandler()
{
    // The form binds actions to slots by name; an action with no such slot
    // has nothing behind it yet.
    const QMetaObject* meta = metaObject();
    const QList<QAction*> actions = findChildren<QAction*>();
    for (QAction* action : actions) {
        const QString name = action->objectName();
        if (name.isEmpty() || action->menu())
            continue;
        const QByteArray slot = "on_" + name.toLatin1();
        const auto has = [&](const char* signal) {
            const QByteArray signature = slot + signal;
            return meta->indexOfSlot(signature.constData()) >= 0;
        };
        const bool handled = has("_triggered()") || has("_triggered(bool)") || has("_toggled(bool)");
        if (!handled)
            action->setEnabled(false);
    }
}
