/*
 * Exercises CTipoSolSpezRec, a polygon item whose holes are child items of the same class, by
 * building polygons in memory and checking what comes back from streams, geometry getters, copies
 * and painted pixels. One window is built once and shared by all the tests, while each test row
 * gets a new floor that is the default parent of its polygons. Styles are reached through indexes
 * into the window's lists, so a style has to be in its list before a polygon refers to it. The
 * painting tests draw one polygon into a small image and count pixels by colour.
 */
#include "elements/ctiposolspezrec.h"

#include <cmath>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipolinea.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "documentload.h"
#include "firstelement.h"
#include "listplace.h"
#include "streambytes.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "undorecord.h"

namespace {

// The four corners are given without repeating the first, so a rectangle always adds exactly four
// points. The contour lists {4, 8} and {4, 8, 12} used below depend on that.
QPolygonF rect(qreal x, qreal y, qreal w, qreal h)
{
    return QPolygonF({QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h)});
}

// Every field of the record, a hole's own fields included.
void compareFields(CTipoSolSpezRec* a, const MainWindow& wa, CTipoSolSpezRec* b, const MainWindow& wb)
{
    // A failed QCOMPARE returns from this function only. The test is then marked as failed, but
    // the caller carries on with its next statement.
    QCOMPARE(b->polygon(), a->polygon());
    QCOMPARE(b->pos(), a->pos());
    QCOMPARE(b->riservato, a->riservato);
    QCOMPARE(b->spessoreSolaio, a->spessoreSolaio);
    QCOMPARE(b->tipoLineaIndex(), a->tipoLineaIndex());
    QCOMPARE(b->spessore(), a->spessore());
    QCOMPARE(b->selectionPolygon(), a->selectionPolygon());
    QCOMPARE(b->codice(), a->codice());
    QCOMPARE(b->pen(), a->pen());
    QCOMPARE(b->brush().color(), a->brush().color());
    QCOMPARE(b->coloreArea(), a->coloreArea());
    QCOMPARE(b->transform(), a->transform());
    QCOMPARE(b->chiuso(), a->chiuso());
    QCOMPARE(b->isHole(), a->isHole());
    QCOMPARE(b->isSimple(), a->isSimple());
    QCOMPARE(b->indexFill(), a->indexFill());
    QCOMPARE(b->tipoFill(), a->tipoFill());
    QCOMPARE(b->arrotonda(), a->arrotonda());
    QCOMPARE(b->coeffArrotondamento(), a->coeffArrotondamento());
    // Whether both have a path is settled first. If only one has it, this check returns before the
    // comparison below dereferences a null pointer.
    QCOMPARE(b->path() != nullptr, a->path() != nullptr);
    if (a->path())
        QCOMPARE(*b->path(), *a->path());
    QCOMPARE(b->quota, a->quota);
    QCOMPARE(b->pendenzaSol, a->pendenzaSol);
    QCOMPARE(b->getTipoPendenza, a->getTipoPendenza);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(b->parteVisibile(i), a->parteVisibile(i));
        // Each window has its own material objects, so pointers from the two documents can never
        // match. The places in the two lists are compared instead.
        QCOMPARE(placeOf(wb.materiale, b->solaioMat(i)), placeOf(wa.materiale, a->solaioMat(i)));
    }
    QCOMPARE(b->getMsmussa(), a->getMsmussa());
    QCOMPARE(b->tipo3D(), a->tipo3D());
    QCOMPARE(b->mz, a->mz);
    QCOMPARE(b->m_listCountour, a->m_listCountour);
    QCOMPARE(b->opacity(), a->opacity());
    QCOMPARE(b->tipologia, a->tipologia);
    QCOMPARE(b->complanare(), a->complanare());
    QCOMPARE(b->bordiVisibili(), a->bordiVisibili());
    QCOMPARE(b->sfondoOpaco(), a->sfondoOpaco());
    QCOMPARE(b->invisibileInStamoa(), a->invisibileInStamoa());
    QCOMPARE(b->visibileSoloInStampa(), a->visibileSoloInStampa());
    QCOMPARE(b->classeIFC(), a->classeIFC());
    QCOMPARE(b->categoria(), a->categoria());
    QCOMPARE(placeOf(wb.stratigrafia, b->stratigrafia()), placeOf(wa.stratigrafia, a->stratigrafia()));
    const QList<CTipoSolSpezRec*> ha = a->holes();
    const QList<CTipoSolSpezRec*> hb = b->holes();
    // The sizes have to agree before the loop, since hb.at(i) is indexed with the count taken from
    // the first polygon.
    QCOMPARE(hb.size(), ha.size());
    for (int i = 0; i < ha.size(); ++i) {
        // Holes are full records of the same class, so they go through the same comparison, which
        // ends at a polygon without holes.
        compareFields(ha.at(i), wa, hb.at(i), wb);
        // Holes keep their stacking among themselves.
        QCOMPARE(hb.at(i)->zValue(), ha.at(i)->zValue());
    }
}

// QRect::right() and bottom() are the last pixels inside the rectangle, hence the <= in both
// loops: QRect(0, 0, 200, 200) visits 0 to 199 each way. The area has to lie within the image,
// because pixelColor() needs valid coordinates.
int countPixels(const QImage& img, const QRect& area, const std::function<bool(QColor)>& test)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(img.pixelColor(x, y)))
                ++n;
        }
    }
    return n;
}

// Channels from 251 to 255 count as white, which leaves out the faintest antialiasing. Black
// covering 1% of a white pixel gives about 252 and is still white, while 10% gives about 230 and
// is not.
bool isWhite(QColor c)
{
    return c.red() > 250 && c.green() > 250 && c.blue() > 250;
}

} // namespace

