// The small tools of the edit menus in the real window: the vertex count of
// the conversion into polygons, the grid mesh turned into triangles as one
// undo step, the portions asked, the smoothing slider, the points on
// centroids and the cut's wrong selection.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialognumerovertici.h"
#include "core/messagehook.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/mypuntographicitem.h"
#include "menuclick.h"
#include "styles/cspessorelinee.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "testmesh.h"
#include "ui_mainwindow.h"

namespace {

// The spin box's text typed over, or its arrows pressed, then the key.
ModalWatch::Answer spin(const QString& text, int steps, Qt::Key key, int* shown = nullptr)
{
    // The answer runs later, when the dialog opens, so text, steps and key are captured by value.
    // The pointer is copied too, but what it points to must outlive the ModalWatch that holds the
    // answer.
    return [=](QDialog* dialog) {
        auto* box = dialog->findChild<QSpinBox*>();
        // Read before a key is pressed: this is the value the dialog proposes, not the one typed.
        if (shown)
            *shown = box->value();
        box->setFocus();
        // An empty text keeps the proposed value and goes on to the arrows. Otherwise everything
        // is selected first, so that the typing replaces the old number and isn't added to it.
        if (!text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, text);
        }
        // The sign of steps picks the arrow and its size the number of presses: -2 is twice down,
        // 0 none.
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(box, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
        // The closing key is sent to the spin box, which passes it on to the dialog: Return
        // accepts, Escape cancels. Without it the dialog would stay open and hold up the test.
        QTest::keyClick(box, key);
    };
}

} // namespace

// One window serves the whole class and every test gets its own floor. Commands are given as a
// user would, by menu, button or mouse, then the children of the floor, the undo stack, the
// messages and often the painted screen are checked. A ModalWatch must stand before the click that
// opens its dialog, as the click returns only after the dialog has closed.
class TestStrumentiPiccoli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void vertexCount_data();
    void vertexCount();
    void meshMessages_data();
    void meshMessages();
    void gridMeshIsOneStep();
    void portions_data();
    void portions();
    void portionsAsPoints();
    void slider_data();
    void slider();
    void smoothingCheckBox();
    void centroidPoints();
    void activeCutNeedsSegment();
    void cutAllTakesTheSelectedSegment_data();
    void cutAllTakesTheSelectedSegment();
    void alignOntoClickedLine();
    void alignWithoutSegmentSaysWhy();
    void alignParallelLeavesNoStep();

private:
    QList<CTipoSolSpezRec*> polygons() const;
    void select(const QList<QGraphicsItem*>& items);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // Texts caught by the hook since the last init(). Tests compare the whole list, so one message
    // too many fails as well as a missing one.
    QStringList m_messages;
    // The handler that was in place before, kept so that cleanupTestCase() can put it back.
    MessageHook::Show m_show;
};

void TestStrumentiPiccoli::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
    // Messages are written to the list instead of being shown, so no box waits for an answer. The
    // function holds this object, which is why it has to be taken out before the object goes.
    m_show = MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
}

void TestStrumentiPiccoli::cleanupTestCase()
{
    // Put back before the window is deleted, so that the hook no longer writes to this object from
    // then on.
    MessageHook::setShow(m_show);
    delete m_w;
}

void TestStrumentiPiccoli::init()
{
    m_floor = addPointerTestFloor(m_w);
    // Cleared after the floor is added, so the counts of steps and the list of messages hold only
    // what the test itself does.
    m_w->undoStack->clear();
    m_messages.clear();
}

void TestStrumentiPiccoli::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
}

// Counts what the user can see: elements that are hidden or marked deleted may still be children
// of the floor after a conversion, a cut or an undo.
QList<CTipoSolSpezRec*> TestStrumentiPiccoli::polygons() const
{
    QList<CTipoSolSpezRec*> out;
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(child);
        if (p && p->isVisible() && !p->deleted())
            out << p;
    }
    return out;
}

