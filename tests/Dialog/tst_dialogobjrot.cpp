// Turning an object of surfaces about an axis, in the real window: the
// command's selection checks with the selection made by clicks, the dialog
// typed into and accepted with the mouse, the turned vertices and heights,
// the refusals and the one undo step.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "Dialog/dialogobjrot.h"
#include "core/globaliunit.h"
#include "core/messagehook.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementkinds.h"
#include "elements/rigagridqobject.h"
#include "elements/utilitymesh.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// The limit itself counts as near. Callers comparing turned coordinates pass a wider 1e-6, since
// sines and cosines leave small remainders.
bool near(double a, double b, double eps = 1e-9)
{
    return std::fabs(a - b) <= eps;
}

// A flat closed polygon of those scene corners at that level.
CTipoSolSpezRec* flatPolygon(CTipoLucRec* floor, Documento* w, const QPolygonF& corners, double level)
{
    auto* p = new CTipoSolSpezRec(floor, w);
    p->setPenSpessore(p->spessore());
    p->setChiuso(true);
    p->setTipo3D(solaio);
    // Without thickness the polygon is a plain surface, which can be turned. The refusal test sets
    // 20 here afterwards to get a slab that cannot.
    p->spessoreSolaio = 0;
    p->quota = level;
    p->setPolygon(corners);
    // One height for each corner, relative to quota. All are zero, so each corner lies exactly at
    // the given level.
    p->setArrayQuote(QVector<qreal>(corners.size(), 0));
    p->aggiornaPos();
    p->createSelectionPolygon();
    p->setSelectableMovable();
    return p;
}

// A grid mesh of two rows of two points at that level, heights 0.
CTipoMeshRec* gridMesh(CTipoLucRec* floor, Documento* w, double level)
{
    auto* mesh = new CTipoMeshRec(floor, w, kGridMesh);
    UtilityMesh::initMesh(mesh, level, 2, 2, 2);
    // The first index runs along x and the second picks the row: row 0 lies at y = 200 and row 1
    // at y = 300. The mesh covers the same area as kSquare, and it is closed only after its four
    // points are set.
    UtilityMesh::setElementMesh(mesh, 0, 0, QPointF(200, 200), 0);
    UtilityMesh::setElementMesh(mesh, 1, 0, QPointF(300, 200), 0);
    UtilityMesh::setElementMesh(mesh, 0, 1, QPointF(200, 300), 0);
    UtilityMesh::setElementMesh(mesh, 1, 1, QPointF(300, 300), 0);
    mesh->aggiornaPos();
    UtilityMesh::closeMesh(mesh, true);
    return mesh;
}

// What the object holds apart from its grips and labels.
int contents(QGraphicsItem* object)
{
    // Grips and labels are left out so that a count taken before the object is selected can be
    // compared with one taken afterwards.
    int n = 0;
    for (QGraphicsItem* child : object->childItems())
        n += ElementKinds::is(child, TYPE_HANDLE) || ElementKinds::is(child, TYPE_LABEL) ? 0 : 1;
    return n;
}

// The corner order matters: the expected corners in turns_data() are listed in this same order and
// compared index by index.
const QPolygonF kSquare({QPointF(200, 200), QPointF(300, 200), QPointF(300, 300), QPointF(200, 300)});

} // namespace

class TestDialogObjRot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void selectionChecks_data();
    void selectionChecks();
    void turns_data();
    void turns();
    void meshKeepsItsLevel();
    void holeStaysInside();
    void refused_data();
    void refused();
    void noTurn_data();
    void noTurn();

private:
    CTipoObjRec* group(const QList<QGraphicsItem*>& items);
    void clickOn(QPointF scenePos, bool add);
    // The command run on the selection: the angle typed, the axis clicked,
    // OK clicked; how many dialogs came up.
    int turn(const QString& angle, const QString& axis);
    CTipoObjRec* liveObject() const;

    // One window serves the whole run, while the floor is made anew for each test row and removed
    // after it.
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QStringList m_messages;
    // The message handler that was in place before the tests, kept so that it can be put back at
    // the end.
    MessageHook::Show m_show;
};

