/*
 * Exercises wall openings, both doors and windows, inside one document that lives for the whole
 * run. Each test gets a fresh active floor; where placement matters it builds a wall there and
 * adds the opening as the wall's child, so the wall decides where the opening lands and which
 * heights and levels it reads. Plain values and reading are tested on openings that have no wall.
 * Record tests write an opening to bytes, read them into another opening and compare getters, and
 * in places the bytes written again. A shared document setting changed by a test must be put back
 * by that test or by init.
 */
#include "elements/ctipoaperturarec.h"

#include <cmath>

#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/labelgraphics.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "documentoprova.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testwall.h"

namespace {

// The stream version is the one readRecord sets. A stable layout also lets tests compare two
// records byte for byte, as recordRoundTrip does, or replace bytes at a computed offset, as
// recordMaterialIndices does.
QByteArray writeRecord(CTipoAperturaRec& opening)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    out << opening;
    return bytes;
}

// Reads into an opening the caller has prepared, so a test can see which of its old values, labels
// or frame a record replaces and which it leaves alone. The status tells of a failed read, but not
// of bytes left unread.
QDataStream::Status readRecord(CTipoAperturaRec& opening, const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    in >> opening;
    return in.status();
}

} // namespace

// A slot ending in _data fills the table for the slot named without the suffix. Qt Test runs init
// and cleanup around each row, so two rows never share a floor.
class TestCTipoAperturaRec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void defaults();
    void templateCopiesTheOpeningsValues();
    void sillAndThresholdByDoorFlag();
    void translationSlidesAlongTheWall_data();
    void translationSlidesAlongTheWall();
    void selectedWallMovesItsOpeningsItself();
    void levelsOfTheWallUnderTheOpening();
    void heightsOnTheFacesWidenByTheReveals_data();
    void heightsOnTheFacesWidenByTheReveals();
    void middleLineCrossesTheWall_data();
    void middleLineCrossesTheWall();
    void widthStretchesTheLine();
    void deformaZetaKeepsTheSill();
    void niches_and_invisibleMakeNoSegment_data();
    void niches_and_invisibleMakeNoSegment();
    void recordRoundTrip();
    void recordOfAnOlderSeries();
    void recordKindsComeIntoRange_data();
    void recordKindsComeIntoRange();
    void recordMaterialIndices_data();
    void recordMaterialIndices();
    void recordLabels();
    void labelsAreKeptWhereverTheWallIs_data();
    void labelsAreKeptWhereverTheWallIs();
    void frameRoundTripsWithTheOpening();
    void materialKeepsTheGlassInOneStep();

private:
    CTipoMurRec* makeWall(QLineF sceneAxis, double half = 15);
    CTipoAperturaRec* addOpening(CTipoMurRec* wall, double dist, double width);

    // Made once in initTestCase and deleted in cleanupTestCase. Its materials, display options and
    // file version carry over from one test to the next unless something resets them.
    Documento* m_w = nullptr;
    // Set anew by init and removed by cleanup, so a pointer to a wall or opening on it must not be
    // kept beyond one test.
    CTipoLucRec* m_floor = nullptr;
};

void TestCTipoAperturaRec::initTestCase()
{
    m_w = new DocumentoProva;
    // Tests take materials at indices 1 to 3, and index 0 in a record means no material, so the
    // list needs at least four entries.
    ensureMaterials(m_w, 4);
}

void TestCTipoAperturaRec::cleanupTestCase()
{
    delete m_w;
}

void TestCTipoAperturaRec::init()
{
    m_floor = addActiveTestFloor(m_w);
    // recordOfAnOlderSeries leaves the file version at 120, and the reader picks its layout by
    // that number. Without this line later tests would read current records as old ones.
    m_w->setFileVersion(serieDocumento);
    m_w->salvaApriOggetto = false;
}

void TestCTipoAperturaRec::cleanup()
{
    // The steps pushed by convertToSegments and modificaMateriali concern elements of this floor,
    // so the stack is emptied while those elements still exist.
    m_w->getUndoStack()->clear();
    m_w->scene()->clearSelection();
    removeTestFloor(m_w, m_floor);
}

// half is the thickness on each side of the axis, so the default of 15 gives a wall 30 thick.
// middleLineCrossesTheWall builds its expected lengths on that.
CTipoMurRec* TestCTipoAperturaRec::makeWall(QLineF sceneAxis, double half)
{
    return addTestWall(m_floor, m_w, sceneAxis, half);
}

