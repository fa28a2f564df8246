// The add, delete, move and property commands: each undoes and redoes its
// change exactly, alone and inside a macro; the modified mark follows the
// history; the undo limit; suspended undo; what dropped commands free.
#include <QPointer>
#include <QUndoStack>

#include "elements/manigliedipinte.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "elements/recthandle.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "scene/addcommand.h"
#include "scene/tabellaproprieta.h"
#include "scene/deletecommand.h"
#include "scene/movecommand.h"
#include "scene/nullcommand.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "undorecord.h"

namespace {

enum Kind { Segment, Text, Point, Light, Wall, Polygon };

// A polygon-like element whose grips are vertices deleted through copies.
class VertexElement : public CTipiElementi, public QGraphicsPolygonItem
{
public:
    VertexElement(const QPolygonF& polygon, QGraphicsItem* parent)
        : QGraphicsPolygonItem(polygon, parent)
    {
    }
    int type() const override { return QGraphicsItem::UserType + TYPE_POLYGON; }
    void addHandles() override
    {
        for (int i = 0; i < polygon().size(); ++i)
            new RectHandle(i, polygon().at(i), this);
    }
    CTipiElementi* copiaSenzaVertici(const QVector<int>& vertici) override
    {
        QPolygonF kept;
        for (int i = 0; i < polygon().size(); ++i) {
            if (!vertici.contains(i))
                kept << polygon().at(i);
        }
        return new VertexElement(kept.size() < 3 ? polygon() : kept, parentItem());
    }
};

// An object that counts its 3D refreshes.
class CountingObject : public CTipoObjRec
{
public:
    using CTipoObjRec::CTipoObjRec;
    void update3D() override { ++updates; }
    int updates = 0;
};

void drainDeletes()
{
    // Freed elements free their children the same way: a few rounds.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestUndoCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void addUndoRedo_data();
    void addUndoRedo();
    void deleteUndoRedo_data();
    void deleteUndoRedo();
    void deleteListsOnlyTopElements();
    void deletedElementsLoseIdleGrips_data();
    void deletedElementsLoseIdleGrips();
    void moveUndoRedo_data();
    void moveUndoRedo();
    void moveRedoRefreshes3D();
    void propertyUndoRedo_data();
    void propertyUndoRedo();
    void propertyReachesObjectContents();
    void propertyDefaultElement();
    void macroUndoesAsOne();
    void modifiedMarkFollowsHistory();
    void directChangeStaysMarked();
    void suspendedUndoAppliesDirectly();
    void undoLimitFromOptionRecords();
    void vertexDeletionThroughCopy();
    void droppedDeletionsLeaveTogether();
    void waitingDeletionsGoWithTheirFloor();
    void freedElementIsSkipped();
    void undoneAddsAreFreed();
    void droppedDoneAddKeepsElement();
    void droppedUndoneMacroFreesOnce();
    void nullCommandDropsLastStep();

private:
    QGraphicsItem* make(Kind kind);
    void settle(QGraphicsItem* item);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestUndoCommands::initTestCase()
{
    m_w = new MainWindow;
    // The start-up tables the style and width commands index.
    QVERIFY(m_w->m_listTipoLinea.size() > 2);
    QVERIFY(m_w->m_listSpessorePenne.size() > 3);
}

void TestUndoCommands::init()
{
    m_floor = addTestFloor(m_w);
    m_w->undoStack->clear();
    m_w->setWindowModified(false);
}

void TestUndoCommands::cleanup()
{
    m_w->undoStack->clear();
    m_w->emptyGarbage();
    drainDeletes();
    removeTestFloor(m_w, m_floor);
}

void TestUndoCommands::cleanupTestCase()
{
    delete m_w;
}

QGraphicsItem* TestUndoCommands::make(Kind kind)
{
    QGraphicsItem* item = nullptr;
    switch (kind) {
    case Segment: {
        auto* seg = new CTipoSegRec(QLineF(10, 20, 110, 60), m_floor, m_w);
        seg->addHandles();
        seg->addLabels();
        item = seg;
        break;
    }
    case Text: {
        auto* text = new CTipoTxtRec(QStringLiteral("Testo di prova"), m_floor);
        text->setMyDocument(m_w);
        text->setPos(30, -40);
        item = text;
        break;
    }
    case Point: {
        auto* point = new MyPuntoGraphicItem(m_w->defaultPunto(), m_floor);
        point->setMyDocument(m_w);
        point->setPos(-15, 25);
        item = point;
        break;
    }
    case Light: {
        auto* light = new CTipoLuceRec(kPointLight, m_floor);
        light->setMyDocument(m_w);
        light->setPos(200, 100);
        item = light;
        break;
    }
    case Wall: {
        auto* wall = new CTipoMurRec(m_w->defaultWall(), m_floor);
        wall->setAxe(QPointF(0, 0), QPointF(400, 0));
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        item = wall;
        break;
    }
    case Polygon: {
        auto* polygon = new CTipoSolSpezRec(
            QPolygonF({QPointF(0, 100), QPointF(200, 100), QPointF(200, 300), QPointF(0, 300)}), m_floor);
        polygon->setMyDocument(m_w);
        auto* hole =
            new CTipoSolSpezRec(QPolygonF({QPointF(50, 150), QPointF(100, 150), QPointF(100, 200)}), polygon);
        hole->setMyDocument(m_w);
        item = polygon;
        break;
    }
    }
    settle(item);
    return item;
}

void TestUndoCommands::settle(QGraphicsItem* item)
{
    if (auto* e = dynamic_cast<CTipiElementi*>(item))
        e->setSelectableMovable();
}

void TestUndoCommands::addUndoRedo_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("segment") << int(Segment) << "Aggiungi linea";
    QTest::newRow("text") << int(Text) << "Aggiungi elemento";
    QTest::newRow("point") << int(Point) << "Aggiungi elemento";
    QTest::newRow("light") << int(Light) << "Aggiungi elemento";
}

void TestUndoCommands::addUndoRedo()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    const QByteArray before = floorRecord(m_floor);
    QGraphicsItem* item = make(Kind(kind));
    const QByteArray added = elementRecord(item);
    const QByteArray floorAdded = floorRecord(m_floor);
    m_w->undoStack->push(new AddCommand(item, m_w->scene(), m_floor));
    QCOMPARE(m_w->undoStack->undoText(), text);
    QCOMPARE(elementRecord(item), added);

