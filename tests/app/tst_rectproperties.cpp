// The property commands of rectangles and of segment terminators, and the
// visible-edge switches: each undoes and redoes its change exactly on the
// selected elements of its kind, or on the default element when none is
// selected; the base and height setters refuse what would collapse the shape.
#include <cmath>
#include <limits>

#include <QLineEdit>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/myarcgraphicitem.h"
#include "elements/mymarkergraphicitem.h"
#include "document/vista3d.h"
#include "scene/changemostrabordivisibilicommand.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testrect.h"
#include "ui_mainwindow.h"
#include "undorecord.h"

namespace {

enum Comando {
    Quota,
    Altezza3D,
    Base,
    AltezzaRec,
    Collega,
    TipoSolido,
    Materiale,
    SizeTerminatore,
    Terminatore2
};

bool near(qreal a, qreal b)
{
    return std::fabs(a - b) < 1e-9;
}

bool perSegmenti(int comando)
{
    return comando == SizeTerminatore || comando == Terminatore2;
}

QList<QRectF> marcatori(CTipoSegRec* seg)
{
    QList<QRectF> out;
    const QList<QGraphicsItem*> children = seg->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* m = qgraphicsitem_cast<MyMarkerGraphicItem*>(child))
            out << m->rect();
    }
    return out;
}

} // namespace

class TestRectProperties : public QObject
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
    void baseAndHeight_data();
    void baseAndHeight();
    void sideRefusals_data();
    void sideRefusals();
    void solidKindTooltip_data();
    void solidKindTooltip();
    void materialSetter();
    void elementMaterialRefillsNoPanel();
    void terminatorSizeResizesMarkers();
    void visibleEdges_data();
    void visibleEdges();
    void visibleEdgesCommandTakesAnyElement();
    void edgeBoxesOfThePages_data();
    void edgeBoxesOfThePages();
    void segmentPageSlots_data();
    void segmentPageSlots();

private:
    CTipoRetRec* make(const QRectF& r, QPointF pos = QPointF());
    CTipoSegRec* segment(const QLineF& line);
    void select(const QList<QGraphicsItem*>& items);
    bool build(int comando, qreal value);
    qreal read(QGraphicsItem* item, int comando) const;
    QGraphicsItem* prototype(int comando) const;
    CTipoMateriale* material(qreal index) const;

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestRectProperties::initTestCase()
{
    m_w = m_fixture.window();
    ensureMaterials(m_w, 4);
    m_w->aggiornaMenuMateriali();
}

void TestRectProperties::init()
{
    m_floor = m_fixture.begin();
    m_w->selezionaTutto = true;
}

void TestRectProperties::cleanup()
{
    m_w->selezionaTutto = false;
    m_fixture.end();
}

CTipoRetRec* TestRectProperties::make(const QRectF& r, QPointF pos)
{
    CTipoRetRec* rect = addTestRectangle(m_floor, m_w, r);
    rect->setPos(pos);
    return rect;
}

CTipoSegRec* TestRectProperties::segment(const QLineF& line)
{
    auto* seg = new CTipoSegRec(line, m_floor, m_w);
    seg->setFlag(QGraphicsItem::ItemIsSelectable, true);
    return seg;
}

void TestRectProperties::select(const QList<QGraphicsItem*>& items)
{
    m_w->scene()->clearSelection();
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    // The page shows the selection as the window would after it.
    m_w->riempiPannello(kRettangoloPanel);
}

CTipoMateriale* TestRectProperties::material(qreal index) const
{
    return index > 0 ? m_w->materiale.at(int(index)) : nullptr;
}

QGraphicsItem* TestRectProperties::prototype(int comando) const
{
    if (perSegmenti(comando))
        return m_w->defaultSegment();
    return m_w->defaultRect();
}

bool TestRectProperties::build(int comando, qreal value)
{
    Scene* s = m_w->scene();
    switch (comando) {
    case Quota: return s->applicaProprieta(Proprieta::QuotaRec3D, value);
    case Altezza3D: return s->applicaProprieta(Proprieta::AltezzaRec3D, value);
    case Base: return s->applicaProprieta(Proprieta::BaseRec, value);
    case AltezzaRec: return s->applicaProprieta(Proprieta::AltezzaRec, value);
    case Collega: return s->applicaProprieta(Proprieta::CollegamentoRec, value != 0);
    case TipoSolido: return s->applicaProprieta(Proprieta::TipoSolidoRettangolo, int(tipoSolido(int(value))));
    case Materiale: return s->applicaProprieta(Proprieta::MaterialeRettangolo, material(value));
    case SizeTerminatore: return s->applicaProprieta(Proprieta::DimensioneTerminatore, value);
    default:
        return s->applicaProprieta(1 == 0 ? Proprieta::Terminatore1 : Proprieta::Terminatore2,
                                   int((MarkerType(int(value)))));
    }
}

