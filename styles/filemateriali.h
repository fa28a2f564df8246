#pragma once

#include <QString>
#include <QVector>

class CTipoMateriale;
class Documento;
class QDataStream;
class QIODevice;
class QObject;

// The material library's own files: the ".mats" exchange files (a count,
// then that many material records) and the default-materials file
// "materials3.vltcfg" (the library's count with its empty slot 0, then
// slots 1 on). Readers keep what they read aside and hand it over only
// when the whole file was read.
class FileMateriali
{
public:
    FileMateriali() = delete;

    // Smallest material record: series, three colours, empty name, two
    // coefficients and the texture flag.
    static constexpr qint64 kMaterialeBytes = 4 + 3 * 11 + 4 + 2 * 8 + 1;

    // count records read into materials made with parent; on damage none is
    // kept and the answer is false.
    static bool leggiRecord(QDataStream& in, qint32 count, QObject* parent, QVector<CTipoMateriale*>& read);
    // A ".mats" file: its count (capped by the bytes left) and records.
    static bool leggiMats(QIODevice& device, QObject* parent, QVector<CTipoMateriale*>& read);
    // A ".mats" file's whole content.
    static void scriviMats(QDataStream& out, const QVector<CTipoMateriale*>& materials);

    // The default-materials file's content: library count, then slots 1 on.
    static void scriviDefault(QDataStream& out, const QVector<CTipoMateriale*>& library);
    // Its records (slot 0 left out), each a copy of the material read.
    static bool leggiDefault(QDataStream& in, QObject* parent, QVector<CTipoMateriale*>& read);

    // What the chain of default files gave.
    struct Lettura
    {
        // Slots 1 on, made with the document's window as parent.
        QVector<CTipoMateriale*> materiali;
        // Some default file of the chain could be opened.
        bool aperto = false;
        // The default file itself was refused: nothing of it was kept.
        bool rifiutato = false;
        // Why a file was refused (the shipped extras too), for the user.
        QString errore;
    };
    // The user's default file, else an older one with the shipped extras
    // after it, else the shipped defaults.
    static Lettura leggiCatena(Documento& document);
    // The library into the user's language folder, written whole or not at
    // all; false with the reason in error.
    static bool salvaDefault(Documento& document, QString* error);
};
