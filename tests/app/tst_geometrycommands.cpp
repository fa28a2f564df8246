// The rotation, scaling, roto-translation, expansion and compaction
// commands: each undoes and redoes its edit exactly over every kind whose
// element carries the transform; a zero factor leaves no step.
#include <QUndoStack>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"
#include "mainwindow.h"
#include "scene/compattacommand.h"
#include "scene/deformaselezione.h"
#include "scene/espandiriduci.h"
#include "scene/rototraslaselezione.h"
#include "scene/ruotaselezione.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "undorecord.h"

namespace {

// Holed and Dumbbell are polygons too, with shapes that put the commands to a harder test. The
// values travel through the data tables as int.
enum Kind { Segment, Text, Polygon, Wall, Object, Point, Stair, GridMesh, TriMesh, Holed, Dumbbell, Dimension };
// Mirror and Shrink have no command class of their own: they are Scale and Expand with negative
// amounts, see command().
enum Command { Rotate, Scale, RotoTranslate, Expand, Mirror, Shrink };

// Every item under the element, grips and labels included, once the grips
// and labels let go have really gone.
int descendants(QGraphicsItem* item)
{
    // Objects released with deleteLater() stay children until their deferred delete event runs;
    // uncounted flushing would leave old grips in the sum.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    const QList<QGraphicsItem*> children = item->childItems();
    // The item itself is not counted: two children, one of them with a child of its own, give 3.
    for (QGraphicsItem* child : children)
        n += 1 + descendants(child);
    return n;
}

// Whether each end mark of a dimension stands on its own point; true for
// any other kind.
bool marksOnPoints(QGraphicsItem* item)
{
    // The cast yields null for an item of another type, so the other kinds pass here without a
    // look at their children.
    auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item);
    if (!dimension)
        return true;
    int marks = 0;
    for (QGraphicsItem* child : item->childItems()) {
        auto* mark = qgraphicsitem_cast<MyMarkerGraphicItem*>(child);
        if (!mark)
            continue;
        ++marks;
        // An index outside the polygon yields the far-off fallback and so a mismatch. The plain
        // default of value() would be (0, 0), which is a real point of the dimension that make()
        // builds.
        if (mark->pos() != dimension->polygon().value(mark->index(), QPointF(-1e9, -1e9)))
            return false;
    }
    // Catches missing and doubled marks: three points with six marks fail here even if each mark
    // stands on a point.
    return marks == dimension->polygon().size();
}

} // namespace

// A single main window serves all the tests, while init() and cleanup() give each test and each
// data row a floor of its own. The tests compare byte records of the elements taken before a
// command, after it, and after undo and redo, so a difference in any recorded value shows.
class TestGeometryCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void undoRedoExact_data();
    void undoRedoExact();
    void zeroFactorRefused_data();
    void zeroFactorRefused();
    void suspendedAppliesDirectly();
    void rotationTurnsByMinusAngle();
    void freedElementSkipped();
    void compactionUndoRedo();

private:
    // Builds the element on m_floor, so init() must have run. The element is not selected or
    // pushed anywhere.
    CTipiElementi* make(Kind kind);
    // Returns a command not yet applied; pushing it on the stack applies it and hands over
    // ownership.
    QUndoCommand* command(Command which, const QList<CTipiElementi*>& list);
    // Joins the records in list order, so two results compare only when taken from the same list.
    QByteArray records(const QList<CTipiElementi*>& list);

    MainWindow* m_w = nullptr;
    // Replaced for each test; pointers to its elements must not be carried from one test to the
    // next.
    CTipoLucRec* m_floor = nullptr;
};

void TestGeometryCommands::initTestCase()
{
    m_w = new MainWindow;
}

void TestGeometryCommands::init()
{
    m_floor = addTestFloor(m_w);
    // The tests count steps from zero and read the modified flag, so whatever adding the floor
    // left in either is wiped.
    m_w->undoStack->clear();
    m_w->setWindowModified(false);
}