// Adds to the selection and doesn't clear it; a test that needs an empty one clears it itself. The
// flag comes first, since Qt ignores setSelected(true) on an item that isn't selectable.
void TestStrumentiPiccoli::select(const QList<QGraphicsItem*>& items)
{
    for (QGraphicsItem* item : items) {
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        item->setSelected(true);
    }
}

// The limits are tried by typing the limit and pressing the arrow past it: 3 with two steps down
// stays 3, 200 with two steps up stays 200. The first row types 12 and then cancels, so 40 must
// remain.
void TestStrumentiPiccoli::vertexCount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("kept");
    QTest::newRow("cancel") << "12" << 0 << int(Qt::Key_Escape) << 40;
    QTest::newRow("twelve") << "12" << 0 << int(Qt::Key_Return) << 12;
    QTest::newRow("not below three") << "3" << -2 << int(Qt::Key_Return) << 3;
    QTest::newRow("not above two hundred") << "200" << 2 << int(Qt::Key_Return) << 200;
}

// The count chosen is kept and a selected circle becomes a polygon of it;
// Cancel keeps the count and converts nothing.
void TestStrumentiPiccoli::vertexCount()
{
    QFETCH(QString, typed);
    QFETCH(int, steps);
    QFETCH(int, key);
    QFETCH(int, kept);
    // A known start that is typed in no row, so the value proposed and the value kept on Cancel
    // can't be mistaken for the typed one.
    m_w->gPOE.maxSegSpezzata = 40;
    auto* circle = new CTipoEllisseRec(QRectF(300, 200, 200, 200), m_floor);
    circle->setMyDocument(m_w);
    select({circle});
    int shown = 0;
    ModalWatch watch(DialogNumeroVertici::staticMetaObject, spin(typed, steps, Qt::Key(key), &shown));
    clickInMenu(m_w->ui->actionTrasforma_in_poligono);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(shown, 40);
    QCOMPARE(m_w->gPOE.maxSegSpezzata, kept);
    const QList<CTipoSolSpezRec*> made = polygons();
    if (key == Qt::Key_Escape) {
        QVERIFY(made.isEmpty());
        return;
    }
    QCOMPARE(made.size(), 1);
    // The polygon has as many points as were asked for: 12 typed gives 12, and a count held at a
    // limit gives the limit.
    QCOMPARE(made.first()->polygon().size(), kept);
    // Pending painting is finished before the screen is looked at, or the comparison could meet a
    // half-drawn view. An empty result of screenMismatch() means that nothing differs.
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("poligono"), QStringLiteral("made")).isEmpty(),
             "made");
}

// The three rows are the ways to miss a single mesh: nothing selected, two meshes, and one element
// of another kind. The texts are compared whole, so a change of wording must be made here too.
void TestStrumentiPiccoli::meshMessages_data()
{
    QTest::addColumn<int>("meshes");
    QTest::addColumn<bool>("segment");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing") << 0 << false << "Attenzione! Non ci sono elementi selezionati";
    QTest::newRow("two") << 2 << false << "Attenzione! devi selezionare un solo elemento";
    QTest::newRow("not a mesh") << 0 << true << "Attenzione! L'elemento selezionato non è una mesh!";
}

void TestStrumentiPiccoli::meshMessages()
{
    QFETCH(int, meshes);
    QFETCH(bool, segment);
    QFETCH(QString, message);
    // Built from the columns: the last row has no mesh and one segment, so the count is right and
    // only the kind is wrong.
    QList<QGraphicsItem*> items;
    for (int i = 0; i < meshes; ++i)
        items << addTestMesh(m_floor, m_w, kGridMesh);
    if (segment)
        items << new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    select(items);
    clickInMenu(m_w->ui->actionConverti_mesh_in_trymesh);
    QCOMPARE(m_messages, QStringList(message));
    QCOMPARE(m_w->undoStack->count(), 0);
}

