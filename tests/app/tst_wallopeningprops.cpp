// The wall and opening property steps: each builder's undo step over the
// selection or over the default element, undone and redone exactly.
#include <functional>

#include <QDataStream>
#include <QUndoStack>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "mainwindow.h"
#include "scene/tabellaproprieta.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testwall.h"
#include "undorecord.h"

namespace {

using Build = std::function<bool(MainWindow*)>;
using Read = std::function<double(MainWindow*, QGraphicsItem*)>;

// One row of the property table: a change to apply through the scene and the way to check it. The
// test functions work from these rows alone, so a new property needs only a new entry in steps().
struct Step
{
    // True aims the row at the walls and the default wall, false at the openings and the default
    // opening. It must agree with the cast inside read.
    bool wall;
    // Applies the value through the scene to whatever is selected then, and returns what
    // applicaProprieta returns.
    Build build;
    // Reads the property back from one element as a double, so that lengths, flags, kinds and
    // material indexes all compare with the same value field.
    Read read;
    // What read must give after build: the length itself, 0 or 1 for a flag, or an index for a
    // material.
    double value;
    // The exact text the undo step must carry. It is checked only when the value went to a
    // selection, since a change of the default leaves no step.
    QString text;
};

// The cast is unchecked: handing it anything but a wall is undefined behaviour. Rows that use it
// have wall set to true, which makes the test pass walls only.
CTipoMurRec* asWall(QGraphicsItem* item)
{
    return static_cast<CTipoMurRec*>(item);
}

// Unchecked like asWall, so it belongs only in rows whose wall flag is false.
CTipoAperturaRec* asOpening(QGraphicsItem* item)
{
    return static_cast<CTipoAperturaRec*>(item);
}

// Turns a material pointer into its place in the window's list, so that a material row can state
// its expected value as a number.
double indexOf(MainWindow* w, CTipoMateriale* material)
{
    return w->materiale.indexOf(material);
}

// The table is built once, on the first call, and shared by the data function and the test. Its
// keys become the row names and are looked up again by the test, so they must be unique. Being a
// hash it has no fixed order, so no row may lean on another having run before it.
const QHash<QString, Step>& steps()
{
    static const QHash<QString, Step> table = {
        {"quota 1",
         {true, [](MainWindow* w) { return w->scene()->applicaProprieta(Proprieta::QuotaMuro1, 37.5); },
          [](MainWindow*, QGraphicsItem* i) { return asWall(i)->quotaP(0); }, 37.5, "Quota Muro Estremo 1"}},
        {"quota 2",
         {true, [](MainWindow* w) { return w->scene()->applicaProprieta(Proprieta::QuotaMuro2, 12.25); },
          [](MainWindow*, QGraphicsItem* i) { return asWall(i)->quotaP(1); }, 12.25, "Quota Muro Estremo 2"}},
        {"altezza 1",
         {true, [](MainWindow* w) { return w->scene()->applicaProprieta(Proprieta::AltezzaMuro1, 315); },
          [](MainWindow*, QGraphicsItem* i) { return asWall(i)->altezP(0); }, 315, "Altezza Muro Estremo 1"}},
        // Low enough to make the wall a low one: its pen changes too.
        {"altezza 2",
         {true, [](MainWindow* w) { return w->scene()->applicaProprieta(Proprieta::AltezzaMuro2, 20); },
          [](MainWindow*, QGraphicsItem* i) { return asWall(i)->altezP(1); }, 20, "Altezza Muro Estremo 2"}},
        {"intersezione 1",
         {true, [](MainWindow* w) { return w->scene()->applicaProprieta(Proprieta::DistMaxInters1, 42); },
          [](MainWindow*, QGraphicsItem* i) { return asWall(i)->distMaxInters(0); }, 42,
          "Dist. Max intersezione 1"}},
        {"intersezione 2",
         {true, [](MainWindow* w) { return w->scene()->applicaProprieta(Proprieta::DistMaxInters2, 75); },
          [](MainWindow*, QGraphicsItem* i) { return asWall(i)->distMaxInters(1); }, 75,
          "Dist. Max intersezione 2"}},
        {"materiale muro",
         {true,
          [](MainWindow* w) {
              // parte() adds the face number to the property: part 3 is the face that muroMat(3)
              // reads back. The material at index 1 is given, hence the expected 1.
              return w->scene()->applicaProprieta(TabellaProprieta::parte(Proprieta::MaterialeMuroEsterno, 3),
                                                  w->materiale.at(1));
          },
          [](MainWindow* w, QGraphicsItem* i) { return indexOf(w, asWall(i)->muroMat(3)); }, 1,
          "Materiale muro"}},
        {"altezza apertura",
         {false, [](MainWindow* w) { return w->scene()->applicaProprieta(Proprieta::AltezzaApertura, 170); },
          [](MainWindow*, QGraphicsItem* i) { return asOpening(i)->getAltezza(); }, 170, "Altezza apertura"}},
        {"davanzale",
         {false, [](MainWindow* w) { return w->scene()->applicaProprieta(Proprieta::SoglDavApertura, 95); },
          [](MainWindow*, QGraphicsItem* i) { return asOpening(i)->getDavSoglia(); }, 95,
          "Davanzale/Soglia apertura"}},
        {"porta",
         {false, [](MainWindow* w) { return w->scene()->applicaProprieta(Proprieta::IsPortaApertura, true); },
          [](MainWindow*, QGraphicsItem* i) { return double(asOpening(i)->getPortaSI()); }, 1,
          "Porta/Finestra"}},
        {"tipo",
         {false, [](MainWindow* w) { return w->scene()->applicaProprieta(Proprieta::TipoApertura, 3); },
          [](MainWindow*, QGraphicsItem* i) { return double(asOpening(i)->getTipoPF()); }, 3,
          "Tipo Apertura"}},
        {"semplificata",
         {false,
          [](MainWindow* w) { return w->scene()->applicaProprieta(Proprieta::AperturaSemplificata, false); },
          [](MainWindow*, QGraphicsItem* i) { return double(asOpening(i)->getDimAutoPF()); }, 0,
          "Aperture Semplificate"}},
        {"spessore davanzale",
         {false,
          [](MainWindow* w) {
              return w->scene()->applicaProprieta(Proprieta::SpessoreDavanzaleApertura, 22);
          },
          [](MainWindow*, QGraphicsItem* i) { return asOpening(i)->getSpessDavPF(); }, 22,
          "Spessore davanzale"}},
        // The other side keeps its value: both sides are read.
        {"dimensione mazzetta destra",
         {false,
          [](MainWindow* w) {
              // The condition is false, so the right side is set. Side 1 is the right one and side
              // 0 the left one in the getters below.
              return w->scene()->applicaProprieta(
                  1 == 0 ? Proprieta::DimMazzettaSinistra : Proprieta::DimMazzettaDestra, 11);
          },
          [](MainWindow*, QGraphicsItem* i) {
              // Both sides are packed into one number, the changed one in the thousands: 11 on the
              // right and an untouched 8 on the left give 11008. A step that wrote both sides
              // would give 11011.
              return asOpening(i)->getDimMazzPF(1) * 1000 + asOpening(i)->getDimMazzPF(0);
          },
          11 * 1000 + 8, "Dimensioni mazzette"}},
        {"ampiezza mazzetta sinistra",
         {false,
          [](MainWindow* w) {
              // The condition is true, so the left side is set, the mirror of the row above.
              return w->scene()->applicaProprieta(
                  0 == 0 ? Proprieta::AmpMazzettaSinistra : Proprieta::AmpMazzettaDestra, 13);
          },
          [](MainWindow*, QGraphicsItem* i) {
              // Here side 0 takes the thousands: 13 on the left and the untouched 8 on the right
              // give 13008.
              return asOpening(i)->getAmpMazzPF(0) * 1000 + asOpening(i)->getAmpMazzPF(1);
          },
          13 * 1000 + 8, "Dimensioni mazzette"}},
        {"geometria",
         {false, [](MainWindow* w) { return w->scene()->applicaProprieta(Proprieta::GeometriaApertura, 2); },
          [](MainWindow*, QGraphicsItem* i) { return double(asOpening(i)->getFormaPF()); }, 2,
          "Geometria Apertura"}},
        {"freccia",
         {false, [](MainWindow* w) { return w->scene()->applicaProprieta(Proprieta::FrecciaApertura, 33); },
          [](MainWindow*, QGraphicsItem* i) { return asOpening(i)->getValPF(); }, 33, "Freccia arco"}},
        {"visibile",
         {false,
          [](MainWindow* w) { return w->scene()->applicaProprieta(Proprieta::IsVisibileApertura, true); },
          [](MainWindow*, QGraphicsItem* i) { return double(asOpening(i)->getTipoVisibilita()); }, 1,
          "Apertura Visibile"}},
        {"materiale apertura",
         {false,
          [](MainWindow* w) {
              // Part 1 of the opening's materials is the one getMateriale(1) reads. Index 2 of the
              // material list is both the value given and the value expected.
              return w->scene()->applicaProprieta(
                  TabellaProprieta::parte(Proprieta::MaterialeAperturaTelaio, 1), w->materiale.at(2));
          },
          [](MainWindow* w, QGraphicsItem* i) { return indexOf(w, asOpening(i)->getMateriale(1)); }, 2,
          "Materiale Aperture"}},
    };
    return table;
}

} // namespace

