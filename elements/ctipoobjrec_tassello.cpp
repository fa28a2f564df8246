// The object drawn as the tile of a tile fill.
#include "elements/ctipoobjrec.h"

#include "document/scenadocumento.h"

QImage CTipoObjRec::immagineTassello(ScenaDocumento* scene, double offsetIniX, double offsetIniY,
                                     double offsetObjX, double offsetObjY, double scaleX, double scaleY,
                                     QPointF point)
{
    if (!scene)
        return QImage();
    return scene->immagineOggetto(this, offsetIniX, offsetIniY, offsetObjX, offsetObjY, scaleX, scaleY,
                                  point);
}
