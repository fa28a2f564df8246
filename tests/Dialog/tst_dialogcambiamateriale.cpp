// Replacing materials in the whole drawing: which materials the dialog
// lists, the rows applied one after the other, "Nessuno" clearing every
// slot, and a door frame taking the new material on an undo step of its own
// while the document stays modified.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>

#include <memory>

#include "Dialog/dialogcambiamateriale.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/dxfgraphicsitem.h"
#include "elements/slotmateriali.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testmesh.h"
#include "testwall.h"
#include "ui_dialogcambiamateriale.h"
#include "ui_mainwindow.h"

namespace {

using Materials = QVector<CTipoMateriale*>;

// Reads the text of the items in column 0. The same cells also hold the combo boxes that choose
// works on, so each row needs both an item and a widget.
QStringList rowNames(QTableWidget* table)
{
    QStringList names;
    for (int r = 0; r < table->rowCount(); ++r)
        names << table->item(r, 0)->text();
    return names;
}

// Entry k of a row's list picked from the keyboard.
void choose(QTableWidget* table, int row, int k)
{
    auto* box = qobject_cast<QComboBox*>(table->cellWidget(row, 0));
    // A failing check leaves only this function; the calling callback goes on with its next line.
    QVERIFY(box);
    box->setFocus();
    // Home goes to entry 0 whatever the row started on, so k presses of Down land on entry k. The
    // last comparison fails if the list is too short.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < k; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), k);
}

void clickOk(DialogCambiaMateriale* d)
{
    QTest::mouseClick(d->ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace

// One main window serves all tests. init gives each test its own floor, an empty undo stack and an
// unmodified window, and cleanup takes the floors away again. The materials are kept across tests,
// so a name stands for the same pointer throughout.
class TestDialogCambiaMateriale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void rowsApplyInOrder_data();
    void rowsApplyInOrder();
    void hiddenAndDeletedUsesAreNotListed();
    void noneClearsEverySlot();
    void frameTakesTheNewMaterialAndUndoBringsItsOwnBack();

private:
    // The library becomes these materials, in order, from slot 1.
    Materials library(const QStringList& names);
    CTipoMateriale* byName(const QString& name) const;
    // An opening with its two materials and a frame of rectangles, one per
    // part material.
    CTipoAperturaRec* framedOpening(CTipoMurRec* wall, CTipoMateriale* frame, CTipoMateriale* glass,
                                    const Materials& parts);
    CTipoMurRec* wallOf(CTipoMateriale* faces);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // Floors a test adds besides m_floor; a test must enter them here for cleanup to remove them.
    QList<CTipoLucRec*> m_extra;
    // Every material made so far, including those that the current library no longer lists.
    Materials m_made;
    // Keeps the texture alive while a material points to it with a raw pointer.
    std::unique_ptr<CtipoTexture> m_texture;
};

void TestDialogCambiaMateriale::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestDialogCambiaMateriale::init()
{
    m_floor = addPointerTestFloor(m_w);
    // Only the test's floor holds elements.
    for (CTipoLucRec* floor : qAsConst(m_w->mainHdl)) {
        // The window's other floors stay but must be empty: a material used there would add a row
        // to the tables the tests compare.
        if (floor != m_floor)
            QVERIFY(slotsUnder(floor).isEmpty());
    }
    // The tests compare the step count and the modified flag, so both start from a known state
    // after the floor has been added.
    m_w->undoStack->clear();
    m_w->undoStack->setClean();
    m_w->setWindowModified(false);
}

void TestDialogCambiaMateriale::cleanup()
{
    for (CTipoLucRec*& floor : m_extra) {
        removeTestFloor(m_w, floor);
    }
    // Emptied so that the next cleanup does not remove the same floors again.
    m_extra.clear();
    removePointerTestFloor(m_w, m_floor);
}

// Replaces the window's material list and returns the named materials without slot 0, so index 0
// of the result is slot 1 of the window.
Materials TestDialogCambiaMateriale::library(const QStringList& names)
{
    // Slot 0 keeps what the window has there, or null if the list is empty. With A, B and C the
    // list has four entries and C is at index 3.
    CTipoMateriale* zero = m_w->materiale.value(0, nullptr);
    m_w->materiale = {zero};
    Materials made;
    for (const QString& name : names) {
        // A material made by an earlier test is used again, so elements and lists compare equal by
        // pointer.
        CTipoMateriale* m = byName(name);
        if (!m) {
            m = new CTipoMateriale(m_w);
            m->nomeMateriale = name;
            // The red part follows the number of materials made before: 40 * 6 % 255 is 240 for
            // the seventh and 40 * 7 % 255 is 25 for the eighth.
            m->coloreMatRGB = QColor(40 * m_made.size() % 255, 90, 30);
            m_made << m;
        }
        m_w->materiale.append(m);
        made << m;
    }
    // The count includes slot 0. It and the menu are brought in line with the new list before a
    // test opens the dialog.
    m_w->numMateriali = m_w->materiale.size();
    m_w->aggiornaMenuMateriali();
    return made;
}

// Searches all materials made so far and not the current library, so null means that the name was
// never made.
CTipoMateriale* TestDialogCambiaMateriale::byName(const QString& name) const
{
    for (CTipoMateriale* m : m_made) {
        if (m->nomeMateriale == name)
            return m;
    }
    return nullptr;
}

// Builds from the outside in: the opening in the wall, the frame in the opening, an object in the
// frame and the rectangles in that object. The parts come last and get their materials one by one,
// so they can differ from the opening's slot 0.
CTipoAperturaRec* TestDialogCambiaMateriale::framedOpening(CTipoMurRec* wall, CTipoMateriale* frameMaterial,
                                                           CTipoMateriale* glass, const Materials& parts)
{
    auto* opening = new CTipoAperturaRec(50, 120, m_w->defaultOpening(), m_w, wall);
    opening->setDist_abs_extr_1(50);
    wall->updateOpening();
    // Before the frame is there to take it.
    opening->setMateriale(0, frameMaterial);
    opening->setMateriale(1, glass);
    auto* frame = new CTipoInfissoRec(opening, m_w);
    auto* object = new CTipoObjRec(frame, m_w);
    frame->setIdOggetto(object);
    opening->setInfisso(frame);
    // The parts lie side by side, each 10 wide: part 0 covers x from 0 to 10, part 1 from 10 to
    // 20.
    for (int i = 0; i < parts.size(); ++i) {
        auto* part = new CTipoRetRec(QRectF(10 * i, 0, 10, 5), object);
        part->setMyDocument(m_w);
        part->setTipo3D(prisma);
        part->setMateriale(parts.at(i));
    }
    return opening;
}

// Gives all five faces the same material. Tests that fill single faces pass null first, so that no
// other face adds a row.
CTipoMurRec* TestDialogCambiaMateriale::wallOf(CTipoMateriale* faces)
{
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 0, 300, 0));
    for (int i = 0; i < 5; ++i)
        wall->setMuroMat(i, faces);
    return wall;
}