qreal TestRectProperties::read(QGraphicsItem* item, int comando) const
{
    if (perSegmenti(comando)) {
        auto* seg = static_cast<CTipoSegRec*>(item);
        return comando == SizeTerminatore ? seg->terminatoreSize() : qreal(seg->getTerminatore2());
    }
    auto* r = static_cast<CTipoRetRec*>(item);
    const bool isPrototype = r == m_w->defaultRect();
    switch (comando) {
    case Quota: return r->quota();
    case Altezza3D: return r->altezza();
    case Base: return isPrototype ? r->rect().width() : r->baseScena();
    case AltezzaRec: return isPrototype ? r->rect().height() : r->altezzaScena();
    case Collega: return r->collegaDimensioni() ? 1 : 0;
    case TipoSolido: return r->tipoSolidoRet();
    default: {
        const int i = m_w->materiale.indexOf(r->materiale(), 1);
        return i > 0 ? i : 0;
    }
    }
}

// --- every command ---

void TestRectProperties::undoRedoExact_data()
{
    QTest::addColumn<int>("comando");
    QTest::addColumn<qreal>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("level") << int(Quota) << -35.5 << "Quota";
    QTest::newRow("solid height") << int(Altezza3D) << 240.0 << "Altezza";
    QTest::newRow("base") << int(Base) << 300.0 << "Base";
    QTest::newRow("height") << int(AltezzaRec) << 12.5 << "Altezza";
    QTest::newRow("side link") << int(Collega) << 1.0 << "Collegamento";
    QTest::newRow("box") << int(TipoSolido) << qreal(prisma) << "Tipo";
    QTest::newRow("pyramid") << int(TipoSolido) << qreal(piramide) << "Tipo";
    QTest::newRow("flat") << int(TipoSolido) << qreal(dueDim) << "Tipo";
    QTest::newRow("material") << int(Materiale) << 2.0 << "Materiale";
    QTest::newRow("terminator size") << int(SizeTerminatore) << 20.0 << "Dimensioni terminatore";
    QTest::newRow("end terminator") << int(Terminatore2) << qreal(croce) << "Tipo terminatore";
}

void TestRectProperties::undoRedoExact()
{
    QFETCH(int, comando);
    QFETCH(qreal, value);
    QFETCH(QString, text);
    // A rotated rectangle, a scaled one with linked sides, a box with a
    // material whose rectangle is not centred on its origin, and two
    // segments with end markers; each group carries the other's properties
    // not.
    CTipoRetRec* a = make(QRectF(-100, -50, 200, 100), QPointF(100, 40));
    a->setTransform(QTransform().rotate(35));
    CTipoRetRec* b = make(QRectF(-20, -10, 40, 20), QPointF(-60, 10));
    b->setTransform(QTransform::fromScale(1.5, 0.75));
    b->setCollegaDimensioni(true);
    CTipoRetRec* c = make(QRectF(0, 0, 80, 40), QPointF(0, -90));
    c->setTipo3D(prisma);
    c->setMateriale(m_w->materiale.at(3));
    c->setQuota(12);
    CTipoSegRec* s1 = segment(QLineF(0, 0, 100, 0));
    s1->setTerminatore1(triangolo);
    s1->setTerminatore2(cerchio);
    s1->addMarkers();
    CTipoSegRec* s2 = segment(QLineF(0, 50, 100, 80));
    s2->setTerminatoreSize(8);
    s2->setTerminatore2(quadrato);
    s2->addMarkers();
    const QList<QGraphicsItem*> all = {a, b, c, s1, s2};
    select(all);
    const QList<QGraphicsItem*> changed =
        perSegmenti(comando) ? QList<QGraphicsItem*>{s1, s2} : QList<QGraphicsItem*>{a, b, c};

    const QList<QByteArray> before = elementRecords(all);
    const QByteArray defaultBefore = elementBytes(dynamic_cast<CTipiElementi*>(prototype(comando)));
    const int steps = m_w->undoStack->count();

    QVERIFY(build(comando, value));
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(m_w->undoStack->undoText(), text);
    for (QGraphicsItem* item : changed)
        QVERIFY2(near(read(item, comando), value), qPrintable(QString::number(read(item, comando))));
    for (int i = 0; i < all.size(); ++i) {
        if (!changed.contains(all.at(i)))
            QCOMPARE(elementRecord(all.at(i)), before.at(i));
    }
    QCOMPARE(elementBytes(dynamic_cast<CTipiElementi*>(prototype(comando))), defaultBefore);
    const QList<QByteArray> after = elementRecords(all);

    m_w->undoStack->undo();
    QCOMPARE(elementRecords(all), before);
    m_w->undoStack->redo();
    QCOMPARE(elementRecords(all), after);
    m_w->undoStack->undo();
    QCOMPARE(elementRecords(all), before);
    QCOMPARE(elementBytes(dynamic_cast<CTipiElementi*>(prototype(comando))), defaultBefore);
}

