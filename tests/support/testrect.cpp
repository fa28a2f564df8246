#include "testrect.h"

#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "document/documento.h"

CTipoRetRec* addTestRectangle(CTipoLucRec* floor, Documento* window, const QRectF& r)
{
    auto* rect = new CTipoRetRec(r, floor);
    rect->setMyDocument(window);
    rect->setSelectableMovable();
    return rect;
}
