// "Genera muri su selezione" in the main window, from its menu: where the
// walls fall for each tracing mode and either sense of the outline, which
// outline curves and rounded polygons give, that no temporary copy stays,
// that the combo keeps the user's choice, and that the command is one undo
// step, or none when the selection holds nothing to trace.
#include <QComboBox>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/conversionielementi.h"
#include "elements/costruttoremuri.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "messagerecord.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testrect.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "puntivicini.h"

namespace {

// Collects the floor's direct children of kind T that are neither flagged deleted nor hidden.
// Elements that an undo or the command has taken out of the drawing may still be children of the
// floor, so counting childItems() would give other numbers. Grandchildren are not looked at.
template <typename T>
QList<T*> liveOn(CTipoLucRec* floor)
{
    QList<T*> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* e = qgraphicsitem_cast<T*>(child); e && !e->deleted() && e->isVisible())
            out.append(e);
    }
    return out;
}

// Distance from p to the nearest edge line segment of the closed outline.
double toOutline(const QPolygonF& outline, QPointF p)
{
    // Larger than any distance in a drawing, so the first edge always replaces it; an outline
    // without points gives it back unchanged.
    double best = 1e300;
    for (int i = 0; i < outline.size(); ++i) {
        // The modulo closes the outline: with four points, edge 3 runs from point 3 to point (3 +
        // 1) % 4 = 0.
        const QLineF edge(outline.at(i), outline.at((i + 1) % outline.size()));
        const QPointF d = edge.p2() - edge.p1();
        // The projection of p on the edge, held to 0..1 so that a point beyond an end is measured
        // to the corner. For the edge (150,150)-(650,150) and p = (400,165), t is 250 * 500 /
        // 250000 = 0.5 and the distance 15. Two equal points in a row would divide by zero.
        const double t = std::clamp(QPointF::dotProduct(p - edge.p1(), d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        best = std::min(best, QLineF(p, edge.p1() + t * d).length());
    }
    return best;
}

} // namespace

// The tests share one window. Those that trace build shapes on m_floor, pick them with select(),
// set the tracing combo and run the command, then look at the walls, the combo and the undo stack.
class TestMuriSuSelezione : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wallsTakeTheModesSide_data();
    void wallsTakeTheModesSide();
    void curvesAndRoundedPolygonsFollowTheirOutline_data();
    void curvesAndRoundedPolygonsFollowTheirOutline();
    void segmentsKeepTheUsersMode();
    void nothingToTraceLeavesNoStep();
    void emptySelectionIsTold();
    void pitchFitWithNothingToFitKeepsTheMark_data();
    void pitchFitWithNothingToFitKeepsTheMark();

private:
    void select(const QList<QGraphicsItem*>& items);
    CTipoSolSpezRec* polygon(const QPolygonF& points);

    FloorFixture m_fixture{true};
    // Set again by init() before every test and every data row, so nothing may be kept from one to
    // the next.
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

// The window is shown once, before the first test, because two of the tests compare its viewport.
// When this fails Qt Test runs none of the test functions.
void TestMuriSuSelezione::initTestCase()
{
    QVERIFY(showQuietWindow(*m_fixture.window()));
}

void TestMuriSuSelezione::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    quietDrawingWindow(*m_w);
    // Back to default values, because the rounded polygon row sets maxSegSpezzata to 24 and would
    // otherwise hand it on to the tests after it.
    m_w->gPOE = tipoPOE();
}

// Qt Test calls this even after a failed check, so the tracing mode and the selection of a broken
// row do not reach the next one.
void TestMuriSuSelezione::cleanup()
{
    m_w->ui->comboBox_tipoTracciamentoMuro->setCurrentIndex(0);
    m_w->scene()->clearSelection();
    m_fixture.end();
}