    m_w->undoStack->undo();
    QVERIFY(!item->isVisible());
    QVERIFY(!item->isEnabled());
    QVERIFY(dynamic_cast<CTipiElementi*>(item)->deleted());
    QCOMPARE(floorRecord(m_floor), before);
    QVERIFY(deletedAreHidden(m_floor));

    m_w->undoStack->redo();
    QCOMPARE(elementRecord(item), added);
    QCOMPARE(floorRecord(m_floor), floorAdded);
}

void TestUndoCommands::deleteUndoRedo_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("segment") << int(Segment);
    QTest::newRow("text") << int(Text);
    QTest::newRow("point") << int(Point);
    QTest::newRow("light") << int(Light);
}

void TestUndoCommands::deleteUndoRedo()
{
    QFETCH(int, kind);
    QGraphicsItem* first = make(Kind(kind));
    QGraphicsItem* second = make(Segment);
    const QByteArray records = elementRecord(first) + elementRecord(second);
    const QByteArray before = floorRecord(m_floor);
    m_w->undoStack->push(new DeleteCommand({first, second}));
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Cancella elementi"));
    QVERIFY(!first->isVisible() && !second->isVisible());
    QVERIFY(CSerialize::childVisibleItems(m_floor).isEmpty());

    m_w->undoStack->undo();
    QCOMPARE(elementRecord(first) + elementRecord(second), records);
    QCOMPARE(floorRecord(m_floor), before);
    m_w->undoStack->redo();
    QVERIFY(CSerialize::childVisibleItems(m_floor).isEmpty());
    QVERIFY(deletedAreHidden(m_floor));

    // Dropped while done, the deleted items stay hidden until they leave
    // their floor; the next save frees them.
    QPointer<QObject> guard(dynamic_cast<CTipiElementi*>(first));
    m_w->undoStack->clear();
    QVERIFY(!first->isVisible() && !second->isVisible());
    QVERIFY(CSerialize::childVisibleItems(m_floor).isEmpty());
    m_w->emptyGarbage();
    drainDeletes();
    QVERIFY(!guard);
}

