// An object turned into segments: its members trace themselves.
#include "elements/ctipoobjrec.h"

void CTipoObjRec::convertToSegments(CTipoLucRec* floor)
{
    const QList<CTipiElementi*> members = listItem();
    for (CTipiElementi* member : members) {
        if (!member->deleted())
            member->convertToSegments(floor);
    }
}