// Checks property changes on a small floor: two walls with an opening each, and a segment that
// takes neither wall nor opening properties. Qt Test calls init() before and cleanup() after every
// test function and every data row, so each starts with new elements and an empty undo stack. The
// window's default wall and default opening are not rebuilt by init(), so a test that changes them
// has to put them back.
class TestWallOpeningProps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void undoRedoExact_data();
    void undoRedoExact();
    void levelMovesTheFrameObject();
    void defaultOpeningHeightByKind_data();
    void defaultOpeningHeightByKind();
    void doorFlagKeepsSillAndThreshold();
    void itemSettersRefuseOtherKinds();
    void wallMaterialInsideObjectIsStored();
    void materialStepsWithoutPanelRefill();
    void doorReachIsFoundByThePointer();

private:
    // The floor's state: every element's record and both prototypes'.
    QList<QByteArray> state() const;
    // Makes the selection exactly these items; what was selected before is dropped.
    void select(const QList<QGraphicsItem*>& items);

    // Lives as long as the test object, across all the rows; init() and cleanup() only open and
    // close a floor on it.
    FloorFixture m_fixture{true};
    // This pointer and the ones below are set anew by init(). Nothing in this class deletes what
    // they point to, and they are not to be used after cleanup().
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    CTipoMurRec* m_walls[2] = {nullptr, nullptr};
    CTipoAperturaRec* m_openings[2] = {nullptr, nullptr};
    CTipoSegRec* m_segment = nullptr;
};