// The grid gives way to its triangle copy in one step, so that undo brings
// it back and the drawing counts as changed.
void TestStrumentiPiccoli::gridMeshIsOneStep()
{
    CTipoMeshRec* mesh = addTestMesh(m_floor, m_w, kGridMesh);
    select({mesh});
    // Lowered after the mesh is built and selected, so that only the conversion can raise it
    // again.
    m_w->setModificato(false);
    clickInMenu(m_w->ui->actionConverti_mesh_in_trymesh);
    QCOMPARE(m_w->undoStack->count(), 1);
    QVERIFY(!mesh->isVisible());
    CTipoMeshRec* tri = nullptr;
    // The grid is hidden and not taken off the floor, so the copy is the visible mesh that isn't
    // the one built above.
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* m = qgraphicsitem_cast<CTipoMeshRec*>(child);
        if (m && m != mesh && m->isVisible())
            tri = m;
    }
    QVERIFY(tri);
    // Cast to short because QCOMPARE wants both sides of the same type.
    QCOMPARE(tri->m_tipoMesh, short(kTriMesh));
    QVERIFY(m_w->modificato());
    m_w->undoStack->undo();
    QVERIFY(mesh->isVisible());
    QCOMPARE(mesh->m_tipoMesh, short(kGridMesh));
    // The undo swaps which of the two is visible. The triangle copy is still there to be asked,
    // only hidden.
    QVERIFY(!tri->isVisible());
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("trimesh"), QStringLiteral("undone")).isEmpty(),
             "undone");
}

// As with the vertices, the limits are pushed with the arrows: 1 with three steps down stays 1,
// and 100 with three steps up stays 100.
void TestStrumentiPiccoli::portions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("kept");
    QTest::newRow("four") << "4" << 0 << 4;
    QTest::newRow("not below one") << "1" << -3 << 1;
    QTest::newRow("not above a hundred") << "100" << 3 << 100;
}

// The number asked proposes the last one and stays within 1 to 100; a
// segment then splits into that many pieces as one step.
void TestStrumentiPiccoli::portions()
{
    QFETCH(QString, typed);
    QFETCH(int, steps);
    QFETCH(int, kept);
    // 7 is none of the typed values, so a 7 read from the box can only be the number proposed.
    m_w->gPOF.numPorzioni = 7;
    auto* seg = new CTipoSegRec(QLineF(300, 300, 500, 300), m_floor, m_w);
    select({seg});
    int shown = 0;
    ModalWatch watch(QInputDialog::staticMetaObject, spin(typed, steps, Qt::Key_Return, &shown));
    QTest::mouseClick(m_w->ui->toolButton_suddividi_porzioni, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(shown, 7);
    QCOMPARE(m_w->gPOF.numPorzioni, kept);
    int pieces = 0;
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* s = qgraphicsitem_cast<CTipoSegRec*>(child);
        // The condition adds 1 for each live segment and 0 for the rest; the cast comes first, so
        // a child of another kind isn't asked further.
        pieces += s && s->isVisible() && !s->deleted();
    }
    // With 1 portion a single live segment is left, and even that counts as one step on the stack.
    QCOMPARE(pieces, kept);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Suddivisione in porzioni"));
}

