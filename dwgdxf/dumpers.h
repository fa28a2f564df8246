#pragma once

#include <QVector>

#include "oddbentity_dumper.h"
#include "platform/dwgkit/odstaticrxobject.h"

class OdRxClass;

// The converter set of one import: attaches each converter to its kit
// class as the OdDbEntity_Dumper extension and takes them all off again.
class Dumpers
{
public:
    struct Riga
    {
        OdRxClass* classe;
        OdDbEntity_Dumper* convertitore;
    };

    Dumpers();
    Dumpers(const Dumpers&) = delete;
    Dumpers& operator=(const Dumpers&) = delete;

    // Registers the table's rows in order, then the converters given to
    // registra (a later row of a class replaces an earlier one).
    void addXs();
    // Takes the extension off every class that addXs gave one.
    void delXs();

    // The rows addXs registers: the kit classes whose entities make
    // nothing here, so that no converter of a base class reaches them (a
    // table is a block reference, a trace a solid, a wipeout an image),
    // and every other entity's fallback on OdDbEntity.
    QVector<Riga> tabella() const;

    // A converter made elsewhere for a kit class, registered by every
    // later import until togli; the caller keeps it alive.
    static void registra(OdRxClass* classe, OdDbEntity_Dumper* convertitore);
    static void togli(OdRxClass* classe);

private:
    OdStaticRxObject<OdDbEntity_Dumper> m_nessunElemento;
    QVector<OdRxClass*> m_registrate;
};
