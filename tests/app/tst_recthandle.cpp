#include "elements/manigliedipinte.h"
#include "elements/recthandle.h"

#include <QScopeGuard>
#include <cmath>

#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/camerahandle.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/dxfhandle.h"
#include "scene/graphicsview.h"
#include "scene/movecommand.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "core/myformatter.h"
#include "ui_mainwindow.h"

namespace {

RectHandle* grip(CTipoSegRec* seg, int index)
{
    for (QGraphicsItem* c : seg->childItems()) {
        auto* h = dynamic_cast<RectHandle*>(c);
        if (h && h->index() == index)
            return h;
    }
    return nullptr;
}

QImage renderView(QGraphicsView* view)
{
    QImage image(view->viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view->render(&painter, QRectF(), view->viewport()->rect());
    return image;
}

// Bounding box of what item adds to the view's picture; count receives the
// number of pixels it changes.
QRect inkBox(QGraphicsView* view, QGraphicsItem* item, int* count = nullptr)
{
    // Hiding would deselect it: make it transparent instead.
    item->setOpacity(0);
    const QImage without = renderView(view);
    item->setOpacity(1);
    const QImage with = renderView(view);
    QRect box;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                box |= QRect(x, y, 1, 1);
                if (count)
                    ++*count;
            }
    return box;
}

} // namespace

class TestRectHandle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constantPixelSize_data();
    void constantPixelSize();
    void selectionLimit();
    void referencePointAndHeight();
    void cameraGripsAreNoSegmentEnds();
    void snapOntoGrip();
    void dragEndSnapsAndUndoes();
    void dragWithSeveralSelectedRestoresOrtho();
    void coordinateFields_data();
    void coordinateFields();
    void gripsFollowSelection();
    void unselectedEndDragsByItsGrip();
    void undoAfterGripsWentAway();
    void blockGripType();
    void cameraGripAlwaysPaints();

private:
    void press(QPointF scenePos, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void moveTo(QPointF scenePos);
    void release(QPointF scenePos);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestRectHandle::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 400));
}

void TestRectHandle::init()
{
    m_floor = addPointerTestFloor(m_w);
}

void TestRectHandle::cleanup()
{
    m_w->undoStack->clear();
    m_w->scene()->clearSelection();
    m_w->m_list_currentSelection.clear();
    m_w->mainHdl.removeAll(m_floor);
    m_w->scene()->removeItem(m_floor);
    delete m_floor;
    m_floor = nullptr;
    m_w->selezionaTutto = false;
    m_w->modoDisegno = true;
}

void TestRectHandle::press(QPointF scenePos, Qt::KeyboardModifiers mods)
{
    viewPressAt(m_w, scenePos, mods);
}

void TestRectHandle::moveTo(QPointF scenePos)
{
    viewDragTo(m_w, scenePos);
}

void TestRectHandle::release(QPointF scenePos)
{
    viewReleaseAt(m_w, scenePos);
}

void TestRectHandle::constantPixelSize_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<qreal>("parentRotation");
    QTest::newRow("zoom 0.1") << 0.1 << 0.0;
    QTest::newRow("zoom 1") << 1.0 << 0.0;
    QTest::newRow("zoom 10") << 10.0 << 0.0;
    QTest::newRow("zoom 10, rotated parent") << 10.0 << 30.0;
}

void TestRectHandle::constantPixelSize()
{
    QFETCH(qreal, zoom);
    QFETCH(qreal, parentRotation);

    auto* seg = new CTipoSegRec(QLineF(0, 0, 1000, 0), m_floor, m_w);
    seg->setPen(QPen(Qt::NoPen));
    seg->setTransform(QTransform().rotate(parentRotation));
    seg->addHandles();
    RectHandle* h = grip(seg, 1);
    QVERIFY(h);
    h->setPos(0, 0);
    h->setSelected(true);
    QVERIFY(h->isSelected());
    // Only the square: its selection fill and pen, no red dot, no number.
    h->setBrush(QColor(0, 0, 0));
    h->setPen(QPen(Qt::NoPen));
    m_w->gPOE.informazioniContastuali = false;

    QGraphicsView* view = m_w->view();
    view->setTransform(QTransform::fromScale(zoom, zoom));
    view->centerOn(h->scenePos());
    int pixels = 0;
    const QRect box = inkBox(view, h, &pixels);
    // A rotated parent turns the square but does not change its size.
    QVERIFY2(std::abs(pixels - 64) <= 8, qPrintable(QString::number(pixels)));
    if (parentRotation == 0) {
        QCOMPARE(box.width(), 8);
        QCOMPARE(box.height(), 8);
    }

    // The hit area covers the same 64 pixels (under a rotated parent it is
    // the upright box around the turned square).
    if (parentRotation != 0)
        return;
    const QPolygonF hit = view->mapFromScene(h->mapToScene(h->shape())).toFillPolygon();
    qreal area = 0;
    for (int i = 0; i + 1 < hit.size(); ++i)
        area += hit[i].x() * hit[i + 1].y() - hit[i + 1].x() * hit[i].y();
    area = std::fabs(area) / 2;
    QVERIFY2(std::fabs(area - 64) <= 12, qPrintable(QString::number(area)));
}

