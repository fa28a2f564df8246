// The property commands of arcs and sectors: each undoes and redoes its
// change exactly on the selected arcs, or on the default arc when none is
// selected; the outline follows the new geometry, and values the arc cannot
// take are refused.
#include <cmath>
#include <limits>

#include <QUndoStack>
#include <QtMath>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/labelgraphics.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "undorecord.h"

namespace {

// The value travels through the data tables as an int and is turned back into a property by
// build() and read(). Both treat whatever is not Raggio, Inizio or Fine as Tipo, so a new entry
// needs its own case in each of them.
enum Comando { Raggio, Inizio, Fine, Tipo };

constexpr qreal kNaN = std::numeric_limits<qreal>::quiet_NaN();
constexpr qreal kInf = std::numeric_limits<qreal>::infinity();

} // namespace

// Qt Test calls init() and cleanup() around each data row, so a row starts on the floor that
// begin() hands out and leaves nothing selected by flag for the next. The window and its default
// arc are not made per row, so a test that changes the default arc has to put it back.
class TestArcProperties : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void undoRedoExact_data();
    void undoRedoExact();
    void defaultWhenNoneSelected_data();
    void defaultWhenNoneSelected();
    void refusedValues_data();
    void refusedValues();
    void outlineFollows_data();
    void outlineFollows();
    void labelsFollow_data();
    void labelsFollow();

private:
    CTipoArcoRec* make(qreal r, qreal start, qreal end, ArcType kind, QPointF pos = QPointF());
    void select(const QList<QGraphicsItem*>& items);
    // Returns what the scene's command returns, which is not whether the value was accepted:
    // refusedValues() expects true here for values that leave the arc as it was.
    bool build(int comando, qreal value);
    qreal read(CTipoArcoRec* arc, int comando) const;

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestArcProperties::init()
{
    m_w = m_fixture.window();
    m_floor = m_fixture.begin();
    // Stays raised for the whole row, so select() can mark items directly with setSelected();
    // cleanup() lowers it before the floor goes.
    m_w->selezionaTutto = true;
}

void TestArcProperties::cleanup()
{
    m_w->selezionaTutto = false;
    m_fixture.end();
}

CTipoArcoRec* TestArcProperties::make(qreal r, qreal start, qreal end, ArcType kind, QPointF pos)
{
    auto* a = new CTipoArcoRec(m_floor, m_w);
    a->setRadius(r);
    a->setAngoloIniziale(start);
    a->setAngoloFinale(end);
    a->setTipoArco(kind);
    a->setPos(pos);
    // Rebuilt only when radius, both angles and kind are in place, so the outline matches the
    // final geometry whatever the order of the setters.
    a->rebuildPath();
    // setSelected() has no effect on an item without the selectable flag, so without this select()
    // would leave the arc out and the commands would go to the default arc.
    a->setSelectableMovable();
    return a;
}

void TestArcProperties::select(const QList<QGraphicsItem*>& items)
{
    // Clearing first makes the selection exactly the given list; select({}) therefore means that
    // nothing is selected.
    m_w->scene()->clearSelection();
    for (QGraphicsItem* item : items)
        item->setSelected(true);
}

bool TestArcProperties::build(int comando, qreal value)
{
    Scene* s = m_w->scene();
    switch (comando) {
    case Raggio: return s->applicaProprieta(Proprieta::RaggioArco, value);
    case Inizio: return s->applicaProprieta(Proprieta::AngoloIniziale, value);
    case Fine: return s->applicaProprieta(Proprieta::AngoloFinale, value);
    // The kind is carried as a number too: 0 gives settore, anything else arco. read() maps them
    // back to 0 and 1, so the same column serves as input and as expected result.
    default: return s->applicaProprieta(Proprieta::TipoArco, value == 0 ? settore : arco);
    }
}

// Gives the property in the scale of the "value" column, so a row's number can be compared
// directly after build().
qreal TestArcProperties::read(CTipoArcoRec* arc, int comando) const
{
    switch (comando) {
    case Raggio: return arc->radius();
    case Inizio: return arc->angoloIniziale();
    case Fine: return arc->angoloFinale();
    default: return arc->TipoArco() == settore ? 0 : 1;
    }
}

// --- every command ---

