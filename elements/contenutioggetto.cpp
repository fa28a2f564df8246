/*
 * Answers two questions about an element held by a library object: whether it makes faces and
 * whether it spans the frame. Both answers come from one table row found by the item's type, and a
 * null item or a kind without a row answers no to both.
 */
#include "elements/contenutioggetto.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"

namespace {

const ContenutiOggetto::Riga* rigaDi(const QGraphicsItem* item)
{
    return item ? ContenutiOggetto::righe().riga(item->type() - QGraphicsItem::UserType) : nullptr;
}

} // namespace

const RegistroTipi<ContenutiOggetto::Riga>& ContenutiOggetto::righe()
{
    using C = Cornice;
    // The two columns are independent: a sector makes faces but never widens the frame, while a
    // point widens the frame and makes no faces.
    static const RegistroTipi<Riga> registro(
        {
            {TYPE_OGGETTI, {true, C::Sempre}},
            {TYPE_SEGMENTI, {true, C::Sempre}},
            {TYPE_POLYGON, {true, C::Sempre}},
            {TYPE_ARC, {true, C::Sempre}},
            {TYPE_CIRCLE, {true, C::Sempre}},
            {TYPE_SECTOR, {true, C::No}},
            {TYPE_IMMAGINI, {true, C::NelleProprie}},
            {TYPE_TEXT, {true, C::Sempre}},
            {TYPE_DIMENSION, {true, C::NelleProprie}},
            {TYPE_RECT, {true, C::Sempre}},
            {TYPE_STAIRS, {true, C::Sempre}},
            {TYPE_MESH, {true, C::Sempre}},
            {TYPE_WALL, {true, C::Sempre}},
            {TYPE_OPENING, {true, C::No}},
            {TYPE_PUNTO, {false, C::Sempre}},
        },
        {TYPE_PIANI, TYPE_LABEL, TYPE_HANDLE, TYPE_POLYGON_EXT, TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA,
         TYPE_PICT, TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT, TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF,
         TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}

bool ContenutiOggetto::faFacce(const QGraphicsItem* item)
{
    const Riga* riga = rigaDi(item);
    return riga && riga->facce;
}

bool ContenutiOggetto::faCornice(const QGraphicsItem* item, bool own)
{
    const Riga* riga = rigaDi(item);
    // With own false, only Sempre counts. An image therefore spans the frame when own is true and
    // is left out when it is false, while a wall counts in both cases.
    return riga && (riga->cornice == Cornice::Sempre || (own && riga->cornice == Cornice::NelleProprie));
}