void TestUndoCommands::deleteListsOnlyTopElements()
{
    auto* seg = static_cast<CTipoSegRec*>(make(Segment));
    QGraphicsItem* other = make(Text);
    auto* marker = new MyMarkerGraphicItem(m_floor);
    seg->setSelected(true);
    QList<QGraphicsItem*> list{seg, marker, other};
    list += seg->childItems(); // its grips and labels go with it
    m_w->undoStack->push(new DeleteCommand(list));
    QVERIFY(!seg->isVisible());
    QVERIFY(!other->isVisible());
    QVERIFY(marker->isVisible());
    m_w->undoStack->undo();
    // Its grips and labels were never listed: they are as they were.
    for (QGraphicsItem* child : seg->childItems())
        QVERIFY(!dynamic_cast<CTipiElementi*>(child)->deleted());
    // Dropping it undone hands nothing to the garbage set.
    m_w->undoStack->push(new AddCommand(make(Point), m_w->scene(), m_floor));
    QVERIFY(m_w->m_garbageCollector.isEmpty());
}

void TestUndoCommands::deletedElementsLoseIdleGrips_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("wall") << int(Wall);
    QTest::newRow("polygon with a hole") << int(Polygon);
    QTest::newRow("segment") << int(Segment);
}

void TestUndoCommands::deletedElementsLoseIdleGrips()
{
    QFETCH(int, kind);
    // Grips of the element and of what it holds (a polygon's holes).
    auto gripsOf = [](QGraphicsItem* item) {
        QList<QGraphicsItem*> out;
        QList<QGraphicsItem*> owners{item};
        owners += item->childItems();
        for (QGraphicsItem* owner : qAsConst(owners)) {
            for (QGraphicsItem* child : owner->childItems()) {
                if (qgraphicsitem_cast<RectHandle*>(child))
                    out << child;
            }
        }
        return out;
    };
    auto gripsInScene = [this] {
        int n = 0;
        for (QGraphicsItem* item : m_w->scene()->items())
            n += qgraphicsitem_cast<RectHandle*>(item) != nullptr;
        return n;
    };
    m_w->selezionaTutto = true;
    QGraphicsItem* item = make(Kind(kind));
    item->setSelected(true);
    // The items of its grips, as the pointer or a command on grips makes
    // them: its selection alone draws them.
    CTipiElementi::di(item)->addHandles();
    const QList<QGraphicsItem*> grips = gripsOf(item);
    QVERIFY(!grips.isEmpty());
    QList<QPointer<QObject>> guards;
    for (QGraphicsItem* grip : grips)
        guards << static_cast<RectHandle*>(grip);
    const int others = gripsInScene() - grips.size();

    // Out of the scene once the event loop has turned, then freed.
    m_w->undoStack->push(new DeleteCommand(m_w->scene()->selectedItems()));
    QVERIFY(!item->isVisible());
    QCoreApplication::sendPostedEvents();
    QVERIFY(gripsOf(item).isEmpty());
    QCOMPARE(gripsInScene(), others);
    drainDeletes();
    for (const QPointer<QObject>& guard : qAsConst(guards))
        QVERIFY(!guard);

    // Shown again unselected without them; selected, it shows them again,
    // drawn with no item made.
    m_w->undoStack->undo();
    QVERIFY(item->isVisible() && !item->isSelected());
    QVERIFY(gripsOf(item).isEmpty());
    item->setSelected(true);
    QVERIFY(ManiglieDipinte::mostrate(item));
    QVERIFY(gripsOf(item).isEmpty());
    m_w->scene()->clearSelection();
    m_w->selezionaTutto = false;
}

void TestUndoCommands::moveUndoRedo_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("segment") << int(Segment);
    QTest::newRow("text") << int(Text);
    QTest::newRow("point") << int(Point);
    QTest::newRow("light") << int(Light);
}