void TestDialogObjRot::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
    // setShow() returns the handler it replaces. From here on messages are collected as text
    // instead of being shown, so none can hold up a test.
    m_show = MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
}

void TestDialogObjRot::cleanupTestCase()
{
    // The installed handler captures this object, so the earlier one is put back before the tests
    // end.
    MessageHook::setShow(m_show);
    delete m_w;
}

void TestDialogObjRot::init()
{
    m_floor = addPointerTestFloor(m_w);
    // Starting from an empty stack lets the tests compare the count with 0 or 1 directly.
    m_w->undoStack->clear();
    m_w->gPOX.origineLocale = false;
    m_messages.clear();
    // Installed afresh for each row, with the result dropped on purpose: it would be the tests'
    // own handler, and m_show must go on holding the original.
    MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
}

void TestDialogObjRot::cleanup()
{
    // Qt Test calls this after a failed row as well, so a local origin switched on by turns()
    // cannot carry over into the next row.
    m_w->gPOX.origineLocale = false;
    removePointerTestFloor(m_w, m_floor);
}

CTipoObjRec* TestDialogObjRot::group(const QList<QGraphicsItem*>& items)
{
    CTipoObjRec* object = CTipoObjRec::createObjFromList(m_w, items, m_floor, true);
    object->setSelectableMovable();
    // The object is handed back unselected, so that the selection the command sees is the one made
    // by the test itself.
    object->setSelected(false);
    return object;
}

