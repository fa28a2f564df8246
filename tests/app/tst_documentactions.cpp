// The settings and import commands of the menus as a user reaches them: the
// panel side after the preferences, the old-document import's floor button,
// the axial grip switch with real drags, and the exchange commands kept off.
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTemporaryDir>

#include "Dialog/dialogpreference.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "mvltdocumento.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// Answers the preferences with a panel side, or cancels them.
void answerPreferences(MainWindow& w, const QString& side)
{
    // The watch is set up before the trigger because its count is compared as soon as trigger()
    // returns. The answer is given from inside the dialog, through the buttons a user would click.
    ModalWatch watch(DialogPreference::staticMetaObject, [&](QDialog* d) {
        // An empty side is the cancelled answer: the dialog is rejected before any button is
        // touched, so what earlier answers chose has to stay.
        if (side.isEmpty()) {
            d->reject();
            return;
        }
        // The click goes near the left edge, not to the default centre: a radio button reacts only
        // over its mark and text, and in a wide layout the centre can lie beyond both.
        QTest::mouseClick(d->findChild<QRadioButton*>(side), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    w.ui->actionPreferenze->trigger();
    // A failed comparison returns from this helper only. panelSide() then goes on with its next
    // answer, with the failure already recorded.
    QCOMPARE(watch.shown(), 1);
}

// Compares by distance, as scene points that came through the view's mapping may carry rounding.
// The outcomes told apart here, (540, 400) and (540, 360), lie 40 units from each other, far above
// the tolerance.
bool near(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1e-6;
}

} // namespace

// Each test builds its own MainWindow, so none depends on the settings or the floors another one
// left behind.
class TestDocumentActions : public QObject
{
    Q_OBJECT

private slots:
    void panelSide_data();
    void panelSide();
    void oldImportShowsTheActiveFloor();
    void axialGripSwitch_data();
    void axialGripSwitch();
    void exchangeActionsStayOff();
};

// A row lists the answers in the order they are given, and panelFirst follows from the last
// accepted one. "left twice" catches a switch that merely swaps the two sides, and the cancelled
// row expects the right side to stay.
void TestDocumentActions::panelSide_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("panelFirst");
    QTest::newRow("left") << QStringList{"radioButton_sinistra"} << true;
    QTest::newRow("right") << QStringList{"radioButton_destra"} << false;
    QTest::newRow("left twice") << QStringList{"radioButton_sinistra", "radioButton_sinistra"} << true;
    QTest::newRow("right, then cancelled") << QStringList{"radioButton_destra", ""} << false;
    QTest::newRow("right, then left") << QStringList{"radioButton_destra", "radioButton_sinistra"} << true;
}

void TestDocumentActions::panelSide()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, panelFirst);
    MainWindow w;
    w.show();
    // The comparison of x() at the end needs a window that is really laid out, hence the wait
    // before the first dialog opens.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (const QString& side : answers)
        answerPreferences(w, side);
    QSplitter* splitter = w.ui->splitter;
    QCOMPARE(splitter->count(), 2);
    // The splitter has two children, so the panel's index tells its side: 0 is left of the plan, 1
    // is right of it.
    QCOMPARE(splitter->indexOf(w.ui->parametri), panelFirst ? 0 : 1);
    QCOMPARE(splitter->indexOf(w.ui->graphicsViewPrincipale), panelFirst ? 1 : 0);
    // The stored preference uses the same numbers as the panel's splitter index, 0 for left and 1
    // for right.
    QCOMPARE(w.posizionePannelloElementi, panelFirst ? 0 : 1);
    // The panel shows beside the plan, left or right.
    splitter->refresh();
    // Both widgets are children of the splitter, so their x() values share one coordinate system
    // and can be compared directly.
    QCOMPARE(w.ui->parametri->x() < w.ui->graphicsViewPrincipale->x(), panelFirst);
}

