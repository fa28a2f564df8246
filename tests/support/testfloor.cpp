#include "testfloor.h"

#include <QTest>
#include <QUndoStack>

#include "elements/ctipolucrec.h"
#include "mainwindow.h"
#include "elements/cameraitem.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

CTipoLucRec* addTestFloor(MainWindow* window)
{
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(window);
    window->scene()->addItem(floor);
    return floor;
}

CTipoLucRec* addActiveTestFloor(MainWindow* window)
{
    CTipoLucRec* floor = addTestFloor(window);
    window->mainHdl.append(floor);
    window->pnAtt = window->mainHdl.size() - 1;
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

FloorFixture::FloorFixture() = default;

FloorFixture::~FloorFixture()
{
    end();
}

MainWindow* FloorFixture::window()
{
    if (!m_window)
        m_window = std::make_unique<MainWindow>();
    return m_window.get();
}

CTipoLucRec* FloorFixture::begin()
{
    MainWindow* w = window();
    if (m_floors.isEmpty())
        m_active = w->pnAtt;
    CTipoLucRec* floor = addFloor();
    w->pnAtt = w->mainHdl.indexOf(floor);
    return floor;
}

CTipoLucRec* FloorFixture::addFloor()
{
    MainWindow* w = window();
    CTipoLucRec* floor = addTestFloor(w);
    w->mainHdl.append(floor);
    m_floors.append(floor);
    return floor;
}

void FloorFixture::end()
{
    if (!m_window || m_floors.isEmpty())
        return;
    MainWindow* w = m_window.get();
    w->undoStack->clear();
    w->m_list_currentSelection.clear();
    w->m_garbageCollector.clear();
    for (CTipoLucRec* floor : qAsConst(m_floors)) {
        w->mainHdl.removeAll(floor);
        removeTestFloor(w, floor);
    }
    m_floors.clear();
    w->pnAtt = m_active;
}

bool showPlainPlanView(MainWindow* window, int side)
{
    window->view()->resize(side, side);
    window->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window->view()->show();
    const bool exposed = QTest::qWaitForWindowExposed(window->view());
    window->mycamera->setVisible(false);
    return exposed;
}

CTipoLucRec* addPointerTestFloor(MainWindow* window)
{
    CTipoLucRec* floor = addActiveTestFloor(window);
    window->gPOG = tipoPOG();
    window->gPOE = tipoPOE();
    window->gPOG.grigliaAttiva = false;
    window->gPOG.aggancioIntersezioni = false;
    window->modoDisegno = false;
    window->selezionaTutto = true;
    window->numeroHandleSelezionati = 0;
    window->view()->resetTransform();
    window->scene()->sceneMode = kSelectObject;
    return floor;
}

void removePointerTestFloor(MainWindow* window, CTipoLucRec*& floor)
{
    window->scene()->clearSelection();
    window->scene()->sceneMode = kSelectObject;
    window->listaSelezionata.clear();
    window->undoStack->clear();
    window->mainHdl.removeAll(floor);
    window->selezionaTutto = false;
    window->modoDisegno = true;
    removeTestFloor(window, floor);
}
