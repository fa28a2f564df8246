/*
 * Checks the floor sheet, a graphics item that is also an element container: its record in several
 * file series, its child lists and counts, its visibility and mouse rules, and its use as a nested
 * block. TestElement stands in for the real elements, and a reader for it is installed for the
 * segment kind during the whole run, so blocks can be read back without the real segment class.
 * Records are written to byte arrays, often followed by a marker number, and read into a second
 * sheet. The document's series steers the reading; cleanup puts it back after each test, and tests
 * that change the floor list or the active floor undo that themselves.
 */
#include "elements/ctipolucrec.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPointer>
#include <QScopeGuard>
#include <QtTest>

#include "document/documento.h"
#include "elements/elementkinds.h"
#include "core/streamio.h"
#include "documentoprova.h"
#include "messagerecord.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// An element of any kind: its record is the common one plus its rectangle.
class TestElement : public QGraphicsRectItem, public CTipiElementi
{
public:
    // The code is kept as an offset from QGraphicsItem::UserType, and type() adds the two. One
    // class can thus pose as a segment, an object, a label or another kind.
    explicit TestElement(int code, QGraphicsItem* parent = nullptr)
        : QGraphicsRectItem(parent)
        , m_code(code)
    {
    }
    int type() const override { return QGraphicsItem::UserType + m_code; }
    QRectF getBox() override { return mapRectToScene(rect()); }
    // The rectangle goes before the common record, and deserialize has to take them in the same
    // order. A swap on one side would make the common fields be read from the rectangle's bytes.
    void serialize(QDataStream& out) override
    {
        out << rect();
        CTipiElementi::serialize(out);
    }
    void deserialize(QDataStream& in) override
    {
        QRectF r;
        in >> r;
        setRect(r);
        CTipiElementi::deserialize(in);
    }
    int m_code;
};

// Has the signature of an ElementKinds reader, so it can take the place of the segment one. The
// child gets its document before its record is read, and reparentChild then settles it under the
// container, though it was already built there.
QGraphicsItem* readTestSegment(QDataStream& in, QGraphicsItem* container, Documento* window)
{
    auto* child = new TestElement(TYPE_SEGMENTI, container);
    child->setMyDocument(window);
    in >> *child;
    CTipoLucRec::reparentChild(child, container);
    return child;
}

// Goes through the direct children alone and drops those of other classes, nested sheets included.
// Elements inside a nested sheet have to be asked for with that sheet as the item.
QList<TestElement*> testChildren(const QGraphicsItem* item)
{
    QList<TestElement*> out;
    for (QGraphicsItem* child : item->childItems()) {
        if (auto* e = dynamic_cast<TestElement*>(child))
            out << e;
    }
    return out;
}

QList<CTipoLucRec*> sheetChildren(const QGraphicsItem* item)
{
    QList<CTipoLucRec*> out;
    for (QGraphicsItem* child : item->childItems()) {
        if (auto* s = dynamic_cast<CTipoLucRec*>(child))
            out << s;
    }
    return out;
}

// Fields 1 to 18 of the floor record, as series 118 and older wrote them.
void writeOldHead(QDataStream& out)
{
    // Both the order and the width of each value are part of the record. The qint32 casts fix four
    // bytes, while 12.5, 295.0 and 7.0 go out as reals; a bare 295 would shift all that follows.
    out << QRectF(1, 2, 3, 4) << QPointF(5, 6) << QPen(Qt::red, 3) << QPixmap() << QColor(Qt::blue)
        << QTransform().rotate(10) << 12.5 << qint32(2) << false << true << 295.0 << qint32(4)
        << QStringLiteral("Piano 5") << true << false << false << 7.0 << true;
}

} // namespace

