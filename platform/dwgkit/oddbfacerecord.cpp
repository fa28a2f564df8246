#include "oddbfacerecord.h"

ODKIT_DEFINE_MEMBERS(OdDbFaceRecord, OdDbVertex, "", 14)

int OdDbFaceRecord::getVertexAt(int i) const
{
    if (i < 0 || i > 3)
        throw OdError(eInvalidIndex);
    return m_indices[i];
}

void OdDbFaceRecord::setVertexAt(int i, int vertex)
{
    if (i < 0 || i > 3)
        throw OdError(eInvalidIndex);
    m_indices[i] = vertex;
}
