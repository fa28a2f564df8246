// The object page's "Modifica materiale": one material of the selected
// objects replaced through the material table as one undo step, which
// brings back every slot exactly, a door frame's parts included; with
// several objects selected, every one of them takes it.
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>

#include "Dialog/dialogparametrimateriali.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/slotmateriali.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testmesh.h"
#include "testwall.h"
#include "ui_dialogparametrimateriali.h"
#include "ui_mainwindow.h"

namespace {

using Materials = QVector<CTipoMateriale*>;

// One box adds exactly one entry to what slotsUnder() returns, so the expected lists below can be
// counted by hand. The parent may be a floor or another object.
CTipoRetRec* box(QGraphicsItem* parent, MainWindow* w, qreal x, CTipoMateriale* m)
{
    auto* r = new CTipoRetRec(QRectF(x, 0, 10, 5), parent);
    r->setMyDocument(w);
    r->setTipo3D(prisma);
    r->setMateriale(m);
    return r;
}

// "Modifica materiale" pressed, the material table's second row chosen
// and confirmed; how many tables showed.
int sceltaDellaSeconda(MainWindow* w)
{
    // The watch has to exist before the button is clicked: its callback picks the row and presses
    // Ok while the dialog is up. The click goes to the table's viewport because visualRect() gives
    // viewport coordinates. Row 1 is material B here, although B has index 2 in the window's list,
    // where entry 0 comes before A.
    ModalWatch table(DialogParametriMateriali::staticMetaObject, [](QDialog* dialog) {
        auto* d = static_cast<DialogParametriMateriali*>(dialog);
        QTableWidget* t = d->ui->tableWidgetMateriali;
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(1, 6)).center());
        QTest::mouseClick(d->ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(w->ui->pushButton_modificamateriale, Qt::LeftButton);
    return table.shown();
}

} // namespace

// One window and one material list serve all the tests, while each test gets a floor of its own
// that cleanup() removes.
class TestObjectMaterialReplace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup() { removePointerTestFloor(m_w, m_floor); }

    void replacementIsOneExactUndoStep();
    void everySelectedObjectTakesIt();
    void noRowShowsItsMessage();

private:
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // A, B and C in that order; m_lib[i] is entry i + 1 of the window's materiale list.
    Materials m_lib;
};

void TestObjectMaterialReplace::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
    // Entry 0 is kept and everything after it dropped, so A, B and C always land on 1, 2 and 3.
    // The three share one colour; the tests tell them apart by pointer.
    CTipoMateriale* zero = m_w->materiale.value(0, nullptr);
    m_w->materiale = {zero};
    for (const char* name : {"A", "B", "C"}) {
        auto* m = new CTipoMateriale(m_w);
        m->nomeMateriale = QString::fromLatin1(name);
        m->coloreMatRGB = QColor(100, 50, 25);
        m_w->materiale.append(m);
        m_lib << m;
    }
    m_w->numMateriali = m_w->materiale.size();
    m_w->aggiornaMenuMateriali();
}

void TestObjectMaterialReplace::init()
{
    m_floor = addPointerTestFloor(m_w);
    // C is current, being neither the material replaced (A) nor the one chosen (B), so a
    // replacement that touched the current material would show.
    m_w->materialeAttuale = m_lib[2];
    m_w->indexMaterialeAttuale = 3;
}

