#pragma once

class CTipoLucRec;
class MainWindow;
class QGraphicsItem;

// A selectable element of the kind (bare code TYPE_…) at x on the floor,
// with what it needs to be one: an opening stands in a wall of its own
// (the wall is what is returned for a label, whose rows reach the labels
// through it), an object holds a rectangle, a picture is 40 by 30 pixels.
// Null for a kind it does not make.
QGraphicsItem* elementoDelGenere(int kind, CTipoLucRec* floor, MainWindow* w, double x);
