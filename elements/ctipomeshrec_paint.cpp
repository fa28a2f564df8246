// Plan drawing of the mesh: its outline and shape, the region its cells
// cover, the cached picture of its fill and the painting.
#include "elements/ctipomeshrec.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsScene>
#include <QBitmap>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>

#include <vector>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/bandedlines.h"
#include "elements/recthandle.h"
#include "elements/segnomaniglia.h"
#include "document/scenadocumento.h"
#include "styles/ctipofill.h"
#include "styles/disegnoriempimenti.h"

namespace {

constexpr qreal kEstremoIniziale = 1e99;
constexpr qreal kAlfaReticolo = 0.6;
constexpr qreal kLarghezzaBordo = 2;
// While a point is dragged the mesh repaints this far around it (cm).
constexpr qreal kMargineManiglia = 100;
constexpr qreal kPolliciCm = 2.54;
constexpr qreal kPuntiMetro = 39.3701;

// The corners of triangle t that are among the vertices.
QPolygonF angoliTriangolo(const QVector<QPointF>& vertici, const TipoTryMesh* t)
{
    QPolygonF triangle;
    for (int k : t->pointIndices) {
        if (k >= 0 && k < vertici.size())
            triangle.append(vertici.at(k));
    }
    return triangle;
}

// Past this many square item units (cm) the clip region is not built: its
// mask and its rectangles grow with the area, and a mesh that large is
// painted unclipped rather than exhaust memory.
constexpr qreal kAreaMassimaRegione = qreal(1 << 28);
constexpr qreal kLatoMassimoRegione = qreal(1 << 20);
constexpr int kLatoPezzoRegione = 1 << 14;
// The fill picture is kept to this many pixels: past it, coarser.
constexpr qreal kPixelMassimiRetino = qreal(1 << 24);
constexpr qreal kLatoMassimoRetino = qreal(1 << 15);

// Adds polygon to cells in whole item units, counter-clockwise, so that
// the winding rule fills the union of the cells; false for a point that is
// not a number.
bool aggiungiCella(QPainterPath& cells, const QPolygonF& polygon)
{
    QPolygonF whole;
    whole.reserve(polygon.size());
    for (const QPointF& p : polygon) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return false;
        whole.append(QPointF(std::round(p.x()), std::round(p.y())));
    }
    if (whole.size() < 3)
        return true;
    qreal twiceArea = 0;
    for (int i = 0; i < whole.size(); ++i) {
        const QPointF& a = whole.at(i);
        const QPointF& b = whole.at((i + 1) % whole.size());
        twiceArea += a.x() * b.y() - b.x() * a.y();
    }
    if (twiceArea < 0)
        std::reverse(whole.begin(), whole.end());
    cells.addPolygon(whole);
    cells.closeSubpath();
    return true;
}

// The cells' mask over rect (whole item units), as a region.
QRegion regioneMaschera(const QPainterPath& cells, const QRect& rect)
{
    QBitmap mask(rect.size());
    mask.fill(Qt::color0);
    {
        QPainter painter(&mask);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::color1);
        painter.translate(-rect.topLeft());
        painter.drawPath(cells);
    }
    return QRegion(mask).translated(rect.topLeft());
}

bool entroLimiti(const QRectF& bounds)
{
    return bounds.width() * bounds.height() <= kAreaMassimaRegione && bounds.width() <= kLatoMassimoRegione
           && bounds.height() <= kLatoMassimoRegione;
}

// The region of the cells, from one mask they are painted into at once;
// past kAreaMassimaRegione (or a side past kLatoMassimoRegione) just
// their bounding rectangle. inOnePiece tells whether one mask took them.
QRegion regionePercorso(const QPainterPath& cells, bool& inOnePiece)
{
    inOnePiece = false;
    if (cells.isEmpty())
        return QRegion();
    const QRectF bounds = cells.boundingRect();
    const QRect box = utility::heldInIntRange(bounds).toAlignedRect();
    if (!entroLimiti(bounds))
        return QRegion(box);
    if (box.isEmpty())
        return QRegion();
    inOnePiece = box.width() <= kLatoPezzoRegione && box.height() <= kLatoPezzoRegione;
    // The painter keeps to 2^15 pixels a side: a longer mesh is painted
    // in pieces.
    QRegion region;
    for (int y = box.top(); y <= box.bottom(); y += kLatoPezzoRegione) {
        for (int x = box.left(); x <= box.right(); x += kLatoPezzoRegione) {
            const QRect piece(x, y, std::min(kLatoPezzoRegione, box.right() - x + 1),
                              std::min(kLatoPezzoRegione, box.bottom() - y + 1));
            region += regioneMaschera(cells, piece);
        }
    }
    return region;
}

