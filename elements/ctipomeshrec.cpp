#include "elements/ctipomeshrec.h"

#include <algorithm>

#include <QBuffer>
#include <QDebug>
#include <QGraphicsScene>
#include <QIODevice>
#include <QScopeGuard>

#include "document/documento.h"
#include "core/streamio.h"
#include "elements/elementkinds.h"
#include "elements/formacomune.h"
#include "elements/nuovoprototipo.h"
#include "core/tracce.h"

namespace {

constexpr int kSerieOpacita = 112;
constexpr int kSerieUV = 120;

// The smallest stored size of a row (two counts), a vertex (a point and a
// height) and a triangle (three indices), to check counts against.
constexpr qint64 kByteRiga = 8;
constexpr qint64 kByteVertice = 24;
constexpr qint64 kByteTriangolo = 12;

// A record whose points contradict each other is damage, never something
// this program writes: grid rows of equal length with one height per
// point, one height per vertex and triangle corners among the vertices.
bool puntiCoerenti(const CTipoMeshRec& mesh)
{
    const int rowLength = mesh.m_rigaGrid.isEmpty() ? 0 : mesh.m_rigaGrid.first()->poly.size();
    for (const RigaGridQObject* row : mesh.m_rigaGrid) {
        if (row->poly.size() != rowLength || row->zgrid.size() != row->poly.size())
            return false;
    }
    if (mesh.ztry.size() != mesh.vertici.size())
        return false;
    const int n = mesh.vertici.size();
    for (const TipoTryMesh* t : mesh.triMesh) {
        for (int k : t->pointIndices) {
            if (k < 0 || k >= n)
                return false;
        }
    }
    return true;
}

// Whether count items of at least minBytes each can still follow in the
// file; a negative or larger count marks the stream corrupt.
bool restanoByte(QDataStream& in, qint32 count, qint64 minBytes)
{
    const QIODevice* device = in.device();
    const qint64 left =
        device ? (device->isSequential() ? device->bytesAvailable() : device->size() - device->pos()) : 0;
    if (count < 0 || qint64(count) > left / minBytes) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

} // namespace

QGraphicsItem* CTipoMeshRec::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    auto* mesh = new CTipoMeshRec(parent, window, kGridMesh);
    in >> *mesh;
    return FormaComune::concludiLettura(in, mesh, parent);
}

CTipoMeshRec::CTipoMeshRec(QGraphicsItem* parent, Documento* window, short kind)
    : QGraphicsItem(parent)
    , CTipiElementi(nullptr)
    , m_tipoMesh(kind)
{
    initDefaults(window);
}

