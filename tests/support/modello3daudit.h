#pragma once

#include <QStringList>

class Ogre3DWin;

// The 3D model against the plan: walking the floors shown in 3D, every live
// wall, every slab, roof or 3D polygon, every stair and every box, pyramid,
// cylinder or cone (a rectangle of some area) has exactly one entity bound to
// it ("wall%N.mesh", "slab%N.mesh", "stair%N.mesh", "cube%N.mesh",
// "pyramid%N.mesh", "cilinder%N.mesh", "cone%N.mesh"; the slabs and solids
// share one counter), at its origin, on a node below the root (or, drawn by
// its batch, out of the scene graph); every object shown in 3D with
// something to build one "obj%N.mesh" and none of its
// children one of their own; every wall one child node per frame object
// shown, holding that frame's entity;
// no entity is bound to a deleted element, one on a floor not shown, or a
// prototype; no node is left without an entity, a light or the camera,
// the marker's aside; the mesh manager holds only the
// meshes of live entities and the point-of-view marker. A body is drawn
// either by itself or by its floor's batch, never both nor neither; a
// batch, bound to no element, draws exactly the triangles of the bodies it
// holds, each from its own vertices. A cloud's parts are
// its entities, each held by its part, and its section plane is bound to
// nothing. The faults found, one line each; empty when none.
QStringList verificaModello3D(Ogre3DWin* view);

// The model's faults as above, then the model against a fresh build of the
// document: every element's bodies are described (where their boxes and
// each sub-mesh's corners are in the world, sizes and materials, read from
// the batch for a body its batch draws), the model
// is cleared and built again and described again; each element that shows
// otherwise than it is built is one line more.
QStringList differenzeDaRicostruzione(Ogre3DWin* view);