QRectF boxOf(const QPointF* points, int n)
{
    qreal minX = points[0].x(), maxX = minX, minY = points[0].y(), maxY = minY;
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, points[i].x());
        maxX = std::max(maxX, points[i].x());
        minY = std::min(minY, points[i].y());
        maxY = std::max(maxY, points[i].y());
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

// Whether two rectangles meet, edges and lines without area included.
bool meets(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool inRange(const int* k, int count)
{
    return k[0] >= 0 && k[0] < count && k[1] >= 0 && k[1] < count && k[2] >= 0 && k[2] < count;
}

// The cells of a grid of rows rows that meet at its point (i, j), each by
// its first row and column: f(row, column). A cell past the shorter of its
// two rows is f's to leave out.
template <typename F>
void perCelleDelPunto(int rows, int i, int j, F f)
{
    for (int r = std::max(0, i - 1); r + 1 < rows && r <= i; ++r) {
        for (int c = std::max(0, j - 1); c <= j; ++c)
            f(r, c);
    }
}

// Beyond this many moved points the region is built afresh.
constexpr int kPuntiMossiMassimi = 64;

} // namespace

bool CTipoMeshRec::riquadroPunti(QRectF& box) const
{
    qreal minX = kEstremoIniziale, minY = kEstremoIniziale;
    qreal maxX = -kEstremoIniziale, maxY = -kEstremoIniziale;
    const auto widen = [&](const QPointF& p) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    };
    if (m_tipoMesh != kGridMesh) {
        const int count = vertici.size();
        for (const TipoTryMesh* t : qAsConst(triMesh)) {
            const int* k = t->pointIndices;
            if (inRange(k, count)) {
                widen(vertici.at(k[0]));
                widen(vertici.at(k[1]));
                widen(vertici.at(k[2]));
                continue;
            }
            for (const QPointF& p : angoliTriangolo(vertici, t))
                widen(p);
        }
    } else {
        for (const RigaGridQObject* row : qAsConst(m_rigaGrid)) {
            for (const QPointF& p : row->poly)
                widen(p);
        }
    }
    // Without points the turned-over starting rectangle would span the
    // whole plane as a shape: such a mesh has none.
    box = minX <= maxX ? QRectF(minX, minY, maxX - minX, maxY - minY) : QRectF();
    return minX <= maxX;
}

QRectF CTipoMeshRec::celleAttornoPunto(int index, const QPointF& before) const
{
    QRectF area;
    const auto add = [&area](const QPointF* points, int n) { area |= boxOf(points, n); };
    if (m_tipoMesh != kGridMesh) {
        const int count = vertici.size();
        for (const TipoTryMesh* t : qAsConst(triMesh)) {
            const int* k = t->pointIndices;
            if (!inRange(k, count) || (k[0] != index && k[1] != index && k[2] != index))
                continue;
            QPointF corner[3] = {vertici.at(k[0]), vertici.at(k[1]), vertici.at(k[2])};
            add(corner, 3);
            for (int q = 0; q < 3; ++q) {
                if (k[q] == index)
                    corner[q] = before;
            }
            add(corner, 3);
        }
        return area;
    }
    const int length = m_rigaGrid.isEmpty() ? 0 : m_rigaGrid.first()->poly.size();
    if (length == 0)
        return area;
    perCelleDelPunto(m_rigaGrid.size(), index / length, index % length, [&](int r, int c) {
        const QPolygonF& a = m_rigaGrid.at(r)->poly;
        const QPolygonF& b = m_rigaGrid.at(r + 1)->poly;
        if (c + 1 >= std::min(a.size(), b.size()))
            return;
        QPointF cell[4] = {a.at(c), a.at(c + 1), b.at(c + 1), b.at(c)};
        add(cell, 4);
        const int at[4] = {r * length + c, r * length + c + 1, (r + 1) * length + c + 1, (r + 1) * length + c};
        for (int q = 0; q < 4; ++q) {
            if (at[q] == index)
                cell[q] = before;
        }
        add(cell, 4);
    });
    return area;
}