void TestDialogObjRot::clickOn(QPointF scenePos, bool add)
{
    QWidget* viewport = m_w->view()->viewport();
    m_w->scene()->m_firstClickTime = 0;
    if (add)
        QTest::keyPress(m_w->windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
    // The click needs viewport pixels, hence the mapping from scene coordinates. Shift is given
    // both as a key press on the window and as a modifier of the click, so code reading either one
    // sees it held.
    QTest::mouseClick(viewport, Qt::LeftButton, add ? Qt::ShiftModifier : Qt::NoModifier,
                      m_w->view()->mapFromScene(scenePos));
    if (add)
        QTest::keyRelease(m_w->windowHandle(), Qt::Key_Shift, Qt::NoModifier);
}

int TestDialogObjRot::turn(const QString& angle, const QString& axis)
{
    // The menu command opens the dialog and waits for it, so the actions have to be registered
    // before the click that starts it.
    ModalWatch watch(DialogObjRot::staticMetaObject, [&](QDialog* d) {
        // Typed into as the user does, the dialog in front: leaving the
        // field checks it.
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        auto* field = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_angolo"));
        field->setFocus();
        // Selecting all makes the typed angle replace the one already in the field.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, angle);
        QTest::keyClick(field, Qt::Key_Tab);
        auto* radio = d->findChild<QRadioButton*>(axis);
        // The click goes near the left end, half the button's height in, where the indicator is.
        // The centre of a wide button could fall beyond its label.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->height() / 2, radio->height() / 2));
        auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    clickInMenu(m_w->ui->actionObjRot);
    // Zero means the command stopped before opening its dialog, which is how selectionChecks()
    // recognises a refused selection.
    return watch.shown();
}

CTipoObjRec* TestDialogObjRot::liveObject() const
{
    CTipoObjRec* found = nullptr;
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* object = qgraphicsitem_cast<CTipoObjRec*>(child);
        // A replaced object can remain a child of the floor for the sake of undo, so deleted and
        // hidden ones are passed over.
        if (object && !object->deleted() && object->isVisible()) {
            // Two live objects also give null: after a turn this would mean that the source stayed
            // beside its copy, and the caller's check then fails.
            if (found)
                return nullptr;
            found = object;
        }
    }
    return found;
}

void TestDialogObjRot::selectionChecks_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("wall");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing selected") << 0 << false << "Nessun elemento selezionato";
    QTest::newRow("two objects") << 2 << false << "devi selezionare un solo oggetto";
    QTest::newRow("a wall") << 1 << true << "L'elemento selezionato non è un oggetto";
}

void TestDialogObjRot::selectionChecks()
{
    QFETCH(int, clicks);
    QFETCH(bool, wall);
    QFETCH(QString, message);
    CTipoObjRec* second = nullptr;
    if (wall) {
        addTestWall(m_floor, m_w, QLineF(200, 250, 300, 250), 10, CTipoMurRec::kCentrato)->setSelectableMovable();
    } else {
        group({flatPolygon(m_floor, m_w, kSquare, 0)});
        // Moved down by 150 the second square covers y from 350 to 450, so a click at (205, 205)
        // can hit only the first.
        second = group({flatPolygon(m_floor, m_w, kSquare.translated(0, 150), 0)});
    }
    settlePaint();
    if (clicks > 0)
        clickOn(wall ? QPointF(250, 250) : QPointF(205, 205), false);
    // The second object is added to the selection by code; the first was selected by the click.
    if (clicks > 1)
        second->setSelected(true);
    // Checks the setup first, so that a click that missed shows up here and not as a wrong message
    // further down.
    QCOMPARE(m_w->scene()->listSelectedItemPrincipali().size(), clicks);
    QCOMPARE(turn(QStringLiteral("90"), QStringLiteral("radioButton")), 0);
    QCOMPARE(m_messages, QStringList{message});
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestDialogObjRot::turns_data()
{
    QTest::addColumn<QString>("axis");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QPointF>("origin");
    // Expected scene x, y and height of the square's corners after the turn.
    QTest::addColumn<QVector<QVector3D>>("corners");
    // About X a corner keeps its x, its height becomes the scene y and its y becomes minus the
    // height: (200, 200, 0) goes to (200, 0, -200).
    QTest::newRow("about X") << QStringLiteral("radioButton") << false << QPointF()
                             << QVector<QVector3D>{{200, 0, -200}, {300, 0, -200}, {300, 0, -300}, {200, 0, -300}};
    // The axis now runs through y = 100, so distances count from there: y = 200 is 100 away and
    // ends at height -100, with scene y 100. The origin's x of 40 must have no effect.
    QTest::newRow("about X through y = 100") << QStringLiteral("radioButton") << true << QPointF(40, 100)
                                             << QVector<QVector3D>{{200, 100, -100}, {300, 100, -100},
                                                                   {300, 100, -200}, {200, 100, -200}};
    // About Y a corner keeps its y and its x becomes minus the height: (300, 200, 0) goes to (0,
    // 200, -300).
    QTest::newRow("about Y") << QStringLiteral("radioButton_2") << false << QPointF()
                             << QVector<QVector3D>{{0, 200, -200}, {0, 200, -300}, {0, 300, -300}, {0, 300, -200}};
    // The user's (x, y) turns counter-clockwise: scene (x, y) to (y, -x).
    QTest::newRow("about Z") << QStringLiteral("radioButton_3") << false << QPointF()
                             << QVector<QVector3D>{{200, -200, 0}, {200, -300, 0}, {300, -300, 0}, {300, -200, 0}};
    // The origin is the square's centre, so it turns in place and the corners change seats: (200,
    // 200) is (-50, -50) from the centre, turns to (-50, 50) and lands on (200, 300).
    QTest::newRow("about Z through the local origin")
        << QStringLiteral("radioButton_3") << true << QPointF(250, 250)
        << QVector<QVector3D>{{200, 300, 0}, {200, 200, 0}, {300, 200, 0}, {300, 300, 0}};
}

// A flat square at level 0 turned by 90 degrees; one undo brings the old
// object back.
void TestDialogObjRot::turns()
{
    QFETCH(QString, axis);
    QFETCH(bool, local);
    QFETCH(QPointF, origin);
    QFETCH(QVector<QVector3D>, corners);
    m_w->gPOX.origineLocale = local;
    m_w->gPOF.origLocX = origin.x();
    m_w->gPOF.origLocY = origin.y();
    CTipoObjRec* source = group({flatPolygon(m_floor, m_w, kSquare, 0)});
    settlePaint();
    clickOn(QPointF(205, 205), false);
    QVERIFY(source->isSelected());
    QCOMPARE(turn(QStringLiteral("90"), axis), 1);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    CTipoObjRec* turned = liveObject();
    // The turn must build a new object and leave the source as it was, which is what lets undo
    // bring back the very same one.
    QVERIFY(turned && turned != source);
    QVERIFY(turned->isSelected());
    CTipoSolSpezRec* face = nullptr;
    for (QGraphicsItem* child : turned->childItems())
        if ((face = qgraphicsitem_cast<CTipoSolSpezRec*>(child)))
            break;
    QVERIFY(face);
    const QPolygonF scene = face->mapToScene(face->polygon());
    QCOMPARE(scene.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // A corner's height is the element's level plus the corner's own offset. Only the sum is
        // checked, so the turn may split it between the two as it likes.
        const double z = face->quotaElemento() + face->mz.value(i);
        QVERIFY2(near(scene[i].x(), corners[i].x(), 1e-6) && near(scene[i].y(), corners[i].y(), 1e-6)
                     && near(z, corners[i].z(), 1e-6),
                 qPrintable(QStringLiteral("%1: %2 %3 %4").arg(i).arg(scene[i].x()).arg(scene[i].y()).arg(z)));
    }
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Rotazione Oggetto"));
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("objrot"), QStringLiteral("turned")).isEmpty(),
             "turned");
    m_w->undoStack->undo();
    QCOMPARE(liveObject(), source);
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("objrot"), QStringLiteral("undone")).isEmpty(),
             "undone");
}

