/*
 * Fills the property table by passing it to one function per concern, then answers lookups from
 * that single constant instance. The queries all go through riga, whose first call triggers the
 * filling, so the concern functions must not query the table while it is still being built.
 */
#include "scene/tabellaproprieta.h"

#include <QGraphicsItem>

// The rows of each concern, in scene/proprieta_*.cpp.
void righeLinee(TabellaProprieta& t);
void righeMuri(TabellaProprieta& t);
void righeAperture(TabellaProprieta& t);
void righeSolai(TabellaProprieta& t);
void righeScale(TabellaProprieta& t);
void righeMesh(TabellaProprieta& t);
void righeLuci(TabellaProprieta& t);
void righeTesti(TabellaProprieta& t);
void righeForme(TabellaProprieta& t);

TabellaProprieta::TabellaProprieta()
{
    righeLinee(*this);
    righeMuri(*this);
    righeAperture(*this);
    righeSolai(*this);
    righeScale(*this);
    righeMesh(*this);
    righeLuci(*this);
    righeTesti(*this);
    righeForme(*this);
}

const TabellaProprieta& TabellaProprieta::tabella()
{
    static const TabellaProprieta t;
    return t;
}

const RigaProprieta* TabellaProprieta::riga(Proprieta id)
{
    const std::size_t i = std::size_t(id);
    // An id to which no concern gave a row yields null from its empty slot.
    return i < tabella().m_righe.size() ? tabella().m_righe[i].get() : nullptr;
}

Proprieta TabellaProprieta::parte(Proprieta prima, int indice)
{
    const RigaProprieta* r = riga(prima);
    const int parti = r ? r->parti : 1;
    // With parti 3, indice 2 gives prima + 2, while -1, 0 or 3 gives prima, so the parts need
    // consecutive ids.
    return indice > 0 && indice < parti ? Proprieta(int(prima) + indice) : prima;
}

bool TabellaProprieta::raggiunge(Proprieta id, const QList<QGraphicsItem*>& items)
{
    const RigaProprieta* r = riga(id);
    if (!r)
        return false;
    for (const QGraphicsItem* item : items) {
        if (r->raggiunge(item))
            return true;
    }
    return false;
}
