#pragma once

class CTipoLucRec;
class MainWindow;

// A fresh floor sheet of the window's document, in its scene, for one test.
CTipoLucRec* addTestFloor(MainWindow* window);
// Takes the floor out of the scene (with its selection) and deletes it.
void removeTestFloor(MainWindow* window, CTipoLucRec*& floor);
// Takes the floors a new window starts with out of it, for cases that build
// their own.
void clearStartupFloors(MainWindow* window);
