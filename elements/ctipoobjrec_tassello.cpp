// The object drawn as the tile of a tile fill.
#include "elements/ctipoobjrec.h"

#include "core/utility.h"

QImage CTipoObjRec::immagineTassello(Scene* scene, double offsetIniX, double offsetIniY, double offsetObjX,
                                     double offsetObjY, double scaleX, double scaleY, QPointF point)
{
    return utility::imageFromObject(this, scene, offsetIniX, offsetIniY, offsetObjX, offsetObjY, scaleX,
                                    scaleY, point);
}
