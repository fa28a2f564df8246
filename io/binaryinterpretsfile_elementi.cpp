// The text, slab, stair, polyline and picture records of an old floor.
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <QtMath>
#include <cstdlib>
#include <limits>

#include "core/globaliunit.h"
#include "core/streamio.h"
#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "io/binaryinterpretsfile.h"

namespace {

// A slope above this holds 900 plus the slope of a slab whose vertices
// are not on one plane.
constexpr double kPendenzaNonComplanare = 900;
// Three 4-byte corner numbers and the 40 bytes skipped after them: 12 + 40 = 52. It must change
// together with the reads in the triangle loop, or the count check there tests the wrong size.
constexpr qint64 kRecordTriangolo = 52;

} // namespace

// Reads one slab record to its end before building anything, so a damaged record leaves no
// half-made element on the sheet. The kind then picks the element: '1' and '2' give a slab, '3'
// and '4' a grid mesh, '5' and '6' a triangle mesh. Every failure sets m_guasto and returns.
void BinaryInterpretsFile::leggiSolaio(CTipoLucRec* sheet)
{
    // The skipped lengths matter as much as the fields: one byte too many or too few shifts every
    // later read of this record and of those after it.
    const short category = leggii();
    const short set = leggii();
    const short fill = leggii();
    const short count = leggii();
    salta(4 + 4 + 4 + 2 + 2 + 2 + 2);
    const double level = leggir();
    const double thickness = leggir();
    const QString aref = LeggiStrAREF();
    salta(1);
    const short colour = leggii();
    salta(1 + 1);
    const short topMaterial = leggii();
    const short bottomMaterial = leggii();
    const bool closed = leggib();
    const bool topVisible = leggib();
    const bool bottomVisible = leggib();
    const bool edgesVisible = leggib();
    salta(60);
    const double slope = leggir();
    salta(8 + 2);
    // Kind is a character digit here, compared with '1' to '6'; the polyline record holds its kind
    // as a 16-bit number instead.
    const char kind = char(leggic());
    salta(1);
    const qint16 columns = leggii();
    const qint16 rows = leggii();
    salta(4);
    const qint32 triangles = leggiLong();
    // The origin is also the first vertex, so the file goes on with count - 1 points and then
    // count heights. In 8-byte values that is 2 * (count - 1) + count = 3 * count - 2: a slab of 4
    // vertices needs 10 values, 80 bytes. With count below 1 there is no first vertex, and the
    // record is refused.
    const QPointF origin = punto();
    // Points and heights must fit in what is left.
    if (count < 1 || !contaValida(qint64(count) * 3 - 2, 8)) {
        m_guasto = true;
        return;
    }
    // Vertices are kept relative to the origin, which becomes the element's position. With origin
    // (100, 50), a file point (130, 50) is stored as (30, 0).
    QPolygonF polygon;
    polygon.reserve(count);
    polygon.append(QPointF(0, 0));
    for (int i = 1; i < count; ++i)
        polygon.append(punto() - origin);
    // One height for each vertex, the first included, in the same order as the polygon; the meshes
    // below rely on the two lists having matching indices.
    QVector<qreal> heights(count);
    for (qreal& h : heights)
        h = leggir();
    const bool triangleMesh = kind == '5' || kind == '6';
    QVector<TipoTryMesh*> faces;
    if (triangleMesh) {
        // Checked before the loop, so that a false count can't start a long run of reads and
        // allocations past the end of the data.
        if (triangles < 0 || !contaValida(triangles, kRecordTriangolo)) {
            m_guasto = true;
            return;
        }
        // The faces made so far belong to this function. A bad corner only ends the loop, and the
        // faces are freed where valid is tested below.
        for (qint32 t = 0; t < triangles && !m_guasto; ++t) {
            int corners[3];
            for (int& c : corners)
                c = leggiLong();
            salta(40);
            // A corner naming no point stops the read.
            for (int c : corners)
                if (c < 0 || c >= count)
                    m_guasto = true;
            // Leaves before a face is made, so each TipoTryMesh in the list has three corners
            // inside the polygon.
            if (m_guasto)
                break;
            auto* face = new TipoTryMesh;
            std::copy(corners, corners + 3, face->pointIndices);
            faces.append(face);
        }
    }
    salta(4);
    const bool gridMesh = kind == '3' || kind == '4';
    // m_guasto is tested along with the measures because reads past the end give zeros, which
    // would look like ordinary values.
    bool valid = !m_guasto && StreamIO::misuraValida(level) && StreamIO::misuraValida(thickness)
                 && StreamIO::misuraValida(slope) && StreamIO::misuraValida(origin)
                 && StreamIO::misureValide(heights) && StreamIO::misureValide(polygon);
    // A grid's rows must hold its points: no more, no fewer.
    if (gridMesh && (columns < 1 || rows < 1 || qint64(columns) * rows > count))
        valid = false;
    if (!valid) {
        qDeleteAll(faces);
        m_guasto = true;
        return;
    }

    if (kind == '1' || kind == '2') {
        auto* slab = new CTipoSolSpezRec(sheet, m_mainWin);
        // Geometry notices stay off while the position and shape are being set, so itemChange
        // isn't told of half-built states. They go back on as the last step.
        slab->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        slab->setZValue(m_zValori[1]);
        // The data slots hold the file's raw numbers, not colours or materials; resolveMaterial
        // turns them into real ones once the drawing is the document's. The slot order differs by
        // element: a stair uses 0 to 3 for materials and 4 for its code.
        slab->setData(0, colour);
        slab->setData(1, fill);
        slab->setData(2, topMaterial);
        slab->setData(3, bottomMaterial);
        slab->setPos(origin);
        slab->setCategoria(category);
        slab->setInsieme(set);
        slab->setQuotaELemento(level);
        slab->spessoreSolaio = thickness;
        slab->setAREF(aref);
        slab->setChiuso(closed);
        slab->setParteVisibile(0, topVisible);
        slab->setParteVisibile(1, edgesVisible);
        slab->setParteVisibile(2, bottomVisible);
        slab->setMsmussa(kind == '2');
        // Depends on the parameter block having been read already: slope code 1 means degrees, any
        // other code percent.
        slab->getTipoPendenza = m_parametriMac.codicePendenza == 1 ? kPenGradi : kPenPercent;
        // A stored 912 gives a slope of 12 and a slab marked as not coplanar; a stored 12 gives
        // the same slope on a coplanar one. Exactly 900 isn't above the limit and is kept as it
        // stands.
        if (slope > kPendenzaNonComplanare) {
            slab->pendenzaSol = slope - kPendenzaNonComplanare;
            slab->setComplanare(false);
        } else {
            slab->pendenzaSol = slope;
            slab->setComplanare(true);
        }
        slab->setArrayQuote(heights);
        slab->setPolygon(polygon);
        if (slab->arrotonda())
            slab->createSmothedPath();
        slab->createSelectionPolygon();
        slab->setTipo3D(treDim);
        slab->setFlag(QGraphicsItem::ItemIsSelectable, true);
        slab->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    } else if (gridMesh || triangleMesh) {
        // A mesh takes only the colour, fill, position, category, set, level and AREF from the
        // common fields. Thickness, slope, materials and visibility are read to keep the place in
        // the file, then dropped.
        auto* mesh = new CTipoMeshRec(sheet, m_mainWin, gridMesh ? kGridMesh : kTriMesh);
        mesh->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        mesh->setZValue(m_zValori[1]);
        mesh->setData(0, colour);
        mesh->setData(1, fill);
        mesh->setPos(origin);
        mesh->setCategoria(category);
        mesh->setInsieme(set);
        mesh->setMeshQuota(level);
        mesh->setAREF(aref);
        if (gridMesh) {
            // The file counts points along each side, the mesh counts the parts between them: 4
            // columns by 3 rows of points make 3 by 2 parts.
            mesh->setNumPartiX(columns - 1);
            mesh->setNumPartiY(rows - 1);
            // Points are stored row after row. With 4 columns, row 1 takes points 4 to 7 and their
            // heights. The earlier check that columns * rows doesn't exceed count keeps each slice
            // full.
            for (int r = 0; r < rows; ++r) {
                auto* row = new RigaGridQObject;
                row->poly = polygon.mid(r * columns, columns);
                row->zgrid = heights.mid(r * columns, columns);
                mesh->m_rigaGrid.append(row);
            }
        } else {
            mesh->vertici = polygon;
            mesh->ztry = heights;
            mesh->triMesh = faces;
            // The mesh now holds these pointers, so the list is emptied to keep the qDeleteAll at
            // the end from deleting them.
            faces.clear();
        }
        mesh->createSelectionPolygon();
        mesh->setFlag(QGraphicsItem::ItemIsSelectable, true);
        mesh->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    }
    // Any other kind is read past.
    qDeleteAll(faces);
}

