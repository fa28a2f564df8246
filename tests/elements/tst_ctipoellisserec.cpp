/*
 * Checks an ellipse element of a drawing document: its stored record, its measures, its 3D
 * heights, its hit area and what it paints. One document serves the whole run, while a fresh floor
 * is added before each test and taken away after it, so ellipses are built under that floor.
 * Record tests save to a file, or take the element's raw bytes and alter them, then read the
 * result into another element and compare. The other tests set up an ellipse and compare its
 * answers with figures worked out by hand. Settings changed on the shared document outlast a test
 * unless they are put back.
 */
#include "elements/ctipoellisserec.h"

#include <cmath>

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipomateriale.h"
#include "documentoprova.h"
#include "documentload.h"
#include "firstelement.h"
#include "listplace.h"
#include "streambytes.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "undorecord.h"

namespace {

// Both documents are needed because the two elements point at materials of their own document. A
// failing QCOMPARE returns from this helper only, so the caller still runs its remaining checks.
void compareFields(CTipoEllisseRec* a, const Documento& wa, CTipoEllisseRec* b, const Documento& wb)
{
    QCOMPARE(b->rect(), a->rect());
    QCOMPARE(b->pos(), a->pos());
    QCOMPARE(b->riservato(), a->riservato());
    QCOMPARE(b->radius(), a->radius());
    QCOMPARE(b->radius2(), a->radius2());
    QCOMPARE(b->center(), a->center());
    QCOMPARE(b->codice(), a->codice());
    QCOMPARE(b->pen().color(), a->pen().color());
    QCOMPARE(b->pen().widthF(), a->pen().widthF());
    QCOMPARE(b->brush().color(), a->brush().color());
    QCOMPARE(b->coloreArea(), a->coloreArea());
    QCOMPARE(b->transform(), a->transform());
    QCOMPARE(b->collegaRaggi(), a->collegaRaggi());
    QCOMPARE(b->altezza(), a->altezza());
    QCOMPARE(b->quota(), a->quota());
    QCOMPARE(b->opacity(), a->opacity());
    QCOMPARE(b->tipoLineaIndex(), a->tipoLineaIndex());
    QCOMPARE(b->spessore(), a->spessore());
    QCOMPARE(b->tipo3D(), a->tipo3D());
    // The material pointers differ even after a correct round trip, so the place in each
    // document's own list is compared instead.
    QCOMPARE(placeOf(wb.materiale, b->materiale()), placeOf(wa.materiale, a->materiale()));
    QCOMPARE(b->indexFill(), a->indexFill());
    QCOMPARE(b->tipoFill(), a->tipoFill());
    QCOMPARE(b->bordiVisibili(), a->bordiVisibili());
    QCOMPARE(b->sfondoOpaco(), a->sfondoOpaco());
    QCOMPARE(b->invisibileInStamoa(), a->invisibileInStamoa());
    QCOMPARE(b->smussa(), a->smussa());
    QCOMPARE(b->visibileSoloInStampa(), a->visibileSoloInStampa());
    QCOMPARE(b->classeIFC(), a->classeIFC());
    QCOMPARE(b->categoria(), a->categoria());
    QCOMPARE(b->insieme(), a->insieme());
    QCOMPARE(b->tipoDiComputazione(), a->tipoDiComputazione());
}

} // namespace

// Qt Test calls the private slots by name and in this order. A slot ending in _data supplies the
// rows for the slot of the same name without the ending, so the two must be renamed together.
// init() and cleanup() run around every row, not just around every test function.
class TestCTipoEllisseRec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTripThroughDocument_data();
    void roundTripThroughDocument();
    void roundTripThroughFloorFile();
    void olderSeriesHasNoOpacity();
    void shortFlagList();
    void outOfRangeIndicesInDocument_data();
    void outOfRangeIndicesInDocument();
    void cloneTakesEverything();
    void absentMarkOfOlderDefaults();
    void copyKeepsIdentification();

    void areaPerimeter_data();
    void areaPerimeter();
    void isCircle_data();
    void isCircle();
    void outlinePoints();
    void heights_data();
    void heights();
    void hitBandNotInside();
    void paint_data();
    void paint();