// The wall becomes the opening's parent and deletes it, so callers hold the pointer without owning
// it. Values other than distance and width come from the document's default opening, which is
// where selectedWallMovesItsOpeningsItself gets its sill of 85.
CTipoAperturaRec* TestCTipoAperturaRec::addOpening(CTipoMurRec* wall, double dist, double width)
{
    auto* opening = new CTipoAperturaRec(dist, width, m_w->defaultOpening(), m_w, wall);
    // The absolute distance is set besides the one handed to the constructor, and before
    // updateOpening, which has the wall place its openings.
    opening->setDist_abs_extr_1(dist);
    wall->updateOpening();
    return opening;
}

// Pins the values of an opening made without a template. Other tests lean on them:
// recordMaterialIndices spells out the same numbers as bytes, and deformaZetaKeepsTheSill doubles
// them.
void TestCTipoAperturaRec::defaults()
{
    CTipoAperturaRec o(nullptr, m_w);
    // QGraphicsItem::UserType is 65536, so this is kind 25. Written as a plain number, it fails if
    // the constant behind type() is ever renumbered.
    QCOMPARE(o.type(), 65561);
    QVERIFY(!o.getPortaSI());
    QCOMPARE(o.larghezza(), 90.0);
    QCOMPARE(o.getAltezza(), 145.0);
    QCOMPARE(o.getDavanzale(), 85.0);
    QCOMPARE(o.getSoglia(), 5.0);
    QCOMPARE(o.dist_abs_extr_1(), 10.0);
    QCOMPARE(o.dist_extr_1(), 10.0);
    QCOMPARE(o.getTipoPF(), int(CTipoAperturaRec::kPFnoMazzette));
    QCOMPARE(o.getFormaPF(), int(CTipoAperturaRec::kPFnormale));
    QCOMPARE(o.getValPF(), 50.0);
    for (int side = 0; side < 2; ++side) {
        QCOMPARE(o.getAmpMazzPF(side), 8.0);
        QCOMPARE(o.getDimMazzPF(side), 8.0);
    }
    QCOMPARE(o.getSpessDavPF(), 16.0);
    QVERIFY(o.getDimAutoPF());
    QVERIFY(!o.getMateriale(0) && !o.getMateriale(1));
    QCOMPARE(o.getTipoVisibilita(), 0);
    QCOMPARE(o.getAltezzaFinestra(), 145.0);
    QCOMPARE(o.getAltezzaPorta(), 200.0);
    QCOMPARE(o.classeIFC(), QStringLiteral("IfcWindow"));
    QCOMPARE(o.totalHandles(), 3);
    QVERIFY(o.pen().isCosmetic());
}

// The template's values differ from the defaults, so a field that was not copied would show:
// height 210 against 145, threshold 2 against 5. Distance and width come from the constructor's
// own arguments, 30 and 100, not from the template.
void TestCTipoAperturaRec::templateCopiesTheOpeningsValues()
{
    CTipoAperturaRec tpl(nullptr, m_w);
    tpl.setPortaSI(true);
    tpl.setAltezza(210);
    tpl.setAltezzaPorta(230);
    tpl.setAltezzaFinestra(120);
    tpl.setSoglia(2);
    tpl.setTipoPF(CTipoAperturaRec::kPFMazzObliq);
    tpl.setMateriale(1, m_w->materiale.at(2));
    tpl.setCodice(QStringLiteral("P01"));
    tpl.setInvisibileInStampa(true);
    tpl.listaReal = {1, 2};
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec made(30, 100, &tpl, m_w, wall);
    QCOMPARE(made.parentWall(), wall);
    QVERIFY(made.getPortaSI());
    QCOMPARE(made.getAltezza(), 210.0);
    QCOMPARE(made.getSoglia(), 2.0);
    QCOMPARE(made.getTipoPF(), int(CTipoAperturaRec::kPFMazzObliq));
    QCOMPARE(made.getMateriale(1), m_w->materiale.at(2));
    QCOMPARE(made.codice(), QStringLiteral("P01"));
    QCOMPARE(made.listaReal, QVector<qreal>({1, 2}));
    QCOMPARE(made.dist_extr_1(), 30.0);
    QCOMPARE(made.larghezza(), 100.0);
    // The heights offered to new openings and the print flag stay the new one's.
    QCOMPARE(made.getAltezzaPorta(), 200.0);
    QCOMPARE(made.getAltezzaFinestra(), 145.0);
    QVERIFY(!made.invisibileInStamoa());
    // This opening lives on the stack, while a parent item deletes the children it still holds, so
    // it is taken from the wall before going out of scope. Losing its parent leaves it in the
    // scene as a top-level item, hence the removal that follows.
    made.setParentItem(nullptr);
    if (made.scene())
        made.scene()->removeItem(&made);
}

