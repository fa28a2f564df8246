/*
 * Checks the behaviour CTipiElementi gives to drawing elements, using a bare rectangle element
 * that counts its 3D calls. The record cases write an element to a byte array, or build the bytes
 * by hand, and read them into a fresh element under a chosen file version. The other cases call
 * one group of methods each and compare the result with worked-out geometry, pens, flags or
 * floors. One main window serves the whole run: it supplies the file version, the scene, the
 * floors and the options that elements look up through setMyDocument(), so a case sets the options
 * it depends on before using them.
 */
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/recthandle.h"

#include <cmath>

#include <QBuffer>
#include <QGraphicsRectItem>
#include <QPointer>
#include <QtTest>

#include "app/mainwindow.h"
#include "app/myapplication.h"
#include "geometry3d/ogre3dwin.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// A bare element of any kind, counting its 3D hooks.
class TestElement : public QGraphicsRectItem, public CTipiElementi
{
public:
    // The code is the offset from UserType, so a case can pose as any element kind without
    // building the real class. A parent given here owns the element, as with any graphics item.
    explicit TestElement(int code = TYPE_RECT, QGraphicsItem* parent = nullptr)
        : QGraphicsRectItem(parent)
        , m_code(code)
    {
    }
    int type() const override { return QGraphicsItem::UserType + m_code; }
    Ogre::MovableObject* add3D() override
    {
        // The counter tells creation from refresh: deletedMarkAnd3D() expects this one to stop at
        // 1 while updated goes on. Its address serves as the non-null model that the element then
        // reports.
        ++added;
        // Never dereferenced: the element is on no floor.
        return reinterpret_cast<Ogre::MovableObject*>(&added);
    }
    void update3D() override { ++updated; }
    // Answers whatever the case has put in the field, so grips() can make the expected number
    // agree or disagree with the grip items that really exist.
    int totalHandles() override { return handles; }

    int m_code;
    int added = 0;
    int updated = 0;
    int handles = 0;
};

// Gives the fields of the record recognisable values. The lock is left out because the cases set
// it themselves, before or after this call.
void fill(CTipiElementi& e)
{
    e.setCategoria(3);
    e.setInsieme(4);
    e.setTipoDiComputazione(kVolume);
    e.setClasseIFC(QStringLiteral("IfcWall"));
    e.setCodice(QStringLiteral("A-1"));
    e.setVisibileSoloInStampa(true);
    e.listaReal = {1.5, -2};
    e.listaInt = {7};
    e.listaBool = {true, false};
    e.listaString = {QStringLiteral("x"), QString()};
}

// Expects exactly the values of fill(), which oldRecord() also writes by hand, so the three must
// change together. A failed QCOMPARE returns from this helper only; the calling case goes on with
// its next line.
void checkFilled(const CTipiElementi& e)
{
    QCOMPARE(e.categoria(), short(3));
    QCOMPARE(e.insieme(), short(4));
    QCOMPARE(e.tipoDiComputazione(), kVolume);
    QCOMPARE(e.classeIFC(), QStringLiteral("IfcWall"));
    QCOMPARE(e.codice(), QStringLiteral("A-1"));
    QCOMPARE(e.visibileSoloInStampa(), true);
    QCOMPARE(e.listaReal, QVector<qreal>({1.5, -2}));
    QCOMPARE(e.listaInt, QVector<int>({7}));
    QCOMPARE(e.listaBool, QVector<bool>({true, false}));
    QCOMPARE(e.listaString, QVector<QString>({QStringLiteral("x"), QString()}));
}

// The record as the series 120 and older wrote it: no second lists.
QByteArray oldRecord()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The reader sets the same stream version. It governs how Qt types are encoded, so the two
    // sides must agree.
    out.setVersion(_DataStream_);
    // The stream carries no field names: order and width are the whole format. The casts fix the
    // numbers at 16, 16 and 32 bits, whatever types the element uses for them.
    out << qint16(3) << qint16(4) << qint32(kVolume) << QStringLiteral("IfcWall") << QStringLiteral("A-1")
        << true << QVector<qreal>({1.5, -2}) << QVector<int>({7}) << QVector<bool>({true, false})
        << QVector<QString>({QStringLiteral("x"), QString()});
    return bytes;
}

} // namespace

