#pragma once

#include "core/registrotipi.h"

class CTipiElementi;
class CTipoLucRec;
class CTipoMurRec;
class QGraphicsItem;

// The walk the 3D model exports (OBJ, the assimp formats) share: each live
// element as the body its kind gives, objects through their children. An
// export says how it takes a wall and a body.
class EsportazioneModello
{
public:
    // The bodies an element may give, by its kind and its 3D shape.
    enum class Corpo { Solaio, Scala, Cubo, Piramide, Cilindro, Cono, Mesh };
    // What an element of a kind gives the model: item is alive and element
    // is item.
    using Esporta = void (*)(EsportazioneModello& esportazione, QGraphicsItem* item, CTipiElementi* element,
                             const CTipoLucRec* floor);

    virtual ~EsportazioneModello() = default;

    // One element (an object with what it holds) into the model.
    void esportaElemento(QGraphicsItem* item, const CTipoLucRec* floor);

    // The kinds' rows: the other kinds give nothing.
    static const RegistroTipi<Esporta>& forme();

protected:
    // A wall with the frames of its openings.
    virtual void esportaMuro(CTipoMurRec* wall, const CTipoLucRec* floor) = 0;
    virtual void esportaCorpo(CTipiElementi* element, Corpo corpo, const CTipoLucRec* floor) = 0;
};
