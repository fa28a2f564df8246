#pragma once

#include <QString>

class CTipoTasselloFill;
class Documento;
class QIODevice;

// Single tiles exchanged as ".tile" files: the document series the record
// was written under, then the tile's own record.
class FileTassello
{
public:
    FileTassello() = delete;

    // The tile written whole through a save file: false, with the reason in
    // error, when the file was left as it was.
    static bool salva(Documento& document, CTipoTasselloFill& tile, const QString& path, QString* error);
    // A new tile of the document (not yet in its list) read from device;
    // null, with the reason in error, for a file of another kind or one that
    // is damaged, which then leaves nothing behind. The document's file
    // series is 123 afterwards.
    static CTipoTasselloFill* leggi(Documento& document, QIODevice& device, QString* error);
};
