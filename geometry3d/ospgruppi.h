#pragma once

#include <QVector3D>
#include <QVector>

#include <vector>

#include <ospray/ospray_cpp.h>

#include "geometry3d/ospbuckets.h"

// The buckets as renderer geometry: one committed model per material and
// bucket, in metres with the height turned down (X = x, Y = -y, Z = z,
// times gCmToM), texture v turned the same way. Untextured geometry carries
// no vertex colours: the renderer multiplies them into its material's
// colour, which already is the material's.

extern const float gCmToM;

// Triangle soups.
std::vector<ospray::cpp::GeometricModel> buildGroup(const OspBuckets& buckets);
// Indexed meshes with averaged vertex normals.
std::vector<ospray::cpp::GeometricModel> buildGroupMeshSmooth(const OspBuckets& buckets);
// Indexed meshes shaded by their faces.
std::vector<ospray::cpp::GeometricModel> buildGroupMeshFlat(const OspBuckets& buckets);

// One unit normal a vertex, in the 3D view's space: the sum of the unit
// normals of the triangles at it, unweighted.
QVector<QVector3D> computeSmoothNormals(const ospmesh& mesh);
