// The join-and-cut and fillet tools as the user meets them in the main
// window: elements picked with the mouse, the palette's buttons and the
// menu's actions, the radius asked in its dialog, and after each step (undo
// included) the plan view's pixels equal a fresh full render of it.
#include <cmath>

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include <optional>

#include "Dialog/dialoginputvalue.h"
#include "core/myformatter.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "controllopasso.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testwall.h"
#include "typedfield.h"
#include "ui_mainwindow.h"

namespace {

// The elements of one type that still count on a floor. A tool or an undo can take an element out
// of the plan while its object remains a child of the floor, so deleted and hidden ones are passed
// over. It looks at direct children alone, and qgraphicsitem_cast goes by the type number of T, so
// T has to declare its own Type.
template <typename T>
QList<T*> viviSul(CTipoLucRec* floor)
{
    QList<T*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        T* e = qgraphicsitem_cast<T*>(child);
        if (e && !e->deleted() && child->isVisible())
            out << e;
    }
    return out;
}

} // namespace

// Tests of the join, cut and fillet tools. Each one puts elements on the current floor, selects
// them, starts a tool from its button or action, and then reads the live elements, the undo stack
// and the messages. Most also compare the screen through check() after a step.
class TestFilletTools : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void joinAndCutFromItsButton();
    void theActionPressesTheButton_data();
    void theActionPressesTheButton();
    void wrongSelection_data();
    void wrongSelection();
    void eachPairToEachTool_data();
    void eachPairToEachTool();
    void radiusAskedAndUndone();
    void radiusCancelledOrRefused_data();
    void radiusCancelledOrRefused();
    void segmentAndArc();

private:
    void check(const QString& step);
    // Two segments picked with the mouse: a click on the first, Ctrl and a
    // click on the second, at the points given.
    void pick(QPointF first, QPointF second);

    // Made in init() and deleted in cleanup(), which QtTest runs around every data row, so a row
    // meets no elements, undo steps or stored radius from the row before.
    MainWindow* m_w = nullptr;
};

void TestFilletTools::init()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
    m_w->gPOG.assiMsVisibili = false;
    // The arrow has to be the active tool, or the clicks of pick() would not select.
    QTest::mouseClick(m_w->ui->toolButton_Freccia, Qt::LeftButton);
}

void TestFilletTools::cleanup()
{
    delete m_w;
    m_w = nullptr;
}

// Compares the plan on screen with a fresh render; the step's name tells failures apart. QFAIL
// returns from this helper alone and does not by itself leave the test that called it.
void TestFilletTools::check(const QString& step)
{
    // Pending repaints are let through first, otherwise the view could still show the state before
    // the step.
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("fillettools"), step);
    if (!mismatch.isEmpty())
        QFAIL(qPrintable(mismatch));
}

void TestFilletTools::pick(QPointF first, QPointF second)
{
    QWidget* viewport = m_w->view()->viewport();
    // The two clicks follow each other far faster than a user's would. The scene's stored click
    // time is zeroed before each, so that neither is timed against an earlier click.
    m_w->scene()->m_firstClickTime = 0;
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, m_w->view()->mapFromScene(first));
    // Sent to the window's handle, the key takes the platform's event path, so Ctrl counts as held
    // for the whole application and is not just a flag on the mouse event. The release below must
    // follow, or later clicks would still find it held.
    QTest::keyPress(m_w->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
    m_w->scene()->m_firstClickTime = 0;
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, m_w->view()->mapFromScene(second));
    QTest::keyRelease(m_w->windowHandle(), Qt::Key_Control, Qt::NoModifier);
}

