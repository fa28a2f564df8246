#include "testrect.h"

#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "mainwindow.h"

CTipoRetRec* addTestRectangle(CTipoLucRec* floor, MainWindow* window, const QRectF& r)
{
    auto* rect = new CTipoRetRec(r, floor);
    rect->setMyDocument(window);
    rect->setSelectableMovable();
    return rect;
}
