#pragma once

#include <functional>

#include <QLineF>
#include <QList>
#include <QPointF>

#include <OgreVector.h>

class CTipiElementi;
class CTipoLucRec;
class Documento;

// Transforms of a list of elements or of a whole floor. Locked and deleted
// elements are left alone; each call is one undo step that marks the
// document modified, and the elements it leaves end selected.

// Moves the elements by (dx, dy) scene centimetres and dz in height.
void traslaSelezioneCm(QList<CTipiElementi*> list, qreal dx, qreal dy, qreal dz = 0, bool riseleziona = true,
                       bool alzaVertici = false);
// Each element shifted by offset along itself (along) or across it, one
// undo step: a clone in place of each element but a wall, which moves in
// place, leaves its old joints and meets its new neighbours; a door in a
// wall of the list goes with the wall.
void elaBoraParalleloSelezioneCm(QList<CTipiElementi*> list, qreal offset, bool ruotaTraslazParallela);
// Each element grown (shrunk for negative amounts) by amount, cm; the
// walls then meet their new neighbours, in the same step.
void espandiRiduciSelezioneCm(QList<CTipiElementi*> list, QPointF amount);
// Degrees, about the pivot (point clouds about the 3D centre).
void ruotaSelezioneCm(QList<CTipiElementi*> list, QPointF pivot, Ogre::Vector3 centre, double angle);
void ruotaPianoCm(CTipoLucRec* floor, QPointF pivot, Ogre::Vector3 centre, double angle);
// Scale by (fx, fy, fz) about the pivot.
void deformaSelezioneCm(QList<CTipiElementi*> list, QPointF pivot, Ogre::Vector3 centre, double fx, double fy,
                        double fz);
void deformaPianoCm(CTipoLucRec* floor, QPointF pivot, Ogre::Vector3 centre, double fx, double fy, double fz);
// Mirror about the vertical (x) and/or horizontal (y) line through the pivot.
void invertiSelezioneCm(QList<CTipiElementi*> list, QPointF pivot, Ogre::Vector3 centre, bool x, bool y);
void invertiPianoCm(CTipoLucRec* floor, QPointF pivot, Ogre::Vector3 centre, bool x, bool y);
// Translate, rotate about the pivot by angle degrees and scale.
void rototraslaSelezioneCm(QList<CTipiElementi*> list, QPointF pivot, QPointF translation, double angle,
                           double scale);
void rototraslaPianoCm(CTipoLucRec* floor, QPointF pivot, QPointF translation, double angle, double scale);
// Every element of the floor moved by (dx, dy) in plan; none stays selected.
void traslaPianoCm(CTipoLucRec* floor, double dx, double dy);
// Every floor turned about the pivot, one undo step "Ruota disegno"; the
// selection is cleared.
void ruotaDisegnoCm(Documento* win, QPointF pivot, Ogre::Vector3 centre, double angle);

// The origin tool's click: with the local origin on, it moves there;
// otherwise, once the window's user agrees, the whole drawing (floors,
// overlay and plan camera) shifts so that point becomes (0, 0), outside the
// history.
void subFissaOrigine(Documento* win, QPointF point);

// Each segment of the list trimmed or extended so that its nearer end lies
// on the reference line (scene coordinates); other kinds are passed over.
void subTrimSegmenti(QLineF reference, QList<CTipiElementi*> list, Documento* win);

// Stretch across a vertical or horizontal line (scene coordinates): what
// lies left of or above it moves away by sxup, the rest by dxdown, elements
// across it stretch. The floor's objects only with objects set, its lights
// and snap points only with theirs; with walls set only the walls whose axis
// is vertical or horizontal, the others stay with their openings.
void eseguistretch(QLineF axis, CTipoLucRec* floor, double sxup, double dxdown, bool walls, bool objects,
                   bool snapPoints, bool lights);
void stretchLucido(CTipoLucRec* floor, QLineF axis, double sxup, double dxdown, bool walls, bool objects,
                   bool snapPoints = true, bool lights = true);
void stretchOggetto(CTipoLucRec* floor, class CTipoObjRec* object, QLineF axis, double sxup, double dxdown);

// The transformed walls meet the walls around their new places, inside the
// open macro, and the walls fusion puts in their place keep the selection.
// A wall the transform changed in place (its command holds its geometry)
// first gives way to a copy, so that undo and redo find every wall as the
// fusion left it.
void rifondiMuri(Documento* win, const QList<CTipiElementi*>& list, bool changedInPlace);

// The elements of list a transform may touch.
QList<CTipiElementi*> elementiModificabili(const QList<CTipiElementi*>& list);