class TestCTipiElementi : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() once before the cases, cleanupTestCase() once after them, and
    // cleanup() after each case and each data row, even when a check has failed.
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    // A slot ending in _data fills the table for the case of the same name, which then runs once
    // per row.
    void recordRoundTrip_data();
    void recordRoundTrip();
    void recordWritesLockedFlagInSecondLists();
    void oldSeriesRecord_data();
    void oldSeriesRecord();
    void emptySecondBooleansKeepLock();
    void recordWithoutOwnerIsCurrentSeries();

    void deletedMarkAnd3D();
    void rotation();
    void scaling();
    void stretchPoint_data();
    void stretchPoint();
    void graphicsElements_data();
    void graphicsElements();
    void printPen();
    void zOnTop();
    void selectionHelpers();
    void grips();
    void gripByIndex_data();
    void gripByIndex();
    void floorOfAnElement();
    void activeFloorFromElement();
    void locking();

private:
    MainWindow* m_window = nullptr;
};

void TestCTipiElementi::initTestCase()
{
    m_window = new MainWindow;
    // These cases build their own floors.
    clearStartupFloors(m_window);
}

void TestCTipiElementi::cleanupTestCase()
{
    delete m_window;
    m_window = nullptr;
}

void TestCTipiElementi::cleanup()
{
    // deletedMarkAnd3D() gives the window the address of a view that lives on its stack. Clearing
    // it here keeps later cases from reaching a destroyed view.
    m_window->setVista3D(nullptr);
    // Without this, a row that set series 100 or 120 would make later reads expect a record with
    // no second lists.
    m_window->setFileVersion(serieDocumento);
}

void TestCTipiElementi::recordRoundTrip_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("locked");
    QTest::newRow("current series, locked") << int(serieDocumento) << true;
    QTest::newRow("current series, unlocked") << int(serieDocumento) << false;
    // Series 121 comes right after the last one that wrote no second lists, so this row holds the
    // boundary from the newer side; oldSeriesRecord() holds it from the older side with 120.
    QTest::newRow("series 121, locked") << 121 << true;
}

void TestCTipiElementi::recordRoundTrip()
{
    QFETCH(int, series);
    QFETCH(bool, locked);

    TestElement source;
    source.setMyDocument(m_window);
    fill(source);
    source.setBloccato(locked);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // A known number follows the element. If the reader took too few or too many bytes, it
        // would not come back as written.
        out << source << qint32(0x5eed);
    }

    // Set only after the writing, so the row's series bears on the read alone. The target reaches
    // it through its document, which is why setMyDocument() must come before the read.
    m_window->setFileVersion(series);
    TestElement target;
    target.setMyDocument(m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 sentinel = 0;
    in >> target >> sentinel;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(sentinel, qint32(0x5eed));
    checkFilled(target);
    QCOMPARE(target.bloccato(), locked);
}

// Reads the record piece by piece instead of through the element's own reader, to pin down where
// the lock is stored: as the single entry of the second boolean list, ahead of the first lists.
void TestCTipiElementi::recordWritesLockedFlagInSecondLists()
{
    TestElement e;
    fill(e);
    e.setBloccato(true);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    e.serialize(out);

    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    // These are read only to step over the fields ahead of the lists. Their widths must match the
    // written ones, or all later reads are shifted.
    qint16 c, s;
    qint32 kind;
    QString ifc, code;
    bool printOnly;
    in >> c >> s >> kind >> ifc >> code >> printOnly;
    // A list is stored as a 32-bit count followed by its entries, so an empty one is just a 0. The
    // expected run is 0, 0, 1 with one flag, 0. Starting from -1 makes a count that was never read
    // fail the checks.
    qint32 reals = -1, ints = -1, bools = -1, strings = -1;
    bool lockedFlag = false;
    in >> reals;
    in >> ints;
    in >> bools >> lockedFlag;
    in >> strings;
    QCOMPARE(reals, 0);
    QCOMPARE(ints, 0);
    QCOMPARE(bools, 1);
    QVERIFY(lockedFlag);
    QCOMPARE(strings, 0);
    // The first lists follow, untouched by the writer.
    QVector<qreal> firstReals;
    in >> firstReals;
    QCOMPARE(firstReals, QVector<qreal>({1.5, -2}));
}

