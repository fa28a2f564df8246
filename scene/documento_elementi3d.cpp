// The elements a 3D model is made of, for the hidden-line model: what the
// 3D view would build from a list of plan items.
#include "document/documento.h"

#include "elements/corpilineenascoste.h"

QList<QGraphicsItem*> Documento::get3DElementFromList(const QList<QGraphicsItem*>& items) const
{
    return CorpiLineeNascoste::di(items);
}
