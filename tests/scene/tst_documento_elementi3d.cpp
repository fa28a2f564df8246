// The elements a 3D model is made of, as the hidden-line model asks the
// document for them: solids, walls and the frames of their openings, the
// contents of floors, drawings and objects shown in 3D, nothing flat and
// nothing deleted. And a removed material left by every element.
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/materialiinuso.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testwall.h"

// Builds small plans from real elements on a floor and compares the exact, ordered lists that
// get3DElementFromList returns for them. Every test works on the floor that init() takes from the
// fixture, and elements are parented to it or to something on it, so passing the floor alone is
// enough to reach them. Deletion is tested through the deleted flag, with the items still in
// place. The last test turns to MaterialiInUso and checks material slots on the default wall and
// on a drawn one.
class TestDocumentoElementi3D : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wallGivesItsFramesNotItsOpenings();
    void flatAndDeletedAreLeftOut();
    void objectsShownIn3DGiveTheirContents_data();
    void objectsShownIn3DGiveTheirContents();
    void removedMaterialLeavesTheDefaultWall();

private:
    // A window in a wall, with a frame of one box.
    CTipoInfissoRec* finestraIncorniciata(CTipoMurRec* wall, CTipoAperturaRec** opening = nullptr);

    FloorFixture m_fixture{FloorFixture::SenzaScena};
    // Refilled by init() before each test function and each data row, so no test may keep a floor
    // from an earlier one.
    CTipoLucRec* m_floor = nullptr;
};

void TestDocumentoElementi3D::init()
{
    m_floor = m_fixture.begin();
}

void TestDocumentoElementi3D::cleanup()
{
    m_fixture.end();
}

// Builds the chain wall, opening, frame, body, bar, each created with the one before it as parent.
// The body and the opening are then also registered through setIdOggetto and setInfisso. The frame
// is returned and the opening handed out on request, because the caller flags them deleted
// separately.
CTipoInfissoRec* TestDocumentoElementi3D::finestraIncorniciata(CTipoMurRec* wall, CTipoAperturaRec** out)
{
    Documento* doc = m_fixture.document();
    auto* opening = new CTipoAperturaRec(150, 90, doc->defaultOpening(), doc, wall);
    opening->setDist_abs_extr_1(150);
    wall->updateOpening();
    auto* frame = new CTipoInfissoRec(opening, doc);
    auto* body = new CTipoObjRec(frame, doc);
    // Centred on the body's origin: x runs from -45 to 45 and y from -20 to 20, as wide as the 90
    // given to the opening.
    auto* bar = new CTipoRetRec(QRectF(-45, -20, 90, 40), body);
    bar->setMyDocument(doc);
    // A rectangle counts as solid only once it has a 3D type; the plain square in
    // flatAndDeletedAreLeftOut is skipped for want of one.
    bar->setTipo3D(prisma);
    frame->setIdOggetto(body);
    opening->setInfisso(frame);
    if (out)
        *out = opening;
    return frame;
}

void TestDocumentoElementi3D::wallGivesItsFramesNotItsOpenings()
{
    Documento* doc = m_fixture.document();
    CTipoMurRec* wall = addTestWall(m_floor, doc, QLineF(0, 0, 400, 0));
    CTipoAperturaRec* opening = nullptr;
    CTipoInfissoRec* frame = finestraIncorniciata(wall, &opening);
    QCOMPARE(wall->getListOpening().size(), 1);
    // The lists are compared in order, so the wall must come before its frame. The frame stands
    // for what it holds: neither its body nor its bar is listed.
    QCOMPARE(doc->get3DElementFromList({m_floor}), (QList<QGraphicsItem*>{wall, frame}));

    // A deleted frame, then a deleted opening, takes its frame away.
    frame->setDeleted(true);
    QCOMPARE(doc->get3DElementFromList({m_floor}), QList<QGraphicsItem*>{wall});
    // Restored first, so that the next result can only come from the opening's own flag.
    frame->setDeleted(false);
    opening->setDeleted(true);
    QCOMPARE(doc->get3DElementFromList({m_floor}), QList<QGraphicsItem*>{wall});
}

