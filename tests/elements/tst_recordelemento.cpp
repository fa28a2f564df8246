// What the box-like kinds take from their shared base and from the shared
// transforms, checked on every kind alike.
#include "elements/recordelemento.h"

#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementkinds.h"
#include "elements/myarcgraphicitem.h"
#include "elements/shapetransforms.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// These values exist for the test tables only. They pass through the int column "kind" and are
// cast back, and differ from the type() numbers that go into the records.
enum Kind { Ellisse, Settore, Rettangolo, Arco, Scala, Poligono, Segmento };

// Gives the bytes an element writes for the clipboard. The stream version is fixed, so that these
// bytes can be compared with those of record() and read back under the same version.
QByteArray appunti(CTipiElementi* e)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    e->copia(out);
    return bytes;
}

// Gives the bytes of serialize() alone, without the type word that copia() puts in front.
QByteArray record(CTipiElementi* e)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    e->serialize(out);
    return bytes;
}

} // namespace

class TestRecordElemento : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyAndClipboardRecord_data();
    void copyAndClipboardRecord();
    void stretchBesideTheAxisMoves_data();
    void stretchBesideTheAxisMoves();
    void colourIsThePens_data();
    void colourIsThePens();
    void propertiesGoToThePrototypeUnturned_data();
    void propertiesGoToThePrototypeUnturned();

private:
    // Fills the "kind" column with all seven kinds. It must be called from a _data slot, where
    // QtTest accepts columns and rows.
    void kinds();
    // An element of kind on the floor, turned by 30 degrees about its place
    // at (100, 50), its scene box within 60 of it.
    CTipiElementi* element(Kind kind);

    FloorFixture m_fixture{FloorFixture::SenzaScena};
    // Taken anew from the fixture before every row and given to each new element as its floor, so
    // it must not be used after cleanup().
    CTipoLucRec* m_floor = nullptr;
};

void TestRecordElemento::init()
{
    m_floor = m_fixture.begin();
    // Set before any element is made, so that records are written and read under the same file
    // version.
    m_fixture.document()->setFileVersion(serieDocumento);
}

void TestRecordElemento::cleanup()
{
    m_fixture.end();
}

void TestRecordElemento::kinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("ellisse") << int(Ellisse);
    QTest::newRow("settore") << int(Settore);
    QTest::newRow("rettangolo") << int(Rettangolo);
    QTest::newRow("arco") << int(Arco);
    QTest::newRow("scala") << int(Scala);
    QTest::newRow("poligono") << int(Poligono);
    QTest::newRow("segmento") << int(Segmento);
}

// Builds each kind around its own origin, so that the turn and the position set at the end apply
// to all alike. The farthest corner is that of the stairs, (-40, -20), about 44.7 from the origin,
// which is what keeps the scene box near (100, 50) whatever the turn.
CTipiElementi* TestRecordElemento::element(Kind kind)
{
    Documento* doc = m_fixture.document();
    CTipiElementi* e = nullptr;
    // The same object under its other base. CTipiElementi and QGraphicsItem are separate bases
    // whose addresses may differ, so each case sets both pointers from the concrete type.
    QGraphicsItem* item = nullptr;
    switch (kind) {
    case Ellisse: {
        auto* el = new CTipoEllisseRec(-30, -15, 60, 30, m_floor);
        // The radii are set apart from the rectangle and have to fit it: 30 and 15 are half of 60
        // and 30.
        el->setRadius(30);
        el->setRadius2(15);
        e = el;
        item = el;
        break;
    }
    case Settore: {
        auto* s = new MyArcGraphicItem(QRectF(-30, -30, 60, 60), m_floor);
        // Angles are counted in sixteenths of a degree, as in Qt's ellipse items: the sector
        // starts at 30 degrees and spans 120.
        s->setStartAngle(30 * 16);
        s->setSpanAngle(120 * 16);
        e = s;
        item = s;
        break;
    }
    case Rettangolo: {
        auto* r = new CTipoRetRec(QRectF(-30, -15, 60, 30), m_floor);
        e = r;
        item = r;
        break;
    }
    case Arco: {
        auto* a = new CTipoArcoRec(m_floor, doc);
        QPainterPath path;
        // Puts the pen on the start of the arc. Without it arcTo would first draw a line from (0,
        // 0) to that point, and the path would no longer be a bare arc.
        path.arcMoveTo(QRectF(-30, -30, 60, 60), 0);
        path.arcTo(QRectF(-30, -30, 60, 60), 0, 90);
        a->setPath(path);
        e = a;
        item = a;
        break;
    }
    case Scala: {
        auto* s = new CTipoScalaRec(QRectF(-40, -20, 80, 40), m_floor);
        e = s;
        item = s;
        break;
    }
    case Poligono: {
        auto* p = new CTipoSolSpezRec(QPolygonF({QPointF(-20, -10), QPointF(30, -10), QPointF(10, 20)}), m_floor);
        p->createSelectionPolygon();
        e = p;
        item = p;
        break;
    }
    case Segmento: {
        auto* s = new CTipoSegRec(QLineF(-30, -10, 30, 10), m_floor, doc);
        e = s;
        item = s;
        break;
    }
    }
    e->setMyDocument(doc);
    // The turn is applied in the item's own coordinates before the position, so the element turns
    // about its origin, which then lies at (100, 50).
    item->setPos(100, 50);
    item->setTransform(QTransform().rotate(30));
    return e;
}