void TestMuriSuSelezione::select(const QList<QGraphicsItem*>& items)
{
    m_w->scene()->clearSelection();
    m_w->selezionaTutto = true;
    for (QGraphicsItem* item : items) {
        // Qt ignores setSelected(true) on an item without this flag, so it has to be set first.
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
    m_w->selezionaTutto = false;
    // Emptied last, so that a count of 1 after the command is the command's own step and not one
    // left by building or picking the shapes.
    m_w->undoStack->clear();
}

CTipoSolSpezRec* TestMuriSuSelezione::polygon(const QPolygonF& points)
{
    auto* p = new CTipoSolSpezRec(m_w->defaultPolygon(), m_floor);
    p->setMyDocument(m_w);
    p->setPolygon(points);
    // One zero for each point, so the vector has to be sized from the same points that were just
    // given to setPolygon().
    p->mz = QVector<qreal>(points.size(), 0);
    p->setChiuso(true);
    p->setSelectableMovable();
    p->updateSelectionPolygon();
    return p;
}

void TestMuriSuSelezione::wallsTakeTheModesSide_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("rectangle");
    // Where a wall's axis lies: 1 inside the outline, -1 outside, 0 on it.
    QTest::addColumn<int>("side");
    // The two senses of each mode expect the same side: the result must depend on the mode and not
    // on the order in which the points run.
    QTest::newRow("Destra") << 0 << false << false << 1;
    QTest::newRow("Destra, other sense") << 0 << true << false << 1;
    QTest::newRow("Centrato") << 1 << false << false << 0;
    QTest::newRow("Centrato, other sense") << 1 << true << false << 0;
    QTest::newRow("Sinistra") << 2 << false << false << -1;
    QTest::newRow("Sinistra, other sense") << 2 << true << false << -1;
    // A rectangle goes through its outline's polygon, the copy's step first.
    QTest::newRow("Destra, rectangle") << 0 << false << true << 1;
    QTest::newRow("Centrato, rectangle") << 1 << false << true << 0;
    QTest::newRow("Sinistra, rectangle") << 2 << false << true << -1;
}

void TestMuriSuSelezione::wallsTakeTheModesSide()
{
    QFETCH(int, mode);
    QFETCH(bool, reversed);
    QFETCH(bool, rectangle);
    QFETCH(int, side);
    // A 500 by 350 rectangle that runs clockwise on the screen, where y grows downwards; the
    // reversal gives the other sense with the same four corners.
    QPolygonF outline({QPointF(150, 150), QPointF(650, 150), QPointF(650, 500), QPointF(150, 500)});
    if (reversed)
        std::reverse(outline.begin(), outline.end());
    // Exactly one of shape and rect is set; the checks below use whichever is null to tell the two
    // cases apart.
    CTipoSolSpezRec* shape = rectangle ? nullptr : polygon(outline);
    CTipoRetRec* rect = rectangle ? addTestRectangle(m_floor, m_w, outline.boundingRect()) : nullptr;
    // The cast gives both branches of the conditional one type, as the two classes are not
    // convertible into each other.
    select({shape ? static_cast<QGraphicsItem*>(shape) : rect});
    m_w->ui->comboBox_tipoTracciamentoMuro->setCurrentIndex(mode);
    // The distance expected between outline and axis. If h were 15, the wall on the top edge y =
    // 150 would have its axis at 165 for Destra, 150 for Centrato and 135 for Sinistra.
    const double h = m_w->defaultWall()->spessP(0);

    clickInMenu(m_w->ui->actionGenera_muri_su_selezione);

    QCOMPARE(m_w->ui->comboBox_tipoTracciamentoMuro->currentIndex(), mode);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Genera muri su selezione"));
    QVERIFY(!CostruttoreMuri::muroPrecedente(m_w));
    const QList<CTipoMurRec*> walls = liveOn<CTipoMurRec>(m_floor);
    // One wall for each side of the outline; a side traced twice or left out changes the count.
    QCOMPARE(walls.size(), 4);
    for (CTipoMurRec* wall : walls) {
        const QLineF axis = wall->getAxeScene();
        const QString what = QStringLiteral("(%1,%2)-(%3,%4)")
                                 .arg(axis.x1())
                                 .arg(axis.y1())
                                 .arg(axis.x2())
                                 .arg(axis.y2());
        // Measured at the middle of the axis, because an end may lie near a corner: a point 15
        // outside both sides of a corner is about 21.2 away from the outline, not 15.
        QVERIFY2(std::fabs(toOutline(outline, axis.center()) - (side == 0 ? 0 : h)) < 1e-3, qPrintable(what));
        // The distance is the same on both sides of the outline, so a second test tells inside
        // from outside. It is left out for centred walls, whose middle lies on the outline itself.
        if (side != 0)
            QVERIFY2(PtInternoPoligonoDbl(axis.center(), outline) == (side > 0), qPrintable(what));
    }
    // Only the selected shape is left: its copy and the copy's outline went.
    const QList<CTipoSolSpezRec*> polygons = liveOn<CTipoSolSpezRec>(m_floor);
    QCOMPARE(polygons.size(), shape ? 1 : 0);
    if (shape)
        QCOMPARE(polygons.first(), shape);
    QCOMPARE(liveOn<CTipoRetRec>(m_floor).size(), rect ? 1 : 0);
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("murisuselezione"),
                                            QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // A single undo has to take away all four walls together and leave the selected shape in the
    // drawing. Its points are compared as well, since a shape that had been moved or reshaped
    // would still give the right count.
    m_w->undoStack->undo();
    QVERIFY(liveOn<CTipoMurRec>(m_floor).isEmpty());
    QCOMPARE(liveOn<CTipoSolSpezRec>(m_floor).size(), shape ? 1 : 0);
    QCOMPARE(liveOn<CTipoRetRec>(m_floor).size(), rect ? 1 : 0);
    if (shape)
        QVERIFY(puntiVicini(shape->getScenePolygon(), outline));
    else
        QVERIFY(puntiVicini(rect->getScenePolygon(), outline));
}

