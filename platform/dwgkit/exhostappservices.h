#pragma once

#include <QByteArray>

#include "oddbdatabase.h"
#include "odstring.h"

namespace Oda {
enum FileShareMode { kShareDenyReadWrite = 0x10, kShareDenyWrite = 0x20, kShareDenyRead = 0x30, kShareDenyNo = 0x40 };
}

// The host-application services of the drawing kit; also its progress
// meter, which the kit drives while it reads or writes a file. The kit's
// own meter shows nothing.
class ExHostAppServices
{
public:
    virtual ~ExHostAppServices() = default;

    // An operation begins; displayString names it.
    virtual void start(const OdString& displayString = OdString());
    virtual void stop();
    // The number of steps the operation expects.
    virtual void setLimit(int max);
    // One step done.
    virtual void meterProgress();

    // Reads a DXF or binary DXF file; raises OdError with a description
    // for the user when it cannot. Progress goes through this meter: 100
    // steps, one per percent of the file read.
    OdDbDatabasePtr readFile(const OdString& path, bool allowCPConversion = false, bool partialLoad = false,
                             Oda::FileShareMode shareMode = Oda::kShareDenyNo, const OdString& password = OdString());
    // The same from the bytes of a file.
    OdDbDatabasePtr readBuffer(const QByteArray& data, const OdString& path = OdString());
    // A new drawing with its tables, spaces and layouts.
    OdDbDatabasePtr createDatabase(bool defaultContents = true, OdDb::MeasurementValue measurement = OdDb::kEnglish);
    // The path of a file the kit asks for, empty when there is none: the
    // kit ships no support files (no "adinit.dat").
    virtual OdString findFile(const OdString& fileName);

    bool getMtMode() const { return m_mtMode; }
    void setMtMode(bool mode) { m_mtMode = mode; }
    bool disableOutput() const { return m_disableOutput; }
    void setDisableOutput(bool disable) { m_disableOutput = disable; }

private:
    bool m_mtMode = false;
    bool m_disableOutput = false;
};
