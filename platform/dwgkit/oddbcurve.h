#pragma once

#include "oddbentity.h"

class OdDbCurve : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbCurve)
public:
    virtual OdGePoint3d getStartPoint() const { return OdGePoint3d(); }
    virtual OdGePoint3d getEndPoint() const { return OdGePoint3d(); }
    virtual bool isClosed() const { return false; }
    // The curve's parameter runs from the start's to the end's; a point
    // outside that range raises the kit's invalid-input error.
    virtual double getStartParam() const { return 0; }
    virtual double getEndParam() const { return 0; }
    virtual OdGePoint3d getPointAtParam(double param) const;

protected:
    void controllaParametro(double param) const;
};