void CTipoMeshRec::createSelectionPolygon()
{
    QRectF box;
    const bool held = riquadroPunti(box);
    // The points are complete: the append's lookup index is not needed.
    lasciaIndiceVertici();
    prepareGeometryChange();
    selectionPath = QPainterPath();
    if (held)
        selectionPath.addRect(box);
    selectionPolygon = selectionPath.toFillPolygon();
    immagineAggiornata = false;
    update();
}

void CTipoMeshRec::createClipRegion()
{
    QPainterPath cells;
    cells.setFillRule(Qt::WindingFill);
    bool held = true;
    if (m_tipoMesh != kGridMesh) {
        for (const TipoTryMesh* t : qAsConst(triMesh))
            held = held && aggiungiCella(cells, angoliTriangolo(vertici, t));
    } else {
        for (int i = 0; held && i + 1 < m_rigaGrid.size(); ++i) {
            const QPolygonF& a = m_rigaGrid.at(i)->poly;
            const QPolygonF& b = m_rigaGrid.at(i + 1)->poly;
            const int count = std::min(a.size(), b.size()) - 1;
            for (int j = 0; held && j < count; ++j)
                held = aggiungiCella(cells, QPolygonF({a.at(j), a.at(j + 1), b.at(j + 1), b.at(j)}));
        }
    }
    bool inOnePiece = false;
    clipRegion = held ? regionePercorso(cells, inOnePiece) : QRegion();
    m_regioneLocale = held && inOnePiece;
    m_verticiRegione.clear();
    m_angoliRegione.clear();
    m_righeRegione.clear();
    if (!m_regioneLocale)
        return;
    if (m_tipoMesh != kGridMesh) {
        m_verticiRegione = vertici;
        m_angoliRegione.reserve(3 * triMesh.size());
        for (const TipoTryMesh* t : qAsConst(triMesh))
            m_angoliRegione << t->pointIndices[0] << t->pointIndices[1] << t->pointIndices[2];
    } else {
        m_righeRegione.reserve(m_rigaGrid.size());
        for (const RigaGridQObject* row : qAsConst(m_rigaGrid))
            m_righeRegione.append(row->poly);
    }
}

