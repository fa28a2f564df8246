#pragma once

#include <QString>
#include <QVector3D>

// What assimp's own IFC reader makes of a file: an independent check of
// the IFC2X3 files our kit writes.
struct IfcAssimp
{
    bool letto = false;
    QString errore;
    int meshes = 0;
    int triangoli = 0;
    // The bounds of every vertex, each mesh placed by its nodes, in the
    // file's units as assimp gives them.
    QVector3D minimo;
    QVector3D massimo;
};

IfcAssimp leggiIfcAssimp(const QString& path);