void TestCTipiElementi::oldSeriesRecord_data()
{
    QTest::addColumn<int>("series");
    QTest::newRow("series 120") << 120;
    QTest::newRow("series 100") << 100;
}

void TestCTipiElementi::oldSeriesRecord()
{
    QFETCH(int, series);
    m_window->setFileVersion(series);
    TestElement e;
    e.setMyDocument(m_window);
    QDataStream in(oldRecord());
    in.setVersion(_DataStream_);
    in >> e;
    QCOMPARE(in.status(), QDataStream::Ok);
    // An Ok status shows that the reader did not run past the record looking for second lists, and
    // atEnd() that it left nothing unread.
    QVERIFY(in.atEnd());
    checkFilled(e);
    QVERIFY(!e.bloccato());
}

void TestCTipiElementi::emptySecondBooleansKeepLock()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // Eight empty lists in all: the four second ones, then the four first ones. The second
        // boolean list therefore has no entry to take a lock from.
        out << qint16(0) << qint16(0) << qint32(0) << QString() << QString() << false << QVector<qreal>()
            << QVector<int>() << QVector<bool>() << QVector<QString>() << QVector<qreal>() << QVector<int>()
            << QVector<bool>() << QVector<QString>();
    }
    m_window->setFileVersion(121);
    // Both starting states are tried, because a reader that forced the lock to one fixed value
    // would still pass with the other.
    for (bool before : {true, false}) {
        TestElement e;
        e.setMyDocument(m_window);
        e.setBloccato(before);
        QDataStream in(bytes);
        in.setVersion(_DataStream_);
        in >> e;
        QVERIFY(in.atEnd());
        QCOMPARE(e.bloccato(), before);
    }
}

void TestCTipiElementi::recordWithoutOwnerIsCurrentSeries()
{
    TestElement source;
    fill(source);
    source.setBloccato(true);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << source;
    }
    // No document is set, so there is no file version to ask for. Reaching the end with the lock
    // restored shows that the second lists were expected, as in the current series.
    TestElement target;
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    in >> target;
    QVERIFY(in.atEnd());
    checkFilled(target);
    QVERIFY(target.bloccato());
}

void TestCTipiElementi::deletedMarkAnd3D()
{
    TestElement e;
    e.setMyDocument(m_window);
    m_window->gPOG.elaborazioneInterattiva3D = true;

    // No 3D view: the mark alone.
    e.setDeleted(true);
    QVERIFY(e.deleted());
    e.setDeleted(false);
    QVERIFY(!e.deleted());
    QCOMPARE(e.added, 0);

    Ogre3DWin view;
    m_window->setVista3D(&view);
    e.setDeleted(false);
    // With a view and no model yet, setDeleted(false) calls add3D(). The next call finds the
    // stored model and calls update3D() instead, so added stays at 1 and updated becomes 1.
    QCOMPARE(e.added, 1);
    QVERIFY(e.get3DOgreModel());
    e.setDeleted(false);
    QCOMPARE(e.added, 1);
    QCOMPARE(e.updated, 1);

    // Off the floor sheets there is nothing to take out of 3D.
    e.setDeleted(true);
    QVERIFY(e.deleted());
    QVERIFY(e.get3DOgreModel());

    // With the interactive option off, setDeleted(false) leaves 3D alone although the view and the
    // model are both there: updated stays at 1.
    m_window->gPOG.elaborazioneInterattiva3D = false;
    e.setDeleted(false);
    QCOMPARE(e.updated, 1);

    e.setOnlyDeleted(true);
    QVERIFY(e.deleted());
    QCOMPARE(e.updated, 1);
}