void TestArcProperties::undoRedoExact_data()
{
    QTest::addColumn<int>("comando");
    QTest::addColumn<qreal>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("radius") << int(Raggio) << 75.5 << "Raggio";
    // A negative angle has to read back as -45, not folded to 315.
    QTest::newRow("start angle") << int(Inizio) << -45.0 << "Angolo iniziale";
    QTest::newRow("end angle") << int(Fine) << 300.0 << "Angolo finale";
    // Both directions are needed because the selection mixes kinds. Here only the open arc changes
    // and the two sectors already have the value; in the next row it is the other way round.
    QTest::newRow("to sector") << int(Tipo) << 0.0 << "Tipo arco";
    QTest::newRow("to open arc") << int(Tipo) << 1.0 << "Tipo arco";
}

void TestArcProperties::undoRedoExact()
{
    QFETCH(int, comando);
    QFETCH(qreal, value);
    QFETCH(QString, text);
    // An open arc across the zero angle, a scaled sector and a rotated one,
    // beside a segment that carries none of these properties.
    CTipoArcoRec* a = make(40, 30, 10, arco, QPointF(100, 40));
    CTipoArcoRec* b = make(25, 200, 320, settore, QPointF(-60, 10));
    // The transforms are set before the records are taken, so undo and redo are also checked on
    // items that are scaled or rotated.
    b->setTransform(QTransform::fromScale(2, 2));
    CTipoArcoRec* c = make(10, 0, 90, settore, QPointF(0, -90));
    c->setTransform(QTransform().rotate(35));
    auto* segment = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    // The segment does not come from make(), so it needs the flag set here to be part of the
    // selection at all.
    segment->setFlag(QGraphicsItem::ItemIsSelectable, true);
    select({a, b, c, segment});
    const QList<CTipoArcoRec*> arcs = {a, b, c};
    const QList<QGraphicsItem*> all = {a, b, c, segment};

    const QList<QByteArray> before = elementRecords(all);
    const QByteArray defaultBefore = elementBytes(m_w->defaultArcPat());
    const int steps = m_w->undoStack->count();
    // Cleared after the elements are made, so that the check below can only be met by the command
    // itself.
    m_w->setWindowModified(false);

    QVERIFY(build(comando, value));
    // Three arcs change, yet the history grows by one: a single undo must bring them all back.
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(m_w->undoStack->undoText(), text);
    QVERIFY(m_w->isWindowModified());
    for (CTipoArcoRec* arc : arcs) {
        QCOMPARE(read(arc, comando), value);
        // The outline is drawn from the new geometry.
        QCOMPARE(arc->path(), arc->canonicalPath());
    }
    // The segment stands last in the list, which is why before.last() is its record; keep it there
    // when adding items.
    QCOMPARE(elementRecord(segment), before.last());
    QCOMPARE(elementBytes(m_w->defaultArcPat()), defaultBefore);
    const QList<QByteArray> after = elementRecords(all);

    m_w->undoStack->undo();
    QCOMPARE(elementRecords(all), before);
    m_w->undoStack->redo();
    QCOMPARE(elementRecords(all), after);
    // A second round, since a redo could leave the command holding the wrong old values and that
    // would show only at the next undo.
    m_w->undoStack->undo();
    QCOMPARE(elementRecords(all), before);
    m_w->undoStack->redo();
    QCOMPARE(elementRecords(all), after);
    QCOMPARE(elementBytes(m_w->defaultArcPat()), defaultBefore);
}

void TestArcProperties::defaultWhenNoneSelected_data()
{
    // The same rows, including the "text" column, which has no use here because no undo step is
    // expected.
    undoRedoExact_data();
}

