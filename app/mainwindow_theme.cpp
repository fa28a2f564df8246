#include "mainwindow.h"

#include <QDebug>

#include "myapplication.h"
#include "platform/desktopappearance.h"
#include "core/tracce.h"

bool MainWindow::isDarkTheme()
{
    if (DesktopAppearance::isDark())
        DARK_MODE_ENABLED = true;
    qCDebug(lcTraccia) << "DARK_MODE_ENABLED" << DARK_MODE_ENABLED;
    return DARK_MODE_ENABLED;
}
