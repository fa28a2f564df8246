// The property commands of circles and ellipses: each undoes and redoes its
// change exactly on the selected ellipses, or on the default circle when
// none is selected; the radius setters refuse what would collapse the shape.
#include <cmath>
#include <limits>

#include <QLabel>
#include <QLineEdit>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "document/vista3d.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "ui_mainwindow.h"
#include "undorecord.h"

namespace {

// Passed through the data tables as an int. build() and read() take the value they do not list,
// Materiale, in their default branch.
enum Comando { Quota, Altezza, RaggioX, RaggioY, Collega, TipoSolido, Materiale };

// An absolute tolerance, because radii come out of transforms with rounding errors. NaN, and two
// infinities of the same sign, compare as not near.
bool near(qreal a, qreal b)
{
    return std::fabs(a - b) < 1e-9;
}

} // namespace

class TestCircleProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void undoRedoExact_data();
    void undoRedoExact();
    void defaultWhenNoneSelected_data();
    void defaultWhenNoneSelected();
    void radiusRefusals_data();
    void radiusRefusals();
    void linkedRadiusField_data();
    void linkedRadiusField();
    void rotatedEllipseKeepsCentre();
    void solidKindTooltip_data();
    void solidKindTooltip();
    void materialSetter();
    void elementMaterialRefillsNoPanel();

private:
    CTipoEllisseRec* make(qreal rx, qreal ry, QPointF pos = QPointF());
    void select(const QList<QGraphicsItem*>& items);
    bool build(int comando, qreal value);
    qreal read(CTipoEllisseRec* e, int comando) const;
    CTipoMateriale* material(qreal index) const;

    // One fixture holds the window for the whole run, while its begin() supplies m_floor anew for
    // each test; the ellipses from make() are children of that floor.
    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestCircleProperties::initTestCase()
{
    m_w = m_fixture.window();
    // The tests reach materials at indexes 1 to 3, so the list needs four entries before the menu
    // is refreshed.
    ensureMaterials(m_w, 4);
    m_w->aggiornaMenuMateriali();
}

void TestCircleProperties::init()
{
    m_floor = m_fixture.begin();
    m_w->selezionaTutto = true;
}

void TestCircleProperties::cleanup()
{
    m_w->selezionaTutto = false;
    m_fixture.end();
}

// The rectangle is centred on the item's origin, so pos is the centre of the ellipse: radii 50 and
// 30 give a rectangle from (-50, -30), 100 wide and 60 high. The radii are also set as fields of
// their own. A zero radius is accepted, which radiusRefusals() needs.
CTipoEllisseRec* TestCircleProperties::make(qreal rx, qreal ry, QPointF pos)
{
    auto* e = new CTipoEllisseRec(-rx, -ry, 2 * rx, 2 * ry, m_floor);
    e->setMyDocument(m_w);
    e->setRadius(rx);
    e->setRadius2(ry);
    e->setPos(pos);
    e->setFlag(QGraphicsItem::ItemIsSelectable, true);
    return e;
}

void TestCircleProperties::select(const QList<QGraphicsItem*>& items)
{
    m_w->scene()->clearSelection();
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    // The page shows the selection as the window would after it.
    m_w->riempiPannello(kCerchioPanel);
}

// Index 0 stands for no material; read() answers with the same number.
CTipoMateriale* TestCircleProperties::material(qreal index) const
{
    return index > 0 ? m_w->materiale.at(int(index)) : nullptr;
}

// One number stands for every kind of value: a length as it is, non-zero for a set link, the enum
// value of a solid kind or the index of a material. The answer is that of the scene's command, not
// a check that the value arrived.
bool TestCircleProperties::build(int comando, qreal value)
{
    Scene* s = m_w->scene();
    switch (comando) {
    case Quota: return s->applicaProprieta(Proprieta::QuotaEllisse, value);
    case Altezza: return s->applicaProprieta(Proprieta::AltezzaEllisse, value);
    case RaggioX: return s->applicaProprieta(Proprieta::RaggioX, value);
    case RaggioY: return s->applicaProprieta(Proprieta::RaggioY, value);
    case Collega: return s->applicaProprieta(Proprieta::Collegamento, value != 0);
    case TipoSolido: return s->applicaProprieta(Proprieta::TipoSolidoCerchio, int(tipoSolido(int(value))));
    default: return s->applicaProprieta(Proprieta::MaterialeCerchio, material(value));
    }
}