void TestDocumentActions::oldImportShowsTheActiveFloor()
{
    MvltDocumento doc;
    for (const char* name : {"Terra", "Primo", "Secondo"}) {
        MvltDocumento::Piano floor;
        floor.nome = name;
        floor.segmenti = {MvltDocumento::Segmento()};
        doc.piani << floor;
    }
    // 22 is no index into three floors, yet the import is expected to end on a real one: pnAtt 2,
    // the last of 0 to 2.
    doc.pianoAttivo = 22;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tre.mvlt"));
    {
        // The inner block ends the file's life before the import opens the same path; closing it
        // also flushes what was written.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(doc.bytes());
    }
    MainWindow w;
    QVERIFY(w.ui->actionImporta_vecchia_versione->isEnabled());
    // Message boxes raised during the import are answered No, so that none waits for a user. This
    // relies on the box having a No button, as button() returns null otherwise.
    ModalWatch boxes(
        QMessageBox::staticMetaObject,
        [](QDialog* dialog) { static_cast<QMessageBox*>(dialog)->button(QMessageBox::No)->click(); }, true);
    {
        // The prepared answer must live through the trigger. seen() then proves that the file was
        // really asked for.
        FileDialogAnswer chosen(path);
        w.ui->actionImporta_vecchia_versione->trigger();
        QVERIFY(chosen.seen());
    }
    QCOMPARE(w.mainHdl.size(), 3);
    QCOMPARE(w.pnAtt, 2);
    // The button counts floors from 1, so index 2 reads "3"; the name "Secondo" goes into the
    // tooltip and the layer label.
    QCOMPARE(w.ui->toolButton_pnAtt->text(), QStringLiteral("3"));
    QCOMPARE(w.ui->toolButton_pnAtt->toolTip(), QStringLiteral("Secondo"));
    QCOMPARE(w.currentLayerLabel->text(), QStringLiteral("Secondo"));

    // A cancelled choice still shows what the window holds.
    w.ui->toolButton_pnAtt->setText(QStringLiteral("x"));
    {
        // The "x" put on the button beforehand must be gone afterwards: the text is written again
        // even when no file was chosen.
        FileDialogAnswer cancelled{QString()};
        w.ui->actionImporta_vecchia_versione->trigger();
        QVERIFY(cancelled.seen());
    }
    QCOMPARE(w.ui->toolButton_pnAtt->text(), QStringLiteral("3"));
}

void TestDocumentActions::axialGripSwitch_data()
{
    QTest::addColumn<bool>("axial");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPointF>("end");
    // The segment runs from (300, 360) to (500, 360); its second end is
    // dragged to (540, 400).
    QTest::newRow("unticked: free") << false << false << QPointF(540, 400);
    // The constraint holds when exactly one of the tick and Shift is on. The drag moves the end by
    // (40, 40); on the horizontal axis only (40, 0) of it is left, which gives (540, 360).
    QTest::newRow("unticked, Shift: along the axis") << false << true << QPointF(540, 360);
    QTest::newRow("ticked: along the axis") << true << false << QPointF(540, 360);
    QTest::newRow("ticked, Shift: free") << true << true << QPointF(540, 400);
}

void TestDocumentActions::axialGripSwitch()
{
    QFETCH(bool, axial);
    QFETCH(bool, shift);
    QFETCH(QPointF, end);
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    QAction* action = w.ui->actionDeformazione_assiale;
    // trigger() does nothing on a disabled action. It is called below only when the check differs
    // from the row, since a needless toggle would set the opposite.
    QVERIFY(action->isEnabled());
    // The menu's own way: a trigger toggles the check and runs the slot.
    if (action->isChecked() != axial)
        action->trigger();
    QCOMPARE(w.gPOE.deformazAssialeSegMur, axial);

    auto* segment = new CTipoSegRec(QLineF(300, 360, 500, 360), w.currentLayer(), &w);
    segment->setSelectableMovable();
    // The arrow tool ends drawing mode, so that the presses that follow act on the segment instead
    // of drawing.
    QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
    QVERIFY(!w.modoDisegno);
    // The click falls on the middle of the segment, away from both ends: it selects the segment
    // without taking hold of an end.
    viewPressAt(&w, QPointF(400, 360));
    viewReleaseAt(&w, QPointF(400, 360));
    QVERIFY(segment->isSelected());

    // Shift held from the press: the press carries it as a hand's would.
    QWindow* window = w.windowHandle();
    if (shift)
        QTest::keyPress(window, Qt::Key_Shift, Qt::ShiftModifier);
    viewPressAt(&w, QPointF(500, 360), shift ? Qt::ShiftModifier : Qt::NoModifier);
    viewDragTo(&w, QPointF(520, 380));
    viewDragTo(&w, QPointF(540, 400));
    if (shift)
        QTest::keyRelease(window, Qt::Key_Shift, Qt::NoModifier);
    // Shift is let go before the mouse button, while the pointer stays at (540, 400); the end must
    // keep the place the drag gave it.
    viewReleaseAt(&w, QPointF(540, 400));
    QVERIFY2(
        near(segment->getP2Scene(), end),
        qPrintable(QStringLiteral("(%1, %2)").arg(segment->getP2Scene().x()).arg(segment->getP2Scene().y())));
    // The first end must not have moved. Had the drag taken the whole segment, it would have
    // shifted as well.
    QVERIFY(near(segment->getP1Scene(), QPointF(300, 360)));
}

void TestDocumentActions::exchangeActionsStayOff()
{
    MainWindow w;
    for (QAction* action : {w.ui->actionIFC, w.ui->actionDisegno_in_formato_IFC, w.ui->actionPreferenze, w.ui->actionParametri_Piante, w.ui->actionImposta_Scala,
                            w.ui->actionImporta_vecchia_versione, w.ui->actionDeformazione_assiale,
                            w.ui->actionDxf_Dwg_Import, w.ui->actionDxf_Dwg, w.ui->actionModello_3D,
                            w.ui->actionModell_3D, w.ui->actionMOdello_3D_in_Formato_obj_artlantis})
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
}

VELTOCAD_TEST_MAIN(TestDocumentActions)
#include "tst_documentactions.moc"