void TestFilletTools::joinAndCutFromItsButton()
{
    CTipoLucRec* floor = m_w->currentLayer();
    // The lines cross at (400, 360), inside both of them. The points picked lie 60 and 70 away
    // from the crossing, so each click can hit one line only.
    auto* a = new CTipoSegRec(QLineF(300, 360, 500, 360), floor, m_w);
    auto* b = new CTipoSegRec(QLineF(400, 300, 400, 460), floor, m_w);
    a->setSelectableMovable();
    b->setSelectableMovable();
    CHECK(QStringLiteral("drawn"));
    pick(QPointF(340, 360), QPointF(400, 430));
    QVERIFY(a->isSelected() && b->isSelected());
    CHECK(QStringLiteral("picked"));

    QTest::mouseClick(m_w->ui->toolButton_CongiungiTaglia, Qt::LeftButton);
    // Each line is cut at the crossing: 300 to 400 and 400 to 500 along X, 300 to 360 and 360 to
    // 460 along Y, hence four.
    QCOMPARE(viviSul<CTipoSegRec>(floor).size(), 4);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Congiungi e taglia"));
    // The two pieces made join what was picked.
    QCOMPARE(m_w->m_list_currentSelection.size(), 4);
    CHECK(QStringLiteral("joined"));

    m_w->ui->actionAnnulla->trigger();
    QCOMPARE(viviSul<CTipoSegRec>(floor).size(), 2);
    // Reading through the old pointer also checks that undo gives back the full line on the same
    // object, not on a substitute.
    QCOMPARE(a->getLineaScene(), QLineF(300, 360, 500, 360));
    CHECK(QStringLiteral("undone"));
    m_w->ui->actionRipristina->trigger();
    QCOMPARE(viviSul<CTipoSegRec>(floor).size(), 4);
    CHECK(QStringLiteral("redone"));
}

void TestFilletTools::theActionPressesTheButton_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("button");
    // Live segments left of two crossing lines: 4 when the cut pieces all stay, 2 with the tool
    // that also deletes.
    QTest::addColumn<int>("segments");
    QTest::newRow("Congiungi e taglia") << "actionCongiungi_e_taglia"
                                        << "toolButton_CongiungiTaglia" << 4;
    QTest::newRow("Congiungi e elimina") << "actionCongiungi_e_elimina"
                                         << "toolButton_CongiunziTagliaElimina" << 2;
}

void TestFilletTools::theActionPressesTheButton()
{
    QFETCH(QString, action);
    QFETCH(QString, button);
    QFETCH(int, segments);
    CTipoLucRec* floor = m_w->currentLayer();
    auto* a = new CTipoSegRec(QLineF(300, 360, 500, 360), floor, m_w);
    auto* b = new CTipoSegRec(QLineF(400, 300, 400, 460), floor, m_w);
    a->setSelectableMovable();
    b->setSelectableMovable();
    pick(QPointF(340, 360), QPointF(400, 430));
    // Looked up by object name because the rows carry names; a renamed widget gives null and stops
    // the test at the QVERIFY below.
    auto* act = m_w->findChild<QAction*>(action);
    auto* tool = m_w->findChild<QAbstractButton*>(button);
    QVERIFY(act && tool);
    QVERIFY(act->isEnabled());
    // Has to be listening before the trigger, since the click arrives later, from the event loop.
    QSignalSpy clicked(tool, &QAbstractButton::clicked);
    act->trigger();
    // The button shows the press, then its click runs the tool.
    QVERIFY(tool->isDown());
    // wait() runs the event loop until the click comes, 5 seconds at most. Counting the segments
    // before it would find the two lines still uncut.
    QVERIFY(clicked.wait(5000));
    QCOMPARE(viviSul<CTipoSegRec>(floor).size(), segments);
    QCOMPARE(m_w->undoStack->count(), 1);
    CHECK(QStringLiteral("joined"));
}

void TestFilletTools::wrongSelection_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("join and cut") << "toolButton_CongiungiTaglia";
    QTest::newRow("join and delete") << "toolButton_CongiunziTagliaElimina";
    QTest::newRow("fillet") << "toolButton_raccorda";
    QTest::newRow("fillet with radius") << "toolButton_raccordaRaggio";
}

