/*
 * Creates, activates and removes floors for tests, singly or through a fixture that shares one
 * document among many tests. A floor is known in up to three places: the scene, the list mainHdl
 * and the index pnAtt into that list. Setting up and taking down have to keep these in step, and
 * whatever may still point to a floor is cleared before the floor is deleted.
 */
#include "testfloor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QUndoStack>

#include "elements/ctipolucrec.h"
#include "documentoprova.h"
#include "documentosenzascena.h"
#include "riaperturaverificata.h"
#include "mainwindow.h"
#include "elements/cameraitem.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

// Does not enter the floor in mainHdl; callers that need it listed append it themselves.
CTipoLucRec* addTestFloor(Documento* window)
{
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(window);
    // A document without a scene keeps its floors in none.
    if (QGraphicsScene* scene = window->scenaGrafica())
        scene->addItem(floor);
    return floor;
}

CTipoLucRec* addActiveTestFloor(Documento* window)
{
    CTipoLucRec* floor = addTestFloor(window);
    window->mainHdl.append(floor);
    window->pnAtt = window->mainHdl.size() - 1;
    return floor;
}

// Also works for a floor that is not in mainHdl, such as one just read back, since removeAll()
// then finds nothing. pnAtt is left to the caller.
void removeTestFloor(Documento* window, CTipoLucRec*& floor)
{
    QGraphicsScene* scene = window->scenaGrafica();
    if (scene)
        scene->clearSelection();
    // A document lists only the floors it has.
    window->mainHdl.removeAll(floor);
    if (scene)
        scene->removeItem(floor);
    // removeItem() hands ownership back to the caller, so the floor is deleted here; the reference
    // then clears the caller's pointer too.
    delete floor;
    floor = nullptr;
}

CTipoLucRec* savedAndReopened(Documento* window, CTipoLucRec* floor, QString* why)
{
    // The process id in the name keeps test programs running at the same time from sharing a file.
    const QString path =
        QDir::temp().filePath(QStringLiteral("riaperto_%1.vltp").arg(QCoreApplication::applicationPid()));
    QString error;
    QGraphicsItem* again = nullptr;
    // The floor is saved by its index, so it must be listed in mainHdl. When saving fails, loading
    // is skipped and again stays null.
    if (CSerialize::saveLayer(path, window->mainHdl.indexOf(floor), window, &error))
        again = CSerialize::loadLayer(path, window->scene(), &error);
    QFile::remove(path);
    if (!again && why)
        *why = error;
    // The cast is unchecked and relies on the file holding a floor, as the one written above does.
    return static_cast<CTipoLucRec*>(again);
}

void clearStartupFloors(Documento* window)
{
    window->scene()->clearSelection();
    for (CTipoLucRec* floor : qAsConst(window->mainHdl)) {
        window->scene()->removeItem(floor);
        delete floor;
    }
    // The list still holds the deleted pointers until this line, so nothing in the loop may read
    // through them.
    window->mainHdl.clear();
    window->pnAtt = 0;
}

FloorFixture::FloorFixture(bool conFinestra)
    : m_sede(conFinestra ? InUnaFinestra : InUnaScena)
{
}

FloorFixture::FloorFixture(Sede sede)
    : m_sede(sede)
{
}

FloorFixture::~FloorFixture()
{
    end();
}

Documento* FloorFixture::document()
{
    if (!m_document) {
        switch (m_sede) {
        case InUnaFinestra: m_document = std::make_unique<MainWindow>(); break;
        case InUnaScena: m_document = std::make_unique<DocumentoProva>(); break;
        case SenzaScena: m_document = std::make_unique<DocumentoSenzaScena>(); break;
        }
    }
    return m_document.get();
}

MainWindow* FloorFixture::window()
{
    // The cast below holds only for this choice, the one for which document() makes a MainWindow.
    // Builds without assertions do not check it.
    Q_ASSERT(m_sede == InUnaFinestra);
    return static_cast<MainWindow*>(document());
}

CTipoLucRec* FloorFixture::begin()
{
    Documento* w = document();
    // Noted only for the first floor of a test. With pnAtt at 0, two calls of begin() may move it
    // to 1 and 2, yet end() goes back to 0 and not to a test floor's index.
    if (m_floors.isEmpty())
        m_active = w->pnAtt;
    CTipoLucRec* floor = addFloor();
    w->pnAtt = w->mainHdl.indexOf(floor);
    return floor;
}

CTipoLucRec* FloorFixture::addFloor()
{
    Documento* w = document();
    CTipoLucRec* floor = addTestFloor(w);
    w->mainHdl.append(floor);
    m_floors.append(floor);
    return floor;
}

void FloorFixture::end()
{
    // Makes a second call harmless: the destructor calls end() again after a test's cleanup has
    // done so.
    if (!m_document || m_floors.isEmpty())
        return;
    Documento* w = m_document.get();
    // What the test built on them saves and reopens.
    RiaperturaVerificata::verifica(w);
    w->undoStack->clear();
    w->m_list_currentSelection.clear();
    w->m_garbageCollector.clear();
    // The loop variable is a copy, so only that copy is set to null; the list keeps stale pointers
    // until it is cleared.
    for (CTipoLucRec* floor : qAsConst(m_floors)) {
        removeTestFloor(w, floor);
    }
    m_floors.clear();
    // Test floors are appended after the earlier ones, so removing them leaves the old index
    // pointing at the same floor.
    w->pnAtt = m_active;
}

bool showPlainPlanView(MainWindow* window, int side)
{
    window->view()->resize(side, side);
    window->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window->view()->show();
    // Waits for the window system to show the view, up to QTest's default time limit; the camera
    // is hidden whatever the result.
    const bool exposed = QTest::qWaitForWindowExposed(window->view());
    window->mycamera->setVisible(false);
    return exposed;
}

CTipoLucRec* addPointerTestFloor(MainWindow* window)
{
    CTipoLucRec* floor = addActiveTestFloor(window);
    // The defaults go in first, since assigning the whole structure later would undo the two snaps
    // switched off below.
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
    // Emptied while the floor still exists, because undo commands may refer to its elements.
    window->undoStack->clear();
    window->selezionaTutto = false;
    window->modoDisegno = true;
    removeTestFloor(window, floor);
}
