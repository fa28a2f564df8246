/*
 * Builds the table that turns an object's level in its holder into a level above 0, keyed by the
 * holder's type. A row pairs two functions, one counting the floor's level and one leaving it out;
 * the second list names types given no row.
 */
#include "elements/livellicontenitore.h"

#include "core/globaliunit.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"

namespace {

// Fits holders that add nothing but a floor's level: with that left out, own is all that remains.
qreal propria(QGraphicsItem*, qreal own)
{
    return own;
}

} // namespace

const RegistroTipi<LivelliContenitore::Riga>& LivelliContenitore::righe()
{
    static const RegistroTipi<Riga> registro(
        {
            {TYPE_PIANI,
             {[](QGraphicsItem* holder, qreal own) {
                  // The cast holds only because the row is chosen by the holder's type. A floor at
                  // 300 with own 90 gives 390, and propria gives 90.
                  return static_cast<CTipoLucRec*>(holder)->getQuotaLuc() + own;
              },
              propria}},
            {TYPE_INFISSO,
             {[](QGraphicsItem* holder, qreal own) {
                  // A frame whose holder has no floor counts from 0.
                  CTipoLucRec* floor = CTipoObjRec::getLayer(holder);
                  return (floor ? floor->getQuotaLuc() : 0) + own;
              },
              propria}},
            {TYPE_OGGETTI,
             {[](QGraphicsItem* holder, qreal own) {
                  return own + static_cast<CTipoObjRec*>(holder)->getAbsoluteQuote();
              },
              [](QGraphicsItem* holder, qreal own) {
                  return own + static_cast<CTipoObjRec*>(holder)->getAbsoluteQuoteNoLayer();
              }}},
        },
        {TYPE_SEGMENTI,   TYPE_WALL,         TYPE_POLYGON, TYPE_IMMAGINI, TYPE_LABEL,       TYPE_HANDLE,
         TYPE_CIRCLE,     TYPE_ARC,          TYPE_SECTOR,  TYPE_POLYGON_EXT, TYPE_TEXT,     TYPE_DIMENSION,
         TYPE_MARKER,     TYPE_SNAP_POINT,   TYPE_CAMERA,  TYPE_RECT,     TYPE_STAIRS,      TYPE_MESH,
         TYPE_PICT,       TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT,    TYPE_OPENING,     TYPE_PUNTO,
         TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF, TYPE_CLOUD});
    return registro;
}