// Rows follow the library's order: A by B above B by C leaves C where A
// was; with B's row first the same choices leave B.
void TestDialogCambiaMateriale::rowsApplyInOrder_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QString>("wallEnds");
    QTest::addColumn<QString>("rectEnds");
    QTest::newRow("A above B") << QStringList{"A", "B", "C"} << false << "C"
                               << "C";
    // The rectangle's B becomes C in the first row, and only then does the wall's A become B in
    // the second, so no later row moves the wall on.
    QTest::newRow("B above A, from the menu") << QStringList{"B", "A", "C"} << true << "B"
                                              << "C";
}

void TestDialogCambiaMateriale::rowsApplyInOrder()
{
    QFETCH(QStringList, order);
    QFETCH(bool, byMenu);
    QFETCH(QString, wallEnds);
    QFETCH(QString, rectEnds);
    library(order);
    CTipoMurRec* wall = wallOf(nullptr);
    // A goes on two faces that are not neighbours, to show that a row changes every use and not
    // just the first.
    wall->setMuroMat(0, byName("A"));
    wall->setMuroMat(3, byName("A"));
    auto* rect = new CTipoRetRec(QRectF(0, 100, 50, 50), m_floor);
    rect->setMyDocument(m_w);
    rect->setMateriale(byName("B"));
    // Taken after the scene is built, so steps from the building do not count.
    const int steps = m_w->undoStack->count();

    ModalWatch watch(DialogCambiaMateriale::staticMetaObject, [&](QDialog* dialog) {
        auto* d = static_cast<DialogCambiaMateriale*>(dialog);
        QTableWidget* table = d->ui->tableWidget;
        // C is in the library but on no element, so only the first two names have a row.
        QStringList expected = order.mid(0, 2);
        QCOMPARE(rowNames(table), expected);
        // Each row's list starts on its own material.
        for (int r = 0; r < 2; ++r)
            QCOMPARE(qobject_cast<QComboBox*>(table->cellWidget(r, 0))->currentIndex(), r + 1);
        // A position in order is also the row number, and entry 0 is "Nessuno", so the material at
        // position n is entry n + 1. With A, B, C, row 0 picks entry 2 and row 1 picks entry 3.
        const int a = order.indexOf("A");
        const int b = order.indexOf("B");
        choose(table, a, b + 1);
        choose(table, b, order.indexOf("C") + 1);
        clickOk(d);
    });
    // The menu action and the tool button must open the same dialog; each data row tries one of
    // them.
    if (byMenu)
        m_w->ui->action_cambiamateriale->trigger();
    else
        QTest::mouseClick(m_w->ui->toolButton_cambimateriali, Qt::LeftButton);
    // Without this check a dialog that never opened would go unnoticed, as the comparisons in the
    // callback would not have run.
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(wall->muroMat(0), byName(wallEnds));
    QCOMPARE(wall->muroMat(3), byName(wallEnds));
    QCOMPARE(rect->materiale(), byName(rectEnds));
    // No undo step, yet closing asks to save.
    QCOMPARE(m_w->undoStack->count(), steps);
    QVERIFY(m_w->isWindowModified());
}