bool CTipoMeshRec::areaPuntiMossi(QRect& area) const
{
    area = QRect();
    if (!m_regioneLocale)
        return false;
    QRectF changed;
    const auto add = [&changed](const QPointF* points, int n) {
        for (int i = 0; i < n; ++i) {
            if (!std::isfinite(points[i].x()) || !std::isfinite(points[i].y()))
                return false;
        }
        QPointF whole[4];
        for (int i = 0; i < n; ++i)
            whole[i] = QPointF(std::round(points[i].x()), std::round(points[i].y()));
        changed |= boxOf(whole, n);
        return true;
    };
    if (m_tipoMesh != kGridMesh) {
        if (vertici.size() != m_verticiRegione.size() || m_angoliRegione.size() != 3 * triMesh.size())
            return false;
        for (int i = 0; i < triMesh.size(); ++i) {
            const int* k = triMesh.at(i)->pointIndices;
            if (k[0] != m_angoliRegione.at(3 * i) || k[1] != m_angoliRegione.at(3 * i + 1)
                || k[2] != m_angoliRegione.at(3 * i + 2))
                return false;
        }
        QVector<bool> moved(vertici.size(), false);
        int count = 0;
        for (int i = 0; i < vertici.size(); ++i) {
            if (vertici.at(i) != m_verticiRegione.at(i)) {
                moved[i] = true;
                if (++count > kPuntiMossiMassimi)
                    return false;
            }
        }
        if (count == 0)
            return true;
        for (const TipoTryMesh* t : qAsConst(triMesh)) {
            const int* k = t->pointIndices;
            if (!inRange(k, vertici.size()))
                continue;
            if (!moved.at(k[0]) && !moved.at(k[1]) && !moved.at(k[2]))
                continue;
            for (const QVector<QPointF>* points : {&m_verticiRegione, &vertici}) {
                const QPointF corner[3] = {points->at(k[0]), points->at(k[1]), points->at(k[2])};
                if (!add(corner, 3))
                    return false;
            }
        }
    } else {
        if (m_rigaGrid.size() != m_righeRegione.size())
            return false;
        int count = 0;
        for (int i = 0; i < m_rigaGrid.size(); ++i) {
            const QPolygonF& row = m_rigaGrid.at(i)->poly;
            const QPolygonF& before = m_righeRegione.at(i);
            if (row.size() != before.size())
                return false;
            for (int j = 0; j < row.size(); ++j) {
                if (row.at(j) == before.at(j))
                    continue;
                if (++count > kPuntiMossiMassimi)
                    return false;
                // The cells round the point, as they stood and as they stand.
                bool held = true;
                perCelleDelPunto(m_rigaGrid.size(), i, j, [&](int r, int c) {
                    for (const bool now : {false, true}) {
                        const QPolygonF& a = now ? m_rigaGrid.at(r)->poly : m_righeRegione.at(r);
                        const QPolygonF& b = now ? m_rigaGrid.at(r + 1)->poly : m_righeRegione.at(r + 1);
                        if (c + 1 >= std::min(a.size(), b.size()))
                            continue;
                        const QPointF cell[4] = {a.at(c), a.at(c + 1), b.at(c + 1), b.at(c)};
                        held = held && add(cell, 4);
                    }
                });
                if (!held)
                    return false;
            }
        }
        if (count == 0)
            return true;
    }
    // A pixel more each side: the mask's pixels whose centres the moved
    // edges pass near.
    area = changed.toAlignedRect().adjusted(-1, -1, 1, 1);
    return true;
}

void CTipoMeshRec::rinnovaRegione(const QRect& area)
{
    // Every cell that reaches the area, painted whole into a mask that
    // holds all of each: its edges meet the mask's rows as they met those
    // of the whole build, and only the area is taken from it.
    QPainterPath cells;
    cells.setFillRule(Qt::WindingFill);
    QRectF reach;
    const QRectF within(area);
    const auto add = [&](const QPointF* points, int n) {
        QPointF whole[4];
        for (int i = 0; i < n; ++i)
            whole[i] = QPointF(std::round(points[i].x()), std::round(points[i].y()));
        const QRectF box = boxOf(whole, n);
        if (!box.intersects(within) && !within.contains(box.topLeft()))
            return;
        reach |= box;
        aggiungiCella(cells, QPolygonF(QVector<QPointF>(whole, whole + n)));
    };
    if (m_tipoMesh != kGridMesh) {
        for (const TipoTryMesh* t : qAsConst(triMesh)) {
            const int* k = t->pointIndices;
            // As the whole build, which passes over a triangle short of a
            // corner.
            if (!inRange(k, vertici.size()))
                continue;
            const QPointF corner[3] = {vertici.at(k[0]), vertici.at(k[1]), vertici.at(k[2])};
            add(corner, 3);
        }
    } else {
        for (int i = 0; i + 1 < m_rigaGrid.size(); ++i) {
            const QPolygonF& a = m_rigaGrid.at(i)->poly;
            const QPolygonF& b = m_rigaGrid.at(i + 1)->poly;
            const int count = std::min(a.size(), b.size()) - 1;
            for (int j = 0; j < count; ++j) {
                const QPointF cell[4] = {a.at(j), a.at(j + 1), b.at(j + 1), b.at(j)};
                add(cell, 4);
            }
        }
    }
    QRegion part;
    if (!cells.isEmpty()) {
        const QRect mask = (reach.toAlignedRect() | area).adjusted(-1, -1, 1, 1);
        part = regioneMaschera(cells, mask) & area;
    }
    clipRegion = clipRegion.subtracted(QRegion(area)) | part;
}

