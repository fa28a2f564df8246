// Building and editing triangle meshes: a grid turned into triangles,
// triangles and quadrilaterals appended, coincident vertices merged and
// picked vertices deleted.
#include "elements/ctipomeshrec.h"

#include <algorithm>
#include <cmath>

#include <QVector2D>

#include "core/utility.h"
#include "elements/grigliavertici.h"

namespace {

// Positive when a, b, c turn the way the sheet's cross product counts.
bool avvolgimentoPositivo(const QPointF& a, const QPointF& b, const QPointF& c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x()) > 0;
}

bool ugualiRelativi(double u, double w)
{
    return std::fabs(u - w) * 1e12 <= std::min(std::fabs(u), std::fabs(w));
}

// Twice the farthest any coordinate can be from an equal one (1e-12 of the
// largest): equal vertices fall in the same cell or next to it.
constexpr double kCellaRelativa = 2e-12;
// The append's tolerance is 1e-11 cm; a cell a hundred times that.
constexpr double kCellaAssoluta = 1e-9;

bool puntoFinito(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Keeps the entries of list whose index is not marked in removed.
template <typename T>
void togliSegnati(QVector<T>& list, const std::vector<bool>& removed)
{
    QVector<T> kept;
    kept.reserve(list.size());
    for (int i = 0; i < list.size(); ++i) {
        if (size_t(i) >= removed.size() || !removed[size_t(i)])
            kept.append(list.at(i));
    }
    list.swap(kept);
}

// Triangle records belong to their mesh: they go with it.
void aggiungiTriangolo(CTipoMeshRec* mesh, int a, int b, int c)
{
    auto* t = new TipoTryMesh(mesh);
    t->pointIndices[0] = a;
    t->pointIndices[1] = b;
    t->pointIndices[2] = c;
    mesh->triMesh.append(t);
}

bool usaVertice(const TipoTryMesh* t, int v)
{
    return t->pointIndices[0] == v || t->pointIndices[1] == v || t->pointIndices[2] == v;
}

// Takes out vertex v with its height and texture coordinate; the corners
// after it keep naming the same vertices.
void togliVertice(CTipoMeshRec* mesh, int v)
{
    mesh->vertici.remove(v);
    if (v < mesh->ztry.size())
        mesh->ztry.remove(v);
    if (v < mesh->uv.size())
        mesh->uv.remove(v);
    for (TipoTryMesh* t : qAsConst(mesh->triMesh)) {
        for (int& corner : t->pointIndices) {
            if (corner > v)
                --corner;
        }
    }
}

void aggiungiTriangoloUV(CTipoMeshRec* mesh, const QPointF (&p)[3], const double (&z)[3],
                         const QPointF (&r)[3], const QVector2D* uvs, bool reuse)
{
    if (!mesh)
        return;
    int index[3] = {-1, -1, -1};
    for (int k = 0; k < 3; ++k) {
        // Looked up after the earlier corners went in: equal corners of one
        // triangle collapse.
        if (reuse && mesh->trovaVerticeUguale(p[k], z[k], index[k]))
            continue;
        // Texture coordinates stay one per vertex, or none at all.
        if (uvs || !mesh->uv.isEmpty())
            mesh->uv.resize(mesh->vertici.size());
        mesh->aggiungiVertice(p[k], z[k]);
        if (uvs)
            mesh->uv.append(QPointF(double(uvs[k].x()), double(uvs[k].y())));
        else if (!mesh->uv.isEmpty())
            mesh->uv.append(QPointF());
        index[k] = mesh->vertici.size() - 1;
    }
    if (index[0] == index[1] || index[1] == index[2] || index[0] == index[2])
        return;
    // The stored triangle turns as the reference points do.
    if (avvolgimentoPositivo(p[0], p[1], p[2]) == avvolgimentoPositivo(r[0], r[1], r[2]))
        aggiungiTriangolo(mesh, index[0], index[1], index[2]);
    else
        aggiungiTriangolo(mesh, index[0], index[2], index[1]);
}

} // namespace