void TestUndoCommands::moveUndoRedo()
{
    QFETCH(int, kind);
    QGraphicsItem* item = make(Kind(kind));
    QGraphicsItem* seg = make(Segment);
    const QByteArray before = elementRecord(item) + elementRecord(seg);
    auto* cmd = new MoveCommand(m_w->scene(),
                                {dynamic_cast<CTipiElementi*>(item), dynamic_cast<CTipiElementi*>(seg)});
    m_w->undoStack->push(cmd);
    QCOMPARE(elementRecord(item) + elementRecord(seg), before);
    item->moveBy(35, -12);
    seg->moveBy(-8, 40);
    const QByteArray after = elementRecord(item) + elementRecord(seg);

    m_w->undoStack->undo();
    QCOMPARE(elementRecord(item) + elementRecord(seg), before);
    m_w->undoStack->redo();
    QCOMPARE(elementRecord(item) + elementRecord(seg), after);
    m_w->undoStack->undo();
    QCOMPARE(elementRecord(item) + elementRecord(seg), before);

    // Two moves stay two steps.
    m_w->undoStack->redo();
    m_w->undoStack->push(new MoveCommand(m_w->scene(), {dynamic_cast<CTipiElementi*>(item)}));
    QCOMPARE(m_w->undoStack->count(), 2);
}

// Redo once left the 3D view where undo had put it.
void TestUndoCommands::moveRedoRefreshes3D()
{
    auto* object = new CountingObject(m_floor, m_w);
    object->setPos(50, 50);
    m_w->undoStack->push(new MoveCommand(m_w->scene(), {object}));
    object->setPos(80, 10);
    object->updates = 0;
    m_w->undoStack->undo();
    QCOMPARE(object->scenePos(), QPointF(50, 50));
    QCOMPARE(object->updates, 1);
    m_w->undoStack->redo();
    QCOMPARE(object->scenePos(), QPointF(80, 10));
    QCOMPARE(object->updates, 2);
}

void TestUndoCommands::propertyUndoRedo_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("property");
    QTest::addColumn<QString>("text");
    // property: 0 style, 1 width, 2 colour, 3 area colour, 4 light on/off
    QTest::newRow("segment style") << int(Segment) << 0 << "Stile linea";
    QTest::newRow("segment width") << int(Segment) << 1 << "Spessore linea";
    QTest::newRow("point width") << int(Point) << 1 << "Spessore linea";
    QTest::newRow("segment colour") << int(Segment) << 2 << "Colore";
    QTest::newRow("text colour") << int(Text) << 2 << "Colore";
    QTest::newRow("point colour") << int(Point) << 2 << "Colore";
    QTest::newRow("text area colour") << int(Text) << 3 << "Colore";
    QTest::newRow("light on") << int(Light) << 4 << "Luce accesa/spenta";
}

void TestUndoCommands::propertyUndoRedo()
{
    QFETCH(int, kind);
    QFETCH(int, property);
    QFETCH(QString, text);
    QGraphicsItem* item = make(Kind(kind));
    if (auto* t = dynamic_cast<CTipoTxtRec*>(item))
        t->setBackground(true);
    const QList<QGraphicsItem*> list{item};
    const QByteArray before = elementRecord(item);
    const bool on = kind == Light && !static_cast<CTipoLuceRec*>(item)->accesa();
    QUndoCommand* cmd = nullptr;
    switch (property) {
    case 0: cmd = new PropertyCommand<int, QPen>(Proprieta::StileLinea, list, 2); break;
    case 1: cmd = new PropertyCommand<int>(Proprieta::SpessoreLinea, list, 3); break;
    case 2: cmd = new PropertyCommand<QColor, QPen>(Proprieta::ColoreLinea, list, QColor(200, 10, 30)); break;
    case 3: cmd = new PropertyCommand<QColor>(Proprieta::ColoreArea, list, QColor(20, 150, 30)); break;
    default: cmd = new PropertyCommand<bool>(Proprieta::LuceAccesa, list, on, m_w); break;
    }
    m_w->undoStack->push(cmd);
    QCOMPARE(m_w->undoStack->undoText(), text);
    const QByteArray after = elementRecord(item);
    QVERIFY(after != before);
    m_w->undoStack->undo();
    QCOMPARE(elementRecord(item), before);
    m_w->undoStack->redo();
    QCOMPARE(elementRecord(item), after);
}