class TestCTipoLucRec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void floorRecordRoundTrip_data();
    void floorRecordRoundTrip();
    void floorRecordOfSeries118();
    void floorRecordWithOneFlag();
    void floorRecordOfSeries119();
    void listedChildren();
    void childCountFollowsTheList();
    void boundingRect();
    void visibleIn3D();
    void visibleChildren();
    void mouseOnTheSheet();
    void blockRoundTrip();
    void blockWithUnreadableKindStops_data();
    void blockWithUnreadableKindStops();
    void blockVisibility();
    void copyAndClone();
    void freedOutsideScene();
    void childPlacedOnItsFloor_data();
    void childPlacedOnItsFloor();

private:
    Documento* m_window = nullptr;
    // Holds the segment reader found at the start, so that cleanupTestCase can put it back in the
    // shared table.
    ElementKinds::Reader m_segmentReader = nullptr;
};

void TestCTipoLucRec::initTestCase()
{
    m_window = new DocumentoProva;
    // These cases build their own floors.
    clearStartupFloors(m_window);
    // replaceReader installs the new reader and returns the one it displaced. It works on the kind
    // table rather than on a document, so the change lasts until cleanupTestCase.
    m_segmentReader = ElementKinds::replaceReader(QGraphicsItem::UserType + TYPE_SEGMENTI, &readTestSegment);
}

void TestCTipoLucRec::cleanupTestCase()
{
    ElementKinds::replaceReader(QGraphicsItem::UserType + TYPE_SEGMENTI, m_segmentReader);
    delete m_window;
}

// Qt Test calls this after each test and data row, also after a failed check has left the test
// early. A series of 118 or the active-floor option therefore cannot carry over into the next
// test.
void TestCTipoLucRec::cleanup()
{
    m_window->setFileVersion(serieDocumento);
    m_window->gPOF.visSoloPnAtt3D = false;
}

void TestCTipoLucRec::floorRecordRoundTrip_data()
{
    QTest::addColumn<int>("series");
    QTest::newRow("current series") << int(serieDocumento);
    // The bytes are the same in both rows, as they are written before the series changes. This row
    // checks that a reader told 121 still takes the whole record, down to the locked flag.
    QTest::newRow("series 121") << 121;
}

void TestCTipoLucRec::floorRecordRoundTrip()
{
    QFETCH(int, series);

    CTipoLucRec floor;
    floor.setMyDocument(m_window);
    floor.setRect(1, 2, 3, 4);
    floor.setPos(5, 6);
    floor.setPen(QPen(Qt::red, 3));
    floor.setBrush(QColor(Qt::blue));
    floor.setTransform(QTransform().rotate(10));
    floor.setRotazioneLuc(12.5);
    floor.setIxSfondo(2);
    floor.setLucAttenuato(false);
    floor.setLcVis(false);
    floor.setQuotaLuc(295);
    floor.setMasterLuc(4);
    floor.setNomeLuc(QStringLiteral("Piano 5"));
    floor.setVisibile(false);
    floor.setDeleted(true);
    floor.setLcVis3D(false);
    floor.setZValue(7);
    floor.setQuotaSezioneCloud(120);
    floor.setVediSezioneCloud(false);
    floor.setVediSezioneCLoud3D(true);
    floor.setSfondoVis(true);
    floor.setCategoria(2);
    floor.setBloccato(true);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // The marker follows the record directly. If the reader takes one byte too many or too
        // few, the marker comes out as another number or the stream runs out, even when the fields
        // compared below look right.
        out << floor << qint32(0x5eed);
    }

    // Set after writing and before reading, because here the series is meant to affect the reader
    // alone.
    m_window->setFileVersion(series);
    CTipoLucRec back;
    back.setMyDocument(m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 sentinel = 0;
    in >> back >> sentinel;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(sentinel, qint32(0x5eed));

    QCOMPARE(back.rect(), QRectF(1, 2, 3, 4));
    QCOMPARE(back.pos(), QPointF(5, 6));
    QCOMPARE(back.pen(), QPen(Qt::red, 3));
    QCOMPARE(back.brush().color(), QColor(Qt::blue));
    QCOMPARE(back.transform(), QTransform().rotate(10));
    QCOMPARE(back.getRotazioneLuc(), 12.5);
    QCOMPARE(back.getIxSfondo(), 2);
    QCOMPARE(back.getLucAttenuato(), false);
    QCOMPARE(back.getLcVis(), false);
    QCOMPARE(back.getQuotaLuc(), 295.0);
    QCOMPARE(back.getMasterLuc(), 4);
    QCOMPARE(back.getNomeLuc(), QStringLiteral("Piano 5"));
    QCOMPARE(back.visibile(), false);
    QVERIFY(!back.isVisible());
    QVERIFY(back.deletedLuc());
    QCOMPARE(back.getLcVis3D(), false);
    QCOMPARE(back.zValue(), 7.0);
    QCOMPARE(back.quotaSezioneCLoud(), 120.0);
    QCOMPARE(back.vediSezioneCloud(), false);
    QCOMPARE(back.vediSezioneCLoud3D(), true);
    QCOMPARE(back.getSfondoVis(), true);
    QCOMPARE(back.categoria(), short(2));
    QVERIFY(back.bloccato());
}

