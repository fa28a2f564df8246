// The object page on the plan view: objects picked with the pointer show
// their values, several show blank fields, none shows "predefinito"; sizes
// typed into the page are undo steps, bad ones are refused with a message;
// the elevation changes the objects at once. Selecting lifts an object
// above the rest, a nested object cannot be picked, and only a drag moves
// the rest of the selection along.
#include "elements/ctipoobjrec.h"

#include <QLineEdit>
#include <QListWidget>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "messagerecord.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"
#include "typedfield.h"

namespace {

// Corners 0 and 1 of the mapped bounding rectangle are the ends of its top edge, so this is the
// width as it stands in the scene. Being measured between points, it includes the object's scaling
// and stays right if the object is turned.
qreal base(const CTipoObjRec* o)
{
    const QPolygonF p = o->mapToScene(o->boundingRect());
    return QLineF(p.at(0), p.at(1)).length();
}

// Corners 1 and 2 are the ends of the right-hand edge, which gives the other plan size. A 100 by
// 50 object measures 100 in base() and 50 here.
qreal length(const CTipoObjRec* o)
{
    const QPolygonF p = o->mapToScene(o->boundingRect());
    return QLineF(p.at(1), p.at(2)).length();
}

} // namespace

// One main window serves the whole run, while init() and cleanup() give each test its own floor.
// Whatever a test adds to the window itself, such as materials, stays there for the tests after
// it.
class TestObjectPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void pageShowsThePickedObject_data();
    void pageShowsThePickedObject();
    void linkedBaseIsOneStep();
    void sizeUndoneIsExact_data();
    void sizeUndoneIsExact();
    void materialsListedByName();
    void badSizeRefused_data();
    void badSizeRefused();
    void elevationMarksTheDocument();
    void nestedObjectNotPicked();
    void liftedWhileSelected();
    void onlyADragMovesTheOthers();

private:
    // A rectangle of segments grouped into an object.
    CTipoObjRec* makeObject(const QRectF& r);
    // Takes scene coordinates. With shift the pick adds to the selection; without it the pick
    // replaces what was selected.
    void click(QPointF p, bool shift = false);

    MainWindow* m_w = nullptr;
    // Replaced for each test by init(); a pointer to an element of an earlier test must not be
    // kept.
    CTipoLucRec* m_floor = nullptr;
};

void TestObjectPage::initTestCase()
{
    m_w = new MainWindow;
    // A failure here makes Qt Test skip the test functions, so they can rely on the view being set
    // up.
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestObjectPage::init()
{
    m_floor = addPointerTestFloor(m_w);
    // Cleared after the floor is added, so that the stack holds nothing from the setup when a test
    // starts to count steps.
    m_w->undoStack->clear();
}

void TestObjectPage::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
}

// The four edges run round the rectangle from its top-left corner, each starting where the one
// before ends. The result can be null, so callers check it before use. Tests pick the object by
// its outline, mostly at the top-left corner.
CTipoObjRec* TestObjectPage::makeObject(const QRectF& r)
{
    QList<QGraphicsItem*> items;
    items << new CTipoSegRec(QLineF(r.topLeft(), r.topRight()), m_floor, m_w)
          << new CTipoSegRec(QLineF(r.topRight(), r.bottomRight()), m_floor, m_w)
          << new CTipoSegRec(QLineF(r.bottomRight(), r.bottomLeft()), m_floor, m_w)
          << new CTipoSegRec(QLineF(r.bottomLeft(), r.topLeft()), m_floor, m_w);
    return CTipoObjRec::createObjFromList(m_w, items, m_floor, true);
}

void TestObjectPage::click(QPointF p, bool shift)
{
    const Qt::KeyboardModifiers mods = shift ? Qt::ShiftModifier : Qt::NoModifier;
    sendSceneMouse(m_w->scene(), QEvent::GraphicsSceneMousePress, p, Qt::LeftButton, Qt::LeftButton, mods);
    // At the release no button is held any more, but the left one is still named as the button
    // that changed, as Qt does for real mouse events.
    sendSceneMouse(m_w->scene(), QEvent::GraphicsSceneMouseRelease, p, Qt::NoButton, Qt::LeftButton, mods);
}