void TestFilletTools::wrongSelection()
{
    QFETCH(QString, button);
    CTipoLucRec* floor = m_w->currentLayer();
    // Three elements, where the tools want exactly two of a kind: the two walls alone would be a
    // valid pair, so it is the extra segment that makes the selection wrong.
    CTipoMurRec* w1 = addTestWall(floor, m_w, QLineF(100, 100, 300, 100), 10);
    CTipoMurRec* w2 = addTestWall(floor, m_w, QLineF(100, 200, 100, 400), 10);
    auto* s = new CTipoSegRec(QLineF(400, 300, 600, 300), floor, m_w);
    for (CTipiElementi* e : QList<CTipiElementi*>{w1, w2, s})
        e->setSelectableMovable();
    w1->setSelected(true);
    w2->setSelected(true);
    s->setSelected(true);
    // No radius dialog is answered in this test, so the tool with a radius has to refuse the
    // selection before it asks for one.
    MessageRecord record;
    QTest::mouseClick(m_w->findChild<QAbstractButton*>(button), Qt::LeftButton);
    QCOMPARE(record.texts(), QStringList{QStringLiteral("Devi selezionare 2 muri o due segmenti")});
    // A refusal must not leave an undo step behind, even an empty one.
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(s->getLineaScene(), QLineF(400, 300, 600, 300));
}

void TestFilletTools::eachPairToEachTool_data()
{
    QTest::addColumn<QString>("button");
    // Two walls or two segments short of their crossing, or a wall and a
    // segment.
    QTest::addColumn<QString>("pair");
    // What the floor holds after: walls, segments, arcs, undo steps; or the
    // message.
    QTest::addColumn<QString>("result");
    QTest::newRow("join and cut, walls") << "toolButton_CongiungiTaglia"
                                         << "walls"
                                         << "2 0 0 1";
    QTest::newRow("join and cut, segments") << "toolButton_CongiungiTaglia"
                                            << "segments"
                                            << "0 2 0 1";
    QTest::newRow("join and cut, wall and segment") << "toolButton_CongiungiTaglia"
                                                    << "wall and segment"
                                                    << "Devi selezionare 2 muri o due segmenti";
    QTest::newRow("join and delete, walls") << "toolButton_CongiunziTagliaElimina"
                                            << "walls"
                                            << "2 0 0 1";
    QTest::newRow("join and delete, segments") << "toolButton_CongiunziTagliaElimina"
                                               << "segments"
                                               << "0 2 0 1";
    QTest::newRow("join and delete, wall and segment") << "toolButton_CongiunziTagliaElimina"
                                                       << "wall and segment"
                                                       << "Devi selezionare 2 muri o due segmenti";
    QTest::newRow("fillet, walls") << "toolButton_raccorda"
                                   << "walls"
                                   << "41 0 0 1";
    QTest::newRow("fillet, segments") << "toolButton_raccorda"
                                      << "segments"
                                      << "0 2 1 1";
    QTest::newRow("fillet, wall and segment") << "toolButton_raccorda"
                                              << "wall and segment"
                                              << "Devi selezionare 2 muri o due segmenti";
    QTest::newRow("fillet with radius, walls") << "toolButton_raccordaRaggio"
                                               << "walls"
                                               << "41 0 0 1";
    QTest::newRow("fillet with radius, segments") << "toolButton_raccordaRaggio"
                                                  << "segments"
                                                  << "0 2 1 1";
    QTest::newRow("fillet with radius, wall and segment") << "toolButton_raccordaRaggio"
                                                          << "wall and segment"
                                                          << "Devi selezionare 2 muri o due segmenti";
}

