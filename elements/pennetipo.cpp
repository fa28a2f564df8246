/*
 * Reads and writes an item's pen through a table from kind code to a pair of function pointers,
 * made by templates that cast the item to one class. leggi and scrivi take the same path: the
 * table if it covers the code, and a cast to Qt's line or shape class only for other codes. A kind
 * listed without a row thus has no pen, even if its class would pass that cast.
 */
#include "elements/pennetipo.h"

#include <QAbstractGraphicsShapeItem>
#include <QGraphicsLineItem>
#include <QPen>

#include "core/globaliunit.h"
#include "elements/ctipomeshrec.h"

namespace {

template <typename T>
QPen leggiDi(const QGraphicsItem* item)
{
    // The cast is unchecked: a row must name a class that the items of its kind really derive
    // from. pen() is the one T offers, which is why a mesh needs a row of its own.
    return static_cast<const T*>(item)->pen();
}

template <typename T>
void scriviDi(QGraphicsItem* item, const QPen& pen)
{
    static_cast<T*>(item)->setPen(pen);
}

template <typename T>
constexpr PenneTipo::Penna kDi{leggiDi<T>, scriviDi<T>};

constexpr const PenneTipo::Penna& kLinea = kDi<QGraphicsLineItem>;
constexpr const PenneTipo::Penna& kForma = kDi<QAbstractGraphicsShapeItem>;

int codice(const QGraphicsItem* item)
{
    // A plain Qt item gives a negative code: a QGraphicsLineItem has type 6, so 6 - 65536 =
    // -65530.
    return item->type() - QGraphicsItem::UserType;
}

} // namespace

const RegistroTipi<PenneTipo::Penna>& PenneTipo::righe()
{
    static const RegistroTipi<Penna> registro(
        {
            {TYPE_MESH, kDi<CTipoMeshRec>},
            {TYPE_SEGMENTI, kLinea},
            {TYPE_CAMERA, kLinea},
            {TYPE_NEARFAR, kLinea},
            {TYPE_WALL, kLinea},
            {TYPE_OPENING, kLinea},
            {TYPE_PIANI, kForma},
            {TYPE_DXFGRAPHICITEM, kForma},
            {TYPE_HANDLE, kForma},
            {TYPE_CAMERAHANDLE, kForma},
            {TYPE_HANDLEDXF, kForma},
            {TYPE_LIGHT, kForma},
            {TYPE_POLYGON, kForma},
            {TYPE_DIMENSION, kForma},
            {TYPE_CIRCLE, kForma},
            {TYPE_SECTOR, kForma},
            {TYPE_ARC, kForma},
            {TYPE_RECT, kForma},
            {TYPE_CLOUD, kForma},
            {TYPE_STAIRS, kForma},
            {TYPE_MARKER, kForma},
            {TYPE_PUNTO, kForma},
            {TYPE_INFISSO, kForma},
        },
        {TYPE_OGGETTI, TYPE_IMMAGINI, TYPE_LABEL, TYPE_TEXT, TYPE_PICT, TYPE_POLYGON_EXT, TYPE_SNAP_POINT});
    return registro;
}

bool PenneTipo::leggi(const QGraphicsItem* item, QPen& pen)
{
    if (!item)
        return false;
    const int code = codice(item);
    if (righe().copre(code)) {
        // A null row means a kind without a pen: the caller's pen is left as it was.
        const Penna* p = righe().riga(code);
        if (p)
            pen = p->leggi(item);
        return p != nullptr;
    }
    // Qt's line item is not a QAbstractGraphicsShapeItem, so both casts are needed.
    if (auto* line = dynamic_cast<const QGraphicsLineItem*>(item)) {
        pen = line->pen();
        return true;
    }
    if (auto* shape = dynamic_cast<const QAbstractGraphicsShapeItem*>(item)) {
        pen = shape->pen();
        return true;
    }
    return false;
}

void PenneTipo::scrivi(QGraphicsItem* item, const QPen& pen)
{
    if (!item)
        return;
    const int code = codice(item);
    if (righe().copre(code)) {
        if (const Penna* p = righe().riga(code))
            p->scrivi(item, pen);
    } else if (auto* line = dynamic_cast<QGraphicsLineItem*>(item)) {
        line->setPen(pen);
    } else if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item)) {
        shape->setPen(pen);
    }
}
