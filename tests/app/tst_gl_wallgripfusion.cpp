// A wall's end grip dragged in the real window, with the 3D view open, onto
// another wall: the joins hand the dragged wall to a copy or to a joined
// wall. The selection, the 3D highlight and the history follow the wall that
// stands for it, and the 3D model stays what a fresh build makes of it.
#include <QToolButton>
#include <QtTest>

#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "modello3daudit.h"
#include "planscreen.h"
#include "scene/addcommand.h"
#include "scene/tabellaproprieta.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "vista3dprova.h"

namespace {

bool vicino(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 0.01;
}

QString asse(const QLineF& l)
{
    // To a tenth: a face worked out again lands within rounding of itself.
    const auto n = [](qreal v) { return QString::number(qRound(v * 10) / 10.0); };
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(n(l.x1()), n(l.y1()), n(l.x2()), n(l.y2()));
}

QString asse(const CTipoMurRec* w)
{
    const QPointF a = w->getP1Scene();
    const QPointF b = w->getP2Scene();
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y());
}

} // namespace

class TestWallGripFusion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void aGripDragOntoAnotherWallKeepsTheWallItStandsFor_data();
    void aGripDragOntoAnotherWallKeepsTheWallItStandsFor();
    void theStepsBeforeAGripDragUndoOnTheWallShown_data();
    void theStepsBeforeAGripDragUndoOnTheWallShown();
    void aStepBeforeAnUndoneGripDragOutlivesItsHistory();
    void aGripDragWithMoreSelectedIsOneStep_data();
    void aGripDragWithMoreSelectedIsOneStep();
    void undoPutsTheDraggedEndBack_data();
    void undoPutsTheDraggedEndBack();

private:
    CTipoMurRec* disegna(const QLineF& axis);
    // The 3D model built and followed, the plan centred there and the
    // selection tool taken, as a user starts.
    void pronto(QPointF centre);
    // A grip at from dragged to to in four steps.
    void trascina(QPointF from, QPointF to);
    QList<CTipoMurRec*> vivi() const;
    // The live walls' axes, sorted, for comparing one state with another.
    QStringList assi() const;
    // Their outlines too: the four faces' lines in the scene.
    QStringList contorni() const;
    // The 3D model as a fresh build makes it, the plan as a fresh paint.
    void comeRicostruito(const QString& step);
    // What is selected is live, the 3D highlight is on the selected walls'
    // bodies alone, and the walls selected are those on the axes given.
    void selezioneViva(const QString& step, const QList<QLineF>& selected);

    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestWallGripFusion::initTestCase()
{
    RICHIEDE_GL();
    m_w = new MainWindow;
    QVERIFY(avviaVista3D(m_w));
    QVERIFY(showPlainPlanView(m_w, 500));
    m_view = m_w->ogre3D();
}

void TestWallGripFusion::cleanupTestCase()
{
    delete m_w;
}

void TestWallGripFusion::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_w->undoStack->clear();
    quietDrawingWindow(*m_w);
    mostraIn3DSolo(m_w, m_floor);
    guardaDaSudOvest(m_w);
}

void TestWallGripFusion::cleanup()
{
    m_w->scene()->clearSelection();
    m_w->undoStack->clear();
    if (m_floor)
        removePointerTestFloor(m_w, m_floor);
    mostraIn3DTutti(m_w);
    m_w->aggiornaModello3D();
}

// As the scene ends a wall it draws: added, then joined to its neighbours.
CTipoMurRec* TestWallGripFusion::disegna(const QLineF& axis)
{
    auto* wall = new CTipoMurRec(m_w->defaultWall(), m_floor);
    wall->setPos(axis.p1());
    wall->setAxe(QPointF(), axis.p2() - axis.p1());
    wall->setSpessP(10, 10);
    wall->setAltezP(280, 280);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->setSelectableMovable();
    m_w->undoStack->beginMacro(QStringLiteral("Inserimento Muro"));
    m_w->undoStack->push(new AddCommand(wall, m_w->scene(), m_floor, true));
    QList<QGraphicsItem*> items = m_floor->childItems();
    CTipoMurRec::fondiMuro(wall, items);
    m_w->undoStack->endMacro();
    return wall;
}

