// Keys on the sheet: the arrows nudge the selection by the chosen step or
// shift it parallel to itself in place, Delete and Backspace delete it, letters
// switch the drawing state, the markers and the grid; each edit is one undo
// step that marks the document modified.
#include <algorithm>

#include <QKeyEvent>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/mymarkergraphicitem.h"
#include "scene/scene.h"
#include "messagerecord.h"
#include "outlinechecks.h"
#include "scenemouse.h"
#include "testfloor.h"

namespace {

bool key(Scene* scene, int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent ev(QEvent::KeyPress, k, mods);
    ev.setAccepted(false);
    QApplication::sendEvent(scene, &ev);
    return ev.isAccepted();
}

bool near(QLineF a, QLineF b)
{
    return QLineF(a.p1(), b.p1()).length() < 1e-6 && QLineF(a.p2(), b.p2()).length() < 1e-6;
}

QList<CTipoSegRec*> segmentsOf(CTipoLucRec* floor)
{
    QList<CTipoSegRec*> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child);
        if (seg && !seg->deleted() && seg->isVisible())
            out.append(seg);
    }
    return out;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nudge_data();
    void nudge();
    void offset_data();
    void offset();
    void polygonOffset_data();
    void polygonOffset();
    void arrowsWithoutSelection();
    void lockedStays();
    void deleteKeys_data();
    void deleteKeys();
    void editedTextKeepsKeys();
    void letters();

private:
    CTipoSegRec* selectedSegment(QLineF line);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

void TestKeyboard::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    quietDrawingWindow(*m_w);
    m_w->modoDisegno = false;
    m_w->gPOF.passoFreccia = 1;
    m_w->gPOG.grigliaPassoX = 10;
    m_w->scene()->m_editingText = false;
}

void TestKeyboard::cleanup()
{
    m_w->scene()->m_editingText = false;
    m_fixture.end();
}

CTipoSegRec* TestKeyboard::selectedSegment(QLineF line)
{
    auto* seg = new CTipoSegRec(line, m_floor, m_w);
    seg->setSelectableMovable();
    m_w->selezionaTutto = true;
    seg->selectItem();
    m_w->selezionaTutto = false;
    m_w->m_list_currentSelection = m_w->scene()->listSelectedItem(true, false);
    m_w->m_statoSelezione = kSegmento;
    m_w->undoStack->clear();
    m_w->setWindowModified(false);
    return seg;
}

void TestKeyboard::nudge_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QPointF>("offset");
    // Arrow step 1 cm, grid step 10 cm.
    const int alt = Qt::AltModifier, ctrl = Qt::ControlModifier, meta = Qt::MetaModifier;
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << QPointF(1, 0);
    QTest::newRow("alt grid step") << int(Qt::Key_Right) << alt << QPointF(10, 0);
    QTest::newRow("control x10") << int(Qt::Key_Right) << ctrl << QPointF(10, 0);
    QTest::newRow("alt control") << int(Qt::Key_Right) << (alt | ctrl) << QPointF(100, 0);
    QTest::newRow("meta x100") << int(Qt::Key_Right) << meta << QPointF(100, 0);
    QTest::newRow("alt meta") << int(Qt::Key_Right) << (alt | meta) << QPointF(1000, 0);
    QTest::newRow("meta control") << int(Qt::Key_Right) << (meta | ctrl) << QPointF(5, 0);
    QTest::newRow("alt meta control") << int(Qt::Key_Right) << (alt | meta | ctrl) << QPointF(5, 0);
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << QPointF(-1, 0);
    // Scene y grows downwards: Up is up on the screen.
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << QPointF(0, -1);
    QTest::newRow("down control") << int(Qt::Key_Down) << ctrl << QPointF(0, 10);
}

