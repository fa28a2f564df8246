// Cleaning a cloud and its groups in the window: the cleaning dialog from
// the cloud strip with a slab drawn by mouse as its region, the commands
// held back while a thinning lets events run, and the groups page's show,
// rename, merge, delete and new-cloud buttons.
#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogdeletepointscloud.h"
#include "Dialog/dialognomegruppocloud.h"
#include "app/mainwindow.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/razedpointcloud.h"
#include "scene/scene.h"
#include "firstelement.h"
#include "menuclick.h"
#include "messaggimostrati.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

using Punti = std::vector<float>;

// Builds a cloud on the floor with one part for each list of points, named G0, G1 and so on in
// list order. The tests recognise the groups by these names after merging, deleting and splitting,
// so the numbering must follow the order of the lists.
CTipoCloudRec* nuvola(MainWindow* w, CTipoLucRec* floor, const QVector<Punti>& parts, double reference = 0)
{
    auto* cloud = new CTipoCloudRec(floor);
    cloud->setMyDocument(w);
    cloud->setFlag(QGraphicsItem::ItemIgnoresParentOpacity, true);
    cloud->setQuotaRIferimento(reference);
    int n = 0;
    for (const Punti& xyz : parts) {
        auto* part = new RAzEDPointcloud(w);
        // The list is const, so the part gets its own copy and the test can still compare against
        // the original. The number of colours is the number of floats divided by three.
        part->setPunti(xyz, std::vector<quint32>(xyz.size() / 3, 0xff0000ffu));
        part->setNome(QStringLiteral("G%1").arg(n++));
        cloud->aggiungiParte(part);
    }
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    return cloud;
}

// Selects just the given items, also of different kinds, as with a slab and a cloud. The flag
// selezionaTutto is raised after the old selection is cleared and lowered after the last item, so
// later clicks in the test do not run with it set.
void seleziona(MainWindow& w, const QList<QGraphicsItem*>& items)
{
    w.scene()->clearSelection();
    w.selezionaTutto = true;
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    w.selezionaTutto = false;
}

// Points over (200..600) x (200..500) at height h, a grid of them 20 apart.
Punti griglia(float h)
{
    // x runs from 220 to 580 in 19 values and y from 220 to 480 in 14, so a grid has 266 points
    // and 798 floats. The first point is (220, h, 220), and y changes fastest.
    Punti xyz;
    for (int x = 220; x < 600; x += 20)
        for (int y = 220; y < 500; y += 20)
            xyz.insert(xyz.end(), {float(x), h, float(y)});
    return xyz;
}

// The box is found by its object name; button() gives null when the box lacks the asked button, so
// pass one the dialog has.
QPushButton* pulsante(DialogDeletePointsCloud* dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
}