void TestUndoCommands::propertyReachesObjectContents()
{
    auto* outer = new CTipoObjRec(m_floor, m_w);
    auto* inner = new CTipoObjRec(outer, m_w);
    auto* seg = new CTipoSegRec(QLineF(0, 0, 10, 0), inner, m_w);
    const QColor old = seg->getColorItem();
    m_w->undoStack->push(
        new PropertyCommand<QColor, QPen>(Proprieta::ColoreLinea, {outer}, QColor(Qt::blue)));
    QCOMPARE(seg->getColorItem(), QColor(Qt::blue));
    m_w->undoStack->undo();
    QCOMPARE(seg->getColorItem(), old);
    // The thickness does not reach into objects.
    m_w->undoStack->push(new PropertyCommand<int>(Proprieta::SpessoreLinea, {outer}, 3));
    QCOMPARE(seg->spessore(), 1);
}

void TestUndoCommands::propertyDefaultElement()
{
    // No light listed: the default light takes the state, and gives it back.
    const bool was = m_w->defaultLight()->accesa();
    m_w->undoStack->push(new PropertyCommand<bool>(Proprieta::LuceAccesa, {make(Segment)}, !was, m_w));
    QCOMPARE(m_w->defaultLight()->accesa(), !was);
    m_w->undoStack->undo();
    QCOMPARE(m_w->defaultLight()->accesa(), was);
}

void TestUndoCommands::macroUndoesAsOne()
{
    QGraphicsItem* kept = make(Text);
    QGraphicsItem* gone = make(Point);
    const QByteArray before = floorRecord(m_floor);
    m_w->undoStack->beginMacro(QStringLiteral("Inserimento"));
    QGraphicsItem* added = make(Segment);
    m_w->undoStack->push(new AddCommand(added, m_w->scene(), m_floor));
    m_w->undoStack->push(new DeleteCommand(gone));
    m_w->undoStack->push(new MoveCommand(m_w->scene(), {dynamic_cast<CTipiElementi*>(kept)}));
    kept->moveBy(10, 10);
    m_w->undoStack->push(
        new PropertyCommand<QColor, QPen>(Proprieta::ColoreLinea, {kept, added}, QColor(Qt::green)));
    m_w->undoStack->endMacro();
    const QByteArray after = floorRecord(m_floor);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Inserimento"));
    QVERIFY(m_w->isWindowModified());

    m_w->undoStack->undo();
    QCOMPARE(floorRecord(m_floor), before);
    QVERIFY(!m_w->isWindowModified());
    m_w->undoStack->redo();
    QCOMPARE(floorRecord(m_floor), after);
    QVERIFY(m_w->isWindowModified());
}

void TestUndoCommands::modifiedMarkFollowsHistory()
{
    QVERIFY(!m_w->isWindowModified());
    m_w->undoStack->push(new AddCommand(make(Segment), m_w->scene(), m_floor));
    QVERIFY(m_w->isWindowModified());
    // Saving clears the mark; leaving the saved state sets it again, and
    // coming back to it clears it.
    m_w->setWindowModified(false);
    QVERIFY(m_w->undoStack->isClean());
    m_w->undoStack->undo();
    QVERIFY(m_w->isWindowModified());
    m_w->undoStack->redo();
    QVERIFY(!m_w->isWindowModified());
    m_w->undoStack->push(new DeleteCommand(make(Text)));
    QVERIFY(m_w->isWindowModified());
    // An emptied history with unsaved work: no undo may clear the mark.
    m_w->undoStack->clear();
    QVERIFY(m_w->isWindowModified());
    m_w->undoStack->push(new AddCommand(make(Point), m_w->scene(), m_floor));
    m_w->undoStack->undo();
    QVERIFY(m_w->isWindowModified());
}

void TestUndoCommands::directChangeStaysMarked()
{
    m_w->undoStack->push(new AddCommand(make(Segment), m_w->scene(), m_floor));
    m_w->setWindowModified(false);
    // A change made outside the stack: undo and redo back to the saved
    // index must keep the mark, or a close would lose it.
    m_w->setWindowModified(true);
    m_w->undoStack->undo();
    m_w->undoStack->redo();
    QVERIFY(m_w->isWindowModified());
}

