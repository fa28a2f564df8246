// "Seleziona piano attivo" selects every kind, whichever kind the selection
// filter takes; a drag of a selected element's grip then does what it does
// when the filter takes that element's kind: the same step with the same
// name, leaving the element the same. Ctrl+Z puts every element back as it
// was before the drag, Ctrl+Shift+Z as dragged, and after each step the
// view shows what a fresh full repaint shows.
#include <map>

#include <QtTest>
#include <QToolButton>
#include <QUndoStack>

#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/elementkinds.h"
#include "mainwindow.h"
#include "planscreen.h"
#include "scene/geometrysnapshot.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"
#include "undorecord.h"

namespace {

QToolButton* tool(MainWindow& w, const QString& name)
{
    return w.findChild<QToolButton*>(name);
}

// A segment, a rectangle from (200, 400) to (290, 460) and an object round
// a segment from (180, 300) to (260, 320), all drawn in the window; the
// selection filter then on the kind of the button filter.
void draw(MainWindow& w, const QString& filter)
{
    tool(w, QStringLiteral("toolButton_Disegna"))->click();
    tool(w, QStringLiteral("toolButton_Linea"))->click();
    viewDragPath(&w, {QPointF(300, 300), QPointF(330, 315), QPointF(360, 330)});
    viewDragPath(&w, {QPointF(180, 300), QPointF(220, 310), QPointF(260, 320)});
    tool(w, QStringLiteral("toolButton_Freccia"))->click();
    viewClickAt(&w, QPointF(220, 310));
    QTest::keyClick(w.view()->viewport(), Qt::Key_8, Qt::ControlModifier);
    tool(w, QStringLiteral("toolButton_Disegna"))->click();
    tool(w, QStringLiteral("toolButton_Rettangolo"))->click();
    viewDragPath(&w, {QPointF(200, 400), QPointF(250, 430), QPointF(290, 460)});
    tool(w, QStringLiteral("toolButton_Freccia"))->click();
    tool(w, filter)->click();
}

QGraphicsItem* onlyOf(MainWindow& w, int kind)
{
    QGraphicsItem* found = nullptr;
    for (QGraphicsItem* child : w.currentLayer()->childItems()) {
        if (ElementKinds::is(child, kind) && child->isVisible())
            found = found ? nullptr : child;
    }
    return found;
}

// Every element as a file holds it.
std::map<QGraphicsItem*, QByteArray> shapes(MainWindow& w)
{
    std::map<QGraphicsItem*, QByteArray> out;
    for (QGraphicsItem* child : w.currentLayer()->childItems()) {
        if (dynamic_cast<CTipiElementi*>(child) && child->isVisible())
            out.emplace(child, elementRecord(child));
    }
    return out;
}

// What the drag leaves.
struct Drag
{
    int steps = 0;
    QString label;
    QByteArray element; // the grabbed element's record
};

// Ctrl+A and a drag from grab by (40, 30) with mods held; the shapes just
// before the drag, when asked.
Drag dragAll(MainWindow& w, int kind, QPointF grab, Qt::KeyboardModifiers mods,
             std::map<QGraphicsItem*, QByteArray>* before = nullptr)
{
    QWidget* viewport = w.view()->viewport();
    w.undoStack->clear();
    settlePaint();
    QTest::keyClick(viewport, Qt::Key_A, Qt::ControlModifier);
    settlePaint();
    if (before)
        *before = shapes(w);
    viewMoveTo(&w, grab);
    viewPressAt(&w, grab, mods);
    viewDragTo(&w, grab + QPointF(20, 15));
    viewDragTo(&w, grab + QPointF(40, 30));
    viewReleaseAt(&w, grab + QPointF(40, 30));
    settlePaint();
    Drag out;
    out.steps = w.undoStack->count();
    out.label = w.undoStack->undoText();
    if (QGraphicsItem* item = onlyOf(w, kind))
        out.element = elementRecord(item);
    return out;
}

} // namespace