qreal TestCircleProperties::read(CTipoEllisseRec* e, int comando) const
{
    // The default circle is read from its radius fields. A drawn ellipse can carry its size in the
    // transform, so its scene radii are read instead: one made with radius 50 and resized to 80
    // still answers 50 to radius().
    const bool prototype = e == m_w->defaultCircle();
    switch (comando) {
    case Quota: return e->quota();
    case Altezza: return e->altezza();
    case RaggioX: return prototype ? e->radius() : e->raggioXScena();
    case RaggioY: return prototype ? e->radius2() : e->raggioYScena();
    case Collega: return e->collegaRaggi() ? 1 : 0;
    case TipoSolido: return e->tipoSolidoCorrente();
    default:
        // The search starts at 1, so it gives a positive index or -1; -1 becomes 0, the number
        // material() takes for none.
        return m_w->materiale.indexOf(e->materiale(), 1) > 0 ? m_w->materiale.indexOf(e->materiale(), 1) : 0;
    }
}

// --- every command ---

void TestCircleProperties::undoRedoExact_data()
{
    QTest::addColumn<int>("comando");
    QTest::addColumn<qreal>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("level") << int(Quota) << -35.5 << "Quota";
    QTest::newRow("height") << int(Altezza) << 240.0 << "Altezza";
    QTest::newRow("X radius") << int(RaggioX) << 80.0 << "Raggio X";
    QTest::newRow("Y radius") << int(RaggioY) << 12.5 << "Raggio Y";
    QTest::newRow("radius link") << int(Collega) << 1.0 << "Collegamento";
    QTest::newRow("cylinder") << int(TipoSolido) << qreal(cilindro) << "Tipo";
    QTest::newRow("cone") << int(TipoSolido) << qreal(cono) << "Tipo";
    QTest::newRow("material") << int(Materiale) << 2.0 << "Materiale";
}

void TestCircleProperties::undoRedoExact()
{
    QFETCH(int, comando);
    QFETCH(qreal, value);
    QFETCH(QString, text);
    // A rotated ellipse, a scaled one with linked radii and a cylinder with
    // a material, beside a segment that carries none of these properties.
    CTipoEllisseRec* a = make(50, 30, QPointF(100, 40));
    a->setTransform(QTransform().rotate(35));
    CTipoEllisseRec* b = make(20, 20, QPointF(-60, 10));
    // The scene radii become 30 and 15 while the fields stay at 20, so a command that took the
    // fields for the size would miss the value.
    b->setTransform(QTransform::fromScale(1.5, 0.75));
    b->setCollegaRaggi(true);
    CTipoEllisseRec* c = make(10, 10, QPointF(0, -90));
    // Kind, material and level are set beforehand, so that undo has more than defaults to restore
    // here.
    c->setTipo3D(cilindro);
    c->setMateriale(m_w->materiale.at(3));
    c->setQuota(12);
    auto* segment = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    segment->setFlag(QGraphicsItem::ItemIsSelectable, true);
    select({a, b, c, segment});
    const QList<CTipoEllisseRec*> ellipses = {a, b, c};
    const QList<QGraphicsItem*> all = {a, b, c, segment};

    const QList<QByteArray> before = elementRecords(all);
    const QByteArray defaultBefore = elementBytes(m_w->defaultCircle());
    const int steps = m_w->undoStack->count();

    QVERIFY(build(comando, value));
    // One step for all three ellipses, so that one undo takes the whole change back.
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(m_w->undoStack->undoText(), text);
    for (CTipoEllisseRec* e : ellipses)
        QVERIFY2(near(read(e, comando), value), qPrintable(QString::number(read(e, comando))));
    // The segment is the last of the list, hence last(); it was selected too and must be passed
    // over.
    QCOMPARE(elementRecord(segment), before.last());
    QCOMPARE(elementBytes(m_w->defaultCircle()), defaultBefore);
    const QList<QByteArray> after = elementRecords(all);

    m_w->undoStack->undo();
    QCOMPARE(elementRecords(all), before);
    m_w->undoStack->redo();
    QCOMPARE(elementRecords(all), after);
    m_w->undoStack->undo();
    QCOMPARE(elementRecords(all), before);
    QCOMPARE(elementBytes(m_w->defaultCircle()), defaultBefore);
}

