#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector3D>
#include <QVector>

#include "exchange/esportazionemodello.h"

class CTipiElementi;
class CTipoLucRec;
class CTipoMateriale;
class CTipoMurRec;
class Documento;
class QGraphicsItem;
class QTextStream;
struct tipoPolyRec;

// The program's own Wavefront OBJ writer, apart from assimp: the floors
// shown in 3D as planar polygons with shared vertices, and an MTL library
// with "materialGray" and one entry per document material.
class CExportObj : public QObject, public EsportazioneModello
{
    Q_OBJECT

public:
    explicit CExportObj(Documento* window);

    // The whole export: the file, the library, the model.
    void start();
    // Writes the library beside the model and names its entries; false
    // when it could not be written (the names are given all the same).
    bool createMtlFile(const QString& objPath);
    // Writes the model into objPath; false, with the user told, when the
    // file cannot be created.
    bool scrivi(const QString& objPath);

    void create3DModelElementObj(QGraphicsItem* item, const CTipoLucRec* floor);
    // One face into the vertex and face lists.
    void DXFSalvaPoly3DObj(const tipoPolyRec& face, Documento* window, double floorLevel);

    // The material's name: spaces as "_", then its colour as "#rrggbb".
    static QString getCodMat(const CTipoMateriale* material);
    // The library's file beside the model: its base name and ".mtl".
    static QString percorsoMtl(const QString& objPath);

    const QStringList& nomiMateriali() const { return m_nomi; }
    const QVector<QVector3D>& vertici() const { return m_vertici; }
    const QVector<int>& facce() const { return m_facce; }

protected:
    void esportaMuro(CTipoMurRec* wall, const CTipoLucRec* floor) override;
    void esportaCorpo(CTipiElementi* element, Corpo corpo, const CTipoLucRec* floor) override;

private:
    void aggiungiFacce(const QVector<tipoPolyRec>& faces, const CTipoLucRec* floor);
    void nomina();
    void scriviFacce(QTextStream& out) const;

    QStringList m_nomi;
    QVector<QVector3D> m_vertici;
    QVector<int> m_facce;
    int m_contatore = 0;
    Documento* m_window = nullptr;
    // Each vertex's first 1-based number, by its three exact values.
    struct Chiave
    {
        quint32 x, y, z;
        bool operator==(const Chiave& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    friend uint qHash(const Chiave& k, uint seed) { return qHashBits(&k, sizeof(k), seed); }
    QHash<Chiave, int> m_indiceVertici;
    // The name list's entry of each material.
    QHash<const CTipoMateriale*, int> m_voceMateriale;
};
