/*
 * Saves the document's six fill lists as the user's defaults and appends the fills of an exchange
 * file to those lists. An import first settles which series the file has, then reads one count and
 * its records per kind into local lists. The document's lists grow after all six have read well;
 * otherwise the local ones are deleted. Both directions change document state for the duration of
 * the call, the subset flag or the file series, and set it again before returning.
 */
#include "io/fileriempimenti.h"

#include <type_traits>

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/streamio.h"
#include "document/documento.h"
#include "elements/ctipoobjrec.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/ordiniriempimenti.h"

namespace {

// Series numbers start here; a smaller first number is an older file's count.
constexpr qint32 kSerieMinima = 100;

template <typename T>
T* nuovo(QObject* window)
{
    // The tile constructor takes an extra argument, so the choice is made at compile time and the
    // other branch is never instantiated for T.
    if constexpr (std::is_same<T, CTipoTasselloFill>::value)
        return new T(window, &CTipoObjRec::nuovoTassello);
    else
        return new T(window);
}

// A tile's drawing goes with a tile no list took.
template <typename T>
void scarta(QVector<T*>& read)
{
    for (T* fill : read) {
        if constexpr (std::is_same<T, CTipoTasselloFill>::value)
            delete fill->oggetto;
        delete fill;
    }
    read.clear();
}

// The records of one list, kept aside until the whole file has been read.
template <typename T>
bool leggiElenco(QDataStream& in, QObject* window, qint32 n, QVector<T*>& read)
{
    for (qint32 i = 0; i < n; ++i) {
        T* fill = nuovo<T>(window);
        fill->deserialize(in);
        // Appended before the status check, so a half-read record is also in the list that scarta
        // frees.
        read.append(fill);
        if (in.status() != QDataStream::Ok)
            return false;
    }
    return true;
}

} // namespace

bool FileRiempimenti::salvaDefault(Documento& document, QString* error)
{
    const QString path = CartelleImpostazioni::fileUtenteLingua(document.LINGUAGGIO_SAVE, FILLS_SAVE);
    if (path.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("FileRiempimenti", "cartella della lingua non valida");
        return false;
    }
    // All six lists, never the subset of a floor file.
    const bool subset = document.salvaApriOggetto;
    // The flag must stay false while the callback runs fillsSerialize; the caller's value comes
    // back whether or not the write succeeds.
    document.salvaApriOggetto = false;
    const bool ok = CartelleImpostazioni::scrivi(
        path,
        [&document](QDataStream& out) {
            out << qint32(serieDocumento);
            document.fillsSerialize(out);
        },
        error);
    document.salvaApriOggetto = subset;
    return ok;
}

bool FileRiempimenti::importaFills(Documento& document, QIODevice& device, int modifiedYear)
{
    QDataStream in(&device);
    qint32 serie = CartelleImpostazioni::kSerieSenzaSerie;
    qint32 first = 0;
    bool older = !CartelleImpostazioni::portaSerie(modifiedYear);
    bool countRead = false;
    if (!older) {
        in >> first;
        // A leading 123 is taken as the series, while a leading 7 is already the first list's
        // count and is kept for conta to hand out once.
        if (first >= kSerieMinima) {
            serie = first;
        } else {
            older = true;
            countRead = true;
        }
    }
    // Set before any record is read, because the records are read by the rules of the document's
    // current file series.
    document.setFileVersion(serie);
    QVector<CTipoFillBitmap*> bitmaps;
    QVector<CTipoFillImage*> images;
    QVector<CTipoHatchRecFill*> hatches;
    QVector<CTipoDiagonaleFill*> diagonals;
    QVector<CTipoTasselloFill*> tiles;
    QVector<CTipoGradienteFill*> gradients;
    // Every count is capped by the bytes left, the older file's first too.
    const auto conta = [&](qint32& n) {
        if (!countRead)
            return StreamIO::readCount(in, n, kFillBytes);
        countRead = false;
        n = first;
        // Dividing avoids an overflow in n times the record size, and n == 0 is let through before
        // the division. With 24 bytes per record and 240 left, 10 passes and 11 fails, as 240 / 11
        // gives 21.
        return in.status() == QDataStream::Ok && n >= 0
               && (n == 0 || (device.bytesAvailable()) / n >= kFillBytes);
    };
    QObject* window = document.oggetto();
    bool ok = in.status() == QDataStream::Ok;
    // Nothing in the file names the kind of a list, so the order of kFileFills alone decides which
    // type reads it.
    for (typefill kind : OrdiniRiempimenti::kFileFills) {
        qint32 n = 0;
        if (!ok || !(ok = conta(n)))
            break;
        switch (kind) {
        case bitmap: ok = leggiElenco(in, window, n, bitmaps); break;
        case image: ok = leggiElenco(in, window, n, images); break;
        case autocad: ok = leggiElenco(in, window, n, hatches); break;
        case diagonali: ok = leggiElenco(in, window, n, diagonals); break;
        case tassello: ok = leggiElenco(in, window, n, tiles); break;
        case gradiente: ok = leggiElenco(in, window, n, gradients); break;
        default: break;
        }
    }
    document.setFileVersion(serieDocumento);
    if (!ok) {
        scarta(bitmaps);
        scarta(images);
        scarta(hatches);
        scarta(diagonals);
        scarta(tiles);
        scarta(gradients);
        return false;
    }
    // The document's lists take over the pointers here. Appending at the end keeps the positions
    // of the fills already there.
    document.bitmapFill += bitmaps;
    document.bitmapImage += images;
    document.hatchFill += hatches;
    document.diagonaleFill += diagonals;
    document.tasselloFill += tiles;
    document.gradienteFill += gradients;
    return true;
}