void TestObjectMaterialReplace::replacementIsOneExactUndoStep()
{
    CTipoMateriale* a = m_lib[0];
    CTipoMateriale* b = m_lib[1];
    CTipoMateriale* c = m_lib[2];
    CTipoRetRec* plain = box(m_floor, m_w, 0, a);
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 100, 300, 100));
    // Slot 1 holds C amid four slots of A: the replacement must pass over it.
    for (int i = 0; i < 5; ++i)
        wall->setMuroMat(i, i == 1 ? c : a);
    auto* opening = new CTipoAperturaRec(50, 120, m_w->defaultOpening(), m_w, wall);
    opening->setDist_abs_extr_1(50);
    wall->updateOpening();
    opening->setMateriale(0, a);
    opening->setMateriale(1, c);
    // The frame is tied in from both sides, to its object and to the opening. Its two parts start
    // with different materials, A and C, so undo can't restore them by writing a single material
    // back.
    auto* frame = new CTipoInfissoRec(opening, m_w);
    auto* frameObject = new CTipoObjRec(frame, m_w);
    frame->setIdOggetto(frameObject);
    opening->setInfisso(frame);
    box(frameObject, m_w, 0, a);
    box(frameObject, m_w, 10, c);
    CTipoObjRec* object = CTipoObjRec::createObjFromList(m_w, {plain, wall}, m_floor, true);
    QVERIFY(object);
    object->setSelected(true);
    m_w->riempiPannello(kOggettoPanel);
    const Materials before = slotsUnder(object);
    // In order: the plain box, the wall's five slots, the opening's two, the frame's two parts.
    QCOMPARE(before, (Materials{a, a, c, a, a, a, a, c, a, c}));

    QListWidget* list = m_w->ui->listWidget_materialioggetto;
    // The row is found by the pointer kept in its UserRole data, so the test doesn't depend on the
    // list's order.
    int rowOfA = -1;
    for (int r = 0; r < list->count(); ++r) {
        if (list->item(r)->data(Qt::UserRole).value<void*>() == a)
            rowOfA = r;
    }
    QVERIFY(rowOfA >= 0);
    list->setCurrentRow(rowOfA);
    // Building the scene must not count: the single step and the modified flag checked below can
    // then come only from the replacement.
    m_w->undoStack->clear();
    m_w->undoStack->setClean();
    m_w->setWindowModified(false);

    QCOMPARE(sceltaDellaSeconda(m_w), 1);

    // The frame's slot carries B into both its parts.
    const Materials after = slotsUnder(object);
    // Every A has become B and the C of the wall and of the opening stay, but the frame's second
    // part goes from C to B.
    QCOMPARE(after, (Materials{b, b, c, b, b, b, b, c, b, b}));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Sostituisci materiale"));
    QVERIFY(m_w->isWindowModified());
    QCOMPARE(m_w->materialeAttuale, c);
    QCOMPARE(m_w->indexMaterialeAttuale, 3);

    m_w->undoStack->undo();
    QCOMPARE(slotsUnder(object), before);
    m_w->undoStack->redo();
    QCOMPARE(slotsUnder(object), after);
    m_w->undoStack->undo();
    QCOMPARE(slotsUnder(object), before);
    // Undone steps stay in the stack's count, so 1 here means that undo and redo pushed nothing
    // new.
    QCOMPARE(m_w->undoStack->count(), 1);
}

// The page lists the materials of the object it shows; the others' meshes
// take the replacement as their boxes do.
void TestObjectMaterialReplace::everySelectedObjectTakesIt()
{
    CTipoMateriale* a = m_lib[0];
    CTipoMateriale* b = m_lib[1];
    QList<CTipoObjRec*> objects;
    for (int i = 0; i < 3; ++i) {
        CTipoMeshRec* mesh = addTestMesh(m_floor, m_w, kTriMesh);
        mesh->setPos(200 * i, 200);
        mesh->setMateriale(a);
        CTipoObjRec* object =
            CTipoObjRec::createObjFromList(m_w, {mesh, box(m_floor, m_w, 200 * i, a)}, m_floor, true);
        QVERIFY(object);
        objects << object;
    }
    m_w->selezionaTutto = true;
    for (CTipoObjRec* object : objects)
        object->setSelected(true);
    m_w->selezionaTutto = false;
    m_w->riempiPannello(kOggettoPanel);
    QListWidget* list = m_w->ui->listWidget_materialioggetto;
    // Six slots hold A, two in each object, yet the page shows a single row; row 0 is therefore A.
    QCOMPARE(list->count(), 1);
    list->setCurrentRow(0);
    m_w->undoStack->clear();

    QCOMPARE(sceltaDellaSeconda(m_w), 1);
    for (CTipoObjRec* object : objects)
        QCOMPARE(slotsUnder(object), (Materials{b, b}));
    // Three objects changed, one step: a single undo has to bring all six slots back.
    QCOMPARE(m_w->undoStack->count(), 1);
    m_w->undoStack->undo();
    for (CTipoObjRec* object : objects)
        QCOMPARE(slotsUnder(object), (Materials{a, a}));
}

void TestObjectMaterialReplace::noRowShowsItsMessage()
{
    CTipoObjRec* object =
        CTipoObjRec::createObjFromList(m_w, {box(m_floor, m_w, 0, m_lib[0])}, m_floor, true);
    QVERIFY(object);
    object->setSelected(true);
    m_w->riempiPannello(kOggettoPanel);
    // Row -1 leaves the list with no current item, the case the button must refuse.
    m_w->ui->listWidget_materialioggetto->setCurrentRow(-1);
    MessageRecord messages;
    QTest::mouseClick(m_w->ui->pushButton_modificamateriale, Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{"Nessun materiale selezionato. Seleziona un materiale"});
    // The refusal leaves nothing to undo.
    QCOMPARE(m_w->undoStack->count(), 0);
}

VELTOCAD_TEST_MAIN(TestObjectMaterialReplace)
#include "tst_objectmaterialreplace.moc"
