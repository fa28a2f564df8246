#include "mainwindow.h"

#include <QApplication>

#include "quantities/windowcomputo.h"

namespace {

// The window kept in member for that mode, built on first use and brought
// to the front after.
void apriComputo(MainWindow* window, WindowComputo*& member, short modo)
{
    if (!member) {
        member = new WindowComputo(window, modo);
        member->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(member, &QObject::destroyed, window, [&member] { member = nullptr; });
    }
    if (member->isMinimized())
        member->showNormal();
    else
        member->show();
    QApplication::setActiveWindow(member);
    member->raise();
    member->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace

void MainWindow::on_actionGenera_computoi_triggered()
{
    apriComputo(this, computoWin, 0);
}

void MainWindow::on_actionVerifica_RAI_triggered()
{
    apriComputo(this, raiWin, 1);
}
