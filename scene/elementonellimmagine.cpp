/*
 * Decides which items go into an image and finishes their copies, both from one table keyed by
 * kind code. A kind is in when it has a row; the row's function, which may be null, is the extra
 * work on the copy.
 */
#include "scene/elementonellimmagine.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "elements/ctipielementi.h"

namespace {

int codice(const QGraphicsItem* item)
{
    // The table is keyed by the kind code alone, while type() answers the code added to UserType.
    return item->type() - QGraphicsItem::UserType;
}

// A dimension's copy shows its measure only through labels of its own.
void etichette(QGraphicsItem* copy)
{
    if (CTipiElementi* element = CTipiElementi::di(copy))
        element->addLabels();
}

} // namespace

const RegistroTipi<ElementoNellImmagine::Copiato>& ElementoNellImmagine::tipi()
{
    static const RegistroTipi<Copiato> registro(
        {
            {TYPE_PIANI, nullptr},    {TYPE_OGGETTI, nullptr},        {TYPE_IMMAGINI, nullptr},
            {TYPE_SEGMENTI, nullptr}, {TYPE_POLYGON, nullptr},        {TYPE_CIRCLE, nullptr},
            {TYPE_ARC, nullptr},      {TYPE_SECTOR, nullptr},         {TYPE_POLYGON_EXT, nullptr},
            {TYPE_TEXT, nullptr},     {TYPE_DIMENSION, etichette},    {TYPE_SNAP_POINT, nullptr},
            {TYPE_CAMERA, nullptr},   {TYPE_RECT, nullptr},           {TYPE_STAIRS, nullptr},
            {TYPE_MESH, nullptr},     {TYPE_PICT, nullptr},           {TYPE_CAMERAHANDLE, nullptr},
            {TYPE_NEARFAR, nullptr},  {TYPE_LIGHT, nullptr},          {TYPE_WALL, nullptr},
            {TYPE_PUNTO, nullptr},    {TYPE_DXFGRAPHICITEM, nullptr}, {TYPE_HANDLEDXF, nullptr},
            {TYPE_INFISSO, nullptr},  {TYPE_CLOUD, nullptr},
        },
        {TYPE_HANDLE, TYPE_MARKER, TYPE_LABEL, TYPE_OPENING});
    return registro;
}

bool ElementoNellImmagine::entra(QGraphicsItem* item)
{
    CTipiElementi* element = CTipiElementi::di(item);
    if (!element || element->deleted())
        return false;
    // An element of a kind the registry does not know goes in as well.
    const int code = codice(item);
    // A row holding null still counts as a row: TYPE_WALL goes in, while TYPE_HANDLE is covered
    // without a row and stays out.
    return !tipi().copre(code) || tipi().riga(code);
}

void ElementoNellImmagine::copiato(QGraphicsItem* copy)
{
    const Copiato* copiato = tipi().riga(codice(copy));
    // Null at either level, no row or a row without a function, leaves the copy as it is.
    if (copiato && *copiato)
        (*copiato)(copy);
}