void TestCTipiElementi::rotation()
{
    QGraphicsScene scene;
    auto* e = new TestElement;
    // Once added, the element belongs to the scene, which deletes it at the end of the case.
    scene.addItem(e);
    e->setRect(0, 0, 2, 1);
    e->setPos(7, -4);
    e->trasla(3, 4);
    QCOMPARE(e->pos(), QPointF(10, 0));

    e->ruota(QPointF(0, 0), 90, false, false);
    // A quarter turn about the origin takes (10, 0) to (0, 10), since y grows downwards. The
    // comparison has a tolerance because the sine and cosine leave rounding errors.
    QVERIFY(QLineF(e->pos(), QPointF(0, 10)).length() < 1e-9);
    // For a plain rotation m11 is the cosine and m12 the sine, so atan2 gives back the angle.
    QVERIFY(std::fabs(std::atan2(e->transform().m12(), e->transform().m11()) * 180 / M_PI - 90) < 1e-9);

    // Relative: adds to the current rotation.
    e->ruota(QPointF(0, 0), 90, false, true);
    QVERIFY(QLineF(e->pos(), QPointF(-10, 0)).length() < 1e-9);
    // At a half turn, rounding may leave m12 slightly above or below zero and atan2 then answers
    // 180 or -180. The inner fabs accepts both.
    QVERIFY(std::fabs(std::fabs(std::atan2(e->transform().m12(), e->transform().m11()) * 180 / M_PI) - 180)
            < 1e-9);

    // In place: sets the rotation about the element's origin.
    e->ruota(QPointF(500, 500), 45, true, false);
    // The pivot (500, 500) plays no part in place: the position stays at (-10, 0), and the angle
    // becomes 45 rather than 180 + 45.
    QVERIFY(QLineF(e->pos(), QPointF(-10, 0)).length() < 1e-9);
    QVERIFY(std::fabs(std::atan2(e->transform().m12(), e->transform().m11()) * 180 / M_PI - 45) < 1e-9);
}

void TestCTipiElementi::scaling()
{
    QGraphicsScene scene;
    auto* e = new TestElement;
    scene.addItem(e);
    e->setRect(0, 0, 10, 10);
    e->setPos(10, 10);
    e->deforma(QPointF(0, 0), Ogre::Vector3::ZERO, 2, 3, 1);
    // Scaling by 2 and 3 about (0, 0) takes the element's origin from (10, 10) to (20, 30), and
    // its far corner from (20, 20) to (40, 60).
    QVERIFY(QLineF(e->mapToScene(0, 0), QPointF(20, 30)).length() < 1e-9);
    QVERIFY(QLineF(e->mapToScene(10, 10), QPointF(40, 60)).length() < 1e-9);
    // The translation ends in the position, not in the transform.
    QCOMPARE(e->transform().m31(), 0.0);
    QCOMPARE(e->transform().m32(), 0.0);

    // Mirroring about a point off the element.
    e->deforma(QPointF(100, 0), Ogre::Vector3::ZERO, -1, 1, 1);
    // Mirrored about x = 100, the origin goes from 20 to 2 * 100 - 20 = 180; the y factor of 1
    // leaves 30 as it was.
    QVERIFY(QLineF(e->mapToScene(0, 0), QPointF(180, 30)).length() < 1e-9);
}

void TestCTipiElementi::stretchPoint_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::addColumn<QPointF>("expected");
    QTest::addColumn<int>("axis");
    // A point on the line counts as lying after it and moves by the second amount: 5 + 7 = 12. The
    // answer is 1 for a vertical line and 2 for a horizontal one.
    QTest::newRow("on a vertical line")
        << QLineF(5, 0, 5, 10) << QPointF(5, 3) << 2.0 << 7.0 << QPointF(12, 3) << 1;
    // A point with the smaller coordinate moves back by the first amount: 4 - 2 = 2.
    QTest::newRow("left of a vertical line")
        << QLineF(5, 0, 5, 10) << QPointF(4, 3) << 2.0 << 7.0 << QPointF(2, 3) << 1;
    // The amount for this side is 0, so the point stays put, yet the axis is still answered.
    QTest::newRow("zero amount") << QLineF(5, 0, 5, 10) << QPointF(4, 3) << 0.0 << 7.0 << QPointF(4, 3) << 1;
    QTest::newRow("vertical at x = 0")
        << QLineF(0, 0, 0, 10) << QPointF(0, 3) << 2.0 << 7.0 << QPointF(7, 3) << 1;
    QTest::newRow("below a horizontal line")
        << QLineF(0, 5, 10, 5) << QPointF(1, 6) << 2.0 << 7.0 << QPointF(1, 13) << 2;
    QTest::newRow("above a horizontal line")
        << QLineF(0, 5, 10, 5) << QPointF(1, 4) << 2.0 << 7.0 << QPointF(1, 2) << 2;
}