void TestArcProperties::defaultWhenNoneSelected()
{
    QFETCH(int, comando);
    QFETCH(qreal, value);
    QFETCH(QString, text);
    CTipoArcoRec* def = m_w->defaultArcPat();
    // The default arc belongs to the window and outlives the row, so its four values are kept here
    // and written back at the end.
    const qreal keptRadius = def->radius();
    const qreal keptStart = def->angoloIniziale();
    const qreal keptEnd = def->angoloFinale();
    const ArcType keptKind = def->TipoArco();
    // Values that differ from every row's, so that each row changes one.
    def->setRadius(12);
    def->setAngoloIniziale(15);
    def->setAngoloFinale(120);
    // The kind starts as the opposite of what the row sets: settore when the row asks for 1, arco
    // when it asks for 0. Otherwise the row would change nothing and the comparison of the bytes
    // at the end would fail.
    def->setTipoArco(comando == Tipo && value == 1 ? settore : arco);
    CTipoArcoRec* arc = make(10, 0, 90, arco);
    auto* segment = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    segment->setFlag(QGraphicsItem::ItemIsSelectable, true);
    // "None selected" means no arc: a segment is selected and an unselected arc lies on the floor,
    // and neither may draw the change away from the default arc.
    select({segment});
    const QByteArray defaultBefore = elementBytes(def);
    const QByteArray arcBefore = elementRecord(arc);

    const int steps = m_w->undoStack->count();
    QVERIFY(build(comando, value));
    // A setting of the tool for the next arc: no step of the history.
    QCOMPARE(m_w->undoStack->count(), steps);
    Q_UNUSED(text);
    QCOMPARE(read(def, comando), value);
    QCOMPARE(elementRecord(arc), arcBefore);
    const QByteArray defaultAfter = elementBytes(def);
    QVERIFY(defaultAfter != defaultBefore);

    def->setRadius(keptRadius);
    def->setAngoloIniziale(keptStart);
    def->setAngoloFinale(keptEnd);
    def->setTipoArco(keptKind);
}

// --- refused values ---

void TestArcProperties::refusedValues_data()
{
    QTest::addColumn<int>("comando");
    QTest::addColumn<qreal>("value");
    QTest::newRow("radius zero") << int(Raggio) << 0.0;
    QTest::newRow("radius negative") << int(Raggio) << -8.0;
    QTest::newRow("radius not a number") << int(Raggio) << kNaN;
    QTest::newRow("radius infinite") << int(Raggio) << kInf;
    QTest::newRow("start angle not a number") << int(Inizio) << kNaN;
    QTest::newRow("end angle infinite") << int(Fine) << -kInf;
}

// The same value is tried by three routes: directly on the item, through the scene's command on a
// selected arc, and through the command with an empty selection. Whole records are compared, since
// a NaN is not equal even to itself.
void TestArcProperties::refusedValues()
{
    QFETCH(int, comando);
    QFETCH(qreal, value);
    CTipoArcoRec* arc = make(20, 10, 100, settore, QPointF(30, 30));
    select({arc});
    const QByteArray before = elementRecord(arc);
    // The last branch stands for the end angle, as the rows hold no change of kind.
    const bool taken = TabellaProprieta::dai(comando == Raggio   ? Proprieta::RaggioArco
                                             : comando == Inizio ? Proprieta::AngoloIniziale
                                                                 : Proprieta::AngoloFinale,
                                             m_w, arc, value);
    QVERIFY(!taken);
    QCOMPARE(elementRecord(arc), before);
    // Through the panel's command: nothing changes either way.
    QVERIFY(build(comando, value));
    QCOMPARE(elementRecord(arc), before);
    m_w->undoStack->undo();
    QCOMPARE(elementRecord(arc), before);
    // Nor does the default arc take it.
    select({});
    const QByteArray defaultBefore = elementBytes(m_w->defaultArcPat());
    QVERIFY(build(comando, value));
    QCOMPARE(elementBytes(m_w->defaultArcPat()), defaultBefore);
    // Another kind of item is passed over.
    auto* segment = new CTipoSegRec(QLineF(0, 0, 10, 0), m_floor, m_w);
    // 10 is a radius an arc would accept, so the refusal comes from the kind of the item and not
    // from the number.
    QVERIFY(!TabellaProprieta::dai(Proprieta::RaggioArco, m_w, segment, 10));
    QVERIFY(!TabellaProprieta::dai(Proprieta::TipoArco, m_w, segment, 0));
}

// --- the outline ---