void TestCTipoLucRec::floorRecordOfSeries118()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        writeOldHead(out);
        // In series 118 the record ends with the old head, so the marker stands where a later
        // series has its cloud section. A reader that went on to look for that section would eat
        // the marker.
        out << qint32(0x5eed);
    }
    m_window->setFileVersion(118);
    CTipoLucRec floor;
    floor.setMyDocument(m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 sentinel = 0;
    in >> floor >> sentinel;
    QCOMPARE(sentinel, qint32(0x5eed));
    QCOMPARE(floor.getNomeLuc(), QStringLiteral("Piano 5"));
    QCOMPARE(floor.getQuotaLuc(), 295.0);
    QCOMPARE(floor.zValue(), 7.0);
    QVERIFY(floor.isVisible());
    // The cloud section and the background keep their defaults.
    QCOMPARE(floor.quotaSezioneCLoud(), 150.0);
    QVERIFY(floor.vediSezioneCloud());
    QVERIFY(floor.vediSezioneCLoud3D());
    QVERIFY(!floor.getSfondoVis());
    QVERIFY(!floor.bloccato());
}

void TestCTipoLucRec::floorRecordWithOneFlag()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        writeOldHead(out);
        // These are the cloud section's height and its plan flag. The flag is false so that the
        // fallback shows: the 3D flag, which defaults to true, must come out false as well.
        out << 80.0 << false;
        CTipiElementi common;
        // The list has one entry where two are possible. The first is the background flag, and the
        // second, the 3D cloud flag, is left out, so the reader must check the length before
        // taking it.
        common.listaBool = {true};
        common.serialize(out);
    }
    CTipoLucRec floor;
    floor.setMyDocument(m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    in >> floor;
    QVERIFY(in.atEnd());
    QCOMPARE(floor.quotaSezioneCLoud(), 80.0);
    QVERIFY(floor.getSfondoVis());
    // The 3D flag follows the plan flag just read.
    QVERIFY(!floor.vediSezioneCloud());
    QVERIFY(!floor.vediSezioneCLoud3D());
}

void TestCTipoLucRec::floorRecordOfSeries119()
{
    // Above 118 the cloud section and the common record follow; the common
    // record of that series has no second lists, so no locked flag.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        writeOldHead(out);
        out << 80.0 << true;
        // The category 6 opens the common record, and the list of booleans carries the background
        // flag and then the 3D flag. With the plan flag true and the second entry false, the two
        // cloud flags must differ, which shows that a stored entry wins over the fallback used
        // when the list is short.
        out << qint16(6) << qint16(0) << qint32(0) << QString() << QString() << false << QVector<qreal>()
            << QVector<int>() << QVector<bool>({true, false}) << QVector<QString>();
        out << qint32(0x5eed);
    }
    m_window->setFileVersion(119);
    CTipoLucRec floor;
    floor.setMyDocument(m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 sentinel = 0;
    in >> floor >> sentinel;
    QCOMPARE(sentinel, qint32(0x5eed));
    QCOMPARE(floor.quotaSezioneCLoud(), 80.0);
    QVERIFY(floor.vediSezioneCloud());
    QVERIFY(floor.getSfondoVis());
    QVERIFY(!floor.vediSezioneCLoud3D());
    QCOMPARE(floor.categoria(), short(6));
    QVERIFY(!floor.bloccato());
}