void TestCircleProperties::defaultWhenNoneSelected_data()
{
    undoRedoExact_data();
}

void TestCircleProperties::defaultWhenNoneSelected()
{
    QFETCH(int, comando);
    QFETCH(qreal, value);
    QFETCH(QString, text);
    CTipoEllisseRec* def = m_w->defaultCircle();
    // The default circle belongs to the window and outlives the test, so its radii are kept here
    // and put back at the end.
    const qreal keptX = def->radius();
    const qreal keptY = def->radius2();
    // Radii that differ, so that a change of one must give the other back.
    def->setRadius(33);
    def->setRadius2(21);
    CTipoEllisseRec* e = make(10, 10);
    auto* segment = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    segment->setFlag(QGraphicsItem::ItemIsSelectable, true);
    // The selection is not empty but holds no ellipse, which is what sends the command to the
    // default circle. The ellipse on the floor stays unselected and must not change.
    select({segment});
    const QByteArray defaultBefore = elementBytes(def);
    const QByteArray ellipseBefore = elementRecord(e);

    const int steps = m_w->undoStack->count();
    QVERIFY(build(comando, value));
    // A setting of the tool for the next circle: no step of the history.
    QCOMPARE(m_w->undoStack->count(), steps);
    Q_UNUSED(text);
    QVERIFY2(near(read(def, comando), value), qPrintable(QString::number(read(def, comando))));
    // On the default circle an X radius sets the Y radius as well: from 33 and 21, a value of 80
    // leaves 80 and 80.
    if (comando == RaggioX)
        QCOMPARE(def->radius2(), value);
    QCOMPARE(elementRecord(e), ellipseBefore);
    QVERIFY(elementBytes(def) != defaultBefore);
    def->setRadius(keptX);
    def->setRadius2(keptY);
}

// --- radii ---

void TestCircleProperties::radiusRefusals_data()
{
    QTest::addColumn<qreal>("rx");
    QTest::addColumn<qreal>("ry");
    QTest::addColumn<bool>("yAxis");
    QTest::addColumn<qreal>("value");
    QTest::newRow("X radius zero") << 10.0 << 5.0 << false << 0.0;
    QTest::newRow("Y radius zero") << 10.0 << 5.0 << true << 0.0;
    QTest::newRow("X radius negative") << 10.0 << 5.0 << false << -8.0;
    // NaN fails every ordered comparison, so a check for zero or less would not catch it.
    QTest::newRow("X radius not a number") << 10.0 << 5.0 << false << std::numeric_limits<qreal>::quiet_NaN();
    QTest::newRow("Y radius infinite") << 10.0 << 5.0 << true << std::numeric_limits<qreal>::infinity();
    // A resize scales by the new radius over the old one, and here that would be 20 / 0.
    QTest::newRow("X of an ellipse of no width") << 0.0 << 5.0 << false << 20.0;
    QTest::newRow("Y of an ellipse of no height") << 10.0 << 0.0 << true << 20.0;
}

void TestCircleProperties::radiusRefusals()
{
    QFETCH(qreal, rx);
    QFETCH(qreal, ry);
    QFETCH(bool, yAxis);
    QFETCH(qreal, value);
    CTipoEllisseRec* e = make(rx, ry, QPointF(30, 30));
    e->setTransform(QTransform().rotate(20));
    select({e});
    const QByteArray before = elementRecord(e);
    Scene* s = m_w->scene();
    // Called directly, the setter answers false for a refusal. The command below answers true all
    // the same, so its result does not say that anything changed.
    QVERIFY(!TabellaProprieta::dai(yAxis ? Proprieta::RaggioY : Proprieta::RaggioX, m_w, e, value));
    QCOMPARE(elementRecord(e), before);
    // Through the panel's command: nothing changes either way.
    QVERIFY(yAxis ? s->applicaProprieta(Proprieta::RaggioY, value)
                  : s->applicaProprieta(Proprieta::RaggioX, value));
    QCOMPARE(elementRecord(e), before);
    m_w->undoStack->undo();
    QCOMPARE(elementRecord(e), before);
    // A radius brought to zero through the transform would leave it without an inverse, and no
    // later scale could bring the ellipse back.
    QVERIFY(e->transform().isInvertible());
    // Shrinking past nothing keeps the ellipse as it is, not mirrored.
    if (rx > 0 && ry > 0) {
        // Each step is one more than the radius: 10 and 5 are asked to shrink by 11 and 6.
        e->espandiRiduci(QPointF(-rx - 1, -ry - 1));
        QCOMPARE(elementRecord(e), before);
    }
}