void TestUndoCommands::suspendedUndoAppliesDirectly()
{
    QGraphicsItem* seg = make(Segment);
    m_w->setSospendiUndoRedo(true);
    m_w->pushUndoCommand(new DeleteCommand(seg));
    m_w->setSospendiUndoRedo(false);
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!seg->isVisible());
    QVERIFY(m_w->isWindowModified());
    // In no history, it is freed at the next save.
    QPointer<QObject> segGuard(dynamic_cast<CTipiElementi*>(seg));
    m_w->emptyGarbage();
    drainDeletes();
    QVERIFY(!segGuard);

    // A suspended light switch reaches the light too.
    auto* light = static_cast<CTipoLuceRec*>(make(Light));
    const bool was = light->accesa();
    m_w->setSospendiUndoRedo(true);
    m_w->pushUndoCommand(new PropertyCommand<bool>(Proprieta::LuceAccesa, {light}, !was, m_w));
    m_w->setSospendiUndoRedo(false);
    QCOMPARE(light->accesa(), !was);
    QCOMPARE(m_w->undoStack->count(), 0);
}

// The stack only takes a new limit when empty; the option records must
// still set it with a history in place.
void TestUndoCommands::undoLimitFromOptionRecords()
{
    m_w->undoStack->push(new AddCommand(make(Segment), m_w->scene(), m_floor));
    m_w->setWindowModified(true);
    const int old = m_w->gPOE.numeroLivelliAnnullaRipeti;
    m_w->gPOE.numeroLivelliAnnullaRipeti = 3;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        CSerialize::serializeParametri(out, m_w);
    }
    QDataStream in(bytes);
    CSerialize::deserializeParametri(in, m_w);
    m_w->mostraOpzioni();
    QCOMPARE(m_w->undoStack->undoLimit(), 3);
    QVERIFY(m_w->isWindowModified());
    for (int i = 0; i < 5; ++i)
        m_w->undoStack->push(new AddCommand(make(Point), m_w->scene(), m_floor));
    QCOMPARE(m_w->undoStack->count(), 3);
    m_w->setLimiteAnnulla(50);
    m_w->gPOE.numeroLivelliAnnullaRipeti = old;
    QCOMPARE(m_w->undoStack->undoLimit(), 50);
}

void TestUndoCommands::vertexDeletionThroughCopy()
{
    auto* poly = new VertexElement(QPolygonF({{0, 0}, {100, 0}, {100, 80}, {50, 120}, {0, 80}}), m_floor);
    poly->setMyDocument(m_w);
    poly->addHandles();
    const QList<QGraphicsItem*> grips = poly->childItems();
    QCOMPARE(grips.size(), 5);
    m_w->undoStack->push(new DeleteCommand({grips.at(1), grips.at(3)}));
    QVERIFY(!poly->isVisible());
    QVERIFY(poly->deleted());
    QList<VertexElement*> copies;
    for (QGraphicsItem* child : m_floor->childItems()) {
        if (child != poly && child->type() == QGraphicsItem::UserType + TYPE_POLYGON)
            copies.append(static_cast<VertexElement*>(child));
    }
    QCOMPARE(copies.size(), 1);
    VertexElement* copy = copies.first();
    QVERIFY(copy->isVisible());
    QVERIFY(!copy->deleted());
    QCOMPARE(copy->polygon(), QPolygonF({{0, 0}, {100, 80}, {0, 80}}));
    QCOMPARE(copy->childItems().size(), 3);
    // The grips themselves are not deleted: they went into the copy.
    QVERIFY(!static_cast<RectHandle*>(grips.at(1))->deleted());

    m_w->undoStack->undo();
    QVERIFY(poly->isVisible() && !poly->deleted());
    QVERIFY(!copy->isVisible() && copy->deleted());
    m_w->undoStack->redo();
    QVERIFY(!poly->isVisible() && copy->isVisible());

    // Dropped undone: the unused copy is freed, the element stays.
    m_w->undoStack->undo();
    QPointer<QObject> copyGuard(copy);
    m_w->undoStack->push(new AddCommand(make(Text), m_w->scene(), m_floor));
    drainDeletes();
    QVERIFY(!copyGuard);
    QVERIFY(poly->isVisible());
    QVERIFY(m_w->m_garbageCollector.isEmpty());

    // Dropped done: the old element goes to the garbage, the copy stays.
    m_w->undoStack->clear();
    m_w->undoStack->push(new DeleteCommand(QList<QGraphicsItem*>{grips.at(0)}));
    m_w->undoStack->clear();
    QPointer<QObject> polyGuard(poly);
    m_w->emptyGarbage();
    drainDeletes();
    QVERIFY(!polyGuard);
    QVERIFY(copy->scene() && copy->isVisible());
}