void TestGeometryCommands::cleanup()
{
    // The stack is emptied first, while the elements handed to its commands are still there; the
    // floor goes last.
    m_w->undoStack->clear();
    m_w->emptyGarbage();
    removeTestFloor(m_w, m_floor);
}

void TestGeometryCommands::cleanupTestCase()
{
    delete m_w;
}

CTipiElementi* TestGeometryCommands::make(Kind kind)
{
    switch (kind) {
    case Segment: {
        // Grips and labels are added here so that descendants() has something to count when a
        // command makes them anew.
        auto* seg = new CTipoSegRec(QLineF(10, 20, 110, 60), m_floor, m_w);
        seg->addHandles();
        seg->addLabels();
        return seg;
    }
    case Text: {
        auto* text = new CTipoTxtRec(QStringLiteral("Testo di prova"), m_floor);
        text->setMyDocument(m_w);
        text->setPos(30, -40);
        return text;
    }
    case Polygon: {
        auto* polygon = new CTipoSolSpezRec(m_floor, m_w);
        // The outline has four vertices and mz gets four values; the dumbbell below likewise pairs
        // twelve with twelve. Keep the two in step when changing a shape.
        const QPolygonF vertices({{0, 0}, {120, 0}, {120, 80}, {0, 80}});
        polygon->setPolygon(vertices);
        polygon->mz = {0, 10, 20, 30};
        // The position is off the origin, so a command that confused local with scene coordinates
        // would give a different record.
        polygon->setPos(15, 25);
        polygon->createSelectionPolygon();
        return polygon;
    }
    case Holed: {
        // Starts from the plain polygon, so the cast holds as long as that case builds a
        // CTipoSolSpezRec. The hole, from (30, 20) to (60, 50), lies wholly inside the 120 by 80
        // outline.
        auto* polygon = static_cast<CTipoSolSpezRec*>(make(Polygon));
        auto* hole = new CTipoSolSpezRec(m_floor, m_w);
        hole->setPolygon(QPolygonF({{30, 20}, {60, 20}, {60, 50}, {30, 50}}));
        hole->mz = {0, 0, 0, 0};
        hole->createSelectionPolygon();
        polygon->addHole(hole);
        return polygon;
    }
    case Dumbbell: {
        // Two squares joined by a bar that a shrink by 10 takes away.
        auto* polygon = new CTipoSolSpezRec(m_floor, m_w);
        // The bar runs from y 42 to y 58 and is 16 high. Moving both its edges in by 10 needs 20,
        // so it vanishes, while the squares of 100 by 100 survive as two pieces.
        polygon->setPolygon(QPolygonF({{0, 0},
                                       {100, 0},
                                       {100, 42},
                                       {150, 42},
                                       {150, 0},
                                       {250, 0},
                                       {250, 100},
                                       {150, 100},
                                       {150, 58},
                                       {100, 58},
                                       {100, 100},
                                       {0, 100}}));
        polygon->mz = QVector<qreal>(12, 5);
        polygon->createSelectionPolygon();
        return polygon;
    }
    case Wall: {
        auto* wall = new CTipoMurRec(m_floor, m_w);
        wall->setPos(50, 40);
        wall->setAxe(QPointF(0, 0), QPointF(400, 0));
        wall->setSpessP(15, 15);
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        // The opening is built with the wall as its parent, which is where records() looks for it;
        // a wall's record in these tests therefore covers its opening too.
        auto* opening = new CTipoAperturaRec(120, 90, m_w->defaultOpening(), m_w, wall);
        opening->setDist_abs_extr_1(120);
        wall->updateOpening();
        // Placed openings carry their labels.
        opening->addLabels();
        opening->updateLabels();
        return wall;
    }
    case Object: {
        auto* object = new CTipoObjRec(m_floor, m_w);
        object->setPos(-30, 60);
        // No pointer is kept: the segment hangs under the object, and records() finds it there
        // among the children.
        new CTipoSegRec(QLineF(0, 0, 80, 30), object, m_w);
        return object;
    }
    case Point: {
        auto* point = new MyPuntoGraphicItem(m_w->defaultPunto(), m_floor);
        point->setMyDocument(m_w);
        point->setPos(-15, 25);
        return point;
    }
    case Stair: {
        auto* stair = new CTipoScalaRec(m_floor, m_w);
        stair->setRect(QRectF(0, 0, 300, 100));
        stair->setPos(20, 35);
        stair->calcPedata();
        stair->addHandles();
        stair->addLabels();
        return stair;
    }
    case Dimension: {
        // Three points, so marksOnPoints() expects exactly three marks, at 0, 70 and 160 along the
        // line.
        auto* dimension = new CTipoQuoteRec(QPolygonF({{0, 0}, {70, 0}, {160, 0}}), m_floor);
        dimension->setMyDocument(m_w);
        dimension->setPos(25, -45);
        dimension->setSelectableMovable();
        dimension->addHandles();
        dimension->addLabels();
        dimension->addMarkers(dimension->marker());
        return dimension;
    }
    // Both mesh kinds share this build and differ only in the constant given to the prototype.
    case GridMesh:
    case TriMesh: {
        // Two by two cells over a sloped quadrilateral, heights from a slope.
        CTipoMeshRec prototype(nullptr, m_w, kind == GridMesh ? kGridMesh : kTriMesh);
        prototype.numPartiX = 2;
        prototype.numPartiY = 2;
        prototype.pendenzaSol = 20;
        prototype.setMeshQuota(35);
        auto* mesh =
            new CTipoMeshRec(QPolygonF({{0, 0}, {140, 10}, {150, 90}, {-10, 80}}), &prototype, m_floor);
        mesh->setPos(20, -30);
        // The two points are the ends of the quadrilateral's first side.
        mesh->calcolaAltezzeVertici(QPointF(0, 0), QPointF(140, 10));
        mesh->aggiornaPos();
        mesh->createSelectionPolygon();
        mesh->addHandles();
        return mesh;
    }
    }
    return nullptr;
}