void TestCircleProperties::linkedRadiusField_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("yAxis");
    QTest::addColumn<int>("count");
    QTest::addColumn<qreal>("otherRadius");
    QTest::addColumn<bool>("fieldWritten");
    QTest::newRow("free, X") << false << false << 1 << 50.0 << false;
    QTest::newRow("linked, X") << true << false << 1 << 80.0 << true;
    QTest::newRow("linked, Y") << true << true << 1 << 80.0 << true;
    // With two ellipses selected the link still resizes the other radius, but its field is left
    // alone.
    QTest::newRow("linked, two selected") << true << false << 2 << 80.0 << false;
}

void TestCircleProperties::linkedRadiusField()
{
    QFETCH(bool, linked);
    QFETCH(bool, yAxis);
    QFETCH(int, count);
    QFETCH(qreal, otherRadius);
    QFETCH(bool, fieldWritten);
    QList<QGraphicsItem*> items;
    for (int i = 0; i < count; ++i) {
        CTipoEllisseRec* e = make(50, 50, QPointF(200 * i, 0));
        e->setCollegaRaggi(linked);
        items << e;
    }
    select(items);
    QLineEdit* other = yAxis ? m_w->ui->lineEditRaggioX : m_w->ui->lineEditRaggioY;
    // A dash is no formatted length, so finding it afterwards means that nothing wrote the field.
    other->setText(QStringLiteral("-"));
    QVERIFY(yAxis ? m_w->scene()->applicaProprieta(Proprieta::RaggioY, 80)
                  : m_w->scene()->applicaProprieta(Proprieta::RaggioX, 80));
    auto* first = static_cast<CTipoEllisseRec*>(items.first());
    // Going from 50 to 80 is a scale of 1.6 in the transform, on the edited axis alone or, when
    // linked, on both.
    QVERIFY(near(yAxis ? first->raggioYScena() : first->raggioXScena(), 80));
    QVERIFY(near(yAxis ? first->raggioXScena() : first->raggioYScena(), otherRadius));
    // The element's own radii stay; the transform carries the size.
    QCOMPARE(first->radius(), 50.0);
    QCOMPARE(first->radius2(), 50.0);
    QCOMPARE(other->text(), fieldWritten ? m_w->FormatLunghezza()->formatReal(80) : QStringLiteral("-"));
    m_w->undoStack->undo();
    QVERIFY(near(first->raggioXScena(), 50));
    QVERIFY(near(first->raggioYScena(), 50));
}

void TestCircleProperties::rotatedEllipseKeepsCentre()
{
    CTipoEllisseRec* e = make(50, 20, QPointF(70, -30));
    e->setTransform(QTransform().rotate(30));
    select({e});
    const QPointF centre = e->mapToScene(e->rect().center());
    const QByteArray start = elementRecord(e);
    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::RaggioX, 80));
    const QByteArray at80 = elementRecord(e);
    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::RaggioX, 100));
    // Measured along its own axis; rotation and centre stay.
    QVERIFY(near(e->raggioXScena(), 100));
    QVERIFY(near(e->raggioYScena(), 20));
    const QTransform t = e->transform();
    // The first row of the matrix is the image of the x axis. At scale 2 it is (2 cos 30, 2 sin
    // 30), and the factor cancels in atan2, so the angle shows whether the rotation survived.
    QVERIFY(std::fabs(std::atan2(t.m12(), t.m11()) * 180 / M_PI - 30) < 1e-9);
    QVERIFY((e->mapToScene(e->rect().center()) - centre).manhattanLength() < 1e-9);
    // Two edits, two steps.
    m_w->undoStack->undo();
    QCOMPARE(elementRecord(e), at80);
    m_w->undoStack->undo();
    QCOMPARE(elementRecord(e), start);
}

