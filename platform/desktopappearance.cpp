#include "desktopappearance.h"

#include <QByteArray>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>

bool DesktopAppearance::isDark()
{
    if (qEnvironmentVariable("GTK_THEME").endsWith(QLatin1String(":dark")))
        return true;
    if (!qGuiApp)
        return false;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}
