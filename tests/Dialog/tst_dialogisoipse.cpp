// The contour lines of a cloud: their levels and pens, the slices they cut,
// the bands in 3D, the one undo step and the refused fields.
#include "Dialog/dialogisoipse.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QCheckBox>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/razedpointcloud.h"
#include "messagerecord.h"
#include "nuvolaprova.h"
#include "testenvironment.h"

namespace {

// The coordinates come as a flat run of x, y, z triples with y as the height. The reference is
// added to the stored heights when they are read as absolute ones.
CTipoCloudRec* nuvola(MainWindow& w, std::vector<float> xyz, double reference = 0)
{
    return nuvolaProva(w, std::move(xyz), 0xff0000ffu, reference);
}

// A wall of points 400 cm long along x at z = 0, from height lo to hi in
// steps of 1 cm, every 20 cm along it.
std::vector<float> parete(int lo, int hi)
{
    std::vector<float> xyz;
    // Both ends are included, and each height gets 21 points, x from 0 to 400. So parete(149, 151)
    // holds 3 rows and 63 points.
    for (int y = lo; y <= hi; ++y) {
        for (int x = 0; x <= 400; x += 20)
            xyz.insert(xyz.end(), {float(x), float(y), 0.f});
    }
    return xyz;
}

void scrivi(QDialog& d, const char* field, const QString& text)
{
    auto* edit = d.findChild<QLineEdit*>(QString::fromLatin1(field));
    QVERIFY(edit);
    edit->setText(text);
    // setText() does not emit editingFinished by itself, so the signal is sent by hand to make the
    // dialog handle the field as if the user had left it.
    emit edit->editingFinished();
}

void ok(QDialog& d)
{
    // click() works on the button directly and needs no visible window, which is why several tests
    // run the dialog without calling show().
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class TestDialogIsoipse : public QObject
{
    Q_OBJECT

private slots:
    void levels_data();
    void levels();
    void smallIntervalRuns();
    void mainLineEveryN_data();
    void mainLineEveryN();
    void oneUndoStep_data();
    void oneUndoStep();
    void slicesOfTheDrawnHeights();
    void levelsCutAsOneSliceDoes();
    void bandsIn3D();
    void refusedFieldKeepsTheDialog();
    void nothingCutRecordsNothing();
};

void TestDialogIsoipse::levels_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<double>("floor");
    QTest::addColumn<double>("reference");
    QTest::addColumn<QVector<double>>("expected");
    QTest::addColumn<QVector<int>>("pens");
    QTest::addColumn<int>("count");
    // Each level lies a thousandth of the interval below a round height: 100 - 0.1 = 99.9. Pen 3
    // marks each fifth multiple of the interval, here 500, and the others get pen 1. The count
    // agrees with the whole intervals in the cloud's span: (745 - 12) / 100 gives 7.
    QTest::newRow("12 to 745") << 12 << 745 << 0.0 << 0.0
                               << QVector<double>{99.9, 199.9, 299.9, 399.9, 499.9, 599.9, 699.9}
                               << QVector<int>{1, 1, 1, 1, 3, 1, 1} << 7;
    // The list starts at -300.1, below the lowest point, so it has four levels while the count
    // stays 300 / 100 = 3. Height 0 is a main line too, hence pen 3 at -0.1.
    QTest::newRow("bottom -250") << -250 << 50 << 0.0 << 0.0 << QVector<double>{-300.1, -200.1, -100.1, -0.1}
                                 << QVector<int>{1, 1, 1, 3} << 3;
    // The cloud starts exactly on a round height. Its level, 299.9, would lie under the lowest
    // point, so the list begins one interval higher.
    QTest::newRow("bottom 300") << 300 << 620 << 0.0 << 0.0 << QVector<double>{399.9, 499.9, 599.9}
                                << QVector<int>{1, 3, 1} << 3;
    // The levels are absolute heights: the floor and reference raise them.
    QTest::newRow("floor 300, reference 50") << -38 << 250 << 300.0 << 50.0
                                             << QVector<double>{399.9, 499.9, 599.9} << QVector<int>{1, 3, 1} << 2;
}

void TestDialogIsoipse::levels()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(double, floor);
    QFETCH(double, reference);
    QFETCH(QVector<double>, expected);
    QFETCH(QVector<int>, pens);
    QFETCH(int, count);
    MainWindow w;
    w.currentLayer()->setQuotaLuc(floor);
    CTipoCloudRec* cloud = nuvola(w, parete(bottom, top), reference);
    // A section height unlike any of the expected levels, so that the check after the run can tell
    // a restored section from one left at the last cut.
    cloud->setZSez(123);
    DialogIsoipse d(&w);
    d.initDialog();
    ok(d);
    // The sizes are compared first because the loop below indexes both lists by the same i.
    QCOMPARE(d.livelli().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(qAbs(d.livelli().at(i) - expected.at(i)) < 1e-9,
                 qPrintable(QStringLiteral("%1: %2").arg(i).arg(d.livelli().at(i))));
    QCOMPARE(d.penne(), pens);
    QCOMPARE(d.numeroLivelli(), count);
    QCOMPARE(d.findChild<QProgressBar*>()->maximum(), count);
    // The cloud's own section is back.
    QCOMPARE(cloud->zSez(), 123.0);
    // The thickness is not set by this test: 5 is what the cloud had before the dialog cut with
    // its own.
    QCOMPARE(cloud->deltaZSez(), 5.0);
}

void TestDialogIsoipse::smallIntervalRuns()
{
    // N x I below half a centimetre: no main interval of 0 to divide by.
    MainWindow w;
    nuvola(w, parete(0, 3));
    DialogIsoipse d(&w);
    d.initDialog();
    d.findChild<QSpinBox*>(QStringLiteral("spinBox_numeroisoipse"))->setValue(2);
    // The decimal comma must be accepted: the interval is read as 0.2.
    scrivi(d, "lineEdit_intervallo", QStringLiteral("0,2"));
    scrivi(d, "lineEdit_spessoresezione", QStringLiteral("0,1"));
    ok(d);
    // A span of 3 cm at 0.2 cm gives 15 levels, the first at 0.2 less its thousandth, 0.1998.
    QCOMPARE(d.livelli().size(), 15);
    QVERIFY(qAbs(d.livelli().first() - (0.2 - 0.0002)) < 1e-12);
    // With a main line every 2, index 0 is the first multiple and thin, index 1 the second and
    // thick, so the odd indexes carry pen 3.
    for (int i = 0; i < d.penne().size(); ++i)
        QCOMPARE(d.penne().at(i), i % 2 == 0 ? 1 : 3);
}

void TestDialogIsoipse::mainLineEveryN_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("pen");
    // The level is given as a multiple of the interval, not as a height. Multiples of n get the
    // thick pen 3, and that includes zero and negative ones: -10 is a multiple of 5, while -3 is
    // not one of 2.
    QTest::newRow("5 of 5") << 5 << 5.0 << 3;
    QTest::newRow("4 of 5") << 5 << 4.0 << 1;
    QTest::newRow("0") << 5 << 0.0 << 3;
    QTest::newRow("-10 of 5") << 5 << -10.0 << 3;
    QTest::newRow("-3 of 2") << 2 << -3.0 << 1;
}

