// Pictures put into perspective: the four-point warp onto a polygon, and
// the quad-to-quad projective transforms of a picture.
#include "core/utility.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QTransform>

#include <cmath>

#include "core/tracce.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/deformalineare.h"

namespace {

// The pixmap's corners, top-left first and clockwise on screen, in the
// picture's own coordinates.
QPolygonF angoli(const CTipoPixmapRec* picture)
{
    const QRectF r(picture->offset(), QSizeF(picture->pixmap().size()));
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

// Works on its own copy and drops points from the front: six vertices leave the third to the
// sixth. Fewer than four come back unchanged, so the caller must check the size.
QPolygonF ultimiQuattro(QPolygonF points)
{
    while (points.size() > 4)
        points.removeFirst();
    return points;
}

} // namespace

CTipoPixmapRec* utility::deforma_Immagine_con4punti(CTipoPixmapRec* picture, CTipoSolSpezRec* polygon)
{
    Documento* owner = picture ? picture->myDocument() : nullptr;
    CTipoLucRec* floor = owner ? owner->currentLayer() : nullptr;
    if (!polygon || !floor)
        return nullptr;
    QPolygonF destination = polygon->polygon();
    // Here the first four vertices count, while the projective functions further down keep the
    // last four.
    while (destination.size() > 4)
        destination.removeLast();
    if (destination.size() < 4)
        return nullptr;
    QPolygonF quad = picture->mapToScene(angoli(picture));
    DeformaLineare warp(owner);
    // A polygon of no extent gives no inverse map: one message, nothing made.
    warp.setSilenzioso(true);
    warp.PreparaAttaccoInverso(picture, polygon, quad, destination);
    warp.setSilenzioso(false);
    // Checked before the outline is created: the outline is given the floor as its parent, so
    // returning later would leave it there.
    if (!warp.inversaFinita()) {
        warp.avvisa();
        return nullptr;
    }
    warp.PreparaAttaccoInverso(picture, polygon, quad, destination);
    // The outline where the polygon's vertices stand, whatever its place.
    auto* outline = new CTipoSolSpezRec(floor->mapFromScene(polygon->mapToScene(destination)), floor);
    outline->setMyDocument(owner);
    outline->setPen(QPen(Qt::red, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    outline->setChiuso(true);
    outline->aggiornaPos();
    outline->updateSelectionPolygon();
    outline->setSelectableMovable();
    CTipoPixmapRec* warped = warp.Trasforma4punti(picture, polygon, quad, destination);
    // By now the outline exists on the floor, so the document is marked changed even if warped is
    // null.
    if (FinestraDocumento* window = owner->finestra())
        window->setModificato(true);
    return warped;
}

QTransform utility::calcPerspectiveTransform(const QPixmap&, const QPolygonF& source, const QPolygonF& target, double)
{
    QTransform t;
    // The size tests run first, so the indices up to 3 used below are valid.
    if (source.size() < 4 || target.size() < 4 || !QTransform::quadToQuad(source, target, t)) {
        qCDebug(lcTraccia) << "Errore: impossibile calcolare la trasformazione prospettica!";
        return t;
    }
    // Each offset is zero or negative. With the first corner at y 50 and the second at 20, oy is
    // -30 and the translate below moves by +30; QTransform applies it before the projection, so in
    // source pixels.
    const double oy = target[0].y() > target[1].y() ? target[1].y() - target[0].y() : 0;
    const double ox = target[0].x() > target[3].x() ? target[3].x() - target[0].x() : 0;
    t.translate(-ox, -oy);
    return t;
}

QPixmap utility::applyPerspectiveTransform(const QPixmap& pixmap, const QPolygonF& source, const QPolygonF& target,
                                           double scale)
{
    const QRectF box = target.boundingRect();
    // A box less than one unit wide or high floors to a zero side, which makes a null pixmap and
    // ends in the early return below.
    QPixmap out(int(std::floor(box.width())), int(std::floor(box.height())));
    out.fill(Qt::transparent);
    QTransform t;
    // Here t only tests that the mapping exists; the painter takes its matrix from
    // calcPerspectiveTransform. A failed mapping returns the blank pixmap.
    if (out.isNull() || source.size() < 4 || target.size() < 4 || !QTransform::quadToQuad(source, target, t)) {
        qCDebug(lcTraccia) << "Errore: impossibile calcolare la trasformazione prospettica!";
        return out;
    }
    QPainter painter(&out);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setTransform(calcPerspectiveTransform(pixmap, source, target, scale));
    painter.drawPixmap(0, 0, pixmap);
    return out;
}

namespace {

// The quads of the projective operations: the pixmap's corners, and the
// polygon's last four vertices in the picture's pixels.
bool quadProspettici(CTipoPixmapRec* picture, const CTipoSolSpezRec* polygon, QPolygonF& source, QPolygonF& target)
{
    if (!picture || !polygon || picture->pixmap().isNull())
        return false;
    const QPolygonF destination = ultimiQuattro(polygon->polygon());
    if (destination.size() < 4)
        return false;
    const QPolygonF box = picture->mapToScene(picture->boundingRect());
    // Scene units per pixel along the picture's top edge: 400 pixels spanning 200 units give 0.5,
    // so a vertex at (100, 50) becomes pixel (200, 100).
    const double s = QLineF(box.at(0), box.at(1)).length() / picture->pixmap().width();
    // Written as a negation so that NaN fails too.
    if (!(s > 0) || !std::isfinite(s))
        return false;
    // A polygon made from a rectangle is closed by a fifth point repeating the first; dropping it
    // leaves the four corners that quadToQuad pairs with target.
    source = QPolygonF(QRectF(QPointF(), QSizeF(picture->pixmap().size())));
    source.removeLast();
    target.clear();
    for (const QPointF& p : destination)
        target << p / s;
    return true;
}

void collocaProspettiva(CTipoPixmapRec* made, CTipoPixmapRec* picture, const CTipoSolSpezRec* polygon)
{
    made->setMyDocument(picture->myDocument());
    made->setSelectableMovable();
    made->setPosNoSignal(polygon->mapToScene(polygon->polygon().boundingRect().topLeft()));
    made->addHandles();
    made->addLabels();
}

} // namespace

CTipoPixmapRec* utility::trasformaImmagineProspettica(CTipoPixmapRec* picture, const CTipoSolSpezRec* polygon)
{
    QPolygonF source, target;
    if (!quadProspettici(picture, polygon, source, target))
        return nullptr;
    const QRectF box = polygon->polygon().boundingRect();
    // The warp is drawn at the picture's pixel scale, then resized to one pixel per polygon unit:
    // at 0.5 units per pixel, a four-sided polygon 300 units wide is drawn 600 wide and reduced to
    // 300.
    const QPixmap drawn = applyPerspectiveTransform(picture->pixmap(), source, target)
                              .scaled(int(std::floor(box.width())), int(std::floor(box.height())),
                                      Qt::IgnoreAspectRatio, Qt::FastTransformation);
    auto* made = new CTipoPixmapRec(drawn, picture->parentItem());
    collocaProspettiva(made, picture, polygon);
    return made;
}

// Keeps the pixels as they are and puts the projection in the clone's item transform, where
// trasformaImmagineProspettica redraws them into a new pixmap.
CTipoPixmapRec* utility::trasformaPixMapProspettica(CTipoPixmapRec* picture, const CTipoSolSpezRec* polygon)
{
    QPolygonF source, target;
    if (!quadProspettici(picture, polygon, source, target))
        return nullptr;
    auto* made = dynamic_cast<CTipoPixmapRec*>(picture->newclone());
    if (!made)
        return nullptr;
    made->setTransform(calcPerspectiveTransform(picture->pixmap(), source, target));
    collocaProspettiva(made, picture, polygon);
    return made;
}