void TestRecordElemento::copyAndClipboardRecord_data()
{
    kinds();
}

// Follows one element along three ways of duplicating it: newclone(), the clipboard record read
// back through ElementKinds, and the stream operators. The scene transform is compared because it
// takes in position, turn and parent together.
void TestRecordElemento::copyAndClipboardRecord()
{
    QFETCH(int, kind);
    CTipiElementi* e = element(Kind(kind));
    // A cast between two unrelated bases of one object, which only dynamic_cast can do.
    auto* item = dynamic_cast<QGraphicsItem*>(e);
    // Sets a flag by hand, so that the comparison of flags below also covers state given after
    // construction.
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    CTipiElementi* copy = e->newclone();
    QVERIFY(copy);
    auto* copyItem = dynamic_cast<QGraphicsItem*>(copy);
    QCOMPARE(copyItem->type(), item->type());
    QCOMPARE(copyItem->parentItem(), item->parentItem());
    QCOMPARE(copy->myDocument(), e->myDocument());
    QCOMPARE(copyItem->flags(), item->flags());
    QCOMPARE(copyItem->sceneTransform(), item->sceneTransform());

    // The clipboard record is the type word, then the record, which the
    // kind's reader takes back.
    const QByteArray clip = appunti(e);
    QDataStream in(clip);
    in.setVersion(_DataStream_);
    qint32 code = 0;
    in >> code;
    QCOMPARE(code, qint32(item->type()));
    // The type word is a qint32 and takes 4 bytes, so the record starts at byte 4.
    QCOMPARE(clip.mid(4), record(e));
    // The stream already stands behind the type word, which the read above consumed. The reader
    // expects to start at the record, so the word must be taken off first.
    QGraphicsItem* read = ElementKinds::read(code, in, m_floor, m_fixture.document());
    QVERIFY(read);
    QCOMPARE(read->type(), item->type());
    QCOMPARE(read->sceneTransform(), item->sceneTransform());

    // The stream operators write and read the same record.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // Which operator<< is used depends on the static type, so each kind needs its own cast.
        // The sector is written through the operator of the ellipse.
        switch (Kind(kind)) {
        case Ellisse:
        case Settore: out << *static_cast<CTipoEllisseRec*>(item); break;
        case Rettangolo: out << *static_cast<CTipoRetRec*>(item); break;
        case Arco: out << *static_cast<CTipoArcoRec*>(item); break;
        case Scala: out << *static_cast<CTipoScalaRec*>(item); break;
        case Poligono: out << *static_cast<CTipoSolSpezRec*>(item); break;
        case Segmento: out << *static_cast<CTipoSegRec*>(item); break;
        }
    }
    QCOMPARE(bytes, record(e));
}

void TestRecordElemento::stretchBesideTheAxisMoves_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<QPointF>("move");
    // before = 3 towards the lesser coordinates, after = 5 towards the greater.
    const QList<std::tuple<const char*, QLineF, QPointF>> axes = {
        {"asse a destra", QLineF(400, -1000, 400, 1000), QPointF(-3, 0)},
        {"asse a sinistra", QLineF(-400, -1000, -400, 1000), QPointF(5, 0)},
        {"asse sotto", QLineF(-1000, 400, 1000, 400), QPointF(0, -3)},
        {"asse sopra", QLineF(-1000, -400, 1000, -400), QPointF(0, 5)},
    };
    // The polygon and the segment are not in this list, so five kinds with four axes give twenty
    // rows.
    const QList<std::pair<const char*, Kind>> all = {{"ellisse", Ellisse}, {"settore", Settore},
                                                     {"rettangolo", Rettangolo}, {"arco", Arco},
                                                     {"scala", Scala}};
    for (const auto& [name, kind] : all)
        for (const auto& [where, axis, move] : axes)
            QTest::addRow("%s, %s", name, where) << int(kind) << axis << move;
}

