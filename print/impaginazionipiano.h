#pragma once

#include <memory>

#include <QPointer>
#include <QVector>

#include "document/impaginazionitolte.h"

class CTipoLucRec;
class Documento;
class TipoLayout;
class TipoLayoutPiano;

// The entries of the print sheets that placed a floor taken out of the
// list, each with its sheet and place, owned until they are given back.
class ImpaginazioniPiano : public ImpaginazioniTolte
{
public:
    ~ImpaginazioniPiano() override;

    // Takes every entry of floor off the document's sheets (deleted ones
    // too), its picture out of any scene. Null when none placed it.
    static std::unique_ptr<ImpaginazioniTolte> togli(Documento& documento, CTipoLucRec* floor);
    // Puts the entries back at their places on the sheets still in the list;
    // those of a sheet that is gone are freed.
    static void rendi(Documento& documento, std::unique_ptr<ImpaginazioniTolte> tolte);

private:
    struct Tolta
    {
        QPointer<TipoLayout> foglio;
        int posizione = 0;
        QPointer<TipoLayoutPiano> voce;
    };
    // In the order they stood: giving them back in it restores each place.
    QVector<Tolta> m_tolte;
};
