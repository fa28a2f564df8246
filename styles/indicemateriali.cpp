/*
 * Finds materials by hashing what they paint, then confirming each candidate with stessoDipinto,
 * since different paints may share a key. Every lookup first calls aggiorna, which indexes the
 * entries appended since the last one. The constructor and destructor keep the inUso pointer as a
 * stack, so nested lookups must end in reverse order.
 */
#include "styles/indicemateriali.h"

#include "styles/ctipomateriale.h"

IndiceMateriali::IndiceMateriali(QVector<CTipoMateriale*>& list, IndiceMateriali** inUso)
    : m_list(list)
    , m_inUso(inUso)
    , m_precedente(inUso ? *inUso : nullptr)
{
    if (m_inUso)
        *m_inUso = this;
    aggiorna();
}

IndiceMateriali::~IndiceMateriali()
{
    // Lookups end in the order opposite to their start.
    if (m_inUso)
        *m_inUso = m_precedente;
}

void IndiceMateriali::aggiorna()
{
    // A list that shrank is taken in anew.
    if (m_list.size() < m_presi) {
        m_slots.clear();
        m_nomi.clear();
        // Slot 0 is never indexed. From here m_presi is the next slot to read: at 3 with a list of
        // 5, slots 3 and 4 are taken in.
        m_presi = 1;
    }
    for (; m_presi < m_list.size(); ++m_presi) {
        const CTipoMateriale* entry = m_list.at(m_presi);
        if (!entry)
            continue;
        m_slots[entry->chiaveDipinto()].append(m_presi);
        ++m_nomi[entry->nomeMateriale];
    }
}

int IndiceMateriali::trova(const CTipoMateriale& material)
{
    aggiorna();
    const auto found = m_slots.constFind(material.chiaveDipinto());
    if (found == m_slots.constEnd())
        return -1;
    // Slots were appended in rising order, so the first match is the lowest.
    for (int slot : found.value()) {
        const CTipoMateriale* entry = m_list.at(slot);
        // The test runs one way: a material named "Oak" matches an entry "Dark Oak", not the
        // reverse.
        if (entry->nomeMateriale.contains(material.nomeMateriale) && material.stessoDipinto(*entry))
            return slot;
    }
    return -1;
}

int IndiceMateriali::trovaUguale(const CTipoMateriale& material)
{
    aggiorna();
    const auto found = m_slots.constFind(material.chiaveDipinto());
    if (found == m_slots.constEnd())
        return -1;
    const QVector<int>& posizioni = found.value();
    for (int i = posizioni.size() - 1; i >= 0; --i) {
        const CTipoMateriale* entry = m_list.at(posizioni.at(i));
        if (entry->nomeMateriale == material.nomeMateriale && material.stessoDipinto(*entry))
            return posizioni.at(i);
    }
    return -1;
}

bool IndiceMateriali::nomeUsato(const QString& name)
{
    aggiorna();
    return m_nomi.value(name) > 0;
}