// QtTest runs the private slots in order: initTestCase() once, then init() and cleanup() around
// each row of data. A test that changes a list of the shared window changes it for the tests after
// it, so lists extended during a test are cut back at its end.
class TestCTipoSolSpezRec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTripThroughDocument_data();
    void roundTripThroughDocument();
    void olderSeriesHasNoOpacity();
    void shortHeightListIsPadded();
    void hatchFillIndexKeptInFloorFile();

    void areaPerimeter_data();
    void areaPerimeter();
    void areaIsWhatIsPainted_data();
    void areaIsWhatIsPainted();

    void setIndexFill();
    void penThickness_data();
    void penThickness();
    void lineType();
    void copiaStartsWithType();

    void copyKeepsSlabAndHoles();
    void smoothedCurve();
    void hitBand();

    void paintFillWithHoles_data();
    void paintFillWithHoles();
    void paintFollowsItsHoles_data();
    void paintFollowsItsHoles();
    void paintTypology_data();
    void paintTypology();
    void paintHiddenBorders_data();
    void paintHiddenBorders();
    void paintFaintInPicture();

private:
    // A null parent means the floor of the running test; passing a polygon makes the new item its
    // child, which is how holes are built.
    CTipoSolSpezRec* makePolygon(const QPolygonF& vertices, QGraphicsItem* parent = nullptr);
    QImage render(CTipoSolSpezRec* polygon);

    MainWindow* m_w = nullptr;
    // Valid between init() and cleanup() only; each row gets another one.
    CTipoLucRec* m_floor = nullptr;
    QTemporaryDir m_dir;
    // Looked up with indexOf() wherever an index is needed, so the tests do not depend on how many
    // fills the window already has.
    CTipoFillBitmap* m_solid = nullptr;
};

void TestCTipoSolSpezRec::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_w = new MainWindow;
    m_solid = new CTipoFillBitmap(m_w);
    m_solid->setFillBrush(QBrush(Qt::SolidPattern));
    m_w->bitmapFill.append(m_solid);
    auto* material = new CTipoMateriale(m_w);
    material->nomeMateriale = QStringLiteral("Coppi");
    m_w->materiale.append(material);
    // The count is kept beside the list and does not follow it by itself, so it is set again after
    // each append.
    m_w->numMateriali = m_w->materiale.size();
    auto* stratigraphy = new CTipoStratigrafia(m_w, m_w);
    stratigraphy->nomeStratigrafia = QStringLiteral("Tetto ventilato");
    m_w->stratigrafia.append(stratigraphy);
}

void TestCTipoSolSpezRec::init()
{
    m_floor = addTestFloor(m_w);
    // The floor also has to be in mainHdl, because saving a single floor names it by its position
    // in that list.
    m_w->mainHdl.append(m_floor);
    m_w->view()->resetTransform();
    // Tests set these flags and leave them set, and a failed check returns before any restoring
    // code at the end of a test. Resetting them here gives each row the same start.
    m_w->visibiliPolDocfa = false;
    m_w->renderOffScreen = false;
    m_w->insidePicture = false;
    m_w->setFileVersion(serieDocumento);
}

void TestCTipoSolSpezRec::cleanup()
{
    removeTestFloor(m_w, m_floor);
}

CTipoSolSpezRec* TestCTipoSolSpezRec::makePolygon(const QPolygonF& vertices, QGraphicsItem* parent)
{
    auto* polygon = new CTipoSolSpezRec(parent ? parent : m_floor, m_w);
    polygon->setPolygon(vertices);
    // One height per vertex, all zero. Tests that need other heights overwrite the list
    // afterwards.
    polygon->mz = QVector<qreal>(vertices.size(), 0);
    polygon->createSelectionPolygon();
    return polygon;
}

// --- record ---

void TestCTipoSolSpezRec::roundTripThroughDocument_data()
{
    // The solid travels as an int and is cast back to tipoSolido in the test, so the enum needs no
    // metatype declaration for QFETCH.
    QTest::addColumn<int>("solid");
    QTest::addColumn<int>("holes");
    QTest::addColumn<bool>("contours");
    QTest::addColumn<bool>("smoothed");
    QTest::newRow("plain polygon") << int(dueDim) << 0 << false << false;
    QTest::newRow("slab, two contours, one hole") << int(solaio) << 1 << true << false;
    QTest::newRow("roof, two holes, smoothed") << int(tetto) << 2 << false << true;
    QTest::newRow("slab, two contours, two holes") << int(solaio) << 2 << true << false;
}