// Sends a real press and release to the widget's centre, so a disabled button does not react, as
// it would not for a user.
void clicca(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Clicks in column 2, away from the name in column 1, and needs an item there. visualItemRect is
// in viewport coordinates, which is why the click goes to the viewport and not to the table.
// Control adds the row to those already selected.
void clickRow(QTableWidget* table, int row, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const QRect r = table->visualItemRect(table->item(row, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, mods, r.center());
}

// Deferred closings and deletions done.
void chiusure()
{
    // Two calls are needed: processEvents() handles the posted closings but leaves DeferredDelete
    // events waiting, so these are sent explicitly. Without the second call a QPointer to a dialog
    // that deletes itself on closing would not be null yet.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The names come in the order of the parts, so comparing the list checks the order of the groups
// as well as their names.
QStringList nomi(const CTipoCloudRec* cloud)
{
    QStringList names;
    for (const RAzEDPointcloud* part : cloud->parti())
        names << part->nome();
    return names;
}

// Answers the dialog that asks for a group's name. It works for as long as the object lives, so it
// has to be created before the click that opens the dialog, and a scope around it limits it to
// that click.
struct NomeGruppo
{
    // The name is captured by value, because the lambda runs long after the constructor's
    // reference parameter may have gone.
    explicit NomeGruppo(const QString& name)
        : watch(DialogNomeGruppoCLoud::staticMetaObject, [name](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_nomegruppo"))->setText(name);
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        })
    {
    }
    ModalWatch watch;
};

} // namespace

// Every test builds its own window and cloud, so none depends on another's order or leftovers.
// Most steps go through real clicks and then check both the model and the picture of the plan.
class TestCloudGroups : public QObject
{
    Q_OBJECT

private slots:
    void cleaningWithADrawnSlab_data();
    void cleaningWithADrawnSlab();
    void commandsWaitForTheThinning();
    void deletedCloudClosesTheDialog();
    void groupsPage();
    void groupsPageRefusals();
    void newCloudKeepsAbsoluteHeights();
};

void TestCloudGroups::cleaningWithADrawnSlab_data()
{
    QTest::addColumn<bool>("confirm");
    // Both rows hide the same points with Apply and part ways at the closing: OK makes the
    // deletion final, Escape has to take the hiding back.
    QTest::newRow("OK deletes what was hidden") << true;
    QTest::newRow("Escape draws every point") << false;
}

void TestCloudGroups::cleaningWithADrawnSlab()
{
    QFETCH(bool, confirm);
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    w.gPOG.grigliaVisibile = false;
    w.gPOG.origVisibile = false;
    CTipoLucRec* floor = w.currentLayer();
    Scene* s = w.scene();

    // The slab over the middle of the cloud, clicked corner by corner.
    const tipoSolido kind = w.defaultPolygon()->tipo3D();
    // The default polygon lends its kind to what is drawn next. The old kind is kept above and put
    // back once the slab exists.
    w.defaultPolygon()->setTipo3D(solaio);
    clickToolButton(&w, QStringLiteral("toolButton_Poligoni"));
    s->setMode(kDrawSlab);
    // Three clicks and a closing double click make a rectangle from 290 to 510 by 250 to 450.
    // These limits lie between the grid's points, which are at multiples of 20, so no point sits
    // on the border and the result does not hang on how an edge counts.
    viewClickAt(&w, QPointF(290, 250));
    viewClickAt(&w, QPointF(510, 250));
    viewClickAt(&w, QPointF(510, 450));
    viewDoubleClickAt(&w, QPointF(290, 450));
    w.defaultPolygon()->setTipo3D(kind);
    const QList<CTipoSolSpezRec*> slabs = liveChildrenOf<CTipoSolSpezRec>(floor);
    QCOMPARE(slabs.size(), 1);
    CTipoSolSpezRec* slab = slabs.first();
    QCOMPARE(slab->tipo3D(), solaio);
    // Heights on the cloud's own axis: the floor's level is the point test's.
    const double level = floor->getQuotaLuc();
    // The slab reaches down from its quota, so half the thickness below it is the middle. With a
    // quota of 0 and a thickness of 20 the inside height would be -10 and the other one 10 above
    // the top.
    const float inside = float(slab->quota - slab->spessoreSolaio / 2);
    const float above = float(slab->quota + 10);
    // Two lone points at opposite corners and far outside the slab's heights stretch the cloud
    // beyond the grids; the cleaning must leave them alone.
    Punti xyz{200, float(inside - 100), 200, 600, float(above + 100), 500};
    // Both grids have the same plan positions and differ in height alone, so a test that looked at
    // the plan and forgot the height would hide twice as many points.
    const Punti middle = griglia(inside), high = griglia(above);
    xyz.insert(xyz.end(), middle.begin(), middle.end());
    xyz.insert(xyz.end(), high.begin(), high.end());
    CTipoCloudRec* cloud = nuvola(&w, floor, {xyz});
    // The plan shows the slab's middle: what the slab hides shows there.
    cloud->setZSez(level + inside);
    // The upper grid is at least 10 above the section and the lone points at least 100 away, so a
    // thickness of 5 leaves just the middle grid in the slice.
    cloud->setDeltaZSez(5);

    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
    // The cloud is what gets cleaned and the slab is the region, so both must be selected before
    // the dialog is opened.
    seleziona(w, {slab, cloud});
    // Drawing the slab left undo steps; they are cleared so that a count of 0 at the end means the
    // cleaning added none.
    w.undoStack->clear();
    w.setModificato(false);
    QVERIFY(w.ui->toolButton_deletecloudpoints->isVisible());
    clicca(w.ui->toolButton_deletecloudpoints);
    auto* dialog = w.findChild<DialogDeletePointsCloud*>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    // The dialog is not modal, so the click that opened it has returned and the test can go on
    // working with the window.
    QVERIFY(!dialog->isModal());
    // The dialog deletes itself on closing and would leave the plain pointer dangling; this one
    // turns null and can be tested.
    const QPointer<DialogDeletePointsCloud> alive(dialog);

    clicca(pulsante(dialog, QDialogButtonBox::Apply));
    const RAzEDPointcloud* part = cloud->parti().front();
    std::uint64_t hidden = 0;
    // Apply marks points and removes none, so size() still counts the hidden ones and the indexes
    // stay valid.
    for (std::uint64_t i = 0; i < part->size(); ++i) {
        const Ogre::Vector3 p = part->punto(i);
        // The exact comparison of heights works because p.y and inside are the same float, stored
        // and read back. Of the grid, 11 values of x (300 to 500) and 10 of z (260 to 440) lie
        // inside, so 110 points are hidden.
        const bool inSlab = p.y == inside && p.x > 290 && p.x < 510 && p.z > 250 && p.z < 450;
        QCOMPARE(part->tenuto(i), !inSlab);
        hidden += inSlab;
    }
    QVERIFY(hidden > 0);
    // The slice's first paint after an Apply marks the hidden points
    // (a repaint from the cache draws them as the others: the pixels are
    // compared once the dialog closed).
    settlePaint();
    // The paint has used up the request to recalculate the plan. The cache below still holds the
    // 266 points of the middle grid, the 110 hidden ones among them.
    QVERIFY(!cloud->ricalcolaPianta);
    QCOMPARE(cloud->puntiInCache(), int(middle.size() / 3));

    // The cloud has a single part, so its size is the cloud's total: 266 + 266 + 2 = 534.
    const std::uint64_t before = part->size();
    if (confirm) {
        // The confirmation is modal and blocks the click, so its answer must be ready beforehand.
        ModalAnswer ok(QMessageBox::Ok);
        clicca(pulsante(dialog, QDialogButtonBox::Ok));
        QVERIFY(ok.seen());
        // 534 - 110 leaves 424 points. The same number is checked in the totalePunti field and in
        // the panel's label, which have to follow the deletion too.
        QCOMPARE(cloud->numeroPunti64(), before - hidden);
        QCOMPARE(std::uint64_t(cloud->totalePunti), before - hidden);
        QVERIFY(w.modificato());
        // Not an undo step.
        QCOMPARE(w.undoStack->count(), 0);
        // The label's first word is the number; %L1 writes the expected one with the locale's
        // digit grouping.
        QCOMPARE(w.ui->label_numerodipunti->text().section(QLatin1Char(' '), 0, 0),
                 QStringLiteral("%L1").arg(before - hidden));
    } else {
        // Escape rejects the dialog, which must unmark every point and leave the drawing
        // unmodified.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(cloud->numeroPunti64(), before);
        for (std::uint64_t i = 0; i < part->size(); ++i)
            QVERIFY(part->tenuto(i));
        QVERIFY(!w.modificato());
    }
    chiusure();
    QVERIFY(alive.isNull());
    settlePaint();
    const QString mismatch =
        screenMismatch(w.view()->viewport(), QStringLiteral("cloudclean"), QStringLiteral("closed"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The slice ends with 266 - 110 = 156 points after OK and with all 266 after Escape.
    QCOMPARE(cloud->puntiInCache(), int(middle.size() / 3 - (confirm ? hidden : 0)));
}

void TestCloudGroups::commandsWaitForTheThinning()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {griglia(10), griglia(30)});
    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
    seleziona(w, {cloud});
    // What was off before stays off after.
    w.ui->actionTaglia->setEnabled(false);
    // The state of this button is not assumed; it is noted here and must be the same after the
    // thinning.
    const bool rebuild = w.ui->toolButton->isEnabled();
    clicca(w.ui->toolButton_deletecloudpoints);
    auto* dialog = w.findChild<DialogDeletePointsCloud*>();
    QVERIFY(dialog);
    dialog->findChild<QRadioButton*>(QStringLiteral("radioButton_semplifica"))->click();
    // The height limits take in both grids, at 10 and 30, so the distance alone decides what goes.
    dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_min"))->setText(QStringLiteral("-1000"));
    dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_max"))->setText(QStringLiteral("1000"));
    dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_distanzaMinima"))->setText(QStringLiteral("50"));
    // The states expected to be off start as true and seen starts as false, so a probe that did
    // not run, or did not write a field, makes the checks fail instead of pass.
    struct Stato
    {
        bool seen = false, page = true, groups = true, strip = true, open = true, undo = true, remove = true,
             dialogButtons = true;
    } during;
    // Runs inside the thinning's first turn of events.
    QTimer::singleShot(0, &w, [&] {
        // A zero timer fires at the next turn of events, and the first one comes while Apply is
        // working. The lambda writes to locals by reference, which is fine because they outlive
        // the click that lets it run.
        during.seen = true;
        during.page = w.ui->page_Cloud->isEnabled();
        during.groups = w.ui->page_altroCLoud->isEnabled();
        during.strip = w.ui->page_Clouds->isEnabled();
        during.open = w.ui->actionApri->isEnabled();
        // One flag covers undo and redo: either of them being enabled is enough to fail the check.
        during.undo = w.ui->actionAnnulla->isEnabled() || w.ui->actionRipristina->isEnabled();
        during.remove = w.ui->actionCancella->isEnabled();
        during.dialogButtons = dialog->findChild<QDialogButtonBox*>()->isEnabled();
    });
    // The click returns when the thinning is over, so the checks on during tell of the time inside
    // it and those on the window of the state after it.
    pulsante(dialog, QDialogButtonBox::Apply)->click();
    QVERIFY(during.seen);
    QVERIFY(!during.page);
    QVERIFY(!during.groups);
    QVERIFY(!during.strip);
    QVERIFY(!during.open);
    QVERIFY(!during.undo);
    QVERIFY(!during.remove);
    QVERIFY(!during.dialogButtons);
    QVERIFY(w.ui->page_Cloud->isEnabled());
    QVERIFY(w.ui->page_Clouds->isEnabled());
    QVERIFY(w.ui->actionApri->isEnabled());
    QVERIFY(w.ui->actionCancella->isEnabled());
    QCOMPARE(w.ui->toolButton->isEnabled(), rebuild);
    // The commands must get back the state each had before. Enabling them all at the end would
    // wrongly turn this one on.
    QVERIFY(!w.ui->actionTaglia->isEnabled());
    QVERIFY(dialog->findChild<QDialogButtonBox*>()->isEnabled());
    // The thinning itself: 50 cm cells of points 20 apart.
    QVERIFY(dialog->rimanenti() < cloud->numeroPunti64());
    dialog->reject();
    chiusure();
}

void TestCloudGroups::deletedCloudClosesTheDialog()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {griglia(10), griglia(30)});
    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
    seleziona(w, {cloud});
    // The panel is filled by hand after the selection made by code, so that the table has its two
    // rows, one for each part.
    w.riempiPannello(kCloudPanel);
    QCOMPARE(w.ui->tableWidget_cloud->rowCount(), 2);
    clicca(w.ui->toolButton_deletecloudpoints);
    // The dialog is expected to vanish with its cloud, so it is held by a pointer that notices the
    // deletion.
    const QPointer<DialogDeletePointsCloud> dialog = w.findChild<DialogDeletePointsCloud*>();
    QVERIFY(dialog);
    clicca(pulsante(dialog, QDialogButtonBox::Apply));
    seleziona(w, {cloud});
    w.ui->actionCancella->trigger();
    // A deleted cloud is marked and not freed, which is why its pointer can be used here and after
    // the undo.
    QVERIFY(cloud->deleted());
    chiusure();
    QVERIFY(dialog.isNull());
    QCOMPARE(w.ui->tableWidget_cloud->rowCount(), 0);
    // Back with the undo, all of its points.
    w.undoStack->undo();
    // Apply had left its marks when the cloud was deleted. Closing the dialog has to clear them,
    // or the undo would bring back a cloud with points missing from the drawing.
    for (const RAzEDPointcloud* part : cloud->parti())
        for (std::uint64_t i = 0; i < part->size(); ++i)
            QVERIFY(part->tenuto(i));
}

