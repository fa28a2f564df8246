#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector3D>

// A model file as assimp's importer reads it back: an outside check of the
// files the 3D model exports write.
struct ModelloAssimp
{
    bool letto = false;
    QString errore;
    int meshes = 0;
    int triangoli = 0;
    int vertici = 0;
    // The distinct vertex positions, each mesh placed by its nodes, rounded
    // to 1e-4 of the file's unit.
    int posizioni = 0;
    QVector3D minimo;
    QVector3D massimo;
    // Per material, in file order: its name and its diffuse texture path.
    QStringList materiali;
    QStringList textures;
};

ModelloAssimp leggiModelloAssimp(const QString& path);
