#pragma once

#include "core/registrotipi.h"

// The line of the census of visible items (utility::printList) an element
// of each kind is counted on.
class CensimentoTipi
{
public:
    enum Voce {
        Oggetti,
        Label,
        Assi,
        Handle,
        CameraHandle,
        Luci,
        Ovali,
        Quote,
        DwgDxf,
        Mesh,
        Rettangoli,
        Camera,
        Archi,
        Settori,
        Segmenti,
        Scale,
        Testi,
        Marker,
        Immagini,
        // A 3D point goes here, or to PuntiAggancio when it is a snap point.
        Punti,
        PuntiAggancio,
        NearFar,
        Spezzate,
        Muri,
        Aperture,
        Piani,
        Altri,
        NumVoci
    };

    static const RegistroTipi<Voce>& righe();
};