void TestMuriSuSelezione::curvesAndRoundedPolygonsFollowTheirOutline_data()
{
    QTest::addColumn<int>("kind"); // 0 ellipse, 1 arc, 2 rounded polygon
    QTest::addColumn<bool>("closed");
    QTest::newRow("ellipse") << 0 << true;
    QTest::newRow("arc") << 1 << false;
    QTest::newRow("rounded polygon") << 2 << true;
}

void TestMuriSuSelezione::curvesAndRoundedPolygonsFollowTheirOutline()
{
    QFETCH(int, kind);
    QFETCH(bool, closed);
    QGraphicsItem* item = nullptr;
    // How finely the expected outline is flattened. It has to agree with what the command does, or
    // the walls' ends would fall between the expected vertices.
    int vertices = 40;
    if (kind == 0) {
        // The rectangle is centred on the item's origin, so the position is the centre: the
        // ellipse covers x from 200 to 600 and y from 210 to 450.
        auto* e = new CTipoEllisseRec(-200, -120, 400, 240, m_floor);
        e->setMyDocument(m_w);
        e->setRadius(200);
        e->setRadius2(120);
        e->setPos(QPointF(400, 330));
        item = e;
    } else if (kind == 1) {
        auto* a = new CTipoArcoRec(m_floor, m_w);
        a->setRadius(200);
        a->setAngoloIniziale(20);
        a->setAngoloFinale(160);
        a->setTipoArco(arco);
        a->setPos(QPointF(400, 420));
        // Comes after the radius, the angles and the kind of arc, so that the path is built from
        // the final values.
        a->rebuildPath();
        a->setSelectableMovable();
        item = a;
    } else {
        // The limit for rounded outlines is changed before the polygon is made, and vertices
        // follows it so that both sides use 24.
        m_w->gPOE.maxSegSpezzata = 24;
        vertices = 24;
        CTipoSolSpezRec* p =
            polygon(QPolygonF({QPointF(150, 150), QPointF(650, 150), QPointF(650, 500), QPointF(150, 500)}));
        p->setArrotonda(true);
        p->setCoeffArrotondamento(0.3);
        p->createSmothedPath();
        item = p;
    }
    // Centred: the walls' axes are the flattened outline itself.
    const QPolygonF wanted = ConversioniElementi::itemToPolygon(item, vertices, true);
    QVERIFY(wanted.size() >= 3);
    select({item});
    m_w->ui->comboBox_tipoTracciamentoMuro->setCurrentIndex(1);

    clickInMenu(m_w->ui->actionGenera_muri_su_selezione);

    QCOMPARE(m_w->undoStack->count(), 1);
    const QList<CTipoMurRec*> walls = liveOn<CTipoMurRec>(m_floor);
    // A lower bound, not an exact count: for 41 points a closed outline needs at least 40 walls
    // and the open arc at least 39.
    QVERIFY(walls.size() >= wanted.size() - (closed ? 1 : 2));
    // Distance to the nearest vertex, not to the nearest edge as in toOutline(): the walls must
    // begin and end at the flattened outline's own points.
    const auto nearest = [&wanted](QPointF p) {
        double best = 1e300;
        for (const QPointF& q : wanted)
            best = std::min(best, QLineF(p, q).length());
        return best;
    };
    for (CTipoMurRec* wall : walls) {
        const QLineF axis = wall->getAxeScene();
        QVERIFY2(nearest(axis.p1()) < 1e-2 && nearest(axis.p2()) < 1e-2,
                 qPrintable(QStringLiteral("%1,%2").arg(axis.x1()).arg(axis.y1())));
    }
    // No copy nor converted polygon is left; the original stays as it was.
    QCOMPARE(liveOn<CTipoSolSpezRec>(m_floor).size(), kind == 2 ? 1 : 0);
    QVERIFY(item->isVisible());
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("murisucurve"),
                                            QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    m_w->undoStack->undo();
    QVERIFY(liveOn<CTipoMurRec>(m_floor).isEmpty());
    QCOMPARE(liveOn<CTipoSolSpezRec>(m_floor).size(), kind == 2 ? 1 : 0);
}

