#pragma once

// One answer of the size question: the framed area of the model in cm, the
// image in pixels, its resolution and whether its background goes.
struct RichiestaImmagine
{
    double larghezzaReale = 0;
    double altezzaReale = 0;
    int pixelX = 0;
    int pixelY = 0;
    int risoluzione = 150;
    bool fondoTrasparente = false;
};