void CTipoMeshRec::rinnovaDopoPuntiMossi()
{
    QRect area;
    const QRectF box = shape().boundingRect();
    const QRectF whole = QRectF(box).toAlignedRect();
    // The whole build's single mask, and its limits, hold the mesh still.
    // (With a margin: the cells' own bounds are the points' rounded.)
    const bool local = areaPuntiMossi(area) && entroLimiti(whole.adjusted(-2, -2, 2, 2))
                       && whole.width() <= kLatoPezzoRegione - 4 && whole.height() <= kLatoPezzoRegione - 4;
    if (!local) {
        createClipRegion();
        immagineAggiornata = false;
        update();
        return;
    }
    if (area.isEmpty())
        return;
    rinnovaRegione(area);
    if (fill() && immagineAggiornata && !immagineRetino.isNull() && m_boxRetino == box) {
        rinnovaRetino(area);
    } else {
        immagineAggiornata = false;
        update();
        return;
    }
    // The part the moved cells covered or cover: the rest of the mesh shows
    // as it did. Their wire is within it, its antialiasing within the
    // view's margin round the area.
    ridisegnaParte(QRectF(area));
    // What the region was built on now includes the moved points.
    if (m_tipoMesh != kGridMesh) {
        m_verticiRegione = vertici;
    } else {
        for (int i = 0; i < m_rigaGrid.size(); ++i)
            m_righeRegione[i] = m_rigaGrid.at(i)->poly;
    }
}

void CTipoMeshRec::rinnovaMeshModificate(Documento* window)
{
    if (!window)
        return;
    const QList<CTipoMeshRec*> meshes = std::move(window->listaMeshModificate);
    window->listaMeshModificate.clear();
    for (CTipoMeshRec* mesh : meshes)
        mesh->rinnovaDopoPuntiMossi();
}

void CTipoMeshRec::formaRipristinata()
{
    createSelectionPolygon();
    createClipRegion();
}

bool CTipoMeshRec::geometriaRetino(QSize& size, QTransform& toPicture) const
{
    const Documento* win = myDocument();
    const QRectF box = shape().boundingRect();
    const qreal dpi = win ? win->dotsPerInch : 0;
    const qreal half = (win ? win->gPOF.scalaNaturale : 100) * 0.5;
    qreal across = half > 0 ? box.width() / half * dpi / kPolliciCm : 0;
    qreal down = half > 0 ? box.height() / half * dpi / kPolliciCm : 0;
    // A mesh too large for its picture at the natural scale gets a coarser
    // one, stretched over the same rectangle: within the pixels, and a long
    // strip within the side too.
    const bool measured = std::isfinite(across) && std::isfinite(down);
    qreal coarser = 1;
    if (measured && across * down > kPixelMassimiRetino)
        coarser = std::sqrt(kPixelMassimiRetino) / (std::sqrt(across) * std::sqrt(down));
    const qreal longest = std::max(across, down) * coarser;
    if (measured && longest > kLatoMassimoRetino - 1)
        coarser *= (kLatoMassimoRetino - 1) / longest;
    across *= coarser;
    down *= coarser;
    size = QSize(measured ? qRound(across) : 0, measured ? qRound(down) : 0);
    // A mesh without points, or one too thin for a pixel, draws no fill.
    if (!win || size.width() <= 0 || size.height() <= 0)
        return false;
    const qreal k = win->pixelCm() / half * coarser;
    toPicture = QTransform();
    toPicture.scale(k, k);
    toPicture.translate(-box.x(), -box.y());
    return true;
}

void CTipoMeshRec::disegnaRetino(QPainter& painter)
{
    Documento* win = myDocument();
    CTipoFill* f = fill();
    if (f->tipo() == diagonali) {
        drawListPolDiagFill(&painter, selectionPolygon, f, win);
    } else if (f->tipo() == autocad) {
        QPen hatch = m_pen;
        hatch.setColor(coloreArea());
        painter.setPen(hatch);
        TracciaCampDiagPolyScalabile(&painter, selectionPolygon, f, win);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(createFillBrush(this, f, coloreArea(), win, painter.worldTransform().inverted()));
        painter.drawPath(shape());
    }
}

