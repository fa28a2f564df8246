// The drawing tools that end their element on a release, driven on the real
// window's plan view: the element ends where the button is let go, whether
// the last move the window delivered fell short of that point, beyond it, or
// there was no move at all.
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testfloor.h"

Q_DECLARE_METATYPE(Mode)

namespace {

// Away from the plan camera's grips at the origin.
const QPointF O(600, 400);

template<typename T>
QList<T*> kept(CTipoLucRec* floor)
{
    QList<T*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* e = qgraphicsitem_cast<T*>(child);
        if (e && !e->deleted() && e->isVisible())
            out.append(e);
    }
    return out;
}

// What the tool made, by its size: a line's run, a wall's length, a
// rectangle's or a flight's sides, a circle's radii, an arc's radius.
QString measure(Mode mode, CTipoLucRec* floor)
{
    const auto two = [](qreal a, qreal b) {
        return QStringLiteral("%1 %2").arg(a, 0, 'f', 2).arg(b, 0, 'f', 2);
    };
    switch (mode) {
    case kDrawLine:
    case kSetClickMouseSeg_1: {
        const QList<CTipoSegRec*> made = kept<CTipoSegRec>(floor);
        if (made.size() != 1)
            break;
        const QLineF l = made.first()->getLineaScene();
        return two(l.dx(), l.dy());
    }
    case kDrawWall:
    case kSetClickMouseMur_1: {
        const QList<CTipoMurRec*> made = kept<CTipoMurRec>(floor);
        if (made.size() != 1)
            break;
        return two(made.first()->getAxeScene().length(), 0);
    }
    case kDrawRect:
    case kSetClickMouseRect_1: {
        const QList<CTipoRetRec*> made = kept<CTipoRetRec>(floor);
        if (made.size() != 1)
            break;
        const QRectF r = made.first()->mapToScene(made.first()->rect()).boundingRect();
        return two(r.width(), r.height());
    }
    case kDrawCircle:
    case kSetClickMouseCircle_1: {
        const QList<CTipoEllisseRec*> made = kept<CTipoEllisseRec>(floor);
        if (made.size() != 1)
            break;
        return two(made.first()->radius(), made.first()->radius2());
    }
    case kDrawArc:
    case kSetClickMouseArc_1: {
        const QList<CTipoArcoRec*> made = kept<CTipoArcoRec>(floor);
        if (made.size() != 1)
            break;
        return two(made.first()->radius(), 0);
    }
    case kDrawStair:
    case kSetClickMouseStair_1: {
        const QList<CTipoScalaRec*> made = kept<CTipoScalaRec>(floor);
        if (made.size() != 1)
            break;
        const QRectF r = made.first()->mapToScene(made.first()->rect()).boundingRect();
        return two(r.width(), r.height());
    }
    default: break;
    }
    return QStringLiteral("none");
}

} // namespace

class TestDragEnds : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void drawingEndsWhereTheButtonIsLetGo_data();
    void drawingEndsWhereTheButtonIsLetGo();

private:
    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

void TestDragEnds::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    quietDrawingWindow(*m_w);
    m_w->modoOperativo = modoSegmentoLibero;
    m_w->gPOG.selUltimoElem = true;
}

void TestDragEnds::cleanup()
{
    m_fixture.end();
}

void TestDragEnds::drawingEndsWhereTheButtonIsLetGo_data()
{
    QTest::addColumn<Mode>("mode");
    // Offsets from the press; the button is let go 150 cm away.
    QTest::addColumn<QList<QPointF>>("moves");
    QTest::addColumn<QString>("made");
    const QList<QPointF> shortOf{QPointF(40, 30), QPointF(80, 60)};
    const QList<QPointF> beyond{QPointF(160, 120), QPointF(200, 150)};
    struct Tool
    {
        const char* name;
        Mode mode;
        const char* made;
    };
    const Tool tools[] = {
        {"line", kDrawLine, "120.00 90.00"},
        {"line by two clicks", kSetClickMouseSeg_1, "120.00 90.00"},
        {"wall", kDrawWall, "150.00 0.00"},
        {"wall by two clicks", kSetClickMouseMur_1, "150.00 0.00"},
        {"rectangle", kDrawRect, "120.00 90.00"},
        {"rectangle by two clicks", kSetClickMouseRect_1, "120.00 90.00"},
        {"circle", kDrawCircle, "150.00 150.00"},
        {"circle by two clicks", kSetClickMouseCircle_1, "150.00 150.00"},
        {"arc", kDrawArc, "150.00 0.00"},
        {"arc by two clicks", kSetClickMouseArc_1, "150.00 0.00"},
        {"stairs", kDrawStair, "120.00 90.00"},
        {"stairs by two clicks", kSetClickMouseStair_1, "120.00 90.00"},
    };
    for (const Tool& tool : tools) {
        const QString name = QString::fromLatin1(tool.name);
        QTest::newRow(qPrintable(name + QStringLiteral(", last move short")))
            << tool.mode << shortOf << QString::fromLatin1(tool.made);
        QTest::newRow(qPrintable(name + QStringLiteral(", last move beyond")))
            << tool.mode << beyond << QString::fromLatin1(tool.made);
        QTest::newRow(qPrintable(name + QStringLiteral(", no move")))
            << tool.mode << QList<QPointF>() << QString::fromLatin1(tool.made);
    }
}

// By a drag, the element runs from the press to the release; by two
// clicks, from the first click to the release of the second, which may be a
// drag of its own from where the pointer hovered.
void TestDragEnds::drawingEndsWhereTheButtonIsLetGo()
{
    QFETCH(Mode, mode);
    QFETCH(QList<QPointF>, moves);
    QFETCH(QString, made);
    const bool twoClicks = mode == kSetClickMouseSeg_1 || mode == kSetClickMouseMur_1
                           || mode == kSetClickMouseRect_1 || mode == kSetClickMouseCircle_1
                           || mode == kSetClickMouseArc_1 || mode == kSetClickMouseStair_1;
    const QPointF letGo = O + QPointF(120, 90);
    m_w->view()->setTransform(QTransform());
    m_w->view()->centerOn(O + QPointF(100, 75));
    Scene* s = m_w->scene();
    s->setMode(mode);
    viewPressAt(m_w, O);
    if (twoClicks) {
        viewReleaseAt(m_w, O);
        // The second press where the pointer came to rest.
        viewMoveTo(m_w, O + QPointF(60, 45));
        viewPressAt(m_w, O + QPointF(60, 45));
    }
    for (const QPointF& p : moves)
        viewDragTo(m_w, O + p);
    viewReleaseAt(m_w, letGo);
    if (mode == kDrawArc || mode == kSetClickMouseArc_1) {
        // The radius is fixed; a click sets where the arc ends.
        QVERIFY(s->getArcPathToDraw());
        viewMoveTo(m_w, O + QPointF(-150, 0));
        viewClickAt(m_w, O + QPointF(-150, 0));
        QVERIFY(!s->getArcPathToDraw());
    }
    QCOMPARE(measure(mode, m_floor), made);
    QCOMPARE(m_w->undoStack->count(), 1);
    QVERIFY(!s->faseInserimento());
    // What shows is what a fresh full paint shows.
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("dragends"),
                                            QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(TestDragEnds)
#include "tst_dragends.moc"