// Builds the floor in order: the materials before anything asks for them by index, each wall
// before its opening, and the undo stack emptied last.
void TestWallOpeningProps::init()
{
    m_w = m_fixture.window();
    m_floor = m_fixture.begin();
    m_w->selezionaTutto = true;
    // The tests take materials up to index 3, so four are needed.
    ensureMaterials(m_w, 4);
    for (int i = 0; i < 2; ++i) {
        // Two parallel walls 300 apart, at y 0 and y 300: they never meet, so no junction mixes
        // into their records.
        CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 300.0 * i, 400, 300.0 * i));
        // Drawn walls take the default wall's pen from the thickness table.
        wall->setPenSpessore(wall->spessore());
        wall->setSelectableMovable();
        m_walls[i] = wall;
        m_openings[i] = wall->addOpeningNew(100, 90, m_w->defaultOpening());
        m_openings[i]->setSelectableMovable();
        m_openings[i]->addLabels();
    }
    // The odd one out: neither a wall nor an opening. Selected alone, it sends a property change
    // to the default element.
    m_segment = new CTipoSegRec(QLineF(0, 600, 100, 650), m_floor, m_w);
    m_segment->setSelectableMovable();
    // Whatever the setup pushed is forgotten, so the tests can compare the stack's count with
    // plain numbers.
    m_w->getUndoStack()->clear();
}

void TestWallOpeningProps::cleanup()
{
    m_fixture.end();
}