QUndoCommand* TestGeometryCommands::command(Command which, const QList<CTipiElementi*>& list)
{
    switch (which) {
    case Rotate: return new RuotaSelezione(list, QPointF(40, -20), Ogre::Vector3(0, 0, 0), 30);
    // The three factors differ from each other, so swapping two axes would change the result.
    case Scale: return new DeformaSelezione(list, QPointF(10, 10), Ogre::Vector3(0, 0, 0), 2, 3, 1.5);
    case RotoTranslate: return new RototraslaSelezione(list, QPointF(40, -20), QPointF(100, 0), 30, 2);
    case Expand: return new EspandiRiduci(list, QPointF(15, 15));
    // A factor of -1 along one axis turns the shape over without changing its size, which reverses
    // the order of its vertices around the outline.
    case Mirror: return new DeformaSelezione(list, QPointF(10, 10), Ogre::Vector3(0, 0, 0), -1, 1, 1);
    // The same class as Expand: the sign of the amounts decides between growing and shrinking.
    case Shrink: return new EspandiRiduci(list, QPointF(-10, -10));
    }
    return nullptr;
}

QByteArray TestGeometryCommands::records(const QList<CTipiElementi*>& list)
{
    QByteArray bytes;
    for (CTipiElementi* element : list) {
        // Elements reach the tests as CTipiElementi, while the children and the record need the
        // graphics item, so the cast crosses from one base to the other.
        auto* item = dynamic_cast<QGraphicsItem*>(element);
        bytes += elementRecord(item);
        const QList<QGraphicsItem*> children = item->childItems();
        for (QGraphicsItem* child : children) {
            // type() carries the offset QGraphicsItem::UserType, which is taken off before the
            // comparison with the TYPE_ constants. Children of other types add no record here, so
            // grips made anew do not upset the comparison; descendants() watches their number
            // instead.
            if (child->type() - QGraphicsItem::UserType == TYPE_OPENING
                || child->type() - QGraphicsItem::UserType == TYPE_SEGMENTI)
                bytes += elementRecord(child);
        }
    }
    return bytes;
}

