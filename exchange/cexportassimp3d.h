#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

#include <assimp/vector3.h>

#include "exchange/esportazionemodello.h"

struct aiExportFormatDesc;
struct aiMaterial;
struct aiScene;
class CTipiElementi;
class CTipoLucRec;
class CTipoMateriale;
class CTipoMurRec;
class Documento;
class QGraphicsItem;
struct tipoPolyRec;

// One 3D model export through assimp: the floors shown in 3D cut into
// triangles, gathered into meshes by material, written in the format the
// user picks; diffuse textures go as PNG files into "textures_<model>"
// beside the model. One object per export.
//
// Its concerns are split: the command, the scene and the write
// (cexportassimp3d), the elements and their triangles
// (cexportassimp3d_elementi), materials and textures
// (cexportassimp3d_materiali).
class CExportAssimp3D : public QObject, public EsportazioneModello
{
    Q_OBJECT

public:
    // One output mesh in the making.
    struct MeshData
    {
        QVector<aiVector3t<float>> vertici;
        // In vertex order, third component 0.
        QVector<aiVector3t<float>> uv;
        // Three per triangle, into vertici.
        QVector<unsigned int> indici;
        CTipoMateriale* materiale = nullptr;
        int indiceMateriale = 0;
    };

    explicit CExportAssimp3D(Documento* window, QObject* parent = nullptr);
    ~CExportAssimp3D() override;
    CExportAssimp3D(const CExportAssimp3D&) = delete;
    CExportAssimp3D& operator=(const CExportAssimp3D&) = delete;

    // The whole command: the file, the scene, the write.
    void start();
    // Fills the scene from the floors shown in 3D.
    void createScene();
    // Hands the records and materials over to the scene's arrays.
    void finalizeScene();
    // Checks the scene and writes it; false, with the user told, when
    // nothing was written.
    bool exportScene(const aiExportFormatDesc* format);

    // One element by kind; the bool has no effect (nested objects get it).
    void create3DModelElementAssimp3D(QGraphicsItem* item, const CTipoLucRec* floor, bool flag);
    void create3DModelElementObj(QGraphicsItem* item, const CTipoLucRec* floor, bool flag);

    // One face (triangles, three points each) into the records: the first
    // face of an element opens a mesh, the others join the latest mesh of
    // their material.
    void assimpAggiungiPoly3D(const tipoPolyRec& face, Documento* window, double floorLevel, bool firstFace);

    // The material's name in the model: spaces as "_", at most 1023 bytes.
    static QString getCodMat(const CTipoMateriale* material);
    static aiMaterial* createAssimpMaterialNeutral();
    // Writes the diffuse texture into the texture folder on the way; a
    // name already given gets "_2", "_3", as formats that key materials by
    // name would take two for one.
    aiMaterial* createAssimpMaterialFromQt(const CTipoMateriale* material);

    // A cube of its own exported as glTF 2 binary into path: a check of the
    // writer apart from any document.
    static bool createMinimalGLBScene(const QString& path = QStringLiteral("output_minimal.glb"));

    // The model file; start sets it from the dialog.
    void setOutputPath(const QString& path) { m_outputPath = path; }
    const QString& outputPath() const { return m_outputPath; }
    const aiScene* scene() const { return m_scene; }
    const QVector<MeshData*>& meshRecords() const { return m_meshes; }
    const QVector<aiMaterial*>& materials() const { return m_materiali; }

    // The filter text of a format: "%1 (*.%2)".
    static QString filterText(const aiExportFormatDesc* format);

protected:
    void esportaMuro(CTipoMurRec* wall, const CTipoLucRec* floor) override;
    // Every body alike: its triangles, the first opening a mesh.
    void esportaCorpo(CTipiElementi* element, Corpo corpo, const CTipoLucRec* floor) override;

private:
    // The triangles of element by one builder, the first opening a mesh.
    void aggiungiElemento(CTipiElementi* element, const CTipoLucRec* floor);
    // The texture folder "textures_<model>" and the relative name of a new
    // texture file in it; empty when the cleaned name would leave it.
    QString cartellaTexture() const;
    QString nomeCartellaTexture() const;
    QString nomeTexture(const CTipoMateriale* material);

    Documento* m_window = nullptr;
    aiScene* m_scene = nullptr;
    QHash<CTipoMateriale*, int> m_indiceMateriali;
    QVector<aiMaterial*> m_materiali;
    QVector<MeshData*> m_meshes;
    // The latest record of each material index.
    QHash<int, int> m_ultimaMesh;
    double m_fattore = 1;
    QString m_outputPath;
    // The id of the format being written, once chosen.
    QByteArray m_formato;
    // Texture file names given so far, lower-cased; material names given.
    QSet<QString> m_nomiTexture;
    QSet<QString> m_nomiModello;
    bool m_consegnata = false;
};