// Ten items hang from the floor, and listItem is expected to give four of them, in the order they
// were made. Deleted children, the plain rectangle and the label, handle and opening kinds stay
// out. NumOfElements gives seven, so it also counts children that the list leaves out and must not
// be used as the list's length.
void TestCTipoLucRec::listedChildren()
{
    CTipoLucRec floor;
    auto* segment = new TestElement(TYPE_SEGMENTI, &floor);
    auto* object = new TestElement(TYPE_OGGETTI, &floor);
    auto* cloud = new TestElement(TYPE_CLOUD, &floor);
    auto* deleted = new TestElement(TYPE_TEXT, &floor);
    deleted->setOnlyDeleted(true);
    new TestElement(TYPE_LABEL, &floor);
    new TestElement(TYPE_HANDLE, &floor);
    new TestElement(TYPE_OPENING, &floor);
    auto* nested = new CTipoLucRec(&floor);
    auto* deletedSheet = new CTipoLucRec(&floor);
    deletedSheet->setDeleted(true);
    new QGraphicsRectItem(&floor);

    const QList<CTipiElementi*> listed = floor.listItem();
    QCOMPARE(listed, QList<CTipiElementi*>({segment, object, cloud, nested}));
    QCOMPARE(floor.NumOfElements(), 7);
    QCOMPARE(floor.totObj(), 1);

    QVERIFY(deletedSheet->deleted());
    // Deleting a sheet through setDeleted has to show both in the element's deleted() and in the
    // sheet's own deletedLuc(). The way back is checked too, since clearing just one would leave
    // the sheet half deleted.
    deletedSheet->setDeleted(false);
    QVERIFY(!deletedSheet->deleted() && !deletedSheet->deletedLuc());
}

// Compares numeroFigli with the real child list after each way a child can come or go: built under
// the floor, adopted, deleted, released, or taken out of the scene. Anyone changing how the number
// is kept must cover all of these.
void TestCTipoLucRec::childCountFollowsTheList()
{
    QGraphicsScene scene;
    auto* floor = new CTipoLucRec;
    scene.addItem(floor);
    // The lambda holds the pointer and asks both sides afresh at each call, so it can be reused
    // after each change.
    auto same = [floor] { return floor->numeroFigli() == floor->childItems().size(); };
    auto* made = new TestElement(TYPE_SEGMENTI, floor);
    auto* adopted = new QGraphicsRectItem;
    scene.addItem(adopted);
    adopted->setParentItem(floor);
    auto* deleted = new QGraphicsRectItem(floor);
    new QGraphicsRectItem(made); // a grandchild is not the floor's
    QCOMPARE(floor->numeroFigli(), 3);
    QVERIFY(same());

    delete deleted;
    QVERIFY(same());
    // Releasing the item leaves it in the scene as a top-level item, whereas removeItem below
    // takes the child out of both the scene and its parent. The floor has to notice both.
    adopted->setParentItem(nullptr);
    QVERIFY(same());
    scene.removeItem(made);
    QCOMPARE(floor->numeroFigli(), 0);
    QVERIFY(same());
    // The child comes back from outside any scene and enters the floor's scene along with its new
    // parent.
    made->setParentItem(floor);
    QVERIFY(same());

    // Outside a scene too.
    scene.removeItem(floor);
    // The child is made and destroyed at once, so the number must go up and down again, leaving
    // the 1 that stands for made.
    delete new QGraphicsRectItem(floor);
    QCOMPARE(floor->numeroFigli(), 1);
    QVERIFY(same());
    // No longer a child of the floor, this item would outlive it, so it is deleted by itself; its
    // destructor also takes it out of the scene. The floor left the scene earlier and is therefore
    // the test's to delete.
    delete adopted;
    delete floor;
}