void TestRectProperties::defaultWhenNoneSelected_data()
{
    undoRedoExact_data();
}

void TestRectProperties::defaultWhenNoneSelected()
{
    QFETCH(int, comando);
    QFETCH(qreal, value);
    QFETCH(QString, text);
    QGraphicsItem* def = prototype(comando);
    auto* element = dynamic_cast<CTipiElementi*>(def);
    const QByteArray kept = elementBytes(element);
    m_w->defaultRect()->setRect(QRectF(-40, -15, 80, 30));
    // Only an ellipse, which carries none of these properties, and one of
    // the kind left unselected.
    CTipoRetRec* r = make(QRectF(-5, -5, 10, 10));
    CTipoSegRec* seg = segment(QLineF(0, 0, 10, 0));
    auto* e = new CTipoEllisseRec(-10, -10, 20, 20, m_floor);
    e->setMyDocument(m_w);
    e->setFlag(QGraphicsItem::ItemIsSelectable, true);
    select({e});
    const QByteArray defaultBefore = elementBytes(element);
    const QByteArray rectBefore = elementRecord(r);
    const QByteArray segBefore = elementRecord(seg);

    const int steps = m_w->undoStack->count();
    QVERIFY(build(comando, value));
    // A setting of the tool for the next rectangle: no step of the history.
    QCOMPARE(m_w->undoStack->count(), steps);
    Q_UNUSED(text);
    QVERIFY2(near(read(def, comando), value), qPrintable(QString::number(read(def, comando))));
    if (comando == Base)
        QCOMPARE(m_w->defaultRect()->rect(), QRectF(-40, -15, value, 30));
    if (comando == AltezzaRec)
        QCOMPARE(m_w->defaultRect()->rect(), QRectF(-40, -15, 80, value));
    QCOMPARE(elementRecord(r), rectBefore);
    QCOMPARE(elementRecord(seg), segBefore);
    QDataStream in(kept);
    in.setVersion(_DataStream_);
    element->deserialize(in);
}

// --- base and height ---

void TestRectProperties::baseAndHeight_data()
{
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("height");
    QTest::addColumn<qreal>("value");
    QTest::addColumn<QSizeF>("shown");
    // A 200 x 100 rectangle as the sheet shows it.
    QTest::newRow("base, free") << QTransform() << false << false << 300.0 << QSizeF(300, 100);
    QTest::newRow("base, linked") << QTransform() << true << false << 300.0 << QSizeF(300, 150);
    QTest::newRow("height, linked") << QTransform() << true << true << 50.0 << QSizeF(100, 50);
    QTest::newRow("base, turned") << QTransform().rotate(30) << false << false << 250.0 << QSizeF(250, 100);
    // Own size 100 x 100, stretched to twice its width.
    QTest::newRow("base, stretched") << QTransform::fromScale(2, 1) << false << false << 300.0
                                     << QSizeF(300, 100);
    QTest::newRow("height, stretched and turned")
        << QTransform::fromScale(2, 1) * QTransform().rotate(-45) << false << true << 40.0 << QSizeF(200, 40);
}