// Three portions of a segment give snap points at its two inner division
// points, on the overlay sheet, as one step; the segment stays whole.
void TestStrumentiPiccoli::portionsAsPoints()
{
    // The segment is 300 long, so three portions of 100 divide it at x = 400 and x = 500. Its own
    // ends get no point.
    auto* seg = new CTipoSegRec(QLineF(300, 300, 600, 300), m_floor, m_w);
    select({seg});
    // Reads the overlay sheet, where these points are put, and not the floor. The sorting by x
    // makes the result independent of the order in which they were added.
    const auto points = [this] {
        QList<QPointF> out;
        for (QGraphicsItem* child : m_w->overlayLayer->childItems()) {
            auto* p = qgraphicsitem_cast<MyPuntoGraphicItem*>(child);
            if (p && p->isVisible() && !p->deleted())
                out << p->scenePos();
        }
        std::sort(out.begin(), out.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
        return out;
    };
    const int before = points().size();
    // The point tool's kind is the user's: the division leaves it as it was.
    m_w->defaultPunto()->setMarkerType(croce);
    ModalWatch watch(QInputDialog::staticMetaObject, spin(QStringLiteral("3"), 0, Qt::Key_Return));
    QTest::mouseClick(m_w->ui->toolButton_spezzoni_ptAgg, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(m_w->gPOF.numPorzioni, 3);
    QCOMPARE(before, 0);
    QCOMPARE(points(), QList<QPointF>({QPointF(400, 300), QPointF(500, 300)}));
    // The new points have the kind attacco although the tool was set to croce just before, and
    // croce must still be the tool's kind at the end.
    for (QGraphicsItem* child : m_w->overlayLayer->childItems()) {
        if (auto* p = qgraphicsitem_cast<MyPuntoGraphicItem*>(child))
            QCOMPARE(p->markerType(), attacco);
    }
    QVERIFY(seg->isVisible() && !seg->deleted());
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Genera punti aggancio"));
    // One addition per point inside the step.
    QCOMPARE(m_w->undoStack->command(0)->childCount(), 2);
    QCOMPARE(m_w->defaultPunto()->markerType(), croce);
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("punti"), QStringLiteral("made")).isEmpty(),
             "made");
    m_w->undoStack->undo();
    QCOMPARE(points(), QList<QPointF>());
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("punti"), QStringLiteral("undone")).isEmpty(),
             "undone");
}

// The range 0 to 100 of the slider goes evenly onto 0.5 to 1.0: the coefficient is 0.5 + value /
// 200, so 50 gives 0.5 + 0.25 = 0.75.
void TestStrumentiPiccoli::slider_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<qreal>("coefficient");
    QTest::newRow("0") << 0 << 0.5;
    QTest::newRow("50") << 50 << 0.75;
    QTest::newRow("100") << 100 << 1.0;
}

// The smoothing coefficient of a selected smoothed polyline, and the
// document marked changed.
void TestStrumentiPiccoli::slider()
{
    QFETCH(int, value);
    QFETCH(qreal, coefficient);
    auto* poly = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{300, 300}, {400, 350}, {500, 300}}), m_floor);
    poly->setMyDocument(m_w);
    // An open polyline with smoothing already on, so that the slider has a coefficient to change.
    poly->setChiuso(false);
    poly->setArrotonda(true);
    select({poly});
    m_w->setModificato(false);
    QSlider* slider = m_w->ui->arrotondaSlider;
    // A slider set to the value it already has sends no signal, so it is first moved elsewhere: to
    // 1 when the value is 0, otherwise to 0.
    slider->setValue(value == 0 ? 1 : 0);
    // Lowered a second time, because the move just made may have marked the document already.
    m_w->setModificato(false);
    slider->setValue(value);
    QCOMPARE(poly->coeffArrotondamento(), coefficient);
    QVERIFY(m_w->modificato());
}