// A mesh at level 50 keeps it, its heights turned as absolute heights.
void TestDialogObjRot::meshKeepsItsLevel()
{
    group({gridMesh(m_floor, m_w, 50)});
    settlePaint();
    clickOn(QPointF(205, 205), false);
    QCOMPARE(turn(QStringLiteral("90"), QStringLiteral("radioButton")), 1);
    CTipoObjRec* turned = liveObject();
    QVERIFY(turned);
    CTipoMeshRec* mesh = nullptr;
    for (QGraphicsItem* child : turned->childItems())
        if ((mesh = qgraphicsitem_cast<CTipoMeshRec*>(child)))
            break;
    QVERIFY(mesh);
    QCOMPARE(mesh->quotaElemento(), 50.0);
    for (RigaGridQObject* row : qAsConst(mesh->m_rigaGrid)) {
        for (int i = 0; i < row->poly.size(); ++i) {
            const QPointF p = mesh->mapToScene(row->poly[i]);
            // Height 50 became scene y 50; scene y became minus the height.
            QVERIFY2(near(p.y(), 50, 1e-6), qPrintable(QString::number(p.y())));
            // The grid holds heights relative to the level of 50, so 50 is added back. The first
            // row, once at y = 200, must be at -200 and so store -250; the second, once at 300,
            // stores -350.
            QVERIFY(near(row->zgrid[i] + 50, -(row == mesh->m_rigaGrid.first() ? 200 : 300), 1e-6));
        }
    }
}

// The hole and the extra contour turn with the outline.
void TestDialogObjRot::holeStaysInside()
{
    CTipoSolSpezRec* outer = flatPolygon(m_floor, m_w, kSquare, 0);
    // The hole is attached to the outline before grouping, and only the outline is passed to
    // group(). Both squares are centred on (250, 250).
    outer->addHole(flatPolygon(m_floor, m_w,
                               QPolygonF({QPointF(230, 230), QPointF(270, 230), QPointF(270, 270), QPointF(230, 270)}),
                               0));
    group({outer});
    settlePaint();
    // Inside the outline but outside the hole, which starts at 230.
    clickOn(QPointF(205, 205), false);
    // The axis runs through the scene origin, far from the square, so the turn also carries the
    // outline away. A hole left behind would fall outside it.
    QCOMPARE(turn(QStringLiteral("30"), QStringLiteral("radioButton_3")), 1);
    CTipoObjRec* turned = liveObject();
    QVERIFY(turned);
    CTipoSolSpezRec* face = nullptr;
    for (QGraphicsItem* child : turned->childItems())
        if ((face = qgraphicsitem_cast<CTipoSolSpezRec*>(child)))
            break;
    QVERIFY(face);
    QCOMPARE(face->holes().size(), 1);
    const QPolygonF outline = face->mapToScene(face->polygon());
    const QPolygonF hole = face->holes().first()->mapToScene(face->holes().first()->polygon());
    for (const QPointF& p : hole)
        QVERIFY2(outline.containsPoint(p, Qt::OddEvenFill), qPrintable(QStringLiteral("%1 %2").arg(p.x()).arg(p.y())));
    // Still the hole's centre at the outline's.
    QVERIFY(QLineF(hole.boundingRect().center(), outline.boundingRect().center()).length() < 1e-6);
}