void TestRectProperties::baseAndHeight()
{
    QFETCH(QTransform, transform);
    QFETCH(bool, linked);
    QFETCH(bool, height);
    QFETCH(qreal, value);
    QFETCH(QSizeF, shown);
    const bool stretched = !qFuzzyCompare(std::hypot(transform.m11(), transform.m12()), 1.0);
    CTipoRetRec* r =
        make(stretched ? QRectF(-50, -50, 100, 100) : QRectF(-100, -50, 200, 100), QPointF(70, -30));
    r->setTransform(transform);
    r->setCollegaDimensioni(linked);
    QVERIFY(near(r->baseScena(), 200));
    QVERIFY(near(r->altezzaScena(), 100));
    select({r});
    const QPointF centre = r->getCenter();
    const qreal angle = std::atan2(transform.m12(), transform.m11());
    const QByteArray before = elementRecord(r);

    QVERIFY(height ? m_w->scene()->applicaProprieta(Proprieta::AltezzaRec, value)
                   : m_w->scene()->applicaProprieta(Proprieta::BaseRec, value));
    QVERIFY(near(r->baseScena(), shown.width()));
    QVERIFY(near(r->altezzaScena(), shown.height()));
    // The scaling is folded into the rectangle itself; centre and turn stay.
    QVERIFY(near(r->rect().width(), shown.width()));
    QVERIFY(near(r->rect().height(), shown.height()));
    QVERIFY(near(std::hypot(r->transform().m11(), r->transform().m12()), 1));
    QVERIFY(near(std::hypot(r->transform().m21(), r->transform().m22()), 1));
    QVERIFY(near(std::atan2(r->transform().m12(), r->transform().m11()), angle));
    QVERIFY((r->getCenter() - centre).manhattanLength() < 1e-9);
    QCOMPARE(r->rect().center(), QPointF());
    // The page shows the new sides.
    MyFormatter* length = m_w->FormatLunghezza();
    QCOMPARE(m_w->ui->lineEditBase->text(), length->formatReal(r->baseScena()));
    QCOMPARE(m_w->ui->lineEditAltezza->text(), length->formatReal(r->altezzaScena()));

    m_w->undoStack->undo();
    QCOMPARE(elementRecord(r), before);
    QCOMPARE(r->transform(), transform);
    QCOMPARE(m_w->ui->lineEditBase->text(), length->formatReal(200));
}

void TestRectProperties::sideRefusals_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("height");
    QTest::addColumn<qreal>("value");
    const QRectF r(-50, -20, 100, 40);
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const qreal inf = std::numeric_limits<qreal>::infinity();
    QTest::newRow("base zero") << r << QTransform() << false << false << 0.0;
    QTest::newRow("height zero") << r << QTransform() << false << true << 0.0;
    QTest::newRow("base negative") << r << QTransform() << false << false << -80.0;
    QTest::newRow("height negative, linked") << r << QTransform() << true << true << -1.0;
    QTest::newRow("base not a number") << r << QTransform() << false << false << nan;
    QTest::newRow("height infinite") << r << QTransform() << false << true << inf;
    QTest::newRow("linked base of a rectangle of no width")
        << QRectF(0, -20, 0, 40) << QTransform() << true << false << 30.0;
    QTest::newRow("linked height of a rectangle of no height")
        << QRectF(-50, 0, 100, 0) << QTransform() << true << true << 30.0;
    QTest::newRow("base of a rectangle squashed flat")
        << r << QTransform::fromScale(0, 1) << false << false << 30.0;
    QTest::newRow("height of a rectangle squashed flat")
        << r << QTransform::fromScale(1, 0) << false << true << 30.0;
}

void TestRectProperties::sideRefusals()
{
    QFETCH(QRectF, rect);
    QFETCH(QTransform, transform);
    QFETCH(bool, linked);
    QFETCH(bool, height);
    QFETCH(qreal, value);
    CTipoRetRec* r = make(rect, QPointF(30, 30));
    r->setTransform(transform);
    r->setCollegaDimensioni(linked);
    select({r});
    const QByteArray before = elementRecord(r);
    Scene* s = m_w->scene();
    QVERIFY(!TabellaProprieta::dai(height ? Proprieta::AltezzaRec : Proprieta::BaseRec, m_w, r, value));
    QCOMPARE(elementRecord(r), before);
    // Through the panel's command: nothing changes either way.
    QVERIFY(height ? s->applicaProprieta(Proprieta::AltezzaRec, value)
                   : s->applicaProprieta(Proprieta::BaseRec, value));
    QCOMPARE(elementRecord(r), before);
    m_w->undoStack->undo();
    QCOMPARE(elementRecord(r), before);
    // Shrinking past nothing keeps the rectangle as it is, not mirrored.
    if (rect.width() > 0 && rect.height() > 0 && !transform.isScaling()) {
        r->espandiRiduci(QPointF(-rect.width(), -rect.height()));
        QCOMPARE(elementRecord(r), before);
    }
    // The default rectangle refuses the same values.
    r->setSelected(false);
    CTipoRetRec* def = m_w->defaultRect();
    const QByteArray defBefore = elementBytes(def);
    if (!std::isfinite(value) || value <= 0) {
        QVERIFY(height ? s->applicaProprieta(Proprieta::AltezzaRec, value)
                       : s->applicaProprieta(Proprieta::BaseRec, value));
        QCOMPARE(elementBytes(def), defBefore);
        QVERIFY(std::isfinite(def->rect().width()));
    }
}

