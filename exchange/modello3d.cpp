/*
 * Walks an assimp scene and makes one triangle mesh element on the current floor for each usable
 * mesh. The walk goes from a node to its children, handing down the accumulated matrix, while
 * scale and axis choice are applied only when a vertex is written. For each mesh it fills in the
 * geometry, then works out colour, opacity and diffuse image from the material, and adds the
 * element to the 3D view last. A texture that is not found may make the walk stop to ask the user
 * through the document's window.
 */
#include "exchange/modello3d.h"

#include <QFileInfo>
#include <QImage>

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include "core/streamio.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/tipotrymesh.h"

// The answer depends on the loaders built into the linked assimp, so it can differ between builds.
QString GetExtensionList()
{
    Assimp::Importer importer;
    std::string lista;
    importer.GetExtensionList(lista);
    return QString::fromStdString(lista);
}

// Counts the texture entries in the material, not the files found: a texture whose image is
// missing still gives true. A mesh without a valid material gives false.
bool meshHasTexture(const aiMesh* mesh, const aiScene* scene)
{
    if (!mesh || !scene || mesh->mMaterialIndex >= scene->mNumMaterials)
        return false;
    const aiMaterial* material = scene->mMaterials[mesh->mMaterialIndex];
    for (aiTextureType tipo : {aiTextureType_DIFFUSE, aiTextureType_NORMALS, aiTextureType_SPECULAR}) {
        if (material->GetTextureCount(tipo) > 0)
            return true;
    }
    return false;
}

namespace {
// A component from 0 to 1 as 0 to 255, truncated; out of range clamped, or
// the colour would not be one.
int componente(float valore)
{
    return int(qBound(0.0f, valore, 1.0f) * 255);
}

// The image of the last diffuse texture found, or null; never is the node's
// never-search flag, which "No, mai" sets.
QImage* immagineDiffusa(const aiMaterial* material, Documento* win, const QString& strpath, bool& never)
{
    // At most one image is alive: a later readable texture frees the earlier one, while an
    // unreadable or missing one leaves it in place. The caller gets a heap object.
    QImage* image = nullptr;
    const unsigned int quante = material->GetTextureCount(aiTextureType_DIFFUSE);
    for (unsigned int t = 0; t < quante; ++t) {
        aiString percorso;
        if (material->GetTexture(aiTextureType_DIFFUSE, t, &percorso) != AI_SUCCESS)
            continue;
        const QString originale = QString::fromUtf8(percorso.C_Str());
        QString nome = originale;
        nome.remove(QStringLiteral(".\\"));
        nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
        QString candidato = QFileInfo(nome).isAbsolute() ? nome : utility::createNewFilePath(strpath, nome);
        bool trovato = false;
        // Tested first: once the flag is set, later textures are neither looked for on disk nor
        // asked about. Without a window there is no question either, and a missing file just
        // counts as not found.
        if (never) {
            trovato = false;
        } else if (utility::fileExists(candidato)) {
            trovato = true;
        } else if (FinestraDocumento* finestra = win->finestra()) {
            switch (finestra->chiediRicercaTexture(nome)) {
            case FinestraDocumento::kCercaTexture: {
                const QString scelto = finestra->chiediFileTexture();
                if (!scelto.isEmpty()) {
                    candidato = scelto;
                    trovato = true;
                }
                break;
            }
            case FinestraDocumento::kMaiCercareTexture:
                never = true;
                break;
            default:
                break;
            }
        }
        if (!trovato)
            continue;
        auto* letta = new QImage(candidato);
        // A file that is no image counts as not found: the colour alone.
        if (letta->isNull()) {
            qCDebug(lcTraccia) << "Texture non leggibile:" << candidato;
            delete letta;
            continue;
        }
        // Keeps the name as the model gives it, not the path where the file was found or the one
        // the user picked.
        letta->setText(QStringLiteral("nametex"), originale);
        delete image;
        image = letta;
    }
    return image;
}
} // namespace

