// The mesh's edges as plain lines, and as segments with their heights.
#include "elements/ctipomeshrec.h"

#include "document/documento.h"
#include "core/qlinefex.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "document/scenadocumento.h"

namespace {

// One edge with the heights of its ends above the mesh's own level.
struct Spigolo
{
    QPointF a, b;
    double za = 0, zb = 0;
};

bool triangoloValido(const TipoTryMesh* t, int vertices)
{
    if (!t)
        return false;
    for (int k : t->pointIndices) {
        if (k < 0 || k >= vertices)
            return false;
    }
    return true;
}

// Triangles edge by edge, a shared edge once per triangle; grids row by
// row, then column by column between consecutive rows.
QVector<Spigolo> spigoli(const CTipoMeshRec& mesh)
{
    QVector<Spigolo> edges;
    if (mesh.m_tipoMesh != kGridMesh) {
        const int n = mesh.vertici.size();
        for (const TipoTryMesh* t : mesh.triMesh) {
            // A corner past the vertex list (a damaged record) has no place.
            if (!triangoloValido(t, n))
                continue;
            const int* c = t->pointIndices;
            for (const auto& [i, j] : {std::pair{c[0], c[1]}, std::pair{c[1], c[2]}, std::pair{c[0], c[2]}})
                edges.append(
                    {mesh.vertici.at(i), mesh.vertici.at(j), mesh.ztry.value(i), mesh.ztry.value(j)});
        }
        return edges;
    }
    const auto& rows = mesh.m_rigaGrid;
    for (const RigaGridQObject* row : rows) {
        if (!row)
            continue;
        for (int k = 0; k + 1 < row->poly.size(); ++k)
            edges.append(
                {row->poly.at(k), row->poly.at(k + 1), row->zgrid.value(k), row->zgrid.value(k + 1)});
    }
    for (int i = 0; i + 1 < rows.size(); ++i) {
        const RigaGridQObject* row = rows.at(i);
        const RigaGridQObject* next = rows.at(i + 1);
        if (!row || !next)
            continue;
        for (int k = 0; k < row->poly.size() && k < next->poly.size(); ++k)
            edges.append({row->poly.at(k), next->poly.at(k), row->zgrid.value(k), next->zgrid.value(k)});
    }
    return edges;
}

} // namespace

QList<QLineFEx> CTipoMeshRec::convertToLines()
{
    QList<QLineFEx> lines;
    const QRgb colour = QColor(pen().color().rgb()).rgba();
    const QVector<Spigolo> edges = spigoli(*this);
    lines.reserve(edges.size());
    for (const Spigolo& e : edges) {
        QLineFEx line(QLineF(mapToScene(e.a), mapToScene(e.b)), this);
        line.setRGBColor(colour);
        line.setParent(this);
        lines.append(line);
    }
    return lines;
}

void CTipoMeshRec::convertToSegments(CTipoLucRec* floor)
{
    if (!floor)
        return;
    Documento* win = myDocument();
    ScenaDocumento* s = ScenaDocumento::di(scene());
    const QVector<Spigolo> edges = spigoli(*this);
    QList<QLineFEx> made;
    for (const Spigolo& e : edges) {
        const QLineF line(floor->mapFromScene(mapToScene(e.a)), floor->mapFromScene(mapToScene(e.b)));
        auto* seg = new CTipoSegRec(line, floor, nullptr);
        seg->setMyDocument(win);
        if (s) {
            s->setzValueMassimo(s->zValueMassimo() + 0.01);
            seg->setZValue(s->zValueMassimo());
        }
        seg->setPen(pen());
        seg->setQuotaSegP1(e.za + m_meshQuota);
        seg->setQuotaSegP2(e.zb + m_meshQuota);
        seg->setPenSpessore(0);
        seg->setSelectableMovable();
        seg->aggiornaPos();
        seg->addLabels();
        seg->addHandles();
        if (win && !win->sospendiUndoRedo())
            win->pushUndoCommand(win->scena()->passoAggiungi(seg, seg->scene(), floor, true));
        made << seg->getLineaExScene();
    }
    // Edges in line along a row or a column become one segment.
    win->scena()->compatta(made);
}