void TestRecordElemento::stretchBesideTheAxisMoves()
{
    QFETCH(int, kind);
    QFETCH(QLineF, axis);
    QFETCH(QPointF, move);
    CTipiElementi* e = element(Kind(kind));
    auto* item = dynamic_cast<QGraphicsItem*>(e);
    // Transform and box are read before the stretch, which changes the item itself.
    const QTransform before = item->sceneTransform();
    const QRectF box = item->sceneBoundingRect();
    e->stretch(axis, 3, 5);
    const QTransform after = item->sceneTransform();
    // Moved as a whole: the same turn, the same size, the origin shifted.
    QCOMPARE(after.m11(), before.m11());
    QCOMPARE(after.m12(), before.m12());
    QCOMPARE(after.m21(), before.m21());
    QCOMPARE(after.m22(), before.m22());
    // The shift is in scene coordinates, although the element is turned. Applied in its own
    // coordinates, (-3, 0) would come out as about (-2.6, -1.5).
    QCOMPARE(QPointF(after.dx(), after.dy()), QPointF(before.dx(), before.dy()) + move);
    QCOMPARE(item->sceneBoundingRect().size(), box.size());
}

void TestRecordElemento::colourIsThePens_data()
{
    kinds();
}

// The colour is set and read through the common base, then looked up in the pen of the Qt item,
// which shows that there is no second copy to fall out of step.
void TestRecordElemento::colourIsThePens()
{
    QFETCH(int, kind);
    CTipiElementi* e = element(Kind(kind));
    e->setColorItem(QColor(10, 200, 30));
    QCOMPARE(e->getColorItem(), QColor(10, 200, 30));
    auto* item = dynamic_cast<QGraphicsItem*>(e);
    // A line item is not a QAbstractGraphicsShapeItem in Qt, so the pen of a segment has to be
    // fetched through its own class.
    const QPen pen = Kind(kind) == Segmento ? static_cast<QGraphicsLineItem*>(item)->pen()
                                            : dynamic_cast<QAbstractGraphicsShapeItem*>(item)->pen();
    QCOMPARE(pen.color(), QColor(10, 200, 30));
}

void TestRecordElemento::propertiesGoToThePrototypeUnturned_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("rettangolo") << int(Rettangolo);
    QTest::newRow("arco") << int(Arco);
    QTest::newRow("scala") << int(Scala);
    QTest::newRow("segmento") << int(Segmento);
}

void TestRecordElemento::propertiesGoToThePrototypeUnturned()
{
    QFETCH(int, kind);
    Documento* doc = m_fixture.document();
    CTipiElementi* e = element(Kind(kind));
    auto* item = dynamic_cast<QGraphicsItem*>(e);
    // Qt keeps rotation, scale and transform apart. The element already has a transform of 30
    // degrees from element(), so all three now differ from neutral, and the prototype must take
    // over none of them.
    item->setRotation(15);
    item->setScale(2);
    QGraphicsItem* prototype = nullptr;
    // The prototypes belong to the document. The pointer is fetched before the copy and read after
    // it, so copiaProprieta() has to change the prototype in place.
    switch (Kind(kind)) {
    case Rettangolo: prototype = doc->defaultRect(); break;
    case Arco: prototype = doc->defaultArcPat(); break;
    case Scala: prototype = doc->defaultStairs(); break;
    case Segmento: prototype = doc->defaultSegment(); break;
    default: QFAIL("no prototype");
    }
    QPen pen(Qt::red);
    pen.setWidthF(3);
    if (auto* seg = dynamic_cast<CTipoSegRec*>(e))
        seg->setPen(pen);
    else
        static_cast<QAbstractGraphicsShapeItem*>(item)->setPen(pen);
    e->copiaProprieta();
    // The document also notes which kind the properties were last taken from.
    QCOMPARE(doc->tipoCopiaProprieta(), item->type());
    QCOMPARE(prototype->transform(), QTransform());
    QCOMPARE(prototype->rotation(), 0.0);
    QCOMPARE(prototype->scale(), 1.0);
    const QPen taken = Kind(kind) == Segmento ? static_cast<QGraphicsLineItem*>(prototype)->pen()
                                              : static_cast<QAbstractGraphicsShapeItem*>(prototype)->pen();
    QCOMPARE(taken.color(), QColor(Qt::red));
    // A segment's prototype carries the pen but no geometry: its line is the null line.
    if (Kind(kind) == Segmento)
        QCOMPARE(static_cast<QGraphicsLineItem*>(prototype)->line(), QLineF());
}

VELTOCAD_TEST_MAIN(TestRecordElemento)
#include "tst_recordelemento.moc"