class TestSelectAllGrips : public QObject
{
    Q_OBJECT

private slots:
    void gripDragAsWithItsKind_data();
    void gripDragAsWithItsKind();
};

void TestSelectAllGrips::gripDragAsWithItsKind_data()
{
    QTest::addColumn<int>("kind");
    // The button of that kind, which puts the filter on it.
    QTest::addColumn<QString>("own");
    QTest::addColumn<QPointF>("grab");
    QTest::addColumn<int>("mods");
    // The filter, in the window dragged, on the element's kind too.
    QTest::addColumn<bool>("ownFilter");
    const QString rect = QStringLiteral("toolButton_Rettangolo");
    const QString object = QStringLiteral("toolButton_Oggetti");
    for (const bool ownFilter : {false, true}) {
        const char* filter = ownFilter ? "filter on its kind" : "filter on segments";
        const auto row = [filter](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(filter))));
        };
        row("rectangle, right side") << TYPE_RECT << rect << QPointF(290, 430) << 0 << ownFilter;
        row("rectangle, top side") << TYPE_RECT << rect << QPointF(245, 400) << 0 << ownFilter;
        row("rectangle, corner") << TYPE_RECT << rect << QPointF(290, 460) << 0 << ownFilter;
        row("rectangle, centre") << TYPE_RECT << rect << QPointF(245, 430) << 0 << ownFilter;
        row("object, corner: scaled") << TYPE_OGGETTI << object << QPointF(260, 320) << 0 << ownFilter;
        row("object, corner with Control: turned")
            << TYPE_OGGETTI << object << QPointF(260, 320) << int(Qt::ControlModifier) << ownFilter;
        row("object, corner with Alt: turned about the opposite corner")
            << TYPE_OGGETTI << object << QPointF(260, 320) << int(Qt::AltModifier) << ownFilter;
    }
}

void TestSelectAllGrips::gripDragAsWithItsKind()
{
    QFETCH(int, kind);
    QFETCH(QString, own);
    QFETCH(QPointF, grab);
    QFETCH(int, mods);
    QFETCH(bool, ownFilter);

    Drag expected;
    {
        MainWindow reference;
        QVERIFY(showQuietWindow(reference));
        draw(reference, own);
        expected = dragAll(reference, kind, grab, Qt::KeyboardModifiers(mods));
    }
    QCOMPARE(expected.steps, 1);
    QVERIFY(!expected.element.isEmpty());

    MainWindow w;
    QVERIFY(showQuietWindow(w));
    // With the filter on segments a click or a band takes none of the others.
    draw(w, ownFilter ? own : QStringLiteral("toolButton_Linea"));
    std::map<QGraphicsItem*, QByteArray> before;
    const Drag got = dragAll(w, kind, grab, Qt::KeyboardModifiers(mods), &before);
    QCOMPARE(got.steps, 1);
    QCOMPARE(got.label, expected.label);
    QVERIFY2(got.element == expected.element, "the grabbed element is not left as with its kind's filter");
    QWidget* viewport = w.view()->viewport();
    QString mismatch = screenMismatch(viewport, QStringLiteral("selectallgrips"), QStringLiteral("drag"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    const std::map<QGraphicsItem*, QByteArray> dragged = shapes(w);
    QVERIFY(dragged != before);

    QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier);
    settlePaint();
    QVERIFY2(shapes(w) == before, "the undo does not give the drawing back");
    mismatch = screenMismatch(viewport, QStringLiteral("selectallgrips"), QStringLiteral("undo"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    settlePaint();
    QVERIFY2(shapes(w) == dragged, "the redo does not give the dragged drawing back");
    mismatch = screenMismatch(viewport, QStringLiteral("selectallgrips"), QStringLiteral("redo"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

VELTOCAD_TEST_MAIN(TestSelectAllGrips)
#include "tst_selectallgrips.moc"