// The order of the list is relied on by undoRedoExact(): 0 and 1 are the first wall and its
// opening, 2 and 3 the second pair, 4 the segment, 5 the default wall, 6 the default opening.
// Anything added must go at the end or the slot numbers there must follow.
QList<QByteArray> TestWallOpeningProps::state() const
{
    QList<QByteArray> s;
    for (int i = 0; i < 2; ++i) {
        s << elementRecord(m_walls[i]) << elementBytes(m_openings[i]);
    }
    s << elementRecord(m_segment) << elementBytes(m_w->defaultWall()) << elementBytes(m_w->defaultOpening());
    return s;
}

void TestWallOpeningProps::select(const QList<QGraphicsItem*>& items)
{
    m_w->scene()->clearSelection();
    for (QGraphicsItem* item : items)
        item->setSelected(true);
}

// Gives every table entry two rows, one with its targets selected and one with only the segment
// selected, which reaches the default element.
void TestWallOpeningProps::undoRedoExact_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("selected");
    for (auto it = steps().cbegin(); it != steps().cend(); ++it) {
        QTest::newRow(qPrintable(it.key() + QStringLiteral(", selection"))) << it.key() << true;
        QTest::newRow(qPrintable(it.key() + QStringLiteral(", default"))) << it.key() << false;
    }
}

// Takes the whole state before and after the change. With targets selected, they alone may differ,
// and undo and redo must restore each state byte for byte. Without targets only the default
// element may differ and the undo stack stays empty.
void TestWallOpeningProps::undoRedoExact()
{
    QFETCH(QString, step);
    QFETCH(bool, selected);
    // value() returns a copy, which the reference keeps alive to the end of the function. The key
    // comes from the same table, so it is always found.
    const Step& s = steps().value(step);

    QList<QGraphicsItem*> targets;
    for (int i = 0; i < 2; ++i)
        targets << (s.wall ? static_cast<QGraphicsItem*>(m_walls[i]) : m_openings[i]);
    // Another kind always rides along; without targets it is all there is.
    select(selected ? targets + QList<QGraphicsItem*>{m_segment} : QList<QGraphicsItem*>{m_segment});
    // The element that takes the value when no target is selected.
    QGraphicsItem* def = s.wall ? static_cast<QGraphicsItem*>(m_w->defaultWall()) : m_w->defaultOpening();

    const QList<QByteArray> before = state();
    // The default's place in state(): 5 for the wall, 6 for the opening.
    const int defaultSlot = s.wall ? 5 : 6;
    QVERIFY(s.build(m_w));
    QUndoStack* stack = m_w->getUndoStack();
    // The default element alone taking the value is no step of the history.
    QCOMPARE(stack->count(), selected ? 1 : 0);
    if (selected)
        QCOMPARE(stack->undoText(), s.text);
    const QList<QByteArray> after = state();

    if (selected) {
        for (QGraphicsItem* t : qAsConst(targets))
            QCOMPARE(s.read(m_w, t), s.value);
        for (int i = 0; i < 2; ++i) {
            // Walls sit in the even slots and openings in the odd ones: the second opening is 2 *
            // 1 + 1 = 3.
            const int slot = 2 * i + (s.wall ? 0 : 1);
            QVERIFY2(after[slot] != before[slot], "a selected element kept its record");
        }
        // A change made to a selection must not leak into the default element.
        QCOMPARE(after[defaultSlot], before[defaultSlot]);
    } else {
        QCOMPARE(s.read(m_w, def), s.value);
        QVERIFY(after[defaultSlot] != before[defaultSlot]);
        // Slots 0 to 4 are the elements on the floor, and none of them may have moved.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(after[i], before[i]);
        // The setting stays for the next element drawn; the rows after want
        // the default as it was.
        QDataStream back(before[defaultSlot]);
        // The version decides how Qt types are laid out in the stream, so it is set before
        // anything is read.
        back.setVersion(_DataStream_);
        // def is held as a QGraphicsItem, which has no deserialize(), hence the cast to the
        // elements' own base type.
        dynamic_cast<CTipiElementi*>(def)->deserialize(back);
        return;
    }
    // The segment was selected along with the targets and still must come through unchanged.
    QCOMPARE(after[4], before[4]);

    // The second undo, after the redo, shows that redoing leaves the step able to restore the old
    // values once more.
    stack->undo();
    QCOMPARE(state(), before);
    stack->redo();
    QCOMPARE(state(), after);
    stack->undo();
    QCOMPARE(state(), before);
}

