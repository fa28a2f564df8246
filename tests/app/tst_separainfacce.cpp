// "Separa in facce" in the window: the selection clicked in the plan view,
// the options asked in their dialog, each face a flat polygon on the active
// floor in one undo step; what gives no face stays, selected. After each
// step the plan view shows what a fresh repaint shows.
#include <memory>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogseparafacce.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "documentload.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "typedfield.h"
#include "ui_mainwindow.h"

namespace {

// Object names of the dialog's check boxes, in the order switches() lists the fields. Shown states
// are compared with kDefaults position by position, so a new or moved box must change here, in
// switches(), in setSwitches() and in kDefaults together.
const char* const kBoxes[6] = {"checkBox_Facce_Fianchi_Solai", "checkBox_Facce_Spezzate",
                               "checkBox__Bordi_Spezzate",     "checkBox_Facce_Sup_Inf_Muri",
                               "checkBox_Segmenti",            "checkBox_Oggetti"};

// The six switches in the dialog's order.
QVector<bool> switches(const Documento& d)
{
    const tipoPOX& o = d.gPOX;
    return {o.SFancheSol,        o.SFancheFacceSpez, o.SFancheBordiSpez,
            o.SFancheInfSupMuri, o.SFancheSeg,       o.SFancheObj};
}

// Takes the values in the order switches() returns them. The list is indexed up to 5 with no
// length check, so it must hold six.
void setSwitches(Documento& d, const QVector<bool>& v)
{
    tipoPOX& o = d.gPOX;
    o.SFancheSol = v[0];
    o.SFancheFacceSpez = v[1];
    o.SFancheBordiSpez = v[2];
    o.SFancheInfSupMuri = v[3];
    o.SFancheSeg = v[4];
    o.SFancheObj = v[5];
}

// Slabs and objects on, the other four off. init() and cleanup() both write these values, so a
// test that ticks a box does not change what the next one starts from.
const QVector<bool> kDefaults{true, false, false, false, false, true};

// The polygons shown on the floor other than those given.
QList<CTipoSolSpezRec*> polygonsOn(const QGraphicsItem* floor, const QList<const QGraphicsItem*>& except = {})
{
    QList<CTipoSolSpezRec*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(child);
        // Being a child of the floor is not enough: an element marked deleted or hidden is
        // skipped, so after an undo or a split just the polygons still standing are counted.
        if (p && p->isVisible() && !p->deleted() && !except.contains(p))
            out.append(p);
    }
    return out;
}

} // namespace

// One window serves the whole run, while each test gets a floor of its own, an empty history and
// the default switches. A typical test builds an element, selects it, calls run() to go through
// the menu action and its dialog, then check() to compare the screen before looking at the
// elements.
class TestSeparaInFacce : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void slabIntoSixFaces();
    void dialogShowsAndKeepsTheSwitches();
    void wallTopAndBottom_data();
    void wallTopAndBottom();
    void cancelChangesNothing();
    void textStaysWithTheSlab();
    void nothingToSplit_data();
    void nothingToSplit();

private:
    CTipoSolSpezRec* slab(MainWindow* w, CTipoLucRec* floor);
    void click(MainWindow* w, QPointF p, bool add = false);
    // A click on a text in the plan view reaches the pointer's cross, which
    // follows it, before the text: the text joins the selection as the
    // window's own commands select.
    void addToSelection(CTipiElementi* element);
    // Runs the command, the dialog answered by answer (OK when none).
    void run(MainWindow* w, const std::function<void(QDialog*)>& answer = {});
    void check(MainWindow* w, const char* step);

    // Created in initTestCase() and deleted in cleanupTestCase(), so selection, switches and
    // history carry over between tests unless init() or cleanup() resets them.
    MainWindow* m_w = nullptr;
    // Valid from init() to cleanup() of the same test; elements built on it must not be used after
    // that.
    CTipoLucRec* m_floor = nullptr;
};

void TestSeparaInFacce::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
}

