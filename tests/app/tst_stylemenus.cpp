// The style lists of the window after start-up: opened by mouse they show
// pictures, the closed boxes show the current style, the material boxes
// follow the library; and the print layouts follow the floor list.
#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalSpy>

#include "core/globaliunit.h"
#include "elements/ctipolucrec.h"
#include "mainwindow.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"
#include "styles/ctipomateriale.h"
#include "styles/materialicombobox.h"
#include "materialboxes.h"
#include "testenvironment.h"

namespace {

// Counts the pixels of an area that are darker than grey 160. qGray ignores alpha, so a
// transparent black pixel counts as ink too; the image has to be painted on an opaque ground
// first.
int inked(const QImage& image, const QRect& area)
{
    int n = 0;
    // QImage::pixel must not be asked outside the image. An area that misses it altogether gives
    // an empty rectangle, the loops don't run and the result is 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    return n;
}

// Renders the closed box off screen at its own size, so that a position in the image is the same
// position in the widget.
QImage face(QComboBox* box)
{
    QImage image(box->size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without the white ground leftover memory could count as
    // ink.
    image.fill(Qt::white);
    box->render(&image);
    return image;
}

} // namespace

// One window serves all the test functions, so those that swap its lists for their own put the old
// ones back.
class TestStyleMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void openedLists_data();
    void openedLists();
    void endMarkerRowSix_data();
    void endMarkerRowSix();
    void materialRows_data();
    void materialRows();
    void setMaterialeIndexTellsNoOne();
    void layoutFloors_data();
    void layoutFloors();

private:
    MainWindow* m_window = nullptr;
};

void TestStyleMenus::initTestCase()
{
    m_window = new MainWindow;
    m_window->resize(1400, 900);
    m_window->show();
}

void TestStyleMenus::cleanupTestCase()
{
    delete m_window;
}

void TestStyleMenus::openedLists_data()
{
    QTest::addColumn<QString>("name");
    // The first row that has to show a picture, and also the row chosen for the look at the closed
    // box.
    QTest::addColumn<int>("firstPictured");
    QTest::newRow("line types") << "tipilinea" << 0;
    QTest::newRow("thicknesses") << "spessori" << 0;
    QTest::newRow("wall thicknesses") << "comboBox_spessoreMuro" << 0;
    QTest::newRow("markers") << "markercomboBox" << 0;
    // Row 0, "Nessuno", is its text only.
    QTest::newRow("segment starts") << "comboBox_terminatore1" << 1;
    QTest::newRow("segment ends") << "comboBox_terminatore2" << 1;
    QTest::newRow("materials") << "materiali" << 0;
    QTest::newRow("wall outside material") << "comboBox_materialeMuroEsterno" << 0;
}

// Clicked, the list drops down and every row shows a picture, rows
// without any text included.
void TestStyleMenus::openedLists()
{
    QFETCH(QString, name);
    QFETCH(int, firstPictured);
    auto* box = m_window->findChild<QComboBox*>(name);
    QVERIFY(box);
    // Makes firstPictured a real row: the loop has something to look at and setCurrentIndex below
    // gets a valid index.
    QVERIFY(box->count() > firstPictured);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QAbstractItemView* view = box->view();
    QVERIFY(view->isVisible());
    // The viewport is grabbed, not the whole view, because visualRect answers in viewport
    // coordinates.
    const QImage shown = view->viewport()->grab().toImage();
    const int rows = std::min(box->count(), 7);
    for (int row = firstPictured; row < rows; ++row) {
        const QRect item = view->visualRect(box->model()->index(row, 0));
        // A row cut off by the lower edge would show only part of its picture. bottom() is
        // inclusive: with rows 20 high in a height of 100, row 4 ends at 99 and is checked, row 5
        // ends at 119 and ends the loop.
        if (item.bottom() >= shown.height())
            break;
        QVERIFY2(inked(shown, item) > 8, qPrintable(QStringLiteral("row %1").arg(row)));
    }
    box->hidePopup();
    QVERIFY(!view->isVisible());
    // Closed, the box shows its current row's picture too.
    box->setCurrentIndex(firstPictured);
    const QImage closed = face(box);
    // Leaves out 4 pixels at the left, top and bottom and 26 at the right, where the frame and the
    // drop-down arrow would count as ink. In a box 120 wide the columns 4 to 93 are counted.
    QVERIFY(inked(closed, QRect(4, 4, closed.width() - 30, closed.height() - 8)) > 8);
}

void TestStyleMenus::endMarkerRowSix_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("segment starts") << "comboBox_terminatore1";
    QTest::newRow("segment ends") << "comboBox_terminatore2";
}

