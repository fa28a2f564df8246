// Contour lines and the surface of a cloud from the window's menus, as the
// user runs them: the cloud picked in the plan, the dialog's fields typed,
// and the plan view as a fresh render shows it after each step.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogisoipse.h"
#include "Dialog/dialogsuperficiecloud.h"
#include "app/mainwindow.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/razedpointcloud.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// A hill over (200, 200)-(600, 500), 0 to 300 high, a point every 10 cm.
CTipoCloudRec* collina(MainWindow& w)
{
    std::vector<float> xyz;
    // This gives 41 columns by 31 rows, 1271 points. The height is a dome: at (400, 350) dx and dz
    // are 0 and it is 300, while at the corner (200, 200) 1 - 1 - 1 is negative and std::max holds
    // it at 0.
    for (int x = 200; x <= 600; x += 10) {
        for (int z = 200; z <= 500; z += 10) {
            const double dx = (x - 400) / 200.0, dz = (z - 350) / 150.0;
            xyz.insert(xyz.end(), {float(x), float(300 * std::max(0.0, 1 - dx * dx - dz * dz)), float(z)});
        }
    }
    auto* part = new RAzEDPointcloud(&w);
    // The count is taken before std::move empties xyz on the next line; three floats make one
    // point, and each point needs its colour.
    const std::size_t n = xyz.size() / 3;
    part->setPunti(std::move(xyz), std::vector<quint32>(n, 0xff2080c0u));
    auto* cloud = new CTipoCloudRec(w.currentLayer());
    cloud->setMyDocument(&w);
    cloud->aggiungiParte(part);
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    return cloud;
}

// Typed as a user types: the old text selected, the new one, Tab.
void digita(QDialog* d, const char* field, const QString& text)
{
    // The field is found by its object name. A failed check returns from this helper alone, so the
    // calling test goes on with the failure recorded.
    auto* edit = d->findChild<QLineEdit*>(QString::fromLatin1(field));
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // Tab takes the focus away, and QLineEdit then emits editingFinished, which setText would not
    // do.
    QTest::keyClick(edit, Qt::Key_Tab);
}

// The cloud picked on its left side, with the cloud tool.
void scegli(MainWindow& w, CTipoCloudRec* cloud)
{
    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
    // The grid has a point at exactly (200, 350), the middle of the left edge, where the dome's
    // height is 0.
    viewClickAt(&w, QPointF(200, 350));
    QVERIFY(cloud->isSelected());
    QCOMPARE(w.m_list_currentSelection.size(), 1);
}

// Returns the mismatch instead of checking it here, so that QVERIFY2 in the caller ends the test
// itself. An empty string means the view and a fresh render agree; step tells the states of one
// test apart.
QString confronta(MainWindow& w, const QString& step)
{
    settlePaint();
    return screenMismatch(w.view()->viewport(), QStringLiteral("cloudderived"), step);
}

} // namespace

class TestCloudDerived : public QObject
{
    Q_OBJECT

private slots:
    void actionsEnabled();
    void needsOneCloud_data();
    void needsOneCloud();
    void contourLinesInTheWindow();
    void surfaceInTheWindow();
};

void TestCloudDerived::actionsEnabled()
{
    // The window is never shown here: the enabled state and the menu entries exist once it is
    // built. Both menus must hold the same QAction object, since contains() compares pointers.
    MainWindow w;
    QVERIFY(w.ui->actionCloud_isoispe->isEnabled());
    QVERIFY(w.ui->actionSuperficie_da_Cloud->isEnabled());
    QVERIFY(w.ui->menuModelli->actions().contains(w.ui->actionSuperficie_da_Cloud));
    QVERIFY(w.ui->menuTest->actions().contains(w.ui->actionSuperficie_da_Cloud));
}

void TestCloudDerived::needsOneCloud_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("clouds");
    QTest::addColumn<bool>("wall");
    // Two actions with three selections each give six rows. Nothing, two clouds and a lone wall
    // all fail the demand for exactly one cloud.
    for (const char* action : {"actionCloud_isoispe", "actionSuperficie_da_Cloud"}) {
        const QString name = QString::fromLatin1(action);
        QTest::newRow(qPrintable(name + QStringLiteral(" nothing"))) << name << 0 << false;
        QTest::newRow(qPrintable(name + QStringLiteral(" two clouds"))) << name << 2 << false;
        QTest::newRow(qPrintable(name + QStringLiteral(" a wall"))) << name << 0 << true;
    }
}

