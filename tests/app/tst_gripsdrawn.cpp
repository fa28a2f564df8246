// Every kind whose grips its floor draws, in the window's plan view:
// selecting the element makes no grip item and shows its grips exactly as
// their items would paint them; the pointer coming onto a grip makes that
// grip's item and hovers it; a drag of the grip reshapes the element; Ctrl+Z
// and Ctrl+Shift+Z take the drag back and again. After each step the pixels
// on screen equal a fresh full repaint of the view.
#include <cstring>
#include <functional>

#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementkinds.h"
#include "elements/manigliedipinte.h"
#include "elements/myarcgraphicitem.h"
#include "elements/recthandle.h"
#include "elements/rigagridqobject.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "controllopasso.h"
#include "gripitems.h"
#include "planscreen.h"
#include "puntivicini.h"
#include "repaintrecorder.h"
#include "rilettodalrecord.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "testwall.h"

namespace {

using Maker = std::function<QGraphicsItem*(MainWindow&, CTipoLucRec*)>;

QGraphicsItem* nuovoSegmento(MainWindow& w, CTipoLucRec* floor)
{
    auto* seg = new CTipoSegRec(QLineF(300, 300, 520, 390), floor, &w);
    seg->setSelectableMovable();
    seg->addHandles();
    seg->addLabels();
    return seg;
}

QGraphicsItem* nuovoMuro(MainWindow& w, CTipoLucRec* floor)
{
    CTipoMurRec* wall = addTestWall(floor, &w, QLineF(280, 330, 540, 400), 15);
    wall->setSelectableMovable();
    wall->addHandles();
    wall->addLabels();
    return wall;
}

QGraphicsItem* nuovoApertura(MainWindow& w, CTipoLucRec* floor)
{
    CTipoMurRec* wall = addTestWall(floor, &w, QLineF(260, 360, 560, 360), 15);
    wall->setSelectableMovable();
    wall->addHandles();
    wall->addLabels();
    CTipoAperturaRec* opening = wall->addOpeningNew(100, 90, w.defaultOpening());
    opening->addHandles();
    opening->addLabels();
    return opening;
}

QGraphicsItem* nuovoPoligono(MainWindow& w, CTipoLucRec* floor)
{
    auto* polygon = new CTipoSolSpezRec(floor, &w);
    polygon->setPolygon(QPolygonF({{0, 0}, {200, -20}, {240, 120}, {40, 160}}));
    polygon->mz = QVector<qreal>(4, 0);
    polygon->setPos(300, 280);
    polygon->createSelectionPolygon();
    polygon->setIsSimple(false);
    auto* hole = new CTipoSolSpezRec(polygon, &w);
    hole->setPolygon(QPolygonF({{80, 40}, {140, 40}, {140, 90}, {80, 90}}));
    hole->mz = QVector<qreal>(4, 0);
    hole->setIsHole(true);
    polygon->setSelectableMovable();
    polygon->addHandles();
    polygon->addLabels();
    return polygon;
}

QGraphicsItem* nuovoRettangolo(MainWindow& w, CTipoLucRec* floor)
{
    auto* rect = new CTipoRetRec(QRectF(-90, -60, 180, 120), floor);
    rect->setMyDocument(&w);
    rect->setPos(410, 350);
    rect->setSelectableMovable();
    rect->addHandles();
    rect->addLabels();
    return rect;
}

// Drawn with its tool, as the user draws one, from p to q.
template <typename Kind>
QGraphicsItem* conLoStrumento(MainWindow& w, CTipoLucRec* floor, Mode mode, QPointF p, QPointF q)
{
    w.modoDisegno = true;
    w.scene()->setMode(mode);
    viewPressAt(&w, p);
    viewDragTo(&w, (p + q) / 2);
    viewDragTo(&w, q);
    viewReleaseAt(&w, q);
    w.modoDisegno = false;
    w.scene()->setMode(kSelectObject);
    w.scene()->clearSelection();
    for (QGraphicsItem* child : floor->childItems()) {
        if (qgraphicsitem_cast<Kind*>(child))
            return child;
    }
    return nullptr;
}

QGraphicsItem* nuovoCerchio(MainWindow& w, CTipoLucRec* floor)
{
    return conLoStrumento<CTipoEllisseRec>(w, floor, kDrawCircle, QPointF(400, 360), QPointF(500, 360));
}

QGraphicsItem* nuovoArco(MainWindow& w, CTipoLucRec* floor)
{
    auto* arc = new CTipoArcoRec(floor, &w);
    arc->setRadius(110);
    arc->setAngoloIniziale(10);
    arc->setAngoloFinale(150);
    arc->rebuildPath();
    arc->setPos(400, 400);
    arc->setSelectableMovable();
    arc->addHandles();
    arc->addLabels();
    return arc;
}

QGraphicsItem* nuovoScala(MainWindow& w, CTipoLucRec* floor)
{
    return conLoStrumento<CTipoScalaRec>(w, floor, kDrawStair, QPointF(300, 320), QPointF(500, 400));
}

QGraphicsItem* nuovoQuota(MainWindow& w, CTipoLucRec* floor)
{
    auto* dimension = new CTipoQuoteRec(QPolygonF({{280, 330}, {390, 330}, {520, 330}}), floor);
    dimension->setMyDocument(&w);
    dimension->setSelectableMovable();
    dimension->addHandles();
    dimension->addLabels();
    dimension->addMarkers(dimension->marker());
    return dimension;
}

// The rectangle (300, 300, 200, 100) of segments, grouped: its corners scale
// and turn it.
QGraphicsItem* nuovoOggetto(MainWindow& w, CTipoLucRec* floor)
{
    const QRectF r(300, 300, 200, 100);
    QList<QGraphicsItem*> items;
    items << new CTipoSegRec(QLineF(r.topLeft(), r.topRight()), floor, &w)
          << new CTipoSegRec(QLineF(r.topRight(), r.bottomRight()), floor, &w)
          << new CTipoSegRec(QLineF(r.bottomRight(), r.bottomLeft()), floor, &w)
          << new CTipoSegRec(QLineF(r.bottomLeft(), r.topLeft()), floor, &w);
    return CTipoObjRec::createObjFromList(&w, items, floor, true);
}

// A wedge: no tool draws one, files and the clipboard bring it.
QGraphicsItem* nuovoSettore(MainWindow& w, CTipoLucRec* floor)
{
    auto* sector = new MyArcGraphicItem(floor);
    sector->setMyDocument(&w);
    sector->setCenter(QPointF(0, 0));
    sector->setRadius(110);
    sector->setRect(QRectF(-110, -110, 220, 220));
    sector->setAngoloIniziale(10);
    sector->setAngoloFinale(150);
    sector->setPos(400, 400);
    sector->setSelectableMovable();
    sector->addHandles();
    return sector;
}

// The element make gives, as a file gives it back: read by its kind's
// reader.
template <typename Kind>
Maker letto(Maker make)
{
    return [make](MainWindow& w, CTipoLucRec* floor) -> QGraphicsItem* {
        auto* element = qgraphicsitem_cast<Kind*>(make(w, floor));
        // The drawing's step names the element that goes.
        w.undoStack->clear();
        element = element ? rilettoDalRecord(element, floor, &w) : nullptr;
        if (element)
            element->setSelectableMovable();
        return element;
    };
}

QGraphicsItem* nuovoTesto(MainWindow& w, CTipoLucRec* floor)
{
    auto* text = new CTipoTxtRec(floor, &w);
    text->setPlainText(QStringLiteral("Maniglie disegnate"));
    text->setPos(330, 320);
    text->setSelectableMovable();
    // A text in a frame of its own shows the frame's corners.
    text->m_dimFix = true;
    text->setRectDraw(QRectF(0, 0, 160, 60));
    text->addHandles();
    return text;
}

QGraphicsItem* nuovoMesh(MainWindow& w, CTipoLucRec* floor)
{
    auto* m = new CTipoMeshRec(floor, &w, kGridMesh);
    m->m_tipoMesh = kGridMesh;
    for (int i = 0; i <= 4; ++i) {
        auto* row = new RigaGridQObject;
        for (int j = 0; j <= 5; ++j) {
            row->poly.append(QPointF(300 + j * 40 + (i % 2) * 3, 280 + i * 35));
            row->zgrid.append(i + j);
        }
        m->m_rigaGrid.append(row);
    }
    m->setSelectableMovable();
    m->aggiornaPos();
    m->createSelectionPolygon();
    m->addHandles();
    return m;
}

// The element of the kind the floor shows now: a wall's grip drag leaves
// the wall's place to another wall, which an undo gives back.
QGraphicsItem* shown(CTipoLucRec* floor, int type)
{
    for (QGraphicsItem* child : floor->childItems()) {
        const CTipiElementi* element = CTipiElementi::di(child);
        if (!child->isVisible() || !element || element->deleted())
            continue;
        if (child->type() == type)
            return child;
        for (QGraphicsItem* part : child->childItems()) {
            if (part->type() == type && part->isVisible())
                return part;
        }
    }
    return nullptr;
}

// Where the element's grip index stands in the scene.
QPointF gripPlace(QGraphicsItem* item, int index)
{
    QVector<DescrizioneManiglia> grips;
    CTipiElementi::di(item)->descriviManiglie(grips);
    for (const DescrizioneManiglia& d : qAsConst(grips)) {
        if (d.indice == index)
            return item->mapToScene(d.pos);
    }
    return QPointF(qQNaN(), qQNaN());
}

QVector<QPointF> gripPlaces(QGraphicsItem* item)
{
    QVector<DescrizioneManiglia> grips;
    CTipiElementi::di(item)->descriviManiglie(grips);
    QVector<QPointF> out;
    for (const DescrizioneManiglia& d : qAsConst(grips))
        out.append(item->mapToScene(d.pos));
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Maker)

class TestGripsDrawn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void gripsOfEveryKind_data();
    void gripsOfEveryKind();
    void readAndNeverPicked_data();
    void readAndNeverPicked();
    void manySelectedAndDroppedAtOnce();
    void itemsNearThePointerRepaintNoMore();
    void pointerAmongManySelected();
    void gripsAtZoomsAndOffsets_data();
    void gripsAtZoomsAndOffsets();

private:
    // The screen against a fresh full repaint.
    void check(const QString& step);
    void hoverAt(QPointF scenePos);
    // Ctrl+Z, then Ctrl+Shift+Z, on item's drag from before to after; item
    // becomes the element of its kind the floor shows then. What went
    // wrong, empty when nothing did. Whether the undo gives the grips
    // their places back is undone.
    QString undoAndRedo(QGraphicsItem*& item, const QVector<QPointF>& before, const QVector<QPointF>& after,
                        bool undone);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QString m_tag;
    bool m_numbers = true;
};

