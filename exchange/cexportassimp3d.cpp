#include "exchange/cexportassimp3d.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>

#include <assimp/DefaultIOSystem.h>
#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"

namespace {

// The model's folder for the names a writer is handed without one: a writer
// that names its companion files by the path it was given then names them
// beside the model, as a path of their own that the model carries along.
class NomiNellaCartella : public Assimp::DefaultIOSystem
{
public:
    explicit NomiNellaCartella(const QString& cartella) : m_cartella(cartella) {}
    bool Exists(const char* file) const override { return DefaultIOSystem::Exists(percorso(file).constData()); }
    Assimp::IOStream* Open(const char* file, const char* mode) override
    {
        return DefaultIOSystem::Open(percorso(file).constData(), mode);
    }

private:
    QByteArray percorso(const char* file) const
    {
        const QString name = QString::fromUtf8(file);
        return (QFileInfo(name).isAbsolute() ? name : QDir(m_cartella).filePath(name)).toUtf8();
    }
    QString m_cartella;
};

} // namespace

CExportAssimp3D::CExportAssimp3D(Documento* window, QObject* parent) : QObject(parent), m_window(window) {}

CExportAssimp3D::~CExportAssimp3D()
{
    qDeleteAll(m_meshes);
    // Until the scene takes them, the materials are ours.
    if (!m_consegnata)
        qDeleteAll(m_materiali);
    delete m_scene;
}

QString CExportAssimp3D::filterText(const aiExportFormatDesc* format)
{
    return QStringLiteral("%1 (*.%2)")
        .arg(QString::fromUtf8(format->description), QString::fromUtf8(format->fileExtension));
}

void CExportAssimp3D::start()
{
    if (!m_window)
        return;
    delete m_scene;
    m_scene = new aiScene;
    m_scene->mRootNode = new aiNode;

    Assimp::Exporter exporter;
    const size_t count = exporter.GetExportFormatCount();
    if (count == 0) {
        utility::alertMessage(tr("Not format available"));
        return;
    }
    QStringList filters;
    QString preselected;
    for (size_t i = 0; i < count; ++i) {
        const aiExportFormatDesc* format = exporter.GetExportFormatDescription(i);
        filters.append(filterText(format));
        if (preselected.isEmpty() && QString::fromUtf8(format->fileExtension).toLower() == QLatin1String("obj"))
            preselected = filters.last();
    }
    QString chosen;
    const QString path = m_window->finestra()->chiediFileModello3D(filters, preselected, chosen);
    if (path.isEmpty())
        return;
    m_outputPath = path;
    // The filter chooses the format, not the name's suffix.
    const int index = filters.indexOf(chosen);
    if (index < 0) {
        utility::alertMessage(tr("Unkonwn format"));
        return;
    }
    const aiExportFormatDesc* format = exporter.GetExportFormatDescription(size_t(index));
    m_formato = format->id;
    createScene();
    exportScene(format);
}

void CExportAssimp3D::createScene()
{
    if (!m_window)
        return;
    if (!m_scene) {
        m_scene = new aiScene;
        m_scene->mRootNode = new aiNode;
    }
    for (CTipoLucRec* floor : m_window->mainHdl) {
        if (!floor || !floor->pianoVisibileSu3D())
            continue;
        qCDebug(lcTraccia) << "Piano esporto:" << floor->getNomeLuc();
        for (QGraphicsItem* child : floor->childItems()) {
            const CTipiElementi* element = CTipiElementi::di(child);
            if (element && !element->deleted())
                create3DModelElementAssimp3D(child, floor, true);
        }
    }
    finalizeScene();
    qCDebug(lcTraccia) << "Mesh totali:" << m_meshes.size();
    qCDebug(lcTraccia) << "Materiali totali:" << m_materiali.size();
}

void CExportAssimp3D::finalizeScene()
{
    if (m_consegnata)
        return;
    if (!m_scene) {
        m_scene = new aiScene;
        m_scene->mRootNode = new aiNode;
    }
    m_consegnata = true;
    // Writers that tell what the scene says of itself (pbrt) read it
    // unasked.
    if (!m_scene->mMetaData)
        m_scene->mMetaData = new aiMetadata;
    if (!m_materiali.isEmpty()) {
        m_scene->mNumMaterials = unsigned(m_materiali.size());
        m_scene->mMaterials = new aiMaterial*[m_materiali.size()];
        for (int i = 0; i < m_materiali.size(); ++i)
            m_scene->mMaterials[i] = m_materiali[i];
    }
    if (m_meshes.isEmpty())
        return;
    const unsigned n = unsigned(m_meshes.size());
    m_scene->mNumMeshes = n;
    m_scene->mMeshes = new aiMesh*[n];
    for (unsigned m = 0; m < n; ++m) {
        const MeshData& record = *m_meshes[int(m)];
        auto* mesh = new aiMesh;
        mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
        mesh->mNumVertices = unsigned(record.vertici.size());
        mesh->mVertices = new aiVector3D[mesh->mNumVertices];
        for (int v = 0; v < record.vertici.size(); ++v)
            mesh->mVertices[v] = record.vertici[v];
        if (!record.uv.isEmpty()) {
            mesh->mNumUVComponents[0] = 2;
            mesh->mTextureCoords[0] = new aiVector3D[mesh->mNumVertices]();
            for (int v = 0; v < record.uv.size() && v < record.vertici.size(); ++v)
                mesh->mTextureCoords[0][v] = record.uv[v];
        }
        const int triangles = record.indici.size() / 3;
        mesh->mNumFaces = unsigned(triangles);
        mesh->mFaces = triangles > 0 ? new aiFace[triangles] : nullptr;
        for (int t = 0; t < triangles; ++t) {
            aiFace& face = mesh->mFaces[t];
            face.mNumIndices = 3;
            face.mIndices = new unsigned int[3];
            for (int k = 0; k < 3; ++k)
                face.mIndices[k] = record.indici[3 * t + k];
        }
        mesh->mMaterialIndex = unsigned(record.indiceMateriale);
        m_scene->mMeshes[m] = mesh;
    }
    // On a child of the root: some writers (3MF) write only the meshes of
    // the root's children.
    aiNode* root = m_scene->mRootNode;
    auto* model = new aiNode("VeltoCad");
    model->mParent = root;
    root->mNumChildren = 1;
    root->mChildren = new aiNode*[1]{model};
    model->mNumMeshes = n;
    model->mMeshes = new unsigned int[n];
    for (unsigned m = 0; m < n; ++m)
        model->mMeshes[m] = m;
}