// Each tool takes two walls as walls and two segments as segments, and
// tells which pairs it takes for any other two: the walls' fillet is a run
// of wall pieces, the segments' an arc.
void TestFilletTools::eachPairToEachTool()
{
    QFETCH(QString, button);
    QFETCH(QString, pair);
    QFETCH(QString, result);
    CTipoLucRec* floor = m_w->currentLayer();
    // Two lines short of their crossing; the fillet of a given radius
    // rounds a corner.
    const bool radius = button == QLatin1String("toolButton_raccordaRaggio");
    // Without a radius the lines lie along y = 200 and x = 150 and would cross at (150, 200), each
    // ending 50 short of it. With a radius they meet at the corner (400, 360) and are 160 long,
    // which leaves room for a fillet of 40.
    const QLineF first = radius ? QLineF(400, 360, 560, 360) : QLineF(200, 200, 500, 200);
    const QLineF second = radius ? QLineF(400, 360, 400, 200) : QLineF(150, 250, 150, 500);
    // Ends up holding two elements, first and then second. For "segments" the second line is
    // appended and the first is then put in front of it; for "wall and segment" the first line is
    // the wall.
    QList<CTipiElementi*> made;
    if (pair != QLatin1String("segments"))
        made << addTestWall(floor, m_w, first, 10);
    if (pair == QLatin1String("walls"))
        made << addTestWall(floor, m_w, second, 10);
    else
        made << new CTipoSegRec(second, floor, m_w);
    if (pair == QLatin1String("segments"))
        made.prepend(new CTipoSegRec(first, floor, m_w));
    m_w->selezionaTutto = true;
    // setSelectableMovable() comes before the selection because QGraphicsItem ignores
    // setSelected(true) on an item that is not selectable. The dynamic_cast crosses from the
    // element base to the graphics item, two separate bases of the same object.
    for (CTipiElementi* e : qAsConst(made)) {
        e->setSelectableMovable();
        dynamic_cast<QGraphicsItem*>(e)->setSelected(true);
    }
    m_w->selezionaTutto = false;
    // The messages after the radius's dialog has closed.
    std::optional<MessageRecord> record;
    // Recording starts at once where no dialog is due: with the three tools that ask nothing, and
    // with the mixed pair, refused before the question. Otherwise it starts in the dialog's
    // callback, so the check on record after the click also proves that the radius was asked.
    if (!radius || pair == QLatin1String("wall and segment"))
        record.emplace();
    ModalWatch asked(DialogInputValue::staticMetaObject, [&](QDialog* d) {
        record.emplace();
        typeInto(d->findChild<QLineEdit*>(QStringLiteral("lineEdit_value")),
                 m_w->FormatLunghezza()->formatReal(40));
        clickOk(*d);
    });
    QTest::mouseClick(m_w->findChild<QAbstractButton*>(button), Qt::LeftButton);
    QVERIFY(record);
    // One string serves for both outcomes, so a row needs a single expected value. Several
    // messages would be joined by a bar and match no row, which catches a message shown twice.
    const QString seen = record->texts().isEmpty() ? QStringLiteral("%1 %2 %3 %4")
                                                         .arg(viviSul<CTipoMurRec>(floor).size())
                                                         .arg(viviSul<CTipoSegRec>(floor).size())
                                                         .arg(viviSul<CTipoArcoRec>(floor).size())
                                                         .arg(m_w->undoStack->count())
                                                   : record->texts().join(QLatin1Char('|'));
    QCOMPARE(seen, result);
}