// Reads a stair record, checks it, then derives the rectangle, rotation and riser height from the
// flight line and the tread values. The flight line gives both the stair's place and its width.
void BinaryInterpretsFile::leggiScala(CTipoLucRec* sheet)
{
    const short category = leggii();
    const short set = leggii();
    const short code = leggii();
    const QLineF flight = linea();
    salta(8);
    const short treads = leggii();
    const double depth = leggir();
    const short drawn = leggii();
    const double startLevel = leggir();
    const double rise = leggir();
    const double endLanding = leggir();
    const short winder = leggii();
    const QString aref = LeggiStrAREF();
    salta(1);
    const short treadMaterial = leggii();
    const double slabThickness = leggir();
    const bool arrow = leggib();
    salta(1);
    const short riserMaterial = leggii();
    const short sideMaterial = leggii();
    const short undersideMaterial = leggii();
    salta(8 + 8);
    const double treadThickness = leggir();
    const double nosing = leggir();
    const bool structure = leggib();
    salta(16);
    const bool fixedWidth = leggib();
    salta(1 + 1);
    leggir(); // the width: the flight line's length is the stair's
    salta(4);
    const double values[] = {depth, startLevel, rise, endLanding, slabThickness, treadThickness, nosing};
    // Treads can't be negative: the riser height below divides by treads + 1, which would be zero
    // for -1.
    bool valid = !m_guasto && treads >= 0 && StreamIO::misuraValida(flight.p1())
                 && StreamIO::misuraValida(flight.p2());
    for (double v : values)
        valid = valid && StreamIO::misuraValida(v);
    if (!valid) {
        m_guasto = true;
        return;
    }

    auto* stair = new CTipoScalaRec(sheet, m_mainWin);
    stair->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    stair->setZValue(m_zValori[5]);
    stair->setCategoria(category);
    stair->setInsieme(set);
    stair->setData(0, treadMaterial);
    stair->setData(1, riserMaterial);
    stair->setData(2, sideMaterial);
    stair->setData(3, undersideMaterial);
    stair->setData(4, code);
    stair->setNumPedate(treads);
    stair->setPedata(depth);
    stair->setPedateVis(drawn);
    stair->setScalaQuota(startLevel);
    stair->setDislivello(rise);
    stair->setPianerottolo(endLanding);
    stair->setVentaglio(winder);
    stair->setAREF(aref);
    stair->setSoletta(slabThickness);
    stair->setFrecciaVisibile(arrow);
    stair->setSpessorePedata(treadThickness);
    stair->setAggettoPedata(nosing);
    stair->setMostraStruttura(structure);
    stair->setScLarghFissa(fixedWidth);
    const double length = flight.length();
    // The initial landing isn't taken from the record; it is whatever the new stair already holds.
    // With an end landing of 100, an initial one of 0 and 10 treads of 30, the run is 400.
    const double run = endLanding + stair->getPianerottoloIniziale() + treads * depth;
    stair->setPos(flight.p1());
    // The rectangle lies left of and above the local origin, so its right edge runs from (0, 0) up
    // to (0, -length). That edge is the one laid on the flight line.
    stair->setRect(QRectF(-run, -length, run, length));
    stair->setLargScal(length);
    // QLineF angles grow counter-clockwise and this rotation turns clockwise on screen, so the
    // upright right edge (90 degrees) ends at the flight's own angle. A flight pointing right has
    // angle 0: the stair turns by 90 and its run extends upwards from the line.
    stair->setTransform(QTransform().rotate(90 - flight.angle()));
    // There is one riser more than there are treads: a rise of 320 over 15 treads gives 16 risers
    // of 20.
    stair->setAlzata(rise / (treads + 1));
    stair->setFlag(QGraphicsItem::ItemIsSelectable, true);
    stair->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

// Steps over the whole record, using the stored byte size to find its end. The sheet isn't used,
// and nothing is built.
void BinaryInterpretsFile::leggiPICT(CTipoLucRec* /*sheet*/)
{
    salta(2 + 2);
    leggiS();
    salta(4 * 8);
    const qint32 size = leggiLong();
    // A negative size would go back over what was read.
    if (size < 0) {
        m_guasto = true;
        return;
    }
    salta(size);
    salta(8 + 4);
    // Counted only when the record was there in full, so a picture cut off by the end of the data
    // is not reported as skipped.
    if (!m_guasto)
        ++m_immaginiSaltate;
}

// One record type serves four shapes. Kind 1 becomes an ellipse, kind 3 an arc, kind 2 or a record
// without contour ends a single polygon, and the rest a main polygon with outlines and holes. All
// fields, points and ends are read and checked before the first element is made.
void BinaryInterpretsFile::leggiSpezzata(CTipoLucRec* sheet)
{
    const short category = leggii();
    const short set = leggii();
    const short fill = leggii();
    const short count = leggii();
    salta(4 + 4);
    const short kind = leggii();
    const short style = leggii();
    const short colour = leggii();
    salta(8);
    const QString aref = LeggiStrAREF();
    salta(1);
    const QPointF centre = punto();
    salta(8);
    const double radius = leggir();
    const double startAngle = leggir();
    const double sweepAngle = leggir();
    const bool closed = leggib();
    salta(1 + 8 + 8);
    const short typology = leggii();
    salta(59);
    // Each point takes 16 bytes, two 8-byte values. Zero points pass this check, and the polygon
    // branch below then builds nothing.
    if (count < 0 || !contaValida(count, 16)) {
        m_guasto = true;
        return;
    }
    QPolygonF points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.append(punto());
    QVector<qint32> ends;
    // The list of contour ends is present only when this flag is positive; otherwise the record
    // stops here and ends stays empty.
    const qint32 flag = leggiLong();
    if (flag > 0) {
        const qint32 n = leggiLong();
        if (n < 0 || !contaValida(n, 4)) {
            m_guasto = true;
            return;
        }
        for (qint32 i = 0; i < n; ++i)
            ends.append(leggiLong());
    }
    // An end's sign only tells outline from hole, so its absolute value is what must stay within
    // count. The smallest qint32 is refused first because its absolute value doesn't fit the type.
    bool valid = !m_guasto && StreamIO::misureValide(points) && StreamIO::misuraValida(centre)
                 && StreamIO::misuraValida(radius) && StreamIO::misuraValida(startAngle)
                 && StreamIO::misuraValida(sweepAngle);
    // Contours must stay within the points.
    for (qint32 end : ends)
        valid = valid && end != std::numeric_limits<qint32>::min() && std::abs(end) <= count;
    if (!valid) {
        m_guasto = true;
        return;
    }
    short lineType = 0;
    short thickness = 0;
    EstraiTratteggio(style, lineType, thickness);
    // Takes the same object twice, through its two base types, since the category calls and the
    // graphics calls are on different bases. It turns geometry notices off, so each branch has to
    // turn them on again when done.
    const auto common = [&](CTipiElementi* element, QGraphicsItem* item) {
        item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        item->setZValue(m_zValori[2]);
        item->setData(0, colour);
        item->setData(1, fill);
        element->setCategoria(category);
        element->setInsieme(set);
    };

    if (kind == 1) {
        auto* ellipse = new CTipoEllisseRec(sheet, m_mainWin);
        common(ellipse, ellipse);
        ellipse->setTipo3D(dueDim);
        ellipse->setTratteggio(lineType);
        ellipse->setPenSpessore(thickness);
        // The ellipse comes from the box around the points, not from the centre and radius fields.
        // A box from (2, 1) to (6, 3) gives position (4, 2), a rectangle centred on the local
        // origin, and radii 2 and 1.
        const QRectF box = points.boundingRect();
        ellipse->setPos(box.center());
        ellipse->setRect(box.translated(-box.center()));
        ellipse->setCenter(QPointF(0, 0));
        ellipse->setRadius(box.width() / 2);
        ellipse->setRadius2(box.height() / 2);
        ellipse->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        return;
    }
    if (kind == 3) {
        auto* arc = new CTipoArcoRec(sheet, m_mainWin);
        common(arc, arc);
        arc->setTratteggio(lineType);
        arc->setPenSpessore(thickness);
        arc->setAREF(aref);
        arc->setTipoArco(arco);
        arc->setIndexFill(0, undefined);
        arc->setPen(QPen(Qt::red));
        arc->setPos(centre);
        arc->setCenter(QPointF(0, 0));
        arc->setRadius(radius);
        double start = qRadiansToDegrees(startAngle);
        double sweep = qRadiansToDegrees(sweepAngle);
        // Makes the sweep positive while keeping the same arc: start 90 with sweep -30 becomes
        // start 60 with sweep 30, still ending at 90.
        if (sweep < 0) {
            start += sweep;
            sweep = -sweep;
        }
        const QRectF square(-radius, -radius, 2 * radius, 2 * radius);
        QPainterPath path;
        // Moving to the start of the arc first keeps arcTo from joining it to the path's origin
        // with a straight line.
        path.arcMoveTo(square, start);
        path.arcTo(square, start, sweep);
        arc->setPath(path);
        arc->setAngoloIniziale(start);
        arc->setAngoloFinale(start + sweep);
        arc->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        return;
    }
    // Builds a flat polygon placed at the run's first point, with the other points relative to it
    // and a zero height for each. An empty run gives a shape with no geometry yet, which the
    // contour case fills in later.
    const auto polygon = [&](const QPolygonF& run, bool hole) {
        auto* shape = new CTipoSolSpezRec(sheet, m_mainWin);
        common(shape, shape);
        shape->setTipo3D(dueDim);
        shape->tipologia = typology;
        shape->setTratteggio(lineType);
        shape->setPenSpessore(thickness);
        shape->setIsHole(hole);
        shape->setIsSimple(true);
        shape->setAREF(aref);
        if (!run.isEmpty()) {
            shape->setPos(run.first());
            shape->setPolygon(run.translated(-run.first()));
        }
        shape->setArrayQuote(QVector<qreal>(run.size(), 0));
        return shape;
    };
    if (kind == 2 || ends.isEmpty()) {
        if (points.isEmpty())
            return;
        CTipoSolSpezRec* shape = polygon(points, false);
        shape->setChiuso(closed);
        shape->createSelectionPolygon();
        shape->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        return;
    }

    // The contour ends cut the points into runs: outlines of the main
    // polygon where the end is not negative, holes of it where it is.
    CTipoSolSpezRec* main = polygon(QPolygonF(), true);
    main->spessoreSolaio = thickness;
    main->setChiuso(true);
    QVector<qreal> heights;
    QVector<CTipoSolSpezRec*> holes;
    int from = 0;
    qint32 previous = 0;
    for (qint32 end : qAsConst(ends)) {
        // Ends are running totals, so a run's length is the difference of two absolute values.
        // Ends 4, -8, 12 give points 0 to 3 as an outline, 4 to 7 as a hole and 8 to 11 as another
        // outline. A repeated end gives length 0 and is passed over.
        const int c = std::abs(end) - std::abs(previous);
        previous = end;
        if (c <= 0 || from + c > points.size())
            continue;
        const QPolygonF run = points.mid(from, c);
        from += c;
        if (end >= 0) {
            main->addContour(run);
            // Only outline points add heights to the main polygon; a hole got its own zeros when
            // it was built.
            heights += QVector<qreal>(c, 0);
            continue;
        }
        CTipoSolSpezRec* hole = polygon(run, false);
        // Replaces the fill number that common wrote, so a hole doesn't carry the main polygon's
        // fill.
        hole->setData(1, 0);
        hole->spessoreSolaio = thickness;
        hole->setChiuso(true);
        hole->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        holes.append(hole);
    }
    main->setArrayQuote(heights);
    // Contours were added in drawing coordinates. The joined outline is read back and moved so
    // that its first point becomes the position, as for the other polygons. If every run was a
    // hole there is no outline, and the position is left alone.
    const QPolygonF outline = main->polygon();
    if (!outline.isEmpty()) {
        main->setPos(outline.first());
        main->setPolygon(outline.translated(-outline.first()));
    }
    main->createSelectionPolygon();
    main->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    for (CTipoSolSpezRec* hole : qAsConst(holes))
        main->addHole(hole);
}

// Reads a text record and places it in one of two ways: boxed text gets a fixed width and an
// alignment, free text is placed from its font metrics. Both then share the rotation, the final
// scaling and the check on the finished item.
void BinaryInterpretsFile::leggiTesto(CTipoLucRec* sheet)
{
    const short category = leggii();
    const short set = leggii();
    salta(4);
    const short fontNumber = leggii();
    const short size = leggii();
    const double angle = leggir();
    salta(2 + 2 + 2 + 2);
    const QPointF p1 = punto();
    const QPointF p2 = punto();
    short colour = leggii();
    salta(2);
    const bool background = leggib();
    const bool boxed = leggib();
    salta(14);
    const short justification = leggii();
    const double boxHeight = leggir();
    salta(16);
    QString text = leggiSArb();
    salta(4);
    const double values[] = {angle, boxHeight};
    bool valid = !m_guasto && StreamIO::misuraValida(p1) && StreamIO::misuraValida(p2);
    for (double v : values)
        valid = valid && StreamIO::misuraValida(v);
    if (!valid) {
        m_guasto = true;
        return;
    }
    if (colour < 0)
        colour = 0;
    if (text.isEmpty())
        text = QStringLiteral("????");

    auto* item = new CTipoTxtRec(sheet, m_mainWin);
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    item->setZValue(m_zValori[6]);
    item->setCatInsieme(0, category);
    item->setCatInsieme(1, set);
    item->setBackground(background);
    item->setTextInteractionFlags(Qt::NoTextInteraction);
    const double pixelCm = m_mainWin->pixelCm() > 0 ? m_mainWin->pixelCm() : 1;
    // The item's scale. pixelCm falls back to 1 above because it divides here.
    const double s = 100 / pixelCm;
    item->setScale(s);
    // The file's natural scale is the drawing's once the import is done.
    const double natural =
        m_parametriMac.scalaNaturale > 0 ? m_parametriMac.scalaNaturale : m_mainWin->gPOF.scalaNaturale;
    // The inverse of the natural / 100 scaling applied at the end: a natural scale of 50 gives k =
    // 2 and a final factor of 0.5.
    const double k = 100 / natural;
    const double dpi = m_mainWin->dotsPerInch > 0 ? m_mainWin->dotsPerInch : 72;
    QFont font(convertiFont(fontNumber));
    QPointF p;
    QPointF centre;
    if (boxed) {
        // At 96 dots per inch a size of 12 becomes 16. The lower bound of 1 is there because Qt
        // accepts only point sizes above zero.
        font.setPointSizeF(qMax(size * dpi / 72, 1.0));
        item->document()->setDocumentMargin(0);
        item->setPlainText(text);
        item->setFont(font);
        item->m_dimFix = true;
        const double length = QLineF(p1, p2).length();
        QTextCursor cursor(item->document());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(justification == 1    ? Qt::AlignCenter
                            : justification == -1 ? Qt::AlignRight
                                                  : Qt::AlignLeft);
        // The cursor selects the whole document first, so the alignment reaches every paragraph
        // and not just the first.
        cursor.mergeBlockFormat(format);
        // Divided by s and multiplied by k to cancel the item's scale and final transform. With
        // length 10, k = 2 and s = 4 the width is 5, and 5 * 4 / 2 is 10 again in the drawing.
        item->setTextWidth(k * length / s);
        // p1 is the box's lower left corner, with y growing downwards, so the item's top left is
        // boxHeight above it. The rotation centre is the middle of the box.
        p = QPointF(p1.x(), p1.y() - boxHeight);
        centre = QPointF(p1.x() + length / 2, p1.y() - boxHeight / 2);
        item->setRectDraw(QRectF(0, 0, k * length / s, k * boxHeight / s));
    } else {
        // The natural scaling isn't on the item yet, so the font is measured at size / k. Once the
        // position is known the font is multiplied by k, which the final transform takes back out.
        const double t = qMax((size / k) * dpi / 72, 1.0);
        font.setPointSizeF(t);
        item->setPlainText(text);
        item->setFont(font);
        item->m_dimFix = false;
        // Must come before mapToScene, which uses the item's current position and scale.
        item->setPos(p1);
        centre = p1;
        const QFontMetricsF metrics(font);
        const QRectF tight = item->mapToScene(metrics.tightBoundingRect(text)).boundingRect();
        p = QPointF(tight.left() - metrics.horizontalAdvance(text.at(0)), tight.top() - metrics.ascent());
        font.setPointSizeF(qMax(k * t, 1.0));
        item->setFont(font);
    }
    // The position is turned about the centre here, and the item itself is turned later about its
    // own origin. For a box at (0, 0) with centre (2, 1), an angle of 90 moves the position to (3,
    // -1).
    const bool turned = std::fabs(angle) > 1e-12;
    if (turned)
        p = QTransform()
                .translate(centre.x(), centre.y())
                .rotate(angle)
                .translate(-centre.x(), -centre.y())
                .map(p);
    item->setPos(p);
    item->setData(0, colour);
    item->setTransform(item->transform().scale(natural / 100, natural / 100));
    if (turned)
        item->CTipiElementi::ruota(QPointF(0, 0), angle, true, false);
    // Measures each in range can still build a text past them (a box at a
    // scale of its own): what the drawing could not save and reopen.
    if (!item->misureSalvabili()) {
        // The item already exists at this point, unlike in the checks made before building, so it
        // has to be deleted before returning.
        delete item;
        m_guasto = true;
        return;
    }
    item->addHandles();
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}
