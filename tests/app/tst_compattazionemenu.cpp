// "Compattai segmenti coassiali" from the edit menu of the real window: the
// dialog answered by keys, the summary it gives, one undo step, the plan
// showing what the drawing holds, and Escape stopping the run.
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialoginsparamcompattazione.h"
#include "core/messagehook.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/compattacommand.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

// The action clicked in its menu, shown where it is.

// Selects the field's text and types text over it.
void type(QLineEdit* field, const QString& text)
{
    // Ctrl+A makes the first typed key replace the value the field already holds. Without it "1"
    // would be added to that value and the dialog would get another distance.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

} // namespace

// One main window serves all the tests, while the floor, the undo stack and the caught messages
// start afresh in init(). The tests draw segments with seg(), run the command and judge it mainly
// by live() and the undo count.
class TestCompattazioneMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void summary_data();
    void summary();
    void refusedDistanceKeepsDialog();
    void cancelChangesNothing();
    void escape_data();
    void escape();

private:
    CTipoSegRec* seg(QLineF line);
    int live() const;

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QStringList m_messages;
    // What setShow() returned in initTestCase(), handed back in cleanupTestCase(). The hook set in
    // between captures this, so it has to go before the object does.
    MessageHook::Show m_show;
};

void TestCompattazioneMenu::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
    m_show = MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
}

void TestCompattazioneMenu::cleanupTestCase()
{
    MessageHook::setShow(m_show);
    delete m_w;
}

void TestCompattazioneMenu::init()
{
    m_floor = addPointerTestFloor(m_w);
    // Emptied after the floor is added, so the counts checked later start at zero whatever went
    // before.
    m_w->undoStack->clear();
    m_messages.clear();
}

void TestCompattazioneMenu::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
}

// The segment is handed to m_floor, whose children live() counts, so a test keeps the pointer just
// when it wants to ask the segment itself.
CTipoSegRec* TestCompattazioneMenu::seg(QLineF line)
{
    auto* s = new CTipoSegRec(line, m_floor, m_w);
    s->setSelectableMovable();
    return s;
}

// Counts the segments still showing on the floor. A replaced one can stay there hidden or marked
// as deleted, so the number of children alone would not do.
int TestCompattazioneMenu::live() const
{
    int n = 0;
    for (QGraphicsItem* child : m_floor->childItems()) {
        // The cast gives null for children of other kinds, and the && chain then stops before
        // touching them.
        auto* s = qgraphicsitem_cast<CTipoSegRec*>(child);
        n += s && s->isVisible() && !s->deleted() ? 1 : 0;
    }
    return n;
}

void TestCompattazioneMenu::summary_data()
{
    QTest::addColumn<QVector<QLineF>>("lines");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("percent");
    // Builds n segments of length 100 on one horizontal line, 0.5 apart: for n = 3 they run from
    // 300 to 400, 400.5 to 500.5 and 501 to 601. The gap is below the distance of 1 typed in
    // summary(), so a whole chain becomes one segment.
    const auto chain = [](qreal y, int n) {
        QVector<QLineF> out;
        for (int i = 0; i < n; ++i)
            out << QLineF(300 + 100.5 * i, y, 400 + 100.5 * i, y);
        return out;
    };
    // Two of three segments go: (3 - 1) / 3 gives 66.6667 percent.
    QTest::newRow("three into one") << chain(200, 3) << 1 << QStringLiteral("66.6667");
    // Four rows of 3 + 3 + 2 + 2 = 10 segments leave one each, so (10 - 4) / 10 gives 60.
    QTest::newRow("ten into four") << chain(100, 3) + chain(200, 3) + chain(300, 2) + chain(400, 2) << 4
                                   << QStringLiteral("60");
    QTest::newRow("all apart") << QVector<QLineF>{{300, 100, 400, 100}, {300, 200, 400, 200}, {300, 300, 400, 300}}
                               << 3 << QStringLiteral("0");
    // Nothing to compress: no division by zero in the summary.
    QTest::newRow("empty floor") << QVector<QLineF>{} << 0 << QStringLiteral("0");
}