// The text column holds the undo text expected on the stack. It also names the macro in the rows
// that are grouped.
void TestGeometryCommands::undoRedoExact_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // Rows only where the kind carries the transform itself (or through
    // the common element); a kind whose transform does nothing has none.
    QTest::newRow("rotate segment") << int(Rotate) << int(Segment) << "Ruota";
    QTest::newRow("rotate text") << int(Rotate) << int(Text) << "Ruota";
    QTest::newRow("rotate polygon") << int(Rotate) << int(Polygon) << "Ruota";
    QTest::newRow("rotate wall") << int(Rotate) << int(Wall) << "Ruota";
    QTest::newRow("rotate object") << int(Rotate) << int(Object) << "Ruota";
    QTest::newRow("rotate point") << int(Rotate) << int(Point) << "Ruota";
    QTest::newRow("scale segment") << int(Scale) << int(Segment) << "Deforma";
    QTest::newRow("scale text") << int(Scale) << int(Text) << "Deforma";
    QTest::newRow("scale polygon") << int(Scale) << int(Polygon) << "Deforma";
    QTest::newRow("scale object") << int(Scale) << int(Object) << "Deforma";
    QTest::newRow("scale point") << int(Scale) << int(Point) << "Deforma";
    QTest::newRow("roto-translate segment") << int(RotoTranslate) << int(Segment) << "Roto-trasla";
    QTest::newRow("roto-translate text") << int(RotoTranslate) << int(Text) << "Roto-trasla";
    QTest::newRow("expand segment") << int(Expand) << int(Segment) << "Espandi-Riduci";
    QTest::newRow("scale wall") << int(Scale) << int(Wall) << "Deforma";
    QTest::newRow("mirror wall") << int(Mirror) << int(Wall) << "Deforma";
    QTest::newRow("roto-translate wall") << int(RotoTranslate) << int(Wall) << "Roto-trasla";
    QTest::newRow("expand wall") << int(Expand) << int(Wall) << "Espandi-Riduci";
    QTest::newRow("shrink wall") << int(Shrink) << int(Wall) << "Espandi-Riduci";
    QTest::newRow("roto-translate polygon") << int(RotoTranslate) << int(Polygon) << "Roto-trasla";
    QTest::newRow("expand polygon") << int(Expand) << int(Polygon) << "Espandi-Riduci";
    QTest::newRow("shrink polygon") << int(Shrink) << int(Polygon) << "Espandi-Riduci";
    // The hole moves with its outline, and comes back with it.
    QTest::newRow("scale polygon with hole") << int(Scale) << int(Holed) << "Deforma";
    QTest::newRow("mirror polygon with hole") << int(Mirror) << int(Holed) << "Deforma";
    QTest::newRow("roto-translate polygon with hole") << int(RotoTranslate) << int(Holed) << "Roto-trasla";
    // Split in two contours, and joined again.
    QTest::newRow("shrink dumbbell") << int(Shrink) << int(Dumbbell) << "Espandi-Riduci";
    QTest::newRow("rotate stair") << int(Rotate) << int(Stair) << "Ruota";
    QTest::newRow("scale stair") << int(Scale) << int(Stair) << "Deforma";
    QTest::newRow("mirror stair") << int(Mirror) << int(Stair) << "Deforma";
    QTest::newRow("roto-translate stair") << int(RotoTranslate) << int(Stair) << "Roto-trasla";
    QTest::newRow("expand stair") << int(Expand) << int(Stair) << "Espandi-Riduci";
    QTest::newRow("shrink stair") << int(Shrink) << int(Stair) << "Espandi-Riduci";
    QTest::newRow("rotate grid mesh") << int(Rotate) << int(GridMesh) << "Ruota";
    QTest::newRow("scale grid mesh") << int(Scale) << int(GridMesh) << "Deforma";
    QTest::newRow("mirror grid mesh") << int(Mirror) << int(GridMesh) << "Deforma";
    QTest::newRow("roto-translate grid mesh") << int(RotoTranslate) << int(GridMesh) << "Roto-trasla";
    QTest::newRow("rotate triangle mesh") << int(Rotate) << int(TriMesh) << "Ruota";
    QTest::newRow("scale triangle mesh") << int(Scale) << int(TriMesh) << "Deforma";
    QTest::newRow("mirror triangle mesh") << int(Mirror) << int(TriMesh) << "Deforma";
    QTest::newRow("roto-translate triangle mesh") << int(RotoTranslate) << int(TriMesh) << "Roto-trasla";
    // Only the dimension rows give marksOnPoints() marks to check; for the other kinds it is true
    // at once.
    QTest::newRow("rotate dimension") << int(Rotate) << int(Dimension) << "Ruota";
    QTest::newRow("roto-translate dimension") << int(RotoTranslate) << int(Dimension) << "Roto-trasla";
}

