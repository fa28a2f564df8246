/*
 * Reads a model file through assimp and boils the scene down to counts, a bounding box and
 * material names. A recursive walk from the root node carries the accumulated transform, so
 * vertices are measured where the file places them. The importer owns the scene, so the results
 * are copied into the returned struct before it goes out of scope.
 */
#include "modelloassimp.h"

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <cfloat>
#include <cmath>
#include <functional>
#include <tuple>

ModelloAssimp leggiModelloAssimp(const QString& path)
{
    ModelloAssimp esito;
    Assimp::Importer importer;
    // Flags of 0 ask for no post-processing: faces are not triangulated or vertices merged by an
    // optional step, so the counts stay close to the file's own.
    const aiScene* scene = importer.ReadFile(path.toUtf8().constData(), 0);
    if (!scene || !scene->mRootNode) {
        esito.errore = QString::fromUtf8(importer.GetErrorString());
        return esito;
    }
    esito.letto = true;
    esito.meshes = int(scene->mNumMeshes);
    QSet<QString> posizioni;
    QVector3D lo(FLT_MAX, FLT_MAX, FLT_MAX), hi(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    // A std::function, since the lambda must call itself. A mesh used by two nodes adds its
    // triangles and vertices twice, while meshes counts it once.
    std::function<void(const aiNode*, const aiMatrix4x4&)> visita = [&](const aiNode* node, const aiMatrix4x4& su) {
        const aiMatrix4x4 m = su * node->mTransformation;
        for (unsigned i = 0; i < node->mNumMeshes; ++i) {
            const aiMesh* mesh = scene->mMeshes[node->mMeshes[i]];
            // Faces with other than three indices add nothing.
            for (unsigned f = 0; f < mesh->mNumFaces; ++f)
                esito.triangoli += mesh->mFaces[f].mNumIndices == 3 ? 1 : 0;
            esito.vertici += int(mesh->mNumVertices);
            for (unsigned v = 0; v < mesh->mNumVertices; ++v) {
                const aiVector3D p = m * mesh->mVertices[v];
                lo = QVector3D(qMin(lo.x(), p.x), qMin(lo.y(), p.y), qMin(lo.z(), p.z));
                hi = QVector3D(qMax(hi.x(), p.x), qMax(hi.y(), p.y), qMax(hi.z(), p.z));
                // Positions are compared as whole numbers: 1.23456 becomes 12346, so 1.23457 falls
                // on the same key.
                const auto r = [](float c) { return qlonglong(std::llround(double(c) * 1e4)); };
                posizioni.insert(QStringLiteral("%1 %2 %3").arg(r(p.x)).arg(r(p.y)).arg(r(p.z)));
            }
        }
        for (unsigned c = 0; c < node->mNumChildren; ++c)
            visita(node->mChildren[c], m);
    };
    visita(scene->mRootNode, aiMatrix4x4());
    esito.posizioni = posizioni.size();
    // With no vertices the corners keep their start values, minimo above massimo.
    esito.minimo = lo;
    esito.massimo = hi;
    for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
        aiString name, texture;
        scene->mMaterials[i]->Get(AI_MATKEY_NAME, name);
        // Without a diffuse texture the string stays empty, which keeps both lists the same
        // length.
        scene->mMaterials[i]->GetTexture(aiTextureType_DIFFUSE, 0, &texture);
        esito.materiali.append(QString::fromUtf8(name.C_Str()));
        esito.textures.append(QString::fromUtf8(texture.C_Str()));
    }
    return esito;
}