// An object in an opening's frame follows the wall's level. The results fit the lower of the
// wall's two ends plus the sill: with end 2 at 25 and the sill at 90, end 1 at 60 gives 25 + 90 =
// 115, and end 1 at 10 gives 10 + 90 = 100.
void TestWallOpeningProps::levelMovesTheFrameObject()
{
    CTipoAperturaRec* window = m_openings[0];
    window->setDavanzale(90);
    auto* frame = new CTipoInfissoRec(window, m_w);
    frame->SetTipo(CTipoInfissoRec::kParametrico);
    auto* object = new CTipoObjRec(frame, m_w);
    // Opening, frame and object are linked here and in the next line; the object is reached from
    // the wall through this chain.
    frame->setIdOggetto(object);
    window->setInfisso(frame);
    m_walls[0]->setQuotaP2(25);
    select({m_walls[0]});

    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::QuotaMuro1, 60));
    QCOMPARE(object->quotaElemento(), 25.0 + 90);
    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::QuotaMuro1, 10));
    QCOMPARE(object->quotaElemento(), 10.0 + 90);
    // End 1 goes back to 60, so end 2 is the lower one again and the object must return to 115,
    // not stay at 100.
    m_w->getUndoStack()->undo();
    QCOMPARE(object->quotaElemento(), 25.0 + 90);

    // The crossing distance is only stored: the frame object stays put.
    object->setQuotaELemento(-7);
    // The object was put at -7, a level no computation here gives, so any recalculation would show
    // as 115.
    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::DistMaxInters1, 5));
    QCOMPARE(object->quotaElemento(), -7.0);
}

void TestWallOpeningProps::defaultOpeningHeightByKind_data()
{
    QTest::addColumn<bool>("door");
    QTest::newRow("door") << true;
    QTest::newRow("window") << false;
}

// The default opening keeps one height for doors and one for windows, and likewise a threshold and
// a sill. A change must reach only the one its current kind uses: for a door, 123 goes to the door
// height and the window height stays.
void TestWallOpeningProps::defaultOpeningHeightByKind()
{
    QFETCH(bool, door);
    CTipoAperturaRec* def = m_w->defaultOpening();
    const bool wasDoor = def->getPortaSI();
    def->setPortaSI(door);
    // The page is filled again after each change of kind, here and at the end, so that it matches
    // the default opening.
    m_w->riempiPannello(kAperturaPanel);
    const double doorHeight = def->getAltezzaPorta();
    const double windowHeight = def->getAltezzaFinestra();
    const double height = def->getAltezza();
    // With no opening selected, the changes below go to the default one.
    select({m_segment});
    const QByteArray openingBefore = elementRecord(m_openings[0]);

    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::AltezzaApertura, 123));
    QCOMPARE(def->getAltezzaPorta(), door ? 123.0 : doorHeight);
    QCOMPARE(def->getAltezzaFinestra(), door ? windowHeight : 123.0);
    QCOMPARE(elementRecord(m_openings[0]), openingBefore);
    // A setting of the tool, no step: put back by hand.
    QCOMPARE(m_w->getUndoStack()->count(), 0);
    def->setAltezzaPorta(doorHeight);
    def->setAltezzaFinestra(windowHeight);
    def->setAltezza(height);

    // The sill goes where the prototype's kind reads it.
    const double sill = def->getDavanzale();
    const double threshold = def->getSoglia();
    // The same property writes the threshold of a door and the sill of a window: 44 lands in one
    // and the other keeps its value.
    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::SoglDavApertura, 44));
    QCOMPARE(def->getDavanzale(), door ? sill : 44.0);
    QCOMPARE(def->getSoglia(), door ? 44.0 : threshold);
    QCOMPARE(m_w->getUndoStack()->count(), 0);
    // The default outlives this row, so sill, threshold and kind are put back before the page is
    // filled for the last time.
    def->setDavanzale(sill);
    def->setSoglia(threshold);
    def->setPortaSI(wasDoor);
    m_w->riempiPannello(kAperturaPanel);
}