bool CExportAssimp3D::exportScene(const aiExportFormatDesc* format)
{
    if (!m_scene) {
        utility::alertMessage(QStringLiteral("Null scene"));
        return false;
    }
    if (!m_scene->mRootNode) {
        utility::alertMessage(tr("Errore: nodo radice nullo"));
        return false;
    }
    if (!m_scene->mMeshes || m_scene->mNumMeshes == 0) {
        utility::alertMessage(tr("Errore: nessuna mesh nella scena"));
        return false;
    }
    if (m_scene->mRootNode->mNumChildren == 0 || m_scene->mRootNode->mChildren[0]->mNumMeshes == 0) {
        utility::alertMessage(tr("Errore: nessuna mesh collegata al nodo radice"));
        return false;
    }
    if (!format)
        return false;
    qCDebug(lcTraccia) << "Scena valida con" << m_scene->mNumMeshes << "mesh";
    Assimp::Exporter exporter;
    const unsigned int steps =
        aiProcess_JoinIdenticalVertices | aiProcess_Triangulate | aiProcess_GenNormals | aiProcess_OptimizeMeshes;
    // glTF 1 names its buffer file by the path it is handed, and pbrt
    // writes to the folder of that path rather than to the path: handed the
    // model's name alone, both write and name their files beside the model.
    QByteArray path = m_outputPath.toUtf8();
    if (qstrcmp(format->id, "gltf") == 0 || qstrcmp(format->id, "pbrt") == 0) {
        const QFileInfo model(m_outputPath);
        exporter.SetIOHandler(new NomiNellaCartella(model.absolutePath()));
        path = model.fileName().toUtf8();
    }
    if (exporter.Export(m_scene, format->id, path.constData(), steps) != aiReturn_SUCCESS) {
        const QString error = QString::fromUtf8(exporter.GetErrorString());
        qCWarning(lcTraccia) << "Errore durante l'esportazione:" << error;
        // A file that was not written is said, not only logged.
        utility::alertMessage(tr("Errore durante l'esportazione:\n%1").arg(error));
        return false;
    }
    qCDebug(lcTraccia) << "Esportazione completata";
    qCDebug(lcTraccia) << "File salvato con successo in:" << m_outputPath;
    return true;
}

bool CExportAssimp3D::createMinimalGLBScene(const QString& path)
{
    aiScene scene;
    scene.mRootNode = new aiNode;
    auto* node = new aiNode;
    node->mParent = scene.mRootNode;
    scene.mRootNode->mNumChildren = 1;
    scene.mRootNode->mChildren = new aiNode*[1]{node};
    node->mNumMeshes = 1;
    node->mMeshes = new unsigned int[1]{0};

    auto* material = new aiMaterial;
    const aiColor3D diffuse(0.8f, 0.8f, 0.8f), riflesso(0.5f, 0.5f, 0.5f);
    const float opacity = 1;
    material->AddProperty(&diffuse, 1, AI_MATKEY_COLOR_DIFFUSE);
    material->AddProperty(&riflesso, 1, AI_MATKEY_COLOR_SPECULAR);
    material->AddProperty(&opacity, 1, AI_MATKEY_OPACITY);
    scene.mNumMaterials = 1;
    scene.mMaterials = new aiMaterial*[1]{material};

    // Four corners of its own per side, so that each side keeps its normal.
    static const int sides[6][4][3] = {
        {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}, {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}},
        {{1, 0, 1}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}, {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}},
        {{0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}};
    auto* mesh = new aiMesh;
    mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    mesh->mNumVertices = 24;
    mesh->mVertices = new aiVector3D[24];
    mesh->mNumFaces = 12;
    mesh->mFaces = new aiFace[12];
    for (int s = 0; s < 6; ++s) {
        for (int c = 0; c < 4; ++c)
            mesh->mVertices[4 * s + c] =
                aiVector3D(float(sides[s][c][0]), float(sides[s][c][1]), float(sides[s][c][2]));
        const unsigned b = unsigned(4 * s);
        mesh->mFaces[2 * s].mNumIndices = 3;
        mesh->mFaces[2 * s].mIndices = new unsigned int[3]{b, b + 1, b + 2};
        mesh->mFaces[2 * s + 1].mNumIndices = 3;
        mesh->mFaces[2 * s + 1].mIndices = new unsigned int[3]{b, b + 2, b + 3};
    }
    mesh->mMaterialIndex = 0;
    scene.mNumMeshes = 1;
    scene.mMeshes = new aiMesh*[1]{mesh};

    Assimp::Exporter exporter;
    const bool ok = exporter.Export(&scene, "glb2", path.toUtf8().constData()) == aiReturn_SUCCESS;
    if (ok)
        qCDebug(lcTraccia) << "GLB minimo scritto:" << path;
    else
        qCWarning(lcTraccia) << "GLB minimo non scritto:" << exporter.GetErrorString();
    return ok;
}
