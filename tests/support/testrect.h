#pragma once

#include <QRectF>

class CTipoLucRec;
class CTipoRetRec;
class MainWindow;

// A rectangle of the floor, of the window's document, that the pointer can
// select and move.
CTipoRetRec* addTestRectangle(CTipoLucRec* floor, MainWindow* window, const QRectF& r);