void recursive_render(const aiScene* sc, const aiNode* nd, const aiMatrix4x4& accumulatedTransform,
                      Documento* win, qreal scala, int axeVet, QString strpath, bool smussa)
{
    if (!sc || !nd || !win)
        return;
    // The node's own matrix acts on the vertex first, then those of its ancestors; the reverse
    // product would misplace nested nodes.
    const aiMatrix4x4 m = accumulatedTransform * nd->mTransformation;
    // Lives for one call, so the answer covers the meshes of this node and each child starts again
    // with false.
    bool never = false;
    for (unsigned int n = 0; n < nd->mNumMeshes; ++n) {
        if (nd->mMeshes[n] >= sc->mNumMeshes)
            continue;
        const aiMesh* mesh = sc->mMeshes[nd->mMeshes[n]];
        if (!mesh || mesh->mNumVertices == 0)
            continue;
        // Without a current floor the call ends here, and the nodes below are not visited.
        CTipoLucRec* floor = win->currentLayer();
        if (!floor)
            return;

        QVector<QPointF> vertici;
        QVector<double> ztry;
        QVector<QPointF> uv;
        vertici.reserve(int(mesh->mNumVertices));
        ztry.reserve(int(mesh->mNumVertices));
        const bool conUv = mesh->HasTextureCoords(0);
        for (unsigned int i = 0; i < mesh->mNumVertices; ++i) {
            const aiVector3D& v = mesh->mVertices[i];
            // The first three rows; w is never divided by.
            const double x = double(m.a1) * v.x + double(m.a2) * v.y + double(m.a3) * v.z + m.a4;
            const double y = double(m.b1) * v.x + double(m.b2) * v.y + double(m.b3) * v.z + m.b4;
            const double z = double(m.c1) * v.x + double(m.c2) * v.y + double(m.c3) * v.z + m.c4;
            // scala comes after the matrix, so translations are scaled too. With scala 100, a
            // transformed point (1, 2, 3) gives vertex (300, 100) and ztry 200 for 0, (200, 100)
            // and 300 for 1, (100, 300) and 200 for the rest. vertici and ztry must grow together,
            // as the triangles index both.
            switch (axeVet) {
            case 0:
                vertici.append(QPointF(scala * z, scala * x));
                ztry.append(scala * y);
                break;
            case 1:
                vertici.append(QPointF(scala * y, scala * x));
                ztry.append(scala * z);
                break;
            default:
                vertici.append(QPointF(scala * x, scala * z));
                ztry.append(scala * y);
                break;
            }
            // uv ends up either empty or as long as vertici, never partly filled.
            if (conUv)
                uv.append(QPointF(mesh->mTextureCoords[0][i].x, mesh->mTextureCoords[0][i].y));
        }
        // Points beyond any drawing would break its painting and its file.
        if (!StreamIO::misureValide(vertici) || !StreamIO::misureValide(ztry)) {
            qCDebug(lcTraccia) << "Mesh del modello fuori misura";
            continue;
        }

        auto* element = new CTipoMeshRec(floor, win, kTriMesh);
        element->vertici = vertici;
        element->ztry = ztry;
        element->uv = uv;
        element->triMesh.reserve(int(mesh->mNumFaces));
        for (unsigned int f = 0; f < mesh->mNumFaces; ++f) {
            const aiFace& face = mesh->mFaces[f];
            auto* triangle = new TipoTryMesh;
            if (face.mNumIndices > 0) {
                const unsigned int first = face.mIndices[0];
                // A shorter face repeats its first index to fill the triangle: a line (4, 7)
                // becomes 4, 7, 4 and a point (4) becomes 4, 4, 4. Indices after the third are not
                // read, so faces are expected to be triangulated beforehand.
                triangle->pointIndices[0] = int(first);
                triangle->pointIndices[1] = int(face.mNumIndices > 1 ? face.mIndices[1] : first);
                triangle->pointIndices[2] = int(face.mNumIndices > 2 ? face.mIndices[2] : first);
            }
            element->triMesh.append(triangle);
        }

        QImage* image = nullptr;
        // These defaults stand when the material or a key is missing: black, opaque, no image.
        aiColor3D diffuso(0, 0, 0);
        float opacita = 1;
        if (mesh->mMaterialIndex < sc->mNumMaterials) {
            const aiMaterial* material = sc->mMaterials[mesh->mMaterialIndex];
            image = immagineDiffusa(material, win, strpath, never);
            material->Get(AI_MATKEY_COLOR_DIFFUSE, diffuso);
            material->Get(AI_MATKEY_OPACITY, opacita);
            float fattore = 0;
            // Opacity has three sources, and a later one is tried only while the value is still 1:
            // the opacity key, then 1 minus the transparency factor, then the alpha of the diffuse
            // colour. A factor of 0.25 gives 0.75, which becomes alpha 191.
            if (opacita == 1.0f && material->Get(AI_MATKEY_TRANSPARENCYFACTOR, fattore) == AI_SUCCESS)
                opacita = 1 - fattore;
            aiColor4D rgba;
            if (opacita == 1.0f && material->Get(AI_MATKEY_COLOR_DIFFUSE, rgba) == AI_SUCCESS) {
                qCDebug(lcTraccia) << "Diffuse Color RGBA:" << rgba.r << rgba.g << rgba.b << rgba.a;
                if (rgba.a < 1)
                    opacita = rgba.a;
            }
        }
        const int red = componente(diffuso.r);
        const int green = componente(diffuso.g);
        const int blue = componente(diffuso.b);
        int alpha = componente(opacita);
        // Fully transparent is taken as opaque.
        if (alpha == 0)
            alpha = 255;

        // The item's colour stays opaque; the alpha goes only into the material.
        element->setColorItem(QColor(red, green, blue));
        CTipoMateriale* materiale = utility::addMaterialIfNotExist(win, QColor(red, green, blue, alpha), image);
        element->aggiornaPos();
        element->createSelectionPolygon();
        element->setSelectableMovable();
        element->setMateriale(materiale);
        // A texture of any of the three kinds forces smoothing on, whatever the user chose, even
        // if no diffuse image was loaded.
        element->smussaSuperficie = meshHasTexture(mesh, sc) ? true : smussa;
        element->add3D();
    }
    // Children get the unscaled matrix m, since each call applies scala itself; passing a scaled
    // one would apply it once per level.
    for (unsigned int c = 0; c < nd->mNumChildren; ++c)
        recursive_render(sc, nd->mChildren[c], m, win, scala, axeVet, strpath, smussa);
}
