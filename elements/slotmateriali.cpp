#include "elements/slotmateriali.h"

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

const SlotMateriali::Riga kRighe[] = {
    {TYPE_WALL, 5, [](QGraphicsItem* i, int s) { return as<CTipoMurRec>(i)->muroMat(s); },
     [](QGraphicsItem* i, int s, CTipoMateriale* m) { as<CTipoMurRec>(i)->setMuroMat(s, m); }},
    {TYPE_OPENING, 2, [](QGraphicsItem* i, int s) { return as<CTipoAperturaRec>(i)->getMateriale(s); },
     [](QGraphicsItem* i, int s, CTipoMateriale* m) { as<CTipoAperturaRec>(i)->setMateriale(s, m); }},
    {TYPE_POLYGON, 3, [](QGraphicsItem* i, int s) { return as<CTipoSolSpezRec>(i)->solaioMat(s); },
     [](QGraphicsItem* i, int s, CTipoMateriale* m) { as<CTipoSolSpezRec>(i)->setSolaioMat(s, m); }},
    {TYPE_CIRCLE, 1, [](QGraphicsItem* i, int) { return as<CTipoEllisseRec>(i)->materiale(); },
     [](QGraphicsItem* i, int, CTipoMateriale* m) { as<CTipoEllisseRec>(i)->setMateriale(m); }},
    {TYPE_RECT, 1, [](QGraphicsItem* i, int) { return as<CTipoRetRec>(i)->materiale(); },
     [](QGraphicsItem* i, int, CTipoMateriale* m) { as<CTipoRetRec>(i)->setMateriale(m); }},
    {TYPE_STAIRS, 4, leggiScala, scriviScala},
    {TYPE_MESH, 1, [](QGraphicsItem* i, int) { return as<CTipoMeshRec>(i)->materiale(); },
     [](QGraphicsItem* i, int, CTipoMateriale* m) { as<CTipoMeshRec>(i)->setMateriale(m); }},
};

} // namespace

const SlotMateriali::Riga* SlotMateriali::riga(const QGraphicsItem* item)
{
    if (!item)
        return nullptr;
    const int code = item->type() - QGraphicsItem::UserType;
    for (const Riga& r : kRighe) {
        if (r.tipo == code)
            return &r;
    }
    return nullptr;
}

int SlotMateriali::numero(const QGraphicsItem* item)
{
    const Riga* r = riga(item);
    return r ? r->numero : 0;
}

CTipoMateriale* SlotMateriali::leggi(QGraphicsItem* item, int slot)
{
    const Riga* r = riga(item);
    return r && slot >= 0 && slot < r->numero ? r->leggi(item, slot) : nullptr;
}

void SlotMateriali::scrivi(QGraphicsItem* item, int slot, CTipoMateriale* material)
{
    const Riga* r = riga(item);
    if (r && slot >= 0 && slot < r->numero)
        r->scrivi(item, slot, material);
}