// --- solid and material ---

void TestRectProperties::solidKindTooltip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<int>("row");
    QTest::newRow("box") << int(prisma) << "Parallelepipedo" << 1;
    QTest::newRow("pyramid") << int(piramide) << "Piramide" << 2;
    QTest::newRow("flat") << int(dueDim) << "Retangolo" << 0;
}

void TestRectProperties::solidKindTooltip()
{
    QFETCH(int, kind);
    QFETCH(QString, tooltip);
    QFETCH(int, row);
    CTipoRetRec* r = make(QRectF(-10, -10, 20, 20));
    r->setTipo3D(kind == dueDim ? prisma : dueDim);
    select({r});
    m_w->daAggiornare3D = false;
    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::TipoSolidoRettangolo, int(tipoSolido(kind))));
    QCOMPARE(int(r->tipoSolidoRet()), kind);
    QCOMPARE(r->toolTip(), tooltip);
    QVERIFY(m_w->daAggiornare3D);
    // The page follows the solid.
    QCOMPARE(m_w->ui->comboBoxRettangolo->currentIndex(), row);
    QVERIFY(!TabellaProprieta::dai(Proprieta::TipoSolidoRettangolo, m_w, m_w->defaultSegment(), int(kind)));
}

void TestRectProperties::materialSetter()
{
    CTipoRetRec* r = make(QRectF(-10, -10, 20, 20));
    r->setTipo3D(prisma);
    // Stored with no 3D view as with one, which the answer tells; none is a
    // material too.
    const bool shown = m_w->vista3D()->presente();
    QCOMPARE(TabellaProprieta::dai(Proprieta::MaterialeRettangolo, m_w, r, m_w->materiale.at(1)), shown);
    QCOMPARE(r->materiale(), m_w->materiale.at(1));
    QCOMPARE(TabellaProprieta::dai(Proprieta::MaterialeRettangolo, m_w, r, static_cast<CTipoMateriale*>(nullptr)), shown);
    QCOMPARE(r->materiale(), static_cast<CTipoMateriale*>(nullptr));
    // Grouped in an object it takes the material all the same.
    auto* object = new CTipoObjRec(m_floor, m_w);
    auto* inside = new CTipoRetRec(QRectF(-5, -5, 10, 10), object);
    inside->setMyDocument(m_w);
    QCOMPARE(TabellaProprieta::dai(Proprieta::MaterialeRettangolo, m_w, inside, m_w->materiale.at(2)), shown);
    QCOMPARE(inside->materiale(), m_w->materiale.at(2));
    auto* seg = segment(QLineF(0, 0, 10, 0));
    QVERIFY(!TabellaProprieta::dai(Proprieta::MaterialeRettangolo, m_w, seg, m_w->materiale.at(1)));
}

void TestRectProperties::elementMaterialRefillsNoPanel()
{
    CTipoRetRec* r = make(QRectF(-10, -10, 20, 20));
    r->setQuota(7);
    select({r});
    QLineEdit* level = m_w->ui->lineEditQuotaR;
    level->setText(QStringLiteral("-"));
    const int steps = m_w->undoStack->count();
    r->modificaMateriali(2);
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Materiale"));
    QCOMPARE(r->materiale(), m_w->materiale.at(2));
    QCOMPARE(level->text(), QStringLiteral("-"));
    m_w->undoStack->undo();
    QCOMPARE(r->materiale(), static_cast<CTipoMateriale*>(nullptr));
    QCOMPARE(level->text(), QStringLiteral("-"));
    // The panel's own command shows what it did.
    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::MaterialeRettangolo, m_w->materiale.at(3)));
    QCOMPARE(level->text(), m_w->FormatLunghezza()->formatReal(7));
}

// --- terminators ---