bool CTipoMeshRec::convertiMeshinTriMesh()
{
    if (m_tipoMesh != kGridMesh)
        return false;
    const int rows = m_rigaGrid.size();
    const int length = rows > 0 ? m_rigaGrid.first()->poly.size() : 0;
    if (rows < 2 || length < 2) {
        utility::alertMessage(tr("Errore: mesh irregolare"));
        return false;
    }
    m_tipoMesh = kTriMesh;
    vertici.clear();
    ztry.clear();
    numPartiY = rows - 1;
    numPartiX = length - 1;
    for (RigaGridQObject* row : qAsConst(m_rigaGrid)) {
        for (int j = 0; j < length; ++j) {
            vertici.append(row->poly.at(j));
            ztry.append(row->zgrid.value(j));
        }
    }
    qDeleteAll(triMesh);
    triMesh.clear();
    for (int i = 0; i + 1 < rows; ++i) {
        for (int j = 0; j + 1 < length; ++j) {
            const int a = i * length + j;
            aggiungiTriangolo(this, a, a + 1, a + length);
            aggiungiTriangolo(this, a + 1, a + length + 1, a + length);
        }
    }
    createSelectionPolygon();
    return true;
}

void CTipoMeshRec::lasciaIndiceVertici()
{
    m_indiceVertici.reset();
    m_verticiIndicizzati = QVector<QPointF>();
    m_quoteIndicizzate = QVector<double>();
}

// The copies share the lists' data: any other change of vertici or ztry
// detaches them and so shows the index is behind.
bool CTipoMeshRec::indiceVerticiValido() const
{
    return m_indiceVertici && m_verticiIndicizzati.constData() == vertici.constData()
           && m_verticiIndicizzati.size() == vertici.size() && m_quoteIndicizzate.constData() == ztry.constData()
           && m_quoteIndicizzate.size() == ztry.size();
}

bool CTipoMeshRec::trovaVerticeUguale(QPointF p, double z, int& index)
{
    if (!indiceVerticiValido()) {
        m_indiceVertici.reset(new GrigliaVertici(kCellaAssoluta));
        for (int i = 0; i < vertici.size(); ++i)
            m_indiceVertici->aggiungi(i, vertici.at(i));
        m_verticiIndicizzati = vertici;
        m_quoteIndicizzate = ztry;
    }
    const QVector<QPointF>& points = vertici;
    const QVector<double>& heights = ztry;
    const int found = m_indiceVertici->primo(p, [&](int i) {
        const QPointF& v = points.at(i);
        return std::fabs(v.x() - p.x()) <= 1e-11 && std::fabs(v.y() - p.y()) <= 1e-11
               && std::fabs(heights.value(i) - z) < 1e-11;
    });
    if (found < 0)
        return false;
    index = found;
    return true;
}

void CTipoMeshRec::aggiungiVertice(QPointF p, double z)
{
    const bool indexed = indiceVerticiValido();
    // Released first, so that the append does not copy the lists.
    m_verticiIndicizzati = QVector<QPointF>();
    m_quoteIndicizzate = QVector<double>();
    vertici.append(p);
    ztry.append(z);
    if (!indexed) {
        m_indiceVertici.reset();
        return;
    }
    m_indiceVertici->aggiungi(vertici.size() - 1, p);
    m_verticiIndicizzati = vertici;
    m_quoteIndicizzate = ztry;
}

bool CTipoMeshRec::verifyLastNPunti(QVector<QPointF>& points, QPointF p, int& index, QVector<double>& heights,
                                    double z)
{
    for (int i = 0; i < points.size(); ++i) {
        const QPointF& v = points.at(i);
        if (std::fabs(v.x() - p.x()) <= 1e-11 && std::fabs(v.y() - p.y()) <= 1e-11
            && std::fabs(heights.value(i) - z) < 1e-11) {
            index = i;
            return false;
        }
    }
    return true;
}

void CTipoMeshRec::addTriangToMesh(CTipoMeshRec* mesh, QPointF p1, QPointF p2, QPointF p3, double z1,
                                   double z2, double z3, QPointF r1, QPointF r2, QPointF r3, bool reuse)
{
    const QPointF p[3] = {p1, p2, p3};
    const double z[3] = {z1, z2, z3};
    const QPointF r[3] = {r1, r2, r3};
    aggiungiTriangoloUV(mesh, p, z, r, nullptr, reuse);
}

void CTipoMeshRec::addTriangToMeshUV(CTipoMeshRec* mesh, QPointF p1, QPointF p2, QPointF p3, double z1,
                                     double z2, double z3, QPointF r1, QPointF r2, QPointF r3, QVector2D t1,
                                     QVector2D t2, QVector2D t3, bool reuse)
{
    const QPointF p[3] = {p1, p2, p3};
    const double z[3] = {z1, z2, z3};
    const QPointF r[3] = {r1, r2, r3};
    const QVector2D uvs[3] = {t1, t2, t3};
    aggiungiTriangoloUV(mesh, p, z, r, uvs, reuse);
}

