#include "mainwindow.h"

#include <QDebug>

#include "myapplication.h"
#include "platform/desktopappearance.h"
#include "core/tracce.h"

bool MainWindow::isDarkTheme()
{
    if (DesktopAppearance::isDark())
        ModoScuro::imposta(true);
    qCDebug(lcTraccia) << "dark mode" << ModoScuro::attivo();
    return ModoScuro::attivo();
}