void TestSeparaInFacce::cleanupTestCase()
{
    delete m_w;
}

void TestSeparaInFacce::init()
{
    m_floor = addPointerTestFloor(m_w);
    setSwitches(*m_w, kDefaults);
    // Cleared last, after the floor has been added, because the tests compare the absolute number
    // of steps with 0 or 1.
    m_w->undoStack->clear();
}

void TestSeparaInFacce::cleanup()
{
    // Qt Test calls cleanup() after a failed test too, so switches changed by a test that stopped
    // halfway are still put back.
    setSwitches(*m_w, kDefaults);
    // The window's selection list must not outlive the floor's elements:
    // the next test's selection would start from freed ones.
    m_w->scene()->clearSelection();
    m_w->m_list_currentSelection.clear();
    removePointerTestFloor(m_w, m_floor);
}

CTipoSolSpezRec* TestSeparaInFacce::slab(MainWindow* w, CTipoLucRec* floor)
{
    // 200 x 120 at (300, 300), its top at 300 and 20 thick.
    auto* p = new CTipoSolSpezRec(QPolygonF({QPointF(300, 300), QPointF(500, 300), QPointF(500, 420), QPointF(300, 420)}), floor);
    p->setMyDocument(w);
    p->setChiuso(true);
    p->setTipo3D(solaio);
    p->quota = 300;
    // With the top at 300 the underside lies at 300 - 20 = 280, the two heights slabIntoSixFaces()
    // sorts the faces by.
    p->spessoreSolaio = 20;
    // Offsets from quota, one for each of the four vertices. All zero keeps the top level; a
    // different outline would need as many entries as it has points.
    p->mz = QVector<qreal>(4, 0);
    p->setSelectableMovable();
    p->aggiornaPos();
    p->createSelectionPolygon();
    return p;
}

void TestSeparaInFacce::click(MainWindow* w, QPointF p, bool add)
{
    const Qt::KeyboardModifiers mods = add ? Qt::ShiftModifier : Qt::NoModifier;
    // The mouse events take viewport pixels, so the scene point is converted with the view's
    // present scroll and zoom. A point scrolled out of sight would give a position outside the
    // viewport.
    const QPoint at = w->view()->mapFromScene(p);
    QTest::mousePress(w->view()->viewport(), Qt::LeftButton, mods, at);
    QTest::mouseRelease(w->view()->viewport(), Qt::LeftButton, mods, at);
    settlePaint();
}

void TestSeparaInFacce::addToSelection(CTipiElementi* element)
{
    // The flag is raised just around setSelected() and lowered again, so later clicks in the test
    // run without it.
    m_w->selezionaTutto = true;
    // A cast across to the element's other base class. The result is used unchecked, so the
    // element must also be a graphics item.
    dynamic_cast<QGraphicsItem*>(element)->setSelected(true);
    m_w->selezionaTutto = false;
    settlePaint();
}

void TestSeparaInFacce::run(MainWindow* w, const std::function<void(QDialog*)>& answer)
{
    // Must exist before the action is triggered: the dialog opens and is answered inside
    // trigger(), and the count of dialogs shown is read as soon as it returns.
    ModalWatch watch(DialogSeparaFacce::staticMetaObject, [&](QDialog* d) {
        if (answer)
            answer(d);
        else
            clickOk(*d);
    });
    // A failing check in this helper ends run() alone; the calling test goes on to its own checks,
    // with the failure already recorded.
    QVERIFY(w->ui->actionSepara_in_facce->isEnabled());
    w->ui->actionSepara_in_facce->trigger();
    QCOMPARE(watch.shown(), 1);
    QVERIFY(watch.failures().isEmpty());
}