void TestCTipiElementi::stretchPoint()
{
    QFETCH(QLineF, line);
    QFETCH(QPointF, point);
    QFETCH(double, before);
    QFETCH(double, after);
    QFETCH(QPointF, expected);
    QFETCH(int, axis);
    // StretchPunto() changes the point in place and returns the axis, so it works on a copy of the
    // row's value.
    QPointF p = point;
    QCOMPARE(CTipiElementi::StretchPunto(p, line, before, after), axis);
    QCOMPARE(p, expected);
}

void TestCTipiElementi::graphicsElements_data()
{
    QTest::addColumn<int>("code");
    // 0 means no parent. It matters for labels, which count as graphics elements only under a
    // dimension or an opening.
    QTest::addColumn<int>("parentCode");
    QTest::addColumn<bool>("expected");
    QTest::newRow("segment") << TYPE_SEGMENTI << 0 << true;
    QTest::newRow("wall") << TYPE_WALL << 0 << true;
    QTest::newRow("cloud") << TYPE_CLOUD << 0 << true;
    QTest::newRow("floor") << TYPE_PIANI << 0 << false;
    QTest::newRow("grip") << TYPE_HANDLE << 0 << false;
    QTest::newRow("light") << TYPE_LIGHT << 0 << false;
    QTest::newRow("frame") << TYPE_INFISSO << 0 << false;
    QTest::newRow("label of a dimension") << TYPE_LABEL << TYPE_DIMENSION << true;
    QTest::newRow("label of an opening") << TYPE_LABEL << TYPE_OPENING << true;
    QTest::newRow("label of a segment") << TYPE_LABEL << TYPE_SEGMENTI << false;
    QTest::newRow("label alone") << TYPE_LABEL << 0 << false;
}

void TestCTipiElementi::graphicsElements()
{
    QFETCH(int, code);
    QFETCH(int, parentCode);
    QFETCH(bool, expected);
    // Declared before the child so that it is destroyed after it. In the other order the parent
    // would delete a child that lives on the stack.
    TestElement parent(parentCode);
    TestElement e(code, parentCode ? &parent : nullptr);
    QCOMPARE(e.isGraphicsElement(), expected);
}

void TestCTipiElementi::printPen()
{
    TestElement e;
    e.setMyDocument(m_window);
    auto* entry = new CSpessoreLinee(m_window);
    entry->setHPGL2Spess(0.3);
    m_window->m_listSpessorePenne = {nullptr, entry};
    m_window->coeffSpessoriStampa = 1.0;

    QPen solid(Qt::black, 2);
    // The entry's 0.3 with a coefficient of 1 prints as a width of 3, whatever width the pen had.
    QCOMPARE(e.penSpessoreStampa(solid, 1).widthF(), 3.0);
    // No usable entry: the pen as it was.
    QCOMPARE(e.penSpessoreStampa(solid, 0), solid);
    QCOMPARE(e.penSpessoreStampa(solid, 5), solid);
    QCOMPARE(e.penSpessoreStampa(solid, -1), solid);

    QPen dashed(Qt::black, 2);
    dashed.setDashPattern({4, 2});
    const QPen printed = e.penSpessoreStampa(dashed, 1);
    QCOMPARE(printed.widthF(), 3.0);
    // The dash pattern grows with the width: from 2 to 3 is a factor of 1.5, so {4, 2} becomes {6,
    // 3}.
    QCOMPARE(printed.dashPattern(), QVector<qreal>({6, 3}));

    QPen hairline(Qt::black, 0);
    hairline.setDashPattern({4, 2});
    m_window->coeffSpessoriStampa = 2.0;
    // Doubling the coefficient doubles the printed width from 3 to 6. A pen of width 0 is scaled
    // as if it were 1 wide, so {4, 2} times 6 gives {24, 12}.
    QCOMPARE(e.penSpessoreStampa(hairline, 1).dashPattern(), QVector<qreal>({24, 12}));
}

