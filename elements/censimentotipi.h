#pragma once

#include <QList>
#include <QString>

#include "core/registrotipi.h"

class QGraphicsItem;

// The line of the census of visible items (printList) an element of each
// kind is counted on.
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
    // The census of the visible items by kind.
    static QString printList(QList<QGraphicsItem*> items);
};