void TestObjectPage::pageShowsThePickedObject_data()
{
    // The number is both how many objects get clicked and how many items must then be selected.
    QTest::addColumn<int>("picked");
    QTest::newRow("one object among other elements") << 1;
    QTest::newRow("two objects") << 2;
    QTest::newRow("nothing") << 0;
}

void TestObjectPage::pageShowsThePickedObject()
{
    QFETCH(int, picked);
    CTipoObjRec* first = makeObject(QRectF(20, 20, 160, 80));
    CTipoObjRec* second = makeObject(QRectF(20, 150, 100, 60));
    QVERIFY(first && second);
    // Never clicked: it is the other element that must stay out of the selection and of the page.
    new CTipoSegRec(QLineF(250, 250, 350, 250), m_floor, m_w);
    Ui::MainWindow* ui = m_w->ui;
    // An empty spot, clear of both objects and the segment, so each row starts with nothing
    // selected.
    click(QPointF(400, 400));
    if (picked >= 1)
        click(QPointF(20, 20));
    // Shift keeps the first object selected while the second is added.
    if (picked == 2)
        click(QPointF(20, 150), true);
    // Counts items of the whole scene, so edges selected along with their object would make the
    // number too high.
    QCOMPARE(m_w->scene()->selectedItems().size(), picked);
    m_w->riempiPannello(kOggettoPanel);

    // Expected texts go through the window's own formatter, so the test does not depend on the
    // unit or the number of decimals.
    MyFormatter* f = m_w->FormatLunghezza();
    if (picked == 0) {
        // With nothing picked the page shows the defaults, in which the object is visible in 3D.
        QCOMPARE(ui->tiposelezione_oggetto->text(), QStringLiteral("predefinito"));
        QVERIFY(ui->checkBox_visible_3D->isChecked());
    } else if (picked == 1) {
        QCOMPARE(ui->tiposelezione_oggetto->text(), m_w->stSingola);
        QCOMPARE(ui->lineEditbase->text(), f->formatReal(160));
        QCOMPARE(ui->lineEditalunghezza->text(), f->formatReal(80));
        QCOMPARE(ui->lineEditquota->text(), f->formatReal(0));
        QCOMPARE(ui->CheckBoxCollegatiOggetto->isChecked(), first->collegati());
        // An object that was never turned stands at 270 on the dial, not at 0.
        QCOMPARE(ui->dial_Rotazione->value(), 270);
        // The position shown is the centre of the rectangle: 20 + 160 / 2 = 100 across and 20 + 80
        // / 2 = 60 down. Scene y grows downwards and the page counts upwards, hence -60 in the
        // next check.
        QCOMPARE(ui->xassolute->text(), m_w->FormatCoordinate()->formatReal(100));
        QCOMPARE(ui->yassolute->text(), m_w->FormatCoordinate()->formatReal(-60));
        QCOMPARE(ui->horizontalSliderTrasparenza->value(), 100);
    } else {
        QCOMPARE(ui->tiposelezione_oggetto->text(), m_w->stSelezione);
        // The sizes of the two objects differ, 160 by 80 against 100 by 60, and the page must show
        // neither of them.
        for (QLineEdit* field :
             {ui->lineEditbase, ui->lineEditalunghezza, ui->lineEditaltezza, ui->lineEditquota})
            QVERIFY(field->text().isEmpty());
        // Unlike the defaults with nothing picked, several objects leave this box unchecked.
        QVERIFY(!ui->checkBox_visible_3D->isChecked());
        QVERIFY(!ui->CheckBoxCollegatiOggetto->isChecked());
        QCOMPARE(ui->dial_Rotazione->value(), 270);
    }
}

