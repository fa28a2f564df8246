#include "exchange/exgssimpledevice.h"

#include "exchange/exsimpleview.h"
#include "platform/dwgkit/odcmentitycolor.h"

ExGsSimpleDevice::ExGsSimpleDevice(Documento* document) : m_document(document)
{
    setLogicalPalette(OdCmEntityColor::mLUT, 256);
    onSize(QRect(0, 0, 100, 100));
}

std::unique_ptr<ExGsSimpleDevice> ExGsSimpleDevice::createObject(int deviceType, Documento* document)
{
    std::unique_ptr<ExGsSimpleDevice> device(new ExGsSimpleDevice(document));
    device->m_deviceType = deviceType;
    device->m_conveyor = std::make_unique<OdGiConveyorGeometryDumper>(document);
    device->setDestGeometry(device->m_conveyor.get());
    return device;
}

std::unique_ptr<OdGsView> ExGsSimpleDevice::createView()
{
    auto view = std::make_unique<ExSimpleView>(this, m_document);
    view->setOutput(m_conveyor.get());
    return view;
}
