// The stretch tool: the line drawn across the floor, kept horizontal or
// vertical, asks for the two amounts and stretches the floor across it in
// one undo step; a line too short, or a cancelled dialog, changes nothing.
#include <QCheckBox>
#include <QLineEdit>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogstiramentoparametrico.h"
#include "app/mainwindow.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/mypuntographicitem.h"
#include "elements/ctiposegrec.h"
#include "elements/elementkinds.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "testwall.h"

namespace {

// Gives the lines in scene coordinates, sorted by x1 + y1 of their first point, so that a
// comparison doesn't hang on the order of the children. The test lines give 1000 and 1200 before
// the stretch, 950 and 1400 after the vertical one, 1000 and 1300 after the horizontal one: the
// order holds.
QList<QLineF> visibleLines(CTipoLucRec* floor)
{
    QList<QLineF> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child);
        if (seg && !seg->deleted() && seg->isVisible())
            out.append(seg->getLineaScene());
    }
    std::sort(out.begin(), out.end(), [](QLineF a, QLineF b) { return a.x1() + a.y1() < b.x1() + b.y1(); });
    return out;
}

} // namespace

// The tests with the mouse follow one path: put elements on the floor, switch the scene to
// kSetStretch, set up the answer to the dialog, then press, drag and release. The dialog is
// answered within that gesture, so the result can be read as soon as releaseAt() returns.
class TestStretch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stretchAcrossTheLine_data();
    void stretchAcrossTheLine();
    void shortLineOrCancelChangesNothing_data();
    void shortLineOrCancelChangesNothing();
    void symmetricCopiesTheAmount();
    void checkBoxesChooseWhatStretches_data();
    void checkBoxesChooseWhatStretches();

private:
    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

void TestStretch::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    quietDrawingWindow(*m_w);
    // These three settings give every test the same start: no drawing under way, nothing held as
    // selected, and the select mode as the previous one. The tests expect the scene in
    // kSelectObject again once the tool has ended.
    m_w->modoDisegno = false;
    m_w->m_statoSelezione = kNessuna;
    m_w->scene()->previousMode = kSelectObject;
}

void TestStretch::cleanup()
{
    m_fixture.end();
}

// In the vertical row the first line crosses x = 700, so its ends part: 600 - 50 = 550 and 900 +
// 200 = 1100. The second lies wholly to the right and moves as one, from 750..850 to 950..1050. In
// the horizontal row the line at y = 400 is above and gets 0, while the one at y = 450 goes down
// by 100 to 550.
void TestStretch::stretchAcrossTheLine_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<QLineF>>("after");
    // A vertical line at x = 700; the pointer wanders a little off it.
    QTest::newRow("vertical") << QPointF(700, 300) << QPointF(705, 600) << "50"
                              << "200"
                              << QList<QLineF>({QLineF(550, 400, 1100, 400), QLineF(950, 450, 1050, 450)});
    // A horizontal line at y = 430: only what lies below moves, down.
    QTest::newRow("horizontal") << QPointF(500, 430) << QPointF(1000, 432) << "0"
                                << "100"
                                << QList<QLineF>({QLineF(600, 400, 900, 400), QLineF(750, 550, 850, 550)});
}

void TestStretch::stretchAcrossTheLine()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<QLineF>, after);
    // Listed in the order visibleLines() sorts by, as the lists are compared entry by entry.
    const QList<QLineF> before = {QLineF(600, 400, 900, 400), QLineF(750, 450, 850, 450)};
    for (const QLineF& l : before)
        new CTipoSegRec(l, m_floor, m_w);
    Scene* scene = m_w->scene();
    scene->setMode(kSetStretch);
    QString page;
    // The answer fills in the two fields that belong to the direction drawn. It writes to locals
    // of the test by reference, which is sound because it runs before the test ends.
    ModalWatch watch(DialogStiramentoParametrico::staticMetaObject, [&](QDialog* d) {
        // isVisibleTo() tells whether the field would show along with its dialog, so it tells the
        // left and right page from the other one without depending on the dialog being on screen.
        const bool vertical = d->findChild<QLineEdit*>("lineEdit_stiramento_sinistra")->isVisibleTo(d);
        page = vertical ? "left right" : "up down";
        d->findChild<QLineEdit*>(vertical ? "lineEdit_stiramento_sinistra" : "lineEdit_stiramento_alto")
            ->setText(first);
        d->findChild<QLineEdit*>(vertical ? "lineEdit_stiramento_destra" : "lineEdit_stiramento_basso")
            ->setText(second);
        d->accept();
    });
    pressAt(scene, from);
    dragTo(scene, to);
    releaseAt(scene, to);

    QCOMPARE(watch.shown(), 1);
    // Only the vertical row starts at x = 700, so the start point is enough to know which page is
    // due.
    QCOMPARE(page, QString(from.x() == 700 ? "left right" : "up down"));
    QCOMPARE(visibleLines(m_floor), after);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Stira oggetto"));
    // The guide line must be gone and the tool left, or the next press would go on stretching.
    QVERIFY(!scene->lineToDraw);
    QCOMPARE(scene->sceneMode, kSelectObject);
    m_w->undoStack->undo();
    QCOMPARE(visibleLines(m_floor), before);
}