void TestCloudDerived::needsOneCloud()
{
    QFETCH(QString, action);
    QFETCH(int, clouds);
    QFETCH(bool, wall);
    MainWindow w;
    for (int i = 0; i < clouds; ++i)
        w.m_list_currentSelection.append(collina(w));
    if (wall)
        w.m_list_currentSelection.append(new CTipoMurRec(w.currentLayer(), &w));
    // The record must be in place before the action runs, because the message appears inside
    // trigger().
    MessageRecord record;
    w.findChild<QAction*>(action)->trigger();
    QCOMPARE(record.texts(), QStringList{QStringLiteral("Seleziona una nuvola di punti")});
    // The refusal has to come before the command's dialog opens, not after it.
    QCOMPARE(record.dialogs(), 0);
}

void TestCloudDerived::contourLinesInTheWindow()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoCloudRec* cloud = collina(w);
    scegli(w, cloud);
    QString mismatch = confronta(w, QStringLiteral("picked"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // Counted after the pick, so that the difference checked later belongs to the command.
    const int steps = w.undoStack->count();
    // The watch is set up before trigger(), which does not return until the modal dialog closes;
    // the lambda fills in the fields and presses Ok from within.
    ModalWatch watch(DialogIsoipse::staticMetaObject, [](QDialog* d) {
        digita(d, "lineEdit_intervallo", QStringLiteral("50"));
        auto* n = d->findChild<QSpinBox*>(QStringLiteral("spinBox_numeroisoipse"));
        n->setFocus();
        n->selectAll();
        QTest::keyClicks(n, QStringLiteral("2"));
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    w.ui->actionCloud_isoispe->trigger();
    QCOMPARE(watch.shown(), 1);
    QVERIFY2(watch.failures().isEmpty(), qPrintable(watch.failures().join(QLatin1Char('\n'))));
    QCOMPARE(w.undoStack->count(), steps + 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Isoipse"));
    CTipoObjRec* object = nullptr;
    // The new object is looked for among the floor's direct children. There is no break, so the
    // last match would win if there were several.
    for (QGraphicsItem* item : w.currentLayer()->childItems()) {
        if (auto* o = dynamic_cast<CTipoObjRec*>(item))
            object = o;
    }
    QVERIFY(object);
    // Levels 49.95 to 249.95: five rings about the hill's top.
    QVERIFY(object->childItems().size() >= 5);
    mismatch = confronta(w, QStringLiteral("contour lines"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // Undo hides the object and keeps it alive: the pointer is still read on the next line, and
    // redo shows the contours again.
    w.undoStack->undo();
    QVERIFY(!object->isVisible());
    mismatch = confronta(w, QStringLiteral("undone"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    w.undoStack->redo();
    mismatch = confronta(w, QStringLiteral("redone"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCloudDerived::surfaceInTheWindow()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoCloudRec* cloud = collina(w);
    scegli(w, cloud);
    // Cleared after the pick, so that the flag read at the end can be put down to the surface
    // command.
    w.setModificato(false);
    ModalWatch watch(DialogSUperficieCloud::staticMetaObject, [](QDialog* d) {
        digita(d, "lineEditDistanzaMinimaPunti", QStringLiteral("6"));
        auto* columns = d->findChild<QSpinBox*>(QStringLiteral("spinBoxNumerocolonne"));
        columns->setFocus();
        // Key steps: 20 down to 16.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(columns, Qt::Key_Down);
        // The button is pressed twice, yet a single mesh of one grid's size is expected below, so
        // the second press must not add another.
        auto* button = d->findChild<QPushButton*>(QStringLiteral("pushButton"));
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    w.ui->actionSuperficie_da_Cloud->trigger();
    QCOMPARE(watch.shown(), 1);
    QVERIFY2(watch.failures().isEmpty(), qPrintable(watch.failures().join(QLatin1Char('\n'))));
    QList<CTipoMeshRec*> meshes;
    for (QGraphicsItem* item : w.currentLayer()->childItems()) {
        if (auto* mesh = dynamic_cast<CTipoMeshRec*>(item))
            meshes.append(mesh);
    }
    QCOMPARE(meshes.size(), 1);
    // 16 columns were set with the keys and 20 rows are the dialog's own value: 320 vertices.
    QCOMPARE(meshes.first()->vertici.size(), 16 * 20);
    // 16 by 20 vertices enclose 15 by 19 cells, and two triangles in each give 570.
    QCOMPARE(meshes.first()->triMesh.size(), 2 * 15 * 19);
    QVERIFY(w.modificato());
    const QString mismatch = confronta(w, QStringLiteral("surface"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

VELTOCAD_TEST_MAIN(TestCloudDerived)
#include "tst_cloudderived.moc"