// The check box smooths a selected polyline and drops its smoothed path
// again, marking the document changed; with nothing selected it sets the
// default polygon's smoothing.
void TestStrumentiPiccoli::smoothingCheckBox()
{
    QCheckBox* box = m_w->ui->arrotondaCheckBox;
    // The clicks below toggle the box, so it must start unticked. The default polygon's smoothing
    // is read only after this line, as unticking the box could change it.
    box->setChecked(false);
    const bool defaultBefore = m_w->defaultPolygon()->arrotonda();
    auto* poly = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{300, 300}, {400, 350}, {500, 300}}), m_floor);
    poly->setMyDocument(m_w);
    poly->setChiuso(false);
    select({poly});
    m_w->setModificato(false);
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QVERIFY(poly->arrotonda());
    // The smoothed path exists only while smoothing is on: here it must be there, after the second
    // click it must be null.
    QVERIFY(poly->path());
    QVERIFY(m_w->modificato());
    // With a polyline selected the choice goes to that one only, and the default for new polygons
    // stays as it was.
    QCOMPARE(m_w->defaultPolygon()->arrotonda(), defaultBefore);
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("arrotonda"), QStringLiteral("on")).isEmpty(),
             "on");
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!poly->arrotonda());
    QVERIFY(!poly->path());
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("arrotonda"), QStringLiteral("off")).isEmpty(),
             "off");

    // From here the same box acts on the default polygon. It was left unticked, so the first click
    // turns smoothing on and the second off, while the polyline, no longer selected, keeps its
    // state.
    m_w->scene()->clearSelection();
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(m_w->defaultPolygon()->arrotonda());
    QVERIFY(!poly->arrotonda());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!m_w->defaultPolygon()->arrotonda());
    // The default belongs to the window shared by the tests, so it gets back the value read at the
    // start.
    m_w->defaultPolygon()->setArrotonda(defaultBefore);
}

// A dimension gives no point; the polygon one, at its centroid, on the
// overlay sheet, as one step.
void TestStrumentiPiccoli::centroidPoints()
{
    // A rectangle 200 by 100 whose centroid lies at (400, 350). The dimension is selected with it,
    // so the single point found later shows that it was passed over.
    auto* poly = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{300, 300}, {500, 300}, {500, 400}, {300, 400}}), m_floor);
    poly->setMyDocument(m_w);
    auto* dim = new CTipoQuoteRec(QPolygonF(QVector<QPointF>{{300, 500}, {500, 500}}), m_floor);
    dim->setMyDocument(m_w);
    select(QList<QGraphicsItem*>{poly, dim});
    const QPointF centre = poly->baricentro();
    // The pen and height of the moment, not the marker's own.
    const QColor colour(200, 30, 40);
    m_w->coloreAttuale = colour;
    // The last pen of the list. With an empty list this is -1, which the next check stops before
    // it is used as an index.
    const int thick = m_w->m_listSpessorePenne.size() - 1;
    QVERIFY(thick >= 0);
    m_w->setSpessoreCorrente(thick);
    // The width expected of the new point's pen: the pixel thickness of the current pen divided by
    // 2.5.
    const qreal width = m_w->m_listSpessorePenne.at(thick)->spessorePixel() / 2.5;
    // If the marker had the same width, the comparison further down would pass whichever pen was
    // used.
    QVERIFY(width != m_w->defaultPunto()->pen().widthF());
    // The current height of the scene must arrive in the point as its quotaElemento().
    m_w->scene()->setCurrentZeta(37.5);
    // The overlay sheet may not be there yet before the command, which counts as no children.
    // After the command it is used without asking.
    int before = m_w->overlayLayer ? m_w->overlayLayer->childItems().size() : 0;
    clickInMenu(m_w->ui->actionGenera_punto_aggancio_su_baricentro);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Punti su baricentro"));
    QList<MyPuntoGraphicItem*> made;
    for (QGraphicsItem* child : m_w->overlayLayer->childItems()) {
        if (auto* p = qgraphicsitem_cast<MyPuntoGraphicItem*>(child))
            made << p;
    }
    QVERIFY(m_w->overlayLayer->childItems().size() > before);
    QCOMPARE(made.size(), 1);
    QCOMPARE(made.first()->scenePos(), centre);
    const QPen pen = made.first()->pen();
    QCOMPARE(pen.color(), colour);
    QCOMPARE(pen.widthF(), width);
    QCOMPARE(pen.style(), Qt::SolidLine);
    QCOMPARE(pen.capStyle(), Qt::SquareCap);
    QCOMPARE(pen.joinStyle(), Qt::BevelJoin);
    QCOMPARE(made.first()->quotaElemento(), 37.5);
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("baricentro"), QStringLiteral("made")).isEmpty(),
             "made");
    // Takes the point off again, so that it doesn't stay live on the overlay sheet of the shared
    // window.
    m_w->undoStack->undo();
}

