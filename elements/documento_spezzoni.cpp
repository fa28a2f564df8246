/*
 * Stores a wall and returns it through a dynamic_cast, which gives null when none is held.
 */
#include "document/documento.h"

#include "elements/ctipomurrec.h"

CTipoMurRec* Documento::muroPrecedente() const
{
    return dynamic_cast<CTipoMurRec*>(m_muroPrecedente.data());
}

void Documento::setMuroPrecedente(CTipoMurRec* wall)
{
    m_muroPrecedente = wall;
}