// An opening stores sill and threshold apart, and the door flag only chooses which one
// getDavSoglia() reads. With 88 and 3, turning it into a door makes the reading 3 while 88 is kept
// for when it is a window again.
void TestWallOpeningProps::doorFlagKeepsSillAndThreshold()
{
    CTipoAperturaRec* o = m_openings[1];
    o->setDavanzale(88);
    o->setSoglia(3);
    select({o});
    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::IsPortaApertura, true));
    QCOMPARE(o->getDavanzale(), 88.0);
    QCOMPARE(o->getSoglia(), 3.0);
    QCOMPARE(o->getDavSoglia(), 3.0);
    // On a door the value goes to the threshold: 3 becomes 6 and the sill stays 88.
    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::SoglDavApertura, 6));
    QCOMPARE(o->getSoglia(), 6.0);
    QCOMPARE(o->getDavanzale(), 88.0);
    // Two steps were pushed, so two are undone: first the threshold returns to 3, then the flag,
    // and the reading is the sill's 88 again.
    m_w->getUndoStack()->undo();
    m_w->getUndoStack()->undo();
    QVERIFY(!o->getPortaSI());
    QCOMPARE(o->getDavSoglia(), 88.0);
    QCOMPARE(o->getSoglia(), 3.0);
}

// dai() sets a property on one given element, whatever is selected. On an element of the wrong
// kind, or on none, it must return false.
void TestWallOpeningProps::itemSettersRefuseOtherKinds()
{
    const QByteArray segment = elementRecord(m_segment);
    QVERIFY(!TabellaProprieta::dai(Proprieta::QuotaMuro1, m_w, m_segment, 1));
    QVERIFY(!TabellaProprieta::dai(Proprieta::AltezzaMuro2, m_w, m_openings[0], 1));
    QVERIFY(!TabellaProprieta::dai(Proprieta::DistMaxInters1, m_w, m_segment, 1));
    // The null is cast because the value's type has to be a material pointer, and a bare nullptr
    // does not say so.
    QVERIFY(!TabellaProprieta::dai(Proprieta::MaterialeMuroEsterno, m_w, m_openings[0],
                                   static_cast<CTipoMateriale*>(nullptr)));
    QVERIFY(!TabellaProprieta::dai(Proprieta::AltezzaApertura, m_w, m_walls[0], 1));
    QVERIFY(!TabellaProprieta::dai(Proprieta::SoglDavApertura, m_w, m_segment, 1));
    QVERIFY(!TabellaProprieta::dai(Proprieta::IsPortaApertura, m_w, m_walls[0], true));
    QVERIFY(!TabellaProprieta::dai(Proprieta::TipoApertura, m_w, m_segment, 2));
    QVERIFY(!TabellaProprieta::dai(Proprieta::AperturaSemplificata, m_w, m_walls[0], false));
    QVERIFY(!TabellaProprieta::dai(Proprieta::SpessoreDavanzaleApertura, m_w, m_segment, 1));
    QVERIFY(!TabellaProprieta::dai(Proprieta::DimMazzettaSinistra, m_w, m_walls[0], 1));
    QVERIFY(!TabellaProprieta::dai(Proprieta::AmpMazzettaDestra, m_w, m_segment, 1));
    QVERIFY(!TabellaProprieta::dai(Proprieta::GeometriaApertura, m_w, m_walls[0], 1));
    QVERIFY(!TabellaProprieta::dai(Proprieta::FrecciaApertura, m_w, m_segment, 1));
    QVERIFY(!TabellaProprieta::dai(Proprieta::IsVisibileApertura, m_w, m_walls[0], true));
    // No element at all is refused in the same way as one of the wrong kind.
    QVERIFY(!TabellaProprieta::dai(Proprieta::MaterialeAperturaTelaio, m_w, nullptr,
                                   static_cast<CTipoMateriale*>(nullptr)));
    QCOMPARE(elementRecord(m_segment), segment);
    // An end past the second is the first one; the second is end 1.
    const double second = m_walls[0]->quotaP(1);
    // Part 7 names no end of a wall, so the 9 goes to end 0 and end 1 keeps its level.
    QVERIFY(TabellaProprieta::dai(TabellaProprieta::parte(Proprieta::QuotaMuro1, 7), m_w, m_walls[0], 9));
    QCOMPARE(m_walls[0]->quotaP(0), 9.0);
    QCOMPARE(m_walls[0]->quotaP(1), second);
    QVERIFY(TabellaProprieta::dai(TabellaProprieta::parte(Proprieta::QuotaMuro1, 1), m_w, m_walls[0], 4));
    QCOMPARE(m_walls[0]->quotaP(1), 4.0);
    QCOMPARE(m_walls[0]->quotaP(0), 9.0);
}

