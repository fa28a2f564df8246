// The paint bucket by mouse on the plan view: the outline around the click
// becomes one polygon (or slab) in one undo step "Secchiello", and nothing
// of its temporary work stays in the scene; and its results against a
// plain, quadratic rendering of the same rules.
#include <QGraphicsView>
#include <QToolButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "core/xgeometriaunit.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scene/secchiello.h"
#include "styles/ctipofill.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

Q_DECLARE_METATYPE(Mode)

namespace {

const QRectF kRoom(200, 200, 400, 300);

QList<QLineF> roomSides(const QRectF& r)
{
    return {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
            QLineF(r.bottomRight(), r.bottomLeft()), QLineF(r.bottomLeft(), r.topLeft())};
}

QList<CTipoSolSpezRec*> polygonsOf(CTipoLucRec* floor)
{
    QList<CTipoSolSpezRec*> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(child); p && !p->deleted())
            out.append(p);
    }
    return out;
}

bool sameCorners(QPolygonF got, QPolygonF wanted)
{
    if (got.size() != wanted.size())
        return false;
    for (const QPointF& w : wanted) {
        const bool found =
            std::any_of(got.cbegin(), got.cend(), [&](QPointF g) { return QLineF(g, w).length() < 0.01; });
        if (!found)
            return false;
    }
    return true;
}

double area(const QPolygonF& p)
{
    double a = 0;
    for (int i = 0; i < p.size(); ++i)
        a += p.at(i).x() * p.at((i + 1) % p.size()).y() - p.at((i + 1) % p.size()).x() * p.at(i).y();
    return std::fabs(a) / 2;
}

// Items a run may leave behind: floors outside the document's list and
// segments nobody drew.
int strayItems(MainWindow& w, int drawnSegments)
{
    int stray = 0;
    int segments = 0;
    const QList<QGraphicsItem*> items = w.scene()->items();
    for (QGraphicsItem* item : items) {
        if (auto* floor = qgraphicsitem_cast<CTipoLucRec*>(item); floor && !w.mainHdl.contains(floor))
            ++stray;
        if (qgraphicsitem_cast<CTipoSegRec*>(item))
            ++segments;
    }
    return stray + std::abs(segments - drawnSegments);
}

// The rules written out plainly: every piece against every line, full
// passes of the pruning, full scans at each step of the walk, and a
// polygon only for a walk that closes.
struct Trascrizione
{
    double tol = 1.0;
    QPointF click;
    QVector<QLineF> lines;
    QVector<QLineF> pieces;

    static bool diversi(QPointF a, QPointF b)
    {
        return std::fabs(a.x() - b.x()) > 1.0 || std::fabs(a.y() - b.y()) > 1.0;
    }

    void taglia(QLineF piece)
    {
        QPointF a = piece.p1(), b = piece.p2();
        if (std::fabs(a.x() - b.x()) < 1e-11) {
            a.setX(b.x());
            if (a.y() < b.y())
                std::swap(a, b);
        } else if (a.x() > b.x()) {
            std::swap(a, b);
        }
        const QLineF s(a, b);
        QVector<double> xs{a.x(), b.x()}, ys{a.y(), b.y()};
        const int present = lines.size();
        for (int k = 0; k < present; ++k) {
            const QLineF l = lines.at(k);
            if (!(l.x2() > a.x() - 0.1 && l.x1() < b.x() + 0.1
                  && std::min(l.y1(), l.y2()) < std::max(a.y(), b.y()) + 0.1
                  && std::max(l.y1(), l.y2()) > std::min(a.y(), b.y()) - 0.1))
                continue;
            QPointF i;
            if (!IntersezioneDbl(s, l, i))
                continue;
            const auto in = [this](QLineF r, QPointF p) {
                return std::min(r.x1(), r.x2()) - tol < p.x() && p.x() < std::max(r.x1(), r.x2()) + tol
                       && std::min(r.y1(), r.y2()) - tol < p.y() && p.y() < std::max(r.y1(), r.y2()) + tol;
            };
            if (!in(s, i) || !in(l, i))
                continue;
            if (diversi(i, l.p1())) {
                lines[k].setP2(i);
                if (diversi(i, l.p2()))
                    lines.append(QLineF(i, l.p2()));
            }
            xs.append(i.x());
            ys.append(i.y());
        }
        std::sort(xs.begin(), xs.end());
        std::sort(ys.begin(), ys.end());
        if (!(a.y() < b.y()))
            std::reverse(ys.begin(), ys.end());
        for (int k = 0; k + 1 < xs.size(); ++k) {
            if (std::fabs(xs[k] - xs[k + 1]) < 1 && std::fabs(ys[k] - ys[k + 1]) < 1)
                continue;
            lines.append(QLineF(xs[k], ys[k], xs[k + 1], ys[k + 1]));
        }
    }