void TestSeparaInFacce::check(MainWindow* w, const char* step)
{
    // Pending paints are let through first, otherwise an update still queued would count as a
    // difference from the fresh repaint.
    settlePaint();
    const QString mismatch = screenMismatch(w->view()->viewport(), QStringLiteral("separainfacce"), step);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestSeparaInFacce::slabIntoSixFaces()
{
    CTipoSolSpezRec* s = slab(m_w, m_floor);
    settlePaint();
    // The middle of the slab's left edge: x is 300 and y lies halfway between 300 and 420.
    click(m_w, QPointF(300, 360));
    QVERIFY(s->isSelected());
    // The item's own selected flag and the window's list are separate records of the selection,
    // and both must name the slab.
    QCOMPARE(m_w->m_list_currentSelection, QList<CTipiElementi*>({s}));
    run(m_w);
    check(m_w, "separated");

    QVERIFY(s->deleted());
    // Six new faces and the slab's removal share a single step, so one undo below has to reverse
    // all of it.
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Separa in facce"));
    const QList<CTipoSolSpezRec*> faces = polygonsOn(m_floor, {s});
    QCOMPARE(faces.size(), 6);
    int tops = 0, bottoms = 0, edges = 0;
    for (CTipoSolSpezRec* f : faces) {
        QCOMPARE(f->spessoreSolaio, 0.0);
        QCOMPARE(f->tipo3D(), solaio);
        QVERIFY(f->chiuso());
        QVERIFY(!f->isSelected());
        QVERIFY(f->parteVisibile(0) && !f->parteVisibile(1) && !f->parteVisibile(2));
        QSet<double> heights;
        // The set compares doubles exactly, so heights are rounded to six decimals; 279.99999999
        // and 280 would otherwise count as two heights and the face would fit none of the cases.
        for (qreal z : qAsConst(f->mz))
            heights.insert(std::round((f->quota + z) * 1e6) / 1e6);
        // A level face has one height, 300 or 280. An upright side has two corners at each, giving
        // the pair, so the outline's four sides make four edges and the total is 4 + 1 + 1 = 6.
        if (heights == QSet<double>{300})
            ++tops;
        else if (heights == QSet<double>{280})
            ++bottoms;
        else if (heights == (QSet<double>{300, 280}))
            ++edges;
    }
    QCOMPARE(tops, 1);
    QCOMPARE(bottoms, 1);
    QCOMPARE(edges, 4);

    m_w->undoStack->undo();
    check(m_w, "undone");
    QVERIFY(!s->deleted() && s->isVisible());
    QVERIFY(polygonsOn(m_floor, {s}).isEmpty());
    m_w->undoStack->redo();
    check(m_w, "redone");
    QVERIFY(s->deleted());
    QCOMPARE(polygonsOn(m_floor, {s}).size(), 6);
}

void TestSeparaInFacce::dialogShowsAndKeepsTheSwitches()
{
    CTipoSolSpezRec* s = slab(m_w, m_floor);
    settlePaint();
    click(m_w, QPointF(300, 360));
    QVector<bool> shown;
    QString title, group;
    QStringList order;
    run(m_w, [&](QDialog* d) {
        title = d->windowTitle();
        group = child<QGroupBox>(*d, "groupBox")->title();
        for (const char* name : kBoxes) {
            auto* box = child<QCheckBox>(*d, name);
            shown.append(box->isChecked());
            order.append(box->text());
        }
        // Clicked after the loop has read the states, so shown still holds what the dialog opened
        // with. The click turns the slab switch from on to off.
        child<QCheckBox>(*d, "checkBox_Facce_Fianchi_Solai")->click();
        clickOk(*d);
    });
    QCOMPARE(title, QStringLiteral("Separa facce"));
    QCOMPARE(group, QStringLiteral("Elabora anche:"));
    QCOMPARE(shown, kDefaults);
    QCOMPARE(order, (QStringList{"Facce e fianchi dei solai", "Facce delle spezzate", "Bordi spezzate",
                                 "Facce superiori e inferiori Muri", "Segmenti", "Oggetti"}));
    // Slabs no longer split: the slab stays, and nothing stands on the
    // history.
    QCOMPARE(switches(*m_w), (QVector<bool>{false, false, false, false, false, true}));
    QVERIFY(!s->deleted());
    QVERIFY(s->isSelected());
    QCOMPARE(m_w->undoStack->count(), 0);
    check(m_w, "nothing split");

    // Saved with the document and read back with it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("facce.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, m_w));
    // A second window with its own switches and history, so the values compared below can only
    // come from the file.
    MainWindow reopened;
    QVERIFY(showQuietWindow(reopened));
    QVERIFY(readsInto(file, &reopened));
    // Puts the new window in its selecting state; the click further down has to select the slab
    // and not draw.
    reopened.modoDisegno = false;
    reopened.selezionaTutto = true;
    reopened.scene()->sceneMode = kSelectObject;
    QCOMPARE(switches(reopened), (QVector<bool>{false, false, false, false, false, true}));
    QVector<bool> shownAgain;
    CTipoSolSpezRec* read = nullptr;
    for (QGraphicsItem* item : reopened.scene()->items()) {
        auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
        // The slab read back is a new object, so it is recognised by its kind and its height of
        // 300.
        if (p && p->tipo3D() == solaio && std::fabs(p->quota - 300) < 1e-9)
            read = p;
    }
    QVERIFY(read);
    reopened.view()->centerOn(QPointF(400, 360));
    settlePaint();
    // The outline's first vertex is (300, 300) as slab() builds it, and 60 further down is the
    // middle of the left edge again. Centring the view beforehand brings that point into the
    // viewport.
    click(&reopened, read->mapToScene(read->polygon().first()) + QPointF(0, 60));
    QVERIFY(read->isSelected());
    run(&reopened, [&](QDialog* d) {
        for (const char* name : kBoxes)
            shownAgain.append(child<QCheckBox>(*d, name)->isChecked());
        clickOk(*d);
    });
    QCOMPARE(shownAgain, (QVector<bool>{false, false, false, false, false, true}));
    QVERIFY(!read->deleted());
    QCOMPARE(reopened.undoStack->count(), 0);
}

void TestSeparaInFacce::wallTopAndBottom_data()
{
    QTest::addColumn<bool>("tick");
    // The test uses just the number of names; they tell the reader which faces make up the four or
    // six expected.
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("sides and ends") << false << QStringList{"front", "back", "left", "right"};
    QTest::newRow("with top and bottom")
        << true << QStringList{"front", "back", "left", "right", "bottom", "top"};
}

void TestSeparaInFacce::wallTopAndBottom()
{
    QFETCH(bool, tick);
    QFETCH(QStringList, parts);
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(300, 360, 600, 360), 15);
    wall->setAltezP(300, 300);
    wall->setQuotaP(0, 0);
    wall->setSelectableMovable();
    settlePaint();
    click(m_w, QPointF(450, 360));
    QVERIFY(wall->isSelected());
    run(m_w, [&](QDialog* d) {
        // The box starts unticked by kDefaults, so one click ticks it.
        if (tick)
            child<QCheckBox>(*d, "checkBox_Facce_Sup_Inf_Muri")->click();
        clickOk(*d);
    });
    check(m_w, "separated");
    QCOMPARE(m_w->gPOX.SFancheInfSupMuri, tick);
    QVERIFY(wall->deleted());
    const QList<CTipoSolSpezRec*> faces = polygonsOn(m_floor);
    QCOMPARE(faces.size(), parts.size());
    // The horizontal ones are the top at 300 and the bottom at 0.
    QSet<double> flat;
    for (CTipoSolSpezRec* f : faces) {
        QSet<double> heights;
        for (qreal z : qAsConst(f->mz))
            heights.insert(f->quota + z);
        // An upright face of the wall has corners at both 0 and 300 and so two heights; one height
        // alone marks a level face. Without the tick the set must stay empty.
        if (heights.size() == 1)
            flat += heights;
    }
    QCOMPARE(flat, tick ? (QSet<double>{0, 300}) : QSet<double>());
    m_w->undoStack->undo();
    check(m_w, "undone");
    QVERIFY(!wall->deleted());
    QVERIFY(polygonsOn(m_floor).isEmpty());
}