void TestObjectPage::linkedBaseIsOneStep()
{
    CTipoObjRec* object = makeObject(QRectF(20, 20, 100, 50));
    QVERIFY(object);
    // Linked sizes keep their proportion: when one is typed, the other follows.
    object->setCollegati(true);
    click(QPointF(20, 20));
    QVERIFY(object->isSelected());
    m_w->riempiPannello(kOggettoPanel);
    // Read after the pick and the filling of the page, so the difference below is due to the typed
    // size alone.
    const int steps = m_w->undoStack->count();
    typeInto(m_w->ui->lineEditbase, m_w->FormatLunghezza()->formatReal(200), Qt::Key_Return);
    // Two sizes change but one step is pushed, so a single undo must bring both back.
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Base oggetto"));
    // From 100 to 200 is a factor of 2, which takes the length from 50 to 100. The sizes are
    // measured through the transform, so a small tolerance is allowed.
    QVERIFY(std::fabs(base(object) - 200) < 1e-6);
    QVERIFY(std::fabs(length(object) - 100) < 1e-6);
    // The page shows the length that came with the base.
    QCOMPARE(m_w->ui->lineEditalunghezza->text(), m_w->FormatLunghezza()->formatReal(100));
    m_w->undoStack->undo();
    QVERIFY(std::fabs(base(object) - 100) < 1e-6);
    QVERIFY(std::fabs(length(object) - 50) < 1e-6);
    m_w->undoStack->redo();
    QVERIFY(std::fabs(base(object) - 200) < 1e-6);
}

void TestObjectPage::sizeUndoneIsExact_data()
{
    // Holds the object name of the line edit, which findChild() looks up in the window.
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("linked");
    QTest::newRow("length") << "lineEditalunghezza" << false;
    QTest::newRow("base") << "lineEditbase" << false;
    // Here the base is scaled along with the length, so both factors have to be undone exactly.
    QTest::newRow("linked length") << "lineEditalunghezza" << true;
}

// Undo gives the object back the very transform it had, not the one its
// measured size scales back to.
void TestObjectPage::sizeUndoneIsExact()
{
    QFETCH(QString, field);
    QFETCH(bool, linked);
    CTipoObjRec* object = makeObject(QRectF(20, 20, 100, 50));
    QVERIFY(object);
    object->setCollegati(linked);
    click(QPointF(20, 20));
    QVERIFY(object->isSelected());
    m_w->riempiPannello(kOggettoPanel);
    const QTransform before = object->transform();
    auto* edit = m_w->findChild<QLineEdit*>(field);
    // A misspelt name in the data rows ends here and not in a null pointer below.
    QVERIFY(edit);
    // Sizes whose factors there and back multiply to a hair below 1.
    typeInto(edit, m_w->FormatLunghezza()->formatReal(47), Qt::Key_Return);
    // Without a real change the exact comparison after undo would pass without proving anything.
    QVERIFY(object->transform() != before);
    // Compared to the last bit: QCOMPARE of numbers allows rounding.
    const auto exact = [&] {
        const QTransform t = object->transform();
        return t.m11() == before.m11() && t.m12() == before.m12() && t.m21() == before.m21()
               && t.m22() == before.m22() && t.dx() == before.dx() && t.dy() == before.dy();
    };
    // Seventeen significant digits tell any two doubles apart, so the failure message shows even a
    // last-bit difference.
    const auto describe = [&] {
        const QTransform t = object->transform();
        return QStringLiteral("%1 %2 %3 %4").arg(t.m11(), 0, 'g', 17).arg(t.m22(), 0, 'g', 17)
            .arg(t.dx(), 0, 'g', 17).arg(t.dy(), 0, 'g', 17);
    };
    m_w->undoStack->undo();
    QVERIFY2(exact(), qPrintable(describe()));
    // A second round, since a redo could store a recomputed transform and spoil the next undo.
    m_w->undoStack->redo();
    m_w->undoStack->undo();
    QVERIFY2(exact(), qPrintable(describe()));
}