    bool estremo(int i, QPointF p) const
    {
        for (int j = 0; j < pieces.size(); ++j) {
            if (j == i)
                continue;
            for (QPointF e : {pieces[j].p1(), pieces[j].p2()}) {
                if (std::fabs(e.x() - p.x()) < tol && std::fabs(e.y() - p.y()) < tol)
                    return true;
            }
        }
        return false;
    }

    void pota()
    {
        bool removed = true;
        while (removed && !pieces.isEmpty()) {
            QVector<bool> keep(pieces.size());
            for (int i = 0; i < pieces.size(); ++i)
                keep[i] = estremo(i, pieces[i].p1()) && estremo(i, pieces[i].p2());
            removed = false;
            for (int i = pieces.size() - 1; i >= 0; --i) {
                if (!keep[i]) {
                    pieces.remove(i);
                    removed = true;
                }
            }
        }
    }

    // Try again (true) or stop; vertices set when a polygon came out.
    bool cammina(int start, QVector<QPointF>& out)
    {
        const QPointF a = pieces[start].p1(), b = pieces[start].p2();
        const double side = PosizionePtRettaDbl(click, a, b);
        QVector<QPointF> v{b};
        QPointF prev = a, cur = b;
        QVector<bool> del(pieces.size(), false);
        bool any = false, closed = false;
        while (true) {
            double best = side > 0 ? 1e20 : -1e20;
            int cand = -1;
            QPointF next;
            for (int j = pieces.size() - 1; j >= 0; --j) {
                if (del[j])
                    continue;
                QPointF far;
                if (DistanzaPtPtDbl(cur, pieces[j].p1()) < tol)
                    far = pieces[j].p2();
                else if (DistanzaPtPtDbl(cur, pieces[j].p2()) < tol)
                    far = pieces[j].p1();
                else
                    continue;
                const double ang = AngoloTrePuntiRad(prev, cur, far);
                if (ang > 1e-7 && (side > 0 ? ang < best : ang > best)) {
                    best = ang;
                    cand = j;
                    next = far;
                }
            }
            if (cand < 0)
                break;
            v.append(next);
            del[cand] = true;
            any = true;
            prev = cur;
            cur = next;
            if (PuntiUgualiDbl(next, a)) {
                closed = true;
                break;
            }
        }
        const auto drop = [&] {
            for (int j = pieces.size() - 1; j >= 0; --j) {
                if (del[j])
                    pieces.remove(j);
            }
        };
        if (!any)
            return false;
        if (!closed || !PtInternoPoligonoDbl(click, QPolygonF(v))) {
            drop();
            return true;
        }
        del[start] = true;
        drop();
        out = v;
        return false;
    }

    QVector<QPointF> esegui(const QList<QLineF>& segs, QPointF at)
    {
        click = at;
        for (const QLineF& s : segs)
            taglia(s);
        pieces = lines;
        pota();
        const QLineF launch(click, click + QPointF(0, 100000));
        QVector<QPointF> out;
        while (pieces.size() >= 3) {
            int kept = -1;
            double best = 1e20;
            for (int i = 0; i < pieces.size(); ++i) {
                QPointF p;
                if (!IntersezioneDbl(launch, pieces[i], p) || !PtInternoSegDbl(p, pieces[i]))
                    continue;
                const double d = DistanzaPtPtDbl(click, p);
                if (d < best) {
                    best = d;
                    kept = i;
                }
            }
            if (kept < 0 || !cammina(kept, out))
                break;
        }
        return out;
    }
};

} // namespace

class TestSecchiello : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickFillsTheOutlineAround_data();
    void clickFillsTheOutlineAround();
    void searchArea_data();
    void searchArea();
    void slabOnHighWalls_data();
    void slabOnHighWalls();
    void fillShows_data();
    void fillShows();
    void matchesThePlainRules();