void TestCTipoLucRec::boundingRect()
{
    CTipoLucRec floor;
    QCOMPARE(floor.getBoundingRect(), QRectF(0, 0, 0, 0));

    auto* line = new TestElement(TYPE_SEGMENTI, &floor);
    // A horizontal line has a box of height 0. The floor is expected to give it 0.01 so that the
    // rectangle is not empty, while the width stays at 10.
    line->setRect(0, 5, 10, 0);
    const QRectF lineBox = floor.getBoundingRect();
    QCOMPARE(lineBox.height(), 0.01);
    QCOMPARE(lineBox.width(), 10.0);

    auto* other = new TestElement(TYPE_RECT, &floor);
    other->setRect(20, 20, 5, 5);
    auto* gone = new TestElement(TYPE_RECT, &floor);
    gone->setRect(-100, -100, 1, 1);
    gone->setOnlyDeleted(true);
    // The line reaches from (0, 5) to (10, 5) and the rectangle from (20, 20) to (25, 25), so the
    // union runs from (0, 5) to (25, 25). The deleted element at (-100, -100) would have moved the
    // top left corner. With a height of 20 no extra thickness is added.
    QCOMPARE(floor.getBoundingRect(), QRectF(QPointF(0, 5), QPointF(25, 25)));
}

void TestCTipoLucRec::visibleIn3D()
{
    auto* a = new CTipoLucRec;
    auto* b = new CTipoLucRec;
    for (CTipoLucRec* f : {a, b}) {
        f->setMyDocument(m_window);
        m_window->mainHdl.append(f);
    }
    // The active floor is given by its place in mainHdl, so 1 means b. Its 3D flag is switched off
    // next, which keeps the two rules apart.
    m_window->pnAtt = 1;
    b->setLcVis3D(false);
    QVERIFY(a->pianoVisibileSu3D());
    QVERIFY(!b->pianoVisibileSu3D());

    // With this option on, being the active floor is what counts. The answers swap: a is hidden in
    // spite of its flag, and b is shown although its own flag is false.
    m_window->gPOF.visSoloPnAtt3D = true;
    QVERIFY(!a->pianoVisibileSu3D());
    QVERIFY(b->pianoVisibileSu3D());

    // The list is emptied before the floors are deleted, so the shared document is not left with
    // pointers to freed items, and the active index goes back to 0 for the tests that follow.
    m_window->mainHdl.clear();
    m_window->pnAtt = 0;
    delete a;
    delete b;
}

void TestCTipoLucRec::visibleChildren()
{
    CTipoLucRec floor;
    auto* shown = new TestElement(TYPE_SEGMENTI, &floor);
    auto* hidden = new TestElement(TYPE_SEGMENTI, &floor);
    hidden->setVisible(false);
    floor.setVisibile(false);

    // The floor is hidden by now, yet the child that was not hidden itself is still expected in
    // the list. Hiding a sheet must not make its children look as if each had been switched off.
    QCOMPARE(floor.visibileChildItems(), QList<QGraphicsItem*>({shown}));
    QVERIFY(!floor.visibile());
    QVERIFY(!floor.isVisible());
}