// Goes through push, undo, redo, undo and redo. The second round catches a command that restores
// correctly once but spoils its own saved state in doing so.
void TestGeometryCommands::undoRedoExact()
{
    QFETCH(int, command);
    QFETCH(int, kind);
    QFETCH(QString, text);
    // A second element in the list: each is put back on its own.
    const QList<CTipiElementi*> list{make(Kind(kind)), make(Segment)};
    const QByteArray before = records(list);
    auto* first = dynamic_cast<QGraphicsItem*>(list.first());
    // Taken with both elements already in place. Comparing the whole floor also catches elements
    // that a command adds or leaves behind, which the records of the list alone would miss.
    const QByteArray floorBefore = floorRecord(m_floor);
    // A wall lengthened or shortened is fused again, with steps of its own:
    // its tool groups them with the command.
    const bool grouped = (command == Expand || command == Shrink) && kind == Wall;
    if (grouped)
        m_w->undoStack->beginMacro(text);
    // The fetched variable command hides the method of the same name, hence the explicit this.
    m_w->undoStack->push(this->command(Command(command), list));
    if (grouped)
        m_w->undoStack->endMacro();
    // A macro counts as one step and shows the text given to beginMacro(), so the same two checks
    // hold for grouped and single commands.
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), text);
    QVERIFY(m_w->isWindowModified());
    const QByteArray after = records(list);
    const QByteArray floorAfter = floorRecord(m_floor);
    // A command that did nothing would pass the undo and redo comparisons below, so a real change
    // is required first.
    QVERIFY(after != before);

    QVERIFY(marksOnPoints(first));

    // The flag is lowered while the command is applied. Undo must then raise it, and redo, back at
    // the saved state, must lower it again.
    m_w->setWindowModified(false); // saved
    m_w->undoStack->undo();
    QCOMPARE(records(list), before);
    QVERIFY(marksOnPoints(first));
    QVERIFY(m_w->isWindowModified());
    m_w->undoStack->redo();
    QCOMPARE(records(list), after);
    QVERIFY(marksOnPoints(first));
    QVERIFY(!m_w->isWindowModified());
    // Counted after the first redo and compared after the second: a set of grips left over from
    // each round would make the number grow.
    const int itemsOnce = descendants(first);
    m_w->undoStack->undo();
    QCOMPARE(records(list), before);
    QCOMPARE(floorRecord(m_floor), floorBefore);
    m_w->undoStack->redo();
    QCOMPARE(records(list), after);
    QCOMPARE(floorRecord(m_floor), floorAfter);
    QVERIFY(deletedAreHidden(m_floor));
    // Grips and labels that the steps make again take the place of the old.
    QCOMPARE(descendants(first), itemsOnce);
    // Undo and redo move along the stack and must not push steps of their own.
    QCOMPARE(m_w->undoStack->count(), 1);
}