// --- solid and material ---

void TestCircleProperties::solidKindTooltip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("cylinder") << int(cilindro) << "Cilindro";
    QTest::newRow("cone") << int(cono) << "Cono";
    QTest::newRow("flat") << int(dueDim) << "Ellisse-cerchio";
}

void TestCircleProperties::solidKindTooltip()
{
    QFETCH(int, kind);
    QFETCH(QString, tooltip);
    CTipoEllisseRec* e = make(10, 10);
    // The ellipse starts as another kind than the one asked for, so that there is a change to
    // make: the flat row starts from a cylinder, the solid rows from a flat one.
    e->setTipo3D(kind == dueDim ? cilindro : dueDim);
    select({e});
    // Lowered first, so that finding it raised afterwards is the command's doing.
    m_w->daAggiornare3D = false;
    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::TipoSolidoCerchio, int(tipoSolido(kind))));
    QCOMPARE(int(e->tipo3D()), kind);
    QCOMPARE(e->toolTip(), tooltip);
    QVERIFY(m_w->daAggiornare3D);
    // The page follows: the solid page for a solid.
    QCOMPARE(m_w->ui->comboBox->currentIndex(), kind == cilindro ? 1 : kind == cono ? 2 : 0);
    QVERIFY(!TabellaProprieta::dai(Proprieta::TipoSolidoCerchio, m_w, m_w->defaultSegment(), int(kind)));
}

void TestCircleProperties::materialSetter()
{
    CTipoEllisseRec* e = make(10, 10);
    e->setTipo3D(cilindro);
    // Stored with no 3D view as with one, which the answer tells; none is a
    // material too.
    const bool shown = m_w->vista3D()->presente();
    // The answer follows the presence of the 3D view, so it cannot serve as a sign of success: the
    // material is stored in both cases.
    QCOMPARE(TabellaProprieta::dai(Proprieta::MaterialeCerchio, m_w, e, m_w->materiale.at(1)), shown);
    QCOMPARE(e->materiale(), m_w->materiale.at(1));
    QCOMPARE(TabellaProprieta::dai(Proprieta::MaterialeCerchio, m_w, e, static_cast<CTipoMateriale*>(nullptr)), shown);
    QCOMPARE(e->materiale(), static_cast<CTipoMateriale*>(nullptr));
    auto* segment = new CTipoSegRec(QLineF(0, 0, 10, 0), m_floor, m_w);
    QVERIFY(!TabellaProprieta::dai(Proprieta::MaterialeCerchio, m_w, segment, m_w->materiale.at(1)));
}

void TestCircleProperties::elementMaterialRefillsNoPanel()
{
    CTipoEllisseRec* e = make(10, 10);
    // A refilled page would show 7 in the level field, which cannot be mistaken for the dash
    // written below.
    e->setQuota(7);
    select({e});
    QLineEdit* level = m_w->ui->lineEditQuotaC;
    level->setText(QStringLiteral("-"));
    // The element's own route is undoable as well, but neither the change nor its undo may refill
    // the page.
    e->modificaMateriali(2);
    QCOMPARE(e->materiale(), m_w->materiale.at(2));
    QCOMPARE(level->text(), QStringLiteral("-"));
    m_w->undoStack->undo();
    QCOMPARE(e->materiale(), static_cast<CTipoMateriale*>(nullptr));
    QCOMPARE(level->text(), QStringLiteral("-"));
    // The panel's own command shows what it did.
    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::MaterialeCerchio, m_w->materiale.at(3)));
    // The command changed the material, yet the level field is written again, so the refill
    // reaches past the field of the changed property.
    QCOMPARE(level->text(), m_w->FormatLunghezza()->formatReal(7));
}

VELTOCAD_TEST_MAIN(TestCircleProperties)
#include "tst_circleproperties.moc"
