// A drag of the selection with the mouse in the window is one undo step
// "Muovi elementi": Ctrl+Z puts the element back, Ctrl+Shift+Z moves it
// again, for every kind the plan draws, by its body or by a grip.
#include <QtTest>
#include <QToolButton>
#include <QUndoStack>

#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// How the element comes into the drawing.
enum Making {
    DragWithTool, // the tool's drag from a to b
    Polygon,      // a square outline with its corner at a, side b.x
    Text,         // a text at a
    Dimension,    // a two-part chain from a, b.x long
};

QToolButton* tool(MainWindow& w, const QString& name)
{
    return w.findChild<QToolButton*>(name);
}

// The single element of the active floor.
QGraphicsItem* onlyElement(MainWindow& w)
{
    QGraphicsItem* found = nullptr;
    for (QGraphicsItem* child : w.currentLayer()->childItems()) {
        if (!dynamic_cast<CTipiElementi*>(child) || !child->isVisible())
            continue;
        if (found)
            return nullptr;
        found = child;
    }
    return found;
}

// Where the element is: the middle of what it covers (the selection halo
// widens it evenly on every side).
QPointF where(QGraphicsItem* item)
{
    return item->sceneBoundingRect().center();
}

bool near(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 0.01;
}

} // namespace

class TestMoveUndo : public QObject
{
    Q_OBJECT

private slots:
    void dragIsOneUndoStep_data();
    void dragIsOneUndoStep();
};

void TestMoveUndo::dragIsOneUndoStep_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("making");
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    // Where the drag takes hold of the element.
    QTest::addColumn<QPointF>("grab");
    // How far the drag goes; a dimension line only slides across itself.
    QTest::addColumn<QPointF>("by");
    const QPointF by(60, 40);

    QTest::newRow("rectangle by its centre grip")
        << "toolButton_Rettangolo" << int(DragWithTool) << QPointF(300, 300) << QPointF(500, 420)
        << QPointF(400, 360) << by;
    QTest::newRow("rectangle by a side grip")
        << "toolButton_Rettangolo" << int(DragWithTool) << QPointF(300, 300) << QPointF(500, 420)
        << QPointF(300, 360) << by;
    QTest::newRow("rectangle by its outline")
        << "toolButton_Rettangolo" << int(DragWithTool) << QPointF(300, 300) << QPointF(500, 420)
        << QPointF(300, 330) << by;
    QTest::newRow("circle by its centre") << "toolButton_Cerchi" << int(DragWithTool) << QPointF(400, 360)
                                          << QPointF(480, 360) << QPointF(400, 360) << by;
    QTest::newRow("segment") << "toolButton_Linea" << int(DragWithTool) << QPointF(300, 300)
                             << QPointF(500, 300) << QPointF(400, 300) << by;
    QTest::newRow("wall") << "toolButton_Muri" << int(DragWithTool) << QPointF(300, 300) << QPointF(600, 300)
                          << QPointF(450, 300) << by;
    QTest::newRow("stairs by their outline") << "toolButton_Scale" << int(DragWithTool) << QPointF(300, 300)
                                             << QPointF(500, 420) << QPointF(400, 300) << by;
    QTest::newRow("polygon") << "toolButton_Poligoni" << int(Polygon) << QPointF(300, 300) << QPointF(200, 0)
                             << QPointF(400, 300) << by;
    QTest::newRow("text") << "toolButton_Testo" << int(Text) << QPointF(300, 300) << QPointF() << QPointF() << by;
    QTest::newRow("dimension") << "toolButton_Dimension" << int(Dimension) << QPointF(300, 300)
                               << QPointF(200, 0) << QPointF(350, 300) << QPointF(0, 40);
}

void TestMoveUndo::dragIsOneUndoStep()
{
    QFETCH(QString, button);
    QFETCH(int, making);
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(QPointF, grab);
    QFETCH(QPointF, by);

    MainWindow w;
    QVERIFY(showQuietWindow(w));

    tool(w, QStringLiteral("toolButton_Disegna"))->click();
    tool(w, button)->click();
    CTipoLucRec* floor = w.currentLayer();
    switch (making) {
    case DragWithTool: viewDragPath(&w, {a, (a + b) / 2, b}); break;
    case Polygon: {
        auto* polygon = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, b.x(), b.x())), floor);
        polygon->setMyDocument(&w);
        polygon->setPos(a);
        polygon->setSelectableMovable();
        break;
    }
    case Text: {
        auto* text = new CTipoTxtRec(w.defaultText(), floor);
        text->setMyDocument(&w);
        text->setPlainText(QStringLiteral("Cucina"));
        text->setPos(a);
        text->setSelectableMovable();
        text->setTextInteractionFlags(Qt::NoTextInteraction);
        grab = text->sceneBoundingRect().center();
        break;
    }
    case Dimension: {
        auto* dimension = new CTipoQuoteRec(QPolygonF({{0, 0}, {b.x() / 2, 0}, {b.x(), 0}}), floor);
        dimension->setMyDocument(&w);
        dimension->setPos(a);
        dimension->setSelectableMovable();
        break;
    }
    }
    QGraphicsItem* element = onlyElement(w);
    QVERIFY(element);
    w.undoStack->clear();

    tool(w, QStringLiteral("toolButton_Freccia"))->click();
    // A rubber band from empty paper round the element picks it.
    const QRectF around = element->sceneBoundingRect().adjusted(-40, -40, 40, 40);
    viewDragPath(&w, {around.topLeft(), around.center(), around.bottomRight()});
    QVERIFY(element->isSelected());
    QCOMPARE(w.undoStack->count(), 0);

    const QPointF before = where(element);
    viewDragPath(&w, {grab, grab + by / 2, grab + by});
    const QPointF after = where(element);
    QVERIFY2(near(after, before + by), qPrintable(QStringLiteral("moved to %1,%2").arg(after.x()).arg(after.y())));
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Muovi elementi"));

    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(element->isVisible());
    QVERIFY2(near(where(element), before),
             qPrintable(QStringLiteral("undone to %1,%2").arg(where(element).x()).arg(where(element).y())));
    QCOMPARE(w.undoStack->redoText(), QStringLiteral("Muovi elementi"));

    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(element->isVisible());
    QVERIFY2(near(where(element), after),
             qPrintable(QStringLiteral("redone to %1,%2").arg(where(element).x()).arg(where(element).y())));
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Muovi elementi"));
}

VELTOCAD_TEST_MAIN(TestMoveUndo)
#include "tst_moveundo.moc"