// One accessor serves two fields, chosen by the door flag. As a door, setDavSoglia(100) writes the
// threshold and the sill stays 85; as a window, getDavSoglia reads that 85. The vertical move
// follows the flag too: 10 up takes the sill to 95 and leaves the threshold at 100.
void TestCTipoAperturaRec::sillAndThresholdByDoorFlag()
{
    CTipoAperturaRec o(nullptr, m_w);
    o.setPortaSI(true);
    o.setDavSoglia(100);
    QCOMPARE(o.getSoglia(), 100.0);
    QCOMPARE(o.getDavanzale(), 85.0);
    o.setPortaSI(false);
    QCOMPARE(o.getDavSoglia(), 85.0);
    o.traslaZ(10, false);
    QCOMPARE(o.getDavanzale(), 95.0);
    QCOMPARE(o.getSoglia(), 100.0);
}

// The slide is the sum of the two components, not the projection on the wall: (20, 20) gives 40.
// The wall in the test runs towards smaller y, yet a positive y still lengthens the distance.
void TestCTipoAperturaRec::translationSlidesAlongTheWall_data()
{
    QTest::addColumn<QPointF>("by");
    QTest::addColumn<double>("slide");
    QTest::newRow("along x") << QPointF(30, 0) << 30.0;
    QTest::newRow("along y") << QPointF(0, 30) << 30.0;
    QTest::newRow("both") << QPointF(20, 20) << 40.0;
}

void TestCTipoAperturaRec::translationSlidesAlongTheWall()
{
    QFETCH(QPointF, by);
    QFETCH(double, slide);
    // The axis starts at (100, 100) and runs up the screen, so a distance d from its start is the
    // scene point (100, 100 - d). For the row that moves by both components d is 50 + 40 = 90,
    // which gives (100, 10).
    CTipoMurRec* wall = makeWall(QLineF(QPointF(100, 100), QPointF(100, -300)));
    CTipoAperturaRec* o = addOpening(wall, 50, 80);
    o->trasla(by.x(), by.y());
    QCOMPARE(o->dist_abs_extr_1(), 50 + slide);
    // Placed by the wall on its axis at the new distance.
    const QPointF expected(100, 100 - 50 - slide);
    QVERIFY(QLineF(o->scenePos(), expected).length() < 1e-9);
}

// While its wall is selected the opening ignores both the parallel move and the vertical one. If
// it obeyed them, a move applied to the whole selection could count twice for it, once through the
// wall and once by itself.
void TestCTipoAperturaRec::selectedWallMovesItsOpeningsItself()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* o = addOpening(wall, 50, 80);
    // QGraphicsItem::setSelected does nothing on an item without this flag.
    wall->setFlag(QGraphicsItem::ItemIsSelectable, true);
    // Picked whatever tool is down.
    m_w->selezionaTutto = true;
    wall->setSelected(true);
    // The document is shared, so the setting is switched off again as soon as the selection is
    // made.
    m_w->selezionaTutto = false;
    // Guards the checks below: they expect nothing to move because the wall is selected, so the
    // selection itself has to be certain.
    QVERIFY(wall->isSelected());
    o->elaboraParallelo(30, true);
    o->traslaZ(30, false);
    QCOMPARE(o->dist_abs_extr_1(), 50.0);
    QCOMPARE(o->getDavanzale(), 85.0);
}

// Levels are interpolated along the wall at the opening's two ends. From 10 to 50 over 400 the
// wall rises 0.1 per unit, so the ends at 100 and 200 read 10 + 10 = 20 and 10 + 20 = 30. An end
// index other than 0 or 1, tried here with 2, answers 0.
void TestCTipoAperturaRec::levelsOfTheWallUnderTheOpening()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    wall->setQuotaP(10, 50);
    CTipoAperturaRec* o = addOpening(wall, 100, 100);
    QCOMPARE(o->getQuoteParentWall(0), 20.0);
    QCOMPARE(o->getQuoteParentWall(1), 30.0);
    QCOMPARE(o->getQuoteParentWall(2), 0.0);
    wall->setQuotaP(25, 25);
    QCOMPARE(o->getQuoteParentWall(0), 25.0);
    QCOMPARE(o->getQuoteParentWall(1), 25.0);
}