CTipoMeshRec::CTipoMeshRec(const QPolygonF& quad, CTipoMeshRec* prototype, QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , CTipiElementi(nullptr)
{
    initDefaults(prototype ? prototype->myDocument() : nullptr);
    if (prototype) {
        tipoMappatura = prototype->tipoMappatura;
        pendenzaSol = prototype->pendenzaSol;
        riservato = prototype->riservato;
        m_tipoMesh = prototype->m_tipoMesh;
        numPartiX = prototype->numPartiX;
        numPartiY = prototype->numPartiY;
        m_stile.setColoreArea(prototype->coloreArea());
        // The fill object as the prototype holds it, and its index alone.
        m_stile.setFill(prototype->fill());
        m_stile.setIndexFill(nullptr, prototype->indexFill(), -1);
        m_meshQuota = prototype->m_meshQuota;
        smussaSuperficie = prototype->smussaSuperficie;
        m_reticoloVisibile = prototype->m_reticoloVisibile;
        m_materiale = prototype->m_materiale;
    }
    posaSuQuadrilatero(quad);
    if (prototype) {
        setBordiVisibili(prototype->bordiVisibili());
        m_pen = prototype->m_pen;
        selectionPolygon = prototype->selectionPolygon;
    }
}

CTipoMeshRec::CTipoMeshRec(CTipoMeshRec* source, QGraphicsItem* parent)
    : CTipoMeshRec(nullptr, source ? source->myDocument() : nullptr, kGridMesh)
{
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    // The record carries the IFC class: a copy keeps its source's.
    if (source)
        clone(source);
    setParentItem(parent);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setToolTip(QCoreApplication::translate("QObject", "Mesh"));
}

void CTipoMeshRec::initDefaults(Documento* window)
{
    setMyDocument(window);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setClasseIFC(QStringLiteral("IfcMember"));
    setToolTip(QCoreApplication::translate("QObject", "Mesh"));
}

CTipoMeshRec::~CTipoMeshRec()
{
    // Rows and triangles belong to the mesh alone, in a scene or not.
    liberaPunti();
    if (scene()) {
        qCDebug(lcTraccia) << "Dtor mesh con scene!";
        return;
    }
    liberaElementiFigli(this);
}

void CTipoMeshRec::liberaPunti()
{
    qDeleteAll(triMesh);
    triMesh.clear();
    qDeleteAll(m_rigaGrid);
    m_rigaGrid.clear();
}

// Row i runs from P1 + (P2 - P1) i/ny to P0 + (P3 - P0) i/ny: row 0 from the
// second corner to the first, the last row from the third to the fourth.
void CTipoMeshRec::posaSuQuadrilatero(const QPolygonF& quad)
{
    if (quad.size() < 4)
        return;
    // No division would leave a division by zero: one cell at least.
    const int nx = std::max(1, numPartiX);
    const int ny = std::max(1, numPartiY);
    const QPointF p0 = quad.at(0), p1 = quad.at(1), p2 = quad.at(2), p3 = quad.at(3);
    QVector<QPolygonF> rows;
    rows.reserve(ny + 1);
    for (int i = 0; i <= ny; ++i) {
        const QPointF a = p1 + (p2 - p1) * (double(i) / ny);
        const QPointF b = p0 + (p3 - p0) * (double(i) / ny);
        QPolygonF row;
        row.reserve(nx + 1);
        for (int j = 0; j <= nx; ++j)
            row.append(a + (b - a) * (double(j) / nx));
        rows.append(row);
    }
    if (m_tipoMesh == kGridMesh) {
        for (const QPolygonF& points : qAsConst(rows)) {
            auto* row = new RigaGridQObject();
            row->poly = points;
            row->zgrid = QVector<double>(points.size(), 0.0);
            m_rigaGrid.append(row);
        }
        return;
    }
    vertici.clear();
    ztry.clear();
    for (const QPolygonF& points : qAsConst(rows)) {
        for (const QPointF& p : points) {
            vertici.append(p);
            ztry.append(0);
        }
    }
    const int e = nx + 1;
    for (int i = 1; i <= ny; ++i) {
        for (int j = 0; j < nx; ++j) {
            const int a = (i - 1) * e + j;
            auto* first = new TipoTryMesh(this);
            first->pointIndices[0] = a;
            first->pointIndices[1] = a + 1;
            first->pointIndices[2] = a + e;
            auto* second = new TipoTryMesh(this);
            second->pointIndices[0] = a + 1;
            second->pointIndices[1] = a + e + 1;
            second->pointIndices[2] = a + e;
            triMesh.append(first);
            triMesh.append(second);
        }
    }
}

int CTipoMeshRec::numeroPunti() const
{
    if (m_tipoMesh != kGridMesh)
        return vertici.size();
    return m_rigaGrid.isEmpty() ? 0 : m_rigaGrid.size() * m_rigaGrid.first()->poly.size();
}

// --- style ---

void CTipoMeshRec::setColoreArea(const QColor& colour)
{
    m_stile.setColoreArea(colour);
    immagineAggiornata = false;
}

void CTipoMeshRec::setIndexFill(int index, typefill kind)
{
    m_stile.setIndexFill(myDocument(), index, kind);
}

void CTipoMeshRec::setColorItem(const QColor& colour)
{
    m_pen.setColor(colour);
}

// --- copies and record ---

bool CTipoMeshRec::clone(CTipiElementi* source)
{
    if (!source)
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadWrite))
        return false;
    QDataStream stream(&buffer);
    stream.setVersion(_DataStream_);
    source->serialize(stream);
    buffer.seek(0);
    // What was written is read by this program's own rules; the series of
    // a document being read comes back afterwards, or the rest of it would
    // be read by the wrong rules.
    Documento* win = myDocument();
    const int series = win ? win->fileVersion() : serieDocumento;
    if (win)
        win->setFileVersion(serieDocumento);
    deserialize(stream);
    if (win)
        win->setFileVersion(series);
    buffer.close();
    return true;
}

