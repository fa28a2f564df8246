#pragma once

#include "elements/ctiposegrec.h"

// A segment that counts how often its bounds are asked for: what a query or
// a floor's record looks at.
class CountingSegment : public CTipoSegRec
{
public:
    using CTipoSegRec::CTipoSegRec;
    static inline int asked = 0;
    QRectF boundingRect() const override
    {
        ++asked;
        return CTipoSegRec::boundingRect();
    }
};