void TestCTipoLucRec::mouseOnTheSheet()
{
    CTipoLucRec floor;
    auto* free = new TestElement(TYPE_OGGETTI, &floor);
    // Placed two levels down, under an element rather than the floor, to check that
    // acceptMouseLayer goes into the children of elements too.
    auto* part = new TestElement(TYPE_SEGMENTI, free);
    auto* locked = new TestElement(TYPE_SEGMENTI, &floor);
    locked->setBloccato(true);
    auto* gone = new TestElement(TYPE_OGGETTI, &floor);
    gone->setOnlyDeleted(true);
    auto* partOfGone = new TestElement(TYPE_SEGMENTI, gone);

    floor.acceptMouseLayer(true);
    for (QGraphicsItem* item : QList<QGraphicsItem*>{free, part, locked}) {
        QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(item->acceptedMouseButtons() & Qt::LeftButton);
        QVERIFY(item->acceptedMouseButtons() & Qt::RightButton);
    }
    QVERIFY(free->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(part->flags() & QGraphicsItem::ItemIsMovable);
    // A locked element can still be picked and clicked, but not moved.
    QVERIFY(!(locked->flags() & QGraphicsItem::ItemIsMovable));
    // The children of a deleted element are left as they were.
    QVERIFY(!(partOfGone->flags() & QGraphicsItem::ItemIsSelectable));

    // Switching off takes everything away, from the locked element as well: no selection, no
    // moving and no mouse buttons.
    floor.acceptMouseLayer(false);
    for (QGraphicsItem* item : QList<QGraphicsItem*>{free, part, locked}) {
        QVERIFY(!(item->flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(!(item->flags() & QGraphicsItem::ItemIsMovable));
        QCOMPARE(item->acceptedMouseButtons(), Qt::NoButton);
    }
}

void TestCTipoLucRec::blockRoundTrip()
{
    CTipoLucRec block;
    block.setMyDocument(m_window);
    block.setNomeLuc(QStringLiteral("Blocco"));
    auto* first = new TestElement(TYPE_SEGMENTI, &block);
    first->setRect(0, 0, 10, 0);
    // The lock is part of the common record, so finding it again after the read shows that the
    // child's whole record was taken and not just its rectangle.
    first->setBloccato(true);
    auto* nested = new CTipoLucRec(&block);
    nested->setNomeLuc(QStringLiteral("Interno"));
    auto* inner = new TestElement(TYPE_SEGMENTI, nested);
    inner->setRect(1, 1, 2, 2);
    auto* deleted = new TestElement(TYPE_SEGMENTI, &block);
    deleted->setOnlyDeleted(true);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // Writes the sheet followed by its children, with nested sheets going through the same
        // steps. The deleted segment is expected not to come back: a single segment is found under
        // the block after the read.
        block.serializeDaDXF(out);
        out << qint32(0x5eed);
    }

    CTipoLucRec back;
    back.setMyDocument(m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    QVERIFY(back.deserializeDaDXF(in));
    qint32 sentinel = 0;
    in >> sentinel;
    QCOMPARE(sentinel, qint32(0x5eed));

    QCOMPARE(back.getNomeLuc(), QStringLiteral("Blocco"));
    const QList<TestElement*> segments = testChildren(&back);
    QCOMPARE(segments.size(), 1);
    QCOMPARE(segments.at(0)->rect(), QRectF(0, 0, 10, 0));
    QVERIFY(segments.at(0)->bloccato());
    // A child read from a block must know the document of the sheet that reads it. The same is
    // checked for the nested sheet.
    QCOMPARE(segments.at(0)->myDocument(), m_window);
    const QList<CTipoLucRec*> sheets = sheetChildren(&back);
    QCOMPARE(sheets.size(), 1);
    QCOMPARE(sheets.at(0)->getNomeLuc(), QStringLiteral("Interno"));
    QCOMPARE(sheets.at(0)->myDocument(), m_window);
    const QList<TestElement*> innerBack = testChildren(sheets.at(0));
    QCOMPARE(innerBack.size(), 1);
    QCOMPARE(innerBack.at(0)->rect(), QRectF(1, 1, 2, 2));
}

void TestCTipoLucRec::blockWithUnreadableKindStops_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("insideNested");
    QTest::newRow("point cloud") << TYPE_CLOUD << false;
    QTest::newRow("point cloud in a nested container") << TYPE_CLOUD << true;
}

void TestCTipoLucRec::blockWithUnreadableKindStops()
{
    QFETCH(int, code);
    QFETCH(bool, insideNested);
    // The kind stands for one this build cannot read, whether it is built or not.
    const ElementKinds::Reader reader = ElementKinds::replaceReader(QGraphicsItem::UserType + code, nullptr);
    // A failed check returns from the test at once, so the reader is put back by a guard and not
    // by a last line. Otherwise the kind would stay unreadable for the tests after this one.
    const auto readerBack = qScopeGuard([&] { ElementKinds::replaceReader(QGraphicsItem::UserType + code, reader); });
    QVERIFY(!ElementKinds::canRead(QGraphicsItem::UserType + code));

    CTipoLucRec block;
    block.setMyDocument(m_window);
    new CTipoLucRec(&block);
    // In the nested row the unreadable child goes into a second container. That container is
    // expected to be dropped together with its content, which is why one nested sheet is counted
    // in both rows.
    auto* holder = insideNested ? new CTipoLucRec(&block) : &block;
    new TestElement(code, holder);
    // What follows the unreadable child must not be taken for elements.
    auto* after = new TestElement(TYPE_SEGMENTI, &block);
    after->setRect(3, 3, 3, 3);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        block.serializeDaDXF(out);
    }

    CTipoLucRec back;
    back.setMyDocument(m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    // The block tells its reason to the read, never to the user mid-read.
    MessageRecord record;
    QVERIFY(!back.deserializeDaDXF(in));
    QVERIFY(record.messages.isEmpty());
    QCOMPARE(record.dialogs(), 0);
    const QString why = StreamIO::lastReadError(in);
    // The space after the number closes it: a message about kind 41 would not pass for one about
    // kind 4.
    QVERIFY2(why.startsWith(QStringLiteral("Il blocco contiene un elemento di tipo %1 ").arg(code)),
             qPrintable(why));
    QVERIFY(why.contains(QStringLiteral("interrotta")));
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);

    // Only the first nested container was read; nothing after the failure.
    QCOMPARE(sheetChildren(&back).size(), 1);
    QVERIFY(testChildren(&back).isEmpty());
    QVERIFY(testChildren(sheetChildren(&back).at(0)).isEmpty());

    // A stream already failed is not read on, and its reason stays the first.
    CTipoLucRec again;
    // QDataStream keeps a failed status until it is reset, so the second call starts on a stream
    // already marked corrupt. It must fail without replacing the reason kept for that stream.
    QVERIFY(!again.deserializeDaDXF(in));
    QCOMPARE(StreamIO::lastReadError(in), why);
}

void TestCTipoLucRec::blockVisibility()
{
    CTipoLucRec block;
    block.setMyDocument(m_window);
    block.setVisible(false);
    // The plan flag is set opposite to the item's visibility, so that after the read it is clear
    // which of the two was written.
    block.setLcVis(true);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        block.serializeDaDXF(out);
    }
    CTipoLucRec back;
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    QVERIFY(back.deserializeDaDXF(in));
    // The item's visibility at writing becomes the plan flag; the sheet's
    // own flag then decides what is shown.
    QVERIFY(!back.getLcVis());
    QVERIFY(back.visibile());
    QVERIFY(back.isVisible());
}

