// A copy of an element ("Duplica", the pieces of a shrink, a paste) is the
// same element: of every kind, what a save writes of the copy is what it
// writes of the source, the quantity fields and the IFC data included.
#include <QtTest>

#include <functional>

#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/dxfgraphicsitem.h"
#include "elements/elementkinds.h"
#include "elements/myarcgraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "streambytes.h"
#include "testdrawing.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmesh.h"
#include "testslab.h"
#include "testwall.h"

namespace {

using Fa = std::function<CTipiElementi*(CTipoLucRec*, Documento*)>;

// Serializes the element into bytes through writtenBy. The test compares elements only by these
// records, so a field that serialize() leaves out can differ between source and copy without
// failing a row.
QByteArray record(CTipiElementi* e)
{
    return writtenBy([e](QDataStream& out) { e->serialize(out); });
}

// Where two records part, for the failure's message.
QString divergenza(const QByteArray& a, const QByteArray& b)
{
    // Stops at the first differing byte or at the end of the shorter record. When one record is a
    // prefix of the other, i is the shorter length and that side's hex comes out empty, because
    // mid() past the end gives an empty array.
    int i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
        ++i;
    return QStringLiteral("records of %1 and %2 bytes part at byte %3: %4 / %5")
        .arg(a.size())
        .arg(b.size())
        .arg(i)
        .arg(QString::fromLatin1(a.mid(i, 24).toHex()), QString::fromLatin1(b.mid(i, 24).toHex()));
}

} // namespace

// QTest::addColumn and QFETCH carry values through QVariant, which needs the std::function type
// registered as a metatype.
Q_DECLARE_METATYPE(Fa)

class TestCopiaElementi : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyWritesWhatTheSourceWrites_data();
    void copyWritesWhatTheSourceWrites();

private:
    FloorFixture m_fixture;
    // Set by init() from the fixture, so it is valid only between a row's init() and its
    // cleanup().
    CTipoLucRec* m_floor = nullptr;
};

// Qt Test calls this before each data row, so one kind's elements are built on a floor that
// begin() has just returned.
void TestCopiaElementi::init()
{
    m_floor = m_fixture.begin();
    // Set before any record is written or read, so the records of a row are all made under the
    // same file version.
    m_fixture.document()->setFileVersion(serieDocumento);
}

void TestCopiaElementi::cleanup()
{
    m_fixture.end();
}

