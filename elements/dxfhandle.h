#pragma once

#include "elements/recthandle.h"

// A grip on a point of an imported block's outline. Its type is the bare
// code, so searches for plain grips pass it by.
class dxfHandle : public RectHandle
{
    Q_DECLARE_TR_FUNCTIONS(dxfHandle)

public:
    dxfHandle(quint16 index, QPointF pos, QGraphicsItem* parent);

    enum { Type = TYPE_HANDLEDXF };
    int type() const override { return Type; }
};
