#include "odifcgsmanager.h"

#include "odgsdevice.h"

OdGsDevice* OdIfcGsManager::setupActiveLayoutViews(OdGsDevice* device, OdGiContextForIfcDatabase* context)
{
    if (!device)
        return nullptr;
    device->setContext(context);
    if (device->numViews() == 0)
        device->addView();
    return device;
}
