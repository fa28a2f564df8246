#pragma once

#include <QString>

#include "oddbentity_dumper.h"

// The converter of a kind this program does not convert yet: it makes
// nothing and counts what it was handed, so that the import can say what
// it left out.
class EntitaNonImportata : public OdDbEntity_Dumper
{
public:
    // The kind's name for one and for many; only counts while conta
    // answers true (a kind the user chose to leave out is not counted).
    EntitaNonImportata(const char* singolare, const char* plurale, bool (*conta)() = nullptr);
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;

    int quante() const { return m_quante; }
    // "12 blocchi", in the interface's language.
    QString testo() const;

private:
    const char* m_singolare;
    const char* m_plurale;
    bool (*m_conta)();
    mutable int m_quante = 0;
};