void TestDialogIsoipse::mainLineEveryN()
{
    QFETCH(int, n);
    QFETCH(double, level);
    QFETCH(int, pen);
    QCOMPARE(DialogIsoipse::PoniSpess(n, level), pen);
}

void TestDialogIsoipse::oneUndoStep_data()
{
    QTest::addColumn<bool>("group");
    QTest::newRow("grouped") << true;
    QTest::newRow("one by one") << false;
}

void TestDialogIsoipse::oneUndoStep()
{
    QFETCH(bool, group);
    MainWindow w;
    nuvola(w, parete(12, 745));
    // Taken once the cloud is in place, so that the difference afterwards is what the dialog alone
    // has recorded.
    const int before = w.undoStack->count();
    DialogIsoipse d(&w);
    d.initDialog();
    d.findChild<QCheckBox*>(QStringLiteral("checkBox"))->setChecked(group);
    ok(d);
    QVERIFY(!d.isVisible());
    QCOMPARE(w.undoStack->count(), before + 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Isoipse"));
    QVERIFY(w.modificato());
    QList<CTipoSolSpezRec*> lines;
    CTipoObjRec* object = nullptr;
    // Where the lines end up depends on the check box: directly on the floor when ungrouped, or
    // inside one object on the floor when grouped. The loop gathers both kinds and the branch
    // below goes into the object.
    for (QGraphicsItem* item : w.currentLayer()->childItems()) {
        if (auto* o = dynamic_cast<CTipoObjRec*>(item))
            object = o;
        if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
            lines.append(p);
    }
    if (group) {
        QVERIFY(object);
        // Grouped lines must all have moved into the object, with none left beside it on the
        // floor.
        QVERIFY(lines.isEmpty());
        for (QGraphicsItem* item : object->childItems()) {
            if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
                lines.append(p);
        }
    }
    // One straight wall: one line a level, the main one with the thick pen.
    QCOMPARE(lines.size(), 7);
    int thick = 0;
    for (CTipoSolSpezRec* line : lines) {
        QVERIFY(!line->chiuso());
        thick += line->spessore() == 3 ? 1 : 0;
    }
    // Of the seven levels from 99.9 to 699.9 only 499.9 is a main line.
    QCOMPARE(thick, 1);
    w.undoStack->undo();
    // The pointers collected before the undo are still read here: undoing the step is expected to
    // hide the lines, not to destroy them.
    for (CTipoSolSpezRec* line : lines)
        QVERIFY(!line->isVisible());
}

void TestDialogIsoipse::slicesOfTheDrawnHeights()
{
    // On a floor at 300 with reference 50 the level 499.9 cuts the points
    // stored at 150 (absolute 500), lying 199.9 above the floor.
    MainWindow w;
    w.currentLayer()->setQuotaLuc(300);
    std::vector<float> xyz = parete(149, 151);
    // Points at the height a slice without the floor would take: elsewhere.
    for (int x = 0; x <= 400; x += 20)
        xyz.insert(xyz.end(), {float(x), 450.f, 300.f});
    nuvola(w, xyz, 50);
    DialogIsoipse d(&w);
    d.initDialog();
    ok(d);
    CTipoObjRec* object = nullptr;
    for (QGraphicsItem* item : w.currentLayer()->childItems()) {
        if (auto* o = dynamic_cast<CTipoObjRec*>(item))
            object = o;
    }
    QVERIFY(object);
    QList<CTipoSolSpezRec*> lines;
    for (QGraphicsItem* item : object->childItems()) {
        if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
            lines.append(p);
    }
    // The level 499.9 takes the wall at z = 0 (stored 149 to 151), 199.9
    // above the floor; the points stored at 450 stand at 800, cut by 799.9.
    QCOMPARE(lines.size(), 2);
    // The order of the child items is not what is tested, so the lines are put in height order
    // before being compared by index.
    std::sort(lines.begin(), lines.end(),
              [](CTipoSolSpezRec* a, CTipoSolSpezRec* b) { return a->quota < b->quota; });
    // A line's quota is measured from the floor, while levels are absolute: 499.9 - 300 = 199.9
    // and 799.9 - 300 = 499.9.
    const double heights[] = {199.9, 499.9};
    // The cloud's z coordinate becomes the scene's y in plan.
    const double zs[] = {0, 300};
    for (int i = 0; i < 2; ++i) {
        QVERIFY2(qAbs(lines.at(i)->quota - heights[i]) < 1e-9, qPrintable(QString::number(lines.at(i)->quota)));
        for (const QPointF& p : lines.at(i)->mapToScene(lines.at(i)->polygon()))
            QVERIFY2(qAbs(p.y() - zs[i]) < 1e-6, qPrintable(QString::number(p.y())));
    }
}

void TestDialogIsoipse::levelsCutAsOneSliceDoes()
{
    // Slices thicker than the interval overlap: every level still gets what
    // a slice cut at its height alone holds, in the same order.
    MainWindow w;
    std::vector<float> xyz;
    // The fixed seed gives the same 3000 points on each run, so a failure can be repeated. Heights
    // run from 0 to 299.9 in tenths.
    QRandomGenerator random(11);
    for (int i = 0; i < 3000; ++i)
        xyz.insert(xyz.end(), {float(random.bounded(500)), float(random.bounded(3000)) / 10.f,
                               float(random.bounded(500))});
    CTipoCloudRec* cloud = nuvola(w, xyz, 7);
    // Slices 25 thick at levels 10 apart share points, so a pass that gave each point to a single
    // level would fail here.
    cloud->setDeltaZSez(25);
    QVector<double> levels;
    // Levels run from -0.01 to 389.99, past the highest point at 306.9 with the reference added.
    // The uppermost slices are therefore empty, and they must still be reported.
    for (int k = 0; k < 40; ++k)
        levels.append(k * 10 - 0.01);
    int seen = 0;
    cloud->puntiAiLivelli(levels, [&](int n, QVector<QPointF>& points) {
        // Levels have to be handed over in list order, one call for each, with n as the index into
        // the list.
        QCOMPARE(n, seen++);
        // The expected points come from the cloud's ordinary single section, moved to this level.
        // The section therefore changes while the pass is running, and the pass must not depend on
        // it.
        cloud->setZSez(levels.at(n));
        QCOMPARE(points, cloud->puntiSezione());
    });
    QCOMPARE(seen, levels.size());
}

void TestDialogIsoipse::bandsIn3D()
{
    MainWindow w;
    nuvola(w, parete(12, 745));
    DialogIsoipse d(&w);
    d.initDialog();
    d.findChild<QCheckBox*>(QStringLiteral("checkBox"))->setChecked(false);
    d.findChild<QCheckBox*>(QStringLiteral("checkBox_3D"))->setChecked(true);
    ok(d);
    QList<CTipoSolSpezRec*> lines;
    for (QGraphicsItem* item : w.currentLayer()->childItems()) {
        if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
            lines.append(p);
    }
    QCOMPARE(lines.size(), 7);
    std::sort(lines.begin(), lines.end(),
              [](CTipoSolSpezRec* a, CTipoSolSpezRec* b) { return a->quota < b->quota; });
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i)->tipo3D(), solaio);
        // In 3D the quota is the cut height plus one interval, the band's thickness: the line cut
        // at 99.9 has quota 199.9, the next one 299.9.
        QVERIFY(qAbs(lines.at(i)->quota - (i + 1) * 100 - 99.9) < 1e-9);
        QCOMPARE(lines.at(i)->spessoreSolaio, 100.0);
    }
}