void CTipoMeshRec::addQuadoMesh(CTipoMeshRec* mesh, QPointF p1, QPointF p2, QPointF p3, QPointF p4, double z1,
                                double z2, double z3, double z4, QPointF t1, QPointF t2, QPointF t3,
                                QPointF t4)
{
    if (!mesh)
        return;
    const int n = mesh->vertici.size();
    mesh->uv.resize(n);
    mesh->vertici << p1 << p2 << p3 << p4;
    mesh->ztry << z1 << z2 << z3 << z4;
    mesh->uv << t1 << t2 << t3 << t4;
    aggiungiTriangolo(mesh, n, n + 1, n + 2);
    aggiungiTriangolo(mesh, n + 2, n + 3, n);
}

// Each vertex, in order, goes to the first earlier vertex still kept that
// equals it, as a pairwise scan that removes as it goes would leave it; the
// earlier vertices are found through a grid instead of all compared.
void CTipoMeshRec::eliminaPuntiDoppiTrimesh()
{
    const int n = vertici.size();
    double largest = 0;
    for (const QPointF& p : qAsConst(vertici)) {
        if (puntoFinito(p))
            largest = std::max({largest, std::fabs(p.x()), std::fabs(p.y())});
    }
    double side = largest * kCellaRelativa;
    // Nearly all zeros: one cell around the origin holds them.
    if (!(side >= 1e-280))
        side = 1;
    GrigliaVertici grid(side);
    std::vector<int> target(static_cast<size_t>(n));
    std::vector<bool> removed(static_cast<size_t>(n), false);
    QVector<QPointF> kept;
    std::vector<int> keptFrom;
    kept.reserve(n);
    keptFrom.reserve(size_t(n));
    for (int j = 0; j < n; ++j) {
        const QPointF& w = vertici.at(j);
        const double zw = ztry.value(j);
        const int b = grid.primo(w, [&](int k) {
            const QPointF& u = kept.at(k);
            return ugualiRelativi(u.x(), w.x()) && ugualiRelativi(u.y(), w.y())
                   && ugualiRelativi(ztry.value(keptFrom[size_t(k)]), zw);
        });
        if (b >= 0) {
            target[size_t(j)] = b;
            removed[size_t(j)] = true;
            continue;
        }
        target[size_t(j)] = kept.size();
        grid.aggiungi(kept.size(), w);
        kept.append(w);
        keptFrom.push_back(j);
    }
    const int gone = n - kept.size();
    if (gone == 0)
        return;
    vertici.swap(kept);
    togliSegnati(ztry, removed);
    togliSegnati(uv, removed);
    for (TipoTryMesh* t : qAsConst(triMesh)) {
        for (int& corner : t->pointIndices) {
            if (corner >= n)
                corner -= gone;
            else if (corner >= 0)
                corner = target[size_t(corner)];
        }
    }
}

void CTipoMeshRec::deleteTriMeshVertex()
{
    const int n = vertici.size();
    if (n - vertexList.size() < 4)
        return;
    for (int k = 0; k < vertexList.size(); ++k) {
        const quint64 entry = vertexList[k];
        if (entry >= quint64(vertici.size()))
            continue;
        const int v = int(entry);
        for (int t = triMesh.size() - 1; t >= 0; --t) {
            if (usaVertice(triMesh.at(t), v))
                delete triMesh.takeAt(t);
        }
        togliVertice(this, v);
        for (int j = k + 1; j < vertexList.size(); ++j) {
            if (vertexList[j] > entry)
                --vertexList[j];
        }
    }
    // No vertex is left that no triangle uses.
    for (int v = vertici.size() - 1; v >= 0; --v) {
        const bool used = std::any_of(triMesh.cbegin(), triMesh.cend(),
                                      [v](const TipoTryMesh* t) { return usaVertice(t, v); });
        if (!used)
            togliVertice(this, v);
    }
    removeAllHandles();
    updateHandles();
    updateLabels();
    createSelectionPolygon();
    update3D();
}

CTipiElementi* CTipoMeshRec::copiaSenzaVertici(const QVector<int>& indici)
{
    // Only a triangle mesh loses vertices; a grid keeps its rows whole.
    if (m_tipoMesh == kGridMesh)
        return nullptr;
    auto* copy = new CTipoMeshRec(this, parentItem());
    copy->setFlags(flags());
    copy->vertexList.clear();
    for (int i : indici)
        copy->vertexList.append(quint64(i));
    copy->deleteTriMeshVertex();
    copy->vertexList.clear();
    return copy;
}