// Row 6 stands for the cross, kept on row 5: its face and its list row
// show the cross, whose upright arm the marker list holds on its row 5 too.
void TestStyleMenus::endMarkerRowSix()
{
    QFETCH(QString, name);
    auto* box = m_window->findChild<QComboBox*>(name);
    auto* markers = m_window->findChild<QComboBox*>("markercomboBox");
    QVERIFY(box && markers);
    QCOMPARE(box->count(), 7);
    QCOMPARE(box->itemText(0), QStringLiteral("Nessuno"));
    QCOMPARE(box->itemData(5, Qt::UserRole).toInt(), int(croce));
    QCOMPARE(markers->itemData(5, Qt::UserRole).toInt(), int(croce));
    // toInt on missing data gives 0 without complaint, so the row is asked for validity and not
    // for a number.
    QVERIFY(!box->itemData(6, Qt::UserRole).isValid());
    box->setCurrentIndex(6);
    const QImage closed = face(box);
    // The arms are probed 8 pixels to each side and 5 up and down, measured from the middle of the
    // whole box, arrow included.
    const QPoint centre(closed.width() / 2, closed.height() / 2);
    // Both arms of the cross: left and right of the centre, above and below.
    for (const QPoint& arm : {QPoint(-8, 0), QPoint(8, 0), QPoint(0, -5), QPoint(0, 5)})
        QVERIFY(qGray(closed.pixel(centre + arm)) < 160);
    box->setCurrentIndex(0);
}

void TestStyleMenus::materialRows_data()
{
    QTest::addColumn<int>("rows");
    // The count includes slot 0, so this case adds no material and checks the library as it
    // stands.
    QTest::newRow("start-up library") << 2;
    QTest::newRow("forty slots") << 40;
}

// One row per slot in each of the eighteen boxes, row 0 "Nessuno".
void TestStyleMenus::materialRows()
{
    QFETCH(int, rows);
    // A copy of the pointers, which stays at two entries while the window's list grows.
    const QVector<CTipoMateriale*> before = m_window->materiale;
    QCOMPARE(before.size(), 2);
    QCOMPARE(before.at(0), nullptr);
    // Parent of the added materials: they die with it at the end of the function, after the
    // window's list and boxes have let go of them.
    QObject owner;
    while (m_window->materiale.size() < rows) {
        auto* m = new CTipoMateriale(&owner);
        // The size before the append is the slot the material gets: the first is "Materiale 2" in
        // slot 2, the last of forty "Materiale 39" in slot 39.
        m->nomeMateriale = QStringLiteral("Materiale %1").arg(m_window->materiale.size());
        m_window->materiale.append(m);
    }
    m_window->aggiornaMenuMateriali();
    for (const QString& name : materialBoxes()) {
        auto* box = m_window->findChild<QComboBox*>(name);
        QVERIFY2(box, qPrintable(name));
        QCOMPARE(box->count(), rows);
        QCOMPARE(box->itemText(0), QStringLiteral("Nessuno"));
        QCOMPARE(box->itemText(1), before.at(1)->nomeMateriale);
        QCOMPARE(box->itemText(rows - 1), m_window->materiale.last()->nomeMateriale);
        QVERIFY(!box->itemData(0, Qt::DecorationRole).isValid());
        // With two rows this is the same row 1 whose name was compared above; with forty it is the
        // last one added.
        QVERIFY(box->itemData(rows - 1, Qt::DecorationRole).canConvert<QBrush>());
    }
    m_window->materiale = before;
    // The boxes are filled again from the restored list, since changing the list alone is not what
    // updates them here.
    m_window->aggiornaMenuMateriali();
}

void TestStyleMenus::setMaterialeIndexTellsNoOne()
{
    auto* box = m_window->findChild<MaterialiComboBox*>("materiali");
    QVERIFY(box);
    box->setCurrentIndex(0);
    // Connected after the move to row 0, so that move can't be counted.
    QSignalSpy changed(box, QOverload<int>::of(&QComboBox::currentIndexChanged));
    box->setMaterialeIndex(m_window->materiale.at(1), m_window);
    QCOMPARE(box->currentIndex(), 1);
    // A material that isn't in the library has no row of its own; the box has to fall back to row
    // 0.
    CTipoMateriale stranger;
    box->setMaterialeIndex(&stranger, m_window);
    QCOMPARE(box->currentIndex(), 0);
    // The index went from 0 to 1 and back to 0, and neither move was announced.
    QCOMPARE(changed.count(), 0);
    QVERIFY(!box->signalsBlocked());
    // An ordinary move must be announced again. It also proves that the spy was listening, without
    // which the count of 0 above would mean nothing.
    box->setCurrentIndex(1);
    QCOMPARE(changed.count(), 1);
    box->setCurrentIndex(0);
}

