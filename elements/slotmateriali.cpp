/*
 * Gives one way to read, write and list the materials of elements whose classes name their
 * accessors differently. righe holds a table keyed by element type, with pointers to functions
 * that call each class's own getter and setter; riga finds an item's row and the other calls go
 * through it. Single reads and writes take slot numbers, while elenco follows the row's listing
 * order and leaves out flat shapes where the row asks for solids.
 */
#include "elements/slotmateriali.h"

#include <QVector>

#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"

namespace {

template <typename T>
T* as(QGraphicsItem* item)
{
    // Nothing is checked at run time: the item must be a T. Callers get here through the row of
    // the item's type, which is what makes the cast valid.
    return static_cast<T*>(item);
}

// Treads, risers, underside, sides.
CTipoMateriale* leggiScala(QGraphicsItem* item, int slot)
{
    auto* s = as<CTipoScalaRec>(item);
    switch (slot) {
    case 0: return s->getScalMat();
    case 1: return s->getScalAlzateMat();
    case 2: return s->getScalInfMat();
    case 3: return s->getScalFianchiMat();
    default: return nullptr;
    }
}

void scriviScala(QGraphicsItem* item, int slot, CTipoMateriale* m)
{
    auto* s = as<CTipoScalaRec>(item);
    switch (slot) {
    case 0: s->setScalMat(m); break;
    case 1: s->setScalAlzateMat(m); break;
    case 2: s->setScalInfMat(m); break;
    case 3: s->setScalFianchiMat(m); break;
    default: break;
    }
}

// The outer slot first; treads, risers, sides, underside.
constexpr int kOrdineApertura[] = {1, 0};
// elenco indexes this by position without a check, so it needs as many entries as the row has
// slots, each below that count. Riga keeps only the pointer, so the array must live as long as the
// table.
constexpr int kOrdineScala[] = {0, 1, 3, 2};

} // namespace

const RegistroTipi<SlotMateriali::Riga>& SlotMateriali::righe()
{
    // Built once, on the first call. The lambdas capture nothing, which lets them convert to the
    // plain function pointers Riga holds.
    static const RegistroTipi<Riga> registro(
        {
            {TYPE_WALL,
             {5, [](QGraphicsItem* i, int s) { return as<CTipoMurRec>(i)->muroMat(s); },
              [](QGraphicsItem* i, int s, CTipoMateriale* m) { as<CTipoMurRec>(i)->setMuroMat(s, m); }}},
            {TYPE_OPENING,
             {2, [](QGraphicsItem* i, int s) { return as<CTipoAperturaRec>(i)->getMateriale(s); },
              [](QGraphicsItem* i, int s, CTipoMateriale* m) { as<CTipoAperturaRec>(i)->setMateriale(s, m); },
              false, kOrdineApertura}},
            {TYPE_POLYGON,
             {3, [](QGraphicsItem* i, int s) { return as<CTipoSolSpezRec>(i)->solaioMat(s); },
              [](QGraphicsItem* i, int s, CTipoMateriale* m) { as<CTipoSolSpezRec>(i)->setSolaioMat(s, m); },
              true}},
            {TYPE_CIRCLE,
             {1, [](QGraphicsItem* i, int) { return as<CTipoEllisseRec>(i)->materiale(); },
              [](QGraphicsItem* i, int, CTipoMateriale* m) { as<CTipoEllisseRec>(i)->setMateriale(m); }, true}},
            {TYPE_RECT,
             {1, [](QGraphicsItem* i, int) { return as<CTipoRetRec>(i)->materiale(); },
              [](QGraphicsItem* i, int, CTipoMateriale* m) { as<CTipoRetRec>(i)->setMateriale(m); }, true}},
            {TYPE_STAIRS, {4, leggiScala, scriviScala, false, kOrdineScala}},
            {TYPE_MESH,
             {1, [](QGraphicsItem* i, int) { return as<CTipoMeshRec>(i)->materiale(); },
              [](QGraphicsItem* i, int, CTipoMateriale* m) { as<CTipoMeshRec>(i)->setMateriale(m); }}},
        },
        // Objects, sheets and drawings hold theirs in their children; the
        // frames in their objects; the rest have none.
        {TYPE_PIANI,      TYPE_OGGETTI,     TYPE_IMMAGINI, TYPE_SEGMENTI,    TYPE_LABEL,  TYPE_HANDLE,
         TYPE_ARC,        TYPE_SECTOR,      TYPE_POLYGON_EXT, TYPE_TEXT,     TYPE_DIMENSION, TYPE_MARKER,
         TYPE_SNAP_POINT, TYPE_CAMERA,      TYPE_PICT,     TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT,
         TYPE_PUNTO,      TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF, TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}

const SlotMateriali::Riga* SlotMateriali::riga(const QGraphicsItem* item)
{
    // Item types count from QGraphicsItem::UserType while the table is keyed by the bare TYPE_
    // codes, hence the subtraction.
    return item ? righe().riga(item->type() - QGraphicsItem::UserType) : nullptr;
}

QVector<CTipoMateriale*> SlotMateriali::elenco(QGraphicsItem* item)
{
    QVector<CTipoMateriale*> materials;
    const Riga* r = riga(item);
    if (!r)
        return materials;
    // Only the list looks at soloSolido: numero, leggi and scrivi still reach the slots of a flat
    // rectangle.
    if (r->soloSolido) {
        auto* element = dynamic_cast<CTipiElementi*>(item);
        if (!element || element->tipo3D() == dueDim)
            return materials;
    }
    // For stairs, positions 0 to 3 read slots 0, 1, 3, 2, so the sides come before the underside.
    // Whatever leggi returns is appended, repeats included.
    for (int i = 0; i < r->numero; ++i)
        materials.append(r->leggi(item, r->ordineElenco ? r->ordineElenco[i] : i));
    return materials;
}

int SlotMateriali::numero(const QGraphicsItem* item)
{
    const Riga* r = riga(item);
    return r ? r->numero : 0;
}

CTipoMateriale* SlotMateriali::leggi(QGraphicsItem* item, int slot)
{
    const Riga* r = riga(item);
    // The range is checked here because the wall, opening and polygon rows hand the slot on as it
    // is, and the one-slot rows ignore it.
    return r && slot >= 0 && slot < r->numero ? r->leggi(item, slot) : nullptr;
}

void SlotMateriali::scrivi(QGraphicsItem* item, int slot, CTipoMateriale* material)
{
    const Riga* r = riga(item);
    if (r && slot >= 0 && slot < r->numero)
        r->scrivi(item, slot, material);
}