// A triangle is the only thing selected, so the count is right and the kind is wrong: one message,
// and nothing to undo.
void TestStrumentiPiccoli::activeCutNeedsSegment()
{
    auto* poly = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{300, 300}, {500, 300}, {500, 400}}), m_floor);
    poly->setMyDocument(m_w);
    select({poly});
    clickInMenu(m_w->ui->actionElementi_attivi);
    QCOMPARE(m_messages, QStringList(QStringLiteral("Attenzione! L'elemento selezionato non è un segmento!")));
    QCOMPARE(m_w->undoStack->count(), 0);
}

// The polygon spans x from 300 to 500. The cut at x = 400 runs from y = 250 to 450 and so passes
// clean through it from 300 to 400; the one at x = 700 lies 200 to the right and meets nothing.
void TestStrumentiPiccoli::cutAllTakesTheSelectedSegment_data()
{
    QTest::addColumn<bool>("segmentFirst");
    QTest::addColumn<bool>("crosses");
    QTest::newRow("segment made first, crossing") << true << true;
    QTest::newRow("polygon made first, crossing") << false << true;
    QTest::newRow("segment made first, crossing nothing") << true << false;
    QTest::newRow("polygon made first, crossing nothing") << false << false;
}

// "Taglia tutto" with one segment among the selected elements cuts with
// that segment, in whatever order the scene hands the selection back; a
// line that crosses nothing says so and leaves no step.
void TestStrumentiPiccoli::cutAllTakesTheSelectedSegment()
{
    QFETCH(bool, segmentFirst);
    QFETCH(bool, crosses);
    const QLineF cut = crosses ? QLineF(400, 250, 400, 450) : QLineF(700, 250, 700, 450);
    CTipoSegRec* seg = nullptr;
    // The order of creation is the order among the floor's children. Both orders are tried, so
    // that a cut which simply took the first selected element would fail in one of them.
    if (segmentFirst)
        seg = new CTipoSegRec(cut, m_floor, m_w);
    auto* poly = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{300, 300}, {500, 300}, {500, 400}, {300, 400}}),
                                     m_floor);
    poly->setMyDocument(m_w);
    poly->setChiuso(true);
    // Four heights of zero, one for each point of the polygon.
    poly->mz = QVector<qreal>(4, 0);
    if (!segmentFirst)
        seg = new CTipoSegRec(cut, m_floor, m_w);
    select({poly, seg});
    // Cleared first, so that the text read after the command can only come from this cut.
    m_w->statusBar()->clearMessage();
    clickInMenu(m_w->ui->actionTaglia_tutto);
    // Neither case may raise a message: a cut that meets nothing is told in the status bar alone.
    QCOMPARE(m_messages, QStringList());
    if (crosses) {
        // polygons() counts live ones only, so 2 means that the two halves have taken the place of
        // the whole.
        QCOMPARE(polygons().size(), 2);
        QCOMPARE(m_w->undoStack->count(), 1);
        m_w->undoStack->undo();
    } else {
        QCOMPARE(polygons().size(), 1);
        QCOMPARE(m_w->undoStack->count(), 0);
        QCOMPARE(m_w->statusBar()->currentMessage(),
                 QStringLiteral("Il segmento di taglio non attraversa alcun elemento"));
    }
}

