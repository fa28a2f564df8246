#pragma once

#include <QtGlobal>

#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/exsystemservices.h"

class DialogReadWriteDxfDwg;
class MainWindow;

// The program's host services of the drawing kit: starts and stops the kit
// and turns the kit's progress reports into the read/write dialog's bar.
class MyServices : public ExSystemServices, public ExHostAppServices
{
public:
    MyServices() = default;

    // The process's one: the kit knows a single host, from its start on.
    static MyServices& attuale();

    // Keeps the window and starts the kit; a failed start is shown once and
    // the program goes on without the kit.
    void init(MainWindow* window);
    void uninit();

    // Attaches the dialog, opens it window-modal and shows it.
    void createProgressBar(DialogReadWriteDxfDwg* dialog);
    // Closes the attached dialog and detaches it.
    void destroyProgressBar();

    void start(const OdString& displayString = OdString()) override;
    void stop() override;
    void setLimit(int max) override;
    void meterProgress() override;

    DialogReadWriteDxfDwg* mainDialog() const { return m_mainDialog; }
    void setMainDialog(DialogReadWriteDxfDwg* dialog) { m_mainDialog = dialog; }
    void setNewMain(MainWindow* window) { m_mainWindow = window; }
    MainWindow* mainWindow() const { return m_mainWindow; }

    qint64 limit() const { return m_limit; }
    qint64 count() const { return m_count; }
    qint64 shown() const { return m_shown; }

private:
    qint64 m_limit = 0;
    qint64 m_count = 0;
    // The count when the bar was last moved.
    qint64 m_shown = 0;
    DialogReadWriteDxfDwg* m_mainDialog = nullptr;
    MainWindow* m_mainWindow = nullptr;
};