// Both lines start at y = 300. The first ends at 319.9 and is 19.9 long; the second is 300 long,
// enough for the dialog to open, and it is the dialog that is refused.
void TestStretch::shortLineOrCancelChangesNothing_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("tooShort");
    QTest::newRow("19.9 long") << QPointF(700, 319.9) << true;
    QTest::newRow("cancelled") << QPointF(700, 600) << false;
}

void TestStretch::shortLineOrCancelChangesNothing()
{
    QFETCH(QPointF, to);
    QFETCH(bool, tooShort);
    new CTipoSegRec(QLineF(600, 400, 900, 400), m_floor, m_w);
    Scene* scene = m_w->scene();
    scene->setMode(kSetStretch);
    // Both answers are ready in both rows, and exactly one may be used: the message for the short
    // line, the dialog for the long one. A wrong window is thus answered and counted instead of
    // blocking the test.
    ModalAnswer message(QMessageBox::Ok);
    ModalWatch dialog(DialogStiramentoParametrico::staticMetaObject, [](QDialog* d) { d->reject(); });
    pressAt(scene, QPointF(700, 300));
    dragTo(scene, to);
    releaseAt(scene, to);
    QCOMPARE(message.seen(), tooShort);
    if (tooShort)
        QCOMPARE(message.text(), QStringLiteral("Asse stiramento troppo breve!"));
    QCOMPARE(dialog.shown(), tooShort ? 0 : 1);
    QCOMPARE(visibleLines(m_floor), QList<QLineF>({QLineF(600, 400, 900, 400)}));
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!scene->lineToDraw);
    QCOMPARE(scene->sceneMode, kSelectObject);
}

// The dialog is built but not run, since setText() and setChecked() send their signals without it
// being shown. The two amounts are independent until the box is ticked: 80 on the left leaves 300
// on the right. After that, 120 typed left appears right, and 45 typed right appears left.
void TestStretch::symmetricCopiesTheAmount()
{
    DialogStiramentoParametrico d(m_w, true, 0);
    auto* left = d.findChild<QLineEdit*>("lineEdit_stiramento_sinistra");
    auto* right = d.findChild<QLineEdit*>("lineEdit_stiramento_destra");
    QCOMPARE(left->text(), QStringLiteral("300"));
    left->setText("80");
    QCOMPARE(right->text(), QStringLiteral("300"));
    d.findChild<QCheckBox*>("checkBox_simmetrico")->setChecked(true);
    left->setText("120");
    QCOMPARE(right->text(), QStringLiteral("120"));
    right->setText("45");
    QCOMPARE(left->text(), QStringLiteral("45"));
    QCOMPARE(d.valStretchsxup(), 45.0);
    QCOMPARE(d.valStretchdxdown(), 45.0);
    // For one object only the walls' choice stays besides the symmetric one.
    DialogStiramentoParametrico single(m_w, false, 1);
    QCOMPARE(single.windowTitle(), QStringLiteral("Parametri Stiramento Oggetto"));
    // isHidden() is true only for a widget hidden on purpose. isVisible() would be false for all
    // four boxes, as the dialog is never shown.
    QVERIFY(single.findChild<QCheckBox*>("checkBox_oggetti")->isHidden());
    QVERIFY(single.findChild<QCheckBox*>("checkBox_luci")->isHidden());
    QVERIFY(single.findChild<QCheckBox*>("checkBox_punti_aggancio")->isHidden());
    QVERIFY(!single.findChild<QCheckBox*>("checkBox_muri_porfin")->isHidden());
}

