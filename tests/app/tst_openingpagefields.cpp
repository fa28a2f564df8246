// The opening page edited as the user edits it: distance, centring, width
// and the inside/outside swap move or rebuild the selected openings in their
// walls, the frame material rebuilds a parametric frame, each one undo step
// that gives every opening back exactly.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/creainfisso.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "messagerecord.h"
#include "plainlengths.h"
#include "scene/scene.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testwall.h"
#include "typedfield.h"
#include "ui_mainwindow.h"
#include "undorecord.h"

namespace {

// Every field of the opening and its placement and state.
QByteArray full(CTipoAperturaRec* opening)
{
    // The two byte records are joined so that one comparison covers both. The tests join several
    // openings in the same way.
    return elementBytes(opening) + elementRecord(opening);
}

} // namespace

// The openings stand in a wall 400 long that init() makes anew for each test. Tests place them
// with opening(), select them with select(), edit the page and then look at the wall through
// liveOpenings(), because an edit may replace the opening object itself.
class TestOpeningPageFields : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void distanceByTheGapRule();
    void centringInTheWall();
    void centringRefusedOverANeighbour();
    void widthRebuildsTheOpening();
    void widthZeroSwapsLikeTheButton();
    void refusedWidthChangesNothing();
    void widthRebuildsAParametricFrame();
    void parametricFrameMaterialRebuildsItsObject();
    void frameMaterialLeavesOtherFramesAlone();

private:
    CTipoAperturaRec* opening(double start, double width);
    void select(const QList<CTipoAperturaRec*>& openings);
    QList<CTipoAperturaRec*> liveOpenings() const;

    // Gives out the window that m_w points to, so this class does not delete it.
    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    CTipoMurRec* m_wall = nullptr;
};

void TestOpeningPageFields::initTestCase()
{
    m_w = m_fixture.window();
    // The material tests choose index 2, which must exist.
    ensureMaterials(m_w, 4);
    m_w->aggiornaMenuMateriali();
}

void TestOpeningPageFields::init()
{
    m_floor = m_fixture.begin();
    m_w->selezionaTutto = true;
    // Lets the tests type bare numbers: "120" in the width field gives a width of 120.0.
    usePlainLengths(m_w);
    m_w->ui->stackedWidget->setCurrentIndex(kAperturaPanel);
    m_wall = addTestWall(m_floor, m_w, QLineF(0, 0, 400, 0), 10);
    m_wall->setSelectableMovable();
    // Cleared after the wall is made, so tests can compare the count with 0 or 1 directly.
    m_w->undoStack->clear();
}

void TestOpeningPageFields::cleanup()
{
    // The selection is dropped, and the window told of it, while the floor and its openings still
    // exist; the fixture ends last.
    m_w->scene()->clearSelection();
    m_w->verificaSelezione(false, false);
    m_w->selezionaTutto = false;
    m_fixture.end();
}

// The start is measured along the wall to the near edge, so opening(50, 80) takes up 50 to 130.
// Places in one test must not overlap.
CTipoAperturaRec* TestOpeningPageFields::opening(double start, double width)
{
    CTipoAperturaRec* o = m_wall->addOpeningNew(start, width, m_w->defaultOpening());
    o->setSelectableMovable();
    m_wall->updateOpening();
    return o;
}

void TestOpeningPageFields::select(const QList<CTipoAperturaRec*>& openings)
{
    m_w->scene()->clearSelection();
    for (CTipoAperturaRec* o : openings)
        o->setSelected(true);
    // The window first takes over the scene's new selection, and the page is then filled from it;
    // typing before that would act on the former selection.
    m_w->verificaSelezione(false, false);
    m_w->riempiPannello(kAperturaPanel);
}

// A replaced opening leaves the wall's list but still exists for undo, so its pointer alone does
// not tell whether it is in the wall.
QList<CTipoAperturaRec*> TestOpeningPageFields::liveOpenings() const
{
    QList<CTipoAperturaRec*> out;
    for (CTipoAperturaRec* o : m_wall->getListOpening())
        out.append(o);
    return out;
}

