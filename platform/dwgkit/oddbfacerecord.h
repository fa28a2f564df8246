#pragma once

#include "oddbvertex.h"

// A polyface's face: up to four vertex numbers from 1, negative for an
// invisible edge, 0 for none.
class OdDbFaceRecord : public OdDbVertex
{
    ODKIT_DECLARE_MEMBERS(OdDbFaceRecord)
public:
    int getVertexAt(int i) const;
    void setVertexAt(int i, int vertex);

private:
    int m_indices[4] = {0, 0, 0, 0};
};