void TestDialogIsoipse::refusedFieldKeepsTheDialog()
{
    MainWindow w;
    nuvola(w, parete(12, 745));
    DialogIsoipse d(&w);
    d.initDialog();
    // The dialog has to be on screen here, as staying visible is how a refusal is told from a
    // completed run.
    d.show();
    const int before = w.undoStack->count();
    MessageRecord record;
    scrivi(d, "lineEdit_intervallo", QStringLiteral("0"));
    ok(d);
    // The text is searched for among the messages instead of compared with the whole list, so a
    // further message from leaving the field would not fail the test.
    QVERIFY(record.texts().contains(QStringLiteral("Errore nei dati. Operazione non eseguita")));
    QVERIFY(d.isVisible());
    QCOMPARE(w.undoStack->count(), before);
    // Corrected, it runs.
    scrivi(d, "lineEdit_intervallo", QStringLiteral("100"));
    ok(d);
    QVERIFY(!d.isVisible());
    QCOMPARE(w.undoStack->count(), before + 1);
}

void TestDialogIsoipse::nothingCutRecordsNothing()
{
    // Every level between the points: no line, no macro, no object.
    MainWindow w;
    nuvola(w, {0, 0, 0, 100, 0, 0, 0, 300, 0, 100, 300, 0});
    const int before = w.undoStack->count();
    DialogIsoipse d(&w);
    d.initDialog();
    ok(d);
    // The levels are still worked out, 99.9, 199.9 and 299.9 for heights 0 to 300. What must be
    // missing is any result, and with it any undo step.
    QCOMPARE(d.livelli().size(), 3);
    QCOMPARE(w.undoStack->count(), before);
    for (QGraphicsItem* item : w.currentLayer()->childItems())
        QVERIFY(!dynamic_cast<CTipoObjRec*>(item));
}

VELTOCAD_TEST_MAIN(TestDialogIsoipse)
#include "tst_dialogisoipse.moc"