// Qt Test runs this before init() has prepared a floor for the rows. The rows therefore hold
// functions that build an element when called, not elements; the floor and document arrive as
// arguments at that moment.
void TestCopiaElementi::copyWritesWhatTheSourceWrites_data()
{
    QTest::addColumn<Fa>("fa");
    QTest::newRow("segmento") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        auto* s = new CTipoSegRec(QLineF(0, 0, 120, 40), f, d);
        s->setQuotaSegP1(15);
        return s;
    });
    QTest::newRow("solaio") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        CTipoSolSpezRec* slab = addTestSlab(f, d, QPolygonF({{0, 0}, {140, 0}, {140, 70}, {0, 70}}));
        slab->setTipo3D(solaio);
        slab->spessoreSolaio = 25;
        return slab;
    });
    QTest::newRow("tetto") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        CTipoSolSpezRec* roof = addTestSlab(f, d, QPolygonF({{0, 0}, {200, 0}, {100, 150}}));
        roof->setTipo3D(tetto);
        return roof;
    });
    QTest::newRow("cerchio") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        // The rectangle and the radii have to agree: 80 by 80 around the origin is a radius of 40
        // both ways.
        auto* c = new CTipoEllisseRec(-40, -40, 80, 80, f);
        c->setMyDocument(d);
        c->setRadius(40);
        c->setRadius2(40);
        c->setTipo3D(cilindro);
        c->setAltezza(90);
        return c;
    });
    QTest::newRow("settore") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        auto* s = new MyArcGraphicItem(QRectF(-30, -30, 60, 60), f);
        s->setMyDocument(d);
        s->setRadius(30);
        s->setAngoloIniziale(20);
        s->setAngoloFinale(140);
        return s;
    });
    QTest::newRow("arco") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        auto* a = new CTipoArcoRec(f, d);
        QPainterPath path;
        // Moves to the start of the arc first. Without it arcTo would join the origin to the arc
        // with a straight line. The quarter runs from (30, 0) to (0, -30), since positive angles
        // turn anticlockwise on a sheet whose y grows downwards.
        path.arcMoveTo(QRectF(-30, -30, 60, 60), 0);
        path.arcTo(QRectF(-30, -30, 60, 60), 0, 90);
        a->setPath(path);
        return a;
    });
    QTest::newRow("rettangolo") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        auto* r = new CTipoRetRec(QRectF(0, 0, 90, 60), f);
        r->setMyDocument(d);
        return r;
    });
    QTest::newRow("testo") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        auto* t = new CTipoTxtRec(QStringLiteral("Soggiorno"), f);
        t->setMyDocument(d);
        t->setPos(30, 20);
        return t;
    });
    QTest::newRow("quota") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        // Three points in line, so the dimension has two spans, 100 and 150.
        auto* q = new CTipoQuoteRec(QPolygonF({{0, 0}, {100, 0}, {250, 0}}), f);
        q->setMyDocument(d);
        return q;
    });
    QTest::newRow("scala") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        // The last two arguments are a width and a height: the rectangle reaches from (-300, -100)
        // to (0, 0).
        auto* s = new CTipoScalaRec(QRectF(-300, -100, 300, 100), f);
        s->setMyDocument(d);
        s->numPedate = 12;
        s->largScal = 100;
        return s;
    });
    QTest::newRow("mesh a griglia") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        return addTestMesh(f, d, kGridMesh);
    });
    QTest::newRow("mesh a triangoli") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        return addTestMesh(f, d, kTriMesh);
    });
    QTest::newRow("muro") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        return addTestWall(f, d, QLineF(0, 0, 300, 0));
    });
    QTest::newRow("luce") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        auto* l = new CTipoLuceRec(kPointLight, f);
        l->setMyDocument(d);
        return l;
    });
    QTest::newRow("punto") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        auto* p = new MyPuntoGraphicItem(f);
        p->setMyDocument(d);
        p->setPos(10, 10);
        return p;
    });
    QTest::newRow("immagine") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        QPixmap pixmap(8, 6);
        // A new QPixmap has undefined contents, so it is filled before its pixels can end up in a
        // record.
        pixmap.fill(Qt::red);
        auto* p = new CTipoPixmapRec(pixmap, f);
        p->setMyDocument(d);
        return p;
    });
    QTest::newRow("oggetto") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        auto* o = new CTipoObjRec(f, d);
        // The segment takes the object as its parent, not the floor. The bounding box is
        // recalculated after that, once there is a part to measure.
        auto* s = new CTipoSegRec(QLineF(0, 0, 50, 0), o, d);
        s->setCategoria(1);
        o->autoRecalculateBoundingBox();
        return o;
    });
    QTest::newRow("disegno DXF") << Fa([](CTipoLucRec* f, Documento* d) -> CTipiElementi* {
        return addTestDrawing(f, d);
    });
}

// Builds the element, sets the shared fields, passes it through its own record, clones what was
// read and compares the records of the two. A new kind needs only a row that returns its element.
void TestCopiaElementi::copyWritesWhatTheSourceWrites()
{
    QFETCH(Fa, fa);
    Documento* doc = m_fixture.document();
    CTipiElementi* e = fa(m_floor, doc);
    QVERIFY(e);
    // What the bill of quantities and the IFC export read, all set.
    e->setCategoria(3);
    e->setInsieme(4);
    e->setTipoDiComputazione(kUnaSuperficie);
    e->setClasseIFC(QStringLiteral("IfcCovering"));
    e->setCodice(QStringLiteral("C-12"));
    e->setVisibileSoloInStampa(true);
    e->listaString = {QStringLiteral("nota")};
    // As a document holds it: read from its record.
    const QByteArray written = record(e);
    // The reader must use the stream version the bytes were written with, or Qt types may be
    // decoded differently.
    QDataStream in(written);
    in.setVersion(_DataStream_);
    // type() belongs to the QGraphicsItem side of an element, hence the dynamic_cast. The number
    // it gives selects the kind to read.
    QGraphicsItem* read = ElementKinds::read(dynamic_cast<QGraphicsItem*>(e)->type(), in, m_floor, doc);
    QVERIFY(read);
    // From here e is the element that was read, not the one the row built. A field lost in reading
    // is missing from source and copy alike, so this test does not report it.
    e = CTipiElementi::di(read);
    CTipiElementi* copy = e->newclone();
    QVERIFY(copy);
    // Where it stacks is its maker's choice: most put a copy on top.
    dynamic_cast<QGraphicsItem*>(copy)->setZValue(read->zValue());
    // The source is recorded again instead of reusing the first bytes: the comparison is between
    // the element and its clone, not between the two ends of a round trip.
    const QByteArray source = record(e), copied = record(copy);
    QVERIFY2(copied == source, qPrintable(divergenza(source, copied)));
}

// The moc output is included after this line because the Q_OBJECT class is defined in a .cpp.
VELTOCAD_TEST_MAIN(TestCopiaElementi)
#include "tst_copiaelementi.moc"