void TestObjectPage::materialsListedByName()
{
    // The list belongs to the shared window and may already be filled by an earlier test; index 2
    // needs at least three entries.
    while (m_w->materiale.size() < 3)
        m_w->materiale.append(new CTipoMateriale(m_w));
    CTipoMateriale* stone = m_w->materiale.at(2);
    stone->nomeMateriale = QStringLiteral("Pietra");
    auto* box = new CTipoRetRec(QRectF(20, 20, 50, 50), m_floor);
    // This constructor gets only the rectangle and the floor, so the document is set separately.
    box->setMyDocument(m_w);
    box->setTipo3D(prisma);
    box->setMateriale(stone);
    // A solid without a material gives no row.
    auto* bare = new CTipoRetRec(QRectF(100, 20, 50, 50), m_floor);
    bare->setMyDocument(m_w);
    bare->setTipo3D(prisma);
    CTipoObjRec* object = CTipoObjRec::createObjFromList(m_w, {box, bare}, m_floor, true);
    QVERIFY(object);
    click(QPointF(20, 20));
    QVERIFY(object->isSelected());
    m_w->riempiPannello(kOggettoPanel);
    QListWidget* list = m_w->ui->listWidget_materialioggetto;
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Pietra"));
    // The row carries the pointer to the material besides its name, so the entry leads back to the
    // very material of the solid.
    QCOMPARE(list->item(0)->data(Qt::UserRole).value<void*>(), static_cast<void*>(stone));
}

void TestObjectPage::badSizeRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // The value lies below the smallest size accepted, 0.01, though it is a valid positive number.
    QTest::newRow("base under 0.01") << "lineEditbase"
                                     << "0.001";
    QTest::newRow("length under 0.01") << "lineEditalunghezza"
                                       << "0.001";
    QTest::newRow("height under 0.01") << "lineEditaltezza"
                                       << "0.001";
    QTest::newRow("letters") << "lineEditbase"
                             << "abc";
}

void TestObjectPage::badSizeRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    CTipoObjRec* object = makeObject(QRectF(20, 20, 100, 50));
    QVERIFY(object);
    click(QPointF(20, 20));
    QVERIFY(object->isSelected());
    const QTransform before = object->transform();
    const qreal height = object->altezza();
    const int steps = m_w->undoStack->count();
    // Has to exist before the typing, so that the refusal is recorded in it.
    MessageRecord record;
    auto* edit = m_w->findChild<QLineEdit*>(field);
    // The raw text is typed, not a formatted number, since letters must reach the field too.
    typeInto(edit, text, Qt::Key_Return);
    QVERIFY(!record.messages.isEmpty());
    // The refused text stays; leaving the field would tell it again.
    edit->setModified(false);
    edit->clearFocus();
    QCOMPARE(m_w->undoStack->count(), steps);
    QCOMPARE(object->transform(), before);
    // The height is compared on its own, because a plan transform does not show it.
    QCOMPARE(object->altezza(), height);
}

void TestObjectPage::elevationMarksTheDocument()
{
    CTipoObjRec* a = makeObject(QRectF(20, 20, 100, 50));
    CTipoObjRec* b = makeObject(QRectF(20, 150, 100, 50));
    QVERIFY(a && b);
    click(QPointF(20, 20));
    click(QPointF(20, 150), true);
    QCOMPARE(m_w->scene()->selectedItems().size(), 2);
    // Lowered after the picks, so that only the typed elevation can raise it again.
    m_w->setWindowModified(false);
    const int steps = m_w->undoStack->count();
    typeInto(m_w->ui->lineEditquota, m_w->FormatLunghezza()->formatReal(50), Qt::Key_Return);
    QCOMPARE(a->quotaElemento(), 50.0);
    QCOMPARE(b->quotaElemento(), 50.0);
    // The elevation is applied to both objects without an undo step, so the modified mark is what
    // tells that the drawing needs saving.
    QCOMPARE(m_w->undoStack->count(), steps);
    QVERIFY(m_w->isWindowModified());
}

