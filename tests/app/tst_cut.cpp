// The cut tools: the line drawn in the cut modes splits what it crosses
// through along it, as one "Ritaglia selezione" step; the line itself goes.
#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "testrect.h"
#include "undorecord.h"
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

QPolygonF box(QPointF at, qreal w, qreal h)
{
    return QPolygonF(QVector<QPointF>{at, at + QPointF(w, 0), at + QPointF(w, h), at + QPointF(0, h)});
}

// The areas of the polygons on the floor, smallest first, each with the
// number of holes it keeps.
QList<QPair<qreal, int>> polygonAreas(CTipoLucRec* floor)
{
    QList<QPair<qreal, int>> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(child);
        if (!polygon || polygon->deleted() || !polygon->isVisible())
            continue;
        polygon->areaPerimetro();
        out.append({polygon->area(), polygon->holes().size()});
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Equal to a few square centimetres: the line's ends fall on whole pixels.
bool sameAreas(const QList<QPair<qreal, int>>& a, const QList<QPair<qreal, int>>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::fabs(a.at(i).first - b.at(i).first) > 5 || a.at(i).second != b.at(i).second)
            return false;
    }
    return true;
}

QString describe(const QList<QPair<qreal, int>>& areas)
{
    QStringList out;
    for (const auto& a : areas)
        out << QStringLiteral("%1 (%2 holes)").arg(a.first).arg(a.second);
    return out.join(QStringLiteral(", "));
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
    void cutPolygon_data();
    void cutPolygon();
    void cutShowsAsAFreshRender();
    void cutEveryKind_data();
    void cutEveryKind();
    void cutEndsWhereTheButtonIsLetGo_data();
    void cutEndsWhereTheButtonIsLetGo();
    void sameDragCutsTheSamePiecesWhateverTheOrder();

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
    // The cutter is no element of the drawing and no step of its own; a cut
    // that changes nothing leaves no step either.
    const bool cut = after.size() > 1;
    QCOMPARE(m_w->undoStack->count(), cut ? 1 : 0);
    if (cut)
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

using Areas = QList<QPair<qreal, int>>;

void TestCut::cutPolygon_data()
{
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<QPolygonF>("hole");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<Areas>("after");
    // A U open at the top of the sheet: a 40 x 40 notch in a 100 x 100 square.
    const QPolygonF u(QVector<QPointF>{O, O + QPointF(30, 0), O + QPointF(30, 40), O + QPointF(70, 40),
                                       O + QPointF(70, 0), O + QPointF(100, 0), O + QPointF(100, 100),
                                       O + QPointF(0, 100)});
    QTest::newRow("hole clear of the cut")
        << box(O, 100, 100) << box(O + QPointF(60, 40), 20, 20) << O + QPointF(30, -50)
        << O + QPointF(30, 150) << Areas{{3000, 0}, {6600, 1}};
    QTest::newRow("U across both prongs") << u << QPolygonF() << O + QPointF(-50, 20) << O + QPointF(150, 20)
                                          << Areas{{600, 0}, {600, 0}, {7200, 0}};
}

// The cut line drawn over a polygon on the plan view splits it into the
// pieces it shows, each with its own holes, in one step.
void TestCut::cutPolygon()
{
    QFETCH(QPolygonF, outline);
    QFETCH(QPolygonF, hole);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(Areas, after);
    auto* polygon = new CTipoSolSpezRec(m_floor, m_w);
    polygon->setPolygon(outline);
    polygon->mz = QVector<qreal>(outline.size(), 0);
    polygon->aggiornaPos();
    polygon->setSelectableMovable();
    if (!hole.isEmpty()) {
        auto* h = new CTipoSolSpezRec(m_floor, m_w);
        h->setPolygon(hole);
        h->mz = QVector<qreal>(hole.size(), 0);
        polygon->addHole(h);
    }
    const Areas before = polygonAreas(m_floor);
    // A tenth of a centimetre a pixel, so the line falls where it is meant.
    m_w->view()->setTransform(QTransform::fromScale(10, 10));
    m_w->view()->centerOn(O + QPointF(50, 50));

    m_w->scene()->setMode(kTaglia);
    viewPressAt(m_w, from);
    viewDragTo(m_w, to);
    viewReleaseAt(m_w, to);

    const Areas pieces = polygonAreas(m_floor);
    QVERIFY2(sameAreas(pieces, after), qPrintable(describe(pieces)));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Ritaglia selezione"));
    m_w->undoStack->undo();
    QVERIFY2(sameAreas(polygonAreas(m_floor), before), qPrintable(describe(polygonAreas(m_floor))));
}

// Drawn over a floor of many elements in the shown window, the cut, its
// undo and its redo leave on screen what a fresh render of the view shows.
void TestCut::cutShowsAsAFreshRender()
{
    QVERIFY(showPlainPlanView(m_w, 400));
    // Cells 40 wide, a vertical segment and a square by turns.
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 12; ++j) {
            const QPointF c = O + QPointF(40 * i + 20, 40 * j + 20);
            if ((i + j) % 2) {
                auto* s = new CTipoSegRec(QLineF(c - QPointF(0, 14), c + QPointF(0, 14)), m_floor, m_w);
                s->setSelectableMovable();
                continue;
            }
            auto* polygon = new CTipoSolSpezRec(m_floor, m_w);
            polygon->setPolygon(box(c - QPointF(14, 14), 28, 28));
            polygon->mz = QVector<qreal>(4, 0);
            polygon->aggiornaPos();
            polygon->setSelectableMovable();
        }
    }
    const Areas squares = polygonAreas(m_floor);
    const int lines = visibleLines(m_floor).size();
    m_w->view()->setTransform(QTransform::fromScale(2, 2));
    m_w->view()->centerOn(O + QPointF(240, 260));
    settlePaint();

    // Along the middle of row 6, from the gap before cell 4 to the gap
    // after cell 7: two segments and two squares crossed through.
    m_w->scene()->setMode(kTaglia);
    viewPressAt(m_w, O + QPointF(160, 263));
    viewDragTo(m_w, O + QPointF(320, 263));
    viewReleaseAt(m_w, O + QPointF(320, 263));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(visibleLines(m_floor).size(), lines + 2);
    QCOMPARE(polygonAreas(m_floor).size(), squares.size() + 2);
    settlePaint();
    QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("cut-many"), QStringLiteral("cut"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    m_w->undoStack->undo();
    QCOMPARE(visibleLines(m_floor).size(), lines);
    QVERIFY(sameAreas(polygonAreas(m_floor), squares));
    settlePaint();
    mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("cut-many"), QStringLiteral("undo"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    m_w->undoStack->redo();
    QCOMPARE(visibleLines(m_floor).size(), lines + 2);
    settlePaint();
    mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("cut-many"), QStringLiteral("redo"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCut::cutEveryKind_data()
{
    QTest::addColumn<QString>("kind");
    // What stands on the floor after the cut: walls, polygons, segments.
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("wall") << "wall" << QList<int>{2, 0, 0};
    QTest::newRow("arc") << "arc" << QList<int>{0, 2, 0};
    QTest::newRow("circle") << "circle" << QList<int>{0, 2, 0};
    QTest::newRow("rectangle") << "rectangle" << QList<int>{0, 2, 0};
    // An end on the cutter is no cut: no piece of no length, no step.
    QTest::newRow("segment ending on the cutter") << "segment end" << QList<int>{0, 0, 1};
}

// The cut drawn on the plan view splits every kind it crosses through into
// its pieces, as one step, and shows them as a fresh render does.
void TestCut::cutEveryKind()
{
    QFETCH(QString, kind);
    QFETCH(QList<int>, after);
    QVERIFY(showPlainPlanView(m_w, 400));
    QGraphicsItem* made = nullptr;
    if (kind == QLatin1String("wall")) {
        made = addTestWall(m_floor, m_w, QLineF(O, O + QPointF(200, 0)), 10);
    } else if (kind == QLatin1String("arc")) {
        auto* arc = new CTipoArcoRec(m_floor, m_w);
        arc->setCenter(O + QPointF(100, 40));
        arc->setRadius(60);
        arc->setAngoloIniziale(20);
        arc->setAngoloFinale(160);
        arc->rebuildPath();
        made = arc;
    } else if (kind == QLatin1String("circle")) {
        auto* circle = new CTipoEllisseRec(QRectF(-40, -40, 80, 80), m_floor);
        circle->setMyDocument(m_w);
        circle->setRadius(40);
        circle->setRadius2(40);
        circle->setPos(O + QPointF(100, 0));
        made = circle;
    } else if (kind == QLatin1String("rectangle")) {
        made = addTestRectangle(m_floor, m_w, QRectF(O + QPointF(40, -30), QSizeF(120, 60)));
    } else {
        made = new CTipoSegRec(QLineF(O + QPointF(100, 0), O + QPointF(200, 0)), m_floor, m_w);
    }
    dynamic_cast<CTipiElementi*>(made)->setSelectableMovable();
    const QByteArray before = floorRecord(m_floor);
    const auto count = [this] {
        QList<int> n{0, 0, 0};
        for (QGraphicsItem* child : m_floor->childItems()) {
            auto* e = dynamic_cast<CTipiElementi*>(child);
            if (!e || e->deleted() || !child->isVisible())
                continue;
            if (qgraphicsitem_cast<CTipoMurRec*>(child))
                ++n[0];
            else if (qgraphicsitem_cast<CTipoSolSpezRec*>(child))
                ++n[1];
            else if (qgraphicsitem_cast<CTipoSegRec*>(child))
                ++n[2];
        }
        return n;
    };
    m_w->view()->setTransform(QTransform::fromScale(2, 2));
    m_w->view()->centerOn(O + QPointF(100, 0));
    settlePaint();

    m_w->scene()->setMode(kTaglia);
    viewPressAt(m_w, O + QPointF(100, -80));
    viewDragTo(m_w, O + QPointF(100, 0));
    viewReleaseAt(m_w, O + QPointF(100, 80));
    QCOMPARE(count(), after);
    const bool cut = kind != QLatin1String("segment end");
    QCOMPARE(m_w->undoStack->count(), cut ? 1 : 0);
    settlePaint();
    QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("cut-kind"), kind);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    if (!cut) {
        QCOMPARE(floorRecord(m_floor), before);
        return;
    }
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Ritaglia selezione"));
    m_w->undoStack->undo();
    m_w->scene()->clearSelection();
    QCOMPARE(floorRecord(m_floor), before);
    settlePaint();
    mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("cut-kind"), kind + QStringLiteral(" undone"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCut::cutEndsWhereTheButtonIsLetGo_data()
{
    QTest::addColumn<QList<QPointF>>("moves");
    QTest::addColumn<QPointF>("letGo");
    QTest::addColumn<QList<QLineF>>("after");
    const QLineF whole(O, O + QPointF(200, 0));
    const QList<QLineF> halves = {QLineF(O, O + QPointF(100, 0)),
                                  QLineF(O + QPointF(100, 0), O + QPointF(200, 0))};
    // Pressed 100 cm above the segment's middle; the hand goes on moving
    // after the last move the window delivered, and lets go elsewhere.
    QTest::newRow("last move short, let go beyond")
        << QList<QPointF>{O + QPointF(100, -50), O + QPointF(100, -10)} << O + QPointF(100, 100) << halves;
    QTest::newRow("last move beyond, let go short")
        << QList<QPointF>{O + QPointF(100, 50), O + QPointF(100, 100)} << O + QPointF(100, -10)
        << QList<QLineF>({whole});
    QTest::newRow("no move, let go beyond") << QList<QPointF>() << O + QPointF(100, 100) << halves;
}

// The cutter is the line from the press to where the button is let go, as
// the same drag with a move there makes it: not the line to the last move.
void TestCut::cutEndsWhereTheButtonIsLetGo()
{
    QFETCH(QList<QPointF>, moves);
    QFETCH(QPointF, letGo);
    QFETCH(QList<QLineF>, after);
    new CTipoSegRec(QLineF(O, O + QPointF(200, 0)), m_floor, m_w);
    m_w->view()->setTransform(QTransform());
    m_w->view()->centerOn(O);
    m_w->scene()->setMode(kTaglia);
    viewPressAt(m_w, O + QPointF(100, -100));
    for (const QPointF& p : moves)
        viewDragTo(m_w, p);
    viewReleaseAt(m_w, letGo);

    QList<QLineF> lines = visibleLines(m_floor);
    for (QLineF& l : lines)
        l = ordered(l);
    QCOMPARE(lines, after);
    QCOMPARE(m_w->undoStack->count(), after.size() > 1 ? 1 : 0);
    QVERIFY(!m_w->scene()->getSegToDraw());
}

// A floor where the cut is close: lines through one point, a line whose end
// lies on the cutter, a square the cutter ends on a corner of, and lines
// crossing the cutter's end, with every snap on. The same drag cuts the
// same pieces whichever order the elements were made in.
void TestCut::sameDragCutsTheSamePiecesWhateverTheOrder()
{
    struct Parte
    {
        QLineF line;
        QPolygonF outline;
    };
    const QPointF c = O + QPointF(100, 100);
    QList<Parte> parts;
    for (int k = 0; k < 4; ++k) {
        const qreal a = M_PI / 4 * k + 0.3;
        const QPointF d(80 * std::cos(a), 80 * std::sin(a));
        parts.append({QLineF(c - d, c + d), {}});
    }
    parts.append({QLineF(O + QPointF(60, 40), O + QPointF(60, 160)), {}});
    parts.append({QLineF(O + QPointF(150, 100), O + QPointF(190, 60)), {}});
    parts.append({QLineF(O + QPointF(200, 70), O + QPointF(250, 130)), {}});
    parts.append({QLineF(O + QPointF(215, 60), O + QPointF(215, 140)), {}});
    parts.append({QLineF(), box(O + QPointF(120, 60), 40, 40)});
    parts.append({QLineF(), box(O + QPointF(170, 110), 50, 30)});

    auto pieces = [this]() {
        QStringList out;
        for (QGraphicsItem* child : m_floor->childItems()) {
            if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child); seg && !seg->deleted() && seg->isVisible()) {
                QLineF l = seg->getLineaScene();
                if (std::make_pair(l.x1(), l.y1()) > std::make_pair(l.x2(), l.y2()))
                    l = QLineF(l.p2(), l.p1());
                out << QStringLiteral("line %1 %2 %3 %4")
                           .arg(l.x1() - O.x(), 0, 'f', 2)
                           .arg(l.y1() - O.y(), 0, 'f', 2)
                           .arg(l.x2() - O.x(), 0, 'f', 2)
                           .arg(l.y2() - O.y(), 0, 'f', 2);
            } else if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(child);
                       polygon && !polygon->deleted() && polygon->isVisible()) {
                polygon->areaPerimetro();
                const QRectF r = polygon->getScenePolygon().boundingRect().translated(-O);
                out << QStringLiteral("polygon %1 at %2 %3 %4 %5")
                           .arg(polygon->area(), 0, 'f', 0)
                           .arg(r.left(), 0, 'f', 2)
                           .arg(r.top(), 0, 'f', 2)
                           .arg(r.right(), 0, 'f', 2)
                           .arg(r.bottom(), 0, 'f', 2);
            }
        }
        out.sort();
        return out;
    };

    m_w->gPOG.aggancioVertici = m_w->gPOG.aggancioIntersezioni = m_w->gPOG.aggancioOrtogonale = true;
    m_w->view()->setTransform(QTransform::fromScale(2, 2));
    m_w->view()->centerOn(c);
    QStringList first;
    for (const bool reversed : {false, true}) {
        for (int i = 0; i < parts.size(); ++i) {
            const Parte& part = parts.at(reversed ? parts.size() - 1 - i : i);
            if (!part.outline.isEmpty()) {
                auto* polygon = new CTipoSolSpezRec(m_floor, m_w);
                polygon->setPolygon(part.outline);
                polygon->mz = QVector<qreal>(part.outline.size(), 0);
                polygon->aggiornaPos();
                polygon->setSelectableMovable();
            } else {
                auto* seg = new CTipoSegRec(reversed ? QLineF(part.line.p2(), part.line.p1()) : part.line,
                                            m_floor, m_w);
                seg->setSelectableMovable();
            }
        }
        const QStringList whole = pieces();
        m_w->scene()->setMode(kTaglia);
        // From just off the crossing, through the square's corner, to the
        // end of the short line.
        viewPressAt(m_w, O + QPointF(10.5, 100.5));
        viewDragTo(m_w, O + QPointF(100, 100.5));
        viewDragTo(m_w, O + QPointF(160, 100.5));
        viewReleaseAt(m_w, O + QPointF(215.5, 100.5));
        QCOMPARE(m_w->undoStack->count(), 1);
        const QStringList cut = pieces();
        QVERIFY2(cut.size() > whole.size(), qPrintable(cut.join(QStringLiteral("; "))));
        if (!reversed)
            first = cut;
        else
            QCOMPARE(cut, first);
        m_w->undoStack->undo();
        QCOMPARE(pieces(), whole);
        m_w->undoStack->clear();
        // The other order on a floor of its own, in the same place.
        m_floor->setVisible(false);
        m_floor = m_fixture.begin();
    }
}

QTEST_MAIN(TestCut)
#include "tst_cut.moc"