CTipiElementi* CTipoMeshRec::newclone()
{
    auto* copy = new CTipoMeshRec(this, parentItem());
    copy->setMyDocument(myDocument());
    copy->setFlags(flags());
    copy->createSelectionPolygon();
    return copy;
}

void CTipoMeshRec::copia(QDataStream& out)
{
    out << qint32(type());
    serialize(out);
}

QDataStream& operator<<(QDataStream& out, CTipoMeshRec& mesh)
{
    mesh.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CTipoMeshRec& mesh)
{
    mesh.deserialize(in);
    return in;
}

void CTipoMeshRec::serialize(QDataStream& out)
{
    const Documento* win = myDocument();
    qint32 unusedLine = 0, unusedThickness = 0, fillIndex = 0;
    m_stile.indiciDaScrivere(win, unusedLine, unusedThickness, fillIndex);
    const qint32 material = StileForma::materialeDaScrivere(win, m_materiale);
    out << qint32(tipoMappatura) << double(pendenzaSol) << double(riservato) << qint16(m_tipoMesh)
        << qint32(numPartiX) << qint32(numPartiY) << m_stile.coloreArea() << double(opacity()) << pos()
        << transform() << m_pen << material << fillIndex << qint32(m_stile.tipoFill()) << double(m_meshQuota)
        << smussaSuperficie << qint32(m_rigaGrid.size()) << qint32(vertici.size()) << qint32(triMesh.size());
    for (const RigaGridQObject* row : qAsConst(m_rigaGrid))
        out << row->poly << row->zgrid;
    if (!vertici.isEmpty()) {
        out << ztry << vertici;
        for (const TipoTryMesh* t : qAsConst(triMesh))
            out << qint32(t->pointIndices[0]) << qint32(t->pointIndices[1]) << qint32(t->pointIndices[2]);
        out << uv;
    }
    out << bordiVisibili() << m_pen << double(zValue());
    // The not-printed flag is all the mesh keeps in the reserve lists.
    listaReal.clear();
    listaInt.clear();
    listaString.clear();
    listaBool = listaDiUno(invisibileInStamoa());
    CTipiElementi::serialize(out);
}