void TestDialogObjRot::refused_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("a text") << 0;
    QTest::newRow("a wall") << 1;
    QTest::newRow("a 20 cm slab") << 2;
}

// One content that cannot be turned refuses the object whole.
void TestDialogObjRot::refused()
{
    QFETCH(int, kind);
    // Two items that can be turned go in first, so the test shows that one unsuitable item stops
    // these as well.
    QList<QGraphicsItem*> items{flatPolygon(m_floor, m_w, kSquare, 0), gridMesh(m_floor, m_w, 0)};
    if (kind == 0) {
        auto* text = new CTipoTxtRec(QStringLiteral("testo"), m_floor);
        text->setMyDocument(m_w);
        text->setPos(250, 250);
        items << text;
    } else if (kind == 1) {
        items << addTestWall(m_floor, m_w, QLineF(200, 250, 300, 250), 10, CTipoMurRec::kCentrato);
    } else {
        CTipoSolSpezRec* slab = flatPolygon(m_floor, m_w, kSquare.translated(0, 150), 0);
        slab->spessoreSolaio = 20;
        items << slab;
    }
    CTipoObjRec* source = group(items);
    // Counted before the command runs: the polygon, the mesh and the third item.
    const int children = contents(source);
    settlePaint();
    clickOn(QPointF(210, 210), false);
    QVERIFY(source->isSelected());
    // The dialog does come up: the contents are refused after its OK, unlike a wrong selection,
    // which is refused before it opens.
    QCOMPARE(turn(QStringLiteral("90"), QStringLiteral("radioButton")), 1);
    QCOMPARE(m_messages, QStringList{QStringLiteral("Sono presenti elementi che non possono essere ruotati correttamente!")});
    QCOMPARE(liveObject(), source);
    QCOMPARE(contents(source), children);
    QCOMPARE(children, 3);
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestDialogObjRot::noTurn_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("message");
    QTest::newRow("angle 0") << "0" << QString();
    // An angle this small counts as no turn: nothing is recorded and no message appears, just as
    // with 0.
    QTest::newRow("a hundredth") << "0.01" << QString();
    // Refused at OK whatever the angle held from before.
    QTest::newRow("letters") << "abc" << "Errore in introduzione dati";
    QTest::newRow("past a turn") << "400" << "Errore in introduzione dati";
}

void TestDialogObjRot::noTurn()
{
    QFETCH(QString, angle);
    QFETCH(QString, message);
    CTipoObjRec* source = group({flatPolygon(m_floor, m_w, kSquare, 0)});
    settlePaint();
    clickOn(QPointF(205, 205), false);
    QCOMPARE(turn(angle, QStringLiteral("radioButton")), 1);
    // Only the last message is compared, as leaving the field may already have raised one before
    // OK. With an empty list, value() gives an empty string for the index -1, so the check fails
    // without reading out of range.
    QVERIFY2(message.isEmpty() ? m_messages.isEmpty() : m_messages.value(m_messages.size() - 1) == message,
             qPrintable(m_messages.join('|')));
    // Whether the angle was refused or too small, the same object must still be there and no undo
    // step added.
    QCOMPARE(liveObject(), source);
    QCOMPARE(m_w->undoStack->count(), 0);
}

VELTOCAD_TEST_MAIN(TestDialogObjRot)
#include "tst_dialogobjrot.moc"