// Deletions dropped from the history leave their floor together once a
// share of the floor waits to: the elements left keep their stacking, and
// one added later stacks above them all.
void TestUndoCommands::droppedDeletionsLeaveTogether()
{
    Scene* scene = m_w->scene();
    // Everything under the origin, topmost first, as the toolkit stacks it.
    const auto stacked = [scene] {
        QList<QGraphicsItem*> out;
        for (QGraphicsItem* item :
             scene->QGraphicsScene::items(QPointF(0, 0), Qt::IntersectsItemBoundingRect))
            if (qgraphicsitem_cast<CTipoSegRec*>(item))
                out.append(item);
        return out;
    };
    // The floor's own list of those shown, in the order they came.
    const auto listed = [this] {
        QList<QGraphicsItem*> out;
        for (QGraphicsItem* item : m_floor->childItems())
            if (qgraphicsitem_cast<CTipoSegRec*>(item) && item->isVisible())
                out.prepend(item);
        return out;
    };
    // At one height, so that only the order they came in stacks them.
    QList<QGraphicsItem*> segs;
    for (int i = 0; i < 300; ++i) {
        segs.append(new CTipoSegRec(QLineF(0, 0, 100, i), m_floor, m_w));
        segs.last()->setZValue(1);
    }
    QList<QGraphicsItem*> kept = stacked();
    QCOMPARE(kept.size(), segs.size());
    QCOMPARE(listed(), kept);
    // Every third one deleted, one step each, then pushed out of the history.
    QList<QPointer<QObject>> gone;
    for (int i = 0; i < segs.size(); i += 3) {
        m_w->undoStack->push(new DeleteCommand(segs.at(i)));
        gone.append(dynamic_cast<CTipiElementi*>(segs.at(i)));
        kept.removeOne(segs.at(i));
    }
    auto dropped = [this, &segs] {
        int out = 0;
        for (int i = 0; i < segs.size(); i += 3)
            out += segs.at(i)->parentItem() == nullptr;
        return out;
    };
    for (int i = 0; i < 10; ++i)
        m_w->undoStack->push(new AddCommand(make(Point), scene, m_floor));
    // The first ones out of the history wait, hidden.
    QCOMPARE(dropped(), 0);
    QVERIFY(!segs.first()->isVisible());
    for (int i = 0; i < m_w->undoStack->undoLimit(); ++i)
        m_w->undoStack->push(new AddCommand(make(Point), scene, m_floor));
    QVERIFY2(dropped() >= 64, qPrintable(QString::number(dropped())));
    QCOMPARE(stacked(), kept);
    QCOMPARE(listed(), kept);
    auto* last = new CTipoSegRec(QLineF(0, 0, -50, 20), m_floor, m_w);
    last->setZValue(1);
    kept.prepend(last);
    QCOMPARE(stacked(), kept);
    QCOMPARE(listed(), kept);

    m_w->undoStack->clear();
    m_w->emptyGarbage();
    drainDeletes();
    for (const QPointer<QObject>& guard : qAsConst(gone))
        QVERIFY(!guard);
    QCOMPARE(stacked(), kept);
    QCOMPARE(listed(), kept);
}

// Deleted elements still waiting to leave their floor go with it when it is
// deleted, and the next save frees nothing twice.
void TestUndoCommands::waitingDeletionsGoWithTheirFloor()
{
    QGraphicsItem* seg = make(Segment);
    QPointer<QObject> guard(dynamic_cast<CTipiElementi*>(seg));
    m_w->undoStack->push(new DeleteCommand(seg));
    m_w->undoStack->clear();
    QCOMPARE(seg->parentItem(), m_floor);
    removeTestFloor(m_w, m_floor);
    drainDeletes();
    QVERIFY(!guard);
    m_w->emptyGarbage();
    QVERIFY(m_w->m_garbageCollector.isEmpty());
    m_floor = addTestFloor(m_w);
}