void TestSeparaInFacce::cancelChangesNothing()
{
    CTipoSolSpezRec* s = slab(m_w, m_floor);
    settlePaint();
    click(m_w, QPointF(300, 360));
    run(m_w, [](QDialog* d) {
        // Each box is flipped away from its default before Cancel, so a single switch written back
        // by mistake would make the comparison below fail.
        for (const char* name : kBoxes)
            child<QCheckBox>(*d, name)->click();
        child<QDialogButtonBox>(*d, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    });
    QCOMPARE(switches(*m_w), kDefaults);
    QVERIFY(!s->deleted());
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(polygonsOn(m_floor, {s}).isEmpty());
    check(m_w, "cancelled");
}

void TestSeparaInFacce::textStaysWithTheSlab()
{
    CTipoSolSpezRec* s = slab(m_w, m_floor);
    auto* text = new CTipoTxtRec(m_floor, m_w);
    text->setPlainText(QStringLiteral("Soggiorno"));
    // Right of the slab, whose edge is at x = 500, so the click on the slab's left side cannot
    // land on the text.
    text->setPos(560, 340);
    text->setSelectableMovable();
    settlePaint();
    click(m_w, QPointF(300, 360));
    addToSelection(text);
    QVERIFY(s->isSelected());
    QVERIFY(text->isSelected());
    run(m_w);
    check(m_w, "separated");
    QVERIFY(s->deleted());
    QVERIFY(!text->deleted() && text->isVisible());
    QVERIFY(text->isSelected());
    // The slab has to leave the window's list when it is split, while the text, which gave no
    // face, stays in it.
    QCOMPARE(m_w->m_list_currentSelection, QList<CTipiElementi*>({text}));
    QCOMPARE(polygonsOn(m_floor, {s}).size(), 6);
    m_w->undoStack->undo();
    check(m_w, "undone");
    QVERIFY(!s->deleted() && !text->deleted());
}

void TestSeparaInFacce::nothingToSplit_data()
{
    QTest::addColumn<bool>("plainPolygon");
    QTest::newRow("a text") << false;
    QTest::newRow("a plain polygon, default switches") << true;
}

void TestSeparaInFacce::nothingToSplit()
{
    QFETCH(bool, plainPolygon);
    CTipiElementi* element = nullptr;
    if (plainPolygon) {
        CTipoSolSpezRec* p = slab(m_w, m_floor);
        // The same outline as a plain polygon: the switch for slabs, on by default, no longer
        // covers it, and the one for polygons is off.
        p->setTipo3D(dueDim);
        element = p;
        settlePaint();
        click(m_w, QPointF(300, 360));
    } else {
        auto* text = new CTipoTxtRec(m_floor, m_w);
        text->setPlainText(QStringLiteral("Soggiorno"));
        text->setPos(400, 340);
        text->setSelectableMovable();
        element = text;
        addToSelection(text);
    }
    QVERIFY(dynamic_cast<QGraphicsItem*>(element)->isSelected());
    // run() also requires that the action is enabled and the dialog appears, even though this
    // selection yields nothing.
    run(m_w);
    check(m_w, "nothing split");
    // No face: the element stays, selected, and no empty step stands.
    QVERIFY(!element->deleted());
    QVERIFY(dynamic_cast<QGraphicsItem*>(element)->isSelected());
    QCOMPARE(m_w->undoStack->count(), 0);
    // The element itself is left out of the count, which matters for the plain polygon; the text
    // would not be counted anyway.
    QCOMPARE(polygonsOn(m_floor, {dynamic_cast<QGraphicsItem*>(element)}).size(), 0);
}

VELTOCAD_TEST_MAIN(TestSeparaInFacce)
#include "tst_separainfacce.moc"