private:
    void draw(const QList<QLineF>& lines);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

void TestSecchiello::initTestCase()
{
    QVERIFY(showQuietWindow(*m_fixture.window()));
}

void TestSecchiello::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    quietDrawingWindow(*m_w);
    m_w->gPOX.generaSolaioMuriAlti = false;
    m_w->gPOX.generaPoligonoMuriAlti = false;
    m_w->gPOF.raggioRiempConSpez = 1000;
}

void TestSecchiello::cleanup()
{
    m_w->scene()->sceneMode = kSelectObject;
    m_fixture.end();
}

void TestSecchiello::draw(const QList<QLineF>& lines)
{
    for (const QLineF& l : lines) {
        auto* seg = new CTipoSegRec(l, m_floor, m_w);
        seg->setSelectableMovable();
    }
}

void TestSecchiello::clickFillsTheOutlineAround_data()
{
    QTest::addColumn<QList<QLineF>>("lines");
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<QPolygonF>("corners"); // empty: nothing is made

    const QList<QLineF> room = roomSides(kRoom);
    const QPolygonF corners(kRoom);
    const QPolygonF fourCorners(
        QVector<QPointF>{kRoom.topLeft(), kRoom.topRight(), kRoom.bottomRight(), kRoom.bottomLeft()});
    Q_UNUSED(corners);
    QTest::newRow("closed rectangle") << room << QPointF(400, 350) << fourCorners;
    QTest::newRow("dangling segment")
        << (room + QList<QLineF>{QLineF(200, 200, 300, 280)}) << QPointF(400, 350) << fourCorners;
    QTest::newRow("click outside, beside") << room << QPointF(700, 350) << QPolygonF();
    QTest::newRow("click outside, above") << room << QPointF(400, 100) << QPolygonF();
    QTest::newRow("island below the click")
        << (room + roomSides(QRectF(350, 400, 100, 50))) << QPointF(400, 350) << QPolygonF();
    // Ticks across every side cut it many times and are pruned themselves.
    QList<QLineF> ticks = room;
    for (int x = 240; x < 600; x += 40) {
        ticks << QLineF(x, 190, x, 210) << QLineF(x, 490, x, 510);
    }
    for (int y = 240; y < 500; y += 40)
        ticks << QLineF(190, y, 210, y) << QLineF(590, y, 610, y);
    QTest::newRow("many crossings") << ticks << QPointF(410, 355) << fourCorners;
    // An outline with a gap: the walk could only close across it.
    const QList<QLineF> open{QLineF(200, 200, 380, 200), QLineF(420, 200, 600, 200), room.at(1), room.at(2),
                             room.at(3)};
    QTest::newRow("gap in the outline") << open << QPointF(400, 350) << QPolygonF();
}

void TestSecchiello::clickFillsTheOutlineAround()
{
    QFETCH(QList<QLineF>, lines);
    QFETCH(QPointF, click);
    QFETCH(QPolygonF, corners);
    draw(lines);
    // The palette's bucket, as its options say: around the click.
    m_w->gPOF.modoSecchiello = kSecchielloClickNum;
    m_w->ui->toolButton_secchiello->click();
    QCOMPARE(m_w->scene()->sceneMode, kSecchielloClick);
    const int stray = strayItems(*m_w, lines.size());

    viewPressAt(m_w, click);
    viewReleaseAt(m_w, click);

    const QList<CTipoSolSpezRec*> made = polygonsOf(m_floor);
    QCOMPARE(strayItems(*m_w, lines.size()), stray);
    if (corners.isEmpty()) {
        QVERIFY(made.isEmpty());
        QCOMPARE(m_w->undoStack->count(), 0);
        QVERIFY(!m_w->isWindowModified());
        return;
    }
    QCOMPARE(made.size(), 1);
    CTipoSolSpezRec* polygon = made.first();
    QVERIFY2(sameCorners(polygon->getScenePolygon(), corners),
             qPrintable(QString::number(polygon->polygon().size())));
    QCOMPARE(polygon->tipo3D(), dueDim);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Secchiello"));
    m_w->undoStack->undo();
    QVERIFY(polygonsOf(m_floor).isEmpty());
    QVERIFY(!polygon->isVisible());
}