void TestGeometryCommands::zeroFactorRefused_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<qreal>("x");
    QTest::addColumn<qreal>("y");
    QTest::addColumn<qreal>("z");
    // Each of these rows zeroes one factor and leaves the other two usable, so each axis has to be
    // refused by itself.
    QTest::newRow("scale x 0") << int(Scale) << 0.0 << 2.0 << 1.0;
    QTest::newRow("scale y 0") << int(Scale) << 2.0 << 0.0 << 1.0;
    QTest::newRow("scale z 0") << int(Scale) << 2.0 << 2.0 << 0.0;
    // The three numbers only fill the columns here; the test gives the roto-translation its zero
    // directly.
    QTest::newRow("roto-translate scale 0") << int(RotoTranslate) << 0.0 << 0.0 << 0.0;
}

void TestGeometryCommands::zeroFactorRefused()
{
    QFETCH(int, command);
    QFETCH(qreal, x);
    QFETCH(qreal, y);
    QFETCH(qreal, z);
    const QList<CTipiElementi*> list{make(Segment), make(Text)};
    const QByteArray before = records(list);
    // A valid step goes first, so that the refused command meets a stack with something to lose:
    // the rotation must survive it untouched.
    m_w->undoStack->push(new RuotaSelezione(list, QPointF(), Ogre::Vector3(0, 0, 0), 15));
    const QByteArray rotated = records(list);
    // Lowered after the rotation, so the flag can show whether the refused command raised it.
    m_w->setWindowModified(false);
    // The two branches have different pointer types, so one is cast to the common base for the
    // conditional to compile.
    QUndoCommand* cmd = command == Scale
                            ? static_cast<QUndoCommand*>(
                                new DeformaSelezione(list, QPointF(5, 5), Ogre::Vector3(0, 0, 0), x, y, z))
                            : new RototraslaSelezione(list, QPointF(5, 5), QPointF(10, 0), 30, 0);
    // The stack owns the command from here on and may already have deleted it, so cmd is not used
    // again.
    m_w->undoStack->push(cmd);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Ruota"));
    QCOMPARE(records(list), rotated);
    QVERIFY(!m_w->isWindowModified());
    // The single undo takes back the rotation, which shows that the refused command left no gap in
    // the history.
    m_w->undoStack->undo();
    QCOMPARE(records(list), before);
}

void TestGeometryCommands::suspendedAppliesDirectly()
{
    const QList<CTipiElementi*> list{make(Segment)};
    const QByteArray before = records(list);
    // While suspended, a command handed to pushUndoCommand() takes effect but is not kept for
    // undo.
    m_w->setSospendiUndoRedo(true);
    m_w->pushUndoCommand(new DeformaSelezione(list, QPointF(), Ogre::Vector3(0, 0, 0), 2, 2, 1));
    // Refused, even without the stack.
    m_w->pushUndoCommand(new DeformaSelezione(list, QPointF(), Ogre::Vector3(0, 0, 0), 0, 2, 1));
    // Switched back before the first check, since a failed check leaves the function at once and
    // the window is shared with the tests that follow.
    m_w->setSospendiUndoRedo(false);
    QCOMPARE(m_w->undoStack->count(), 0);
    auto* seg = static_cast<CTipoSegRec*>(list.first());
    // The segment (10, 20) to (110, 60) doubled about the origin gives (20, 40) to (220, 120). Had
    // the command with the zero factor been applied as well, both x values would be 0.
    QCOMPARE(seg->getLineaScene(), QLineF(20, 40, 220, 120));
    QVERIFY(records(list) != before);
    QVERIFY(m_w->isWindowModified());
}