void TestWallGripFusion::pronto(QPointF centre)
{
    m_w->aggiornaModello3D();
    m_view->setCameraUpdate(m_w->mycamera);
    m_w->view()->centerOn(centre);
    m_w->findChild<QToolButton*>(QStringLiteral("toolButton_Freccia"))->click();
    settlePaint();
}

void TestWallGripFusion::trascina(QPointF from, QPointF to)
{
    QList<QPointF> path{from};
    for (int i = 1; i <= 4; ++i)
        path << from + (to - from) * i / 4;
    viewDragPath(m_w, path);
}

QList<CTipoMurRec*> TestWallGripFusion::vivi() const
{
    QList<CTipoMurRec*> out;
    for (QGraphicsItem* item : m_floor->childItems())
        if (auto* w = qgraphicsitem_cast<CTipoMurRec*>(item); w && !w->deleted())
            out << w;
    return out;
}

QStringList TestWallGripFusion::assi() const
{
    QStringList out;
    for (const CTipoMurRec* w : vivi())
        out << asse(w);
    out.sort();
    return out;
}

void TestWallGripFusion::comeRicostruito(const QString& step)
{
    settlePaint();
    const QStringList faults = differenzeDaRicostruzione(m_view);
    QVERIFY2(faults.isEmpty(), qPrintable(step + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
    // The plan too shows what a fresh paint of it shows.
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("wallgrip"), step);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestWallGripFusion::selezioneViva(const QString& step, const QList<QLineF>& selected)
{
    settlePaint();
    const QString at = step + QStringLiteral(": ");
    for (QGraphicsItem* item : m_w->scene()->selectedItems()) {
        auto* e = CTipiElementi::di(item);
        QVERIFY2(!e || (!e->deleted() && item->isVisible()),
                 qPrintable(at + QStringLiteral("a deleted element is selected")));
    }
    for (CTipiElementi* e : qAsConst(m_w->m_list_currentSelection))
        QVERIFY2(e && !e->deleted(), qPrintable(at + QStringLiteral("the selection list holds a deleted element")));
    QStringList want;
    for (const QLineF& l : selected) {
        bool found = false;
        for (CTipoMurRec* w : vivi())
            found = found || (vicino(w->getP1Scene(), l.p1()) && vicino(w->getP2Scene(), l.p2()));
        QVERIFY2(found, qPrintable(at + QStringLiteral("no wall on the axis wanted")));
    }
    for (CTipoMurRec* w : vivi()) {
        bool wanted = false;
        for (const QLineF& l : selected)
            wanted = wanted || (vicino(w->getP1Scene(), l.p1()) && vicino(w->getP2Scene(), l.p2()));
        QVERIFY2(w->isSelected() == wanted,
                 qPrintable(at + asse(w) + (wanted ? QStringLiteral(" not selected") : QStringLiteral(" selected"))));
        Ogre::MovableObject* entity = w->get3DOgreModel();
        QVERIFY2(entity && entity->getParentSceneNode(), qPrintable(at + asse(w) + QStringLiteral(" has no body")));
        QVERIFY2(entity->getParentSceneNode()->getShowBoundingBox() == wanted,
                 qPrintable(at + asse(w)
                            + (wanted ? QStringLiteral(" not highlighted in 3D") : QStringLiteral(" highlighted in 3D"))));
    }
}

QStringList TestWallGripFusion::contorni() const
{
    QStringList out;
    for (const CTipoMurRec* w : vivi()) {
        QStringList faces;
        for (const QLineF& l : {w->lineScene(CTipoMurRec::kFront), w->lineScene(CTipoMurRec::kBack),
                                w->lineScene(CTipoMurRec::kLeft), w->lineScene(CTipoMurRec::kRight)})
            faces << asse(l);
        out << faces.join(QLatin1Char(' '));
    }
    out.sort();
    return out;
}

void TestWallGripFusion::aGripDragOntoAnotherWallKeepsTheWallItStandsFor_data()
{
    QTest::addColumn<QLineF>("dragged");
    QTest::addColumn<QLineF>("other");
    QTest::addColumn<QPointF>("to");
    // The dragged wall's axis after the drag, and the live axes then.
    QTest::addColumn<QLineF>("standsFor");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("collinear, joined into one")
        << QLineF(0, 0, 300, 0) << QLineF(400, 0, 700, 0) << QPointF(400, 0) << QLineF(0, 0, 700, 0)
        << QStringList{"(0,0)-(700,0)"};
    QTest::newRow("a corner")
        << QLineF(0, 0, 300, 0) << QLineF(400, 0, 400, 300) << QPointF(400, 0) << QLineF(0, 0, 400, 0)
        << QStringList{"(0,0)-(400,0)", "(400,0)-(400,300)"};
    QTest::newRow("alone")
        << QLineF(0, 0, 300, 0) << QLineF(0, 300, 300, 300) << QPointF(360, 0) << QLineF(0, 0, 360, 0)
        << QStringList{"(0,0)-(360,0)", "(0,300)-(300,300)"};
    QTest::newRow("a tee")
        << QLineF(0, 0, 300, 0) << QLineF(400, -300, 400, 300) << QPointF(400, 0) << QLineF(0, 0, 400, 0)
        << QStringList{"(0,0)-(400,0)", "(400,-300)-(400,0)", "(400,0)-(400,300)"};
}

void TestWallGripFusion::aGripDragOntoAnotherWallKeepsTheWallItStandsFor()
{
    QFETCH(QLineF, dragged);
    QFETCH(QLineF, other);
    QFETCH(QPointF, to);
    QFETCH(QLineF, standsFor);
    QFETCH(QStringList, after);
    disegna(dragged);
    disegna(other);
    m_w->undoStack->clear();
    const QStringList before = assi();
    QCOMPARE(before.size(), 2);
    pronto(QPointF(300, 0));
    comeRicostruito(QStringLiteral("drawn"));

    // Picked by a click on its middle, then its end grip dragged.
    viewClickAt(m_w, dragged.center());
    selezioneViva(QStringLiteral("picked"), {dragged});
    const QPointF end = dragged.p2();
    trascina(end, to);
    settlePaint();
    QCOMPARE(assi(), after);
    QCOMPARE(m_w->undoStack->count(), 1);
    selezioneViva(QStringLiteral("dragged"), {standsFor});
    comeRicostruito(QStringLiteral("dragged"));

    m_w->undoStack->undo();
    QCOMPARE(assi(), before);
    comeRicostruito(QStringLiteral("undone"));
    for (QGraphicsItem* item : m_w->scene()->selectedItems()) {
        auto* e = CTipiElementi::di(item);
        QVERIFY2(!e || !e->deleted(), "undone: a deleted element is selected");
    }
    m_w->undoStack->redo();
    QCOMPARE(assi(), after);
    comeRicostruito(QStringLiteral("redone"));

    // What shows selected is what the Delete key takes.
    m_w->scene()->clearSelection();
    viewClickAt(m_w, QPointF(standsFor.p1() + QPointF(50, 0)));
    selezioneViva(QStringLiteral("picked again"), {standsFor});
    QTest::keyClick(m_w->view()->viewport(), Qt::Key_Delete);
    settlePaint();
    for (CTipoMurRec* w : vivi())
        QVERIFY2(!(vicino(w->getP1Scene(), standsFor.p1()) && vicino(w->getP2Scene(), standsFor.p2())),
                 "the wall picked is still there after Delete");
    comeRicostruito(QStringLiteral("deleted"));
    m_w->undoStack->undo();
    QCOMPARE(assi(), after);
    comeRicostruito(QStringLiteral("deletion undone"));
    m_w->undoStack->undo();
    QCOMPARE(assi(), before);
    comeRicostruito(QStringLiteral("all undone"));
}

void TestWallGripFusion::theStepsBeforeAGripDragUndoOnTheWallShown_data()
{
    QTest::addColumn<bool>("firstEnd");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QLineF>("other");
    QTest::addColumn<bool>("door");
    QTest::newRow("alone, longer") << false << QPointF(360, 0) << QLineF() << false;
    QTest::newRow("into a corner") << false << QPointF(400, 0) << QLineF(400, 0, 400, 300) << false;
    // The first end carries the openings' distances with it.
    QTest::newRow("first end, a door") << true << QPointF(-60, 0) << QLineF() << true;
    QTest::newRow("first end into a corner, a door")
        << true << QPointF(-100, 0) << QLineF(-100, 0, -100, 300) << true;
}

// A step on the wall, and on its door, before its grip is dragged: undone
// after the drag's undo, it is undone on the wall and the door the plan and
// the 3D view show.
void TestWallGripFusion::theStepsBeforeAGripDragUndoOnTheWallShown()
{
    QFETCH(bool, firstEnd);
    QFETCH(QPointF, to);
    QFETCH(QLineF, other);
    QFETCH(bool, door);
    const QLineF axis(0, 0, 300, 0);
    CTipoMurRec* wall = disegna(axis);
    if (!other.isNull())
        disegna(other);
    CTipoAperturaRec* opening = nullptr;
    if (door) {
        opening = new CTipoAperturaRec(150, 90, m_w->defaultOpening(), m_w, wall);
        opening->setDist_abs_extr_1(120);
        opening->setAltezza(145);
        wall->updateOpening();
        opening->setSelectableMovable();
    }
    m_w->undoStack->clear();
    pronto(QPointF(150, 0));
    const QStringList before = assi();
    m_w->undoStack->push(new PropertyCommand<qreal>(Proprieta::AltezzaMuro1, {wall}, 350, m_w));
    if (opening)
        m_w->undoStack->push(new PropertyCommand<qreal>(Proprieta::AltezzaApertura, {opening}, 180, m_w));
    const int steps = m_w->undoStack->count();
    comeRicostruito(QStringLiteral("changed"));

    viewClickAt(m_w, QPointF(40, 0));
    QVERIFY(wall->isSelected());
    const QPointF end = firstEnd ? axis.p1() : axis.p2();
    trascina(end, to);
    settlePaint();
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QVERIFY(assi() != before);
    comeRicostruito(QStringLiteral("dragged"));

    auto shown = [this, axis]() -> CTipoMurRec* {
        for (CTipoMurRec* w : vivi())
            if (vicino(w->getP1Scene(), axis.p1()) && vicino(w->getP2Scene(), axis.p2()))
                return w;
        return nullptr;
    };
    // The door on the wall shown, with its height and its place in the plan.
    auto porta = [&shown](double height) {
        const QVector<CTipoAperturaRec*> openings = shown()->getListOpening();
        QCOMPARE(openings.size(), 1);
        QCOMPARE(openings.first()->getAltezza(), height);
        QCOMPARE(openings.first()->dist_abs_extr_1(), 120.0);
        QVERIFY(vicino(openings.first()->scenePos(), QPointF(120, 0)));
    };
    m_w->undoStack->undo();
    QCOMPARE(assi(), before);
    QVERIFY(shown());
    QCOMPARE(shown()->altezP(0), 350.0);
    if (door)
        porta(180);
    comeRicostruito(QStringLiteral("drag undone"));
    m_w->undoStack->undo();
    if (door) {
        porta(145);
        m_w->undoStack->undo();
    }
    QCOMPARE(assi(), before);
    QVERIFY(shown());
    QCOMPARE(shown()->altezP(0), 280.0);
    QCOMPARE(shown()->altezP(1), 280.0);
    comeRicostruito(QStringLiteral("steps undone"));
    while (m_w->undoStack->canRedo())
        m_w->undoStack->redo();
    QVERIFY(assi() != before);
    for (CTipoMurRec* w : vivi())
        if (vicino(w->getP1Scene(), axis.p1()) || vicino(w->getP2Scene(), axis.p2()))
            QCOMPARE(w->altezP(0), 350.0);
    comeRicostruito(QStringLiteral("all redone"));
}

// The drag undone and a new step taken: the drag's history goes, with what
// it alone held, freed with the garbage. The step before the drag still
// undoes on the wall shown.
void TestWallGripFusion::aStepBeforeAnUndoneGripDragOutlivesItsHistory()
{
    const QLineF axis(0, 0, 300, 0);
    CTipoMurRec* wall = disegna(axis);
    m_w->undoStack->clear();
    pronto(QPointF(150, 0));
    m_w->undoStack->push(new PropertyCommand<qreal>(Proprieta::AltezzaMuro1, {wall}, 350, m_w));
    viewClickAt(m_w, QPointF(40, 0));
    viewDragPath(m_w, {axis.p2(), axis.p2() + QPointF(30, 0), QPointF(360, 0)});
    settlePaint();
    QCOMPARE(assi(), QStringList{"(0,0)-(360,0)"});
    m_w->undoStack->undo();
    QCOMPARE(assi(), QStringList{"(0,0)-(300,0)"});
    QList<QGraphicsItem*> shown;
    for (CTipoMurRec* w : vivi())
        shown << w;
    m_w->undoStack->push(new PropertyCommand<qreal>(Proprieta::AltezzaMuro1, shown, 320, m_w));
    QVERIFY(!m_w->undoStack->canRedo());
    m_w->emptyGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    comeRicostruito(QStringLiteral("a new step"));
    m_w->undoStack->undo();
    QCOMPARE(vivi().size(), 1);
    QCOMPARE(vivi().first()->altezP(0), 350.0);
    m_w->undoStack->undo();
    QCOMPARE(vivi().size(), 1);
    QCOMPARE(vivi().first()->altezP(0), 280.0);
    comeRicostruito(QStringLiteral("all undone"));
}

void TestWallGripFusion::aGripDragWithMoreSelectedIsOneStep_data()
{
    QTest::addColumn<bool>("otherIsAWall");
    QTest::addColumn<QLineF>("other");
    // The end of the first wall, (0,0)-(300,0), whose grip is dragged.
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QStringList>("moved");
    QTest::newRow("another wall") << true << QLineF(0, 200, 300, 200) << QPointF(300, 0)
                                  << QStringList{"(60,230)-(360,230)", "(60,30)-(360,30)"};
    QTest::newRow("a wall joined to it") << true << QLineF(300, 0, 300, 200) << QPointF(0, 0)
                                         << QStringList{"(360,30)-(360,230)", "(60,30)-(360,30)"};
    QTest::newRow("a line") << false << QLineF(0, 200, 300, 200) << QPointF(300, 0)
                            << QStringList{"(60,30)-(360,30)", "line (60,230)-(360,230)"};
}

// A wall and another element selected, and the wall's end grip dragged: the
// drag moves the whole selection by its steps, and its one step takes back
// all it moved, the other element too; redone, it moves them all again.
void TestWallGripFusion::aGripDragWithMoreSelectedIsOneStep()
{
    QFETCH(bool, otherIsAWall);
    QFETCH(QLineF, other);
    QFETCH(QPointF, end);
    QFETCH(QStringList, moved);
    const QLineF first(0, 0, 300, 0);
    const QLineF second = other;
    disegna(first);
    CTipoSegRec* line = nullptr;
    if (otherIsAWall) {
        disegna(second);
    } else {
        line = new CTipoSegRec(second, m_floor, m_w);
        line->setSelectableMovable();
    }
    const auto stato = [&] {
        QStringList out = assi();
        if (line) {
            const QLineF l = line->getLineaScene();
            out << QStringLiteral("line (%1,%2)-(%3,%4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
        }
        return out;
    };
    m_w->undoStack->clear();
    pronto(QPointF(150, 100));
    const QStringList before = stato();
    comeRicostruito(QStringLiteral("drawn"));

    viewClickAt(m_w, first.center());
    viewMoveTo(m_w, second.center());
    QTest::mouseClick(m_w->view()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      m_w->view()->mapFromScene(second.center()));
    QCOMPARE(m_w->scene()->listSelectedItem(true, false).size(), 2);
    viewDragPath(m_w, {end, end + QPointF(20, 10), end + QPointF(60, 30)});
    settlePaint();
    const QStringList after = stato();
    QCOMPARE(after, moved);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Modifica Vertice Muro"));
    comeRicostruito(QStringLiteral("dragged"));

    m_w->undoStack->undo();
    QCOMPARE(stato(), before);
    comeRicostruito(QStringLiteral("undone"));
    m_w->undoStack->redo();
    QCOMPARE(stato(), after);
    comeRicostruito(QStringLiteral("redone"));
    m_w->undoStack->undo();
    QCOMPARE(stato(), before);
    comeRicostruito(QStringLiteral("undone again"));
}

QTEST_MAIN(TestWallGripFusion)

void TestWallGripFusion::undoPutsTheDraggedEndBack_data()
{
    QTest::addColumn<bool>("withTheTool");
    QTest::addColumn<bool>("firstEnd");
    QTest::addColumn<QPointF>("to");
    QTest::newRow("first end, across") << false << true << QPointF(0, 150);
    QTest::newRow("first end, along") << false << true << QPointF(-100, 0);
    QTest::newRow("second end, across") << false << false << QPointF(300, -150);
    QTest::newRow("drawn with the tool, first end, across") << true << true << QPointF(0, 150);
}

// The wall joined at a corner to the next one, its free or its joined end
// dragged away from its axis: undo puts both walls back as they were.
void TestWallGripFusion::undoPutsTheDraggedEndBack()
{
    QFETCH(bool, withTheTool);
    QFETCH(bool, firstEnd);
    QFETCH(QPointF, to);
    const QLineF dragged(0, 0, 300, 0);
    m_w->view()->centerOn(QPointF(150, 0));
    if (withTheTool) {
        m_w->findChild<QToolButton*>(QStringLiteral("toolButton_Muri"))->click();
        viewDragPath(m_w, {dragged.p1(), dragged.center(), dragged.p2()});
        viewDragPath(m_w, {QPointF(300, 300), QPointF(300, 150), QPointF(300, 0)});
        settlePaint();
    } else {
        disegna(dragged);
        disegna(QLineF(300, 0, 300, 300));
    }
    m_w->undoStack->clear();
    const QStringList before = assi();
    const QStringList outlinesBefore = contorni();
    QCOMPARE(before.size(), 2);
    pronto(QPointF(150, 0));

    // The tool traces a wall on one side of the line drawn: its axis is
    // where the grips are.
    QLineF axis = dragged;
    for (const CTipoMurRec* w : vivi())
        if (qFuzzyCompare(w->getP1Scene().y(), w->getP2Scene().y()))
            axis = QLineF(w->getP1Scene(), w->getP2Scene());
    viewClickAt(m_w, axis.center());
    selezioneViva(QStringLiteral("picked"), {axis});
    const QPointF end = firstEnd ? axis.p1() : axis.p2();
    trascina(end, to);
    settlePaint();
    QCOMPARE(m_w->undoStack->count(), 1);
    const QStringList after = assi();
    QVERIFY(after != before);
    comeRicostruito(QStringLiteral("dragged"));

    const QStringList outlinesAfter = contorni();

    m_w->undoStack->undo();
    settlePaint();
    QCOMPARE(assi(), before);
    QCOMPARE(contorni(), outlinesBefore);
    comeRicostruito(QStringLiteral("undone"));
    m_w->undoStack->redo();
    settlePaint();
    QCOMPARE(assi(), after);
    QCOMPARE(contorni(), outlinesAfter);
    comeRicostruito(QStringLiteral("redone"));
}

#include "tst_gl_wallgripfusion.moc"