void TestRectHandle::selectionLimit()
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    seg->addHandles();
    m_w->maxHandleSelezionati = 2;
    RectHandle* a = grip(seg, 0);
    RectHandle* b = grip(seg, 1);
    a->setSelected(true);
    QVERIFY(a->isSelected());
    QCOMPARE(m_w->numeroHandleSelezionati, 1);
    // The attempt that brings the count to the limit is refused.
    b->setSelected(true);
    QVERIFY(!b->isSelected());
    QCOMPARE(m_w->numeroHandleSelezionati, 2);
    a->setSelected(false);
    b->setSelected(true);
    QVERIFY(!b->isSelected());
    // From then on no grip paints until the scene's next press.
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(10, 10);
    a->paint(&painter, nullptr, nullptr);
    painter.end();
    QCOMPARE(image.pixel(10, 10), qRgb(255, 255, 255));
    m_w->maxHandleSelezionati = 1000;
}

void TestRectHandle::referencePointAndHeight()
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 50), m_floor, m_w);
    seg->setPos(10, 10);
    seg->addHandles();
    seg->setZ1(3);
    seg->setZ2(4);
    QCOMPARE(grip(seg, 0)->getParentPoint(), QPointF(10, 10));
    QCOMPARE(grip(seg, 1)->getParentPoint(), QPointF(110, 60));
    QCOMPARE(grip(seg, 0)->getZParent(), 3.0);
    grip(seg, 1)->setZParent(7);
    QCOMPARE(seg->z2(), 7.0);
    QCOMPARE(grip(seg, 0)->handlePos(1), QPointF(110, 60));
}

void TestRectHandle::cameraGripsAreNoSegmentEnds()
{
    // The camera is built on a segment, but its grips stand for no end of
    // one: they refer to no point and carry no height.
    auto* camera = new cameraItem(QLineF(0, 0, 100, 0), m_floor);
    camera->setMyDocument(m_w);
    camera->addHandles();
    camera->setZ1(3);
    camera->setZ2(4);
    for (int index : {0, 1}) {
        RectHandle* h = grip(camera, index);
        QVERIFY(h);
        QCOMPARE(h->getParentPoint(), QPointF());
        QCOMPARE(h->getZParent(), 0.0);
        h->setZParent(7);
    }
    QCOMPARE(camera->z1(), 3.0);
    QCOMPARE(camera->z2(), 4.0);
}

void TestRectHandle::snapOntoGrip()
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    seg->addHandles();
    RectHandle* h = grip(seg, 1);
    TipoSelezione kind = kNulla;
    QPointF p(102, 1);
    QVERIFY(h->findSnap(kind, QPointF(), p, 5));
    QCOMPARE(p, QPointF(100, 0));
    QCOMPARE(int(kind), int(kEstremo1));
    p = QPointF(105, 0);
    QVERIFY(!h->findSnap(kind, QPointF(), p, 5));
    m_w->gPOG.aggancioVertici = false;
    p = QPointF(101, 0);
    QVERIFY(!h->findSnap(kind, QPointF(), p, 5));
}

