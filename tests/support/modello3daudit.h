#pragma once

#include <QStringList>

#include <cstddef>

class CTipiElementi;
class Ogre3DWin;

namespace Ogre {
class MovableObject;
}

// The name of the mesh an element's body bears: its entity's, or the one
// the record of a body its floor's batch draws keeps; empty for none.
QString nomeMesh3D(const CTipiElementi* element);
QString nomeMesh3D(const Ogre::MovableObject* body);
// The submeshes of a body: its entity's, or its parts in its batch.
size_t sottomesh3D(const Ogre::MovableObject* body);
// The meshes of the model's bodies, each record of a batched body counted
// for the mesh it stands for, the floors' batches left out.
size_t meshCorpi3D(Ogre3DWin* view);

// The 3D model against the plan: walking the floors shown in 3D, every live
// wall, every slab, roof or 3D polygon, every stair and every box, pyramid,
// cylinder or cone (a rectangle of some area) has exactly one body bound to
// it, an entity or, drawn by its floor's batch, the record of one, whose
// mesh is named ("wall%N.mesh", "slab%N.mesh", "stair%N.mesh", "cube%N.mesh",
// "pyramid%N.mesh", "cilinder%N.mesh", "cone%N.mesh"; the slabs and solids
// share one counter), at its origin, on a node below the root (or, drawn by
// its batch, out of the scene graph); every object shown in 3D with
// something to build one "obj%N.mesh" and none of its
// children one of their own; every wall one child node per frame object
// shown, holding that frame's entity;
// no entity is bound to a deleted element, one on a floor not shown, or a
// prototype; no node is left without an entity, a light or the camera,
// the marker's aside; the mesh manager holds only the
// meshes of live entities and the point-of-view marker. An entity draws
// itself; a record is drawn by one batch; a batch, bound to no element,
// draws exactly the triangles of the records it holds, each from its own
// vertices. A cloud's parts are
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
