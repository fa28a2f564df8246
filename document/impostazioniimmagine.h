#pragma once

// The size an image of the 3D view was last asked for, kept by the window
// as the defaults of the next question: the print size in cm, the pixels,
// the resolution in dots per inch and the transparent background.
struct ImpostazioniImmagine
{
    double dimensioneX = 20;
    double dimensioneY = 30;
    int pixelX = 2000;
    int pixelY = 2000;
    int risoluzione = 150;
    bool fondoTrasparente = true;
};