void TestCTipoLucRec::copyAndClone()
{
    CTipoLucRec floor;
    floor.setMyDocument(m_window);
    floor.setNomeLuc(QStringLiteral("Piano 1"));
    floor.setFlag(QGraphicsItem::ItemIsSelectable);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // Puts the type word in front of the ordinary floor record. The word has to be read first,
        // to choose the class, and the rest is then taken by the usual operator.
        floor.copia(out);
    }
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 typeWord = 0;
    in >> typeWord;
    QCOMPARE(typeWord, qint32(QGraphicsItem::UserType + TYPE_PIANI));
    CTipoLucRec back;
    in >> back;
    QVERIFY(in.atEnd());
    QCOMPARE(back.getNomeLuc(), QStringLiteral("Piano 1"));

    // The child is added just before the clone, so that there is something for newclone to leave
    // out. Unlike the record copy above, the clone takes the document and the flags but neither
    // children nor name.
    new TestElement(TYPE_SEGMENTI, &floor);
    CTipiElementi* copy = floor.newclone();
    auto* sheet = dynamic_cast<CTipoLucRec*>(copy);
    QVERIFY(sheet);
    QCOMPARE(sheet->myDocument(), m_window);
    QCOMPARE(sheet->flags(), floor.flags());
    QVERIFY(sheet->childItems().isEmpty());
    QCOMPARE(sheet->getNomeLuc(), QString());
    delete sheet;
}