void TestCloudGroups::groupsPage()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    w.gPOG.grigliaVisibile = false;
    w.gPOG.origVisibile = false;
    // Groups of 266, 266 and 2 points at heights 10, 20 and 30. The different sizes show in the
    // totals which group was moved or deleted.
    const Punti a = griglia(10), b = griglia(20), c{300, 30, 300, 310, 30, 310};
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {a, b, c});
    cloud->setZSez(w.currentLayer()->getQuotaLuc() + 20);
    // The section lies at the middle height and is thick enough for the heights 10 to 30, so
    // hiding any of the groups would change the picture.
    cloud->setDeltaZSez(30);
    const std::uint64_t total = cloud->numeroPunti64();
    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
    seleziona(w, {cloud});
    w.riempiPannello(kCloudPanel);
    clicca(w.ui->toolButton_altrosegmento_2);
    QCOMPARE(w.ui->stackedWidget->currentIndex(), kkAltroCloud);
    QTableWidget* table = w.ui->tableWidget_cloud;
    QCOMPARE(table->rowCount(), 3);
    w.setModificato(false);

    clickRow(table, 1);
    // The button's text carries the number of selected rows. Merging needs more than one, so it is
    // off here, while a single group is enough for a new cloud.
    QCOMPARE(w.ui->pushButton_cancellagruppi->text(), QStringLiteral("Cancella gruppi selezionati (1)"));
    QVERIFY(!w.ui->pushButton_unisci->isEnabled());
    QVERIFY(w.ui->pushButton_nuovanuvola->isEnabled());
    // With Control the rows are added to the one already selected, in an order other than the
    // table's.
    clickRow(table, 0, Qt::ControlModifier);
    clickRow(table, 2, Qt::ControlModifier);
    QCOMPARE(w.ui->pushButton_cancellagruppi->text(), QStringLiteral("Cancella gruppi selezionati (3)"));
    QCOMPARE(w.ui->pushButton_unisci->text(), QStringLiteral("Unisci gruppi selezionati (3)"));

    // A typed name takes with "Aggiorna" only; so does a hidden group.
    // The name as an edit in place commits it into the row.
    table->item(0, 1)->setText(QStringLiteral("Muro"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Muro"));
    // The row shows the new name while the part still has the old one: the table is a draft until
    // "Aggiorna" is pressed.
    QCOMPARE(cloud->parti().at(0)->nome(), QStringLiteral("G0"));
    clicca(w.ui->pushButton_tuttiinvisibili_cloud);
    clicca(w.ui->pushButton_aggiornalayers_cloud);
    QCOMPARE(cloud->parti().at(0)->nome(), QStringLiteral("Muro"));
    for (const RAzEDPointcloud* part : cloud->parti())
        QVERIFY(!part->visibilePianta());
    QVERIFY(w.modificato());
    settlePaint();
    // With every group hidden in plan the slice must be empty, not merely painted over.
    QCOMPARE(cloud->puntiInCache(), 0);
    QString mismatch = screenMismatch(w.view()->viewport(), QStringLiteral("cloudgroups"), QStringLiteral("hidden"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The groups are made visible again, since the pictures below need them.
    clicca(w.ui->pushButton_tuttivisibili_cloud);
    clicca(w.ui->pushButton_aggiornalayers_cloud);
    settlePaint();
    QVERIFY(cloud->puntiInCache() > 0);

    // Rows 0 and 2 merged as "A": row 1 stays first, then "A" with row 0's
    // points before row 2's.
    clickRow(table, 0);
    clickRow(table, 2, Qt::ControlModifier);
    {
        // The name is supplied inside a scope of its own, so the watch is gone before the next
        // dialogs appear.
        NomeGruppo name(QStringLiteral("A"));
        clicca(w.ui->pushButton_unisci);
        QCOMPARE(name.watch.shown(), 1);
    }
    QCOMPARE(nomi(cloud), (QStringList{QStringLiteral("G1"), QStringLiteral("A")}));
    // Expected points of the merged group: 266 of row 0, then 2 of row 2, 268 in all. The
    // comparison covers the order of the floats, not just their number.
    Punti merged = a;
    merged.insert(merged.end(), c.begin(), c.end());
    QCOMPARE(cloud->parti().at(1)->getPointsarray(), merged);
    // The merged part must point back to this cloud, as the parts it replaces did.
    QCOMPARE(cloud->parti().at(1)->itemCloud(), cloud);
    QCOMPARE(cloud->numeroPunti64(), total);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("A"));
    settlePaint();
    mismatch = screenMismatch(w.view()->viewport(), QStringLiteral("cloudgroups"), QStringLiteral("merged"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Cancel in the confirmation deletes nothing.
    clickRow(table, 0);
    {
        ModalAnswer cancel(QMessageBox::Cancel);
        clicca(w.ui->pushButton_cancellagruppi);
        QVERIFY(cancel.seen());
        // Cancel is the default button, so a careless Enter does not delete the groups.
        QCOMPARE(cancel.defaultButton(), QMessageBox::Cancel);
    }
    QCOMPARE(nomi(cloud), (QStringList{QStringLiteral("G1"), QStringLiteral("A")}));
    // The row is picked again before the second attempt, which does not count on the selection
    // having survived the cancelled one.
    clickRow(table, 0);
    {
        ModalAnswer ok(QMessageBox::Ok);
        clicca(w.ui->pushButton_cancellagruppi);
        QVERIFY(ok.seen());
    }
    QCOMPARE(nomi(cloud), QStringList{QStringLiteral("A")});
    // With G1 gone the 268 points of "A" remain, and the stored total must have followed.
    QCOMPARE(std::uint64_t(cloud->totalePunti), std::uint64_t(merged.size() / 3));
    settlePaint();
    mismatch = screenMismatch(w.view()->viewport(), QStringLiteral("cloudgroups"), QStringLiteral("deleted"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCloudGroups::groupsPageRefusals()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {griglia(10), griglia(20)});
    const std::uint64_t total = cloud->numeroPunti64();
    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
    seleziona(w, {cloud});
    w.riempiPannello(kCloudPanel);
    clicca(w.ui->toolButton_altrosegmento_2);
    QTableWidget* table = w.ui->tableWidget_cloud;
    clickRow(table, 0);
    clickRow(table, 1, Qt::ControlModifier);
    {
        // With every row selected no group would be left behind, so both commands refuse with a
        // message and the cloud keeps its two groups. The texts are compared whole, with their
        // closing space and line break.
        MessaggiMostrati shown;
        clicca(w.ui->pushButton_cancellagruppi);
        clicca(w.ui->pushButton_nuovanuvola);
        QCOMPARE(shown.texts, (QStringList{QStringLiteral("Non puoi cancellare l'ultimo gruppo \n"),
                                           QStringLiteral("Non puoi creare una nuova nuvola con l'ultimo gruppo \n")}));
    }
    QCOMPARE(int(cloud->parti().size()), 2);
    NomeGruppo name(QStringLiteral("Tutto"));
    // Merging all the groups is allowed where deleting them is not, because the cloud still has
    // one group afterwards, with every point in it.
    clicca(w.ui->pushButton_unisci);
    QCOMPARE(nomi(cloud), QStringList{QStringLiteral("Tutto")});
    QCOMPARE(cloud->numeroPunti64(), total);
    QCOMPARE(liveChildrenOf<CTipoCloudRec>(w.currentLayer()).size(), 1);
}

void TestCloudGroups::newCloudKeepsAbsoluteHeights()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = w.currentLayer();
    floor->setQuotaLuc(300);
    // The same three groups as on the groups page; here the last two are to move to a new cloud.
    const Punti a = griglia(10), b = griglia(20), c{300, 30, 300, 310, 30, 310};
    CTipoCloudRec* cloud = nuvola(&w, floor, {a, b, c}, 50);
    // The section is absolute: floor 300, reference 50 and stored height 20 make 370, the height
    // of the second group's points.
    cloud->setZSez(300 + 50 + 20);
    // Rotation, reference and section are given values other than the usual ones, so a new cloud
    // that started from defaults would be noticed.
    cloud->setRotazioneZ(30);
    const std::uint64_t total = cloud->numeroPunti64();
    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
    seleziona(w, {cloud});
    w.riempiPannello(kCloudPanel);
    clicca(w.ui->toolButton_altrosegmento_2);
    QTableWidget* table = w.ui->tableWidget_cloud;
    w.setModificato(false);
    clickRow(table, 1);
    clickRow(table, 2, Qt::ControlModifier);
    clicca(w.ui->pushButton_nuovanuvola);
    const QList<CTipoCloudRec*> clouds = liveChildrenOf<CTipoCloudRec>(floor);
    QCOMPARE(clouds.size(), 2);
    // The order in which the floor lists its clouds is not relied on: the new one is whichever is
    // not the original.
    CTipoCloudRec* made = clouds.at(0) == cloud ? clouds.at(1) : clouds.at(0);
    // The groups arrive in the reverse of the table's order, the last selected row first.
    QCOMPARE(nomi(made), (QStringList{QStringLiteral("G2"), QStringLiteral("G1")}));
    QCOMPARE(nomi(cloud), QStringList{QStringLiteral("G0")});
    QCOMPARE(made->numeroPunti64() + cloud->numeroPunti64(), total);
    // 266 + 2 = 268 points have moved and 266 stay, so both stored totals must be brought up to
    // date.
    QCOMPARE(std::uint64_t(made->totalePunti), std::uint64_t((b.size() + c.size()) / 3));
    QCOMPARE(std::uint64_t(cloud->totalePunti), std::uint64_t(a.size() / 3));
    // Where they were drawn: the same floor, reference height and section.
    QCOMPARE(made->getLayerCloud(), floor);
    QCOMPARE(made->quotaRIferimento(), 50.0);
    QCOMPARE(made->zSez(), cloud->zSez());
    QCOMPARE(made->rotazioneZ(), 30.0);
    // The second part is G1, and its first point keeps its stored coordinates. With floor and
    // reference unchanged its absolute height is still 300 + 50 + 20 = 370.
    QCOMPARE(made->parti().at(1)->punto(0), Ogre::Vector3(220, 20, 220));
    QVERIFY(made->isSelected());
    QVERIFY(w.modificato());
    // The page lists the new cloud.
    QCOMPARE(table->rowCount(), 2);
    // The selection has passed to the new cloud, so the table must show its groups in its own
    // order.
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("G2"));
    settlePaint();
    const QString mismatch =
        screenMismatch(w.view()->viewport(), QStringLiteral("cloudgroups"), QStringLiteral("newcloud"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

VELTOCAD_TEST_MAIN(TestCloudGroups)
#include "tst_cloudgroups.moc"