private:
    CTipoEllisseRec* makeEllipse(qreal rx, qreal ry, QGraphicsItem* parent = nullptr);

    // Built once in initTestCase() and shared by all tests.
    Documento* m_w = nullptr;
    // Replaced for each test and row; a pointer kept from an earlier one no longer counts.
    CTipoLucRec* m_floor = nullptr;
    // The directory and the files saved in it are removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestCTipoEllisseRec::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_w = new DocumentoProva;
    auto* material = new CTipoMateriale(m_w->oggetto());
    material->nomeMateriale = QStringLiteral("Pietra");
    m_w->materiale.append(material);
    // The count is held beside the list, so it has to be set again after an append.
    m_w->numMateriali = m_w->materiale.size();
}

void TestCTipoEllisseRec::init()
{
    m_floor = addTestFloor(m_w);
    m_w->mainHdl.append(m_floor);
    // Some tests leave the version at 100 or 112, which would change how the next test reads its
    // records.
    m_w->setFileVersion(serieDocumento);
    // hitBandNotInside() raises this flag and a failed check there returns before lowering it, so
    // it is lowered here as well.
    m_w->selezioneSenzaClick = false;
}

void TestCTipoEllisseRec::cleanup()
{
    removeTestFloor(m_w, m_floor);
}

// The rectangle is centred on the item's origin: radii 10 and 5 give (-10, -5, 20, 10). The radii
// are values of their own and are set beside the rectangle to agree with it. Without a parent the
// ellipse goes under the current floor, so init() must have run.
CTipoEllisseRec* TestCTipoEllisseRec::makeEllipse(qreal rx, qreal ry, QGraphicsItem* parent)
{
    auto* ellipse = new CTipoEllisseRec(-rx, -ry, 2 * rx, 2 * ry, parent ? parent : m_floor);
    ellipse->setMyDocument(m_w);
    ellipse->setRadius(rx);
    ellipse->setRadius2(ry);
    return ellipse;
}

// --- record ---

void TestCTipoEllisseRec::roundTripThroughDocument_data()
{
    // The solid travels through the table as an int and is cast back to tipoSolido by the test.
    QTest::addColumn<int>("solid");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<bool>("flags");
    QTest::newRow("flat circle") << int(dueDim) << false << false;
    QTest::newRow("cylinder, filled, flags") << int(cilindro) << true << true;
    QTest::newRow("cone, filled") << int(cono) << true << false;
}

