#pragma once

#include "odgisubentitytraitsdata.h"

class OdGiGeometrySimplifier;
class OdGsDevice;

// A view of a device: the kit sets the traits of each drawable on it and
// hands the drawable's geometry to its output.
class OdGsView
{
public:
    explicit OdGsView(OdGsDevice* device) : m_device(device) {}
    virtual ~OdGsView();

    OdGsDevice* device() const { return m_device; }
    void setOutput(OdGiGeometrySimplifier* geometry) { m_output = geometry; }
    OdGiGeometrySimplifier* output() const { return m_output; }

    // New traits for what comes next: onTraitsModified follows.
    void setTraits(const OdGiSubEntityTraitsData& traits);
    const OdGiSubEntityTraitsData& effectiveTraits() const { return m_effective; }

protected:
    // The kit's own handling makes the traits set the effective ones.
    virtual void onTraitsModified();

private:
    OdGsDevice* m_device;
    OdGiGeometrySimplifier* m_output = nullptr;
    OdGiSubEntityTraitsData m_set;
    OdGiSubEntityTraitsData m_effective;
};
