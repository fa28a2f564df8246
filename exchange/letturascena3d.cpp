/*
 * Turns a byte stream into an assimp scene: magic and version, then materials, meshes and the node
 * tree, in that fixed order. A small reader wraps the stream and holds a failure flag that is
 * never cleared, so the helpers can return whatever they have built and the entry point tests the
 * flag between sections. Meshes are checked against the material count and nodes against the mesh
 * count, so those sections have to come first. Each finished or partial object goes straight into
 * the scene, whose destructor frees it when the stream is refused.
 */
#include "exchange/letturascena3d.h"

#include <cmath>

#include <QCoreApplication>
#include <QDataStream>

#include <assimp/material.h>
#include <assimp/scene.h>

#include "platform/modello3d/formatoscena3d.h"

namespace {
// Failure is sticky: a bad value sets m_ok, a read past the end sets the stream's status, and ok()
// needs both good. Callers may therefore read several fields and test once.
class Lettore
{
public:
    explicit Lettore(const QByteArray& flusso)
        : m_in(flusso)
    {
        m_in.setVersion(QDataStream::Qt_5_15);
        m_in.setByteOrder(QDataStream::LittleEndian);
        // QDataStream defaults to double precision and would take 8 bytes for a float, putting
        // every later field out of step.
        m_in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    }

    bool ok() const { return m_ok && m_in.status() == QDataStream::Ok; }
    qint64 restanti() const { return m_in.device()->bytesAvailable(); }
    bool fine() const { return m_in.atEnd(); }

    quint32 intero()
    {
        quint32 v = 0;
        m_in >> v;
        return v;
    }
    quint8 byte()
    {
        quint8 v = 0;
        m_in >> v;
        return v;
    }
    float numero()
    {
        float v = 0;
        m_in >> v;
        if (!std::isfinite(v))
            m_ok = false;
        return v;
    }
    // A count of records of at least minimo bytes each that the rest can hold.
    bool conteggio(quint32& n, qint64 minimo)
    {
        // Bounds what the caller allocates by the data really there: with 100 bytes left and
        // minimo 12, n = 8 passes and n = 9 fails.
        n = intero();
        if (!ok() || qint64(n) > restanti() / minimo)
            m_ok = false;
        return ok();
    }
    QByteArray testo()
    {
        const quint32 n = intero();
        // A null array is written as all ones.
        if (n == 0xffffffffu || !ok())
            return QByteArray();
        // Tested before the buffer is made, so a false length cannot cause a large allocation.
        if (n > quint32(formatoscena3d::kLunghezzaPercorsoMassima) || qint64(n) > restanti()) {
            m_ok = false;
            return QByteArray();
        }
        QByteArray t(int(n), '\0');
        if (m_in.readRawData(t.data(), int(n)) != int(n))
            m_ok = false;
        return t;
    }
    void guasto() { m_ok = false; }

private:
    QDataStream m_in;
    bool m_ok = true;
};

aiMaterial* leggiMateriale(Lettore& in)
{
    // Returned even when the stream breaks, because the caller's scene slot takes ownership. A
    // component count of 0 is valid and leaves the diffuse colour unset.
    auto* m = new aiMaterial;
    const quint32 componenti = in.intero();
    if (componenti == 3 || componenti == 4) {
        float c[4] = {0, 0, 0, 1};
        for (quint32 i = 0; i < componenti; ++i)
            c[i] = in.numero();
        if (componenti == 3) {
            const aiColor3D colore(c[0], c[1], c[2]);
            m->AddProperty(&colore, 1, AI_MATKEY_COLOR_DIFFUSE);
        } else {
            const aiColor4D colore(c[0], c[1], c[2], c[3]);
            m->AddProperty(&colore, 1, AI_MATKEY_COLOR_DIFFUSE);
        }
    } else if (componenti != 0) {
        in.guasto();
    }
    // The value is in the stream even when its flag is 0, so it is read regardless; skipping it
    // would shift all later fields.
    const bool opacita = in.byte() != 0;
    const float valoreOpacita = in.numero();
    if (opacita)
        m->AddProperty(&valoreOpacita, 1, AI_MATKEY_OPACITY);
    const bool trasparenza = in.byte() != 0;
    const float fattore = in.numero();
    if (trasparenza)
        m->AddProperty(&fattore, 1, AI_MATKEY_TRANSPARENCYFACTOR);
    for (aiTextureType tipo : {aiTextureType_DIFFUSE, aiTextureType_NORMALS, aiTextureType_SPECULAR}) {
        const quint32 quante = in.intero();
        if (!in.ok() || quante > quint32(formatoscena3d::kTextureMassime)) {
            in.guasto();
            break;
        }
        for (quint32 i = 0; i < quante && in.ok(); ++i) {
            const aiString percorso(in.testo().toStdString());
            m->AddProperty(&percorso, AI_MATKEY_TEXTURE(tipo, i));
        }
    }
    return m;
}

aiMesh* leggiMesh(Lettore& in, quint32 materiali)
{
    auto* mesh = new aiMesh;
    mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    mesh->mMaterialIndex = in.intero();
    // With no materials in the scene, any mesh fails here.
    if (mesh->mMaterialIndex >= materiali)
        in.guasto();
    quint32 vertici = 0;
    if (!in.conteggio(vertici, 12))
        return mesh;
    mesh->mVertices = new aiVector3D[vertici];
    mesh->mNumVertices = vertici;
    for (quint32 i = 0; i < vertici; ++i) {
        const float x = in.numero(), y = in.numero(), z = in.numero();
        mesh->mVertices[i] = aiVector3D(x, y, z);
    }
    if (in.byte() != 0) {
        // Two floats a vertex make 8 bytes. conteggio does not fit, as it would read a new count
        // where the vertex count applies.
        if (qint64(vertici) > in.restanti() / 8) {
            in.guasto();
            return mesh;
        }
        mesh->mTextureCoords[0] = new aiVector3D[vertici];
        mesh->mNumUVComponents[0] = 2;
        for (quint32 i = 0; i < vertici; ++i) {
            const float u = in.numero(), v = in.numero();
            mesh->mTextureCoords[0][i] = aiVector3D(u, v, 0);
        }
    }
    quint32 facce = 0;
    if (!in.conteggio(facce, 1))
        return mesh;
    mesh->mFaces = new aiFace[facce];
    mesh->mNumFaces = facce;
    for (quint32 f = 0; f < facce && in.ok(); ++f) {
        const quint8 n = in.byte();
        if (n > 3) {
            in.guasto();
            break;
        }
        aiFace& face = mesh->mFaces[f];
        face.mNumIndices = n;
        face.mIndices = n ? new unsigned int[n] : nullptr;
        for (quint8 i = 0; i < n; ++i) {
            face.mIndices[i] = in.intero();
            // Users of the mesh index its vertices with these numbers, so one past the end must
            // refuse the stream.
            if (face.mIndices[i] >= vertici)
                in.guasto();
        }
    }
    return mesh;
}

aiNode* leggiNodo(Lettore& in, aiNode* genitore, quint32 meshes, int profondita)
{
    auto* nodo = new aiNode;
    nodo->mParent = genitore;
    // Tested before the node's data is read, to bound the recursion: a long chain of children
    // could otherwise exhaust the stack.
    if (profondita > formatoscena3d::kProfonditaMassima) {
        in.guasto();
        return nodo;
    }
    aiMatrix4x4& t = nodo->mTransformation;
    for (unsigned int r = 0; r < 4; ++r) {
        for (unsigned int c = 0; c < 4; ++c)
            t[r][c] = in.numero();
    }
    quint32 n = 0;
    if (!in.conteggio(n, 4))
        return nodo;
    if (n) {
        nodo->mMeshes = new unsigned int[n];
        nodo->mNumMeshes = n;
    }
    for (quint32 i = 0; i < n; ++i) {
        nodo->mMeshes[i] = in.intero();
        if (nodo->mMeshes[i] >= meshes)
            in.guasto();
    }
    // A child takes at least 72 bytes: 16 matrix floats (64) and two counts (8). n is reused, the
    // mesh count being already in mNumMeshes.
    if (!in.conteggio(n, 72))
        return nodo;
    if (n) {
        // The trailing () nulls the slots. If a child breaks the stream the loop stops early, and
        // the destructor then deletes null pointers, not garbage.
        nodo->mChildren = new aiNode*[n]();
        nodo->mNumChildren = n;
    }
    for (quint32 i = 0; i < n && in.ok(); ++i)
        nodo->mChildren[i] = leggiNodo(in, nodo, meshes, profondita + 1);
    return nodo;
}
} // namespace

