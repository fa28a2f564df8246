// The wall's doors to the fusion with the walls it meets (FusioneMuri).
#include "elements/ctipomurrec.h"

#include "elements/floorwalls.h"
#include "elements/fusionemuri.h"

bool CTipoMurRec::fondiMuro(CTipoMurRec* muro, QList<QGraphicsItem*>& listaElementi, bool senzaSuddivisione,
                            short estremo)
{
    return FusioneMuri::fondi(muro, listaElementi, senzaSuddivisione, estremo);
}

void CTipoMurRec::CancellaMuro(short estremo)
{
    FusioneMuri::cancella(this, estremo);
}

QList<QGraphicsItem*> CTipoMurRec::listaFusione(CTipoMurRec* wall)
{
    return FusioneMuri::listaFusione(wall);
}

void CTipoMurRec::changeParentItem(QGraphicsItem* parent)
{
    setParentItem(parent);
    FloorWalls::aggiorna(this);
}
