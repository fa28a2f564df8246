#pragma once

class OdGiContextForIfcDatabase;
class OdGsDevice;

// Sets a device up to draw a file.
class OdIfcGsManager
{
public:
    OdIfcGsManager() = delete;

    // Gives the device the context and a view when it has none; the device
    // is the result.
    static OdGsDevice* setupActiveLayoutViews(OdGsDevice* device, OdGiContextForIfcDatabase* context);
};