void TestDocumentoElementi3D::flatAndDeletedAreLeftOut()
{
    Documento* doc = m_fixture.document();
    auto* text = new CTipoTxtRec(QStringLiteral("nota"), m_floor);
    text->setMyDocument(doc);
    // Same class as the slab below but with no 3D type set, so the type and not the class decides.
    // The box and square, and the cone and circle, are paired the same way.
    auto* flat = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 100, 100)), m_floor);
    flat->setMyDocument(doc);
    auto* slab = new CTipoSolSpezRec(QPolygonF(QRectF(200, 0, 100, 100)), m_floor);
    slab->setMyDocument(doc);
    slab->setTipo3D(solaio);
    auto* box = new CTipoRetRec(QRectF(0, 200, 50, 50), m_floor);
    box->setMyDocument(doc);
    box->setTipo3D(prisma);
    auto* square = new CTipoRetRec(QRectF(100, 200, 50, 50), m_floor);
    square->setMyDocument(doc);
    auto* cone = new CTipoEllisseRec(QRectF(0, 300, 50, 50), m_floor);
    cone->setMyDocument(doc);
    cone->setTipo3D(cono);
    auto* circle = new CTipoEllisseRec(QRectF(100, 300, 50, 50), m_floor);
    circle->setMyDocument(doc);
    // Passed directly instead of through the floor. Seven items go in and three come out, in the
    // order of this list.
    const QList<QGraphicsItem*> items{text, flat, slab, box, square, cone, circle};
    QCOMPARE(doc->get3DElementFromList(items), (QList<QGraphicsItem*>{slab, box, cone}));
    box->setDeleted(true);
    QCOMPARE(doc->get3DElementFromList(items), (QList<QGraphicsItem*>{slab, cone}));
    // A deleted floor gives nothing of what it holds.
    m_floor->setDeleted(true);
    // The slab and the cone are still live children here, so the empty result is due to the
    // floor's flag alone.
    QVERIFY(doc->get3DElementFromList({m_floor}).isEmpty());
    m_floor->setDeleted(false);
}

void TestDocumentoElementi3D::objectsShownIn3DGiveTheirContents_data()
{
    QTest::addColumn<bool>("visibile3D");
    QTest::addColumn<bool>("cancellato");
    QTest::addColumn<bool>("dato");
    QTest::newRow("shown") << true << false << true;
    QTest::newRow("hidden in 3D") << false << false << false;
    QTest::newRow("deleted") << true << true << false;
}

void TestDocumentoElementi3D::objectsShownIn3DGiveTheirContents()
{
    QFETCH(bool, visibile3D);
    QFETCH(bool, cancellato);
    QFETCH(bool, dato);
    Documento* doc = m_fixture.document();
    // Only this outer object gets the row's flags. The inner object and the box stay untouched, so
    // in the hidden and deleted rows the box is lost through an ancestor two levels up.
    auto* object = new CTipoObjRec(m_floor, doc);
    // Nested: the inner object's box counts as the outer one's.
    auto* inner = new CTipoObjRec(object, doc);
    auto* box = new CTipoRetRec(QRectF(0, 0, 50, 50), inner);
    box->setMyDocument(doc);
    box->setTipo3D(prisma);
    // A direct child with no 3D type: it must stay out even in the row where the object is shown.
    auto* flat = new CTipoRetRec(QRectF(100, 0, 50, 50), object);
    flat->setMyDocument(doc);
    object->setVisible3D(visibile3D);
    object->setDeleted(cancellato);
    // Neither object appears in the expected list, only the solid found inside them.
    QCOMPARE(doc->get3DElementFromList({m_floor}),
             dato ? QList<QGraphicsItem*>{box} : QList<QGraphicsItem*>{});
}

void TestDocumentoElementi3D::removedMaterialLeavesTheDefaultWall()
{
    Documento* doc = m_fixture.document();
    // Indexes 1 and 2 are read below, so the document needs at least three materials.
    ensureMaterials(doc, 3);
    CTipoMateriale* removed = doc->materiale.at(1);
    CTipoMateriale* kept = doc->materiale.at(2);
    CTipoMurRec* prototype = doc->defaultWall();
    // The prototype belongs to the document, not to this test, so its five slots are saved here
    // and written back at the end.
    CTipoMateriale* before[5];
    for (int i = 0; i < 5; ++i)
        before[i] = prototype->muroMat(i);
    // The control slot: a removal that emptied every slot, instead of those holding the removed
    // material, would fail on it.
    prototype->setMuroMat(0, kept);
    prototype->setMuroMat(1, removed);
    CTipoMurRec* wall = addTestWall(m_floor, doc, QLineF(0, 0, 400, 0));
    // Set on the wall itself, so the check on slot 3 does not depend on what a new wall takes from
    // the prototype.
    wall->setMuroMat(3, removed);
    MaterialiInUso::testMaterialAllEntities(doc, removed);
    QCOMPARE(prototype->muroMat(1), static_cast<CTipoMateriale*>(nullptr));
    QCOMPARE(prototype->muroMat(0), kept);
    QCOMPARE(wall->muroMat(3), static_cast<CTipoMateriale*>(nullptr));
    for (int i = 0; i < 5; ++i)
        prototype->setMuroMat(i, before[i]);
}

VELTOCAD_TEST_MAIN(TestDocumentoElementi3D)
#include "tst_documento_elementi3d.moc"