void TestCTipoAperturaRec::heightsOnTheFacesWidenByTheReveals_data()
{
    QTest::addColumn<int>("plan");
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<double>("front0");
    QTest::addColumn<double>("front1");
    QTest::addColumn<double>("back0");
    QTest::addColumn<double>("back1");
    // Heights rise 1 per cm from 200; opening from 100 to 200; jambs of
    // width 4 and depth 6 on the left, 2 and 3 on the right.
    QTest::newRow("no jambs") << int(CTipoAperturaRec::kPFnoMazzette) << false << 300.0 << 400.0 << 300.0
                              << 400.0;
    // Straight jambs widen the opening on one face by their depth alone: the left end moves from
    // 100 back to 94 and the right one from 200 on to 203, where the wall is 294 and 403 high.
    QTest::newRow("straight, front") << int(CTipoAperturaRec::kPFMazzRette) << false << 294.0 << 403.0
                                     << 300.0 << 400.0;
    // Oblique jambs add width and depth: 4 + 6 = 10 on the left gives 290, and 2 + 3 = 5 on the
    // right gives 405.
    QTest::newRow("oblique, front") << int(CTipoAperturaRec::kPFMazzObliq) << false << 290.0 << 405.0 << 300.0
                                    << 400.0;
    // The swap flag moves the widening to the other face, so the front goes back to the plain 300
    // and 400.
    QTest::newRow("straight, back") << int(CTipoAperturaRec::kPFMazzRette) << true << 300.0 << 400.0 << 294.0
                                    << 403.0;
}

void TestCTipoAperturaRec::heightsOnTheFacesWidenByTheReveals()
{
    QFETCH(int, plan);
    QFETCH(bool, swapped);
    QFETCH(double, front0);
    QFETCH(double, front1);
    QFETCH(double, back0);
    QFETCH(double, back1);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    // From 200 to 600 over a length of 400, so a height minus 200 is the position along the wall.
    // That makes it easy to see from the result how far an end was moved.
    wall->setAltezP(200, 600);
    CTipoAperturaRec* o = addOpening(wall, 100, 100);
    o->setTipoPF(plan);
    o->setBiPF(swapped);
    o->setAmpMazzPF(0, 4);
    o->setDimMazzPF(0, 6);
    o->setAmpMazzPF(1, 2);
    o->setDimMazzPF(1, 3);
    // The heights taken without a face ignore the jambs, whatever the plan kind.
    QCOMPARE(o->getHeightParentWall(0), 300.0);
    QCOMPARE(o->getHeightParentWall(1), 400.0);
    QCOMPARE(o->getHeightFrontParentWall(0), front0);
    QCOMPARE(o->getHeightFrontParentWall(1), front1);
    QCOMPARE(o->getHeightBackParentWall(0), back0);
    QCOMPARE(o->getHeightBackParentWall(1), back1);
    QCOMPARE(o->getHeightFrontParentWall(2), 0.0);
}

void TestCTipoAperturaRec::middleLineCrossesTheWall_data()
{
    // The wall is 30 thick and the line is centred on it, so a window's line reaches 10 beyond
    // each face and a door's 60: 30 + 20 = 50 and 30 + 120 = 150.
    QTest::addColumn<bool>("door");
    QTest::addColumn<double>("length");
    QTest::newRow("window") << false << 50.0;
    QTest::newRow("door") << true << 150.0;
}

void TestCTipoAperturaRec::middleLineCrossesTheWall()
{
    QFETCH(bool, door);
    QFETCH(double, length);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* o = addOpening(wall, 100, 80);
    o->setPortaSI(door);
    const QLineF cross = o->getMiddleLine();
    // The opening starts at 100 and is 80 wide, so its middle is at x = 100 + 40 = 140 on the
    // axis. Checking the centre and one end together shows that the line stands square to the
    // wall.
    QVERIFY(std::fabs(cross.length() - length) < 1e-9);
    // Through the middle of the opening, across the wall.
    QVERIFY(QLineF(o->mapToScene(cross.center()), QPointF(140, 0)).length() < 1e-9);
    QVERIFY(std::fabs(o->mapToScene(cross.p1()).x() - 140) < 1e-9);
    // Picked anywhere across the wall.
    QVERIFY(o->shape().contains(QPointF(40, 14)));
    // In the opening's own coordinates the width runs from 0 to 80, so x = 90 lies past its end
    // and must not pick it, even on the axis.
    QVERIFY(!o->shape().contains(QPointF(90, 0)));
}

// Setting the width scales the line from its first point and keeps its direction: (0, -60) becomes
// (0, -90). A line whose ends coincide has no direction to scale along, so the two points stay put
// and the width has to be stored apart from the line.
void TestCTipoAperturaRec::widthStretchesTheLine()
{
    CTipoAperturaRec o(nullptr, m_w);
    o.setLine(QLineF(QPointF(0, 0), QPointF(0, -60)));
    o.setLarghezza(90);
    QCOMPARE(o.larghezza(), 90.0);
    QVERIFY(QLineF(o.line().p2(), QPointF(0, -90)).length() < 1e-9);
    // A line without a direction keeps its place; the width is stored.
    o.setLine(QLineF(QPointF(5, 5), QPointF(5, 5)));
    o.setLarghezza(40);
    QCOMPARE(o.line(), QLineF(QPointF(5, 5), QPointF(5, 5)));
    QCOMPARE(o.larghezza(), 40.0);
}