void TestSecchiello::searchArea_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QPointF>("dragEnd");
    QTest::addColumn<bool>("made");
    const QPointF click(400, 350);
    const int rect = kSecchielloRettangoloNum;
    const int both = kSecchielloEntrambiNum;
    QTest::newRow("rectangle holding the room") << rect << kSecchielloRettangolo << QPointF(650, 550) << true;
    QTest::newRow("rectangle inside the room") << rect << kSecchielloRettangolo << QPointF(420, 370) << false;
    QTest::newRow("both, rectangle inside the room")
        << both << kSecchielloEntrambi << QPointF(420, 370) << false;
    // Narrower than a millimetre: a click with the configured radius.
    QTest::newRow("both, no width") << both << kSecchielloEntrambi << click + QPointF(0, 100) << true;
}

void TestSecchiello::searchArea()
{
    QFETCH(int, option);
    QFETCH(Mode, mode);
    QFETCH(QPointF, dragEnd);
    QFETCH(bool, made);
    draw(roomSides(kRoom));
    m_w->gPOF.modoSecchiello = option;
    m_w->ui->actionEsegui_Secchiello->trigger();
    QCOMPARE(m_w->scene()->sceneMode, mode);
    const QPointF click(400, 350);
    const int stray = strayItems(*m_w, 4);

    viewPressAt(m_w, click);
    viewDragTo(m_w, dragEnd);
    viewReleaseAt(m_w, dragEnd);

    QCOMPARE(polygonsOf(m_floor).size(), made ? 1 : 0);
    QCOMPARE(m_w->undoStack->count(), made ? 1 : 0);
    // The dragged guide went with the release.
    QCOMPARE(strayItems(*m_w, 4), stray);
    QCOMPARE(m_w->scene()->rectToDraw, nullptr);
    const QList<QGraphicsItem*> children = m_floor->childItems();
    QCOMPARE(children.size() - polygonsOf(m_floor).size(), 4);
}

void TestSecchiello::slabOnHighWalls_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("slabOption");
    QTest::addColumn<int>("kind"); // -1: nothing is made
    QTest::newRow("high walls, slab") << 300.0 << true << int(solaio);
    QTest::newRow("low walls, slab") << 200.0 << true << -1;
    QTest::newRow("high walls, polygon") << 300.0 << false << int(dueDim);
}

void TestSecchiello::slabOnHighWalls()
{
    QFETCH(double, height);
    QFETCH(bool, slabOption);
    QFETCH(int, kind);
    m_w->gPOX.generaSolaioMuriAlti = slabOption;
    for (const QLineF& axis : roomSides(kRoom)) {
        CTipoMurRec* wall = addTestWall(m_floor, m_w, axis, 10);
        wall->setAltezP(height, height);
    }
    m_w->scene()->sceneMode = kSecchielloClick;
    viewPressAt(m_w, QPointF(400, 350));
    viewReleaseAt(m_w, QPointF(400, 350));

    const QList<CTipoSolSpezRec*> made = polygonsOf(m_floor);
    if (kind < 0) {
        QVERIFY(made.isEmpty());
        QCOMPARE(m_w->undoStack->count(), 0);
        return;
    }
    QCOMPARE(made.size(), 1);
    QCOMPARE(int(made.first()->tipo3D()), kind);
    // The room inside the walls' inner faces.
    QCOMPARE(area(made.first()->getScenePolygon()), 380.0 * 280.0);
}

void TestSecchiello::fillShows_data()
{
    QTest::addColumn<int>("chosen"); // the kind of the tool's own fill, undefined for none
    QTest::addColumn<int>("kind");   // the kind the new polygon is filled with
    QTest::newRow("no fill chosen: the first hatch") << int(undefined) << int(diagonali);
    QTest::newRow("the fill chosen for the tool") << int(bitmap) << int(bitmap);
}