void TestCompattazioneMenu::summary()
{
    QFETCH(QVector<QLineF>, lines);
    QFETCH(int, left);
    QFETCH(QString, percent);
    for (const QLineF& l : lines)
        seg(l);
    settlePaint();
    // Set up before the click, because the dialog has to be answered while the click is still
    // being handled; the checks below rely on the run being over.
    ModalWatch watch(DialogInsParamCompattazione::staticMetaObject, [](QDialog* dialog) {
        auto* distance = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_max_dist_estremi"));
        type(distance, QStringLiteral("1"));
        QTest::keyClick(distance, Qt::Key_Return);
    });
    clickInMenu(m_w->ui->actionCompattai_coassiali_segment);
    QCOMPARE(watch.shown(), 1);
    QVERIFY(!m_w->selezionaTutto);
    QCOMPARE(live(), left);
    QCOMPARE(m_messages, QStringList(QStringLiteral("N° Segmenti iniziali:%1\n\nN° Segmenti finali:%2\n\nCompressione:%3 %")
                                         .arg(lines.size())
                                         .arg(left)
                                         .arg(percent)));
    // One step is expected for all four chains together, and also for the rows where nothing
    // merges.
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Compatta segmenti coassiali"));
    settlePaint();
    // live() reads the items' flags; this looks at the viewport, which could still show the old
    // segments if the area were not repainted.
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("compattazione"), QStringLiteral("done")).isEmpty(),
             "compacted");
    m_w->undoStack->undo();
    QCOMPARE(live(), lines.size());
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("compattazione"), QStringLiteral("undo")).isEmpty(),
             "undone");
    m_w->undoStack->redo();
    QCOMPARE(live(), left);
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("compattazione"), QStringLiteral("redo")).isEmpty(),
             "redone");
}

// A distance the formatter refuses keeps the dialog open on its field, and
// the corrected one goes through.
void TestCompattazioneMenu::refusedDistanceKeepsDialog()
{
    seg({300, 100, 400, 100});
    // The gap of 0.5 is small enough for the distance of 1 typed later, so a run that goes through
    // leaves one segment.
    seg({400.5, 100, 500, 100});
    bool stayed = false;
    QStringList told;
    ModalWatch watch(DialogInsParamCompattazione::staticMetaObject, [this, &stayed, &told](QDialog* dialog) {
        auto* distance = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_max_dist_estremi"));
        type(distance, QStringLiteral("-3"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
        stayed = dialog->isVisible();
        // Copied before the corrected distance is sent, since the summary of the run is then added
        // to m_messages.
        told = m_messages;
        type(distance, QStringLiteral("1"));
        QTest::keyClick(distance, Qt::Key_Return);
    });
    clickInMenu(m_w->ui->actionCompattai_coassiali_segment);
    // Checked out here because a failing QVERIFY inside the lambda would return from the lambda
    // alone and let the test go on.
    QVERIFY(stayed);
    QCOMPARE(told, QStringList(QStringLiteral("Valore troppo piccolo")));
    QCOMPARE(live(), 1);
}

void TestCompattazioneMenu::cancelChangesNothing()
{
    seg({300, 100, 400, 100});
    seg({400.5, 100, 500, 100});
    ModalWatch watch(DialogInsParamCompattazione::staticMetaObject,
                     [](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    clickInMenu(m_w->ui->actionCompattai_coassiali_segment);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(live(), 2);
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(m_messages.isEmpty());
}

void TestCompattazioneMenu::escape_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// Escape pressed in the plan before the run: the window asks, the flag goes
// down, and Yes leaves the drawing as it was.
void TestCompattazioneMenu::escape()
{
    QFETCH(bool, stop);
    const QList<CTipoSegRec*> segs{seg({300, 100, 400, 100}), seg({400.5, 100, 500, 100})};
    m_w->view()->setFocus();
    QTest::keyClick(m_w->view()->viewport(), Qt::Key_Escape);
    QVERIFY(m_w->isEscapePressed());
    // Has to be waiting before compatta() is called, which asks its question in the middle of the
    // call.
    ModalAnswer answer(stop ? QMessageBox::Yes : QMessageBox::No);
    QList<QLineFEx> lines;
    for (CTipoSegRec* s : segs)
        lines << s->getLineaExScene();
    const bool done = CompattaCommand::compatta(m_w, lines, CompattaCommand::Opzioni());
    QVERIFY(answer.seen());
    QCOMPARE(answer.title(), QStringLiteral("Premuto esc"));
    QCOMPARE(answer.text(), QStringLiteral("Vuoi interrompere il processo di compattazione?"));
    QCOMPARE(answer.defaultButton(), QMessageBox::No);
    // The flag is down after either answer, otherwise the next run would ask again.
    QVERIFY(!m_w->isEscapePressed());
    QCOMPARE(done, !stop);
    QCOMPARE(live(), stop ? 2 : 1);
    QCOMPARE(m_w->undoStack->count(), stop ? 0 : 1);
    // After No, neither of the two segments is visible although live() is 1: the remaining one is
    // a new segment, not a stretched old one.
    for (CTipoSegRec* s : segs)
        QCOMPARE(s->isVisible(), stop);
}

QTEST_MAIN(TestCompattazioneMenu)
#include "tst_compattazionemenu.moc"