// For a wall inside an object, false from dai() does not mean refused as it does in the test
// above: the material is stored although the call returns false. The getter has to be read to
// know.
void TestWallOpeningProps::wallMaterialInsideObjectIsStored()
{
    auto* object = new CTipoObjRec(m_floor, m_w);
    CTipoMurRec* inner = addTestWall(m_floor, m_w, QLineF(0, 900, 100, 900));
    // The wall is built on the floor and then moved under the object, which is what makes it an
    // inner wall for this case.
    inner->setParentItem(object);
    CTipoMateriale* material = m_w->materiale.at(1);
    // No 3D view here: the material is stored all the same.
    QVERIFY(!TabellaProprieta::dai(Proprieta::MaterialeMuroInterno, m_w, inner, material));
    QCOMPARE(inner->muroMat(2), material);
}

// Material steps made by the wall itself, or pushed directly, must change that wall and leave the
// default wall as it was, both when done and when undone.
void TestWallOpeningProps::materialStepsWithoutPanelRefill()
{
    // With the page showing the default wall, a refill would show the
    // selected wall's material; the element's own steps leave it alone.
    select({m_segment});
    m_w->riempiPannello(kMuroPanel);
    // Gives all five faces the material at index 2, as one undo step per face, which is why five
    // undos are needed below.
    m_walls[0]->modificaMateriali(2);
    QUndoStack* stack = m_w->getUndoStack();
    QCOMPARE(stack->count(), 5);
    for (int face = 0; face < 5; ++face)
        QCOMPARE(m_walls[0]->muroMat(face), m_w->materiale.at(2));
    // Taken before the undos, to show that undoing does not write the wall's materials into the
    // default wall.
    const QByteArray shown = elementBytes(m_w->defaultWall());
    for (int i = 0; i < 5; ++i)
        stack->undo();
    // A wall built by init() has no materials, so every face must be back to null.
    for (int face = 0; face < 5; ++face)
        QCOMPARE(m_walls[0]->muroMat(face), nullptr);
    QCOMPARE(elementBytes(m_w->defaultWall()), shown);

    // The single-wall step records that wall whatever the selection.
    auto* command = new PropertyCommand<CTipoMateriale*>(Proprieta::MaterialeMuroTestate, {m_walls[1]},
                                                         m_w->materiale.at(3), m_w);
    // push() takes ownership of the command and calls its redo() at once, so the material is
    // already on the wall in the next line. Only the segment is selected: the wall comes from the
    // list given to the command.
    stack->push(command);
    QCOMPARE(m_walls[1]->muroMat(4), m_w->materiale.at(3));
    QCOMPARE(m_w->defaultWall()->muroMat(4), nullptr);
    stack->undo();
    QCOMPARE(m_walls[1]->muroMat(4), nullptr);
}

// The pointer finds a door across the width it reaches once it is a door.
void TestWallOpeningProps::doorReachIsFoundByThePointer()
{
    // The first opening lies on the horizontal wall at y 0, so a shift along y moves straight
    // across the wall.
    CTipoAperturaRec* o = m_openings[0];
    // 45 from the opening's centre line: out of reach for a window, within reach for a door.
    const QPointF across = o->mapToScene(o->line().center()) + QPointF(0, 45);
    // Asks the scene anew on each call. The scene finds items through its own index, so a change
    // of shape it was not told about could be missed even if the item itself were right.
    auto hit = [&] { return m_w->scene()->items(across).contains(o); };
    // The point must miss at first, or the hit after the change would prove nothing.
    QVERIFY(!hit());
    select({o});
    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::IsPortaApertura, true));
    QVERIFY(hit());
    m_w->getUndoStack()->undo();
    // Undoing the flag must take the reach back too, and the scene must know of it.
    QVERIFY(!hit());
}

// The class is declared in a source file, so the moc output has to be included after it for its
// slots to be compiled in.
VELTOCAD_TEST_MAIN(TestWallOpeningProps)
#include "tst_wallopeningprops.moc"