void TestCTipoEllisseRec::roundTripThroughDocument()
{
    QFETCH(int, solid);
    QFETCH(bool, filled);
    QFETCH(bool, flags);
    DocumentoProva source;
    auto* fill = new CTipoFillBitmap(source.oggetto());
    source.bitmapFill.append(fill);
    auto* material = new CTipoMateriale(source.oggetto());
    material->nomeMateriale = QStringLiteral("Pietra");
    source.materiale.append(material);
    source.numMateriali = source.materiale.size();

    // Relies on a new test document already having a floor at index 0.
    auto* ellipse = new CTipoEllisseRec(source.mainHdl.at(0), &source);
    ellipse->setRect(-40, -25, 80, 50);
    // Radii have to match the rectangle by hand: 80 / 2 = 40 and 50 / 2 = 25.
    ellipse->setRadius(40);
    ellipse->setRadius2(25);
    ellipse->setPos(130, -70);
    // Rotation with unequal scaling gives four different linear entries, about 1.732, 1.0, -0.5
    // and 0.866, so an entry lost or swapped in the record shows up in the comparison.
    ellipse->setTransform(QTransform().rotate(30).scale(2, 1));
    ellipse->setRiservato(7.5);
    ellipse->setCodice(QStringLiteral("C-01"));
    ellipse->setColorItem(QColor(200, 0, 0));
    ellipse->setColoreArea(QColor(10, 200, 30));
    ellipse->setCollegaRaggi(true);
    ellipse->setTipo3D(tipoSolido(solid));
    ellipse->setQuota(40);
    ellipse->setAltezza(250);
    ellipse->setOpacity(0.6);
    ellipse->setZValue(5000);
    ellipse->setMateriale(material);
    if (filled)
        ellipse->setIndexFill(source.bitmapFill.size() - 1, bitmap);
    if (flags) {
        ellipse->setBordiVisibili(false);
        ellipse->setSfondoOpaco(true);
        ellipse->setInvisibileInStampa(true);
        ellipse->setSmussa(true);
        ellipse->setVisibileSoloInStampa(true);
    }
    ellipse->setClasseIFC(QStringLiteral("IfcColumn"));
    ellipse->setCategoria(2);
    ellipse->setInsieme(1);
    ellipse->setTipoDiComputazione(kVolume);

    // Pens as the window gives them from their thicknesses: the reader
    // takes every thickness index again from its element's pen.
    source.ricalcolaIndiciSpessori();
    const QString file = m_dir.filePath(QStringLiteral("ellissi.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));
    DocumentoProva target;
    QVERIFY(readsInto(file, &target));
    CTipoEllisseRec* read = firstElementOf<CTipoEllisseRec>(target);
    // Stops here on null, as the comparison below dereferences the element.
    QVERIFY(read);
    compareFields(ellipse, source, read, target);
    // A drawing read back keeps its stacking.
    QCOMPARE(read->zValue(), 5000.0);
    // No tooltip is set in this test, so the text has to follow from the solid that was read.
    QCOMPARE(read->toolTip(), solid == cono       ? QStringLiteral("Cono")
                              : solid == cilindro ? QStringLiteral("Cilindro")
                                                  : QStringLiteral("Ellisse-cerchio"));
}

void TestCTipoEllisseRec::roundTripThroughFloorFile()
{
    // saveLayer() takes the floor's index in mainHdl, which is why init() appends the floor there.
    const int floorIndex = m_w->mainHdl.indexOf(m_floor);
    QVERIFY(floorIndex >= 0);
    CTipoEllisseRec* ellipse = makeEllipse(30, 30);
    ellipse->setPos(10, 20);
    ellipse->setMateriale(m_w->materiale.last());
    ellipse->setTipo3D(cilindro);
    ellipse->setPenSpessore(1);
    // Index 1 is used below, so the document needs at least two hatch patterns.
    QVERIFY(m_w->hatchFill.size() > 1);
    ellipse->setIndexFill(1, autocad);
    const QString file = m_dir.filePath(QStringLiteral("piano.vltl"));
    QVERIFY(CSerialize::saveLayer(file, floorIndex, m_w));
    DocumentoProva target;
    QGraphicsItem* node = CSerialize::loadLayer(file, target.scene());
    QVERIFY(node);
    CTipoEllisseRec* read = firstChildOf<CTipoEllisseRec>(node);
    QVERIFY(read);
    QCOMPARE(read->rect(), ellipse->rect());
    QCOMPARE(read->spessore(), 1);
    // Hatch patterns keep their own index.
    QCOMPARE(read->indexFill(), 1);
    QCOMPARE(read->tipoFill(), int(autocad));
    // This test adds no material to the target. The name is compared because the pointer belongs
    // to another document.
    QVERIFY(read->materiale());
    QCOMPARE(read->materiale()->nomeMateriale, QStringLiteral("Pietra"));
}

void TestCTipoEllisseRec::olderSeriesHasNoOpacity()
{
    CTipoEllisseRec* ellipse = makeEllipse(10, 5);
    ellipse->setOpacity(0.375);
    const QByteArray bytes = elementBytes(ellipse);
    QByteArray older = bytes;
    // The series 111 record is made by cutting the opacity out of the current one. The test stops
    // if the value cannot be cut out, since the rest would then prove nothing.
    QVERIFY(removeOnlyCopy(older, written(0.375)));
    // Version and bytes have to agree. At 111 the shortened record is read and the opacity ends as
    // 1.0; at 112 the full record gives 0.375. A reader that took an opacity at 111 would swallow
    // the indices that follow it and shift all later fields.
    for (int series : {111, 112}) {
        m_w->setFileVersion(series);
        CTipoEllisseRec copy(nullptr, m_w);
        QDataStream in(series == 111 ? older : bytes);
        in.setVersion(_DataStream_);
        copy.deserialize(in);
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(copy.opacity(), series == 111 ? 1.0 : 0.375);
        QCOMPARE(copy.rect(), ellipse->rect());
        QCOMPARE(copy.radius2(), 5.0);
    }
}

void TestCTipoEllisseRec::shortFlagList()
{
    // A record whose own boolean list has two entries: borders and opaque
    // background from it, print-invisible and bevel off.
    CTipoEllisseRec* ellipse = makeEllipse(10, 10);
    ellipse->setBordiVisibili(false);
    ellipse->setSfondoOpaco(true);
    ellipse->setInvisibileInStampa(true);
    ellipse->setSmussa(true);
    QByteArray bytes = elementBytes(ellipse);
    QByteArray four, two;
    {
        QDataStream out(&four, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // Order of the flags: visible borders, opaque background, invisible in print, bevel. With
        // the empty string list after it, this is expected to be the exact end of the record.
        out << QVector<bool>({false, true, true, true}) << QVector<QString>();
    }
    {
        QDataStream out(&two, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << QVector<bool>({false, true}) << QVector<QString>();
    }
    // Ensures that chop() removes just these two lists and no other field.
    QVERIFY(bytes.endsWith(four));
    bytes.chop(four.size());
    bytes += two;
    CTipoEllisseRec copy(nullptr, m_w);
    // Both start as true, so the false values checked below can come only from the reading.
    copy.setInvisibileInStampa(true);
    copy.setSmussa(true);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    copy.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(copy.bordiVisibili(), false);
    QCOMPARE(copy.sfondoOpaco(), true);
    QCOMPARE(copy.invisibileInStamoa(), false);
    QCOMPARE(copy.smussa(), false);
}

void TestCTipoEllisseRec::outOfRangeIndicesInDocument_data()
{
    QTest::addColumn<int>("lineType");
    QTest::addColumn<int>("material");
    QTest::newRow("line type -1, material -5") << -1 << -5;
    // -2 is a marker for the test, replaced there by the size of the line type table, the first
    // index past its end.
    QTest::newRow("line type = table size, material past the list") << -2 << 1000;
}

void TestCTipoEllisseRec::outOfRangeIndicesInDocument()
{
    QFETCH(int, lineType);
    QFETCH(int, material);
    if (lineType == -2)
        lineType = m_w->m_listTipoLinea.size();
    // The record's indices as qint32 values right after the opacity.
    CTipoEllisseRec* ellipse = makeEllipse(10, 10);
    ellipse->setOpacity(0.8125);
    QByteArray bytes = elementBytes(ellipse);
    const QByteArray opacity = written(0.8125);
    // When the value is not found, indexOf() gives -1 and the sum is one less than the size: with
    // eight bytes, 7, which is not greater than 8. The check below therefore fails instead of
    // patching the wrong place.
    const int at = bytes.indexOf(opacity) + opacity.size();
    QVERIFY(at > opacity.size());
    QByteArray indices;
    {
        QDataStream out(&indices, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // Line type, thickness, a zero and the material. Only the first and last are out of range;
        // the thickness of 1 must come through unchanged.
        out << qint32(lineType) << qint32(1) << qint32(0) << qint32(material);
    }
    // Sixteen bytes replace sixteen, so the fields after the indices stay where they were.
    bytes.replace(at, indices.size(), indices);
    CTipoEllisseRec copy(nullptr, m_w);
    // Starting with a real material shows that an index of 1000 clears it and does not just leave
    // it alone.
    copy.setMateriale(m_w->materiale.last());
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    copy.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Both line types, -1 and the table size, fall back to entry 0.
    QCOMPARE(copy.tipoLineaIndex(), 0);
    QCOMPARE(copy.spessore(), 1);
    // A negative index is the no-material slot; one past the list is none.
    QCOMPARE(copy.materiale(), material < 0 ? m_w->materiale.value(0) : nullptr);
}

void TestCTipoEllisseRec::cloneTakesEverything()
{
    CTipoEllisseRec* ellipse = makeEllipse(20, 10);
    ellipse->setTipo3D(cono);
    ellipse->setSmussa(true);
    ellipse->setOpacity(0.5);
    ellipse->setClasseIFC(QStringLiteral("IfcColumn"));
    // A document of an older series was read last: the copy is not one.
    m_w->setFileVersion(100);
    CTipoEllisseRec copy(nullptr, m_w);
    QVERIFY(copy.clone(ellipse));
    // Cloning must leave the document's version as it found it.
    QCOMPARE(m_w->fileVersion(), 100);
    // Version 100 is older than 111, where a record carries no opacity. Keeping 0.5 shows that the
    // copy does not depend on the version of the document last read.
    QCOMPARE(copy.opacity(), 0.5);
    QCOMPARE(copy.tipo3D(), cono);
    QVERIFY(copy.smussa());
    QCOMPARE(copy.classeIFC(), QStringLiteral("IfcColumn"));
    QCOMPARE(copy.rect(), ellipse->rect());
}

void TestCTipoEllisseRec::absentMarkOfOlderDefaults()
{
    // A defaults block written while circles were not built yet holds the
    // absent mark in the circle's slot: the prototype keeps its values and
    // the block reads on.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // The second number plays the part of whatever follows the slot in the block.
        out << qint32(-1) << qint32(12345);
    }
    CTipoEllisseRec prototype(nullptr, m_w);
    prototype.setAltezza(321);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    prototype.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    qint32 next = 0;
    in >> next;
    // Reading 12345 next proves that just the four bytes of the mark were consumed. One field more
    // or less would put the rest of the block out of step.
    QCOMPARE(next, 12345);
    QCOMPARE(prototype.altezza(), 321.0);
}

void TestCTipoEllisseRec::copyKeepsIdentification()
{
    CTipoEllisseRec* ellipse = makeEllipse(20, 10);
    ellipse->setClasseIFC(QStringLiteral("IfcColumn"));
    ellipse->setCategoria(3);
    ellipse->setInsieme(2);
    ellipse->setTipoDiComputazione(kVolume);
    ellipse->setSmussa(true);
    ellipse->setInvisibileInStampa(true);
    ellipse->setCenter(QPointF(1, 2));
    // The cast gives null if newclone() returns another type, and the check below stops the test
    // before it is used.
    auto* copy = dynamic_cast<CTipoEllisseRec*>(ellipse->newclone());
    QVERIFY(copy);
    QCOMPARE(copy->parentItem(), ellipse->parentItem());
    QCOMPARE(copy->classeIFC(), QStringLiteral("IfcColumn"));
    // QCOMPARE needs the same type on both sides, hence the short.
    QCOMPARE(copy->categoria(), short(3));
    QCOMPARE(copy->insieme(), short(2));
    QCOMPARE(copy->tipoDiComputazione(), kVolume);
    QVERIFY(copy->smussa());
    QVERIFY(copy->invisibileInStamoa());
    QCOMPARE(copy->center(), QPointF(1, 2));
    QCOMPARE(copy->radius2(), 10.0);
}

// --- measures ---

void TestCTipoEllisseRec::areaPerimeter_data()
{
    QTest::addColumn<qreal>("rx");
    QTest::addColumn<qreal>("ry");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<qreal>("area");
    QTest::addColumn<qreal>("perimeter");
    QTest::newRow("circle r 10") << 10.0 << 10.0 << QTransform() << M_PI * 100 << 2 * M_PI * 10;
    // The area is pi * 10 * 5 = 157.0796. This row and the two after it describe the same outline:
    // radius 5 stretched by 2 in x is also 10 x 5, and a rotation changes neither figure.
    QTest::newRow("ellipse 10 x 5") << 10.0 << 5.0 << QTransform() << 157.0796 << 48.4422;
    QTest::newRow("circle scaled into 10 x 5")
        << 5.0 << 5.0 << QTransform::fromScale(2, 1) << 157.0796 << 48.4422;
    QTest::newRow("rotated ellipse") << 10.0 << 5.0 << QTransform().rotate(40) << 157.0796 << 48.4422;
}

void TestCTipoEllisseRec::areaPerimeter()
{
    QFETCH(qreal, rx);
    QFETCH(qreal, ry);
    QFETCH(QTransform, transform);
    QFETCH(qreal, area);
    QFETCH(qreal, perimeter);
    CTipoEllisseRec* ellipse = makeEllipse(rx, ry);
    ellipse->setTransform(transform);
    // Called after the transform is set and before the results are read, so that area() and
    // perimetro() belong to the transformed shape.
    ellipse->areaPerimetro();
    // The tolerance covers expected figures written with four decimals.
    QVERIFY2(std::fabs(ellipse->area() - area) < 1e-3, qPrintable(QString::number(ellipse->area())));
    QVERIFY2(std::fabs(ellipse->perimetro() - perimeter) < 1e-3,
             qPrintable(QString::number(ellipse->perimetro(), 'f', 6)));
}

void TestCTipoEllisseRec::isCircle_data()
{
    QTest::addColumn<qreal>("ry");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<bool>("circle");
    QTest::newRow("plain") << 10.0 << QTransform() << true;
    QTest::newRow("uniformly scaled") << 10.0 << QTransform::fromScale(3, 3) << true;
    // A turned circle is still round, yet the expected answer is false. Callers cannot take
    // isCircle() as a purely geometric test.
    QTest::newRow("rotated 30") << 10.0 << QTransform().rotate(30) << false;
    QTest::newRow("stretched") << 10.0 << QTransform::fromScale(2, 1) << false;
    QTest::newRow("unequal radii") << 9.0 << QTransform() << false;
}

void TestCTipoEllisseRec::isCircle()
{
    QFETCH(qreal, ry);
    QFETCH(QTransform, transform);
    QFETCH(bool, circle);
    CTipoEllisseRec* ellipse = makeEllipse(10, ry);
    ellipse->setTransform(transform);
    QCOMPARE(ellipse->isCircle(), circle);
}

void TestCTipoEllisseRec::outlinePoints()
{
    CTipoEllisseRec* ellipse = makeEllipse(10, 5);
    ellipse->setCenter(QPointF(2, 3));
    // Four points are a quarter turn apart and the first is not repeated at the end. Around centre
    // (2, 3) they run through 270, 180, 90 and 0 degrees: (2, -2), (-8, 3), (2, 8), (12, 3).
    const QPolygonF points = ellipse->contorno(4);
    QCOMPARE(points.size(), 4);
    // The last angle first.
    QCOMPARE(points.at(0), QPointF(2, 3 - 5));
    QCOMPARE(points.at(2), QPointF(2, 3 + 5));
    QVERIFY(std::fabs(points.at(3).x() - 12) < 1e-9);
    QVERIFY(std::fabs(points.at(1).x() + 8) < 1e-9);
}

void TestCTipoEllisseRec::heights_data()
{
    QTest::addColumn<int>("solid");
    QTest::addColumn<qreal>("absolute");
    QTest::addColumn<qreal>("minZ");
    QTest::addColumn<qreal>("maxZ");
    // Base 40, height 100, floor level 300.
    QTest::newRow("flat") << int(dueDim) << 440.0 << 1e99 << -1e99;
    QTest::newRow("cylinder") << int(cilindro) << 440.0 << 40.0 << 140.0;
    QTest::newRow("cone") << int(cono) << 340.0 << 40.0 << 140.0;
}

void TestCTipoEllisseRec::heights()
{
    QFETCH(int, solid);
    QFETCH(qreal, absolute);
    QFETCH(qreal, minZ);
    QFETCH(qreal, maxZ);
    m_floor->setQuotaLuc(300);
    CTipoEllisseRec* ellipse = makeEllipse(10, 10);
    ellipse->setTipo3D(tipoSolido(solid));
    ellipse->setQuota(40);
    // The height of 100 is not set here; it is the one a new ellipse starts with.
    QCOMPARE(ellipse->getAbsoluteQuote(), absolute);
    QCOMPARE(ellipse->minZ(), minZ);
    QCOMPARE(ellipse->maxZ(), maxZ);
    // Solids double both base and height, to 80 and 200, while a flat ellipse keeps 40 and 100.
    // The conditions below use the solid as a truth value, so they need dueDim to be zero and the
    // other solids not to be.
    ellipse->deformaZeta(2);
    QCOMPARE(ellipse->quota(), solid ? 80.0 : 40.0);
    QCOMPARE(ellipse->altezza(), solid ? 200.0 : 100.0);
    // With true as second argument a solid grows by 5, from 200 to 205, and its base stays at 80.
    // A flat ellipse moves its base instead, from 40 to 45.
    ellipse->traslaZ(5, true);
    QCOMPARE(ellipse->altezza(), solid ? 205.0 : 100.0);
    QCOMPARE(ellipse->quota(), solid ? 80.0 : 45.0);
}

void TestCTipoEllisseRec::hitBandNotInside()
{
    CTipoEllisseRec* ellipse = makeEllipse(100, 50);
    // (100, 0) lies on the outline and (0, -52) two units outside it, still within the band. The
    // centre and a point 20 units beyond the edge are both misses.
    QVERIFY(ellipse->containsPoint(QPointF(100, 0)));
    QVERIFY(ellipse->containsPoint(QPointF(0, -52)));
    QVERIFY(!ellipse->containsPoint(QPointF(0, 0)));
    QVERIFY(!ellipse->containsPoint(QPointF(120, 0)));
    // While a rectangle selects, the whole area counts.
    m_w->selezioneSenzaClick = true;
    QVERIFY(ellipse->containsPoint(QPointF(0, 0)));
    m_w->selezioneSenzaClick = false;
}

// --- painting ---

void TestCTipoEllisseRec::paint_data()
{
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<bool>("faintInPicture");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("centre");
    // Same grey as the image is filled with, so this colour at the centre means that nothing was
    // painted there.
    const QColor grey(128, 128, 128);
    QTest::newRow("outline only") << false << false << false << false << grey;
    QTest::newRow("opaque background") << true << false << false << false << QColor(Qt::white);
    QTest::newRow("solid fill") << true << true << false << false << QColor(10, 200, 30);
    QTest::newRow("faint, into a picture") << true << true << true << false << grey;
    // Level 100 blended over white with alpha 50 of 255: 155 * 50 / 255 is 30 in whole numbers,
    // which leaves 225 in each channel.
    QTest::newRow("selected, over the background")
        << true << false << false << true
        << QColor(255 - 155 * 50 / 255, 255 - 155 * 50 / 255, 255 - 155 * 50 / 255);
}

void TestCTipoEllisseRec::paint()
{
    QFETCH(bool, opaque);
    QFETCH(bool, filled);
    QFETCH(bool, faintInPicture);
    QFETCH(bool, selected);
    QFETCH(QColor, centre);
    auto* solid = new CTipoFillBitmap(m_w->oggetto());
    solid->setFillBrush(QBrush(Qt::SolidPattern));
    m_w->bitmapFill.append(solid);
    CTipoEllisseRec* ellipse = makeEllipse(40, 30);
    // setSelected() has no effect on an item that is not selectable.
    ellipse->setFlag(QGraphicsItem::ItemIsSelectable, true);
    ellipse->setSfondoOpaco(opaque);
    if (filled) {
        ellipse->setIndexFill(m_w->bitmapFill.size() - 1, bitmap);
        ellipse->setColoreArea(QColor(10, 200, 30));
    }
    if (faintInPicture) {
        ellipse->setOpacity(0.01);
        m_w->insidePicture = true;
    }
    if (selected) {
        // The flag is up only around the selection, so the painting below runs with it down.
        m_w->selezionaTutto = true;
        ellipse->setSelected(true);
        m_w->selezionaTutto = false;
    }
    QImage img(100, 100, QImage::Format_ARGB32);
    img.fill(QColor(128, 128, 128));
    QPainter painter(&img);
    // Moves the item's origin to the middle of the image: radii 40 and 30 cover x from 10 to 90
    // and y from 20 to 80.
    painter.translate(50, 50);
    // Called directly, so paint() has to manage with a null option and widget. Qt applies no item
    // opacity this way, so leaving out the faint element is the work of paint() itself.
    ellipse->paint(&painter, nullptr, nullptr);
    painter.end();
    // The shared document is put back before the first check, because a failed check returns at
    // once and would carry the flag and the extra fill into later tests.
    m_w->insidePicture = false;
    m_w->bitmapFill.removeAll(solid);
    const QColor got = img.pixelColor(50, 50);
    // Two levels per channel allow for rounding in the blending.
    QVERIFY2(std::abs(got.red() - centre.red()) <= 2 && std::abs(got.green() - centre.green()) <= 2
                 && std::abs(got.blue() - centre.blue()) <= 2,
             qPrintable(got.name()));
    // The outline is drawn unless the element is left out.
    bool outline = false;
    // The right edge falls at 50 + 40 = 90. One pure black pixel in this short stretch is enough,
    // so the exact pixel does not matter, but the pen a new ellipse starts with has to be black.
    for (int x = 87; x <= 92; ++x)
        outline = outline || img.pixelColor(x, 50) == QColor(Qt::black);
    QCOMPARE(outline, !faintInPicture);
}

// The Q_OBJECT class is declared in a source file, so the moc output has to be included after it.
VELTOCAD_TEST_MAIN(TestCTipoEllisseRec)
#include "tst_ctipoellisserec.moc"