void TestRectHandle::dragEndSnapsAndUndoes()
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    seg->setFlag(QGraphicsItem::ItemIsSelectable);
    seg->addHandles();
    // A second segment whose end the drag snaps to.
    auto* target = new CTipoSegRec(QLineF(150, 80, 250, 80), m_floor, m_w);
    target->setFlag(QGraphicsItem::ItemIsSelectable);
    Q_UNUSED(target);
    m_w->view()->centerOn(100, 40);

    RectHandle* h = grip(seg, 1);
    h->setSelected(true);
    // The scene's move macro records the selection before the drag.
    m_w->undoStack->beginMacro(QStringLiteral("Muovi elementi"));
    m_w->undoStack->push(new MoveCommand(m_w->scene(), m_w->scene()->listSelectedItem(true, true)));
    press(QPointF(100, 0));
    QVERIFY(h->canMove());
    QCOMPARE(h->pstart, QPointF(0, 0));
    // The fields show the dragged end, measured from the fixed one.
    QCOMPARE(m_w->scene()->previousPoint(), QPointF(0, 0));
    QCOMPARE(m_w->ui->xassolute->text(), m_w->FormatCoordinate()->formatReal(100));
    QCOMPARE(m_w->ui->lunghezza->text(), m_w->FormatLunghezza()->formatReal(100));
    moveTo(QPointF(120, 30));
    moveTo(QPointF(148, 78));
    release(QPointF(148, 78));
    m_w->undoStack->endMacro();

    QVERIFY(!h->canMove());
    QCOMPARE(seg->getP1Scene(), QPointF(0, 0));
    QCOMPARE(seg->getP2Scene(), QPointF(150, 80));
    QCOMPARE(h->scenePos(), QPointF(150, 80));
    QCOMPARE(m_w->undoStack->count(), 1);

    m_w->undoStack->undo();
    QCOMPARE(seg->getP1Scene(), QPointF(0, 0));
    QCOMPARE(seg->getP2Scene(), QPointF(100, 0));
    QCOMPARE(h->scenePos(), QPointF(100, 0));
    m_w->undoStack->redo();
    QCOMPARE(seg->getP2Scene(), QPointF(150, 80));
}

namespace {

// The pointer passing by with no button held.
void hover(QGraphicsView* view, QPointF scenePos)
{
    // As a hand's move: after the press's dead time.
    if (auto* scene = qobject_cast<Scene*>(view->scene()))
        scene->m_firstClickTime = 0;
    const QPoint p = view->mapFromScene(scenePos);
    QMouseEvent ev(QEvent::MouseMove, p, view->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &ev);
}

int gripCount(QGraphicsItem* item)
{
    int n = 0;
    for (QGraphicsItem* child : item->childItems())
        n += child->type() == QGraphicsItem::UserType + TYPE_HANDLE;
    return n;
}

} // namespace

// Grips show while their element is selected, drawn with no item made;
// an item stands while it is in use, and goes after the deselection once
// it is not.
void TestRectHandle::gripsFollowSelection()
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    seg->setFlag(QGraphicsItem::ItemIsSelectable);
    QCOMPARE(gripCount(seg), 0);
    seg->setSelected(true);
    QVERIFY(ManiglieDipinte::mostrate(seg));
    QCOMPARE(gripCount(seg), 0);
    QVERIFY(seg->getIndexHandle(0) && seg->getIndexHandle(1));
    QCOMPARE(gripCount(seg), 2);
    seg->setSelected(false);
    QVERIFY(!ManiglieDipinte::mostrate(seg));
    QCoreApplication::processEvents();
    QCOMPARE(gripCount(seg), 0);
    // A selected grip stays while its element is not selected.
    seg->setSelected(true);
    seg->getIndexHandle(1)->setSelected(true);
    seg->setSelected(false);
    QCoreApplication::processEvents();
    QCOMPARE(gripCount(seg), 1);
    QVERIFY(grip(seg, 1) && grip(seg, 1)->isSelected());
    m_w->scene()->clearSelection();
    QCoreApplication::processEvents();
    QCOMPARE(gripCount(seg), 0);
}

// Pressing the end of a segment that is not selected still drags that end.
void TestRectHandle::unselectedEndDragsByItsGrip()
{
    // Selecting: while drawing, a press at an end starts the tool's element.
    m_w->modoDisegno = false;
    auto restore = qScopeGuard([this] { m_w->modoDisegno = true; });
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    seg->setFlag(QGraphicsItem::ItemIsSelectable);
    seg->setFlag(QGraphicsItem::ItemIsMovable);
    m_w->view()->centerOn(50, 0);
    QCOMPARE(gripCount(seg), 0);
    // The pointer on its end makes that end's grip, the other one is far.
    hover(m_w->view(), QPointF(100, 0));
    QCOMPARE(gripCount(seg), 1);
    QVERIFY(grip(seg, 1));
    press(QPointF(100, 0));
    moveTo(QPointF(120, 30));
    moveTo(QPointF(130, 40));
    release(QPointF(130, 40));
    QCOMPARE(seg->getP1Scene(), QPointF(0, 0));
    QCOMPARE(seg->getP2Scene(), QPointF(130, 40));
    // The pointer gone and nothing selected, the grips go.
    m_w->scene()->clearSelection();
    hover(m_w->view(), QPointF(-300, -300));
    QCoreApplication::processEvents();
    QCOMPARE(gripCount(seg), 0);
}

