#pragma once

// The fields a copy takes from its source one for one, named once each:
// copiaCampi(*this, *source, &K::a, &K::b) for a kind whose copy goes field
// by field rather than through its record.
template <class K, class... Campi>
void copiaCampi(K& copia, const K& sorgente, Campi... campi)
{
    ((copia.*campi = sorgente.*campi), ...);
}
