#pragma once

#include <QPointF>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"

// A wall 500 long at at on floor, 15 + 15 thick and 300 high, with a
// rectangular window 60 from its start and a semicircular one at 300, both
// 90 wide, sill 85 and 145 high.
inline CTipoMurRec* muroConFinestre(MainWindow& w, CTipoLucRec* floor, QPointF at)
{
    auto* wall = new CTipoMurRec(floor, &w);
    wall->setPos(at);
    wall->setAxe(QPointF(0, 0), QPointF(500, 0));
    wall->setSpessP(15, 15);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->setAltezP(300, 300);
    for (int forma : {int(CTipoAperturaRec::kPFnormale), int(CTipoAperturaRec::kPFarcoSemicircolare)}) {
        const double dist = forma == CTipoAperturaRec::kPFnormale ? 60 : 300;
        auto* o = new CTipoAperturaRec(dist, 90, w.defaultOpening(), &w, wall);
        o->setDist_abs_extr_1(dist);
        o->setPortaSI(false);
        o->setDavSoglia(85);
        o->setAltezza(145);
        o->setTipoPF(CTipoAperturaRec::kPFMazzRette);
        o->setFormaPF(forma);
        o->setTipoVisibilita(1);
    }
    wall->updateOpening();
    return wall;
}
