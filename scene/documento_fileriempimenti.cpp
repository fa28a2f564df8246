// The document's fill library in and out: its six tables written and read
// back (merged on a library object's opening), and the start-up fills from
// the settings file, or built in when it cannot be read. A tile reads its
// drawing into a library object.
#include "document/documento.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QHash>
#include <type_traits>

#include "core/cartelleimpostazioni.h"
#include "core/streamio.h"
#include "core/utility.h"
#include "document/finestradocumento.h"
#include "elements/ctipoobjrec.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"

namespace {

// Series numbers start here: a smaller first number is no series.
constexpr qint32 kSerieRiempimentiMinima = 100;

// Hatch patterns follow the other five libraries from this series on.
constexpr int kSerieHatch = 108;
// Smallest fill record: version, empty name, plain brush, style.
constexpr qint64 kFillBytes = 4 + 4 + 1 + 11 + 4;

template <typename T>
void writeLibrary(QDataStream& out, const QVector<T*>& library, const QVector<int>& used, bool subset)
{
    if (!subset) {
        out << qint32(library.size());
        for (T* fill : library)
            fill->serialize(out);
        return;
    }
    out << qint32(used.size());
    for (int index : used) {
        // The caller lists only valid indices; a stale one must not crash.
        if (index < 0 || index >= library.size()) {
            out.setStatus(QDataStream::WriteFailed);
            return;
        }
        library[index]->serialize(out);
    }
}

// A fill read and not kept; a tile's object goes with it, since no one
// else knows it.
template <typename T>
void discard(T* fill)
{
    if constexpr (std::is_same<T, CTipoTasselloFill>::value)
        delete fill->oggetto;
    delete fill;
}

// A fill to read into; a tile reads its drawing into a library object.
template <typename T>
T* nuovoRiempimento(QObject* window)
{
    if constexpr (std::is_same<T, CTipoTasselloFill>::value)
        return new T(window, &CTipoObjRec::nuovoTassello);
    else
        return new T(window);
}

template <typename T>
bool readLibrary(QDataStream& in, QObject* window, QVector<T*>& library, QVector<int>& used, bool merge)
{
    qint32 n = 0;
    if (!StreamIO::readCount(in, n, kFillBytes))
        return false;
    // Replaced fills stay children of the window: elements may point to them.
    if (!merge)
        library.clear();
    // Candidates of a merge by a hash of what equal fills share.
    QHash<uint, QVector<int>> candidates;
    if (merge) {
        for (int k = 0; k < library.size(); ++k)
            candidates[library[k]->chiaveUnione()].append(k);
    }
    for (qint32 i = 0; i < n; ++i) {
        T* fill = nuovoRiempimento<T>(window);
        fill->deserialize(in);
        if (in.status() != QDataStream::Ok) {
            discard(fill);
            return false;
        }
        if (!merge) {
            library.append(fill);
            continue;
        }
        // The last equal entry, as the walk over the library found it.
        QVector<int>& bucket = candidates[fill->chiaveUnione()];
        int match = -1;
        for (int j = bucket.size() - 1; j >= 0 && match < 0; --j) {
            if (*fill == *library[bucket.at(j)])
                match = bucket.at(j);
        }
        if (match >= 0) {
            discard(fill);
            used.append(match);
        } else {
            bucket.append(library.size());
            used.append(library.size());
            library.append(fill);
        }
    }
    return true;
}

template <typename T>
void libera(QVector<T*>& list)
{
    qDeleteAll(list);
    list.clear();
}

void liberaRiempimenti(Documento& document)
{
    libera(document.bitmapFill);
    libera(document.bitmapImage);
    libera(document.diagonaleFill);
    for (CTipoTasselloFill* tile : qAsConst(document.tasselloFill)) {
        if (tile) {
            delete tile->oggetto;
            tile->oggetto = nullptr;
        }
    }
    libera(document.tasselloFill);
    libera(document.gradienteFill);
    libera(document.hatchFill);
}

} // namespace

void Documento::fillsSerialize(QDataStream& stream)
{
    const bool subset = salvaApriOggetto;
    writeLibrary(stream, bitmapFill, riempimentiBitMap, subset);
    writeLibrary(stream, bitmapImage, riempimentiImage, subset);
    writeLibrary(stream, diagonaleFill, riempimentiDiagonale, subset);
    writeLibrary(stream, tasselloFill, riempimentiTassello, subset);
    writeLibrary(stream, gradienteFill, riempimentiGradiente, subset);
    writeLibrary(stream, hatchFill, riempimentiAutocad, subset);
}

void Documento::fillsDeserialize(QDataStream& stream)
{
    const bool merge = salvaApriOggetto;
    if (!readLibrary(stream, oggetto(), bitmapFill, riempimentiBitMap, merge)
        || !readLibrary(stream, oggetto(), bitmapImage, riempimentiImage, merge)
        || !readLibrary(stream, oggetto(), diagonaleFill, riempimentiDiagonale, merge)
        || !readLibrary(stream, oggetto(), tasselloFill, riempimentiTassello, merge)
        || !readLibrary(stream, oggetto(), gradienteFill, riempimentiGradiente, merge))
        return;
    if (fileVersion() < kSerieHatch || (!merge && stream.atEnd()))
        return;
    readLibrary(stream, oggetto(), hatchFill, riempimentiAutocad, merge);
}

bool Documento::leggiFileRiempimenti(QFile& file)
{
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    // The file's date tells whether a series leads it, never its content.
    qint32 serie = CartelleImpostazioni::kSerieSenzaSerie;
    if (CartelleImpostazioni::portaSerie(CartelleImpostazioni::annoModifica(file.fileName())))
        in >> serie;
    if (in.status() != QDataStream::Ok || serie < kSerieRiempimentiMinima)
        return false;
    setFileVersion(serie);
    fillsDeserialize(in);
    return in.status() == QDataStream::Ok;
}

void Documento::leggiRiempimentiDefault()
{
    QFile file(CartelleImpostazioni::lookupB(LINGUAGGIO_SAVE, FILLS_SAVE));
    if (file.open(QIODevice::ReadOnly)) {
        if (leggiFileRiempimenti(file)) {
            finestra()->aggiustaMenu(m_statoSelezione);
            return;
        }
        utility::alertMessage(QCoreApplication::translate(
            "MainWindow", "File riempimenti di default incompatibili.\nCancella dalle preferenze i "
                          "riempimenti di default e fai ripartire il programma"));
        // Nothing holds the fills of a file read at start: the built-ins
        // take their place whole.
        liberaRiempimenti(*this);
    }
    creamenuRiempimenti();
    riempimentiDiagonali();
    riempimentiHatch();
}