void TestOpeningPageFields::distanceByTheGapRule()
{
    CTipoAperturaRec* a = opening(50, 80);
    CTipoAperturaRec* b = opening(200, 60);
    select({a, b});
    const QByteArray before = full(a) + full(b);
    // Two openings are selected; the field is emptied so that the typed 30 stands alone.
    m_w->ui->lineEdit_distanza_estremo_1->setText(QString());
    typeAndEnter(m_w->ui->lineEdit_distanza_estremo_1, QStringLiteral("30"));
    // The first from the face, the second from the end of the first.
    QCOMPARE(a->dist_abs_extr_1(), 30 + m_wall->offsetApertura1());
    // The gap runs from the end of the first opening, which is 80 wide. With an offset of zero the
    // two would start at 30 and 140.
    QCOMPARE(b->dist_abs_extr_1(), a->dist_abs_extr_1() + 80 + 30);
    // This distance is relative to what comes before in the wall, while dist_abs_extr_1() counts
    // from the wall's start.
    QCOMPARE(b->dist_extr_1(), 30.0);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->text(0), QStringLiteral("Posizione Aperture"));
    m_w->undoStack->undo();
    QCOMPARE(full(a) + full(b), before);
    QCOMPARE(a->dist_abs_extr_1(), 50.0);
    QCOMPARE(b->dist_abs_extr_1(), 200.0);
}

void TestOpeningPageFields::centringInTheWall()
{
    CTipoAperturaRec* a = opening(20, 80);
    select({a});
    const QByteArray before = full(a);
    m_w->centraApertura();
    // The free length is shared equally: (400 - 80) / 2 = 160.
    QCOMPARE(a->dist_abs_extr_1(), 160.0);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->text(0), QStringLiteral("Posizione Aperture"));
    m_w->undoStack->undo();
    QCOMPARE(full(a), before);
}

void TestOpeningPageFields::centringRefusedOverANeighbour()
{
    CTipoAperturaRec* a = opening(20, 80);
    // Takes up 180 to 240. Centred, the first opening would take up 160 to 240 and cover it.
    CTipoAperturaRec* b = opening(180, 60);
    select({a});
    const QByteArray before = full(a) + full(b);
    MessageRecord record;
    m_w->centraApertura();
    QCOMPARE(record.texts(), QStringList{QStringLiteral("Apertura non ammissibile!")});
    QCOMPARE(full(a) + full(b), before);
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestOpeningPageFields::widthRebuildsTheOpening()
{
    CTipoAperturaRec* a = opening(50, 80);
    select({a});
    const QByteArray before = full(a);
    typeAndEnter(m_w->ui->lineEdit_larghezza_apertura, QStringLiteral("120"));
    const QList<CTipoAperturaRec*> live = liveOpenings();
    QCOMPARE(live.size(), 1);
    // A new width makes a new opening object, so pointers to the old one no longer stand for what
    // is in the wall.
    QVERIFY(live.first() != a);
    QCOMPARE(live.first()->larghezza(), 120.0);
    QCOMPARE(live.first()->dist_abs_extr_1(), 50.0);
    // The selection passes to the new object, so the page goes on editing the same opening.
    QVERIFY(live.first()->isSelected());
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->text(0), QStringLiteral("Modifica larghezza apertura"));
    m_w->undoStack->undo();
    // Undo puts back the very object that was replaced, not a copy of it.
    QCOMPARE(liveOpenings(), QList<CTipoAperturaRec*>{a});
    QCOMPARE(full(a), before);
}

void TestOpeningPageFields::widthZeroSwapsLikeTheButton()
{
    CTipoAperturaRec* a = opening(50, 80);
    const bool side = a->getBiPF();
    select({a});
    const QByteArray before = full(a);
    // Zero is not taken as a width: it swaps inside and outside and keeps the 80.
    typeAndEnter(m_w->ui->lineEdit_larghezza_apertura, QStringLiteral("0"));
    QCOMPARE(liveOpenings().size(), 1);
    CTipoAperturaRec* swapped = liveOpenings().first();
    QCOMPARE(swapped->larghezza(), 80.0);
    QCOMPARE(swapped->getBiPF(), !side);
    // Recorded before the undo takes the swapped opening out of the wall, for comparison with the
    // button's result.
    const QByteArray byWidth = full(swapped);
    m_w->undoStack->undo();
    QCOMPARE(full(a), before);
    QCOMPARE(a->getBiPF(), side);

    select({a});
    m_w->ui->pushButton_invertiEsternoInterno->click();
    // Still one, since pushing a step drops the undone one from the stack.
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->text(0), QStringLiteral("Inverti apertura"));
    CTipoAperturaRec* byButton = liveOpenings().first();
    QVERIFY(byButton != a);
    QCOMPARE(full(byButton), byWidth);
    m_w->undoStack->undo();
    QCOMPARE(full(a), before);
}

