// The elements of the 3D model export and their triangles in the records.
#include "exchange/cexportassimp3d.h"

#include <QGraphicsItem>

#include <assimp/material.h>

#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "geometry3d/cspliface.h"
#include "styles/ctipomateriale.h"

namespace {

// The user's "Facce superiori e inferiori Muri" on while one wall is cut,
// and back as it was however the cut ends.
class SopraSottoMuri
{
public:
    explicit SopraSottoMuri(Documento* document) : m_document(document)
    {
        if (!m_document)
            return;
        m_prima = m_document->gPOX.SFancheInfSupMuri;
        m_document->gPOX.SFancheInfSupMuri = true;
    }
    ~SopraSottoMuri()
    {
        if (m_document)
            m_document->gPOX.SFancheInfSupMuri = m_prima;
    }
    SopraSottoMuri(const SopraSottoMuri&) = delete;
    SopraSottoMuri& operator=(const SopraSottoMuri&) = delete;

private:
    Documento* m_document;
    bool m_prima = false;
};

bool vivo(QGraphicsItem* item)
{
    const CTipiElementi* element = CTipiElementi::di(item);
    return element && !element->deleted();
}

} // namespace

void CExportAssimp3D::create3DModelElementAssimp3D(QGraphicsItem* item, const CTipoLucRec* floor, bool flag)
{
    Q_UNUSED(flag)
    create3DModelElementObj(item, floor, true);
}

void CExportAssimp3D::create3DModelElementObj(QGraphicsItem* item, const CTipoLucRec* floor, bool flag)
{
    Q_UNUSED(flag)
    esportaElemento(item, floor);
}

void CExportAssimp3D::aggiungiElemento(CTipiElementi* element, const CTipoLucRec* floor)
{
    const double level = floor ? floor->getQuotaLuc() : 0;
    const QVector<tipoPolyRec> faces = CSpliFace(2, true).splitToFaceTria(element, true);
    bool first = true;
    for (const tipoPolyRec& face : faces) {
        assimpAggiungiPoly3D(face, m_window, level, first);
        first = false;
    }
}

void CExportAssimp3D::esportaMuro(CTipoMurRec* wall, const CTipoLucRec* floor)
{
    if (!wall)
        return;
    SopraSottoMuri sopraSotto(m_window);
    aggiungiElemento(wall, floor);
    // The frames follow their wall, the first of them in a mesh of its own.
    const double level = floor ? floor->getQuotaLuc() : 0;
    bool first = true;
    for (CTipoAperturaRec* opening : wall->getListOpening()) {
        if (!opening || opening->deleted())
            continue;
        for (QGraphicsItem* child : opening->childItems()) {
            if (child->type() != QGraphicsItem::UserType + TYPE_INFISSO || !vivo(child))
                continue;
            const QVector<tipoPolyRec> faces = CSpliFace(2, true).splitToFaceTria(CTipiElementi::di(child), true);
            for (const tipoPolyRec& face : faces) {
                assimpAggiungiPoly3D(face, m_window, level, first);
                first = false;
            }
        }
    }
}

void CExportAssimp3D::esportaCorpo(CTipiElementi* element, Corpo, const CTipoLucRec* floor)
{
    aggiungiElemento(element, floor);
}

void CExportAssimp3D::assimpAggiungiPoly3D(const tipoPolyRec& face, Documento* window, double floorLevel,
                                           bool firstFace)
{
    if (window)
        m_fattore = window->FormatLunghezza()->fattoreConversione();
    const double k = m_fattore;

    CTipoMateriale* material = face.getMat();
    auto found = m_indiceMateriali.constFind(material);
    int index = 0;
    if (found != m_indiceMateriali.constEnd()) {
        index = found.value();
    } else {
        aiMaterial* made = material ? createAssimpMaterialFromQt(material) : createAssimpMaterialNeutral();
        index = m_materiali.size();
        m_materiali.append(made);
        m_indiceMateriali.insert(material, index);
    }

    // The latest record of the material, as a search from the end finds it.
    MeshData* record = nullptr;
    if (!firstFace) {
        const auto last = m_ultimaMesh.constFind(index);
        if (last != m_ultimaMesh.constEnd())
            record = m_meshes[last.value()];
    }
    if (!record) {
        record = new MeshData;
        record->materiale = material;
        record->indiceMateriale = index;
        m_ultimaMesh.insert(index, m_meshes.size());
        m_meshes.append(record);
    }

    const QVector<QPointF>& points = face.polygon();
    const int n = points.size();
    const int b = record->vertici.size();
    const double base = face.quota() + floorLevel;
    for (int j = 0; j < n; ++j) {
        const QPointF p = points[j];
        const double h = face.qtVert.value(j);
        record->vertici.append(aiVector3t<float>(float(p.x() * k), float((h + base) * k), float(p.y() * k)));
    }
    if (material && material->textureDiffuse && !face.uv.isEmpty() && face.uv.size() == n) {
        // Vertices of earlier faces without coordinates get (0, 0): each
        // pair stays with its own vertex.
        record->uv.resize(b);
        for (const QVector2D& t : face.uv)
            record->uv.append(aiVector3t<float>(t.x(), t.y(), 0));
    }
    for (int t = 0; t < n / 3; ++t) {
        record->indici.append(unsigned(b + 3 * t));
        record->indici.append(unsigned(b + 3 * t + 1));
        record->indici.append(unsigned(b + 3 * t + 2));
    }
}
