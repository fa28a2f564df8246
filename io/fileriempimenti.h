#pragma once

#include <QString>

class Documento;
class QIODevice;

// The fill library's own files: the defaults "fills2.vltcfg" written from
// the document's six lists, and the ".fills" exchange files added to them.
class FileRiempimenti
{
public:
    FileRiempimenti() = delete;

    // Smallest fill record: version, empty name, plain brush, style.
    static constexpr qint64 kFillBytes = 4 + 4 + 1 + 11 + 4;

    // "fills2.vltcfg" written whole into the user's language folder:
    // false, with the reason in error, when nothing was written.
    static bool salvaDefault(Documento& document, QString* error);
    // The fills of a ".fills" file appended at the ends of their lists;
    // the file's modification year tells whether a series leads it. A
    // damaged file adds nothing and answers false. The document's file
    // series is 123 afterwards.
    static bool importaFills(Documento& document, QIODevice& device, int modifiedYear);
};
