#include "testmaterials.h"

#include "document/documento.h"
#include "styles/ctipomateriale.h"

void ensureMaterials(Documento* window, int count)
{
    while (window->materiale.size() < count)
        window->materiale.append(new CTipoMateriale(window->oggetto()));
}
