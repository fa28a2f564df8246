#pragma once

#include <QString>
#include <QVector>

#include "oddbentity_dumper.h"

// The converter of the entities of kinds the kit does not know (a helix, a
// multileader, an underlay ...): it makes nothing and counts them by the
// kind's name in the file, so that the import names what it left out.
class EntitaSconosciute : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;

    // "2 eliche, 1 entità LIGHT" in the order the kinds were met, in the
    // interface's language; empty when none was.
    QString testo() const;

private:
    struct Conteggio
    {
        QString nome;
        int quante = 0;
    };
    mutable QVector<Conteggio> m_conteggi;
};