// "Adegua segmenti su allineamento", then a click on a line: the segments
// selected before reach it, the line itself stays.
void TestStrumentiPiccoli::alignOntoClickedLine()
{
    // The segment ends 20 short of the line at x = 400. Lengthened along its own direction it must
    // reach the line at (400, 300).
    auto* seg = new CTipoSegRec(QLineF(300, 300, 380, 300), m_floor, m_w);
    auto* line = new CTipoSegRec(QLineF(400, 200, 400, 400), m_floor, m_w);
    line->setSelectableMovable();
    select({seg});
    clickInMenu(m_w->ui->actionAdegua_segmenti_su_allineamento);
    // The command only starts the tool; nothing moves until a line is clicked.
    QCOMPARE(m_w->scene()->sceneMode, kSetTrim);
    // The click is at y = 250, away from (400, 300), so the end must be found where the two lines
    // cross and not where the pointer was.
    viewPressAt(m_w, QPointF(400, 250));
    viewReleaseAt(m_w, QPointF(400, 250));
    QList<QLineF> lines;
    // The segment is searched for among the live ones, leaving out the clicked line, since the one
    // selected before may have been replaced by another.
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* s = qgraphicsitem_cast<CTipoSegRec*>(child);
        if (s && s != line && s->isVisible() && !s->deleted())
            lines << s->getLineaScene();
    }
    QCOMPARE(lines.size(), 1);
    const QLineF l = lines.first();
    // Either end may be the one on the line, as the direction of the result isn't laid down. The
    // crossing is computed, hence a tolerance of 1e-6, while the clicked line is compared as it
    // was built.
    QVERIFY2(QLineF(l.p2(), QPointF(400, 300)).length() < 1e-6 || QLineF(l.p1(), QPointF(400, 300)).length() < 1e-6,
             qPrintable(QStringLiteral("%1,%2 %3,%4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2())));
    QCOMPARE(line->getLineaScene(), QLineF(400, 200, 400, 400));
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("allinea"), QStringLiteral("done")).isEmpty(),
             "aligned");
}

// Without a selected segment the alignment has nothing to move: it says so
// and leaves the tool in use as it was, the selected outline as it stands.
void TestStrumentiPiccoli::alignWithoutSegmentSaysWhy()
{
    auto* poly = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{300, 300}, {400, 350}, {500, 300}}), m_floor);
    poly->setMyDocument(m_w);
    poly->setSelectableMovable();
    select({poly});
    // Read before the command, so the check holds whatever tool was left in use by an earlier
    // test.
    const Mode mode = m_w->scene()->sceneMode;
    clickInMenu(m_w->ui->actionAdegua_segmenti_su_allineamento);
    QCOMPARE(m_w->scene()->sceneMode, mode);
    QCOMPARE(m_w->statusBar()->currentMessage(),
             QStringLiteral("Seleziona i segmenti da adeguare all'allineamento"));
    QVERIFY(poly->isSelected());
    QCOMPARE(m_w->undoStack->count(), 0);
}

// A line parallel to the selected segment moves none of its ends: no step
// to undo, and the status bar says why.
void TestStrumentiPiccoli::alignParallelLeavesNoStep()
{
    // Both lines are vertical, at x = 300 and x = 400, so they have no crossing to which an end
    // could be moved.
    auto* seg = new CTipoSegRec(QLineF(300, 250, 300, 350), m_floor, m_w);
    auto* line = new CTipoSegRec(QLineF(400, 200, 400, 400), m_floor, m_w);
    line->setSelectableMovable();
    select({seg});
    clickInMenu(m_w->ui->actionAdegua_segmenti_su_allineamento);
    // The tool does start, because a segment is selected. That the line doesn't suit it comes out
    // only at the click.
    QCOMPARE(m_w->scene()->sceneMode, kSetTrim);
    viewPressAt(m_w, QPointF(400, 250));
    viewReleaseAt(m_w, QPointF(400, 250));
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(m_w->statusBar()->currentMessage(),
             QStringLiteral("Nessuno dei segmenti selezionati si adegua a questa linea"));
    // Read through the first pointer: with no step made, the segment itself must still be there
    // with both ends in place.
    QCOMPARE(seg->getLineaScene(), QLineF(300, 250, 300, 350));
}

QTEST_MAIN(TestStrumentiPiccoli)
#include "tst_strumentipiccoli.moc"