void TestRectProperties::terminatorSizeResizesMarkers()
{
    CTipoSegRec* a = segment(QLineF(0, 0, 100, 0));
    a->setTerminatore1(triangolo);
    a->setTerminatore2(cerchio);
    a->addMarkers();
    CTipoSegRec* b = segment(QLineF(0, 40, 100, 40));
    b->setTerminatoreSize(6);
    b->setTerminatore1(quadrato);
    b->addMarkers();
    select({a, b});
    QVERIFY(m_w->scene()->applicaProprieta(Proprieta::DimensioneTerminatore, 20));
    QCOMPARE(marcatori(a), (QList<QRectF>{QRectF(-10, -10, 20, 20), QRectF(-10, -10, 20, 20)}));
    QCOMPARE(marcatori(b), QList<QRectF>{QRectF(-10, -10, 20, 20)});
    m_w->undoStack->undo();
    QCOMPARE(a->terminatoreSize(), 15.0);
    QCOMPARE(marcatori(a), (QList<QRectF>{QRectF(-7.5, -7.5, 15, 15), QRectF(-7.5, -7.5, 15, 15)}));
    QCOMPARE(b->terminatoreSize(), 6.0);
    QCOMPARE(marcatori(b), QList<QRectF>{QRectF(-3, -3, 6, 6)});
    QVERIFY(!TabellaProprieta::dai(Proprieta::DimensioneTerminatore, m_w, make(QRectF(0, 0, 5, 5)), 20));
}

void TestRectProperties::segmentPageSlots_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("kind");
    // Rows of the terminator boxes: 0 none, then the marker box's kinds.
    QTest::newRow("start of the selected") << "comboBox_terminatore1" << true << 6 << int(croce);
    QTest::newRow("end of the selected, none") << "comboBox_terminatore2" << true << 0 << int(nessuno);
    QTest::newRow("start of the default") << "comboBox_terminatore1" << false << 4 << int(quadrato);
    QTest::newRow("size of the selected") << "lineEditDimensioneTerminatore" << true << 0 << 0;
    QTest::newRow("size of the default") << "lineEditDimensioneTerminatore" << false << 0 << 0;
}

void TestRectProperties::segmentPageSlots()
{
    QFETCH(QString, widget);
    QFETCH(bool, selected);
    QFETCH(int, row);
    QFETCH(int, kind);
    Ui::MainWindow* ui = m_w->ui;
    CTipoSegRec* def = m_w->defaultSegment();
    const QByteArray defBefore = elementBytes(def);
    CTipoSegRec* seg = segment(QLineF(0, 0, 100, 0));
    seg->setTerminatore1(cerchio);
    seg->setTerminatore2(triangolo);
    seg->addMarkers();
    if (selected)
        select({seg});
    else
        select({});
    const QByteArray segBefore = elementRecord(seg);
    const int steps = m_w->undoStack->count();
    CTipoSegRec* edited = selected ? seg : def;
    if (widget == QLatin1String("lineEditDimensioneTerminatore")) {
        ui->lineEditDimensioneTerminatore->setText(m_w->FormatLunghezza()->formatReal(24));
        m_w->on_lineEditDimensioneTerminatore_editingFinished();
        QCOMPARE(edited->terminatoreSize(), 24.0);
        // Below the bound the formatter refuses it; an emptied field sets
        // nothing.
        ui->lineEditDimensioneTerminatore->clear();
        m_w->on_lineEditDimensioneTerminatore_editingFinished();
        QCOMPARE(edited->terminatoreSize(), 24.0);
    } else {
        if (row > 0)
            QCOMPARE(ui->markercomboBox->itemData(row - 1, Qt::UserRole).toInt(), kind);
        if (widget == QLatin1String("comboBox_terminatore1"))
            m_w->on_comboBox_terminatore1_activated(row);
        else
            m_w->on_comboBox_terminatore2_activated(row);
        const MarkerType end = widget == QLatin1String("comboBox_terminatore1") ? edited->getTerminatore1()
                                                                                : edited->getTerminatore2();
        QCOMPARE(int(end), kind);
    }
    // One step over the selection; none for the default.
    QCOMPARE(m_w->undoStack->count(), steps + (selected ? 1 : 0));
    if (selected) {
        QCOMPARE(elementBytes(def), defBefore);
        m_w->undoStack->undo();
        QCOMPARE(elementRecord(seg), segBefore);
    } else {
        QCOMPARE(elementRecord(seg), segBefore);
    }
    QDataStream in(defBefore);
    in.setVersion(_DataStream_);
    def->deserialize(in);
}