void TestMuriSuSelezione::segmentsKeepTheUsersMode()
{
    // Traced together with closed shapes, whichever comes first: the
    // shapes' centred tracing is not the segments'.
    const QLineF line(150, 600, 650, 600);
    QList<QGraphicsItem*> chosen;
    // Three squares of side 120 with their left sides at x = 150, 330 and 510, so gaps of 60 keep
    // their walls apart.
    for (int i = 0; i < 3; ++i) {
        const QPointF at(150 + 180 * i, 150);
        chosen << polygon(QPolygonF({at, at + QPointF(120, 0), at + QPointF(120, 120), at + QPointF(0, 120)}));
    }
    auto* segment = new CTipoSegRec(line, m_floor, m_w);
    chosen << segment;
    select(chosen);
    m_w->ui->comboBox_tipoTracciamentoMuro->setCurrentIndex(0);
    const double h = m_w->defaultWall()->spessP(0);

    clickInMenu(m_w->ui->actionGenera_muri_su_selezione);

    QCOMPARE(m_w->undoStack->count(), 1);
    int alongSegment = 0;
    for (CTipoMurRec* wall : liveOn<CTipoMurRec>(m_floor)) {
        const QLineF axis = wall->getAxeScene();
        // The squares end at y = 270 and the segment lies at y = 600, so an axis whose middle is
        // above 450 belongs to a square.
        if (axis.center().y() < 450)
            continue;
        ++alongSegment;
        // Both ends must be h away from the segment; a wall traced centred would lie at distance 0
        // and fail.
        QVERIFY2(std::fabs(DistanzaPtRettaDbl(axis.p1(), line) - h) < 1e-3
                     && std::fabs(DistanzaPtRettaDbl(axis.p2(), line) - h) < 1e-3,
                 qPrintable(QStringLiteral("%1,%2-%3,%4").arg(axis.x1()).arg(axis.y1()).arg(axis.x2()).arg(axis.y2())));
    }
    // Also catches the case where no wall was found near the segment and the loop checked nothing.
    QCOMPARE(alongSegment, 1);
    QCOMPARE(m_w->ui->comboBox_tipoTracciamentoMuro->currentIndex(), 0);
}

void TestMuriSuSelezione::nothingToTraceLeavesNoStep()
{
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(100, 100, 500, 100), 15);
    auto* text = new CTipoTxtRec(m_floor, m_w);
    text->setPos(QPointF(300, 300));
    select({wall, text});
    const QLineF axis = wall->getAxeScene();
    // Counts all children, hidden and deleted ones included, so a temporary copy that was merely
    // hidden would show here although liveOn() skips it.
    const int children = m_floor->childItems().size();

    // Cleared first, so the text read afterwards cannot be left over from an earlier command.
    m_w->statusBar()->clearMessage();
    clickInMenu(m_w->ui->actionGenera_muri_su_selezione);

    // Told why nothing was traced.
    QCOMPARE(m_w->statusBar()->currentMessage(),
             QStringLiteral("Seleziona segmenti, poligoni, cerchi, archi o rettangoli su cui generare i muri"));
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(m_floor->childItems().size(), children);
    QCOMPARE(liveOn<CTipoMurRec>(m_floor).size(), 1);
    QCOMPARE(wall->getAxeScene(), axis);
}

void TestMuriSuSelezione::emptySelectionIsTold()
{
    m_w->scene()->clearSelection();
    m_w->undoStack->clear();
    // Has to exist before the click, since it gathers the messages that come while it lives.
    MessageRecord record;
    m_w->ui->toolButton_muri_su_selezione->click();
    QCOMPARE(record.texts(), QStringList{QStringLiteral("Attenzione! Non ci sono elementi selezionati")});
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestMuriSuSelezione::pitchFitWithNothingToFitKeepsTheMark_data()
{
    QTest::addColumn<QString>("action");
    // The rows hold object names, which the test looks up with findChild(); renaming an action in
    // the form means changing its row too.
    QTest::newRow("sopra falda") << "actionAdegua_muri_sopra_falda";
    QTest::newRow("sotto falda") << "actionAdegua_muri_sotto_falda";
}

// With no roof selected the fit says why; a saved drawing stays saved and
// the history stays empty.
void TestMuriSuSelezione::pitchFitWithNothingToFitKeepsTheMark()
{
    QFETCH(QString, action);
    m_w->scene()->clearSelection();
    m_w->undoStack->clear();
    // Set after the undo stack is emptied, so the drawing counts as saved just before the command
    // runs. Both the document's flag and the window's mark are checked afterwards.
    m_w->setModificato(false);
    m_w->statusBar()->clearMessage();
    clickInMenu(m_w->findChild<QAction*>(action));
    QCOMPARE(m_w->statusBar()->currentMessage(), QStringLiteral("Non ci sono solai o tetti selezionati"));
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!m_w->modificato());
    QVERIFY(!m_w->isWindowModified());
}

VELTOCAD_TEST_MAIN(TestMuriSuSelezione)
#include "tst_murisuselezione.moc"