void TestFilletTools::radiusAskedAndUndone()
{
    CTipoLucRec* floor = m_w->currentLayer();
    // A right-angled corner at (400, 360) with sides 160 long. At a right angle the arc touches
    // each side exactly one radius from the corner, so the checks further on need no trigonometry.
    const QLineF la(400, 360, 560, 360), lb(400, 360, 400, 200);
    auto* a = new CTipoSegRec(la, floor, m_w);
    auto* b = new CTipoSegRec(lb, floor, m_w);
    a->setSelectableMovable();
    b->setSelectableMovable();
    // Differs from the 40 typed later, so the test can tell the radius proposed from the radius
    // stored.
    m_w->gPOF.raggioRaccordoCircCm = 35;
    pick(QPointF(500, 360), QPointF(400, 250));
    CHECK(QStringLiteral("picked"));

    // Declared before the watch, whose callback writes to it by reference: the dialog opens and
    // closes within the mouse click, so the text is there once the click returns.
    QString proposed;
    ModalWatch watch(DialogInputValue::staticMetaObject, [&](QDialog* d) {
        auto* field = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_value"));
        proposed = field->text();
        // Typed in the window's own length format, so that the dialog reads it back as 40 in the
        // unit of raggioRaccordoCircCm.
        typeInto(field, m_w->FormatLunghezza()->formatReal(40));
        clickOk(*d);
    });
    QTest::mouseClick(m_w->ui->toolButton_raccordaRaggio, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(proposed, m_w->FormatLunghezza()->formatReal(35));
    QCOMPARE(m_w->gPOF.raggioRaccordoCircCm, 40.0);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Raccordo circolare"));
    const QList<CTipoArcoRec*> arcs = viviSul<CTipoArcoRec>(floor);
    QCOMPARE(arcs.size(), 1);
    QCOMPARE(arcs.first()->radius(), 40.0);
    // The segments end where the arc touches them, 40 from the corner.
    QList<QLineF> lines;
    // Taken from the floor and not from a and b, so the check holds whichever objects carry the
    // shortened lines.
    for (CTipoSegRec* s : viviSul<CTipoSegRec>(floor))
        lines << s->getLineaScene();
    QCOMPARE(lines.size(), 2);
    for (const QLineF& l : qAsConst(lines)) {
        // Either end may be the one at the arc, as the fillet is free to turn a segment round. The
        // shortened sides run from 40 to 160 from the corner, so the nearer end is the touching
        // one.
        const double nearest =
            std::min(QLineF(l.p1(), QPointF(400, 360)).length(), QLineF(l.p2(), QPointF(400, 360)).length());
        QVERIFY(qAbs(nearest - 40) < 1e-4);
    }
    CHECK(QStringLiteral("filleted"));

    // One undo: the old segments as they were, ends in their own order.
    m_w->ui->actionAnnulla->trigger();
    QVERIFY(viviSul<CTipoArcoRec>(floor).isEmpty());
    const QList<CTipoSegRec*> back = viviSul<CTipoSegRec>(floor);
    QCOMPARE(back.size(), 2);
    // The same two objects have to come back, since anything still pointing to them would
    // otherwise be left with dead elements.
    QVERIFY(back.contains(a) && back.contains(b));
    QCOMPARE(a->getLineaScene(), la);
    QCOMPARE(b->getLineaScene(), lb);
    CHECK(QStringLiteral("undone"));
}

void TestFilletTools::radiusCancelledOrRefused_data()
{
    QTest::addColumn<bool>("cancel");
    // Not used by the cancelled row, which closes the dialog without typing.
    QTest::addColumn<double>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("cancelled") << true << 0.0 << QStringList();
    QTest::newRow("zero") << false << 0.0
                          << QStringList{
                                 QStringLiteral("Il raggio del raccordo deve essere maggiore di zero")};
    QTest::newRow("negative") << false << -10.0
                              << QStringList{
                                     QStringLiteral("Il raggio del raccordo deve essere maggiore di zero")};
    // The arc would have to touch the sides 500 from the corner, and they are 160 long. The value
    // is above zero, so it gets past the first check and is stored before the geometry turns it
    // down; the other rows leave the 35 in place.
    QTest::newRow("too large") << false << 500.0
                               << QStringList{
                                      QStringLiteral("Raggio troppo grande per gli elementi selezionati")};
}

void TestFilletTools::radiusCancelledOrRefused()
{
    QFETCH(bool, cancel);
    QFETCH(double, typed);
    QFETCH(QStringList, messages);
    CTipoLucRec* floor = m_w->currentLayer();
    const QLineF la(400, 360, 560, 360), lb(400, 360, 400, 200);
    auto* a = new CTipoSegRec(la, floor, m_w);
    auto* b = new CTipoSegRec(lb, floor, m_w);
    a->setSelectableMovable();
    b->setSelectableMovable();
    m_w->gPOF.raggioRaccordoCircCm = 35;
    pick(QPointF(500, 360), QPointF(400, 250));
    // The messages come once the dialog has closed.
    std::optional<MessageRecord> record;
    ModalWatch watch(DialogInputValue::staticMetaObject, [&](QDialog* d) {
        // Created ahead of the cancel branch, so a cancelled dialog too has a record, whose empty
        // list shows that nothing was said.
        record.emplace();
        if (cancel) {
            d->reject();
            return;
        }
        typeInto(d->findChild<QLineEdit*>(QStringLiteral("lineEdit_value")),
                 m_w->FormatLunghezza()->formatReal(typed));
        clickOk(*d);
    });
    QTest::mouseClick(m_w->ui->toolButton_raccordaRaggio, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    QVERIFY(record);
    QCOMPARE(record->texts(), messages);
    // All four rows end alike: no undo step, no arc, and both lines with the ends they were drawn
    // with.
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(viviSul<CTipoArcoRec>(floor).isEmpty());
    QCOMPARE(a->getLineaScene(), la);
    QCOMPARE(b->getLineaScene(), lb);
    // Only an accepted radius that is used is kept for next time.
    QCOMPARE(m_w->gPOF.raggioRaccordoCircCm, typed == 500.0 ? 500.0 : 35.0);
    CHECK(QStringLiteral("unchanged"));
}

void TestFilletTools::segmentAndArc()
{
    CTipoLucRec* floor = m_w->currentLayer();
    // A vertical line that stops short of the arc: at x = 450 the arc lies at y = 400 - sqrt(100²
    // - 50²), about 313.4, and the segment ends at 280.
    const QLineF line(450, 200, 450, 280);
    auto* s = new CTipoSegRec(line, floor, m_w);
    s->setSelectableMovable();
    auto* arc = new CTipoArcoRec(floor, m_w);
    // The quarter from (500, 400) up to (400, 300), as angles grow anticlockwise on screen while y
    // grows downwards. Centre, radius and angles are set before rebuildPath(), so that the path is
    // made from the final values.
    arc->setCenter(QPointF(400, 400));
    arc->setRadius(100);
    arc->setAngoloIniziale(0);
    arc->setAngoloFinale(90);
    arc->rebuildPath();
    arc->setSelectableMovable();
    arc->addHandles();
    m_w->gPOF.raggioRaccordoCircCm = 25;
    {
        // The segment alone: the status bar says what is needed, no radius is asked.
        ModalWatch none(DialogInputValue::staticMetaObject, [](QDialog* d) { d->reject(); });
        QTest::mouseClick(m_w->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          m_w->view()->mapFromScene(QPointF(450, 230)));
        m_w->ui->actionRaccordo_segmento_arco->trigger();
        QCOMPARE(none.shown(), 0);
        QCOMPARE(m_w->statusBar()->currentMessage(),
                 QStringLiteral("Seleziona un segmento e un arco da raccordare"));
        QCOMPARE(m_w->undoStack->count(), 0);
    }
    // The second point is the middle of the arc, at 45 degrees: about (470.7, 329.3).
    pick(QPointF(450, 230), QPointF(400 + 100 * std::sqrt(0.5), 400 - 100 * std::sqrt(0.5)));
    QVERIFY(s->isSelected() && arc->isSelected());
    QVERIFY(m_w->ui->actionRaccordo_segmento_arco->isEnabled());
    CHECK(QStringLiteral("picked"));

    QString proposed;
    ModalWatch watch(DialogInputValue::staticMetaObject, [&](QDialog* d) {
        auto* field = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_value"));
        proposed = field->text();
        typeInto(field, m_w->FormatLunghezza()->formatReal(10));
        clickOk(*d);
    });
    m_w->ui->actionRaccordo_segmento_arco->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(proposed, m_w->FormatLunghezza()->formatReal(25));
    QCOMPARE(m_w->gPOF.raggioRaccordoCircCm, 10.0);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Raccordo circolare"));
    // The fillet and what remains of the picked arc. That remainder is a new object, which is why
    // arc itself is no longer among the live ones, while the segment is changed in place and can
    // still be read through s.
    QCOMPARE(viviSul<CTipoArcoRec>(floor).size(), 2);
    QVERIFY(!viviSul<CTipoArcoRec>(floor).contains(arc));
    // The segment reaches the fillet, square below the fillet's centre.
    QVERIFY(QLineF(s->getLineaScene().p2(), QPointF(450, 400 - std::sqrt(8500.0))).length() < 1e-4);
    CHECK(QStringLiteral("filleted"));

    m_w->ui->actionAnnulla->trigger();
    // Exactly the picked arc is live again: the remainder and the fillet are both gone, and the
    // full 90 degrees are back.
    QCOMPARE(viviSul<CTipoArcoRec>(floor), QList<CTipoArcoRec*>{arc});
    QCOMPARE(arc->span(), 90.0);
    QCOMPARE(s->getLineaScene(), line);
    CHECK(QStringLiteral("undone"));
    m_w->ui->actionRipristina->trigger();
    QCOMPARE(viviSul<CTipoArcoRec>(floor).size(), 2);
    CHECK(QStringLiteral("redone"));
}

VELTOCAD_TEST_MAIN(TestFilletTools)
#include "tst_fillettools.moc"