// --- visible edges ---

void TestRectProperties::visibleEdges_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("withKind");
    QTest::addColumn<bool>("flag");
    QTest::newRow("rectangles beside a polygon") << int(TYPE_RECT) << true << false;
    QTest::newRow("polygons beside a dimension") << int(TYPE_POLYGON) << true << false;
    QTest::newRow("ellipses beside a sector") << int(TYPE_CIRCLE) << true << true;
    QTest::newRow("arcs beside a rectangle") << int(TYPE_ARC) << true << false;
    QTest::newRow("no rectangle") << int(TYPE_RECT) << false << false;
    QTest::newRow("only a dimension: no polygon") << int(TYPE_POLYGON) << false << true;
    QTest::newRow("only a sector: no ellipse") << int(TYPE_CIRCLE) << false << false;
    QTest::newRow("no arc") << int(TYPE_ARC) << false << true;
}

void TestRectProperties::visibleEdges()
{
    QFETCH(int, type);
    QFETCH(bool, withKind);
    QFETCH(bool, flag);
    // Two of the kind with opposite flags, and the near kind the member
    // must pass over.
    auto prepare = [this](QGraphicsItem* item, bool visible) {
        auto* e = dynamic_cast<CTipiElementi*>(item);
        e->setMyDocument(m_w);
        e->setBordiVisibili(visible);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        return item;
    };
    QList<QGraphicsItem*> kind;
    QGraphicsItem* other = nullptr;
    CTipiElementi* def = nullptr;
    switch (type) {
    case TYPE_RECT:
        kind = {prepare(new CTipoRetRec(QRectF(0, 0, 10, 10), m_floor), true),
                prepare(new CTipoRetRec(QRectF(20, 0, 10, 10), m_floor), !flag)};
        other = prepare(new CTipoSolSpezRec(QPolygonF({{0, 0}, {10, 0}, {10, 10}}), m_floor), !flag);
        def = m_w->defaultRect();
        break;
    case TYPE_POLYGON:
        kind = {prepare(new CTipoSolSpezRec(QPolygonF({{0, 0}, {10, 0}, {10, 10}}), m_floor), true),
                prepare(new CTipoSolSpezRec(QPolygonF({{20, 0}, {30, 0}, {30, 10}}), m_floor), !flag)};
        other = prepare(new CTipoQuoteRec(QPolygonF(QVector<QPointF>{{0, 50}, {50, 50}}), m_floor), !flag);
        def = m_w->defaultPolygon();
        break;
    case TYPE_CIRCLE:
        kind = {prepare(new CTipoEllisseRec(-10, -10, 20, 20, m_floor), false),
                prepare(new CTipoEllisseRec(20, -10, 20, 20, m_floor), !flag)};
        other = prepare(new MyArcGraphicItem(50, -10, 20, 20, m_floor), !flag);
        def = m_w->defaultCircle();
        break;
    default:
        kind = {prepare(new CTipoArcoRec(m_floor, m_w), true),
                prepare(new CTipoArcoRec(m_floor, m_w), !flag)};
        other = prepare(new CTipoRetRec(QRectF(0, 0, 10, 10), m_floor), !flag);
        def = m_w->defaultArcPat();
        break;
    }
    QList<QGraphicsItem*> selection = {other};
    if (withKind)
        selection = {kind.at(0), other, kind.at(1)};
    m_w->scene()->clearSelection();
    for (QGraphicsItem* item : selection)
        item->setSelected(true);
    const bool defBefore = def->bordiVisibili();
    def->setBordiVisibili(!flag);
    QList<QByteArray> before;
    for (QGraphicsItem* item : kind + QList<QGraphicsItem*>{other})
        before << elementRecord(item);
    m_w->undoStack->clear();
    m_w->setWindowModified(false);

    Scene* s = m_w->scene();
    bool answer = false;
    switch (type) {
    case TYPE_RECT: answer = s->applicaProprieta(Proprieta::BordiVisibiliRettangolo, flag); break;
    case TYPE_POLYGON: answer = s->applicaProprieta(Proprieta::BordiVisibiliPoligono, flag); break;
    case TYPE_CIRCLE: answer = s->applicaProprieta(Proprieta::BordiVisibiliCerchio, flag); break;
    default: answer = s->applicaProprieta(Proprieta::BordiVisibiliArco, flag); break;
    }
    QCOMPARE(answer, withKind);
    QCOMPARE(dynamic_cast<CTipiElementi*>(other)->bordiVisibili(), !flag);
    if (withKind) {
        QCOMPARE(m_w->undoStack->count(), 1);
        QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Bordi visibili"));
        for (QGraphicsItem* item : kind)
            QCOMPARE(dynamic_cast<CTipiElementi*>(item)->bordiVisibili(), flag);
        QCOMPARE(def->bordiVisibili(), !flag);
        QVERIFY(m_w->isWindowModified());
        m_w->undoStack->undo();
        const QList<QGraphicsItem*> every = kind + QList<QGraphicsItem*>{other};
        for (int i = 0; i < every.size(); ++i)
            QCOMPARE(elementRecord(every.at(i)), before.at(i));
    } else {
        // The default takes it at once: no step, no modified mark.
        QCOMPARE(m_w->undoStack->count(), 0);
        QCOMPARE(def->bordiVisibili(), flag);
        QVERIFY(!m_w->isWindowModified());
        for (QGraphicsItem* item : kind)
            QCOMPARE(elementRecord(item), before.at(kind.indexOf(item)));
    }
    def->setBordiVisibili(defBefore);
}