void TestGeometryCommands::rotationTurnsByMinusAngle()
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    m_w->undoStack->push(new RuotaSelezione({seg}, QPointF(0, 0), Ogre::Vector3(0, 0, 0), 90));
    const QLineF l = seg->getLineaScene();
    // The centre of the turn is the start of the segment, so that end must stay put. The tolerance
    // absorbs rounding, as the cosine of 90 degrees does not come out as an exact zero.
    QVERIFY(qAbs(l.p1().x()) < 1e-9 && qAbs(l.p1().y()) < 1e-9);
    // Minus 90 degrees of the scene's own turn: y points down.
    QVERIFY(qAbs(l.p2().x()) < 1e-9);
    // The end at (100, 0) arrives at (0, -100), above the centre on screen; a turn by plus 90
    // would have put it at (0, 100).
    QVERIFY(qAbs(l.p2().y() + 100) < 1e-9);
    m_w->undoStack->undo();
    QCOMPARE(seg->getLineaScene(), QLineF(0, 0, 100, 0));
}

void TestGeometryCommands::freedElementSkipped()
{
    CTipiElementi* gone = make(Segment);
    CTipiElementi* kept = make(Text);
    // Records cover the surviving element alone, because the other can no longer be read once it
    // is deleted.
    const QByteArray before = records({kept});
    m_w->undoStack->push(new DeformaSelezione({gone, kept}, QPointF(), Ogre::Vector3(0, 0, 0), 2, 2, 1));
    const QByteArray after = records({kept});
    auto* item = dynamic_cast<QGraphicsItem*>(gone);
    // Removing the item from the scene passes its ownership to the test, which may then delete it
    // while the command still has it in its list.
    m_w->scene()->removeItem(item);
    delete item;
    // The command has to notice that the first element is gone and still put back the second, and
    // the redo must do the same.
    m_w->undoStack->undo();
    QCOMPARE(records({kept}), before);
    m_w->undoStack->redo();
    QCOMPARE(records({kept}), after);
}

void TestGeometryCommands::compactionUndoRedo()
{
    // Two touching collinear segments made one by the compaction, which
    // leaves a third segment alone.
    auto* a = new CTipoSegRec(QLineF(0, 0, 50, 0), m_floor, m_w);
    auto* b = new CTipoSegRec(QLineF(50, 0, 100, 0), m_floor, m_w);
    auto* other = new CTipoSegRec(QLineF(0, 50, 0, 90), m_floor, m_w);
    // Taken before the joined segment exists, so undo must make that segment drop out of the
    // floor's record although the item itself remains.
    const QByteArray before = floorRecord(m_floor);
    auto* joined = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    // The test carries out the compaction by hand before the command is made: the command receives
    // a floor that is already changed.
    for (CTipoSegRec* seg : {a, b}) {
        seg->setVisible(false);
        seg->setDeleted(true);
    }
    const QByteArray compacted = floorRecord(m_floor);
    QLineFEx made(joined->getLineaScene(), joined);
    made.m_aggiunto = true;
    // The flags passed with this list run parallel to it: true for the two segments taken away,
    // false for the untouched one and the joined one.
    const QList<QLineFEx> lines{QLineFEx(a->getLineaScene(), a), QLineFEx(b->getLineaScene(), b),
                                QLineFEx(other->getLineaScene(), other), made};
    m_w->undoStack->push(new CompattaCommand(lines, {true, true, false, false}, 3));
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Compattazione segmenti"));
    // Pushing runs the command's redo() on a floor that is already compacted, and that must change
    // nothing.
    QCOMPARE(floorRecord(m_floor), compacted);
    QVERIFY(m_w->isWindowModified());

    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
    // After undo the joined segment is hidden and marked deleted but not destroyed, so redo can
    // bring the same item back.
    QVERIFY(joined->deleted() && !joined->isVisible());
    QVERIFY(deletedAreHidden(m_floor));
    m_w->undoStack->redo();
    QCOMPARE(floorRecord(m_floor), compacted);
    QVERIFY(deletedAreHidden(m_floor));
}

VELTOCAD_TEST_MAIN(TestGeometryCommands)
#include "tst_geometrycommands.moc"