void TestObjectPage::nestedObjectNotPicked()
{
    CTipoObjRec* inner = makeObject(QRectF(40, 40, 60, 30));
    QVERIFY(inner);
    // A second member for the outer object, placed below the inner one and away from the point
    // clicked.
    auto* edge = new CTipoSegRec(QLineF(20, 120, 180, 120), m_floor, m_w);
    CTipoObjRec* outer = CTipoObjRec::createObjFromList(m_w, {inner, edge}, m_floor, true);
    QVERIFY(outer);
    click(QPointF(40, 40));
    QVERIFY(!inner->isSelected());
    // Selecting from code must be refused as well, not just the pointer.
    inner->setSelected(true);
    QVERIFY(!inner->isSelected());
    // The window keeps a selection list of its own beside the scene's, and both have to leave the
    // nested object out.
    QVERIFY(!m_w->m_list_currentSelection.contains(inner));
}

void TestObjectPage::liftedWhileSelected()
{
    CTipoObjRec* object = makeObject(QRectF(20, 20, 100, 50));
    QVERIFY(object);
    object->setZValue(7);
    click(QPointF(20, 20));
    QVERIFY(object->isSelected());
    // The lift is added to the object's own value, so the order among lifted objects is kept and
    // taking it off gives back exactly 7.
    QCOMPARE(object->zValue(), 7 + 1000000.0);
    // Counted, not merely looked up: a second entry for the same object would fail.
    QCOMPARE(m_w->m_list_currentSelection.count(object), 1);
    QCOMPARE(m_w->m_statoSelezione, kOggetto);
    click(QPointF(400, 400));
    QVERIFY(!object->isSelected());
    QCOMPARE(object->zValue(), 7.0);
    QVERIFY(!m_w->m_list_currentSelection.contains(object));
}

void TestObjectPage::onlyADragMovesTheOthers()
{
    CTipoObjRec* object = makeObject(QRectF(20, 20, 100, 50));
    QVERIFY(object);
    auto* other = new CTipoSegRec(QLineF(250, 250, 350, 250), m_floor, m_w);
    // Makes the segment one that the pointer can select, which the first click below needs.
    other->setSelectableMovable();
    click(QPointF(250, 250));
    click(QPointF(20, 20), true);
    QCOMPARE(m_w->scene()->selectedItems().size(), 2);
    // A move from code hands the other element nothing.
    const QPointF otherAt = other->getLineaScene().p1();
    // The object moves by 30 while both are selected, which is the case where the other could
    // wrongly follow.
    object->setPos(object->pos() + QPointF(30, 0));
    QCOMPARE(other->getLineaScene().p1(), otherAt);
    // Put back, so that the press below still finds the top edge at y = 20.
    object->setPos(object->pos() - QPointF(30, 0));
    // A drag of the object takes the other along by the same step.
    const QPointF objectAt = object->scenePos();
    // Pressed on the top edge, away from the corner grips.
    viewPressAt(m_w, QPointF(70, 20));
    // Two moves of 20 each, so a step handed on twice, or lost between moves, would show in the
    // final position.
    viewDragTo(m_w, QPointF(90, 20));
    viewDragTo(m_w, QPointF(110, 20));
    viewReleaseAt(m_w, QPointF(110, 20));
    // Taken from where the object really went, not assumed to be 40.
    const QPointF step = object->scenePos() - objectAt;
    // If the drag had moved nothing, the last check would hold with a zero step.
    QVERIFY(step.manhattanLength() > 1);
    QCOMPARE(other->getLineaScene().p1(), otherAt + step);
}

VELTOCAD_TEST_MAIN(TestObjectPage)
#include "tst_objectpage.moc"
