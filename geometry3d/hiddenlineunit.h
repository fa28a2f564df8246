#pragma once

#include <QtGlobal>

#include "geometry3d/gpc.h"
#include "geometry3d/parametrivr.h"

class Documento;
class QDataStream;

// State of the hidden-line view that documents carry, so an opened document
// shows its vector view without recomputing it.

// One section segment, cut from a face.
struct tipoSeg
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    qint32 tag = -1;
    qint32 floor = 0;
    float colour[4] = {0, 0, 0, 1};
    qint32 reserved = 0; // the face's attribute
};

// 0 model only, 1 hidden faces removed, 2 faces joined.
extern qint16 removeOK;
extern bool viewOnlySez;
extern double scalaView;
extern float trasX;
extern float trasY;
// The user's "Unione reale", a field of parametriVR().
extern bool& isRealUnion;
extern bool perspectiveOn;
extern bool forceCreateModel;
extern bool forceRemoval;
extern bool forceUnion;
// The eye of the removal's side tests, far along +z.
extern double eye1[3];

extern gpc_polygon* pListPolygonStart;
extern qint32 nTotPoly;
extern gpc_polygon* pListPolDraw;
extern qint32 nPolDraw;
extern gpc_polygon* pListInit;
extern qint32 nPolDrawInit;
extern gpc_polygon* pListPolDrawSmall;
extern qint32 nPolDrawSmall;
extern gpc_polygon* pListPolSezSmall;
extern qint32 nTotPolSezSmall;
extern tipoSeg* listSegm;
extern qint32 nTotSegSez;

// The state of a first run: the user's defaults, no lists, a model to build.
void initGlobalVR();
void defaultParametriVR();

double getMinValue();
void setMinValue(double area);
// The planarity tolerance (cm) of face building and hidden-line removal.
double getplanarTol();
void setplanarTol(double tolerance);
double getAngleUnion();
void setAngleUnion(double degrees);
double gettolUnionX();
void settolUnionX(double tolerance);
double gettolUnionY();
void settolUnionY(double tolerance);
double gettolUnionZ();
void settolUnionZ(double tolerance);
bool getRealUnion();
void setRealUnion(bool on);

// Release the model and view lists; every count 0, a full rebuild requested.
void deinitializeModel();
void deinitializeView();

void saveSez(QDataStream& out);
void loadSez(QDataStream& in);
void saveVR(Documento* window, QDataStream& out);
void loadVR(QDataStream& in, Documento* window);
