#pragma once

#include <QDockWidget>

// The dock of the 3D window. It keeps the widget it was built with (the main
// window) so that the dock's own handling can reach that window. Its close
// button does not close it: it asks the window to switch the 3D view off.
class DockWidget3DWin : public QDockWidget
{
    Q_OBJECT

public:
    explicit DockWidget3DWin(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit DockWidget3DWin(const QString& title, QWidget* parent = nullptr,
                             Qt::WindowFlags flags = Qt::WindowFlags());

    QWidget* mainWindow() const { return m_mainWindow; }

signals:
    void chiusuraRichiesta();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_mainWindow = nullptr;
};
