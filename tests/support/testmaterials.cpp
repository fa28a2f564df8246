#include "testmaterials.h"

#include "mainwindow.h"
#include "styles/ctipomateriale.h"

void ensureMaterials(MainWindow* window, int count)
{
    while (window->materiale.size() < count)
        window->materiale.append(new CTipoMateriale(window));
}
