/*
 * Clicks the page's tool button, runs the shape's press, then refreshes the menus from the
 * window's selection state; with a null window just the press runs.
 */
#include "app/panels/doppioclicpagina.h"

#include "app/mainwindow.h"
#include "ui_mainwindow.h"

void DoppioClicPagina::apri(MainWindow* win, QToolButton* Ui::MainWindow::*tool,
                            const std::function<void()>& press)
{
    if (win) {
        win->selezionaTutto = true;
        if (win->ui)
            (win->ui->*tool)->animateClick(100);
        win->controlloLarghezzaPannello();
    }
    press();
    if (win) {
        win->aggiustaMenu(win->m_statoSelezione);
        win->selezionaTutto = false;
    }
}