// The boxes named are clicked, which toggles them, so the rows count on each one starting
// unticked. Lights and snap points move only when asked for, while slanted walls stretch unless
// checkBox_muri_porfin is ticked.
void TestStretch::checkBoxesChooseWhatStretches_data()
{
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<bool>("lightMoves");
    QTest::addColumn<bool>("pointMoves");
    QTest::addColumn<bool>("slantedWallStretches");
    QTest::newRow("nothing ticked") << QStringList() << false << false << true;
    QTest::newRow("Luci") << QStringList{"checkBox_luci"} << true << false << true;
    QTest::newRow("Punti Aggancio") << QStringList{"checkBox_punti_aggancio"} << false << true << true;
    QTest::newRow("straight walls only") << QStringList{"checkBox_muri_porfin"} << false << false << false;
}

void TestStretch::checkBoxesChooseWhatStretches()
{
    QFETCH(QStringList, ticked);
    QFETCH(bool, lightMoves);
    QFETCH(bool, pointMoves);
    QFETCH(bool, slantedWallStretches);
    // Right of the line at x = 700: a light, a snap point, a slanted wall
    // and a horizontal one across the line.
    auto* light = new CTipoLuceRec(m_floor);
    light->setPos(800, 500);
    light->setMyDocument(m_w);
    auto* point = new MyPuntoGraphicItem(m_floor);
    point->setPos(900, 350);
    point->setMyDocument(m_w);
    // The slanted wall comes first by y, 900 against 1200. With 50 to the left and 200 to the
    // right it becomes (550, 900) to (1000, 1000): only x changes, so the sorting by y1 in
    // wallAxes keeps it at index 0.
    addTestWall(m_floor, m_w, QLineF(600, 900, 800, 1000));
    addTestWall(m_floor, m_w, QLineF(600, 1200, 800, 1200));
    const auto wallAxes = [this] {
        QList<QLineF> axes;
        for (QGraphicsItem* child : m_floor->childItems()) {
            auto* wall = qgraphicsitem_cast<CTipoMurRec*>(child);
            if (wall && !wall->deleted() && wall->isVisible())
                axes << wall->getAxeScene();
        }
        std::sort(axes.begin(), axes.end(), [](QLineF a, QLineF b) { return a.y1() < b.y1(); });
        return axes;
    };
    // Finds the element by its kind and not by the pointer made above, so it reads whichever one
    // is live after the stretch or the undo. With none live it gives (-1, -1), which equals no
    // expected position. Children that aren't elements fail the dynamic_cast and are passed over.
    const auto livePos = [this](int type) {
        for (QGraphicsItem* child : m_floor->childItems()) {
            auto* e = dynamic_cast<CTipiElementi*>(child);
            if (e && !e->deleted() && child->isVisible() && ElementKinds::is(child, type))
                return child->scenePos();
        }
        return QPointF(-1, -1);
    };
    const QList<QLineF> before = wallAxes();
    Scene* scene = m_w->scene();
    scene->setMode(kSetStretch);
    ModalWatch watch(DialogStiramentoParametrico::staticMetaObject, [&](QDialog* d) {
        for (const QString& name : ticked)
            d->findChild<QCheckBox*>(name)->click();
        d->findChild<QLineEdit*>("lineEdit_stiramento_sinistra")->setText("50");
        d->findChild<QLineEdit*>("lineEdit_stiramento_destra")->setText("200");
        d->accept();
    });
    pressAt(scene, QPointF(700, 300));
    dragTo(scene, QPointF(700, 600));
    releaseAt(scene, QPointF(700, 600));
    QCOMPARE(watch.shown(), 1);
    // The light and the snap point are to the right of the line, so when they move they get the
    // right amount whole: 800 + 200 and 900 + 200, with y unchanged.
    QCOMPARE(livePos(TYPE_LIGHT), lightMoves ? QPointF(1000, 500) : QPointF(800, 500));
    QCOMPARE(livePos(TYPE_PUNTO), pointMoves ? QPointF(1100, 350) : QPointF(900, 350));
    const QList<QLineF> after = wallAxes();
    QCOMPARE(after.size(), 2);
    QCOMPARE(after[0], slantedWallStretches ? QLineF(550, 900, 1000, 1000) : before[0]);
    // The horizontal wall stretches in every case.
    QCOMPARE(after[1], QLineF(550, 1200, 1000, 1200));
    // One step holds everything, whichever boxes were ticked, so a single undo must bring back
    // walls and light together.
    QCOMPARE(m_w->undoStack->count(), 1);
    m_w->undoStack->undo();
    QCOMPARE(wallAxes(), before);
    QCOMPARE(livePos(TYPE_LIGHT), QPointF(800, 500));
}

QTEST_MAIN(TestStretch)
#include "tst_stretch.moc"