void TestKeyboard::nudge()
{
    QFETCH(int, k);
    QFETCH(int, mods);
    QFETCH(QPointF, offset);
    const QLineF before(20, 30, 120, 30);
    CTipoSegRec* seg = selectedSegment(before);
    Scene* scene = m_w->scene();

    QVERIFY(key(scene, k, Qt::KeyboardModifiers(mods)));
    QVERIFY2(
        near(seg->getLineaScene(), before.translated(offset)),
        qPrintable(QStringLiteral("%1,%2").arg(seg->getLineaScene().x1()).arg(seg->getLineaScene().y1())));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Traslazione"));
    QVERIFY(m_w->isWindowModified());
    QVERIFY(seg->isSelected());
    QVERIFY(!m_w->selezionaTutto);

    m_w->undoStack->undo();
    QVERIFY(near(seg->getLineaScene(), before));
    m_w->undoStack->redo();
    QVERIFY(near(seg->getLineaScene(), before.translated(offset)));
}

void TestKeyboard::offset_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QLineF>("copy");
    // Along the segment for Left and Right, across it (up on the screen for
    // a positive step) for Up and Down; the step is 10 with Control.
    QTest::newRow("shift right") << int(Qt::Key_Right) << QLineF(30, 30, 130, 30);
    QTest::newRow("shift left") << int(Qt::Key_Left) << QLineF(10, 30, 110, 30);
    QTest::newRow("shift up") << int(Qt::Key_Up) << QLineF(20, 20, 120, 20);
    QTest::newRow("shift down") << int(Qt::Key_Down) << QLineF(20, 40, 120, 40);
}

void TestKeyboard::offset()
{
    QFETCH(int, k);
    QFETCH(QLineF, copy);
    const QLineF line(20, 30, 120, 30);
    CTipoSegRec* seg = selectedSegment(line);

    QVERIFY(key(m_w->scene(), k, Qt::ShiftModifier | Qt::ControlModifier));
    // The segment gives way to its shifted clone.
    const QList<CTipoSegRec*> segments = segmentsOf(m_floor);
    QCOMPARE(segments.size(), 1);
    CTipoSegRec* made = segments.first();
    QVERIFY(made != seg);
    QVERIFY(seg->deleted());
    QVERIFY(near(seg->getLineaScene(), line));
    QVERIFY2(near(made->getLineaScene(), copy), qPrintable(QStringLiteral("%1,%2 %3,%4")
                                                               .arg(made->getLineaScene().x1())
                                                               .arg(made->getLineaScene().y1())
                                                               .arg(made->getLineaScene().x2())
                                                               .arg(made->getLineaScene().y2())));
    QVERIFY(made->isSelected());
    QVERIFY(!seg->isSelected());
    QStringList texts;
    for (int i = 0; i < m_w->undoStack->count(); ++i)
        texts << m_w->undoStack->text(i);
    QVERIFY2(m_w->undoStack->count() == 1, qPrintable(texts.join('|')));
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Duplicazione parallelo"));
    QVERIFY(m_w->isWindowModified());

    m_w->undoStack->undo();
    QCOMPARE(segmentsOf(m_floor), QList<CTipoSegRec*>({seg}));
}

// The parallel copy of a polygon is its true offset: a notch it grows
// over closes, a bar it shrinks away splits it, a shape it shrinks away
// gives no copy and the user is told.
void TestKeyboard::polygonOffset_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QPolygonF>("shape");
    QTest::addColumn<QVector<qreal>>("areas");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QString>("message");
    auto P = [](std::initializer_list<QPointF> points) { return QPolygonF(QVector<QPointF>(points)); };
    const QPolygonF notched = P({QPointF(0, 0), QPointF(50, 0), QPointF(50, 60), QPointF(62, 60),
                                 QPointF(62, 0), QPointF(112, 0), QPointF(112, 100), QPointF(0, 100)});
    const QPolygonF dumbbell = P({QPointF(0, 0), QPointF(100, 0), QPointF(100, 42), QPointF(150, 42),
                                  QPointF(150, 0), QPointF(250, 0), QPointF(250, 100), QPointF(150, 100),
                                  QPointF(150, 58), QPointF(100, 58), QPointF(100, 100), QPointF(0, 100)});
    const QPolygonF small = P({QPointF(0, 0), QPointF(16, 0), QPointF(16, 16), QPointF(0, 16)});
    QTest::newRow("grown over its notch")
        << int(Qt::Key_Up) << notched << QVector<qreal>{132 * 120} << QRectF(-10, -10, 132, 120) << QString();
    QTest::newRow("shrunk in two") << int(Qt::Key_Down) << dumbbell << QVector<qreal>{6400, 6400}
                                   << QRectF(10, 10, 230, 80) << QString();
    QTest::newRow("shrunk away") << int(Qt::Key_Down) << small << QVector<qreal>{} << QRectF()
                                 << QStringLiteral("Ridotto di tanto, il poligono non avrebbe più superficie: "
                                                   "resta com'era.");
}

