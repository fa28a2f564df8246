#pragma once

#include <memory>

#include "exchange/odgiconveyorgeometrydumper.h"
#include "platform/ifckit/odgsdevice.h"

class Documento;

// The IFC import's device: its views are ExSimpleView, and what they draw
// goes to the conveyor that makes the meshes.
class ExGsSimpleDevice : public OdGsDevice
{
public:
    static std::unique_ptr<ExGsSimpleDevice> createObject(int deviceType, Documento* document);

    int deviceType() const { return m_deviceType; }
    OdGiConveyorGeometryDumper* conveyor() const { return m_conveyor.get(); }

protected:
    std::unique_ptr<OdGsView> createView() override;

private:
    explicit ExGsSimpleDevice(Documento* document);

    Documento* m_document;
    int m_deviceType = 0;
    std::unique_ptr<OdGiConveyorGeometryDumper> m_conveyor;
};