std::unique_ptr<aiScene> LetturaScena3D::leggi(const QByteArray& flusso, QString& errore)
{
    errore.clear();
    Lettore in(flusso);
    const auto rotto = [&errore]() {
        errore = QCoreApplication::translate("LetturaScena3D", "Dati del modello danneggiati");
        return std::unique_ptr<aiScene>();
    };
    if (in.intero() != formatoscena3d::kMagia || !in.ok())
        return rotto();
    if (in.intero() != formatoscena3d::kVersione)
        return rotto();
    auto scena = std::make_unique<aiScene>();
    quint32 n = 0;
    // The smallest material: component count 4, two flags with their floats 10, three texture
    // counts 12, 26 bytes in all.
    if (!in.conteggio(n, 26))
        return rotto();
    if (n) {
        scena->mMaterials = new aiMaterial*[n]();
        scena->mNumMaterials = n;
    }
    for (quint32 i = 0; i < n && in.ok(); ++i)
        scena->mMaterials[i] = leggiMateriale(in);
    // The smallest mesh: material index 4, vertex count 4, texture coordinate flag 1, face count
    // 4, 13 bytes in all.
    if (!in.conteggio(n, 13))
        return rotto();
    if (n) {
        scena->mMeshes = new aiMesh*[n]();
        scena->mNumMeshes = n;
    }
    for (quint32 i = 0; i < n && in.ok(); ++i)
        scena->mMeshes[i] = leggiMesh(in, scena->mNumMaterials);
    if (!in.ok())
        return rotto();
    scena->mRootNode = leggiNodo(in, nullptr, scena->mNumMeshes, 0);
    // Bytes left after the root node's tree also refuse the stream.
    if (!in.ok() || !in.fine())
        return rotto();
    return scena;
}