void CTipoMeshRec::deserialize(QDataStream& in)
{
    const GraphicsItemFlags before = flags();
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    const auto restoreFlags = qScopeGuard([this, before] { setFlags(before); });

    const int series = seriesBeingRead();
    qint32 mapping = 0, nx = 0, ny = 0, material = 0, fillIndex = 0, fillKind = 0;
    qint32 rows = 0, vertices = 0, triangles = 0;
    qint16 kind = 0;
    double slope = 0, reserved = 0, alpha = 1, level = 0, z = 0;
    QColor area;
    QPointF position;
    QTransform t;
    QPen firstPen, storedPen;
    bool smooth = true, borders = true;
    in >> mapping >> slope >> reserved >> kind >> nx >> ny;
    if (in.status() != QDataStream::Ok || !StreamIO::readColor(in, area))
        return;
    if (series >= kSerieOpacita)
        in >> alpha;
    in >> position >> t;
    if (in.status() != QDataStream::Ok || !StreamIO::readPen(in, firstPen))
        return;
    in >> material >> fillIndex >> fillKind >> level >> smooth;
    if (in.status() != QDataStream::Ok || !StreamIO::readCount(in, rows, kByteRiga))
        return;
    in >> vertices >> triangles;
    if (in.status() != QDataStream::Ok || !restanoByte(in, vertices, kByteVertice))
        return;

    QVector<RigaGridQObject*> readRows;
    const auto dropRows = qScopeGuard([&readRows] { qDeleteAll(readRows); });
    for (qint32 i = 0; i < rows; ++i) {
        auto* row = new RigaGridQObject();
        readRows.append(row);
        if (!StreamIO::readVector(in, row->poly, 16) || !StreamIO::readVector(in, row->zgrid, 8))
            return;
    }
    QVector<double> heights;
    QVector<QPointF> points, textures;
    QVector<TipoTryMesh*> readTriangles;
    const auto dropTriangles = qScopeGuard([&readTriangles] { qDeleteAll(readTriangles); });
    if (vertices > 0) {
        if (!StreamIO::readVector(in, heights, 8) || !StreamIO::readVector(in, points, 16))
            return;
        if (!restanoByte(in, triangles, kByteTriangolo))
            return;
        for (qint32 i = 0; i < triangles; ++i) {
            qint32 a = 0, b = 0, c = 0;
            in >> a >> b >> c;
            if (in.status() != QDataStream::Ok)
                return;
            auto* tri = new TipoTryMesh();
            tri->pointIndices[0] = a;
            tri->pointIndices[1] = b;
            tri->pointIndices[2] = c;
            readTriangles.append(tri);
        }
        if (series >= kSerieUV && !StreamIO::readVector(in, textures, 16))
            return;
    }
    in >> borders;
    if (in.status() != QDataStream::Ok || !StreamIO::readPen(in, storedPen))
        return;
    in >> z;
    if (in.status() != QDataStream::Ok)
        return;
    bool rowsHold = true;
    for (const RigaGridQObject* row : qAsConst(readRows))
        rowsHold = rowsHold && StreamIO::misureValide(row->poly) && StreamIO::misureValide(row->zgrid);
    if (!StreamIO::verificaMisureElemento(
            in,
            rowsHold && StreamIO::misuraValida(position) && StreamIO::misuraValida(t)
                && StreamIO::misuraValida(slope) && StreamIO::misuraValida(level)
                && StreamIO::misureValide(heights) && StreamIO::misureValide(points),
            ElementKinds::nomeTipoSorgente(type())))
        return;

    prepareGeometryChange();
    tipoMappatura = mapping;
    pendenzaSol = slope;
    riservato = reserved;
    m_tipoMesh = kind;
    numPartiX = nx;
    numPartiY = ny;
    m_stile.setColoreArea(area);
    immagineAggiornata = false;
    if (series >= kSerieOpacita)
        setOpacity(alpha);
    setPos(position);
    setTransform(t);
    firstPen.setCosmetic(true);
    m_pen = firstPen;
    m_meshQuota = level;
    smussaSuperficie = smooth;
    // The points read replace whatever the mesh held: a copy into a mesh
    // that had points of its own must not keep any of them.
    liberaPunti();
    m_rigaGrid = readRows;
    readRows.clear();
    ztry = heights;
    vertici = points;
    uv = textures;
    triMesh = readTriangles;
    readTriangles.clear();
    // Read, copied or pasted, the outline follows the points read.
    createSelectionPolygon();
    setBordiVisibili(borders);
    m_pen = storedPen;

    Documento* win = myDocument();
    if (material < 0)
        material = 0;
    if (win) {
        if (win->salvaApriOggetto) {
            if (material < win->indiceMateriali.size())
                m_materiale = win->materiale.value(win->indiceMateriali.at(material), nullptr);
        } else {
            m_materiale = win->materiale.value(material, nullptr);
        }
    }
    // A fill kind this program does not know means no fill.
    if (fillKind < undefined || fillKind > gradiente)
        fillKind = undefined;
    if (fillIndex < 0)
        fillIndex = fillKind = 0;
    if (StileForma::indiceFillLetto(win, fillKind, fillIndex))
        setIndexFill(fillIndex, typefill(fillKind));

    // A floor being read keeps its stacking; a copy comes on top.
    FormaComune::zLetta(this, this, z);

    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    setInvisibileInStampa(!listaBool.isEmpty() && listaBool.first());
    if (!puntiCoerenti(*this))
        in.setStatus(QDataStream::ReadCorruptData);
}

namespace {

// Meshes: the record reader and the window's prototype,
// registered in the table of kinds.
CTipiElementi* nuovaMesh(Documento* window)
{
    auto* def = nuovoPrototipo<CTipoMeshRec>(window, nullptr, window, kGridMesh);
    // Never in a scene: nothing listens to its geometry.
    def->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    return def;
}

const ElementKinds::Registrazione registrazione(
    TYPE_MESH, &CTipoMeshRec::readRecord,
    [](Documento* window) -> CTipiElementi* { return window->defaultMesh(); }, &nuovaMesh,
    &CTipiElementi::riparaPosizione);

} // namespace
