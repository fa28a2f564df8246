#pragma once

#include <QString>

#include <assimp/matrix4x4.h>

struct aiMesh;
struct aiNode;
struct aiScene;
class Documento;

// The 3D model import below the window: the formats assimp reads and the
// walk that turns a scene's meshes into triangle meshes of the current floor.

// The patterns of the readable formats, separated by semicolons.
QString GetExtensionList();

// Meshes of nd and of every node below it become elements of the current
// floor: scala centimetres per model unit, axeVet the vertical axis (0 X,
// 1 Y, 2 Z), strpath the model file (textures are looked for beside it),
// smussa the "Smussa bordi" choice.
void recursive_render(const aiScene* sc, const aiNode* nd, const aiMatrix4x4& accumulatedTransform,
                      Documento* win, qreal scala, int axeVet, QString strpath, bool smussa);

// Whether the mesh's material has a diffuse, normals or shine texture.
bool meshHasTexture(const aiMesh* mesh, const aiScene* scene);
