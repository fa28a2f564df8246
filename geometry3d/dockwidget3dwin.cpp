/*
 * Turns a close request on the dock into a signal and keeps the parent it was built with.
 */
#include "geometry3d/dockwidget3dwin.h"

#include <QCloseEvent>

DockWidget3DWin::DockWidget3DWin(QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(parent, flags)
    , m_mainWindow(parent)
{
}

DockWidget3DWin::DockWidget3DWin(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
    , m_mainWindow(parent)
{
}

void DockWidget3DWin::closeEvent(QCloseEvent* event)
{
    // Ignoring the event leaves the dock visible until something else hides it.
    event->ignore();
    emit chiusuraRichiesta();
}
