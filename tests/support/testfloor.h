#pragma once

#include <memory>

#include <QList>
#include <QString>

class CTipoLucRec;
class Documento;
class MainWindow;

// A fresh floor sheet of the window's document, in its scene, for one test.
CTipoLucRec* addTestFloor(Documento* window);
// The same at the end of the window's floor list, made the active one.
CTipoLucRec* addActiveTestFloor(Documento* window);
// Takes the floor out of the scene (with its selection) and deletes it.
void removeTestFloor(Documento* window, CTipoLucRec*& floor);
// The floor written to a floor file and read back into the window's scene;
// null, with why, when it is not saved or does not read back. The caller
// takes it out with removeTestFloor.
CTipoLucRec* savedAndReopened(Documento* window, CTipoLucRec* floor, QString* why);
// Takes the floors a new window starts with out of it, for cases that build
// their own.
void clearStartupFloors(Documento* window);

// For grip and pointer tests: the plan view shown square, side pixels wide,
// without scroll bars, and the plan camera hidden (its grip sits on the
// origin, where the tests draw); false when the view was not exposed.
bool showPlainPlanView(MainWindow* window, int side);
// A fresh floor made the active one, the options back to their defaults with
// the grid and crossing snaps off, the selection state, every element kind
// answering the pointer and no view zoom.
CTipoLucRec* addPointerTestFloor(MainWindow* window);
// Its counterpart: the selection, the scene mode, the undo history and the
// drawing state back as a new window has them, then the floor taken out.
void removePointerTestFloor(MainWindow* window, CTipoLucRec*& floor);

// For tests that need a floor and its elements, not a document of their own:
// one document for the whole program (with no window, unless asked for one)
// and, per test, fresh floors of it. begin() in init(), end() in cleanup().
class FloorFixture
{
public:
    // What the document stands in: a scene of its own (the default), the
    // main window, or nothing, for the tests of an element alone.
    enum Sede { InUnaScena, InUnaFinestra, SenzaScena };
    explicit FloorFixture(bool conFinestra = false);
    explicit FloorFixture(Sede sede);
    ~FloorFixture();

    // Made on first use, kept until the fixture goes.
    Documento* document();
    // The window of a fixture made with one.
    MainWindow* window();
    // A new floor of the window's list, made the active one.
    CTipoLucRec* begin();
    // One more floor after the test's others; the active floor stays.
    CTipoLucRec* addFloor();
    // Takes the test's floors out, with the selection, the undo history and
    // the bin that may still point into them; the earlier active floor
    // comes back.
    void end();

private:
    Sede m_sede = InUnaScena;
    std::unique_ptr<Documento> m_document;
    QList<CTipoLucRec*> m_floors;
    int m_active = 0;
};
