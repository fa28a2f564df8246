#include "testfloor.h"

#include "elements/ctipolucrec.h"
#include "mainwindow.h"
#include "scene/scene.h"

CTipoLucRec* addTestFloor(MainWindow* window)
{
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(window);
    window->scene()->addItem(floor);
    return floor;
}

void removeTestFloor(MainWindow* window, CTipoLucRec*& floor)
{
    window->scene()->clearSelection();
    window->scene()->removeItem(floor);
    delete floor;
    floor = nullptr;
}

void clearStartupFloors(MainWindow* window)
{
    window->scene()->clearSelection();
    for (CTipoLucRec* floor : qAsConst(window->mainHdl)) {
        window->scene()->removeItem(floor);
        delete floor;
    }
    window->mainHdl.clear();
    window->pnAtt = 0;
}
