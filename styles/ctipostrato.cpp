/*
 * Saves and restores one layer and ties it to the window's shared libraries. Reading merges the
 * layer's material into the window's list, looks up its fill by index and kind, and turns category
 * and set names into indices. The fill libraries must therefore be filled before strata are read,
 * and win must not be null for saving or reading.
 */
#include "styles/ctipostrato.h"

#include <QDataStream>

#include "document/documento.h"
#include "core/streamio.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotassellofill.h"

namespace {

// The libraries hold different types, so the template turns an entry of each into a CTipoFill; an
// index out of range gives null.
template <typename T>
CTipoFill* entryAt(const QVector<T*>& library, int index)
{
    return index >= 0 && index < library.size() ? library[index] : nullptr;
}

// Index of name in list; appended when missing.
short indexOfName(QVector<QString>& list, const QString& name)
{
    const int found = list.indexOf(name);
    if (found >= 0)
        return short(found);
    list.append(name);
    return short(list.size() - 1);
}

} // namespace

CtipoStrato::CtipoStrato(Documento* win, QObject* parent)
    : QObject(parent)
    , win(win)
{
}

// Material and fill are shared with other, not cloned. Category and set are copied as plain
// indices, so they keep their meaning only where win's lists hold the same names at those
// positions.
CtipoStrato::CtipoStrato(CtipoStrato* other, Documento* win, QObject* parent)
    : QObject(parent)
    , nomeStrato(other->nomeStrato)
    , materialeStrato(other->materialeStrato)
    , coloreStrato(other->coloreStrato)
    , fillStrato(other->fillStrato)
    , indiceFill(other->indiceFill)
    , spessoreStrato(other->spessoreStrato)
    , codiceStrato(other->codiceStrato)
    , computazione(other->computazione)
    , categoria(other->categoria)
    , insieme(other->insieme)
    , strutturale(other->strutturale)
    , win(win)
{
}

void CtipoStrato::serialize(QDataStream& out)
{
    out << nomeStrato;
    if (materialeStrato) {
        materialeStrato->serialize(out);
    } else {
        CTipoMateriale::scriviNessunMateriale(out, win);
    }
    out << coloreStrato << spessoreStrato << codiceStrato;
    // The index is asked of the fill at saving time, for the window that saves, rather than taken
    // from indiceFill.
    if (fillStrato)
        out << qint32(fillStrato->indexFill(win)) << qint32(fillStrato->tipo());
    else
        out << qint32(0) << qint32(0);
    out << nomeCategoria() << nomeInsieme() << qint32(computazione);
    // strutturale is the live value, so it goes into entry 0 just before writing; the written list
    // thus has at least one entry.
    if (listaFlag.isEmpty())
        listaFlag.append(strutturale);
    else
        listaFlag[0] = strutturale;
    out << listaReali << listaFlag << listaTesti;
}

void CtipoStrato::deserialize(QDataStream& in)
{
    in >> nomeStrato;
    auto* material = new CTipoMateriale(Documento::oggettoDi(win));
    material->deserialize(in);
    if (in.status() != QDataStream::Ok) {
        delete material;
        return;
    }
    // This test has to come before indexOf, which could put the empty material into the library.
    if (material->eNessunMateriale()) {
        delete material;
        materialeStrato = nullptr;
    } else {
        const int index = material->indexOf(win->materiale, win->indiceMaterialiInLettura);
        materialeStrato = win->materiale.value(index);
        // If a matching entry was found, the material just read is surplus; otherwise the list
        // holds it, and deleting it would leave a dangling pointer there.
        if (materialeStrato != material)
            delete material;
        else
            win->numMateriali = win->materiale.size(); // the list took it
    }

    qint32 fillIndex = 0, fillKind = 0, kind = 0;
    QString category, set;
    if (!StreamIO::readColor(in, coloreStrato))
        return;
    in >> spessoreStrato >> codiceStrato >> fillIndex >> fillKind >> category >> set >> kind;
    // A wall lays its strata out by these thicknesses.
    if (in.status() != QDataStream::Ok
        || !StreamIO::verificaMisure(in, StreamIO::misuraValida(spessoreStrato), nomeStrato))
        return;
    // Kinds this program does not know: no fill, no computation.
    if (fillKind < undefined || fillKind > gradiente)
        fillKind = undefined;
    if (kind < kNiente || kind >= kNumTipiComputazione)
        kind = kNiente;
    setIndexFill(fillIndex, typefill(fillKind));
    ritrovaNomi(category, set);
    computazione = kind;

    // Emptied first, because a failure in one list skips those after it and would leave their old
    // entries.
    listaReali.clear();
    listaFlag.clear();
    listaTesti.clear();
    if (StreamIO::readVector(in, listaReali, 8) && StreamIO::readVector(in, listaFlag, 1))
        StreamIO::readVector(in, listaTesti, 4);
    if (in.status() == QDataStream::Ok)
        StreamIO::verificaMisure(in, StreamIO::misureValide(listaReali), nomeStrato);
    // A record without flags reads as not structural.
    strutturale = listaFlag.value(0, false);
}

// A negative index falls back to entry 0 as well, and an empty list gives an empty name.
QString CtipoStrato::nomeCategoria() const
{
    return win->listaCategorie.value(categoria, win->listaCategorie.value(0));
}

QString CtipoStrato::nomeInsieme() const
{
    return win->listaInsieme.value(insieme, win->listaInsieme.value(0));
}

void CtipoStrato::ritrovaNomi(const QString& category, const QString& set)
{
    categoria = indexOfName(win->listaCategorie, category);
    insieme = indexOfName(win->listaInsieme, set);
}

// indiceFill keeps the number even when nothing is attached: index 3 in a library of 2 leaves
// fillStrato null and indiceFill at 3.
void CtipoStrato::setIndexFill(int index, typefill kind)
{
    fillStrato = nullptr;
    indiceFill = index;
    if (index == -1)
        return;
    switch (kind) {
    case bitmap: fillStrato = entryAt(win->bitmapFill, index); break;
    case image: fillStrato = entryAt(win->bitmapImage, index); break;
    case diagonali: fillStrato = entryAt(win->diagonaleFill, index); break;
    case tassello: fillStrato = entryAt(win->tasselloFill, index); break;
    case autocad: fillStrato = entryAt(win->hatchFill, index); break;
    case gradiente: fillStrato = entryAt(win->gradienteFill, index); break;
    default: break;
    }
}