// A grip move stays undoable after the grips were dropped and made again.
void TestRectHandle::undoAfterGripsWentAway()
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    seg->setFlag(QGraphicsItem::ItemIsSelectable);
    m_w->view()->centerOn(100, 40);
    seg->setSelected(true);
    RectHandle* h = seg->getIndexHandle(1);
    h->setSelected(true);
    seg->setSelected(false);
    m_w->undoStack->beginMacro(QStringLiteral("Muovi elementi"));
    m_w->undoStack->push(new MoveCommand(m_w->scene(), m_w->scene()->listSelectedItem(true, true)));
    press(QPointF(100, 0));
    moveTo(QPointF(130, 40));
    release(QPointF(130, 40));
    m_w->undoStack->endMacro();
    QCOMPARE(seg->getP2Scene(), QPointF(130, 40));
    m_w->scene()->clearSelection();
    hover(m_w->view(), QPointF(-300, -300));
    QCoreApplication::processEvents();
    QCOMPARE(gripCount(seg), 0);
    m_w->undoStack->undo();
    QCOMPARE(seg->getP2Scene(), QPointF(100, 0));
    m_w->undoStack->redo();
    QCOMPARE(seg->getP2Scene(), QPointF(130, 40));
}

void TestRectHandle::dragWithSeveralSelectedRestoresOrtho()
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    seg->addHandles();
    auto* other = new CTipoSegRec(QLineF(0, 50, 100, 50), m_floor, m_w);
    other->setFlag(QGraphicsItem::ItemIsSelectable);
    other->setSelected(true);
    RectHandle* h = grip(seg, 1);
    h->setSelected(true);
    m_w->view()->centerOn(50, 25);
    m_w->gPOG.aggancioOrtogonale = true;
    press(QPointF(100, 0));
    QVERIFY(!m_w->gPOG.aggancioOrtogonale);
    moveTo(QPointF(110, 10));
    release(QPointF(110, 10));
    QVERIFY(m_w->gPOG.aggancioOrtogonale);
    // The other selected segment moved by the same step.
    QCOMPARE(other->getP1Scene(), QPointF(10, 60));
}

void TestRectHandle::coordinateFields_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<qreal>("angle");
    // Counter-clockwise on screen, y up, as the polar entry reads it back.
    QTest::newRow("up-left") << QPointF(-10, -10) << 135.0;
    QTest::newRow("down-right") << QPointF(10, 10) << 315.0;
    QTest::newRow("same point") << QPointF(0, 0) << 0.0;
}

void TestRectHandle::coordinateFields()
{
    QFETCH(QPointF, to);
    QFETCH(qreal, angle);
    m_w->scene()->setPreviousPoint(QPointF(0, 0));
    m_w->ui->dx->setText(QStringLiteral("5"));
    m_w->scene()->aggiornaCampi(to);
    QCOMPARE(m_w->ui->angolo->text(), m_w->FormatAngle()->formatReal(angle));
    QCOMPARE(m_w->ui->yassolute->text(), m_w->FormatCoordinate()->formatReal(-to.y()));
    QCOMPARE(m_w->ui->dx->text(), m_w->FormatCoordinate()->formatReal(0));
}

void TestRectHandle::blockGripType()
{
    auto* path = new QGraphicsPathItem(m_floor);
    dxfHandle h(3, QPointF(5, 5), path);
    QCOMPARE(h.type(), TYPE_HANDLEDXF);
    QVERIFY(h.type() != QGraphicsItem::UserType + TYPE_HANDLEDXF);
    QCOMPARE(h.index(), 3);
    QVERIFY(h.flags() & QGraphicsItem::ItemIgnoresTransformations);
    h.setParentItem(nullptr);
}

void TestRectHandle::cameraGripAlwaysPaints()
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    auto* ring = new cameraHandle(1, QPointF(0, 0), seg);
    QCOMPARE(ring->type(), QGraphicsItem::UserType + TYPE_CAMERAHANDLE);
    QCOMPARE(ring->rect(), QRectF(-8, -8, 16, 16));
    m_w->numeroHandleSelezionati = m_w->maxHandleSelezionati;
    QGraphicsView* view = m_w->view();
    seg->setPen(QPen(Qt::NoPen));
    for (qreal zoom : {0.5, 4.0}) {
        view->setTransform(QTransform::fromScale(zoom, zoom));
        view->centerOn(0, 0);
        const QRect box = inkBox(view, ring);
        // A ring of 12 pixels drawn with a 3-pixel pen.
        QVERIFY2(std::abs(box.width() - 15) <= 1, qPrintable(QString::number(box.width())));
    }
    m_w->numeroHandleSelezionati = 0;
}

VELTOCAD_TEST_MAIN(TestRectHandle)
#include "tst_recthandle.moc"