void TestCTipoLucRec::freedOutsideScene()
{
    auto* floor = new CTipoLucRec;
    QPointer<CTipiElementi> child(new TestElement(TYPE_SEGMENTI, floor));
    // With no scene to hold them, the floor's children are not destroyed on the spot. They are
    // expected to be detached first and freed later through a deferred delete, so a pointer to one
    // stays usable until events are handled.
    delete floor;
    QVERIFY(child);
    QVERIFY(!dynamic_cast<QGraphicsItem*>(child.data())->parentItem());
    // Deferred deletes normally wait for an event loop. Naming the event type makes Qt carry them
    // out here, with no loop running in the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!child);
}

void TestCTipoLucRec::childPlacedOnItsFloor_data()
{
    QTest::addColumn<QString>("madeUnder");
    QTest::addColumn<bool>("floorTakesInput");
    QTest::addColumn<bool>("tellsMoves");
    // Three places to be made under, two floor states and two notification settings give 3 x 2 x 2
    // = 12 rows.
    for (const QString& under : {QStringLiteral("floor"), QStringLiteral("other"), QStringLiteral("none")}) {
        for (const bool input : {true, false}) {
            for (const bool tells : {true, false}) {
                QTest::addRow("made under %s, floor %s, %s", qPrintable(under), input ? "active" : "inactive",
                              tells ? "telling its moves" : "quiet")
                    << under << input << tells;
            }
        }
    }
}

// An element given to its floor, made under it as a reader makes it or
// under something else, hangs from the floor with the flags it had, less
// the input an inactive floor takes from its elements.
void TestCTipoLucRec::childPlacedOnItsFloor()
{
    QFETCH(QString, madeUnder);
    QFETCH(bool, floorTakesInput);
    QFETCH(bool, tellsMoves);
    CTipoLucRec* floor = addTestFloor(m_window);
    CTipoLucRec* other = addTestFloor(m_window);
    floor->setEnabled(floorTakesInput);
    QGraphicsItem* parent =
        madeUnder == QLatin1String("floor") ? floor : madeUnder == QLatin1String("other") ? other : nullptr;
    auto* child = new TestElement(TYPE_SEGMENTI, parent);
    child->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    // With this flag off, Qt does not report position changes to the item, so placing the element
    // must not depend on that report. The flag also has to come out as it went in.
    child->setFlag(QGraphicsItem::ItemSendsGeometryChanges, tellsMoves);
    // The flags and buttons are noted before the move, since reparentChild is what may change
    // them.
    const QGraphicsItem::GraphicsItemFlags before = child->flags();
    const Qt::MouseButtons buttons = child->acceptedMouseButtons();
    CTipoLucRec::reparentChild(child, floor);
    QCOMPARE(child->parentItem(), static_cast<QGraphicsItem*>(floor));
    QGraphicsItem::GraphicsItemFlags expected = before;
    if (!floorTakesInput)
        expected &= ~(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    QCOMPARE(int(child->flags()), int(expected));
    QCOMPARE(child->acceptedMouseButtons(), floorTakesInput ? buttons : Qt::MouseButtons(Qt::NoButton));
    QVERIFY(testChildren(floor).contains(child));
    // An element made under the other floor must leave it. Being listed by both would mean that
    // its old parent was never let go.
    QVERIFY(!testChildren(other).contains(child));
    delete child;
}

VELTOCAD_TEST_MAIN(TestCTipoLucRec)
#include "tst_ctipolucrec.moc"
