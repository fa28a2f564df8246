// The window's nine number formatters, each made on first use and freed
// with the window.

#include "app/mainwindow.h"
#include "app/mainwindow_p.h"

#include "core/myformatter.h"

using mainwindow_p::formatterOf;

// The pointer is borrowed: the window keeps the formatter in its member, so callers must not
// delete it. Later calls hand out the same object, so a change made through the pointer reaches
// everyone who uses it. The getters below work alike, each on its own member.
MyFormatter* MainWindow::FormatLunghezza()
{
    return formatterOf(m_formatLunghezza);
}

MyFormatter* MainWindow::FormatCoordinate()
{
    return formatterOf(m_formatCoordinate);
}

MyFormatter* MainWindow::FormatAngle()
{
    return formatterOf(m_formatAngle);
}

MyFormatter* MainWindow::FormatArea()
{
    return formatterOf(m_formatArea);
}

MyFormatter* MainWindow::FormatVolume()
{
    return formatterOf(m_formatVolume);
}

MyFormatter* MainWindow::FormatForze()
{
    return formatterOf(m_formatForze);
}

MyFormatter* MainWindow::FormatMomenti()
{
    return formatterOf(m_formatMomenti);
}

MyFormatter* MainWindow::FormatPressione()
{
    return formatterOf(m_formatPressione);
}

MyFormatter* MainWindow::FormatCoefficienti()
{
    return formatterOf(m_formatCoefficienti);
}

// The getter makes the formatter if there is none yet, so a setter may come before any use. Only
// the content of f is copied; the object stays, so pointers taken earlier remain valid and format
// by the new settings.
void MainWindow::setFormatLunghezza(const MyFormatter& f)
{
    *FormatLunghezza() = f;
}
void MainWindow::setFormatCoordinate(const MyFormatter& f)
{
    *FormatCoordinate() = f;
}
void MainWindow::setFormatAngle(const MyFormatter& f)
{
    *FormatAngle() = f;
}
void MainWindow::setFormatArea(const MyFormatter& f)
{
    *FormatArea() = f;
}
void MainWindow::setFormatVolume(const MyFormatter& f)
{
    *FormatVolume() = f;
}
void MainWindow::setFormatForze(const MyFormatter& f)
{
    *FormatForze() = f;
}
void MainWindow::setFormatMomenti(const MyFormatter& f)
{
    *FormatMomenti() = f;
}
void MainWindow::setFormatPressione(const MyFormatter& f)
{
    *FormatPressione() = f;
}
void MainWindow::setFormatCoefficienti(const MyFormatter& f)
{
    *FormatCoefficienti() = f;
}
