// The element pages of the property panel by their code (k...Panel): how
// each is filled and what a double click on an element of it opens.
#pragma once

#include <functional>

#include "core/registrotipi.h"

class Documento;
class MainWindow;
class QToolButton;

namespace Ui {
class MainWindow;
}

class PagineElementi
{
public:
    struct Pagina
    {
        void (*riempi)(Documento* documento);
        // The page's tool on the window, clicked by a double click on its
        // element with the whole selection kept.
        QToolButton* Ui::MainWindow::*pulsante;
        // Or the double click's own way; with neither the element's press
        // runs alone.
        void (*apri)(MainWindow* win, const std::function<void()>& pressione);
    };

    // Keyed by the page's code; the pages of no element are named as having
    // nothing.
    static const RegistroTipi<Pagina>& pagine();
};