void TestCTipoSolSpezRec::roundTripThroughDocument()
{
    QFETCH(int, solid);
    QFETCH(int, holes);
    QFETCH(bool, contours);
    QFETCH(bool, smoothed);
    // The source is a window of its own, and the target further down is another, so nothing can
    // come through the file by way of a shared list.
    MainWindow source;
    auto* fill = new CTipoFillBitmap(&source);
    source.bitmapFill.append(fill);
    auto* material = new CTipoMateriale(&source);
    material->nomeMateriale = QStringLiteral("Coppi");
    source.materiale.append(material);
    source.numMateriali = source.materiale.size();
    auto* stratigraphy = new CTipoStratigrafia(&source, &source);
    stratigraphy->nomeStratigrafia = QStringLiteral("Tetto ventilato");
    source.stratigrafia.append(stratigraphy);

    QPolygonF vertices = rect(0, 0, 400, 300);
    auto* polygon = new CTipoSolSpezRec(source.mainHdl.at(0), &source);
    if (contours) {
        // Both contours live in one point list: the second rectangle takes points 4 to 7, and {4,
        // 8} holds the position just past the end of each contour.
        vertices += rect(500, 0, 100, 100);
        polygon->m_listCountour = {4, 8};
        polygon->setIsSimple(false);
    }
    polygon->setPolygon(vertices);
    polygon->mz.clear();
    // The heights all differ, 0, 10, 20 and so on up to 70 for eight vertices, so a lost or
    // shifted entry shows in the comparison.
    for (int i = 0; i < vertices.size(); ++i)
        polygon->mz.append(10 * i);
    polygon->createSelectionPolygon();
    polygon->setPos(120, -40);
    polygon->setTransform(QTransform().rotate(30));
    polygon->setTipo3D(tipoSolido(solid));
    polygon->setComplanare(false);
    polygon->spessoreSolaio = 32;
    polygon->quota = 280;
    polygon->pendenzaSol = 22.5;
    polygon->getTipoPendenza = kPenPercent;
    polygon->setParteVisibile(1, false);
    polygon->setMsmussa(true);
    polygon->setSolaioMat(0, material);
    // Only slots 0 and 2 are given a material, so the loop in compareFields() would notice slots
    // being swapped or shifted.
    polygon->setSolaioMat(2, material);
    polygon->setStratigrafia(stratigraphy);
    // The index is a position in the list chosen by the second argument. The fill was appended
    // last, so it sits at size() - 1.
    polygon->setIndexFill(source.bitmapFill.size() - 1, bitmap);
    polygon->setColoreArea(QColor(10, 200, 30));
    polygon->setColorItem(QColor(200, 0, 0));
    polygon->setCodice(QStringLiteral("S-01"));
    polygon->tipologia = 3;
    polygon->riservato = 30;
    polygon->setBordiVisibili(false);
    polygon->setSfondoOpaco(true);
    polygon->setInvisibileInStampa(true);
    polygon->setOpacity(0.6);
    polygon->setZValue(5000);
    polygon->setCategoria(2);
    if (smoothed) {
        // In the smoothed row compareFields() expects the curve itself to come back equal, and not
        // just the flag and the coefficient.
        polygon->setArrotonda(true);
        polygon->setCoeffArrotondamento(0.3);
        polygon->createSmothedPath();
    }
    for (int i = 0; i < holes; ++i) {
        // The holes start at x = 20 and x = 170, so two of them neither touch each other nor leave
        // the 400 wide outline.
        CTipoSolSpezRec* hole = makePolygon(rect(20 + 150 * i, 20, 100, 100), polygon);
        // makePolygon() builds every item with the shared window, so a hole meant for the source
        // document has to be moved over to it.
        hole->setMyDocument(&source);
        hole->setIsHole(true);
        // The first height is 1 for the first hole and 2 for the second. Holes read back in the
        // wrong order therefore fail, even though their shapes are alike.
        hole->mz = {1.0 + i, 2, 3, 4};
        polygon->setIsSimple(false);
    }
    // A deleted hole is kept for undo only and never written.
    CTipoSolSpezRec* gone = makePolygon(rect(300, 200, 50, 50), polygon);
    gone->setOnlyDeleted(true);

    // Pens as the window gives them from their thicknesses: the reader
    // takes every thickness index again from its element's pen.
    source.ricalcolaIndiciSpessori();
    const QString file = m_dir.filePath(QStringLiteral("poligoni.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));
    MainWindow target;
    QVERIFY(readsInto(file, &target));
    CTipoSolSpezRec* read = firstElementOf<CTipoSolSpezRec>(target);
    QVERIFY(read);
    compareFields(polygon, source, read, target);
    // A drawing read back keeps its stacking, and what comes next goes above.
    QCOMPARE(read->zValue(), 5000.0);
    QVERIFY(target.scene()->zValueMassimo() >= 5000);
    // compareFields() only shows that both sides report the same number of holes. This check fixes
    // the number itself: the row with two holes must give 2, without the deleted one.
    QCOMPARE(read->holes().size(), holes);
}

void TestCTipoSolSpezRec::olderSeriesHasNoOpacity()
{
    CTipoSolSpezRec* polygon = makePolygon(rect(0, 0, 10, 10));
    // 0.375 is 3/8 and exact in binary, so the same bytes can be searched for in the stream and
    // the value read back can be compared without a tolerance.
    polygon->setOpacity(0.375);
    const QByteArray bytes = elementBytes(polygon);
    QByteArray older = bytes;
    // Cutting the opacity out of the current bytes leaves a record as series 111 holds it. The
    // step fails unless those bytes can be removed as a single copy, since another match would
    // make the cut ambiguous.
    QVERIFY(removeOnlyCopy(older, written(0.375)));
    for (int series : {111, 112}) {
        m_w->setFileVersion(series);
        CTipoSolSpezRec copy(nullptr, m_w);
        // Series 111 reads the shortened bytes and series 112 the full ones. The file version set
        // just above tells deserialize() whether to expect the opacity.
        QDataStream in(series == 111 ? older : bytes);
        in.setVersion(_DataStream_);
        copy.deserialize(in);
        QCOMPARE(in.status(), QDataStream::Ok);
        // Both series are older than the base's second group of lists, so
        // the element's group is read in that group's place and is what is
        // left: reals 0, integers 3, booleans 5, strings 0.
        QCOMPARE(in.device()->bytesAvailable(), 4 + (4 + 3 * 4) + (4 + 5) + 4);
        // Without a stored value the polygon must be fully opaque. The vertices are checked as
        // well, since a read that went out of step would damage them.
        QCOMPARE(copy.opacity(), series == 111 ? 1.0 : 0.375);
        QCOMPARE(copy.polygon(), polygon->polygon());
    }
    m_w->setFileVersion(serieDocumento);
}

void TestCTipoSolSpezRec::shortHeightListIsPadded()
{
    CTipoSolSpezRec* polygon = makePolygon(rect(0, 0, 10, 10));
    // This replaces the four zeros from makePolygon() with a single height, so the record is
    // written with fewer heights than vertices.
    polygon->mz = {7};
    const QByteArray bytes = elementBytes(polygon);
    CTipoSolSpezRec copy(nullptr, m_w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    copy.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // The height that was read stays first and the missing ones become 0, so the list again has
    // one entry per vertex.
    QCOMPARE(copy.mz, QVector<qreal>({7, 0, 0, 0}));
    QCOMPARE(copy.polygon().size(), 4);
}

void TestCTipoSolSpezRec::hatchFillIndexKeptInFloorFile()
{
    // Index 1 is used below and no hatch is added here, so the window itself must bring at least
    // two.
    QVERIFY(m_w->hatchFill.size() > 1);
    const int floorIndex = m_w->mainHdl.indexOf(m_floor);
    QVERIFY(floorIndex >= 0);
    CTipoSolSpezRec* polygon = makePolygon(rect(0, 0, 50, 50));
    polygon->setIndexFill(1, autocad);
    polygon->setPenSpessore(1);
    const QString file = m_dir.filePath(QStringLiteral("piano.vltl"));
    QVERIFY(CSerialize::saveLayer(file, floorIndex, m_w));
    MainWindow target;
    QGraphicsItem* node = CSerialize::loadLayer(file, target.scene());
    QVERIFY(node);
    CTipoSolSpezRec* read = nullptr;
    for (QGraphicsItem* child : node->childItems()) {
        // The type check is what makes the static_cast valid, since a floor may hold children of
        // other classes. If none matches, the pointer stays null and the check after the loop
        // fails.
        if (child->type() == polygon->type())
            read = static_cast<CTipoSolSpezRec*>(child);
    }
    QVERIFY(read);
    QCOMPARE(read->indexFill(), 1);
    QCOMPARE(read->tipoFill(), int(autocad));
    QCOMPARE(read->polygon(), polygon->polygon());
}

// --- area and perimeter ---

void TestCTipoSolSpezRec::areaPerimeter_data()
{
    QTest::addColumn<QPolygonF>("vertices");
    QTest::addColumn<QVector<int>>("contours");
    QTest::addColumn<QVector<QPolygonF>>("holes");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<qreal>("area");
    QTest::addColumn<qreal>("perimeter");
    QTest::addColumn<qreal>("length");
    QTest::addColumn<QPointF>("centroid");
    // The centroid takes in the item's position: (50, 50) within the square plus (50, 20) gives
    // (100, 70).
    QTest::newRow("square") << rect(0, 0, 100, 100) << QVector<int>() << QVector<QPolygonF>() << true
                            << QPointF(50, 20) << 10000.0 << 400.0 << 400.0 << QPointF(100, 70);
    // Area 30 * 40 / 2 = 600, sides 30 + 40 + 50 = 120, and the centroid at a third of each leg.
    QTest::newRow("right triangle") << QPolygonF({{0, 0}, {30, 0}, {0, 40}}) << QVector<int>()
                                    << QVector<QPolygonF>() << true << QPointF() << 600.0 << 120.0 << 120.0
                                    << QPointF(10, 40.0 / 3);
    // An open outline still has the area it would enclose, 5000. The perimeter counts the closing
    // diagonal, 200 + 141.42, while the length counts only the two sides that are drawn.
    QTest::newRow("open L") << QPolygonF({{0, 0}, {100, 0}, {100, 100}}) << QVector<int>()
                            << QVector<QPolygonF>() << false << QPointF() << 5000.0
                            << 200 + 100 * std::sqrt(2.0) << 200.0 << QPointF(200.0 / 3, 100.0 / 3);
    // A hole takes away area but adds its border: 5000 - 400 = 4600 and 300 + 80 = 380. The
    // centroid is weighted the same way, x = (5000 * 50 - 400 * 10) / 4600, about 53.48.
    QTest::newRow("rectangle with hole")
        << rect(0, 0, 100, 50) << QVector<int>() << QVector<QPolygonF>{rect(0, 0, 20, 20)} << true
        << QPointF() << 4600.0 << 380.0 << 380.0
        << QPointF((250000.0 - 4000) / 4600, (125000.0 - 4000) / 4600);
    // No side joins the two contours: the perimeter is 40 + 40, and the centroid at x = 55 falls
    // in the empty space between them.
    QTest::newRow("two contours") << QPolygonF(rect(0, 0, 10, 10) + rect(100, 0, 10, 10))
                                  << QVector<int>{4, 8} << QVector<QPolygonF>() << true << QPointF() << 200.0
                                  << 80.0 << 80.0 << QPointF(55, 5);
    // Both holes count, each against the whole polygon: 20000 - 2 * 100 = 19800 and 2 * 400 + 2 *
    // 40 = 880.
    QTest::newRow("two contours, two holes")
        << QPolygonF(rect(0, 0, 100, 100) + rect(200, 0, 100, 100)) << QVector<int>{4, 8}
        << QVector<QPolygonF>{rect(10, 10, 10, 10), rect(210, 10, 10, 10)} << true << QPointF() << 19800.0
        << 880.0 << 880.0
        << QPointF((10000.0 * 50 + 10000 * 250 - 100 * 15 - 100 * 215) / 19800,
                   (20000.0 * 50 - 200 * 15) / 19800);
    // A contour inside another is a gap in it, as it is painted.
    QTest::newRow("contour inside a contour")
        << QPolygonF(rect(0, 0, 100, 100) + rect(0, 0, 50, 50)) << QVector<int>{4, 8} << QVector<QPolygonF>()
        << true << QPointF() << 7500.0 << 600.0 << 600.0
        << QPointF((500000.0 - 62500) / 7500, (500000.0 - 62500) / 7500);
}

void TestCTipoSolSpezRec::areaPerimeter()
{
    QFETCH(QPolygonF, vertices);
    QFETCH(QVector<int>, contours);
    QFETCH(QVector<QPolygonF>, holes);
    QFETCH(bool, closed);
    QFETCH(QPointF, position);
    QFETCH(qreal, area);
    QFETCH(qreal, perimeter);
    QFETCH(qreal, length);
    QFETCH(QPointF, centroid);
    CTipoSolSpezRec* polygon = makePolygon(vertices);
    polygon->setPos(position);
    polygon->setChiuso(closed);
    polygon->m_listCountour = contours;
    // A polygon is simple only when it has neither further contours nor holes, so either one
    // clears the flag.
    polygon->setIsSimple(contours.isEmpty() && holes.isEmpty());
    for (const QPolygonF& h : holes)
        makePolygon(h, polygon)->setIsHole(true);
    // This call stands between the setup and the reading of area, perimeter and length. There is
    // no separate areaPerimetro() call here, unlike in areaIsWhatIsPainted(), so keep it first.
    const QPointF c = polygon->baricentro();
    QVERIFY2(std::fabs(polygon->area() - area) < 1e-6, qPrintable(QString::number(polygon->area())));
    QVERIFY2(std::fabs(polygon->perimetro() - perimeter) < 1e-6,
             qPrintable(QString::number(polygon->perimetro())));
    QVERIFY2(std::fabs(polygon->lunghezza() - length) < 1e-6,
             qPrintable(QString::number(polygon->lunghezza())));
    QVERIFY2(QLineF(c, centroid).length() < 1e-6, qPrintable(QStringLiteral("%1 %2").arg(c.x()).arg(c.y())));
}

void TestCTipoSolSpezRec::areaIsWhatIsPainted_data()
{
    QTest::addColumn<QPolygonF>("vertices");
    QTest::addColumn<QVector<int>>("contours");
    QTest::addColumn<QVector<QPolygonF>>("holes");
    QTest::addColumn<qreal>("area");
    QTest::newRow("contour inside a contour") << QPolygonF(rect(0, 0, 100, 100) + rect(25, 25, 50, 50))
                                              << QVector<int>{4, 8} << QVector<QPolygonF>() << 7500.0;
    // Every border crossed switches between filled and empty: 10000 - 3600 for the gap + 400 for
    // the island = 6800.
    QTest::newRow("island in a ring")
        << QPolygonF(rect(0, 0, 100, 100) + rect(20, 20, 60, 60) + rect(40, 40, 20, 20))
        << QVector<int>{4, 8, 12} << QVector<QPolygonF>() << 6800.0;
    // The 20 by 20 overlap lies inside both squares and is left empty, so it is taken off twice:
    // 3600 + 3600 - 2 * 400 = 6400.
    QTest::newRow("overlapping contours") << QPolygonF(rect(0, 0, 60, 60) + rect(40, 40, 60, 60))
                                          << QVector<int>{4, 8} << QVector<QPolygonF>() << 6400.0;
    // The hole lies where nothing is filled, so it takes nothing away and must not fill the gap
    // either: 10000 - 3600 = 6400.
    QTest::newRow("hole in the gap of a contour")
        << QPolygonF(rect(0, 0, 100, 100) + rect(20, 20, 60, 60)) << QVector<int>{4, 8}
        << QVector<QPolygonF>{rect(40, 40, 20, 20)} << 6400.0;
    // The hole covers 400, but its 10 by 10 corner already lies in the gap, so only 300 more is
    // lost: 10000 - 1600 - 300 = 8100.
    QTest::newRow("hole across an inner contour")
        << QPolygonF(rect(0, 0, 100, 100) + rect(20, 20, 40, 40)) << QVector<int>{4, 8}
        << QVector<QPolygonF>{rect(50, 50, 20, 20)} << 10000.0 - 1600 - 300;
}

// The area is what the fill covers on the sheet, pixel for pixel.
void TestCTipoSolSpezRec::areaIsWhatIsPainted()
{
    QFETCH(QPolygonF, vertices);
    QFETCH(QVector<int>, contours);
    QFETCH(QVector<QPolygonF>, holes);
    QFETCH(qreal, area);
    CTipoSolSpezRec* polygon = makePolygon(vertices);
    polygon->m_listCountour = contours;
    polygon->setIsSimple(false);
    // Without an outline, blue pixels can come from the fill alone.
    polygon->setPen(QPen(Qt::NoPen));
    polygon->setColoreArea(QColor(0, 0, 200));
    polygon->setIndexFill(m_w->bitmapFill.indexOf(m_solid), bitmap);
    for (const QPolygonF& h : holes)
        makePolygon(h, polygon)->setIsHole(true);
    // The figures are worked out here, after the contours and holes are in place, and area() is
    // read afterwards.
    polygon->areaPerimetro();
    QVERIFY2(std::fabs(polygon->area() - area) < 1e-6, qPrintable(QString::number(polygon->area())));
    auto blue = [](QColor c) { return c.blue() > 150 && c.red() < 80; };
    const int painted = countPixels(render(polygon), QRect(0, 0, 200, 200), blue);
    // Pixels along the edges may be partly covered, so the count may be off by 1%, which is 68
    // pixels for an area of 6800.
    QVERIFY2(std::fabs(painted - area) <= 0.01 * area, qPrintable(QString::number(painted)));
}

// --- style accessors ---

void TestCTipoSolSpezRec::setIndexFill()
{
    CTipoSolSpezRec* polygon = makePolygon(rect(0, 0, 10, 10));
    const int last = m_w->bitmapFill.size() - 1;
    polygon->setIndexFill(last, bitmap);
    QCOMPARE(polygon->fill(), static_cast<CTipoFill*>(m_w->bitmapFill.at(last)));
    QCOMPARE(polygon->tipoFill(), int(bitmap));
    // Beyond the list: the index is stored, the fill kept.
    polygon->setIndexFill(last + 5, bitmap);
    QCOMPARE(polygon->indexFill(), last + 5);
    QCOMPARE(polygon->fill(), static_cast<CTipoFill*>(m_w->bitmapFill.at(last)));
    // Unlike an index beyond the list, an undefined kind drops the fill pointer, while the index
    // is stored all the same.
    polygon->setIndexFill(3, undefined);
    QCOMPARE(polygon->indexFill(), 3);
    QCOMPARE(polygon->tipoFill(), 0);
    QVERIFY(!polygon->fill());
}

void TestCTipoSolSpezRec::penThickness_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stored");
    // An index outside the table, on either side, falls back to entry 2 rather than being clamped
    // to the nearest end.
    QTest::newRow("negative") << -1 << 2;
    QTest::newRow("one past the table") << int(m_w->m_listSpessorePenne.size()) << 2;
    QTest::newRow("entry 1") << 1 << 1;
    QTest::newRow("entry 3") << 3 << 3;
}

void TestCTipoSolSpezRec::penThickness()
{
    QFETCH(int, index);
    QFETCH(int, stored);
    // Entry 3 and the fallback entry 2 both have to exist for the rows to mean anything.
    QVERIFY(m_w->m_listSpessorePenne.size() > 3);
    CTipoSolSpezRec* polygon = makePolygon(rect(0, 0, 10, 10));
    QPen p = polygon->pen();
    p.setWidthF(1);
    // Qt measures dashes in pen widths, so the pattern is set at width 1, where the numbers are
    // also the drawn lengths.
    p.setDashPattern({4, 2});
    polygon->setPen(p);
    polygon->setPenSpessore(index);
    QCOMPARE(polygon->spessore(), stored);
    const qreal w1 = m_w->m_listSpessorePenne.at(stored)->spessorePixel() * m_w->pixelCm() / 28;
    QCOMPARE(polygon->pen().widthF(), w1);
    QVERIFY(polygon->pen().isCosmetic());
    // Dividing by the new width keeps the drawn dashes as long as before: at width 2, {4, 2}
    // becomes {2, 1}, still 4 and 2 long. A width of 0 is treated as 1 to avoid dividing by zero.
    const qreal ratio = 1 / (w1 == 0 ? 1 : w1);
    QCOMPARE(polygon->pen().dashPattern(), QVector<qreal>({4 * ratio, 2 * ratio}));
}

void TestCTipoSolSpezRec::lineType()
{
    CTipoSolSpezRec* polygon = makePolygon(rect(0, 0, 10, 10));
    polygon->setPenSpessore(1);
    auto* dashed = new CTipoLinea(m_w);
    *dashed->dashPattern() = {0.5, 0.25};
    m_w->m_listTipoLinea.append(dashed);
    auto* solid = new CTipoLinea(m_w);
    m_w->m_listTipoLinea.append(solid);
    const int thickness = polygon->spessore();

    QPen p = polygon->pen();
    p.setWidthF(0);
    polygon->setPen(p);
    // The dashed type was appended before the solid one, so it is the last but one in the list.
    polygon->setTratteggio(m_w->m_listTipoLinea.size() - 2);
    QCOMPARE(polygon->pen().style(), Qt::CustomDashLine);
    // A width of 0 scales by the pixels per cm alone.
    QCOMPARE(polygon->pen().dashPattern(), QVector<qreal>({0.5 * m_w->pixelCm(), 0.25 * m_w->pixelCm()}));
    // This type has no pattern of its own, which must clear the dashes set just before. Thickness
    // index and pen width stay as they were.
    polygon->setTratteggio(m_w->m_listTipoLinea.size() - 1);
    QCOMPARE(polygon->pen().style(), Qt::SolidLine);
    QCOMPARE(polygon->tipoLineaIndex(), m_w->m_listTipoLinea.size() - 1);
    QCOMPARE(polygon->spessore(), thickness);
    QCOMPARE(polygon->pen().widthF(), 0.0);
    // An index outside the table changes nothing.
    polygon->setTratteggio(m_w->m_listTipoLinea.size() + 3);
    QCOMPARE(polygon->tipoLineaIndex(), m_w->m_listTipoLinea.size() - 1);
    // The table belongs to the shared window, so both types are taken out again and later tests
    // find it as it was.
    m_w->m_listTipoLinea.removeAll(dashed);
    m_w->m_listTipoLinea.removeAll(solid);
}

void TestCTipoSolSpezRec::copiaStartsWithType()
{
    CTipoSolSpezRec* polygon = makePolygon(rect(0, 0, 10, 10));
    QByteArray bytes;
    {
        // The inner block ends the writing stream before the same bytes are opened for reading.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        polygon->copia(out);
    }
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 type = 0;
    in >> type;
    // The number is written out instead of calling type(), so the test also fails if the class's
    // own number changes, which would no longer match data already written.
    QCOMPARE(type, 65543);
}

// --- copies and outlines ---

void TestCTipoSolSpezRec::copyKeepsSlabAndHoles()
{
    CTipoSolSpezRec* polygon = makePolygon(rect(0, 0, 200, 200));
    polygon->setTipo3D(solaio);
    polygon->setStratigrafia(m_w->stratigrafia.last());
    polygon->setComplanare(false);
    polygon->setSfondoOpaco(true);
    polygon->setIsSimple(false);
    CTipoSolSpezRec* hole = makePolygon(rect(10, 10, 20, 20), polygon);
    hole->setIsHole(true);
    makePolygon(rect(100, 100, 20, 20), polygon)->setOnlyDeleted(true);

    // The copy sits on the stack with the floor as its parent, and it has to be detached before
    // the function ends.
    CTipoSolSpezRec copy(polygon, m_floor);
    QCOMPARE(copy.stratigrafia(), m_w->stratigrafia.last());
    QVERIFY(!copy.complanare());
    QVERIFY(copy.sfondoOpaco());
    QCOMPARE(copy.tipo3D(), solaio);
    const QList<CTipoSolSpezRec*> holes = copy.holes();
    // The source has two children but only one live hole, and the deleted one must not come back
    // to life in the copy.
    QCOMPARE(holes.size(), 1);
    // The hole has to be a new item under the copy. Sharing it would take it away from the source,
    // as a graphics item has a single parent.
    QVERIFY(holes.first() != hole);
    QCOMPARE(holes.first()->polygon(), hole->polygon());
    QCOMPARE(holes.first()->parentItem(), static_cast<QGraphicsItem*>(&copy));
    // Taken out of the scene while it still exists, so the floor no longer refers to it when
    // cleanup() runs.
    m_floor->scene()->removeItem(&copy);
}

void TestCTipoSolSpezRec::smoothedCurve()
{
    CTipoSolSpezRec* square = makePolygon(rect(0, 0, 100, 100));
    square->setArrotonda(true);
    QPainterPath* curve = square->createSmothedPath();
    QVERIFY(curve);
    QCOMPARE(square->path(), curve);
    // A closed curve starts in the middle of the first side, (0, 0) to (100, 0), and not at a
    // vertex.
    QCOMPARE(curve->elementAt(0).x, 50.0);
    QCOMPARE(curve->elementAt(0).y, 0.0);
    // The curve is flattened into points, so that the loop can look for each side's midpoint among
    // them.
    const QPolygonF flat = curve->toFillPolygon();
    for (const QPointF& mid : {QPointF(50, 0), QPointF(100, 50), QPointF(50, 100), QPointF(0, 50)}) {
        bool found = false;
        for (const QPointF& p : flat)
            found = found || QLineF(p, mid).length() < 1e-6;
        QVERIFY2(found, qPrintable(QStringLiteral("%1 %2").arg(mid.x()).arg(mid.y())));
    }
    // The corner itself is cut away by the rounding, while the middle of the square stays inside.
    QVERIFY(!curve->contains(QPointF(2, 2)));
    QVERIFY(curve->contains(QPointF(50, 50)));

    CTipoSolSpezRec* open = makePolygon(QPolygonF({{0, 0}, {100, 0}, {100, 100}}));
    open->setChiuso(false);
    open->setArrotonda(true);
    QPainterPath* line = open->createSmothedPath();
    // An open curve keeps its end vertices, since there is no side beyond them whose midpoint
    // could be used.
    QCOMPARE(line->pointAtPercent(0), QPointF(0, 0));
    QCOMPARE(line->pointAtPercent(1), QPointF(100, 100));
}

void TestCTipoSolSpezRec::hitBand()
{
    CTipoSolSpezRec* polygon = makePolygon(rect(0, 0, 100, 100));
    polygon->setPenSpessore(0);
    // The pen uses entry 0, so fixing that entry at one pixel gives the band below a known width.
    m_w->m_listSpessorePenne.at(0)->setSpesorePixel(1);
    m_w->view()->setTransform(QTransform::fromScale(2, 2));
    const QPainterPath band = polygon->shape();
    // (1 + 10) / 2 = 5.5 units wide, centred on the edge.
    QVERIFY(band.contains(QPointF(50, -2.6)));
    // Half of 5.5 is 2.75, so a point 2.6 outside the edge is hit and one 2.9 outside is not.
    QVERIFY(!band.contains(QPointF(50, -2.9)));
    // Only the outline can be hit; a click in the middle passes through the polygon.
    QVERIFY(!band.contains(QPointF(50, 50)));
    const QRectF before = polygon->boundingRect();
    m_w->view()->setTransform(QTransform::fromScale(8, 8));
    // The bounding rectangle must not depend on the zoom. Qt has to be told before an item's
    // bounds change, and changing the view's transform does not tell it.
    QCOMPARE(polygon->boundingRect(), before);
}

// --- painting ---

QImage TestCTipoSolSpezRec::render(CTipoSolSpezRec* polygon)
{
    QImage img(200, 200, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    // The polygon's origin lands on pixel (50, 50), which leaves a margin all round a 100 by 100
    // shape. That is the 50 added to coordinates in the tests.
    painter.translate(50, 50);
    // paint() is called directly, with null option and widget, so the scene adds nothing: neither
    // the item's position nor its opacity, and no drawing of its children.
    polygon->paint(&painter, nullptr, nullptr);
    painter.end();
    return img;
}

void TestCTipoSolSpezRec::paintFillWithHoles_data()
{
    QTest::addColumn<bool>("diagonal");
    QTest::newRow("solid bitmap") << false;
    QTest::newRow("diagonal lines") << true;
}

void TestCTipoSolSpezRec::paintFillWithHoles()
{
    QFETCH(bool, diagonal);
    CTipoSolSpezRec* polygon = makePolygon(rect(0, 0, 100, 100));
    polygon->setPenSpessore(1);
    polygon->setColoreArea(QColor(0, 0, 200));
    if (diagonal) {
        auto* fill = new CTipoDiagonaleFill(m_w);
        auto* family = new CTipoTratteggioDiagonale(m_w);
        family->colore = QColor(0, 0, 200);
        family->passo = 4 / m_w->getPixelCm();
        family->spessore = 1;
        fill->diag.append(family);
        m_w->diagonaleFill.append(fill);
        polygon->setIndexFill(m_w->diagonaleFill.size() - 1, diagonali);
    } else {
        polygon->setIndexFill(m_w->bitmapFill.indexOf(m_solid), bitmap);
    }
    polygon->setIsSimple(false);
    makePolygon(rect(10, 10, 30, 30), polygon)->setIsHole(true);
    makePolygon(rect(60, 60, 30, 30), polygon)->setIsHole(true);
    const QImage img = render(polygon);
    auto blue = [](QColor c) { return c.blue() > 150 && c.red() < 80; };
    // The fill covers the body and leaves both holes empty.
    const QRect body(50 + 55, 50 + 10, 30, 30);
    const int inBody = countPixels(img, body, blue);
    // A solid fill must cover all 30 * 30 = 900 pixels, whereas diagonal lines cover only a part,
    // so any count above 50 will do.
    QVERIFY2(diagonal ? inBody > 50 : inBody == 900, qPrintable(QString::number(inBody)));
    // The sample stays 5 pixels inside the hole, 15 to 34 of a hole from 10 to 40, so its outline
    // cannot be counted.
    QCOMPARE(countPixels(img, QRect(50 + 15, 50 + 15, 20, 20), blue), 0);
    QCOMPARE(countPixels(img, QRect(50 + 65, 50 + 65, 20, 20), blue), 0);
    QCOMPARE(countPixels(img, QRect(0, 0, 40, 40), blue), 0);
    // Only the diagonal row added a fill to the shared window, and it is still the last one.
    if (diagonal)
        m_w->diagonaleFill.removeLast();
}

void TestCTipoSolSpezRec::paintFollowsItsHoles_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("a hole moved") << 0;
    QTest::newRow("a hole reshaped") << 1;
    QTest::newRow("a hole deleted") << 2;
    QTest::newRow("a hole added") << 3;
    QTest::newRow("the outline reshaped") << 4;
    QTest::newRow("the outline rounded") << 5;
}

// A polygon painted, then changed, paints as one changed before any paint.
void TestCTipoSolSpezRec::paintFollowsItsHoles()
{
    QFETCH(int, change);
    // Both polygons come from the same steps, so any difference in their pictures is due to when
    // the change was made.
    auto build = [this] {
        CTipoSolSpezRec* polygon = makePolygon(rect(0, 0, 100, 100));
        polygon->setPenSpessore(1);
        polygon->setColoreArea(QColor(0, 0, 200));
        polygon->setIndexFill(m_w->bitmapFill.indexOf(m_solid), bitmap);
        polygon->setIsSimple(false);
        makePolygon(rect(10, 10, 30, 30), polygon)->setIsHole(true);
        makePolygon(rect(60, 60, 30, 30), polygon)->setIsHole(true);
        return polygon;
    };
    auto apply = [&](CTipoSolSpezRec* polygon) {
        CTipoSolSpezRec* hole = polygon->holes().first();
        switch (change) {
        // Moving the hole leaves its own points untouched, so the parent has to take the position
        // into account and not only the shape.
        case 0: hole->setPos(5, 20); break;
        case 1: hole->setPolygon(rect(20, 10, 10, 50)); break;
        // Deleting the item removes it from its parent's children, and nothing else tells the
        // polygon about it.
        case 2: delete hole; break;
        case 3: makePolygon(rect(60, 10, 20, 20), polygon)->setIsHole(true); break;
        case 4: polygon->setPolygon(rect(0, 0, 120, 80)); break;
        default:
            polygon->setArrotonda(true);
            polygon->createSmothedPath();
            break;
        }
    };
    CTipoSolSpezRec* painted = build();
    // This first paint lets the polygon keep whatever it works out while painting, which the
    // change must then make stale.
    const QImage before = render(painted);
    apply(painted);
    const QImage after = render(painted);
    // Without a visible change the final comparison would prove nothing, because an old picture
    // would pass too.
    QVERIFY(after != before);
    CTipoSolSpezRec* fresh = build();
    apply(fresh);
    QCOMPARE(after, render(fresh));
}

void TestCTipoSolSpezRec::paintTypology_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("solid");
    QTest::addColumn<bool>("hatched");
    QTest::newRow("shown, plain outline") << true << int(dueDim) << true;
    QTest::newRow("hidden") << false << int(dueDim) << false;
    // A slab gets no typology hatch, even when the typologies are switched on.
    QTest::newRow("shown, slab") << true << int(solaio) << false;
}

void TestCTipoSolSpezRec::paintTypology()
{
    QFETCH(bool, shown);
    QFETCH(int, solid);
    QFETCH(bool, hatched);
    CTipoSolSpezRec* polygon = makePolygon(rect(0, 0, 100, 100));
    polygon->tipologia = 6;
    polygon->setTipo3D(tipoSolido(solid));
    m_w->visibiliPolDocfa = shown;
    const QImage img = render(polygon);
    auto orange = [](QColor c) {
        return c.red() > 200 && c.green() > 110 && c.green() < 160 && c.blue() < 60;
    };
    // The sample runs from 60 to 139, ten pixels inside the edges, so the outline is not counted.
    const int n = countPixels(img, QRect(60, 60, 80, 80), orange);
    QVERIFY2(hatched ? n > 100 : n == 0, qPrintable(QString::number(n)));
}

void TestCTipoSolSpezRec::paintHiddenBorders_data()
{
    QTest::addColumn<bool>("offScreen");
    QTest::newRow("on screen") << false;
    QTest::newRow("off-screen rendering") << true;
}

void TestCTipoSolSpezRec::paintHiddenBorders()
{
    QFETCH(bool, offScreen);
    CTipoSolSpezRec* polygon = makePolygon(rect(0, 0, 100, 100));
    polygon->setBordiVisibili(false);
    // Only this flag differs between the two rows; init() clears it again for the next one.
    m_w->renderOffScreen = offScreen;
    const QImage img = render(polygon);
    // Along the top edge: a grey dashed guide on screen, nothing off-screen.
    const int marked = countPixels(img, QRect(50, 49, 101, 3), [](QColor c) { return !isWhite(c); });
    QVERIFY2(offScreen ? marked == 0 : marked > 20, qPrintable(QString::number(marked)));
    // In both rows the guide may be grey at most; a pixel this dark would mean that the real
    // outline was drawn.
    QVERIFY(countPixels(img, QRect(50, 49, 101, 3), [](QColor c) { return c.red() < 50; }) == 0);
}

void TestCTipoSolSpezRec::paintFaintInPicture()
{
    CTipoSolSpezRec* polygon = makePolygon(rect(0, 0, 100, 100));
    polygon->setPenSpessore(1);
    polygon->setOpacity(0.05);
    auto dark = [](QColor c) { return !isWhite(c); };
    // Checked first with the flag off, to show that there is something to hide and that a low
    // opacity alone does not suppress it.
    QVERIFY(countPixels(render(polygon), QRect(0, 0, 200, 200), dark) > 0);
    // Polygon and opacity stay the same and only this flag changes, so the empty picture comes
    // from paint() itself.
    m_w->insidePicture = true;
    QCOMPARE(countPixels(render(polygon), QRect(0, 0, 200, 200), dark), 0);
}

// The Q_OBJECT class is declared in a .cpp, so its moc output has to be included at the end, after
// the class.
VELTOCAD_TEST_MAIN(TestCTipoSolSpezRec)
#include "tst_ctiposolspezrec.moc"
