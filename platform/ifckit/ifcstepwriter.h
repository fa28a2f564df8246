#pragma once

#include <QByteArray>
#include <QString>

class OdIfcFile;
class QIODevice;

// The exchange structure (ISO 10303-21) of a file: its HEADER and its
// instances #1... in the order the model holds them.
class IfcStepWriter
{
public:
    // Throws OdError, naming instance and attribute, on an unset mandatory
    // attribute, a real that is not finite, an empty mandatory list or a
    // GlobalId given twice; what was written by then is to be thrown away.
    // False when the device refused the bytes.
    static bool write(const OdIfcFile& file, const QString& fileName, QIODevice& out);

    // The shortest digits that read back to the same double, with a point.
    static QByteArray real(double value);
    // Quoted, with '' and \\, and \X2\ or \X4\ for what is not printable ASCII.
    static QByteArray string(const QString& text);
};