// Gives each of five materials one kind of use and checks which ones get a row. It then changes
// what is visible, rebuilds the table, and finally clears the listed materials to show that the
// unlisted uses are left alone.
void TestDialogCambiaMateriale::hiddenAndDeletedUsesAreNotListed()
{
    library({"Muro", "Nascosto", "Cancellato", "Dxf", "Oggetto"});
    CTipoMurRec* wall = wallOf(byName("Muro"));

    CTipoLucRec* hidden = addTestFloor(m_w);
    // The floor joins the window's list like the others, and m_extra so that cleanup removes it.
    m_w->mainHdl.append(hidden);
    m_extra << hidden;
    hidden->setLcVis3D(false);
    auto* onHidden = new CTipoRetRec(QRectF(0, 0, 50, 50), hidden);
    onHidden->setMyDocument(m_w);
    onHidden->setMateriale(byName("Nascosto"));

    auto* gone = new CTipoRetRec(QRectF(0, 100, 50, 50), m_floor);
    gone->setMyDocument(m_w);
    gone->setMateriale(byName("Cancellato"));
    // The element is only marked: it stays under the floor with its material, which the end of the
    // test reads again.
    gone->setDeleted(true);

    // A DXF container not shown in 3D hides what it holds.
    auto* dxf = new DXFGraphicsItem(m_floor);
    dxf->setMyDocument(m_w);
    auto* inDxf = new CTipoRetRec(QRectF(0, 200, 50, 50), dxf);
    inDxf->setMyDocument(m_w);
    inDxf->setMateriale(byName("Dxf"));
    // An object's contents are listed.
    auto* object = new CTipoObjRec(m_floor, m_w);
    auto* inObject = new CTipoRetRec(QRectF(0, 300, 50, 50), object);
    inObject->setMyDocument(m_w);
    inObject->setMateriale(byName("Oggetto"));

    // A textured material shows its picture in the lists, the others their
    // colour.
    CTipoMateriale* textured = byName("Oggetto");
    m_texture.reset(new CtipoTexture(textured->m_serieDocMat, nullptr));
    m_texture->hBitDiffuse = new QImage(64, 32, QImage::Format_RGB32);
    m_texture->hBitDiffuse->fill(Qt::darkGreen);
    textured->textureDiffuse = m_texture.get();
    textured->textureAttiva = true;

    // Filled without being run, so the same dialog can rebuild its table after each change of
    // visibility.
    DialogCambiaMateriale d(m_w);
    d.initTable();
    QCOMPARE(rowNames(d.ui->tableWidget), (QStringList{"Muro", "Oggetto"}));
    auto* list = qobject_cast<QComboBox*>(d.ui->tableWidget->cellWidget(0, 0));
    // Five materials and "Nessuno" make six entries. "Oggetto" is the last in the library and so
    // entry 5, the textured one.
    QCOMPARE(list->count(), 6);
    QCOMPARE(list->itemText(0), QStringLiteral("Nessuno"));
    QVERIFY(!list->itemData(0, Qt::DecorationRole).isValid());
    QCOMPARE(list->itemData(1, Qt::DecorationRole).value<QBrush>().color(), byName("Muro")->coloreMatRGB);
    QCOMPARE(list->itemData(5, Qt::DecorationRole).value<QBrush>().style(), Qt::TexturePattern);
    // Withdrawn once the lists are checked, so the material no longer points to a texture that the
    // test object owns.
    textured->textureDiffuse = nullptr;
    textured->textureAttiva = false;

    // Shown in 3D the container's contents count; the other floor only
    // when it is shown too.
    dxf->setVisible3D(true);
    hidden->setLcVis3D(true);
    d.initTable();
    // The rows keep the order of the library, not that of the elements, so "Nascosto" comes
    // second. The deleted element's material is still left out.
    QCOMPARE(rowNames(d.ui->tableWidget), (QStringList{"Muro", "Nascosto", "Dxf", "Oggetto"}));
    // The 3D view showing the current floor alone leaves the other out.
    m_w->gPOF.visSoloPnAtt3D = true;
    d.initTable();
    // Put back before the comparison, because a failing QCOMPARE leaves the function and the
    // shared window would carry the switch into the next tests.
    m_w->gPOF.visSoloPnAtt3D = false;
    QCOMPARE(rowNames(d.ui->tableWidget), (QStringList{"Muro", "Dxf", "Oggetto"}));

    // Every row on "Nessuno": the unlisted uses keep their material.
    hidden->setLcVis3D(false);
    dxf->setVisible3D(false);
    ModalWatch watch(DialogCambiaMateriale::staticMetaObject, [&](QDialog* dialog) {
        auto* dd = static_cast<DialogCambiaMateriale*>(dialog);
        // With the floor and the container hidden again, the rows are "Muro" and "Oggetto", and
        // both are set to entry 0.
        for (int r = 0; r < dd->ui->tableWidget->rowCount(); ++r)
            choose(dd->ui->tableWidget, r, 0);
        clickOk(dd);
    });
    QTest::mouseClick(m_w->ui->toolButton_cambimateriali, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    // This wall has no opening, so its own five slots are all that slotsUnder finds.
    QCOMPARE(slotsUnder(wall), Materials(5, nullptr));
    QCOMPARE(inObject->materiale(), nullptr);
    QCOMPARE(onHidden->materiale(), byName("Nascosto"));
    QCOMPARE(gone->materiale(), byName("Cancellato"));
    QCOMPARE(inDxf->materiale(), byName("Dxf"));
}

// Puts A on elements with different sets of slots, some of them nested, and clears A alone. B is
// mixed in on the wall and the opening to show that its uses survive.
void TestDialogCambiaMateriale::noneClearsEverySlot()
{
    const Materials m = library({"A", "B"});
    CTipoMateriale* a = m[0];
    CTipoMateriale* b = m[1];
    CTipoMurRec* wall = wallOf(nullptr);
    // Odd faces get A and even ones B, so the faces read B, A, B, A, B and must end as B, null, B,
    // null, B.
    for (int i = 0; i < 5; ++i)
        wall->setMuroMat(i, i % 2 ? a : b);
    // The frame material comes first: slot 0 holds B and slot 1 holds A, while the two parts hold
    // B and A.
    CTipoAperturaRec* opening = framedOpening(wall, b, a, {b, a});
    auto* polygon = new CTipoSolSpezRec(QPolygonF({{0, 100}, {100, 100}, {100, 200}}), m_floor);
    polygon->setMyDocument(m_w);
    for (int i = 0; i < 3; ++i)
        polygon->setSolaioMat(i, a);
    auto* circle = new CTipoEllisseRec(QRectF(200, 100, 50, 50), m_floor);
    circle->setMyDocument(m_w);
    circle->setMateriale(a);
    auto* stair = new CTipoScalaRec(QRectF(300, 100, 100, 200), m_floor);
    stair->setMyDocument(m_w);
    stair->setScalMat(a);
    stair->setScalAlzateMat(a);
    stair->setScalInfMat(a);
    stair->setScalFianchiMat(a);
    CTipoMeshRec* mesh = addTestMesh(m_floor, m_w, kTriMesh);
    mesh->setMateriale(a);
    // Nested in a floor sheet and in an object on it.
    auto* sheet = new CTipoLucRec;
    sheet->setParentItem(m_floor);
    sheet->setMyDocument(m_w);
    auto* object = new CTipoObjRec(sheet, m_w);
    // Two levels below the test's floor, so the search must go down through both the sheet and the
    // object.
    auto* deep = new CTipoRetRec(QRectF(0, 400, 50, 50), object);
    deep->setMyDocument(m_w);
    deep->setMateriale(a);

    ModalWatch watch(DialogCambiaMateriale::staticMetaObject, [&](QDialog* dialog) {
        auto* d = static_cast<DialogCambiaMateriale*>(dialog);
        QCOMPARE(rowNames(d->ui->tableWidget), (QStringList{"A", "B"}));
        // Only A's row is changed. B's row stays on B and must change nothing.
        choose(d->ui->tableWidget, 0, 0);
        clickOk(d);
    });
    QTest::mouseClick(m_w->ui->toolButton_cambimateriali, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    // The wall's own faces come first; what follows belongs to the opening inside it and is
    // checked apart.
    QCOMPARE(slotsUnder(wall).mid(0, 5), (Materials{b, nullptr, b, nullptr, b}));
    QCOMPARE(opening->getMateriale(1), nullptr);
    QCOMPARE(opening->getMateriale(0), b);
    QCOMPARE(slotsUnder(opening->infisso()), (Materials{b, nullptr}));
    // The expected length comes from the item's own slot count, so every slot must be null and not
    // just those set above.
    for (QGraphicsItem* item : QList<QGraphicsItem*>{polygon, circle, stair, mesh, deep})
        QCOMPARE(slotsUnder(item), Materials(SlotMateriali::numero(item), nullptr));
}

// Slot 0 of a framed opening carries the new material into every frame
// part, whatever each had; that alone is undone, and the rest of the
// replacement keeps the document modified.
void TestDialogCambiaMateriale::frameTakesTheNewMaterialAndUndoBringsItsOwnBack()
{
    const Materials m = library({"A", "B", "C"});
    CTipoMurRec* wall = wallOf(nullptr);
    wall->setMuroMat(2, m[0]);
    CTipoAperturaRec* opening = framedOpening(wall, m[0], nullptr, {m[0], m[2]});
    // Makes sure before the dialog runs that the second part really differs from slot 0; otherwise
    // the undo below would prove less.
    QCOMPARE(slotsUnder(opening->infisso()), (Materials{m[0], m[2]}));
    // Emptied again after the scene is built, so that the step undone below can only come from the
    // dialog.
    m_w->undoStack->clear();
    m_w->undoStack->setClean();
    m_w->setWindowModified(false);

    ModalWatch watch(DialogCambiaMateriale::staticMetaObject, [&](QDialog* dialog) {
        auto* d = static_cast<DialogCambiaMateriale*>(dialog);
        // The part's C counts as a use.
        QCOMPARE(rowNames(d->ui->tableWidget), (QStringList{"A", "C"}));
        // Entry 2 is B, so A's row turns to B while C's row keeps its own material.
        choose(d->ui->tableWidget, 0, 2);
        clickOk(d);
    });
    QTest::mouseClick(m_w->ui->toolButton_cambimateriali, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(wall->muroMat(2), m[1]);
    QCOMPARE(opening->getMateriale(0), m[1]);
    // The second part held C, whose row was left alone. It still ends as B, because slot 0 passes
    // its new material to the whole frame.
    QCOMPARE(slotsUnder(opening->infisso()), (Materials{m[1], m[1]}));
    QVERIFY(m_w->undoStack->canUndo());

    m_w->undoStack->undo();
    QCOMPARE(slotsUnder(opening->infisso()), (Materials{m[0], m[2]}));
    // The step holds the frame parts alone, so the opening's slot 0 and the wall's face keep B
    // after the undo.
    QCOMPARE(opening->getMateriale(0), m[1]);
    QCOMPARE(wall->muroMat(2), m[1]);
    // Back at the step that was saved, the wall is still unsaved.
    QVERIFY(m_w->isWindowModified());
    m_w->undoStack->redo();
    QCOMPARE(slotsUnder(opening->infisso()), (Materials{m[1], m[1]}));
}

VELTOCAD_TEST_MAIN(TestDialogCambiaMateriale)
#include "tst_dialogcambiamateriale.moc"
