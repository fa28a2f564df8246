// The cut tools: the line drawn in the cut modes splits what it crosses
// through along it, as one "Ritaglia selezione" step; the line itself goes.
#include <QAbstractButton>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "testwall.h"

Q_DECLARE_METATYPE(Mode)

namespace {

const QPointF O(600, 400);

QList<QLineF> visibleLines(CTipoLucRec* floor)
{
    QList<QLineF> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child);
        if (seg && !seg->deleted() && seg->isVisible())
            out.append(seg->getLineaScene());
    }
    std::sort(out.begin(), out.end(), [](QLineF a, QLineF b) { return a.x1() + a.x2() < b.x1() + b.x2(); });
    return out;
}

QLineF ordered(QLineF l)
{
    return l.x1() <= l.x2() ? l : QLineF(l.p2(), l.p1());
}

} // namespace

class TestCut : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cutLine_data();
    void cutLine();
    void cutWallNotesAMovedOpening_data();
    void cutWallNotesAMovedOpening();

private:
    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

void TestCut::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    quietDrawingWindow(*m_w);
    m_w->modoOperativo = modoSegmentoLibero;
}

void TestCut::cleanup()
{
    m_fixture.end();
}

void TestCut::cutLine_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("activeButton");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QList<QLineF>>("after");
    const QLineF whole(O, O + QPointF(200, 0));
    const QList<QLineF> halves = {QLineF(O, O + QPointF(100, 0)),
                                  QLineF(O + QPointF(100, 0), O + QPointF(200, 0))};
    // The line is drawn from 100 cm above the segment's middle.
    QTest::newRow("through") << kTaglia << QString() << O + QPointF(100, 100) << halves;
    QTest::newRow("short of it") << kTaglia << QString() << O + QPointF(100, -10) << QList<QLineF>({whole});
    QTest::newRow("active kind segments")
        << kTagliaAttivi << "toolButton_Linea" << O + QPointF(100, 100) << halves;
    QTest::newRow("active kind walls")
        << kTagliaAttivi << "toolButton_Muri" << O + QPointF(100, 100) << QList<QLineF>({whole});
}

void TestCut::cutLine()
{
    QFETCH(Mode, mode);
    QFETCH(QString, activeButton);
    QFETCH(QPointF, to);
    QFETCH(QList<QLineF>, after);
    new CTipoSegRec(QLineF(O, O + QPointF(200, 0)), m_floor, m_w);
    if (!activeButton.isEmpty()) {
        auto* button = m_w->findChild<QAbstractButton*>(activeButton);
        QVERIFY(button);
        button->setCheckable(true);
        button->setChecked(true);
    }
    Scene* scene = m_w->scene();
    scene->setMode(mode);
    const QPointF from = O + QPointF(100, -100);
    sendSceneMouse(scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton);
    sendSceneMouse(scene, QEvent::GraphicsSceneMouseMove, to, Qt::LeftButton);
    sendSceneMouse(scene, QEvent::GraphicsSceneMouseRelease, to, Qt::NoButton);

    QList<QLineF> lines = visibleLines(m_floor);
    for (QLineF& l : lines)
        l = ordered(l);
    QCOMPARE(lines, after);
    // The cutter is no element of the drawing and no step of its own.
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Ritaglia selezione"));
    QVERIFY(!scene->getSegToDraw());
    QCOMPARE(scene->sceneMode, mode);

    m_w->undoStack->undo();
    QCOMPARE(visibleLines(m_floor).size(), 1);
    QCOMPARE(ordered(visibleLines(m_floor).first()), QLineF(O, O + QPointF(200, 0)));
}

void TestCut::cutWallNotesAMovedOpening_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("note");
    // The cut crosses the wall 100 from its first end.
    QTest::newRow("across the cut: moved, and said")
        << 70.0
        << QStringLiteral(
               "Un'apertura a cavallo del taglio è stata spostata per intero in uno dei due muri.");
    QTest::newRow("clear of the cut: nothing said") << 20.0 << QString();
}

void TestCut::cutWallNotesAMovedOpening()
{
    QFETCH(double, start);
    QFETCH(QString, note);
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(O, O + QPointF(400, 0)), 15);
    wall->addOpeningNew(start, 40, m_w->defaultOpening());
    wall->updateOpening();
    m_w->statusBar()->clearMessage();
    // The wall's own cut, as the window's document runs it: the note is the
    // window's status bar's.
    QCOMPARE(wall->Taglia(m_floor, m_floor, QLineF(O + QPointF(100, -100), O + QPointF(100, 100))), 1);
    QVERIFY(wall->deleted());
    int openings = 0;
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* piece = qgraphicsitem_cast<CTipoMurRec*>(child);
        if (piece && piece != wall && !piece->deleted())
            openings += piece->getListOpening().size();
    }
    QCOMPARE(openings, 1);
    QCOMPARE(m_w->statusBar()->currentMessage(), note);
}

QTEST_MAIN(TestCut)
#include "tst_cut.moc"
