// The elements a 3D model is made of, for the hidden-line model: what the
// 3D view would build from a list of plan items.
#include "document/documento.h"

#include <QGraphicsItem>

#include "elements/corpilineenascoste.h"
#include "elements/ctipielementi.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoobjrec.h"

namespace {

bool vivo(QGraphicsItem* item)
{
    const CTipiElementi* element = CTipiElementi::di(item);
    return element && !element->deleted();
}

void raccogli(const QList<QGraphicsItem*>& items, QList<QGraphicsItem*>& out)
{
    for (QGraphicsItem* item : items) {
        if (!item || !vivo(item))
            continue;
        const CorpiLineeNascoste::Corpo* corpo = CorpiLineeNascoste::righe().riga(item->type() - QGraphicsItem::UserType);
        if (!corpo)
            continue;
        switch (*corpo) {
        case CorpiLineeNascoste::Corpo::Oggetto:
            if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(item); object && object->visible3D())
                raccogli(item->childItems(), out);
            break;
        case CorpiLineeNascoste::Corpo::Contenitore:
            raccogli(item->childItems(), out);
            break;
        case CorpiLineeNascoste::Corpo::Solido:
            // A flat shape has no body.
            if (CTipiElementi::di(item)->tipo3D() != dueDim)
                out << item;
            break;
        case CorpiLineeNascoste::Corpo::Sempre:
            out << item;
            break;
        case CorpiLineeNascoste::Corpo::Muro: {
            out << item;
            auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item);
            if (!wall)
                break;
            // The frames stand for their openings, which are holes.
            for (CTipoAperturaRec* opening : wall->getListOpening()) {
                if (!opening || opening->deleted())
                    continue;
                for (QGraphicsItem* child : opening->childItems())
                    if (child->type() == QGraphicsItem::UserType + TYPE_INFISSO && vivo(child))
                        out << child;
            }
            break;
        }
        }
    }
}

} // namespace

QList<QGraphicsItem*> Documento::get3DElementFromList(const QList<QGraphicsItem*>& items) const
{
    QList<QGraphicsItem*> out;
    raccogli(items, out);
    return out;
}
