// A segment's length label on the real window's plan view: painted by the
// segment while it is drawn and while it is picked, with no text item of its
// own, and what shows after each step equals a fresh full paint.
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/labelgraphics.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testfloor.h"

namespace {

// Away from the plan camera's grips at the origin.
const QPointF O(600, 400);

QList<CTipoSegRec*> kept(CTipoLucRec* floor)
{
    QList<CTipoSegRec*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* e = qgraphicsitem_cast<CTipoSegRec*>(child);
        if (e && !e->deleted() && e->isVisible())
            out.append(e);
    }
    return out;
}

bool hasLabelItem(const QGraphicsItem* item)
{
    const QList<QGraphicsItem*> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(),
                       [](const QGraphicsItem* c) { return c->type() == LabelGraphics::Type; });
}

// Where seg's label paints, on the viewport.
QRect labelOnScreen(MainWindow* w, CTipoSegRec* seg)
{
    const QSizeF size = LabelGraphics::misura(w, seg->testoEtichetta());
    const QRectF inScene = seg->mapRectToScene(seg->trasformaEtichetta().mapRect(QRectF(QPointF(), size)));
    return w->view()->mapFromScene(inScene).boundingRect();
}

// The pixels of the viewport's fresh paint within r that differ from other's.
int differingWithin(const QImage& one, const QImage& other, const QRect& r)
{
    int n = 0;
    const QRect in = r.intersected(one.rect());
    for (int y = in.top(); y <= in.bottom(); ++y) {
        for (int x = in.left(); x <= in.right(); ++x)
            n += one.pixel(x, y) != other.pixel(x, y);
    }
    return n;
}

void tool(MainWindow* w, const char* name)
{
    auto* button = w->findChild<QToolButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestSegmentLabel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void drawnPickedAndUndone();

private:
    // What shows equals a fresh full paint.
    void sameAsFresh(const QString& step);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

void TestSegmentLabel::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    quietDrawingWindow(*m_w);
    m_w->modoOperativo = modoSegmentoLibero;
    m_w->gPOG.selUltimoElem = true;
    m_w->gPOE.informazioniContastuali = true;
    m_w->view()->setTransform(QTransform());
    m_w->view()->centerOn(O + QPointF(100, 75));
}

void TestSegmentLabel::cleanup()
{
    m_fixture.end();
}

void TestSegmentLabel::sameAsFresh(const QString& step)
{
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("segmentlabel"), step);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestSegmentLabel::drawnPickedAndUndone()
{
    Scene* s = m_w->scene();
    tool(m_w, "toolButton_Disegna");
    tool(m_w, "toolButton_Linea");
    QCOMPARE(s->sceneMode, kDrawLine);
    viewPressAt(m_w, O);
    viewDragTo(m_w, O + QPointF(100, 50));
    CTipoSegRec* drawn = s->getSegToDraw();
    QVERIFY(drawn);
    QVERIFY(drawn->etichettaMostrata());
    QVERIFY(!hasLabelItem(drawn));
    sameAsFresh(QStringLiteral("while drawn"));
    viewDragTo(m_w, O + QPointF(160, 120));
    QVERIFY(drawn->testoEtichetta() != QString());
    sameAsFresh(QStringLiteral("drawn further"));
    viewReleaseAt(m_w, O + QPointF(160, 120));

    const QList<CTipoSegRec*> made = kept(m_floor);
    QCOMPARE(made.size(), 1);
    CTipoSegRec* seg = made.first();
    QVERIFY(seg->isSelected());
    QVERIFY(seg->haEtichetta());
    QVERIFY(!hasLabelItem(seg));
    QVERIFY(seg->etichettaMostrata());
    QCOMPARE(seg->testoEtichetta(), m_w->FormatLunghezza()->formatReal(200));
    sameAsFresh(QStringLiteral("drawn and picked"));

    // The label is there on screen: without it, a fresh paint differs
    // within its box, and only there.
    QWidget* viewport = m_w->view()->viewport();
    const QRect box = labelOnScreen(m_w, seg);
    QVERIFY(viewport->rect().contains(box));
    const QImage withLabel = freshPixels(viewport);
    seg->removeAllLabel();
    const QImage without = freshPixels(viewport);
    seg->addLabels();
    QCOMPARE(freshPixels(viewport), withLabel);
    QVERIFY(differingWithin(withLabel, without, box) > 20);
    QCOMPARE(differingWithin(withLabel, without, viewport->rect()), differingWithin(withLabel, without, box));

    // It looks as the text item that stood for it did: the same label as a
    // child item, placed where the segment paints it, gives the same pixels.
    const QTransform placed = seg->trasformaEtichetta();
    const QString text = seg->testoEtichetta();
    seg->removeAllLabel();
    auto* item = new LabelGraphics(seg);
    item->setMyDocument(m_w);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->setPlainText(text);
    item->setTransform(placed);
    const QImage asItem = freshPixels(viewport);
    delete item;
    seg->addLabels();
    QCOMPARE(asItem, withLabel);

    // Let go of it: the label goes with the pick, all of it repainted.
    tool(m_w, "toolButton_Freccia");
    viewClickAt(m_w, O + QPointF(-200, -200));
    QVERIFY(!seg->isSelected());
    QVERIFY(!seg->etichettaMostrata());
    sameAsFresh(QStringLiteral("unpicked"));
    const QImage unpicked = freshPixels(viewport);
    seg->removeAllLabel();
    QCOMPARE(freshPixels(viewport), unpicked);
    seg->addLabels();

    // Picked again by a click on it.
    viewClickAt(m_w, O + QPointF(80, 60));
    QVERIFY(seg->isSelected());
    QVERIFY(seg->etichettaMostrata());
    sameAsFresh(QStringLiteral("picked again"));

    m_w->undoStack->undo();
    QVERIFY(kept(m_floor).isEmpty());
    sameAsFresh(QStringLiteral("undone"));
    m_w->undoStack->redo();
    QCOMPARE(kept(m_floor).size(), 1);
    sameAsFresh(QStringLiteral("redone"));
}

QTEST_MAIN(TestSegmentLabel)
#include "tst_segmentlabel.moc"