void TestRectProperties::visibleEdgesCommandTakesAnyElement()
{
    CTipoRetRec* r = make(QRectF(0, 0, 10, 10));
    auto* p = new CTipoSolSpezRec(QPolygonF({{0, 0}, {10, 0}, {10, 10}}), m_floor);
    p->setMyDocument(m_w);
    r->setBordiVisibili(true);
    p->setBordiVisibili(false);
    m_w->undoStack->clear();
    m_w->pushUndoCommand(new ChangeMostraBordiVisibiliCommand({r, p}, false, m_w));
    QVERIFY(!r->bordiVisibili());
    QVERIFY(!p->bordiVisibili());
    m_w->undoStack->undo();
    QVERIFY(r->bordiVisibili());
    QVERIFY(!p->bordiVisibili());
    m_w->undoStack->redo();
    QVERIFY(!r->bordiVisibili());
    // Given nothing it changes nothing, yet it is a step.
    m_w->pushUndoCommand(new ChangeMostraBordiVisibiliCommand({}, true, m_w));
    QCOMPARE(m_w->undoStack->count(), 2);
    QVERIFY(!r->bordiVisibili());
    QVERIFY(m_w->isWindowModified());
    QVERIFY(!ChangeMostraBordiVisibiliCommand::dai(nullptr, true));
}

void TestRectProperties::edgeBoxesOfThePages_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("type");
    QTest::newRow("polygon page") << "checkBoxbordivisibili" << int(TYPE_POLYGON);
    QTest::newRow("rectangle page") << "checkBox_bordovisibileRettangolo" << int(TYPE_RECT);
    QTest::newRow("circle page") << "checkBox_bordovisibileCerchio" << int(TYPE_CIRCLE);
    QTest::newRow("arc page") << "checkBox_bordovisibileArco" << int(TYPE_ARC);
}

void TestRectProperties::edgeBoxesOfThePages()
{
    QFETCH(QString, box);
    QFETCH(int, type);
    QGraphicsItem* item = nullptr;
    switch (type) {
    case TYPE_POLYGON: item = new CTipoSolSpezRec(QPolygonF({{0, 0}, {10, 0}, {10, 10}}), m_floor); break;
    case TYPE_RECT: item = new CTipoRetRec(QRectF(0, 0, 10, 10), m_floor); break;
    case TYPE_CIRCLE: item = new CTipoEllisseRec(-10, -10, 20, 20, m_floor); break;
    default: item = new CTipoArcoRec(m_floor, m_w); break;
    }
    auto* element = dynamic_cast<CTipiElementi*>(item);
    element->setMyDocument(m_w);
    element->setBordiVisibili(true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    select({item});
    const int steps = m_w->undoStack->count();
    const QByteArray slot = QStringLiteral("on_%1_clicked").arg(box).toLatin1();
    QVERIFY(QMetaObject::invokeMethod(m_w, slot.constData(), Q_ARG(bool, false)));
    QVERIFY(!element->bordiVisibili());
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Bordi visibili"));
    m_w->undoStack->undo();
    QVERIFY(element->bordiVisibili());
}

VELTOCAD_TEST_MAIN(TestRectProperties)
#include "tst_rectproperties.moc"