void CTipoMeshRec::creaImmagineRetino()
{
    if (clipRegion.isEmpty())
        createClipRegion();
    Documento* win = myDocument();
    QSize size;
    QTransform t;
    m_boxRetino = shape().boundingRect();
    if (!fill() || !geometriaRetino(size, t)) {
        immagineRetino = QImage();
        immagineAggiornata = true;
        return;
    }
    QImage picture(size, QImage::Format_ARGB32);
    if (picture.isNull()) {
        immagineRetino = QImage();
        immagineAggiornata = true;
        return;
    }
    const int dots = qRound(win->dotsPerInch * kPuntiMetro);
    picture.setDotsPerMeterX(dots);
    picture.setDotsPerMeterY(dots);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setWorldTransform(t);
        painter.setClipRegion(clipRegion, Qt::ReplaceClip);
        disegnaRetino(painter);
    }
    immagineRetino = picture;
    immagineAggiornata = true;
}

void CTipoMeshRec::rinnovaRetino(const QRect& area)
{
    QSize size;
    QTransform t;
    if (!geometriaRetino(size, t) || size != immagineRetino.size()) {
        immagineAggiornata = false;
        return;
    }
    // The picture's pixels the area reaches, and a margin of the region
    // round them: within those pixels the clip is the one a whole picture
    // is painted with.
    const QRect pixels =
        t.mapRect(QRectF(area)).toAlignedRect().adjusted(-2, -2, 2, 2) & immagineRetino.rect();
    if (pixels.isEmpty())
        return;
    const QRect around =
        t.inverted().mapRect(QRectF(pixels)).toAlignedRect().adjusted(-2, -2, 2, 2);
    QPainter painter(&immagineRetino);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(pixels, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(pixels);
    painter.setWorldTransform(t);
    painter.setClipRegion(clipRegion & around, Qt::IntersectClip);
    disegnaRetino(painter);
}

QRectF CTipoMeshRec::boundingRect() const
{
    const QRectF box = shape().boundingRect();
    const Documento* win = myDocument();
    const auto* s = ScenaDocumento::di(scene());
    if (win && win->m_movingHandle && !(s && (s->faseTracRect() || s->stocreandoOggetto())))
        return box.adjusted(-kMargineManiglia, -kMargineManiglia, kMargineManiglia, kMargineManiglia);
    return box;
}

QRectF CTipoMeshRec::areaDaDipingere(QPainter* painter) const
{
    // Everything, unless the painter tells where its pixels go: the paint
    // event's region on a screen, the device otherwise, within its clip.
    const QRectF everything(QPointF(-1e300, -1e300), QPointF(1e300, 1e300));
    bool invertible = false;
    const QTransform toItem = painter->deviceTransform().inverted(&invertible);
    const QPaintDevice* device = painter->device();
    if (!invertible || !device || device->devType() == QInternal::Picture || painter->paintEngine() == nullptr)
        return everything;
    QRect pixels = painter->paintEngine()->systemClip().boundingRect();
    if (pixels.isEmpty())
        pixels = QRect(0, 0, device->width(), device->height());
    if (pixels.isEmpty())
        return everything;
    // A line's pen and antialiasing reach past its box: a few pixels more.
    QRectF area = toItem.mapRect(QRectF(pixels.adjusted(-4, -4, 4, 4)));
    if (painter->hasClipping()) {
        const QRectF clip = painter->clipBoundingRect();
        const qreal margin = toItem.mapRect(QRectF(0, 0, 4, 4)).width();
        area &= clip.adjusted(-margin, -margin, margin, margin);
    }
    return area;
}

QRectF CTipoMeshRec::boundingRect3D() const
{
    return shape().boundingRect();
}

QRectF CTipoMeshRec::getBox()
{
    return mapRectToScene(boundingRect());
}

void CTipoMeshRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Documento* win = myDocument();
    if (fill()) {
        if (!immagineAggiornata)
            creaImmagineRetino();
        if (!immagineRetino.isNull())
            painter->drawImage(shape().boundingRect(), immagineRetino, immagineRetino.rect());
    } else {
        clipRegion = QRegion();
        m_regioneLocale = false;
    }
    painter->setBrush(Qt::NoBrush);
    painter->setClipping(false);

    QPen wire = m_pen;
    QColor colour = wire.color();
    colour.setAlphaF(kAlfaReticolo);
    wire.setColor(isSelected() ? QColor(Qt::red) : colour);
    wire.setWidth(0);
    painter->setPen(wire);
    if (m_reticoloVisibile) {
        if (m_tipoMesh != kGridMesh) {
            // The triangles away from the area painted leave no pixel in it.
            const QRectF area = areaDaDipingere(painter);
            const int count = vertici.size();
            // The triangles that meet the area, in their order, with their
            // boxes. Reused: a large mesh has hundreds of thousands.
            struct Cella
            {
                QRectF box;
                int t;
            };
            static thread_local std::vector<Cella> reused;
            // Named by reference: the bands' threads read this thread's.
            std::vector<Cella>& cells = reused;
            cells.clear();
            QRectF reach;
            for (int i = 0; i < triMesh.size(); ++i) {
                const int* k = triMesh.at(i)->pointIndices;
                QRectF box;
                if (inRange(k, count)) {
                    const QPointF corner[3] = {vertici.at(k[0]), vertici.at(k[1]), vertici.at(k[2])};
                    box = boxOf(corner, 3);
                } else {
                    const QPolygonF triangle = angoliTriangolo(vertici, triMesh.at(i));
                    if (triangle.isEmpty())
                        continue;
                    box = boxOf(triangle.constData(), triangle.size());
                }
                if (!meets(box, area))
                    continue;
                cells.push_back({box, i});
                reach |= box;
            }
            const auto triangle = [&](QPainter* on, int i) {
                const int* k = triMesh.at(i)->pointIndices;
                if (inRange(k, count)) {
                    const QPointF corner[3] = {vertici.at(k[0]), vertici.at(k[1]), vertici.at(k[2])};
                    on->drawPolygon(corner, 3, Qt::OddEvenFill);
                } else {
                    on->drawPolygon(angoliTriangolo(vertici, triMesh.at(i)), Qt::OddEvenFill);
                }
            };
            // Many triangles of a hairline: on threads, band by band of the
            // screen, each band the triangles that reach it.
            const QTransform toLogical = painter->worldTransform();
            const QTransform toItem = toLogical.inverted();
            const bool banded = BandedLines::drawBands(painter, toLogical.mapRect(reach), int(cells.size()),
                                                       [&](const BandedLines::Band& band) {
                                                           const QRectF within = toItem.mapRect(band.rows);
                                                           for (const Cella& c : cells) {
                                                               if (meets(c.box, within))
                                                                   triangle(band.painter, c.t);
                                                           }
                                                       });
            if (!banded) {
                for (const Cella& c : cells)
                    triangle(painter, c.t);
            }
        } else {
            for (const RigaGridQObject* row : qAsConst(m_rigaGrid))
                painter->drawPolyline(row->poly);
            const int columns = m_rigaGrid.isEmpty() ? 0 : m_rigaGrid.first()->poly.size();
            for (int j = 0; j < columns; ++j) {
                QPolygonF column;
                for (const RigaGridQObject* row : qAsConst(m_rigaGrid)) {
                    if (j < row->poly.size())
                        column.append(row->poly.at(j));
                }
                painter->drawPolyline(column);
            }
        }
    }
    if (visibileSoloInStampa()) {
        QPen grey(coloreNonInStampa, spessoreNonInSTampa, stileNonInStampa);
        grey.setCosmetic(true);
        painter->setPen(grey);
        painter->setBrush(Qt::NoBrush);
        painter->setOpacity(1);
        painter->drawRect(boundingRect());
        painter->setPen(wire);
    }
    if (win && win->m_mostraPos) {
        painter->setPen(QPen(Qt::magenta));
        painter->drawEllipse(QRect(QPoint(-15, -15), QPoint(14, 14)));
        painter->setPen(wire);
    }
    if (bordiVisibili()) {
        wire.setCosmetic(true);
        wire.setWidthF(kLarghezzaBordo);
        painter->setPen(wire);
        painter->drawPolygon(selectionPolygon, Qt::OddEvenFill);
    }
    if (isSelected()) {
        painter->setBrush(win ? win->m_selectionColor : QColor(100, 100, 100, 50));
        painter->setClipRegion(clipRegion, Qt::ReplaceClip);
        painter->drawPath(shape());
    }
}
