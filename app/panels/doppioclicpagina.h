// A double click on a shape opens its page in the panel with the whole
// selection kept while the shape takes the press.
#pragma once

#include <functional>

class MainWindow;
class QToolButton;

namespace Ui {
class MainWindow;
}

namespace DoppioClicPagina {

// tool is the page's button on the main window; press runs the shape's own
// press between opening the page and refreshing the menus.
void apri(MainWindow* win, QToolButton* Ui::MainWindow::*tool, const std::function<void()>& press);

} // namespace DoppioClicPagina
