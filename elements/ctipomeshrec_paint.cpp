// Plan drawing of the mesh: its outline and shape, the region its cells
// cover, the cached picture of its fill and the painting.
#include "elements/ctipomeshrec.h"

#include <algorithm>
#include <cmath>

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

#include "document/documento.h"
#include "core/utility.h"
#include "scene/scene.h"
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

// The region of the cells, from one mask they are painted into at once;
// past kAreaMassimaRegione (or a side past kLatoMassimoRegione) just
// their bounding rectangle.
QRegion regionePercorso(const QPainterPath& cells)
{
    if (cells.isEmpty())
        return QRegion();
    const QRectF bounds = cells.boundingRect();
    const QRect box = utility::heldInIntRange(bounds).toAlignedRect();
    if (!(bounds.width() * bounds.height() <= kAreaMassimaRegione && bounds.width() <= kLatoMassimoRegione
          && bounds.height() <= kLatoMassimoRegione))
        return QRegion(box);
    if (box.isEmpty())
        return QRegion();
    // The painter keeps to 2^15 pixels a side: a longer mesh is painted
    // in pieces.
    QRegion region;
    for (int y = box.top(); y <= box.bottom(); y += kLatoPezzoRegione) {
        for (int x = box.left(); x <= box.right(); x += kLatoPezzoRegione) {
            const QRect piece(x, y, std::min(kLatoPezzoRegione, box.right() - x + 1),
                              std::min(kLatoPezzoRegione, box.bottom() - y + 1));
            QBitmap mask(piece.size());
            mask.fill(Qt::color0);
            {
                QPainter painter(&mask);
                painter.setPen(Qt::NoPen);
                painter.setBrush(Qt::color1);
                painter.translate(-piece.topLeft());
                painter.drawPath(cells);
            }
            region += QRegion(mask).translated(piece.topLeft());
        }
    }
    return region;
}

} // namespace

void CTipoMeshRec::createSelectionPolygon()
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
        for (const TipoTryMesh* t : qAsConst(triMesh)) {
            for (const QPointF& p : angoliTriangolo(vertici, t))
                widen(p);
        }
    } else {
        for (const RigaGridQObject* row : qAsConst(m_rigaGrid)) {
            for (const QPointF& p : row->poly)
                widen(p);
        }
    }
    // The points are complete: the append's lookup index is not needed.
    lasciaIndiceVertici();
    prepareGeometryChange();
    selectionPath = QPainterPath();
    // Without points the turned-over starting rectangle would span the
    // whole plane as a shape: such a mesh has none.
    if (minX <= maxX)
        selectionPath.addRect(QRectF(minX, minY, maxX - minX, maxY - minY));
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
    clipRegion = held ? regionePercorso(cells) : QRegion();
}

void CTipoMeshRec::formaRipristinata()
{
    createSelectionPolygon();
    createClipRegion();
}

void CTipoMeshRec::creaImmagineRetino()
{
    if (clipRegion.isEmpty())
        createClipRegion();
    Documento* win = myDocument();
    CTipoFill* f = fill();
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
    const int width = measured ? qRound(across) : 0;
    const int height = measured ? qRound(down) : 0;
    // A mesh without points, or one too thin for a pixel, draws no fill.
    if (!win || !f || width <= 0 || height <= 0) {
        immagineRetino = QImage();
        immagineAggiornata = true;
        return;
    }
    QImage picture(width, height, QImage::Format_ARGB32);
    if (picture.isNull()) {
        immagineRetino = QImage();
        immagineAggiornata = true;
        return;
    }
    const int dots = qRound(dpi * kPuntiMetro);
    picture.setDotsPerMeterX(dots);
    picture.setDotsPerMeterY(dots);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        const qreal k = win->pixelCm() / half * coarser;
        QTransform t;
        t.scale(k, k);
        t.translate(-box.x(), -box.y());
        painter.setWorldTransform(t);
        painter.setClipRegion(clipRegion, Qt::ReplaceClip);
        if (f->tipo() == diagonali) {
            drawListPolDiagFill(&painter, selectionPolygon, f, win);
        } else if (f->tipo() == autocad) {
            QPen hatch = m_pen;
            hatch.setColor(coloreArea());
            painter.setPen(hatch);
            TracciaCampDiagPolyScalabile(&painter, selectionPolygon, f, win);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(
                createFillBrush(this, f, coloreArea(), win, painter.worldTransform().inverted()));
            painter.drawPath(shape());
        }
    }
    immagineRetino = picture;
    immagineAggiornata = true;
}

QRectF CTipoMeshRec::boundingRect() const
{
    const QRectF box = shape().boundingRect();
    const Documento* win = myDocument();
    const auto* s = qobject_cast<const Scene*>(scene());
    if (win && win->m_movingHandle && !(s && (s->faseTracRect() || s->stocreandoOggetto())))
        return box.adjusted(-kMargineManiglia, -kMargineManiglia, kMargineManiglia, kMargineManiglia);
    return box;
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
            for (const TipoTryMesh* t : qAsConst(triMesh))
                painter->drawPolygon(angoliTriangolo(vertici, t), Qt::OddEvenFill);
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
