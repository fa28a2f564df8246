// The parallel shift of a polygon with a hole, made with Shift+Control and an
// arrow on the plan view: the hole is offset the other way with the
// outline, the screen shows the copy as a fresh repaint does, and undo
// takes the copy away.
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "styles/ctipofillbitmap.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

QPolygonF box(qreal x, qreal y, qreal w, qreal h)
{
    return QPolygonF(QVector<QPointF>{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

QString describe(const QRectF& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool near(const QRectF& a, const QRectF& b)
{
    return QLineF(a.topLeft(), b.topLeft()).length() < 1e-3
           && QLineF(a.bottomRight(), b.bottomRight()).length() < 1e-3;
}

} // namespace

class TestHoleOffset : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void parallelCopy_data();
    void parallelCopy();

private:
    void tool(const char* name);
    void click(QPointF p);
    // Fails, with both pictures saved, when the screen differs from a fresh
    // repaint.
    void check(const QString& step);

    MainWindow* m_w = nullptr;
};

void TestHoleOffset::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
    m_w->modoDisegno = false;
    m_w->gPOG.selUltimoElem = false;
    m_w->gPOG.assiMsVisibili = false;
    m_w->gPOF.passoFreccia = 1;
}

void TestHoleOffset::cleanupTestCase()
{
    delete m_w;
}

void TestHoleOffset::tool(const char* name)
{
    auto* button = m_w->findChild<QToolButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestHoleOffset::click(QPointF p)
{
    QWidget* viewport = m_w->view()->viewport();
    const QPoint pos = m_w->view()->mapFromScene(p);
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    viewPressAt(m_w, p);
    viewReleaseAt(m_w, p);
}

void TestHoleOffset::check(const QString& step)
{
    settlePaint();
    QWidget* viewport = m_w->view()->viewport();
    const QString mismatch = screenMismatch(viewport,
                                           QStringLiteral("holeoffset-%1").arg(step), step);
    if (!mismatch.isEmpty())
        QFAIL(qPrintable(mismatch));
}

void TestHoleOffset::parallelCopy_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QRectF>("outline");
    QTest::addColumn<QRectF>("hole");
    // A 200 square with a 40 square hole, the step 10 with Control.
    QTest::newRow("shrunk") << int(Qt::Key_Down) << QRectF(310, 270, 180, 180) << QRectF(370, 330, 60, 60);
    QTest::newRow("grown") << int(Qt::Key_Up) << QRectF(290, 250, 220, 220) << QRectF(390, 350, 20, 20);
}

void TestHoleOffset::parallelCopy()
{
    QFETCH(int, key);
    QFETCH(QRectF, outline);
    QFETCH(QRectF, hole);
    CTipoLucRec* floor = addActiveTestFloor(m_w);
    auto guard = qScopeGuard([&] {
        m_w->scene()->clearSelection();
        m_w->undoStack->clear();
        removeTestFloor(m_w, floor);
    });
    // Filled, so that the hole shows.
    auto* solid = new CTipoFillBitmap(m_w);
    solid->setFillBrush(QBrush(Qt::SolidPattern));
    m_w->bitmapFill.append(solid);
    auto* original = new CTipoSolSpezRec(floor, m_w);
    original->setPolygon(box(300, 260, 200, 200));
    original->mz = QVector<qreal>(4, 0);
    original->setColoreArea(QColor(0, 0, 200));
    original->setIndexFill(m_w->bitmapFill.size() - 1, bitmap);
    auto* gap = new CTipoSolSpezRec(floor, m_w);
    gap->setPolygon(box(380, 340, 40, 40));
    gap->mz = QVector<qreal>(4, 0);
    original->addHole(gap);
    original->setSelectableMovable();
    original->aggiornaPos();
    m_w->undoStack->clear();
    // The arrow that picks polygons. A click leaves its mark: the pictures
    // compared are taken after one at the same empty place.
    tool("toolButton_Disegna");
    tool("toolButton_Poligoni");
    tool("toolButton_Freccia");
    const QPointF empty(700, 600);
    click(empty);
    check(QStringLiteral("%1 before").arg(QTest::currentDataTag()));
    const QImage before = shownPixels(m_w->view()->viewport());

    // On the outline's top side.
    click(QPointF(350, 260));
    QCOMPARE(m_w->m_list_currentSelection.size(), 1);
    QTest::keyClick(m_w->view()->viewport(), Qt::Key(key), Qt::ShiftModifier | Qt::ControlModifier);

    QList<CTipoSolSpezRec*> copies;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(child);
        if (p && p != original && !p->deleted() && p->isVisible())
            copies.append(p);
    }
    QCOMPARE(copies.size(), 1);
    // The polygon gives way to its offset clone.
    QVERIFY(original->deleted());
    CTipoSolSpezRec* copy = copies.first();
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Duplicazione parallelo"));
    QVERIFY2(near(copy->getBox(), outline), qPrintable(describe(copy->getBox())));
    QCOMPARE(copy->holes().size(), 1);
    const QRectF copyHole = copy->holes().first()->getBox();
    QVERIFY2(near(copyHole, hole), qPrintable(describe(copyHole)));
    copy->areaPerimetro();
    QVERIFY2(std::fabs(copy->area() - (outline.width() * outline.height() - hole.width() * hole.height()))
                 < 1e-3,
             qPrintable(QString::number(copy->area())));
    // The original keeps its own hole where it was.
    QVERIFY(near(gap->getBox(), QRectF(380, 340, 40, 40)));
    check(QStringLiteral("%1 copy").arg(QTest::currentDataTag()));

    QTest::keyClick(m_w->view()->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(copy->deleted() || !copy->isVisible());
    check(QStringLiteral("%1 undone").arg(QTest::currentDataTag()));
    // Nothing of the copy is left on screen: once deselected, the plan is
    // as it was.
    click(empty);
    check(QStringLiteral("%1 deselected").arg(QTest::currentDataTag()));
    QCOMPARE(differingPixels(shownPixels(m_w->view()->viewport()), before), 0);
}

VELTOCAD_TEST_MAIN(TestHoleOffset)
#include "tst_holeoffset.moc"