void TestKeyboard::polygonOffset()
{
    QFETCH(int, k);
    QFETCH(QPolygonF, shape);
    QFETCH(QVector<qreal>, areas);
    QFETCH(QRectF, box);
    QFETCH(QString, message);
    auto* original = new CTipoSolSpezRec(m_floor, m_w);
    original->setPolygon(shape);
    original->mz = QVector<qreal>(shape.size(), 0);
    original->setSelectableMovable();
    m_w->selezionaTutto = true;
    original->selectItem();
    m_w->selezionaTutto = false;
    m_w->m_list_currentSelection = m_w->scene()->listSelectedItem(true, false);
    m_w->m_statoSelezione = kSolspez;
    m_w->undoStack->clear();

    MessageRecord record;
    key(m_w->scene(), k, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(record.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QList<CTipoSolSpezRec*> copies;
    const QList<QGraphicsItem*> children = m_floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(child);
        if (p && p != original && !p->deleted() && p->isVisible())
            copies.append(p);
    }
    QCOMPARE(original->getScenePolygon(), shape);
    if (areas.isEmpty()) {
        // Refused: the polygon stands as it was.
        QCOMPARE(copies.size() + int(!original->deleted()), 1);
        for (CTipoSolSpezRec* p : qAsConst(copies))
            QCOMPARE(p->getScenePolygon(), shape);
        return;
    }
    QVERIFY(original->deleted());
    // A shape the offset takes apart gives one polygon a piece.
    QCOMPARE(copies.size(), areas.size());
    QVector<QPolygonF> outlines;
    for (CTipoSolSpezRec* copy : qAsConst(copies)) {
        QCOMPARE(copy->getListPolygon(true).size(), 1);
        outlines += copy->getListPolygon(true);
    }
    std::sort(outlines.begin(), outlines.end(),
              [](const QPolygonF& a, const QPolygonF& b) { return a.boundingRect().x() < b.boundingRect().x(); });
    QRectF got;
    for (int i = 0; i < outlines.size(); ++i) {
        QVERIFY(isSimpleOutline(outlines.at(i)));
        QVERIFY(std::fabs(signedArea(outlines.at(i)) - areas.at(i)) < 1e-2);
        got = got.isNull() ? outlines.at(i).boundingRect() : got.united(outlines.at(i).boundingRect());
    }
    QVERIFY(std::fabs(got.x() - box.x()) < 1e-3 && std::fabs(got.y() - box.y()) < 1e-3);
    QVERIFY(std::fabs(got.width() - box.width()) < 1e-3 && std::fabs(got.height() - box.height()) < 1e-3);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Duplicazione parallelo"));
    m_w->undoStack->undo();
    for (CTipoSolSpezRec* copy : qAsConst(copies))
        QVERIFY(copy->deleted());
}

void TestKeyboard::arrowsWithoutSelection()
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 50, 0), m_floor, m_w);
    seg->setSelectableMovable();
    m_w->m_list_currentSelection.clear();
    m_w->m_statoSelezione = kNessuna;
    m_w->undoStack->clear();
    for (int k : {Qt::Key_Right, Qt::Key_Up}) {
        QVERIFY(!key(m_w->scene(), k));
        QVERIFY(!key(m_w->scene(), k, Qt::ShiftModifier));
    }
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(segmentsOf(m_floor).size(), 1);
    QVERIFY(near(seg->getLineaScene(), QLineF(0, 0, 50, 0)));
}

