// The fill of a selection as one undo step: polygons, circles, walls and
// the polygons inside objects get their own fill back, or none, on undo.
#include <QUndoStack>

#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "undorecord.h"

class TestFillArea : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void undoGivesEachItsFill_data();
    void undoGivesEachItsFill();
    void emptySelectionPushesNothing();

private:
    // One fixture serves every test: init() and cleanup() bracket each data row with begin() and
    // end(), so m_w and m_floor are borrowed and not deleted here.
    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestFillArea::init()
{
    m_w = m_fixture.window();
    m_floor = m_fixture.begin();
    m_w->selezionaTutto = true;
    // Emptied so that the counts checked later, 1 after a fill and 0 after none, come from the
    // test's own step.
    m_w->getUndoStack()->clear();
}

void TestFillArea::cleanup()
{
    m_fixture.end();
}

void TestFillArea::undoGivesEachItsFill_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("newKind");
    // A filled row starts from hatch index 0, so index 1 is a real change.
    QTest::addColumn<int>("newIndex");
    QTest::newRow("none to a hatch") << false << int(diagonali) << 1;
    QTest::newRow("a hatch to a bitmap") << true << int(bitmap) << 1;
    QTest::newRow("a hatch to none") << true << int(undefined) << 0;
}

void TestFillArea::undoGivesEachItsFill()
{
    QFETCH(bool, filled);
    QFETCH(int, newKind);
    QFETCH(int, newIndex);
    // The rows use index 1 of either list, so both need at least two entries.
    QVERIFY(m_w->diagonaleFill.size() > 1 && m_w->bitmapFill.size() > 1);

    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 0, 400, 0));
    auto* polygon = new CTipoSolSpezRec(
        QPolygonF({QPointF(0, 100), QPointF(200, 100), QPointF(200, 300), QPointF(0, 300)}), m_floor);
    polygon->setMyDocument(m_w);
    auto* object = new CTipoObjRec(m_floor, m_w);
    // A child of the object, left out of items: it is not selected itself, so its changed fill
    // shows that the command reaches inside a selected object.
    auto* inner =
        new CTipoSolSpezRec(QPolygonF({QPointF(500, 0), QPointF(600, 0), QPointF(600, 100)}), object);
    inner->setMyDocument(m_w);
    auto* circle = new CTipoEllisseRec(QRectF(700, 0, 80, 50), m_floor);
    circle->setMyDocument(m_w);
    auto* segment = new CTipoSegRec(QLineF(0, 500, 100, 500), m_floor, m_w);
    const QList<QGraphicsItem*> items = {wall, polygon, object, circle, segment};
    if (filled) {
        circle->setIndexFill(0, diagonali);
        wall->setIndexFill(0, diagonali);
        polygon->setIndexFill(0, diagonali);
        inner->setIndexFill(0, diagonali);
    }
    for (QGraphicsItem* item : items) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
    // Without this, an item that refused selection would look like one the fill had skipped.
    QCOMPARE(m_w->scene()->selectedItems().size(), items.size());
    // Bytes of wall, polygon, inner, circle and segment in that order, read afresh at each call;
    // the indices used further on depend on it.
    auto records = [&] {
        QList<QByteArray> r;
        for (CTipiElementi* element :
             {static_cast<CTipiElementi*>(wall), static_cast<CTipiElementi*>(polygon),
              static_cast<CTipiElementi*>(inner), static_cast<CTipiElementi*>(circle),
              static_cast<CTipiElementi*>(segment)})
            r << elementBytes(element);
        return r;
    };
    const QList<QByteArray> before = records();

    m_w->changeFillAreaSelection(newIndex, typefill(newKind));
    QUndoStack* stack = m_w->getUndoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("Riempimento"));
    for (CTipiElementi* element : {static_cast<CTipiElementi*>(wall), static_cast<CTipiElementi*>(polygon),
                                   static_cast<CTipiElementi*>(inner), static_cast<CTipiElementi*>(circle)})
        QCOMPARE(element->fill() != nullptr, newKind != undefined);
    const QList<QByteArray> after = records();
    // Entries 0 to 3 take a fill and must differ; entry 4, the segment, was selected too but has
    // to stay as it was.
    for (int i = 0; i < 4; ++i)
        QVERIFY(after[i] != before[i]);
    QCOMPARE(after[4], before[4]);

    // Whole records are compared, not just fill(), so a side effect on another stored value would
    // show. The second undo checks that redo kept the old fills restorable.
    stack->undo();
    QCOMPARE(records(), before);
    stack->redo();
    QCOMPARE(records(), after);
    stack->undo();
    QCOMPARE(records(), before);
}

void TestFillArea::emptySelectionPushesNothing()
{
    // An empty step would leave the user an undo that changes nothing.
    m_w->scene()->clearSelection();
    m_w->changeFillAreaSelection(1, bitmap);
    QCOMPARE(m_w->getUndoStack()->count(), 0);
}

VELTOCAD_TEST_MAIN(TestFillArea)
#include "tst_fillarea.moc"
