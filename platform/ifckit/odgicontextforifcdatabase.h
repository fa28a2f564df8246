#pragma once

#include <QRgb>
#include <memory>

#include "odifcfile.h"

// What connects a file to a device: the file drawn and the background the
// palette is chosen for.
class OdGiContextForIfcDatabase
{
public:
    static std::unique_ptr<OdGiContextForIfcDatabase> createObject();

    void setDatabase(OdIfcFile* file) { m_file = file; }
    OdIfcFile* database() const { return m_file; }
    void setPaletteBackground(QRgb colour) { m_background = colour; }
    QRgb paletteBackground() const { return m_background; }

private:
    OdIfcFile* m_file = nullptr; // the caller keeps it alive
    QRgb m_background = qRgb(255, 255, 255);
};