void TestKeyboard::lockedStays()
{
    CTipoSegRec* seg = selectedSegment(QLineF(0, 0, 50, 0));
    seg->setBloccato(true);
    key(m_w->scene(), Qt::Key_Right);
    key(m_w->scene(), Qt::Key_Up, Qt::ShiftModifier);
    QVERIFY(near(seg->getLineaScene(), QLineF(0, 0, 50, 0)));
    QCOMPARE(segmentsOf(m_floor).size(), 1);
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!m_w->isWindowModified());
}

void TestKeyboard::deleteKeys_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("delete") << int(Qt::Key_Delete);
    QTest::newRow("cancel") << int(Qt::Key_Cancel);
    QTest::newRow("backspace") << int(Qt::Key_Backspace);
}

void TestKeyboard::deleteKeys()
{
    QFETCH(int, k);
    CTipoSegRec* seg = selectedSegment(QLineF(0, 0, 50, 0));
    QVERIFY(key(m_w->scene(), k));
    QVERIFY(seg->deleted());
    QVERIFY(!seg->isVisible());
    QCOMPARE(m_w->undoStack->count(), 1);
    QVERIFY(m_w->isWindowModified());
    m_w->undoStack->undo();
    QVERIFY(!seg->deleted());
    QVERIFY(seg->isVisible());
}

void TestKeyboard::editedTextKeepsKeys()
{
    CTipoSegRec* seg = selectedSegment(QLineF(0, 0, 50, 0));
    Scene* scene = m_w->scene();
    scene->m_editingText = true;
    key(scene, Qt::Key_Delete);
    key(scene, Qt::Key_Right);
    key(scene, Qt::Key_S);
    QVERIFY(!seg->deleted());
    QVERIFY(near(seg->getLineaScene(), QLineF(0, 0, 50, 0)));
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!m_w->modoDisegno);
}

void TestKeyboard::letters()
{
    Scene* scene = m_w->scene();
    m_w->modoDisegno = true;
    QVERIFY(key(scene, Qt::Key_S));
    QVERIFY(!m_w->modoDisegno);
    QVERIFY(key(scene, Qt::Key_D));
    QVERIFY(m_w->modoDisegno);

    const bool shown = m_w->gPOF.posizioneAttualeVisibile;
    QVERIFY(key(scene, Qt::Key_W));
    QCOMPARE(m_w->gPOF.posizioneAttualeVisibile, !shown);
    QCOMPARE(m_w->puntoOrigine()->isVisible(), !shown);
    QVERIFY(key(scene, Qt::Key_W));
    QCOMPARE(m_w->gPOF.posizioneAttualeVisibile, shown);

    // Alt+G shows or hides the grid, leaving grid snapping alone.
    const bool grid = m_w->gPOG.grigliaVisibile;
    const bool snap = m_w->gPOG.grigliaAttiva;
    QVERIFY(key(scene, Qt::Key_G, Qt::AltModifier));
    QCOMPARE(m_w->gPOG.grigliaVisibile, !grid);
    QCOMPARE(m_w->gPOG.grigliaAttiva, snap);

    QVERIFY(key(scene, Qt::Key_Shift, Qt::ShiftModifier));
    QVERIFY(scene->m_shiftPressed);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(scene, &up);
    QVERIFY(!scene->m_shiftPressed);

    // Consumed without effect; T without Alt is not the scene's.
    QVERIFY(key(scene, Qt::Key_K));
    QVERIFY(key(scene, Qt::Key_L));
    QVERIFY(!key(scene, Qt::Key_T));
    QCOMPARE(m_w->undoStack->count(), 0);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
