// The fill-list block: the six fill libraries in documents, floor files,
// library objects, clipboard copies and the fills settings file.

#include "app/mainwindow.h"

#include <QDataStream>

#include <type_traits>

#include "elements/ctipoobjrec.h"
#include "io/cserialize.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"

namespace {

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

template <typename T>
bool readLibrary(QDataStream& in, MainWindow* window, QVector<T*>& library, QVector<int>& used, bool merge)
{
    qint32 n = 0;
    if (!CSerialize::readCount(in, n, kFillBytes))
        return false;
    // Replaced fills stay children of the window: elements may point to them.
    if (!merge)
        library.clear();
    for (qint32 i = 0; i < n; ++i) {
        auto* fill = new T(window);
        fill->deserialize(in);
        if (in.status() != QDataStream::Ok) {
            discard(fill);
            return false;
        }
        if (!merge) {
            library.append(fill);
            continue;
        }
        int match = -1;
        for (int k = 0; k < library.size(); ++k) {
            if (*fill == *library[k])
                match = k;
        }
        if (match >= 0) {
            discard(fill);
            used.append(match);
        } else {
            used.append(library.size());
            library.append(fill);
        }
    }
    return true;
}

} // namespace

void MainWindow::fillsSerialize(QDataStream& stream)
{
    const bool subset = salvaApriOggetto;
    writeLibrary(stream, bitmapFill, riempimentiBitMap, subset);
    writeLibrary(stream, bitmapImage, riempimentiImage, subset);
    writeLibrary(stream, diagonaleFill, riempimentiDiagonale, subset);
    writeLibrary(stream, tasselloFill, riempimentiTassello, subset);
    writeLibrary(stream, gradienteFill, riempimentiGradiente, subset);
    writeLibrary(stream, hatchFill, riempimentiAutocad, subset);
}

void MainWindow::fillsDeserialize(QDataStream& stream)
{
    const bool merge = salvaApriOggetto;
    if (!readLibrary(stream, this, bitmapFill, riempimentiBitMap, merge)
        || !readLibrary(stream, this, bitmapImage, riempimentiImage, merge)
        || !readLibrary(stream, this, diagonaleFill, riempimentiDiagonale, merge)
        || !readLibrary(stream, this, tasselloFill, riempimentiTassello, merge)
        || !readLibrary(stream, this, gradienteFill, riempimentiGradiente, merge))
        return;
    if (fileVersion() < kSerieHatch || (!merge && stream.atEnd()))
        return;
    readLibrary(stream, this, hatchFill, riempimentiAutocad, merge);
}