void TestCTipiElementi::zOnTop()
{
    Scene* scene = m_window->scene();
    // Starting from a known maximum makes the results predictable: each SetZValueMax() puts the
    // element 0.1 above the scene's maximum and records that as the new one.
    scene->setzValueMassimo(0);
    auto* a = new TestElement;
    auto* b = new TestElement;
    scene->addItem(a);
    scene->addItem(b);
    a->SetZValueMax();
    b->SetZValueMax();
    QVERIFY(qFuzzyCompare(a->zValue(), 0.1));
    QVERIFY(qFuzzyCompare(b->zValue(), 0.2));
    QVERIFY(qFuzzyCompare(scene->zValueMassimo(), 0.2));
    QCOMPARE(a->getScene(), scene);
    // This scene belongs to the shared window and outlives the case, so the elements are deleted
    // here; that also takes them out of the scene.
    delete a;
    delete b;

    TestElement outside;
    outside.SetZValueMax();
    QCOMPARE(outside.zValue(), 0.0);
}

void TestCTipiElementi::selectionHelpers()
{
    QGraphicsScene scene;
    auto* e = new TestElement;
    scene.addItem(e);
    e->setMyDocument(m_window);

    // With this option off, setSelectedAll() only makes the element selectable and movable. With
    // it on, the element is selected too, and a locked one loses the movable flag.
    m_window->gPOG.selUltimoElem = false;
    e->setSelectedAll();
    QVERIFY(e->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(e->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(!e->isSelected());

    m_window->gPOG.selUltimoElem = true;
    m_window->selezionaTutto = false;
    e->setBloccato(true);
    e->setSelectedAll();
    QVERIFY(e->isSelected());
    QVERIFY(!(e->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(!m_window->selezionaTutto);

    e->deselectItem();
    QVERIFY(!e->isSelected());
    e->selectItem();
    QVERIFY(e->isSelected());

    e->setRect(0, 0, 10, 4);
    e->setPos(5, 5);
    // The centre is in scene coordinates: (5, 5) plus half of 10 by 4 gives (10, 7).
    QCOMPARE(e->baricentro(), QPointF(10, 7));
}

void TestCTipiElementi::grips()
{
    QGraphicsScene scene;
    // A kind whose grips are all items while they show.
    auto* e = new TestElement(TYPE_PICT);
    scene.addItem(e);
    // selectedIfHandles() selects this kind only when the number of grips it should have equals
    // its grip children. Two match; asking for 3 below does not. The label child is not counted.
    e->handles = 2;
    auto* g1 = new TestElement(TYPE_HANDLE, e);
    auto* g2 = new TestElement(TYPE_HANDLE, e);
    auto* label = new TestElement(TYPE_LABEL, e);
    QPointer<CTipiElementi> p1(g1), p2(g2);

    e->setFlag(QGraphicsItem::ItemIsSelectable);
    e->selectedIfHandles();
    QVERIFY(e->isSelected());
    e->setSelected(false);
    e->handles = 3;
    e->selectedIfHandles();
    QVERIFY(!e->isSelected());
    // A kind that draws its grips shows all of them, whatever items stand.
    auto* drawn = new TestElement(TYPE_RECT);
    scene.addItem(drawn);
    drawn->setFlag(QGraphicsItem::ItemIsSelectable);
    drawn->handles = 3;
    drawn->selectedIfHandles();
    QVERIFY(drawn->isSelected());

    // Out of the scene at once, freed by the event loop.
    e->removeHandles();
    QVERIFY(!g1->scene());
    QVERIFY(p1 && p2);
    // The case runs no event loop, so the deferred deletions have to be delivered explicitly.
    // Until then the pointers to the removed grips stay valid.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p1 && !p2);
    QCOMPARE(e->childItems(), QList<QGraphicsItem*>({label}));

    auto* g3 = new TestElement(TYPE_HANDLE, e);
    QPointer<CTipiElementi> p3(g3);
    e->removeAllHandles();
    // Unlike removeHandles(), this frees the grips before it returns: the guarded pointer is null
    // without any event being delivered.
    QVERIFY(!p3);
    QCOMPARE(e->childItems().size(), 1);
}

void TestCTipiElementi::gripByIndex_data()
{
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("answer"); // place in the grip list, -1 for none
    QTest::newRow("index present") << QList<int>{0, 2, 5} << 2 << 1;
    QTest::newRow("first index") << QList<int>{0, 2, 5} << 0 << 0;
    QTest::newRow("missing index answers the last grip") << QList<int>{0, 2, 5} << 1 << 2;
    // The fallback goes by order of creation and not by the highest index: with grips 4 and 1,
    // asking for 3 answers the grip with index 1.
    QTest::newRow("last grip in child order") << QList<int>{4, 1} << 3 << 1;
    QTest::newRow("no grips") << QList<int>{} << 0 << -1;
}

void TestCTipiElementi::gripByIndex()
{
    QFETCH(QList<int>, indices);
    QFETCH(int, asked);
    QFETCH(int, answer);
    TestElement e;
    QList<RectHandle*> grips;
    for (int i = 0; i < indices.size(); ++i)
        grips << new RectHandle(indices.at(i), QPointF(i, 0), &e);
    // Other children are never answered.
    new TestElement(TYPE_LABEL, &e);
    RectHandle* got = e.getIndexHandle(asked);
    QCOMPARE(got, answer < 0 ? nullptr : grips.at(answer));
}

void TestCTipiElementi::floorOfAnElement()
{
    CTipoLucRec floor;
    TestElement object(TYPE_OGGETTI, &floor);
    TestElement inner(TYPE_SEGMENTI, &object);
    // The search climbs through the parents, so an element nested in an object still finds the
    // floor that holds the object.
    QCOMPARE(inner.lucido(), &floor);
    QCOMPARE(inner.getLayer(), &floor);
    CTipoLucRec* found = nullptr;
    CTipiElementi::getLayer(&inner, found);
    QCOMPARE(found, &floor);

    TestElement loose;
    QCOMPARE(loose.lucido(), nullptr);
    // Preset to a real floor, to show that a null element clears the result instead of leaving the
    // old value in it.
    found = &floor;
    CTipiElementi::getLayer(nullptr, found);
    QCOMPARE(found, nullptr);
}

void TestCTipiElementi::activeFloorFromElement()
{
    auto* first = new CTipoLucRec;
    auto* second = new CTipoLucRec;
    for (CTipoLucRec* f : {first, second}) {
        f->setMyDocument(m_window);
        m_window->scene()->addItem(f);
        m_window->mainHdl.append(f);
    }
    // pnAtt is the position of the active floor in mainHdl. The startup floors were cleared, so
    // first is 0 and second is 1.
    m_window->pnAtt = 0;
    auto* e = new TestElement(TYPE_SEGMENTI, second);
    e->setMyDocument(m_window);

    e->setCurrentLayer(e);
    QCOMPARE(m_window->pnAtt, 1);
    QCOMPARE(m_window->currentLayer(), second);
    QCOMPARE(second->zValue(), 1e4);
    // The active floor's background (index 0 unless set) sits just below it.
    QCOMPARE(first->zValue(), 9999.0);

    // Already active, or not a floor's child: nothing changes.
    m_window->pnAtt = 1;
    // A value that activation would not give: had the floor been raised again, it would read 1e4
    // instead of 3.
    second->setZValue(3);
    e->setCurrentLayer(e);
    QCOMPARE(second->zValue(), 3.0);
    TestElement loose;
    loose.setMyDocument(m_window);
    loose.setCurrentLayer(&loose);
    QCOMPARE(m_window->pnAtt, 1);
}

void TestCTipiElementi::locking()
{
    TestElement e;
    auto* child = new TestElement(TYPE_HANDLE, &e);
    child->setFlag(QGraphicsItem::ItemIsMovable);
    e.setFlag(QGraphicsItem::ItemIsMovable);
    // Locking takes the movable flag from the children, and unlocking below gives it back.
    e.setBloccato(true);
    QVERIFY(e.bloccato());
    QVERIFY(!(child->flags() & QGraphicsItem::ItemIsMovable));
    // The element's own flag is the caller's.
    QVERIFY(e.flags() & QGraphicsItem::ItemIsMovable);
    e.setBloccato(false);
    QVERIFY(child->flags() & QGraphicsItem::ItemIsMovable);

    // The first argument picks the field: 0 is the categoria and 1 the insieme, as the plain
    // getters confirm.
    e.setCatInsieme(0, 5);
    e.setCatInsieme(1, 6);
    QCOMPARE(e.getCatInsieme(0), short(5));
    QCOMPARE(e.getCatInsieme(1), short(6));
    QCOMPARE(e.categoria(), short(5));
    QCOMPARE(e.insieme(), short(6));
}

VELTOCAD_TEST_MAIN(TestCTipiElementi)
#include "tst_ctipielementi.moc"