void TestArcProperties::outlineFollows_data()
{
    QTest::addColumn<int>("comando");
    QTest::addColumn<qreal>("value");
    QTest::addColumn<qreal>("probeAngle");
    QTest::addColumn<qreal>("probeRadius");
    QTest::addColumn<bool>("inside");
    // From a sector of radius 50 from 0 to 90 degrees.
    QTest::newRow("sector keeps its wedge") << int(Raggio) << 80.0 << 45.0 << 30.0 << true;
    // The point at 70 lies outside the first sector of radius 50 and inside the new one of 80, so
    // an outline left as it was would fail here.
    QTest::newRow("larger radius reaches further") << int(Raggio) << 80.0 << 45.0 << 70.0 << true;
    QTest::newRow("smaller radius leaves the point out") << int(Raggio) << 20.0 << 45.0 << 30.0 << false;
    // contains() closes an open path with a straight line. The chord from 0 to 90 degrees passes
    // 45 degrees at 50 * cos 45, about 35.4, so a point at 30 is outside and, in the next row, one
    // at 48 is inside.
    QTest::newRow("open arc drops the radii") << int(Tipo) << 1.0 << 45.0 << 30.0 << false;
    QTest::newRow("open arc keeps the part past the chord") << int(Tipo) << 1.0 << 45.0 << 48.0 << true;
    // From 120 to 90 the sweep runs on to 450, that is 330 degrees, and takes in 200. The next row
    // probes 100, in the 30 degrees left open.
    QTest::newRow("start past the end sweeps the long way") << int(Inizio) << 120.0 << 200.0 << 30.0 << true;
    QTest::newRow("the long way leaves the gap") << int(Inizio) << 120.0 << 100.0 << 30.0 << false;
    QTest::newRow("end behind the start sweeps round") << int(Fine) << -30.0 << 270.0 << 30.0 << true;
    // Equal angles give a sweep of zero, not a full circle.
    QTest::newRow("end equal to start sweeps nothing") << int(Fine) << 0.0 << 10.0 << 30.0 << false;
}

void TestArcProperties::outlineFollows()
{
    QFETCH(int, comando);
    QFETCH(qreal, value);
    QFETCH(qreal, probeAngle);
    QFETCH(qreal, probeRadius);
    QFETCH(bool, inside);
    CTipoArcoRec* arc = make(50, 0, 90, settore);
    select({arc});
    QVERIFY(build(comando, value));
    // Counter-clockwise as seen on the sheet, whose y points down.
    const qreal a = qDegreesToRadians(probeAngle);
    // The sine is negated to point upwards: radius 30 at 45 degrees gives about (21.2, -21.2). The
    // probe is in the arc's own coordinates, as path() is.
    const QPointF probe(probeRadius * std::cos(a), -probeRadius * std::sin(a));
    QCOMPARE(arc->path().contains(probe), inside);
    // Undo gives the first sector back: the wedge holds its inner point.
    m_w->undoStack->undo();
    const qreal mid = qDegreesToRadians(45.0);
    QVERIFY(arc->path().contains(QPointF(30 * std::cos(mid), -30 * std::sin(mid))));
}

// --- the labels ---

void TestArcProperties::labelsFollow_data()
{
    QTest::addColumn<int>("comando");
    QTest::addColumn<qreal>("value");
    QTest::newRow("to open arc") << int(Tipo) << 1.0;
    QTest::newRow("radius") << int(Raggio) << 80.0;
    QTest::newRow("start angle") << int(Inizio) << 45.0;
    QTest::newRow("end angle") << int(Fine) << 200.0;
}

void TestArcProperties::labelsFollow()
{
    QFETCH(int, comando);
    QFETCH(qreal, value);
    // Finds the child label with index 0 and returns its text, or an empty string when there is
    // none. It searches anew at each call, so a label replaced by the command is still found.
    auto infoText = [](CTipoArcoRec* arc) {
        for (QGraphicsItem* child : arc->childItems()) {
            if (auto* label = qgraphicsitem_cast<LabelGraphics*>(child); label && label->index() == 0)
                return label->toPlainText();
        }
        return QString();
    };
    CTipoArcoRec* arc = make(50, 0, 90, settore);
    arc->addLabels();
    select({arc});
    const QString before = infoText(arc);
    // Without this, two missing labels would compare as equal empty strings.
    QVERIFY(!before.isEmpty());
    QVERIFY(build(comando, value));
    // What an arc drawn so from the start shows.
    CTipoArcoRec* drawn =
        make(comando == Raggio ? value : 50, comando == Inizio ? value : 0, comando == Fine ? value : 90,
             comando == Tipo ? arco : settore, QPointF(300, 0));
    // The reference arc takes the row's value and the starting 50, 0, 90 and sector for the rest;
    // the radius row, for example, gives 80, 0, 90. It lies elsewhere, so the text must not depend
    // on the position.
    drawn->addLabels();
    QCOMPARE(infoText(arc), infoText(drawn));
    // Guards against a label that is not refreshed: the row's value has to alter the text, not
    // just agree with the reference.
    QVERIFY(infoText(arc) != before);
    m_w->undoStack->undo();
    QCOMPARE(infoText(arc), before);
}

VELTOCAD_TEST_MAIN(TestArcProperties)
#include "tst_arcproperties.moc"