// Commands never touch an element freed behind their back.
void TestUndoCommands::freedElementIsSkipped()
{
    QGraphicsItem* seg = make(Segment);
    QGraphicsItem* text = make(Text);
    m_w->undoStack->push(new AddCommand(seg, m_w->scene(), m_floor));
    m_w->undoStack->push(new MoveCommand(m_w->scene(), {dynamic_cast<CTipiElementi*>(seg)}));
    m_w->undoStack->push(
        new PropertyCommand<QColor, QPen>(Proprieta::ColoreLinea, {seg, text}, QColor(Qt::red)));
    m_w->undoStack->push(new DeleteCommand(seg));
    m_w->scene()->removeItem(seg);
    delete seg;
    for (int i = 0; i < 4; ++i)
        m_w->undoStack->undo();
    for (int i = 0; i < 4; ++i)
        m_w->undoStack->redo();
    QCOMPARE(static_cast<CTipoTxtRec*>(text)->getColorItem(), QColor(Qt::red));
}

void TestUndoCommands::undoneAddsAreFreed()
{
    const int before = m_w->scene()->items().size();
    QPointer<QObject> first;
    for (int i = 0; i < 1000; ++i) {
        QGraphicsItem* seg = make(Segment);
        if (i == 0)
            first = dynamic_cast<CTipiElementi*>(seg);
        m_w->undoStack->push(new AddCommand(seg, m_w->scene(), m_floor));
        m_w->undoStack->undo();
        drainDeletes();
    }
    QVERIFY(!first);
    // Only the last undone segment (with its grips and labels) is left.
    const int perSegment = 1 + make(Segment)->childItems().size();
    QVERIFY(m_w->scene()->items().size() <= before + 2 * perSegment);
    QCOMPARE(m_w->undoStack->count(), 1);
}

// The add leaves the history (limit) while a later delete holds its
// element: the element is the delete's, not the add's, to give back.
void TestUndoCommands::droppedDoneAddKeepsElement()
{
    m_w->setLimiteAnnulla(1);
    QGraphicsItem* seg = make(Segment);
    QPointer<QObject> guard(dynamic_cast<CTipiElementi*>(seg));
    m_w->undoStack->push(new AddCommand(seg, m_w->scene(), m_floor));
    m_w->undoStack->push(new DeleteCommand(seg));
    QCOMPARE(m_w->undoStack->count(), 1);
    drainDeletes();
    QVERIFY(guard);
    m_w->undoStack->undo();
    QVERIFY(seg->isVisible());
    QCOMPARE(seg->parentItem(), static_cast<QGraphicsItem*>(m_floor));
    m_w->setLimiteAnnulla(50);
}

// Adding and deleting in one macro, undone and dropped: the element is freed
// once, and never reaches the garbage set as well.
void TestUndoCommands::droppedUndoneMacroFreesOnce()
{
    QGraphicsItem* seg = make(Segment);
    QPointer<QObject> guard(dynamic_cast<CTipiElementi*>(seg));
    m_w->undoStack->beginMacro(QStringLiteral("Macro"));
    m_w->undoStack->push(new AddCommand(seg, m_w->scene(), m_floor));
    m_w->undoStack->push(new DeleteCommand(seg));
    m_w->undoStack->endMacro();
    m_w->undoStack->undo();
    m_w->undoStack->push(new AddCommand(make(Text), m_w->scene(), m_floor));
    QVERIFY(!m_w->m_garbageCollector.contains(seg));
    drainDeletes();
    QVERIFY(!guard);
}

// An element drawn too short leaves no step: undo, push a null command,
// undo again.
void TestUndoCommands::nullCommandDropsLastStep()
{
    m_w->undoStack->push(new AddCommand(make(Text), m_w->scene(), m_floor));
    QGraphicsItem* seg = make(Segment);
    QPointer<QObject> guard(dynamic_cast<CTipiElementi*>(seg));
    m_w->undoStack->push(new AddCommand(seg, m_w->scene(), m_floor));
    m_w->undoStack->undo();
    m_w->undoStack->push(new NullCommand);
    m_w->undoStack->undo();
    QCOMPARE(m_w->undoStack->count(), 2);
    QCOMPARE(m_w->undoStack->index(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Aggiungi elemento"));
    QCOMPARE(m_w->undoStack->redoText(), QString());
    drainDeletes();
    QVERIFY(!guard);
}

VELTOCAD_TEST_MAIN(TestUndoCommands)
#include "tst_undocommands.moc"