void TestOpeningPageFields::refusedWidthChangesNothing()
{
    CTipoAperturaRec* a = opening(50, 80);
    CTipoAperturaRec* b = opening(200, 60);
    select({a});
    const bool side = a->getBiPF();
    const QByteArray before = full(a) + full(b);
    MessageRecord record;
    // From 50, a width of 200 would reach 250, past the start of the neighbour at 200.
    typeAndEnter(m_w->ui->lineEdit_larghezza_apertura, QStringLiteral("200"));
    QCOMPARE(record.texts(), QStringList{QStringLiteral("Apertura non ammissibile!")});
    // The same two objects in the same order: a refusal must not leave a rebuilt opening behind.
    QCOMPARE(liveOpenings(), (QList<CTipoAperturaRec*>{a, b}));
    QCOMPARE(a->larghezza(), 80.0);
    QCOMPARE(a->getBiPF(), side);
    QCOMPARE(full(a) + full(b), before);
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestOpeningPageFields::widthRebuildsAParametricFrame()
{
    CTipoAperturaRec* a = opening(50, 100);
    auto* frame = new CTipoInfissoRec(a, m_w);
    // The type is set and the frame attached before creaInfisso() builds the object that stands
    // for it.
    frame->SetTipo(CTipoInfissoRec::kParametrico);
    a->setInfisso(frame);
    creaInfisso(a, true);
    CTipoObjRec* old = frame->idOggetto();
    QVERIFY(old);
    select({a});
    const QByteArray before = full(a);
    typeAndEnter(m_w->ui->lineEdit_larghezza_apertura, QStringLiteral("140"));
    QCOMPARE(liveOpenings().size(), 1);
    CTipoAperturaRec* rebuilt = liveOpenings().first();
    QVERIFY(rebuilt != a);
    QCOMPARE(rebuilt->larghezza(), 140.0);
    // A frame of its own, with the window behind it, and a new object.
    CTipoInfissoRec* own = rebuilt->infisso();
    // The rebuilt opening must not share its frame with the old one, which undo brings back.
    QVERIFY(own && own != frame);
    QCOMPARE(own->tipo(), int(CTipoInfissoRec::kParametrico));
    // The cast gives both sides the same type, as QCOMPARE requires.
    QCOMPARE(own->myDocument(), static_cast<Documento*>(m_w));
    QVERIFY(own->idOggetto() && own->idOggetto() != old);
    QCOMPARE(own->idOggetto()->pos().y(), old->pos().y());
    // The replaced opening keeps its frame, and the frame its object, so undo has nothing to build
    // again.
    QCOMPARE(a->infisso(), frame);
    QCOMPARE(frame->idOggetto(), old);
    m_w->undoStack->undo();
    QCOMPARE(liveOpenings(), QList<CTipoAperturaRec*>{a});
    QCOMPARE(full(a), before);
}

void TestOpeningPageFields::parametricFrameMaterialRebuildsItsObject()
{
    CTipoAperturaRec* a = opening(50, 100);
    auto* frame = new CTipoInfissoRec(a, m_w);
    frame->SetTipo(CTipoInfissoRec::kParametrico);
    a->setInfisso(frame);
    creaInfisso(a, true);
    CTipoObjRec* old = frame->idOggetto();
    QVERIFY(old);
    CTipoMateriale* oldMaterial = a->getMatInterno();
    select({a});
    const QByteArray before = full(a);
    // The slot is called directly with the index of the material, without going through the combo
    // box.
    m_w->on_comboBox_Apertura_mat_interno_currentIndexChanged(2);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->text(0), QStringLiteral("Materiale infisso"));
    CTipoObjRec* built = frame->idOggetto();
    // Here opening and frame stay the same and only the frame's object is replaced, unlike with a
    // new width.
    QVERIFY(built && built != old);
    // The old object is hidden and not deleted, because undo has to show it again.
    QVERIFY(!old->isVisible());
    QVERIFY(built->isVisible());
    QCOMPARE(built->pos().y(), old->pos().y());
    QCOMPARE(a->getMatInterno(), m_w->materiale.at(2));
    m_w->undoStack->undo();
    QCOMPARE(frame->idOggetto(), old);
    QVERIFY(old->isVisible());
    QVERIFY(!built->isVisible());
    QCOMPARE(a->getMatInterno(), oldMaterial);
    QCOMPARE(full(a), before);
    m_w->undoStack->redo();
    // Redo brings back the object built the first time instead of building a third one.
    QCOMPARE(frame->idOggetto(), built);
    QCOMPARE(a->getMatInterno(), m_w->materiale.at(2));
}

void TestOpeningPageFields::frameMaterialLeavesOtherFramesAlone()
{
    CTipoAperturaRec* a = opening(50, 100);
    select({a});
    const QByteArray before = full(a);
    // The same call as in the parametric case, on an opening that was given no parametric frame:
    // neither its values nor the undo stack may change.
    m_w->on_comboBox_Apertura_mat_interno_currentIndexChanged(2);
    QCOMPARE(full(a), before);
    QCOMPARE(m_w->undoStack->count(), 0);
}

QTEST_MAIN(TestOpeningPageFields)
#include "tst_openingpagefields.moc"
