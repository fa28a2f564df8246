#include "ifcassimp.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <cfloat>
#include <functional>

IfcAssimp leggiIfcAssimp(const QString& path)
{
    IfcAssimp esito;
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(path.toStdString(), aiProcess_Triangulate);
    if (!scene || !scene->mRootNode) {
        esito.errore = QString::fromUtf8(importer.GetErrorString());
        return esito;
    }
    esito.letto = true;
    esito.meshes = int(scene->mNumMeshes);
    QVector3D lo(FLT_MAX, FLT_MAX, FLT_MAX), hi(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    std::function<void(const aiNode*, const aiMatrix4x4&)> visita = [&](const aiNode* node, const aiMatrix4x4& su) {
        const aiMatrix4x4 m = su * node->mTransformation;
        for (unsigned i = 0; i < node->mNumMeshes; ++i) {
            const aiMesh* mesh = scene->mMeshes[node->mMeshes[i]];
            esito.triangoli += int(mesh->mNumFaces);
            for (unsigned v = 0; v < mesh->mNumVertices; ++v) {
                const aiVector3D p = m * mesh->mVertices[v];
                lo = QVector3D(qMin(lo.x(), p.x), qMin(lo.y(), p.y), qMin(lo.z(), p.z));
                hi = QVector3D(qMax(hi.x(), p.x), qMax(hi.y(), p.y), qMax(hi.z(), p.z));
            }
        }
        for (unsigned c = 0; c < node->mNumChildren; ++c)
            visita(node->mChildren[c], m);
    };
    visita(scene->mRootNode, aiMatrix4x4());
    esito.minimo = lo;
    esito.massimo = hi;
    return esito;
}