void TestStyleMenus::layoutFloors_data()
{
    // One inner list per layout, one number per entry, in the order the entries are placed.
    QTest::addColumn<QVector<QVector<int>>>("placed");
    QTest::addColumn<QVector<int>>("removed");
    QTest::addColumn<QVector<QVector<int>>>("keptFloors");
    // Positions in the shortened floor list, not the numbers of the floors.
    QTest::addColumn<QVector<QVector<int>>>("indexes");
    // Four floors 0 to 3; the entries name floors by that number.
    QTest::newRow("nothing removed") << QVector<QVector<int>>{{3, 0}} << QVector<int>{}
                                     << QVector<QVector<int>>{{3, 0}} << QVector<QVector<int>>{{3, 0}};
    // Without floor 1 the list is 0, 2, 3, so floor 2 moves to index 1 and floor 3 to index 2.
    QTest::newRow("a floor in the middle")
        << QVector<QVector<int>>{{0, 1, 2, 3}} << QVector<int>{1} << QVector<QVector<int>>{{0, 2, 3}}
        << QVector<QVector<int>>{{0, 1, 2}};
    // The first layout loses both entries but stays as an empty layout; in the second, floor 3
    // moves to index 1.
    QTest::newRow("all floors of a layout")
        << QVector<QVector<int>>{{1, 2}, {0, 3}} << QVector<int>{1, 2} << QVector<QVector<int>>{{}, {0, 3}}
        << QVector<QVector<int>>{{}, {0, 1}};
    // Floor 2 moves to index 1, and both of its entries have to follow.
    QTest::newRow("a floor placed twice, the first floor gone")
        << QVector<QVector<int>>{{2, 0, 2}} << QVector<int>{0} << QVector<QVector<int>>{{2, 2}}
        << QVector<QVector<int>>{{1, 1}};
}

// Entries of floors that left go; the later ones take their new index.
void TestStyleMenus::layoutFloors()
{
    QFETCH(QVector<QVector<int>>, placed);
    QFETCH(QVector<int>, removed);
    QFETCH(QVector<QVector<int>>, keptFloors);
    QFETCH(QVector<QVector<int>>, indexes);
    const QList<CTipoLucRec*> floorsBefore = m_window->mainHdl;
    const QVector<TipoLayout*> layoutsBefore = m_window->layoutList;
    // Owns the layouts and entries. An entry deleted earlier takes itself off its parent's list,
    // so it isn't deleted twice. The floors have no parent here and are deleted at the end.
    QObject owner;
    QVector<CTipoLucRec*> floors;
    for (int i = 0; i < 4; ++i)
        floors.append(new CTipoLucRec);
    QVector<TipoLayout*> layouts;
    for (const QVector<int>& sheet : placed) {
        auto* layout = new TipoLayout(&owner);
        for (int f : sheet) {
            auto* entry = new TipoLayoutPiano(&owner);
            entry->piano = floors.at(f);
            // Starts as the position in the full list, which is out of date as soon as an earlier
            // floor goes.
            entry->indexPiano = f;
            layout->layoutPiano.append(entry);
        }
        layouts.append(layout);
    }
    QList<CTipoLucRec*> kept;
    for (int i = 0; i < floors.size(); ++i) {
        if (!removed.contains(i))
            kept.append(floors.at(i));
    }
    m_window->mainHdl = kept;
    m_window->layoutList = layouts;
    // Runs only once both lists are swapped, because the entries are matched against the floors
    // still in the window.
    m_window->aggiornaMenuPiani();
    // Put back before the comparisons: a failing QCOMPARE returns at once and would leave the
    // window with the test's floors.
    m_window->mainHdl = floorsBefore;
    m_window->layoutList = layoutsBefore;
    for (int l = 0; l < layouts.size(); ++l) {
        QVector<int> gotFloors, gotIndexes;
        for (const TipoLayoutPiano* entry : qAsConst(layouts.at(l)->layoutPiano)) {
            // Turns the pointer back into the floor's number in the full list, which is how the
            // data rows name it.
            gotFloors.append(floors.indexOf(entry->piano));
            gotIndexes.append(entry->indexPiano);
        }
        QCOMPARE(gotFloors, keptFloors.at(l));
        QCOMPARE(gotIndexes, indexes.at(l));
    }
    qDeleteAll(floors);
}

VELTOCAD_TEST_MAIN(TestStyleMenus)
#include "tst_stylemenus.moc"
