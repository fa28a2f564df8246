/*
 * Tells, by kind, how a selected element enters the list of the selection: a mode and an optional
 * test that leaves the element out. The tests look at the item's parent or at the request, and di
 * turns an item into its row.
 */
#include "scene/elencoselezione.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"

namespace {

bool isType(const QGraphicsItem* item, int code)
{
    // Null answers false, so an item without a parent passes the tests on the parent and is not
    // left out by them.
    return item && item->type() == QGraphicsItem::UserType + code;
}

// The plan camera's near and far lines are its own parts.
bool lineaDellaCamera(const QGraphicsItem* item, const ElencoSelezione::Richiesta&)
{
    return isType(item->parentItem(), TYPE_CAMERA);
}

// A polygon inside a polygon is a hole of it.
bool foro(const QGraphicsItem* item, const ElencoSelezione::Richiesta&)
{
    return isType(item->parentItem(), TYPE_POLYGON);
}

bool aperturaNonChiesta(const QGraphicsItem*, const ElencoSelezione::Richiesta& richiesta)
{
    return !richiesta.ancheAperture;
}

bool puntoSovrapposto(const QGraphicsItem* item, const ElencoSelezione::Richiesta& richiesta)
{
    // Without a window there is no overlay layer to compare with, and the point is kept.
    return richiesta.win && item->parentItem() == richiesta.win->overlayLayer;
}

} // namespace

const RegistroTipi<ElencoSelezione>& ElencoSelezione::tipi()
{
    static const RegistroTipi<ElencoSelezione> registro(
        {
            {TYPE_PIANI, {Sempre, nullptr}},
            {TYPE_HANDLE, {Maniglia, nullptr}},
            {TYPE_SEGMENTI, {PerTratto, lineaDellaCamera}},
            {TYPE_POLYGON, {PerTratto, foro}},
            {TYPE_OPENING, {PerTratto, aperturaNonChiesta}},
            {TYPE_PUNTO, {PerTratto, puntoSovrapposto}},
        },
        {TYPE_OGGETTI, TYPE_IMMAGINI, TYPE_LABEL, TYPE_CIRCLE, TYPE_ARC, TYPE_SECTOR, TYPE_POLYGON_EXT,
         TYPE_TEXT, TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA, TYPE_RECT, TYPE_STAIRS,
         TYPE_MESH, TYPE_PICT, TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT, TYPE_WALL, TYPE_DXFGRAPHICITEM,
         TYPE_HANDLEDXF, TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}

const ElencoSelezione& ElencoSelezione::di(const QGraphicsItem* item)
{
    // Static because di returns a reference; its defaults are PerTratto and no test.
    static const ElencoSelezione semplice;
    const ElencoSelezione* riga = item ? tipi().riga(item->type() - QGraphicsItem::UserType) : nullptr;
    // Null items and kinds without a row share the plain one, so the result can be used unchecked.
    return riga ? *riga : semplice;
}