// Vertical scaling by 2 doubles the height, 145 to 290, and the threshold, 5 to 10. The sill is
// left out.
void TestCTipoAperturaRec::deformaZetaKeepsTheSill()
{
    CTipoAperturaRec o(nullptr, m_w);
    o.deformaZeta(2);
    QCOMPARE(o.getAltezza(), 290.0);
    QCOMPARE(o.getSoglia(), 10.0);
    QCOMPARE(o.getDavanzale(), 85.0);
}

void TestCTipoAperturaRec::niches_and_invisibleMakeNoSegment_data()
{
    QTest::addColumn<int>("plan");
    QTest::addColumn<int>("segments");
    QTest::newRow("plain") << int(CTipoAperturaRec::kPFnoMazzette) << 1;
    QTest::newRow("straight niche") << int(CTipoAperturaRec::kPFNicchiaRetta) << 0;
    QTest::newRow("oblique niche") << int(CTipoAperturaRec::kPFNicchiaObliq) << 0;
    QTest::newRow("invisible") << int(CTipoAperturaRec::kPFInvisibile) << 0;
}

// Conversion must add one child to the floor and push one undo step together, or do neither. An
// undo step without a segment would give the user an undo that changes nothing.
void TestCTipoAperturaRec::niches_and_invisibleMakeNoSegment()
{
    QFETCH(int, plan);
    QFETCH(int, segments);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* o = addOpening(wall, 100, 80);
    o->setTipoPF(plan);
    // The floor already holds the wall, so the test compares counts before and after rather than
    // totals.
    const int before = m_floor->childItems().size();
    const int steps = m_w->getUndoStack()->count();
    o->convertToSegments(m_floor);
    QCOMPARE(m_floor->childItems().size() - before, segments);
    QCOMPARE(m_w->getUndoStack()->count() - steps, segments);
}

// Neighbouring fields of the same type get different values, such as 1, 2, 3 and 4 for the four
// jamb sizes, so two fields written in one order and read in another would be noticed.
void TestCTipoAperturaRec::recordRoundTrip()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* o = addOpening(wall, 120, 95);
    o->setPortaSI(true);
    o->setSoglia(3);
    o->setDavanzale(90);
    o->setAltezza(215);
    o->setAltezzaPorta(220);
    o->setAltezzaFinestra(130);
    o->setSpessDavPF(12);
    o->setAmpMazzPF(0, 1);
    o->setAmpMazzPF(1, 2);
    o->setDimMazzPF(0, 3);
    o->setDimMazzPF(1, 4);
    o->setValPF(33);
    o->setDimAutoPF(false);
    o->setTipoPF(CTipoAperturaRec::kPFNicchiaRetta);
    o->setFormaPF(CTipoAperturaRec::kPFovale);
    o->setBiPF(true);
    o->setHlVisibPF(true);
    o->setDsVisibPF(true);
    o->setTipoVisibilita(1);
    o->setZValue(7.5);
    o->setMateriale(0, m_w->materiale.at(1));
    o->setMateriale(1, m_w->materiale.at(3));
    o->setInvisibileInStampa(true);
    o->setSfondoOpaco(true);
    o->setCodice(QStringLiteral("F12"));
    o->setColorItem(Qt::red);
    const QByteArray bytes = writeRecord(*o);

    // Made without a wall, so its distances, line and place can come from nowhere but the record.
    CTipoAperturaRec read(nullptr, m_w);
    QCOMPARE(readRecord(read, bytes), QDataStream::Ok);
    QCOMPARE(read.line(), o->line());
    QCOMPARE(read.pos(), o->pos());
    QCOMPARE(read.getColorItem(), QColor(Qt::red));
    QVERIFY(read.getPortaSI());
    QCOMPARE(read.dist_abs_extr_1(), 120.0);
    QCOMPARE(read.dist_extr_1(), 120.0);
    QCOMPARE(read.larghezza(), 95.0);
    QCOMPARE(read.getSoglia(), 3.0);
    QCOMPARE(read.getDavanzale(), 90.0);
    QCOMPARE(read.getAltezza(), 215.0);
    QCOMPARE(read.getAltezzaPorta(), 220.0);
    QCOMPARE(read.getAltezzaFinestra(), 130.0);
    QCOMPARE(read.getSpessDavPF(), 12.0);
    QCOMPARE(read.getAmpMazzPF(0), 1.0);
    QCOMPARE(read.getAmpMazzPF(1), 2.0);
    QCOMPARE(read.getDimMazzPF(0), 3.0);
    QCOMPARE(read.getDimMazzPF(1), 4.0);
    QCOMPARE(read.getValPF(), 33.0);
    QVERIFY(!read.getDimAutoPF());
    QCOMPARE(read.getTipoPF(), int(CTipoAperturaRec::kPFNicchiaRetta));
    QCOMPARE(read.getFormaPF(), int(CTipoAperturaRec::kPFovale));
    QVERIFY(read.getBiPF() && read.getHlVisibPF() && read.getDsVisibPF());
    QCOMPARE(read.getTipoVisibilita(), 1);
    QCOMPARE(read.zValue(), 7.5);
    QCOMPARE(read.getMateriale(0), m_w->materiale.at(1));
    QCOMPARE(read.getMateriale(1), m_w->materiale.at(3));
    QVERIFY(read.invisibileInStamoa());
    QVERIFY(read.sfondoOpaco());
    QCOMPARE(read.codice(), QStringLiteral("F12"));
    QVERIFY(!read.infisso());
    // Writing the copy again must give identical bytes, which also covers fields that have no
    // getter check above.
    QCOMPARE(writeRecord(read), bytes);
}