void TestGripsDrawn::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
    m_numbers = m_w->gPOE.informazioniContastuali;
}

void TestGripsDrawn::init()
{
    m_floor = addPointerTestFloor(m_w);
    quietDrawingWindow(*m_w);
    m_w->modoDisegno = false;
    m_w->view()->resetTransform();
    m_w->view()->centerOn(QPointF(400, 360));
}

void TestGripsDrawn::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
    m_w->gPOE.informazioniContastuali = m_numbers;
    settlePaint();
}

void TestGripsDrawn::check(const QString& step)
{
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("gripsdrawn-") + m_tag, step);
    if (!mismatch.isEmpty())
        QFAIL(qPrintable(mismatch));
}

void TestGripsDrawn::hoverAt(QPointF scenePos)
{
    m_w->scene()->m_firstClickTime = 0;
    QWidget* viewport = m_w->view()->viewport();
    const QPoint at = m_w->view()->mapFromScene(scenePos);
    QMouseEvent move(QEvent::MouseMove, at, viewport->window()->mapFromGlobal(viewport->mapToGlobal(at)),
                     viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

QString TestGripsDrawn::undoAndRedo(QGraphicsItem*& item, const QVector<QPointF>& before,
                                   const QVector<QPointF>& after, bool undone)
{
    const int type = item->type();
    QWidget* viewport = m_w->view()->viewport();
    const QString tag = QStringLiteral("gripsdrawn-") + m_tag;
    QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier);
    item = shown(m_floor, type);
    if (!item)
        return QStringLiteral("undone: no element shown");
    if (puntiVicini(gripPlaces(item), before) != undone)
        return undone ? QStringLiteral("undone: the grips are not back")
                      : QStringLiteral("undone: the grips went back");
    // Nothing is being drawn after it: the element may go for good.
    if (m_w->scene()->getSegToDraw() || m_w->scene()->getMurToDraw())
        return QStringLiteral("undone: an element is being drawn");
    settlePaint();
    QString mismatch = screenMismatch(viewport, tag, QStringLiteral("undone"));
    if (!mismatch.isEmpty())
        return mismatch;
    QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    item = shown(m_floor, type);
    if (!item)
        return QStringLiteral("redone: no element shown");
    if (!puntiVicini(gripPlaces(item), after))
        return QStringLiteral("redone: the grips are not where the drag left them");
    settlePaint();
    return screenMismatch(viewport, tag, QStringLiteral("redone"));
}

void TestGripsDrawn::gripsOfEveryKind_data()
{
    QTest::addColumn<Maker>("make");
    // Picked by a click on its middle (a door or window) rather than by
    // Ctrl+A.
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<int>("grip");
    // The drag, in pixels.
    QTest::addColumn<QPoint>("by");
    // Whether Ctrl+Z gives the grips their places back (a text's frame
    // keeps the size its grip gave it).
    QTest::addColumn<bool>("undone");
    // Made by its kind's record reader, as a file's elements are.
    QTest::addColumn<bool>("read");
    QTest::newRow("segment, its end")
        << Maker(nuovoSegmento) << false << 1 << QPoint(25, -18) << true << false;
    QTest::newRow("segment, its start")
        << Maker(nuovoSegmento) << false << 0 << QPoint(-20, 15) << true << false;
    QTest::newRow("wall, its end") << Maker(nuovoMuro) << false << 1 << QPoint(30, 10) << true << false;
    QTest::newRow("wall, a corner") << Maker(nuovoMuro) << false << 3 << QPoint(6, 8) << true << false;
    QTest::newRow("door, its end") << Maker(nuovoApertura) << true << 1 << QPoint(25, 0) << true << false;
    QTest::newRow("polygon, a vertex") << Maker(nuovoPoligono) << false << 2 << QPoint(20, 25) << true << false;
    QTest::newRow("rectangle, a corner")
        << Maker(nuovoRettangolo) << false << 7 << QPoint(30, 20) << true << false;
    QTest::newRow("rectangle, a side")
        << Maker(nuovoRettangolo) << false << 3 << QPoint(0, -25) << true << false;
    // Clear of the mark the tool leaves where the drawing ended.
    QTest::newRow("circle, a side") << Maker(nuovoCerchio) << false << 3 << QPoint(0, -30) << true << false;
    QTest::newRow("arc, its end") << Maker(nuovoArco) << false << 2 << QPoint(-20, 20) << true << false;
    QTest::newRow("stair, a corner") << Maker(nuovoScala) << false << 6 << QPoint(25, -20) << true << false;
    // Its radius follows either end, and Ctrl+Shift+Z holds Shift, which
    // keeps the radius of a dragged end.
    QTest::newRow("sector, its end") << Maker(nuovoSettore) << false << 2 << QPoint(-20, 20) << true << false;
    QTest::newRow("sector, its start") << Maker(nuovoSettore) << false << 1 << QPoint(15, 25) << true << false;
    QTest::newRow("polygon read, a vertex")
        << letto<CTipoSolSpezRec>(nuovoPoligono) << false << 2 << QPoint(20, 25) << true << true;
    QTest::newRow("rectangle read, a corner")
        << letto<CTipoRetRec>(nuovoRettangolo) << false << 7 << QPoint(30, 20) << true << true;
    QTest::newRow("circle read, a side")
        << letto<CTipoEllisseRec>(nuovoCerchio) << false << 3 << QPoint(0, -30) << true << true;
    QTest::newRow("arc read, its end")
        << letto<CTipoArcoRec>(nuovoArco) << false << 2 << QPoint(-20, 20) << true << true;
    QTest::newRow("stair read, a corner")
        << letto<CTipoScalaRec>(nuovoScala) << false << 6 << QPoint(25, -20) << true << true;
    QTest::newRow("dimension, a point") << Maker(nuovoQuota) << false << 1 << QPoint(30, 20) << true << false;
    QTest::newRow("dimension read, a point")
        << letto<CTipoQuoteRec>(nuovoQuota) << false << 1 << QPoint(30, 20) << true << true;
    QTest::newRow("text in a frame, its corner")
        << Maker(nuovoTesto) << false << 2 << QPoint(30, 20) << false << false;
    QTest::newRow("object, a corner") << Maker(nuovoOggetto) << false << 3 << QPoint(30, 20) << true << false;
    QTest::newRow("object, the corner opposite")
        << Maker(nuovoOggetto) << false << 1 << QPoint(-25, -15) << true << false;
    QTest::newRow("mesh, a point") << Maker(nuovoMesh) << false << 8 << QPoint(12, -9) << true << false;
}

void TestGripsDrawn::gripsOfEveryKind()
{
    QFETCH(Maker, make);
    QFETCH(bool, byClick);
    QFETCH(int, grip);
    QFETCH(QPoint, by);
    QFETCH(bool, undone);
    QFETCH(bool, read);
    m_tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    QGraphicsItem* item = make(*m_w, m_floor);
    QVERIFY(item);
    QVERIFY(ManiglieDipinte::delTipo(item));
    // Read, it holds none of its own.
    if (read)
        QCOMPARE(gripItems(item), 0);
    // Without the items its making may have left, as a deselection leaves
    // it.
    CTipiElementi::di(item)->removeAllHandles();
    QCOMPARE(gripItems(item), 0);
    CHECK("made");

    // The kind's palette button down, with the arrow: its elements take the
    // pointer.
    // The objects' button opens the library: they are picked with the
    // arrow alone.
    const bool library = ElementKinds::is(item, TYPE_OGGETTI);
    for (const char* name : {"toolButton_Disegna", ElementKinds::of(item)->paletteButton, "toolButton_Freccia"}) {
        if (library && std::strcmp(name, "toolButton_Freccia") != 0)
            continue;
        auto* button = m_w->findChild<QToolButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    settlePaint();
    // Picked, it shows its grips and has no items of them.
    m_w->view()->setFocus();
    if (byClick) {
        viewClickAt(m_w, (gripPlace(item, 0) + gripPlace(item, 1)) / 2);
    } else {
        QTest::keyClick(m_w->view()->viewport(), Qt::Key_A, Qt::ControlModifier);
    }
    QVERIFY(item->isSelected());
    QVERIFY(ManiglieDipinte::mostrate(item));
    QCOMPARE(gripItems(item), 0);
    CHECK("picked");
    // Pixel for pixel what its grip items paint.
    QWidget* viewport = m_w->view()->viewport();
    const QImage drawn = shownPixels(viewport);
    ManiglieDipinte::faiTutte(CTipiElementi::di(item));
    QVERIFY(gripItems(item) > 0);
    settlePaint();
    QVERIFY2(freshPixels(viewport) == drawn, "the drawn grips differ from their items");
    ManiglieDipinte::togliInutili(CTipiElementi::di(item));
    QCOMPARE(gripItems(item), 0);
    CHECK("items gone");

    // The pointer on the grip: its item, and that one only, hovered.
    const QPointF place = gripPlace(item, grip);
    hoverAt(place + m_w->view()->mapToScene(QPoint(12, 0)) - m_w->view()->mapToScene(QPoint(0, 0)));
    hoverAt(place);
    RectHandle* handle = ManiglieDipinte::manigliaDi(CTipiElementi::di(item), grip);
    QVERIFY(handle);
    // An object's group takes its grips' events: the cursor tells the grip.
    if (library)
        QVERIFY(m_w->view()->cursor() == m_w->scene()->AggEstremitaCur());
    else
        QVERIFY(handle->hover());
    QVERIFY(gripItems(item) < 4 || gripItems(item) < gripPlaces(item).size());
    CHECK("hovered");

    // Dragged: the element changes, and the view follows each step.
    const QVector<QPointF> before = gripPlaces(item);
    const int steps = m_w->undoStack->count();
    const QPoint from = m_w->view()->mapFromScene(place);
    viewPressAt(m_w, place);
    viewDragTo(m_w, m_w->view()->mapToScene(from + by / 2));
    CHECK("dragging");
    viewDragTo(m_w, m_w->view()->mapToScene(from + by));
    viewReleaseAt(m_w, m_w->view()->mapToScene(from + by));
    const int type = item->type();
    item = shown(m_floor, type);
    QVERIFY(item);
    const QVector<QPointF> after = gripPlaces(item);
    QVERIFY(!puntiVicini(before, after));
    QVERIFY(m_w->undoStack->count() > steps);
    CHECK("released");

    // Back and again.
    const QString fault = undoAndRedo(item, before, after, undone);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // Let go, the pointer away, its grips and their items go.
    hoverAt(QPointF(40, 40));
    m_w->scene()->clearSelection();
    settlePaint();
    QCOMPARE(gripItems(item), 0);
    CHECK("let go");
}

void TestGripsDrawn::readAndNeverPicked_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<int>("grip");
    QTest::addColumn<QPoint>("by");
    // Whether the pointer on the grip shows it and a drag there takes it:
    // a sector's reader gives it its grip items, the others' none.
    QTest::addColumn<bool>("taken");
    QTest::newRow("sector, its end") << letto<MyArcGraphicItem>(nuovoSettore) << 2 << QPoint(-20, 20) << true;
    QTest::newRow("sector, its start")
        << letto<MyArcGraphicItem>(nuovoSettore) << 1 << QPoint(15, 25) << true;
    QTest::newRow("polygon, a vertex")
        << letto<CTipoSolSpezRec>(nuovoPoligono) << 2 << QPoint(20, 25) << false;
    QTest::newRow("rectangle, a corner")
        << letto<CTipoRetRec>(nuovoRettangolo) << 7 << QPoint(30, 20) << false;
    QTest::newRow("arc, its end") << letto<CTipoArcoRec>(nuovoArco) << 2 << QPoint(-20, 20) << false;
    QTest::newRow("stair, a corner") << letto<CTipoScalaRec>(nuovoScala) << 6 << QPoint(25, -20) << false;
    QTest::newRow("circle, a side") << letto<CTipoEllisseRec>(nuovoCerchio) << 3 << QPoint(0, -30) << false;
}

// An element as a file gives it, never picked: the pointer on its grip and
// a drag from there do what they did when it was read. Where its reader
// gave it no grip item, the pointer shows none and a press takes the
// element itself, whose drag moves it whole or not at all.
void TestGripsDrawn::readAndNeverPicked()
{
    QFETCH(Maker, make);
    QFETCH(int, grip);
    QFETCH(QPoint, by);
    QFETCH(bool, taken);
    m_tag = QStringLiteral("unpicked_")
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    QGraphicsItem* item = make(*m_w, m_floor);
    QVERIFY(item);
    QVERIFY(!item->isSelected());
    CHECK("made");
    QTest::mouseClick(m_w->findChild<QToolButton*>(QStringLiteral("toolButton_Freccia")), Qt::LeftButton);

    const QPointF place = gripPlace(item, grip);
    hoverAt(place + m_w->view()->mapToScene(QPoint(12, 0)) - m_w->view()->mapToScene(QPoint(0, 0)));
    hoverAt(place);
    QVERIFY(!item->isSelected());
    RectHandle* handle = nullptr;
    for (QGraphicsItem* child : item->childItems()) {
        if (child->type() == RectHandle::Type && static_cast<RectHandle*>(child)->index() == grip)
            handle = static_cast<RectHandle*>(child);
    }
    QCOMPARE(handle && handle->hover(), taken);
    if (!taken)
        QCOMPARE(gripItems(item), 0);
    CHECK("hovered");

    const QVector<QPointF> before = gripPlaces(item);
    const int steps = m_w->undoStack->count();
    const QPoint from = m_w->view()->mapFromScene(place);
    const QPointF to = m_w->view()->mapToScene(from + by);
    viewPressAt(m_w, place);
    viewDragTo(m_w, m_w->view()->mapToScene(from + by / 2));
    CHECK("dragging");
    viewDragTo(m_w, to);
    viewReleaseAt(m_w, to);
    const int type = item->type();
    item = shown(m_floor, type);
    QVERIFY(item);
    const QVector<QPointF> after = gripPlaces(item);
    QCOMPARE(after.size(), before.size());
    bool whole = true;
    for (int i = 0; i < before.size(); ++i)
        whole = whole && QLineF(after.at(i) - before.at(i), after.at(0) - before.at(0)).length() < 1e-6;
    QCOMPARE(whole, !taken);
    if (taken)
        QCOMPARE(m_w->undoStack->count(), steps + 1);
    CHECK("released");
    if (m_w->undoStack->count() == steps) {
        hoverAt(QPointF(40, 40));
        CHECK("let go");
        return;
    }
    const QString fault = undoAndRedo(item, before, after, true);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    hoverAt(QPointF(40, 40));
    CHECK("let go");
}

// Hundreds of elements whose grips reach past their boxes, piled up,
// selected and let go with the keys: their grips show and go everywhere at once, as a fresh
// repaint has them, however the view gathers what to repaint.
void TestGripsDrawn::manySelectedAndDroppedAtOnce()
{
    m_tag = QStringLiteral("many");
    // Piled up, as a whole floor is at a far zoom.
    for (int i = 0; i < 400; ++i) {
        const QPointF at(300 + 3 * (i % 20), 300 + 3 * (i / 20));
        auto* rect = new CTipoRetRec(QRectF(0, 0, 18, 12), m_floor);
        rect->setMyDocument(m_w);
        rect->setPos(at);
        rect->setSelectableMovable();
    }
    m_w->view()->centerOn(QPointF(400, 360));
    QTest::mouseClick(m_w->findChild<QToolButton*>(QStringLiteral("toolButton_Freccia")), Qt::LeftButton);
    CHECK("made");
    m_w->view()->setFocus();
    QTest::keyClick(m_w->view()->viewport(), Qt::Key_A, Qt::ControlModifier);
    int shown = 0;
    for (QGraphicsItem* child : m_floor->childItems())
        shown += ManiglieDipinte::mostrate(child) ? 1 : 0;
    QCOMPARE(shown, 400);
    CHECK("all selected");
    QTest::keyClick(m_w->view()->viewport(), Qt::Key_Escape);
    QVERIFY(m_w->scene()->selectedItems().isEmpty());
    CHECK("all dropped");
}

// The pointer comes near a selected segment's grip, not on it: an item of the
// grip is made over its drawing, which paints it alike, and goes when the
// pointer leaves. Neither repaints past the grip's square: at a whole
// floor's zoom hundreds are made at each move, and their numbers' areas
// joined into most of the view.
void TestGripsDrawn::itemsNearThePointerRepaintNoMore()
{
    m_tag = QStringLiteral("near");
    m_w->gPOE.informazioniContastuali = true;
    QGraphicsItem* item = nuovoSegmento(*m_w, m_floor);
    CTipiElementi::di(item)->removeAllHandles();
    QTest::mouseClick(m_w->findChild<QToolButton*>(QStringLiteral("toolButton_Freccia")), Qt::LeftButton);
    m_w->view()->setFocus();
    QTest::keyClick(m_w->view()->viewport(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(ManiglieDipinte::mostrate(item));
    CHECK("picked");
    QWidget* viewport = m_w->view()->viewport();
    const QPointF place = gripPlace(item, 1);
    const QPoint onScreen = m_w->view()->mapFromScene(place);
    // Beside the square, where the grip's number is written.
    const QPoint number = onScreen + QPoint(25, 0);
    const auto sceneAt = [&](QPoint pixels) { return m_w->view()->mapToScene(onScreen + pixels); };
    {
        RepaintRecorder regions(viewport);
        hoverAt(sceneAt(QPoint(0, -5)));
        settlePaint();
        QVERIFY(gripItems(item) > 0);
        QVERIFY(!regions.region().contains(number));
    }
    CHECK("near");
    {
        RepaintRecorder regions(viewport);
        hoverAt(sceneAt(QPoint(0, -60)));
        settlePaint();
        QCOMPARE(gripItems(item), 0);
        QVERIFY(!regions.region().contains(number));
    }
    CHECK("left");
}

// Among many selected elements piled up, as a whole floor is at a far zoom:
// at each move of the pointer grip items are made and others go, and the
// view stays what a full repaint gives.
void TestGripsDrawn::pointerAmongManySelected()
{
    m_tag = QStringLiteral("among");
    QTest::mouseClick(m_w->findChild<QToolButton*>(QStringLiteral("toolButton_Freccia")), Qt::LeftButton);
    for (int i = 0; i < 200; ++i) {
        auto* rect = new CTipoRetRec(QRectF(0, 0, 18, 12), m_floor);
        rect->setMyDocument(m_w);
        rect->setPos(560 + 3 * (i % 20), 420 + 3 * (i / 20));
        rect->setSelectableMovable();
    }
    CHECK("made");
    m_w->view()->setFocus();
    QTest::keyClick(m_w->view()->viewport(), Qt::Key_A, Qt::ControlModifier);
    CHECK("picked");
    for (int step = 0; step < 6; ++step) {
        hoverAt(QPointF(565 + 9 * step, 424 + 5 * step));
        CHECK(QStringLiteral("among them %1").arg(step));
    }
    QTest::keyClick(m_w->view()->viewport(), Qt::Key_Escape);
    CHECK("dropped");
}

void TestGripsDrawn::gripsAtZoomsAndOffsets_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<qreal>("zoom");
    // Where the element is moved to, a fraction of a unit: its grips fall
    // between pixels.
    QTest::addColumn<QPointF>("by");
    QTest::addColumn<qreal>("rotation");
    // Whether its first grip is brought to that place of the view: grips
    // that stand over its edge.
    QTest::addColumn<QPoint>("toCorner");
    // Whether the grips write their numbers.
    QTest::addColumn<bool>("numbers");
    const QPoint middle(-1, -1);
    QTest::newRow("mesh") << Maker(nuovoMesh) << 1.0 << QPointF(0, 0) << 0.0 << middle << true;
    QTest::newRow("mesh, zoomed in, between pixels")
        << Maker(nuovoMesh) << 1.9 << QPointF(0.37, 0.61) << 0.0 << middle << true;
    QTest::newRow("mesh, zoomed out, half pixels")
        << Maker(nuovoMesh) << 0.73 << QPointF(0.5, 0.25) << 0.0 << middle << false;
    QTest::newRow("mesh, at the view's corner") << Maker(nuovoMesh) << 1.3 << QPointF(0.21, 0.83) << 0.0
                                                << QPoint(2, 3) << true;
    QTest::newRow("mesh, past the view's corner")
        << Maker(nuovoMesh) << 3.3 << QPointF(0.11, 0.47) << 0.0 << QPoint(-3, -2) << false;
    QTest::newRow("segment, numbered") << Maker(nuovoSegmento) << 1.7 << QPointF(0.29, 0.5) << 0.0 << middle << true;
    QTest::newRow("segment, unnumbered")
        << Maker(nuovoSegmento) << 1.7 << QPointF(0.29, 0.5) << 0.0 << middle << false;
    QTest::newRow("polygon with a hole") << Maker(nuovoPoligono) << 0.61 << QPointF(0.7, 0.13) << 0.0 << middle
                                         << false;
    QTest::newRow("rectangle") << Maker(nuovoRettangolo) << 2.3 << QPointF(0.45, 0.55) << 0.0 << middle << false;
    QTest::newRow("rectangle, turned") << Maker(nuovoRettangolo) << 1.4 << QPointF(0.3, 0.3) << 30.0 << middle
                                       << false;
    QTest::newRow("wall") << Maker(nuovoMuro) << 1.15 << QPointF(0.66, 0.4) << 0.0 << middle << false;
    QTest::newRow("dimension") << Maker(nuovoQuota) << 0.9 << QPointF(0.125, 0.875) << 0.0 << middle << false;
}

// Selected at any zoom and place, an element's grips as its floor draws them
// are those its grip items paint, pixel for pixel, and the screen a fresh
// repaint.
void TestGripsDrawn::gripsAtZoomsAndOffsets()
{
    QFETCH(Maker, make);
    QFETCH(qreal, zoom);
    QFETCH(QPointF, by);
    QFETCH(qreal, rotation);
    QFETCH(QPoint, toCorner);
    QFETCH(bool, numbers);
    m_tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    m_w->gPOE.informazioniContastuali = numbers;
    QGraphicsItem* item = make(*m_w, m_floor);
    QVERIFY(ManiglieDipinte::delTipo(item));
    CTipiElementi::di(item)->removeAllHandles();
    item->moveBy(by.x(), by.y());
    if (rotation != 0)
        item->setRotation(rotation);
    auto* view = m_w->view();
    view->setScala(zoom);
    if (toCorner == QPoint(-1, -1)) {
        view->centerOn(item->sceneBoundingRect().center());
    } else {
        // The first grip at toCorner of the viewport.
        const QPointF first = gripPlace(item, 0);
        const QSizeF half(view->viewport()->width() / 2.0, view->viewport()->height() / 2.0);
        view->centerOn(first + QPointF(half.width() - toCorner.x(), half.height() - toCorner.y()) / zoom);
    }
    CHECK("made");
    item->setSelected(true);
    QVERIFY(ManiglieDipinte::mostrate(item));
    QCOMPARE(gripItems(item), 0);
    CHECK("selected");
    QWidget* viewport = view->viewport();
    const QImage drawn = shownPixels(viewport);
    ManiglieDipinte::faiTutte(CTipiElementi::di(item));
    QVERIFY(gripItems(item) > 0);
    settlePaint();
    const bool same = freshPixels(viewport) == drawn;
    ManiglieDipinte::togliInutili(CTipiElementi::di(item));
    QVERIFY2(same, "the drawn grips differ from their items");
    CHECK("items gone");
}

QTEST_MAIN(TestGripsDrawn)
#include "tst_gripsdrawn.moc"
