#pragma once

#include "core/registrotipi.h"

class QToolButton;
namespace Ui {
class MainWindow;
}

// The palette button an element picked in the 3D view clicks, as the user
// would, so that its kind's page shows and is filled; the kinds without a
// row choose no tool.
class PulsantiVista3D
{
public:
    using Pulsante = QToolButton* Ui::MainWindow::*;
    static const RegistroTipi<Pulsante>& pulsanti();
};