void TestCTipoAperturaRec::recordOfAnOlderSeries()
{
    // A record of series 120: no extension lists, so neither labels nor frame.
    CTipoAperturaRec o(nullptr, m_w);
    o.setSoglia(7);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // These are the same leading fields, in the same order, as the head in
        // recordMaterialIndices. Here 7.0 stands in the threshold's place, followed by the height
        // of 145.
        out << o.line() << o.pen() << o.pos() << o.transform() << false << 10.0 << 10.0 << 90.0 << 7.0
            << 145.0 << 16.0 << 8.0 << 8.0 << 8.0 << 8.0 << 50.0 << true << qint32(1) << qint32(0) << false
            << false << false << qint32(0) << 0.0 << qint32(0) << qint32(0);
        out << qint16(0) << qint16(0) << qint32(0) << QString() << QString() << false;
        out << QVector<qreal>() << QVector<int>() << QVector<bool>() << QVector<QString>();
    }
    // The reader goes by the document's file version, so it has to be set before the record is
    // read.
    m_w->setFileVersion(120);
    CTipoAperturaRec read(nullptr, m_w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Being at the end shows that the old layout was followed exactly. Asking for a field of a
    // newer series would have run past the data, and skipping one would have left bytes over.
    QVERIFY(in.atEnd());
    // The old record holds a single level, 7, and the reader gives it to both the sill and the
    // threshold. The sill would otherwise have stayed at 85.
    QCOMPARE(read.getDavanzale(), 7.0);
    QCOMPARE(read.getSoglia(), 7.0);
    // The record carries no heights for new openings, so the constructor's 200 and 145 remain.
    QCOMPARE(read.getAltezzaPorta(), 200.0);
    QCOMPARE(read.getAltezzaFinestra(), 145.0);
    QVERIFY(!read.infisso());
}

// Kinds out of range come back as plan 1 and head 0, the values a default opening writes, and each
// is judged by itself: a wrong head leaves plan 2 alone. The first row shows that known kinds pass
// unchanged.
void TestCTipoAperturaRec::recordKindsComeIntoRange_data()
{
    QTest::addColumn<int>("plan");
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("expectedPlan");
    QTest::addColumn<int>("expectedHead");
    QTest::newRow("known") << 5 << 4 << 5 << 4;
    QTest::newRow("plan 0") << 0 << 1 << 1 << 1;
    QTest::newRow("plan 7") << 7 << 1 << 1 << 1;
    QTest::newRow("head 6") << 2 << 6 << 2 << 0;
    QTest::newRow("negative head") << 2 << -3 << 2 << 0;
}

void TestCTipoAperturaRec::recordKindsComeIntoRange()
{
    QFETCH(int, plan);
    QFETCH(int, head);
    QFETCH(int, expectedPlan);
    QFETCH(int, expectedHead);
    CTipoAperturaRec o(nullptr, m_w);
    o.setTipoPF(plan);
    o.setFormaPF(head);
    CTipoAperturaRec read(nullptr, m_w);
    QCOMPARE(readRecord(read, writeRecord(o)), QDataStream::Ok);
    QCOMPARE(read.getTipoPF(), expectedPlan);
    QCOMPARE(read.getFormaPF(), expectedHead);
}

// Index 0 means no material, and a positive one is used directly as a position in the document's
// list, without an offset.
void TestCTipoAperturaRec::recordMaterialIndices_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("taken");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("negative") << -2 << false;
    QTest::newRow("beyond the list") << 1000 << false;
    QTest::newRow("an entry") << 2 << true;
}

