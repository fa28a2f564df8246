#pragma once

#include <QtGlobal>

// The scene stream the model reader writes on its standard output and the
// program reads back (QDataStream, Qt 5.15, little endian, single floats):
//
//   magic, version (quint32)
//   materials: count; each: diffuse floats (count 0, 3 or 4, then values),
//     opacity (quint8 present, float), transparency factor (quint8, float),
//     then for diffuse, normals and shine textures: count, paths (UTF-8
//     QByteArray each)
//   meshes: count; each: material index, vertex count, x y z per vertex,
//     quint8 with texture channel 0, then u v per vertex, face count, per
//     face its index count (quint8, at most 3 kept) and those indices
//   nodes, depth first from the root: 16 floats of the transform (row by
//   row), mesh count and indices, child count, then the children
namespace formatoscena3d {
constexpr quint32 kMagia = 0x564d3344; // "VM3D"
constexpr quint32 kVersione = 1;
// Deeper trees are refused rather than walked on the stack.
constexpr int kProfonditaMassima = 512;
// What a library string holds (MAXLEN less its end).
constexpr int kLunghezzaPercorsoMassima = 1023;
constexpr int kTextureMassime = 64;
} // namespace formatoscena3d
