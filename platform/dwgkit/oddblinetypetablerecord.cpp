/*
 * Gives checked access to a linetype's dashes; an index outside the list raises eInvalidIndex.
 */
#include "oddblinetypetablerecord.h"

ODKIT_DEFINE_MEMBERS(OdDbLinetypeTableRecord, OdDbSymbolTableRecord, "LTYPE", 57)

double OdDbLinetypeTableRecord::dashLengthAt(int i) const
{
    if (i < 0 || i >= numDashes())
        throw OdError(eInvalidIndex);
    return m_dashes[size_t(i)];
}

void OdDbLinetypeTableRecord::setNumDashes(int count)
{
    if (count < 0)
        throw OdError(eInvalidIndex);
    // Growing or shrinking keeps the leading dashes: from 4 to 2, the last two are lost.
    m_dashes.resize(size_t(count), 0.0);
}

void OdDbLinetypeTableRecord::setDashLengthAt(int i, double length)
{
    if (i < 0 || i >= numDashes())
        throw OdError(eInvalidIndex);
    m_dashes[size_t(i)] = length;
}