void TestCTipoAperturaRec::recordMaterialIndices()
{
    QFETCH(int, index);
    QFETCH(bool, taken);
    CTipoAperturaRec o(nullptr, m_w);
    QByteArray bytes = writeRecord(o);
    // Fields 25 and 26 follow the line, pen, place, transform and fields
    // 5-24; patch them where the record of o holds its two zeros.
    QByteArray head;
    {
        QDataStream out(&head, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << o.line() << o.pen() << o.pos() << o.transform() << false << 10.0 << 10.0 << 90.0 << 5.0
            << 145.0 << 16.0 << 8.0 << 8.0 << 8.0 << 8.0 << 50.0 << true << qint32(1) << qint32(0) << false
            << false << false << qint32(0) << 0.0;
    }
    // Guards the patch below. If the layout or a default changes, the computed offset would point
    // into some other field, so the test stops here instead of reporting a misleading failure.
    QVERIFY(bytes.startsWith(head));
    QByteArray indices;
    {
        QDataStream out(&indices, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << qint32(index) << qint32(index);
    }
    // The two indices are 32-bit integers, 4 bytes each, lying right after the head. Replacing 8
    // bytes with 8 keeps the rest of the record in place.
    bytes.replace(head.size(), 8, indices);
    CTipoAperturaRec read(nullptr, m_w);
    CTipoMateriale* glass = m_w->materiale.at(3);
    // The glass is preset to entry 3, different from the 2 used in the valid row, so an index that
    // was taken and one that was ignored give different answers.
    read.setMateriale(1, glass);
    QCOMPARE(readRecord(read, bytes), QDataStream::Ok);
    QCOMPARE(read.getMateriale(0), taken ? m_w->materiale.at(index) : nullptr);
    // A glass index that names nothing leaves the glass as it was.
    QCOMPARE(read.getMateriale(1), taken ? m_w->materiale.at(index) : glass);
}

// The texts 0 to 5 show that the labels keep their order as well as their number. The label given
// to the reader beforehand has no text, so it would stand out in the list if it survived.
void TestCTipoAperturaRec::recordLabels()
{
    CTipoAperturaRec o(nullptr, m_w);
    for (int i = 0; i < 6; ++i) {
        auto* label = new LabelGraphics(&o);
        label->setPlainText(QString::number(i));
    }
    const QByteArray bytes = writeRecord(o);
    CTipoAperturaRec read(nullptr, m_w);
    new LabelGraphics(&read);
    QCOMPARE(readRecord(read, bytes), QDataStream::Ok);
    QStringList texts;
    for (QGraphicsItem* child : read.childItems()) {
        // Labels are not the only kind of child an item can have, and the static cast below holds
        // just for this type.
        if (child->type() != QGraphicsItem::UserType + TYPE_LABEL)
            continue;
        auto* label = static_cast<LabelGraphics*>(child);
        texts << label->toPlainText();
        // Read labels wait for a use their lines cannot answer, as texts do.
        QVERIFY(!label->documentoCostruito());
    }
    // The record's six labels stand in for the one the opening had.
    QCOMPARE(texts, QStringList({"0", "1", "2", "3", "4", "5"}));
}

void TestCTipoAperturaRec::labelsAreKeptWhereverTheWallIs_data()
{
    QTest::addColumn<bool>("onTheFloor");
    QTest::newRow("wall on the floor") << true;
    // A wall's hidden copy or one kept by an undo step stands outside the scene.
    QTest::newRow("wall outside the scene") << false;
}

// Updating may not pile labels up, and it must still make them, when the wall has no floor. The
// label count after addLabels is the reference for everything that follows.
void TestCTipoAperturaRec::labelsAreKeptWhereverTheWallIs()
{
    QFETCH(bool, onTheFloor);
    const bool shown = m_w->gPOF.hlPorVis;
    // Door labels depend on this shared display option, so the old value is kept and put back at
    // the end.
    m_w->gPOF.hlPorVis = true;
    CTipoMurRec* wall = onTheFloor ? makeWall(QLineF(0, 0, 400, 0), 15) : new CTipoMurRec(nullptr, m_w);
    if (!onTheFloor) {
        // The wall outside the scene is not built by makeWall, so its axis, thickness and outline
        // are set here before an opening is placed in it.
        wall->setAxe(QPointF(0, 0), QPointF(400, 0));
        wall->setSpessP(15, 15);
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    }
    CTipoAperturaRec* opening = addOpening(wall, 100, 90);
    opening->setPortaSI(true);
    const auto labels = [opening] {
        int n = 0;
        for (QGraphicsItem* child : opening->childItems())
            n += child->type() == QGraphicsItem::UserType + TYPE_LABEL;
        return n;
    };
    opening->addLabels();
    const int made = labels();
    QVERIFY(opening->etichetta(1));
    for (int i = 0; i < 3; ++i)
        opening->updateLabels();
    QCOMPARE(labels(), made);
    // A label taken away is made again, never read through its old address.
    delete opening->etichetta(1);
    // Destroying a child item removes it from its parent's list, so the opening has to notice the
    // loss and build a new label instead of using the pointer it had.
    opening->updateLabels();
    QCOMPARE(labels(), made);
    QVERIFY(opening->etichetta(1));
    QVERIFY(opening->childItems().contains(opening->etichetta(1)));
    m_w->gPOF.hlPorVis = shown;
    // A wall without parent or scene has no owner but this test; deleting it takes the opening and
    // its labels along.
    if (!onTheFloor)
        delete wall;
}

void TestCTipoAperturaRec::frameRoundTripsWithTheOpening()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* o = addOpening(wall, 50, 120);
    auto* frame = new CTipoInfissoRec(o, m_w);
    frame->SetTipo(CTipoInfissoRec::kParametrico);
    frame->setNumeroAnte(3);
    frame->setSezioneOrizzontale(QRectF(0, 0, 5.5, 4.5));
    // The object hangs from the frame and the frame from the opening, so the record has to carry
    // two nested levels.
    auto* object = new CTipoObjRec(frame, m_w);
    object->setNomeObj(QStringLiteral("Telaio"));
    frame->setIdOggetto(object);
    o->setInfisso(frame);
    const QByteArray bytes = writeRecord(*o);

    CTipoAperturaRec read(nullptr, m_w);
    QCOMPARE(readRecord(read, bytes), QDataStream::Ok);
    CTipoInfissoRec* got = read.infisso();
    QVERIFY(got);
    QCOMPARE(got->parentItem(), static_cast<QGraphicsItem*>(&read));
    QCOMPARE(got->tipo(), int(CTipoInfissoRec::kParametrico));
    QCOMPARE(got->numeroAnte(), 3);
    QCOMPARE(got->sezioneOrizzontale(), QRectF(0, 0, 5.5, 4.5));
    QVERIFY(got->idOggetto());
    QCOMPARE(got->idOggetto()->getNomeObj(), QStringLiteral("Telaio"));
    QCOMPARE(writeRecord(read), bytes);

    // Cloning carries the frame too, as a frame of the copy's own.
    CTipoAperturaRec copy(nullptr, m_w);
    QVERIFY(copy.clone(o));
    // The copy needs a frame of its own: a shared one would have two openings as owners, and
    // changing or deleting it through one would affect the other.
    QVERIFY(copy.infisso() && copy.infisso() != frame);
    QCOMPARE(copy.infisso()->numeroAnte(), 3);
    // Read again over itself, the opening still has one frame.
    QCOMPARE(readRecord(read, bytes), QDataStream::Ok);
    // Children are counted besides asking infisso(), because a replaced frame left behind as a
    // child would not be seen through that pointer.
    int frames = 0;
    for (QGraphicsItem* child : read.childItems())
        frames += child->type() == CTipoInfissoRec::Type;
    QCOMPARE(frames, 1);

    // A record without a frame read over it leaves it with none: a failed
    // read that puts the default opening back must not keep a frame it
    // gained on the way.
    CTipoAperturaRec plain(nullptr, m_w);
    QCOMPARE(readRecord(read, writeRecord(plain)), QDataStream::Ok);
    QVERIFY(!read.infisso());
    frames = 0;
    for (QGraphicsItem* child : read.childItems())
        frames += child->type() == CTipoInfissoRec::Type;
    QCOMPARE(frames, 0);
}

// Changing the material replaces slot 0 and leaves the glass in slot 1. It has to be one undo
// step, so that a single undo brings the old frame material back with the glass still untouched.
void TestCTipoAperturaRec::materialKeepsTheGlassInOneStep()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* o = addOpening(wall, 50, 120);
    CTipoMateriale* frameMat = m_w->materiale.at(1);
    CTipoMateriale* glass = m_w->materiale.at(2);
    o->setMateriale(0, frameMat);
    o->setMateriale(1, glass);
    QUndoStack* stack = m_w->getUndoStack();
    const int before = stack->count();
    // The argument is a position in the document's material list, so 3 selects the entry checked
    // two lines below.
    o->modificaMateriali(3);
    QCOMPARE(stack->count(), before + 1);
    QCOMPARE(o->getMateriale(0), m_w->materiale.at(3));
    QCOMPARE(o->getMateriale(1), glass);
    stack->undo();
    QCOMPARE(o->getMateriale(0), frameMat);
    QCOMPARE(o->getMateriale(1), glass);
}

VELTOCAD_TEST_MAIN(TestCTipoAperturaRec)
#include "tst_ctipoaperturarec.moc"