void TestSecchiello::fillShows()
{
    QFETCH(int, chosen);
    QFETCH(int, kind);
    draw(roomSides(kRoom));
    // The fill picker in the bucket's mode gives the tool's prototype its fill.
    CTipoSolSpezRec* prototype = m_w->defaultPolygon();
    CTipoFill* const keptFill = prototype->fill();
    const int keptIndex = prototype->indexFill();
    const auto restore = qScopeGuard([=] {
        prototype->setIndexFill(keptIndex, undefined);
        prototype->setFill(keptFill);
    });
    prototype->setIndexFill(0, typefill(chosen));
    m_w->gPOF.modoSecchiello = kSecchielloClickNum;
    m_w->ui->toolButton_secchiello->click();
    QWidget* viewport = m_w->view()->viewport();
    settlePaint();
    const QImage before = shownPixels(viewport);

    viewPressAt(m_w, QPointF(400, 350));
    viewReleaseAt(m_w, QPointF(400, 350));

    const QList<CTipoSolSpezRec*> made = polygonsOf(m_floor);
    QCOMPARE(made.size(), 1);
    QVERIFY(made.first()->fill());
    QCOMPARE(int(made.first()->fill()->tipo()), kind);
    // Unselected, so that only the fill tells it from the sides it follows.
    m_w->scene()->clearSelection();
    settlePaint();
    const QImage after = shownPixels(viewport);
    const QRect inside = m_w->view()->mapFromScene(kRoom.adjusted(30, 30, -30, -30)).boundingRect();
    const int changed = differingPixels(before.copy(inside), after.copy(inside));
    QVERIFY2(changed > inside.width() * inside.height() / 20,
             qPrintable(QStringLiteral("%1 of %2 pixels inside the room changed")
                            .arg(changed)
                            .arg(inside.width() * inside.height())));
    const QString mismatch = pixelMismatch(after, freshPixels(viewport), QStringLiteral("secchiello-fill"),
                                           QTest::currentDataTag());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestSecchiello::matchesThePlainRules()
{
    // Small drawings on a coarse lattice, so that ends meet and lines cross
    // at ends, along sides and at random; every click tried on each.
    QRandomGenerator random(69);
    int made = 0;
    for (int drawing = 0; drawing < 30; ++drawing) {
        QList<QLineF> lines;
        const int rooms = 1 + random.bounded(3);
        for (int r = 0; r < rooms; ++r) {
            const QPointF at(100 + 50 * random.bounded(8), 100 + 50 * random.bounded(8));
            lines +=
                roomSides(QRectF(at, QSizeF(50 * (2 + random.bounded(6)), 50 * (2 + random.bounded(6)))));
        }
        for (int s = 0; s < 6; ++s) {
            const QPointF a(100 + 25 * random.bounded(24), 100 + 25 * random.bounded(24));
            const QPointF b(100 + 25 * random.bounded(24), 100 + 25 * random.bounded(24));
            if (a != b)
                lines << QLineF(a, b);
        }
        draw(lines);
        for (int c = 0; c < 6; ++c) {
            const QPointF click(103 + 37 * random.bounded(16), 101 + 29 * random.bounded(16));
            const QVector<QPointF> plain = Trascrizione().esegui(lines, click);
            const int before = polygonsOf(m_floor).size();
            Secchiello bucket(m_w);
            bucket.setRaggiXY(5000, 5000);
            const bool created = bucket.SubRiempiConSpezzata(click);
            const QList<CTipoSolSpezRec*> now = polygonsOf(m_floor);
            const QString where =
                QStringLiteral("drawing %1 click %2,%3").arg(drawing).arg(click.x()).arg(click.y());
            QVERIFY2(created == !plain.isEmpty(), qPrintable(where));
            QCOMPARE(now.size(), before + (created ? 1 : 0));
            if (!created)
                continue;
            ++made;
            // The polygon is the plain walk without its straight-run points.
            CTipoSolSpezRec* polygon = now.last();
            const QPolygonF got = polygon->getScenePolygon();
            QVERIFY2(std::fabs(area(got) - area(QPolygonF(plain))) < 1e-6, qPrintable(where));
            for (const QPointF& p : got) {
                const bool onWalk = std::any_of(plain.cbegin(), plain.cend(),
                                                [&](QPointF q) { return QLineF(p, q).length() < 1e-9; });
                QVERIFY2(onWalk, qPrintable(where));
            }
            // The next clicks see the lines alone.
            m_w->undoStack->clear();
            m_w->scene()->removeItem(polygon);
            delete polygon;
        }
        const QList<QGraphicsItem*> children = m_floor->childItems();
        for (QGraphicsItem* child : children) {
            m_w->scene()->removeItem(child);
            delete child;
        }
    }
    // The drawings are not all empty of rooms around the clicks.
    QVERIFY(made > 10);
}

VELTOCAD_TEST_MAIN(TestSecchiello)
#include "tst_secchiello.moc"
