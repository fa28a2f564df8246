// The imported drawing as an element: its record read back whole, damaged
// records refused, its moves, mirrors, turns and scalings placing it as an
// object would, and its elements leaving the 3D view.
#include "elements/dxfgraphicsitem.h"

#include <OgreManualObject.h>
#include <QBuffer>
#include <QGraphicsScene>
#include <QPainter>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/streamio.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementkinds.h"
#include "firstelement.h"
#include "io/cserialize.h"
#include "scene/deletecommand.h"
#include "scene/trasformaselezione.h"
#include "scene/scene.h"
#include "documentoprova.h"
#include "testdrawing.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "vistaregistrata.h"

namespace {

// Writes the bare element record, with nothing before it, so offsets into the bytes count from the
// record's start. The stream version must be the one readBack() sets, or the two would disagree on
// the layout.
QByteArray recordOf(DXFGraphicsItem* drawing)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(_DataStream_);
    drawing->serialize(out);
    return bytes;
}

// The kind and stacking value of the layer's children from the bottom up,
// adornments left out.
QList<QPair<int, double>> stackOf(const QGraphicsItem* layer)
{
    QList<QPair<int, double>> out;
    for (QGraphicsItem* child : layer->childItems()) {
        // Adornments are helpers drawn with an element, not content of the layer, so they would
        // upset a comparison of what was saved with what was read.
        if (!ElementKinds::hasTrait(child, ElementKinds::Adornment))
            out.append({child->type() - QGraphicsItem::UserType, child->zValue()});
    }
    // The sort is stable, so children with the same stacking value keep the order in which
    // childItems() gives them.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return out;
}

// The kinds of the layer's children, adornments left out, in code order.
QList<int> kindsOf(const QGraphicsItem* layer)
{
    QList<int> out;
    for (QGraphicsItem* child : layer->childItems()) {
        if (!ElementKinds::hasTrait(child, ElementKinds::Adornment))
            out.append(child->type() - QGraphicsItem::UserType);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Lists direct child layers in child order, so it checks the order of the layers as well as their
// names. Layers of a drawing nested deeper do not appear.
QStringList layerNames(const DXFGraphicsItem* drawing)
{
    QStringList out;
    for (QGraphicsItem* child : drawing->childItems()) {
        if (auto* layer = qgraphicsitem_cast<CTipoLucRec*>(child))
            out << layer->getNomeLuc();
    }
    return out;
}

// Measures the distance between the points, which allows for the rounding of turned and scaled
// coordinates.
bool near(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1e-6;
}

} // namespace

// The tests work on a small drawing with three layers, "Muri", "Arredi" and "Vuoto", the last one
// empty. Each starts with a new floor from init(); those that need a second document make their
// own.
class TestDXFGraphicsItem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordKeepsTheWholeDrawing_data();
    void recordKeepsTheWholeDrawing();
    void nestedDrawingComesBack();
    void damagedRecordIsRefused_data();
    void damagedRecordIsRefused();
    void traslaMovesWithoutNotifying();
    void placedAsAnObject_data();
    void placedAsAnObject();
    void commandsAreOneStep_data();
    void commandsAreOneStep();
    void leavesThe3DView_data();
    void leavesThe3DView();
    void deletedDrawingLeavesThe3DView();
    void newcloneIsACopyOnTop();
    void paintsOnlyItsSelection_data();
    void paintsOnlyItsSelection();

private:
    // Puts a new test drawing on the current floor. Calling it twice would give two drawings, and
    // several tests count what the floor holds.
    DXFGraphicsItem* drawing() { return addTestDrawing(m_floor, m_w); }
    DXFGraphicsItem* readBack(const QByteArray& bytes, QDataStream::Status* status = nullptr,
                              QString* why = nullptr);

    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
    Documento* m_w = nullptr;
};

void TestDXFGraphicsItem::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.document();
    // The file version is set on the document before a record is read. readBack() sets it again,
    // so a test that changed it would still read with the right one.
    m_w->setFileVersion(serieDocumento);
}

void TestDXFGraphicsItem::cleanup()
{
    // The recorders are local to the test functions and are gone by now, also when a check failed
    // half way. The document has to let go of the view before end() takes things down.
    m_w->setVista3D(nullptr);
    m_fixture.end();
}

// Reads a record as a child of the floor, so a drawing that was read stays there beside its
// source. Returns null for a refused record; status and why are filled in when given, and tell how
// the reading ended.
DXFGraphicsItem* TestDXFGraphicsItem::readBack(const QByteArray& bytes, QDataStream::Status* status,
                                               QString* why)
{
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    m_w->setFileVersion(serieDocumento);
    QGraphicsItem* item = ElementKinds::read(DXFGraphicsItem::Type, in, m_floor, m_w);
    if (status)
        *status = in.status();
    if (why)
        *why = StreamIO::lastReadError(in);
    // The cast gives null for a null item too, so a refused record needs no case of its own.
    return qgraphicsitem_cast<DXFGraphicsItem*>(item);
}

// The same drawing goes through three routes that store the element's record, and the checks after
// them are shared except for the stacking.
void TestDXFGraphicsItem::recordKeepsTheWholeDrawing_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("element record") << 0;
    QTest::newRow("clipboard") << 1;
    QTest::newRow("floor file") << 2;
}

void TestDXFGraphicsItem::recordKeepsTheWholeDrawing()
{
    QFETCH(int, how);
    // Source and target are separate documents, so whatever the drawing needs has to travel in the
    // record.
    DocumentoProva source;
    CTipoLucRec* floor = source.currentLayer();
    DXFGraphicsItem* original = addTestDrawing(floor, &source);
    // A rotation and a scaling in the transform, besides the factors given to deforma(), show that
    // the two are stored separately.
    original->setTransform(QTransform().rotate(30).scale(2, 2));
    original->deforma(original->pos(), Ogre::Vector3(0, 0, 0), 2, 0.5, 1);
    original->setVisible3D(true);
    // The four values are 1.5, 3, 4.5 and 6, all different, so two of them stored in the wrong
    // order would be noticed.
    for (int i = 0; i < 4; ++i)
        original->setValoreRiservato(i, 1.5 * (i + 1));
    original->setFlagRiservato(false);
    original->setTestoRiservato(QStringLiteral("riservato"));
    // A value below the usual ones tells a stacking that was kept from one assigned on arrival.
    original->setZValue(-7);
    // Stacked otherwise than they were added.
    for (QGraphicsItem* child : layerOf(original, "Muri")->childItems()) {
        const int kind = child->type() - QGraphicsItem::UserType;
        // From the bottom up this gives the text at 1, the mesh at 2 and the segment at 3.
        if (!ElementKinds::hasTrait(child, ElementKinds::Adornment))
            child->setZValue(kind == TYPE_SEGMENTI ? 3 : kind == TYPE_TEXT ? 1 : 2);
    }
    const QList<QPair<int, double>> stacked = stackOf(layerOf(original, "Muri"));
    QCOMPARE(stacked.size(), 3);
    QCOMPARE(stacked.first().first, TYPE_TEXT);

    DocumentoProva target;
    DXFGraphicsItem* read = nullptr;
    // The directory is deleted with this object, so it is declared here, outside the branch that
    // uses it, and lives until the test ends.
    QTemporaryDir dir;
    if (how == 0) {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        QDataStream out(&buffer);
        out.setVersion(_DataStream_);
        original->serialize(out);
        // Writing leaves the buffer at its end, so it has to go back to the start before the same
        // buffer is read.
        buffer.seek(0);
        QDataStream in(&buffer);
        in.setVersion(_DataStream_);
        target.setFileVersion(serieDocumento);
        read = qgraphicsitem_cast<DXFGraphicsItem*>(
            ElementKinds::read(DXFGraphicsItem::Type, in, target.currentLayer(), &target));
    } else if (how == 1) {
        const QByteArray record = CSerialize::copiaAppunti({original}, &source);
        QList<QGraphicsItem*> pasted;
        QVERIFY(CSerialize::incollaAppunti(record, &target, pasted));
        // The paste hands back a list of items, from which the drawing is picked by type.
        for (QGraphicsItem* item : pasted) {
            if (auto* found = qgraphicsitem_cast<DXFGraphicsItem*>(item))
                read = found;
        }
    } else {
        const QString file = dir.filePath(QStringLiteral("disegno.vltl"));
        QString why;
        QVERIFY2(CSerialize::saveLayer(file, source.pnAtt, &source, &why), qPrintable(why));
        QGraphicsItem* copy = CSerialize::loadLayer(file, target.scene(), &why);
        QVERIFY2(copy, qPrintable(why));
        // This route saves a whole floor, so the drawing is looked for among the children of the
        // floor that was loaded.
        read = firstChildOf<DXFGraphicsItem>(copy);
    }
    QVERIFY(read);

    // The empty layer must come back too, in its place after the other two.
    QCOMPARE(layerNames(read), QStringList({"Muri", "Arredi", "Vuoto"}));
    QCOMPARE(kindsOf(layerOf(read, "Muri")), QList<int>({TYPE_SEGMENTI, TYPE_TEXT, TYPE_MESH}));
    QCOMPARE(kindsOf(layerOf(read, "Arredi")), QList<int>({TYPE_OGGETTI}));
    // A layer's elements keep their stacking as saved: each came on top as
    // it was read, and the drawing read and saved again was saved otherwise.
    QCOMPARE(stackOf(layerOf(read, "Muri")), stacked);
    QVERIFY(kindsOf(layerOf(read, "Vuoto")).isEmpty());
    // The mesh brings its own record back, and the text after it is whole.
    auto* mesh = firstChildOf<CTipoMeshRec>(layerOf(read, "Muri"));
    QVERIFY(mesh);
    // The counts show that the mesh was read to its end. Had it taken too few or too many bytes,
    // the elements after it would be read from the wrong place.
    QCOMPARE(mesh->vertici.size(), 5);
    QCOMPARE(mesh->triMesh.size(), 4);
    auto* note = firstChildOf<CTipoTxtRec>(layerOf(read, "Muri"));
    QVERIFY(note);
    QCOMPARE(note->toPlainText(), QStringLiteral("Nota"));
    auto* object = firstChildOf<CTipoObjRec>(layerOf(read, "Arredi"));
    QVERIFY(object);
    // The object's own segment comes back inside the object, not loose on the layer.
    QCOMPARE(kindsOf(object), QList<int>({TYPE_SEGMENTI}));

    QCOMPARE(read->rect(), original->rect());
    // The position is compared with a tolerance, while the transform and the factors must come
    // back as they were written.
    QVERIFY(near(read->pos(), original->pos()));
    QCOMPARE(read->transform(), original->transform());
    QCOMPARE(read->scaleX(), 2.0);
    QCOMPARE(read->scaleY(), 0.5);
    QVERIFY(read->visible3D());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(read->valoriRiservati()[i], 1.5 * (i + 1));
    QVERIFY(!read->flagRiservato());
    QCOMPARE(read->testoRiservato(), QStringLiteral("riservato"));
    if (how == 2) {
        // A floor read back keeps its stacking; what is sent back next goes
        // below it.
        QCOMPARE(read->zValue(), -7.0);
        QVERIFY(target.scene()->zValueMinimo() <= -7);
    } else {
        // A copy comes on top, whatever stacking it was written with.
        QVERIFY(read->zValue() != -7);
        QVERIFY(read->zValue() >= target.scene()->zValueMassimo());
    }
    // The segment is where it was on the sheet.
    auto* segment = firstChildOf<CTipoSegRec>(layerOf(read, "Muri"));
    // Scene coordinates combine the segment, its layer and the drawing's position and transform,
    // so this one comparison fails if any of them was lost.
    auto* before = firstChildOf<CTipoSegRec>(layerOf(original, "Muri"));
    QVERIFY(near(segment->getLineaScene().p1(), before->getLineaScene().p1()));
    QVERIFY(near(segment->getLineaScene().p2(), before->getLineaScene().p2()));
}

void TestDXFGraphicsItem::nestedDrawingComesBack()
{
    // Whatever the writer stores of a layer comes back, another drawing too.
    DXFGraphicsItem* outer = drawing();
    // The inner drawing is of the same make as the outer one, so its three layers have the same
    // names. Searches by name therefore have to start from the right drawing.
    DXFGraphicsItem* inner = addTestDrawing(layerOf(outer, "Arredi"), m_w);
    inner->setPos(-20, 10);
    DXFGraphicsItem* read = readBack(recordOf(outer));
    QVERIFY(read);
    CTipoLucRec* holder = layerOf(read, "Arredi");
    QVERIFY(holder);
    auto* nested = firstChildOf<DXFGraphicsItem>(holder);
    QVERIFY(nested);
    // The inner position is relative to the layer that holds it, and is given back as it was set.
    QCOMPARE(nested->pos(), QPointF(-20, 10));
    QCOMPARE(layerNames(nested), QStringList({"Muri", "Arredi", "Vuoto"}));
    QCOMPARE(kindsOf(layerOf(nested, "Muri")), QList<int>({TYPE_SEGMENTI, TYPE_TEXT, TYPE_MESH}));
    // The layer holds its own object and the inner drawing side by side.
    QCOMPARE(kindsOf(holder), QList<int>({TYPE_OGGETTI, TYPE_DXFGRAPHICITEM}));
    // And the layer after the one holding it is read too.
    QCOMPARE(layerNames(read), QStringList({"Muri", "Arredi", "Vuoto"}));
}

// The number chooses the damage and the text is what the reason must contain. An empty text asks
// just for the refusal.
void TestDXFGraphicsItem::damagedRecordIsRefused_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("a kind the table cannot read")
        << 0 << QStringLiteral("Il blocco contiene un elemento di tipo 6");
    QTest::newRow("cut short") << 1 << QString();
    // The scale factor is replaced by a NaN, which fails ordinary comparisons and would spoil each
    // coordinate it is multiplied with.
    QTest::newRow("a scale no drawing holds") << 2 << QStringLiteral("blocco DWG/DXF");
    // Named as it stands in the file, with no overflow on the way.
    QTest::newRow("a type word below every kind")
        << 3 << QStringLiteral("Il blocco contiene un elemento di tipo -2147549184 ");
}

// A refused record has to leave three traces and no more: a null result, a stream status that is
// no longer Ok, and a floor with as many children as before.
void TestDXFGraphicsItem::damagedRecordIsRefused()
{
    QFETCH(int, damage);
    QFETCH(QString, message);
    DXFGraphicsItem* source = drawing();
    QByteArray bytes = recordOf(source);
    if (damage == 0 || damage == 3) {
        // The segment's type word becomes a grip's, which has no reader, or
        // the lowest word there is.
        QByteArray word;
        // QDataStream writes a qint32 as the same four bytes whatever the stream version, so the
        // word can be searched for in the record.
        QDataStream(&word, QIODevice::WriteOnly) << qint32(QGraphicsItem::UserType + TYPE_SEGMENTI);
        QByteArray grip;
        // Messages give the kind with UserType, 65536, taken off. The lowest word, -2147483648,
        // thus becomes -2147549184, which no longer fits in 32 bits.
        QDataStream(&grip, QIODevice::WriteOnly)
            << (damage == 0 ? qint32(QGraphicsItem::UserType + TYPE_HANDLE) : std::numeric_limits<qint32>::min());
        const int at = bytes.indexOf(word);
        QVERIFY(at > 0);
        // The new word is as long as the old one, so what follows it stays in place and the kind
        // is the one thing wrong with the record.
        bytes.replace(at, word.size(), grip);
    } else if (damage == 1) {
        bytes.truncate(bytes.size() / 2);
    } else {
        // scaleX follows the mark and the rotation.
        QByteArray nan;
        QDataStream(&nan, QIODevice::WriteOnly) << std::numeric_limits<double>::quiet_NaN();
        // Those two fields fill the first 12 bytes, and a double takes 8 at the stream's default
        // precision.
        bytes.replace(12, 8, nan);
    }
    // The source drawing is already counted here, so an equal number afterwards means that nothing
    // half read was left on the floor.
    const int before = m_floor->childItems().size();
    QDataStream::Status status = QDataStream::Ok;
    QString why;
    QVERIFY(!readBack(bytes, &status, &why));
    QVERIFY(status != QDataStream::Ok);
    QCOMPARE(m_floor->childItems().size(), before);
    if (!message.isEmpty())
        QVERIFY2(why.contains(message), qPrintable(why));
}

// Qt reports a change of position to an item through itemChange() when this flag is set. The flag
// is on before the move and must be on again after it.
void TestDXFGraphicsItem::traslaMovesWithoutNotifying()
{
    DXFGraphicsItem* d = drawing();
    d->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    CTipoLucRec* walls = layerOf(d, "Muri");
    const QPointF layerPos = walls->pos();
    const QPointF at = d->pos();
    d->trasla(10, 5);
    QCOMPARE(d->pos(), at + QPointF(10, 5));
    // The layer moves along with its parent, so its own position must stay the same; shifting it
    // as well would move the contents twice.
    QCOMPARE(walls->pos(), layerPos);
    QVERIFY(d->flags() & QGraphicsItem::ItemSendsGeometryChanges);
}

void TestDXFGraphicsItem::placedAsAnObject_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    // The segment of "Muri" lies from (100, 0) to (200, 50) on the sheet.
    QTest::newRow("mirror across x") << 0 << QPointF(-100, 0) << QPointF(-200, 50);
    // The second flag of inverti() changes the sign of y: (200, 50) goes to (200, -50).
    QTest::newRow("mirror across y") << 1 << QPointF(100, 0) << QPointF(200, -50);
    // The factors count from the origin: (200, 50) becomes (200 * 2, 50 * 0.5) = (400, 25).
    QTest::newRow("scaled 2 by 0.5") << 2 << QPointF(200, 0) << QPointF(400, 25);
    // The move comes before the turn: (100, 0) goes to (110, 0) and then to (0, 110). Turning
    // first would end at (10, 100).
    QTest::newRow("moved 10 and turned a quarter") << 3 << QPointF(0, 110) << QPointF(-50, 210);
}

// Applies one operation to a drawing and to an object made of an equal segment, then compares the
// two segments on the sheet. Both are also checked against fixed points, so a mistake common to
// the two would not pass.
void TestDXFGraphicsItem::placedAsAnObject()
{
    QFETCH(int, op);
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    DXFGraphicsItem* d = drawing();
    auto* inDrawing = firstChildOf<CTipoSegRec>(layerOf(d, "Muri"));
    // Has the same ends as the segment in "Muri", so both start from the same place.
    auto* loose = new CTipoSegRec(QLineF(100, 0, 200, 50), m_floor, m_w);
    CTipoObjRec* object = CTipoObjRec::createObjFromList(m_w, {loose}, m_floor, false);
    QVERIFY(object);
    const QPointF o(0, 0);
    const Ogre::Vector3 v(0, 0, 0);
    // Both are handled through their common base, so the two calls have the same arguments.
    for (CTipiElementi* e : QList<CTipiElementi*>{d, object}) {
        switch (op) {
        case 0: e->inverti(o, v, true, false); break;
        case 1: e->inverti(o, v, false, true); break;
        // The third factor does not show in the plan; the first two are the ones read back as
        // scaleX and scaleY.
        case 2: e->deforma(o, v, 2, 0.5, 3); break;
        default: e->rototrasla(o, QPointF(10, 0), 90, 1); break;
        }
    }
    // Back on its floor, not in the temporary object.
    QCOMPARE(d->parentItem(), static_cast<QGraphicsItem*>(m_floor));
    const QLineF got = inDrawing->getLineaScene();
    const QLineF asObject = loose->getLineaScene();
    QVERIFY2(near(got.p1(), asObject.p1()) && near(got.p2(), asObject.p2()),
             qPrintable(
                 QStringLiteral("(%1 %2)-(%3 %4)").arg(got.x1()).arg(got.y1()).arg(got.x2()).arg(got.y2())));
    QVERIFY2(near(got.p1(), p1) && near(got.p2(), p2),
             qPrintable(
                 QStringLiteral("(%1 %2)-(%3 %4)").arg(got.x1()).arg(got.y1()).arg(got.x2()).arg(got.y2())));
    if (op == 2) {
        QCOMPARE(d->scaleX(), 2.0);
        QCOMPARE(d->scaleY(), 0.5);
    }
}

void TestDXFGraphicsItem::commandsAreOneStep_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::newRow("mirror across x") << 0 << QPointF(-100, 0) << QPointF(-200, 50);
    QTest::newRow("scaled 2 by 0.5") << 1 << QPointF(200, 0) << QPointF(400, 25);
    QTest::newRow("moved 10 and turned a quarter") << 2 << QPointF(0, 110) << QPointF(-50, 210);
}

void TestDXFGraphicsItem::commandsAreOneStep()
{
    QFETCH(int, op);
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    DXFGraphicsItem* d = drawing();
    // Emptied so that the count below is that of the one command under test.
    m_w->undoStack->clear();
    const Ogre::Vector3 v(0, 0, 0);
    switch (op) {
    case 0: invertiSelezioneCm({d}, QPointF(0, 0), v, true, false); break;
    case 1: deformaSelezioneCm({d}, QPointF(0, 0), v, 2, 0.5, 1); break;
    // The angle is -90 where rototrasla() was given 90, yet the expected points are the same: the
    // command counts turns the other way round.
    default: rototraslaSelezioneCm({d}, QPointF(0, 0), QPointF(10, 0), -90, 1); break;
    }
    QCOMPARE(m_w->undoStack->count(), 1);
    // The drawing shown now: the scalings put a copy in its place.
    const auto shown = [this] {
        QList<DXFGraphicsItem*> out;
        for (QGraphicsItem* child : m_floor->childItems()) {
            auto* found = qgraphicsitem_cast<DXFGraphicsItem*>(child);
            // A drawing replaced by a command stays a child of the floor, marked as deleted, so
            // that undo can bring it back. It must not be counted as shown.
            if (found && !found->deleted())
                out.append(found);
        }
        return out;
    };
    QCOMPARE(shown().size(), 1);
    const QLineF got = firstChildOf<CTipoSegRec>(layerOf(shown().first(), "Muri"))->getLineaScene();
    QVERIFY2(near(got.p1(), p1) && near(got.p2(), p2),
             qPrintable(
                 QStringLiteral("(%1 %2)-(%3 %4)").arg(got.x1()).arg(got.y1()).arg(got.x2()).arg(got.y2())));
    m_w->undoStack->undo();
    // Compares pointers: undo has to show the original drawing again, not a copy equal to it.
    QCOMPARE(shown(), QList<DXFGraphicsItem*>{d});
    const QLineF back = firstChildOf<CTipoSegRec>(layerOf(d, "Muri"))->getLineaScene();
    QVERIFY2(
        near(back.p1(), QPointF(100, 0)) && near(back.p2(), QPointF(200, 50)),
        qPrintable(
            QStringLiteral("(%1 %2)-(%3 %4)").arg(back.x1()).arg(back.y1()).arg(back.x2()).arg(back.y2())));
}

// With a 3D view the elements leave it whether or not interactive 3D is on. Without one there is
// nothing to leave, and they keep their models.
void TestDXFGraphicsItem::leavesThe3DView_data()
{
    QTest::addColumn<bool>("view");
    QTest::addColumn<bool>("interactive");
    QTest::addColumn<bool>("removed");
    QTest::newRow("interactive 3D on") << true << true << true;
    QTest::newRow("interactive 3D off") << true << false << true;
    QTest::newRow("no 3D view") << false << true << false;
}

void TestDXFGraphicsItem::leavesThe3DView()
{
    QFETCH(bool, view);
    QFETCH(bool, interactive);
    QFETCH(bool, removed);
    VistaRegistrata recorder;
    m_w->setVista3D(view ? &recorder : nullptr);
    // The setting is put back before the checks, because a failed check returns from the function
    // at once.
    const bool before = m_w->gPOG.elaborazioneInterattiva3D;
    m_w->gPOG.elaborazioneInterattiva3D = interactive;
    DXFGraphicsItem* d = drawing();
    auto* segment = firstChildOf<CTipoSegRec>(layerOf(d, "Muri"));
    // This segment sits in an object inside a layer, so it shows that the removal goes down
    // through every level, not just to the layers' direct children.
    auto* inObject = firstChildOf<CTipoSegRec>(firstChildOf<CTipoObjRec>(layerOf(d, "Arredi")));
    Ogre::ManualObject body("corpo di prova");
    Ogre::ManualObject other("altro corpo");
    // The bodies are local objects that stand in for built models, so the test needs no 3D scene;
    // the elements merely point to them.
    segment->setOgre3DModel(&body);
    inObject->setOgre3DModel(&other);
    d->removeFrom3D();
    m_w->gPOG.elaborazioneInterattiva3D = before;
    QCOMPARE(recorder.removed.contains(segment), removed);
    QCOMPARE(recorder.removed.contains(inObject), removed);
    // Leaving the view also clears the element's pointer to its model, which would otherwise
    // outlive it.
    QCOMPARE(segment->get3DOgreModel() == nullptr, removed);
    // The bodies end with this function while the elements last until cleanup(), so no element may
    // still point to one.
    segment->setOgre3DModel(nullptr);
    inObject->setOgre3DModel(nullptr);
}

void TestDXFGraphicsItem::deletedDrawingLeavesThe3DView()
{
    VistaRegistrata recorder;
    m_w->setVista3D(&recorder);
    DXFGraphicsItem* d = drawing();
    auto* segment = firstChildOf<CTipoSegRec>(layerOf(d, "Muri"));
    Ogre::ManualObject body("corpo di prova");
    segment->setOgre3DModel(&body);
    // Pushing the command carries out the deletion, and the drawing's elements must have left the
    // view by the time it returns.
    m_w->undoStack->push(new DeleteCommand(QList<QGraphicsItem*>{d}));
    QVERIFY(recorder.removed.contains(segment));
    QVERIFY(!segment->get3DOgreModel());
    // Undo is asked to bring back the drawing in the plan; nothing is checked about its models.
    m_w->undoStack->undo();
    QVERIFY(!d->deleted());
    QVERIFY(d->isVisible());
}

void TestDXFGraphicsItem::newcloneIsACopyOnTop()
{
    DXFGraphicsItem* d = drawing();
    // A stacking value below the usual ones, so a copy that merely took it over would fail the
    // last check.
    d->setZValue(-3);
    auto* copy = dynamic_cast<DXFGraphicsItem*>(d->newclone());
    QVERIFY(copy);
    QCOMPARE(copy->parentItem(), d->parentItem());
    QCOMPARE(layerNames(copy), layerNames(d));
    QCOMPARE(kindsOf(layerOf(copy, "Muri")), kindsOf(layerOf(d, "Muri")));
    QCOMPARE(copy->flags(), d->flags());
    // The copy starts hidden in 3D, although its flags and contents match the source.
    QVERIFY(!copy->visible3D());
    QVERIFY(copy->zValue() > d->zValue());
}

// An unselected drawing paints nothing of its own; selected, it shows a fill and an outline.
void TestDXFGraphicsItem::paintsOnlyItsSelection_data()
{
    QTest::addColumn<bool>("selected");
    QTest::newRow("not selected") << false;
    QTest::newRow("selected") << true;
}

void TestDXFGraphicsItem::paintsOnlyItsSelection()
{
    QFETCH(bool, selected);
    // A drawing on a floor of a plain scene, its one layer empty: what
    // shows is its own.
    QGraphicsScene scene(0, 0, 100, 100);
    auto* floor = new CTipoLucRec;
    auto* d = new DXFGraphicsItem(floor);
    new CTipoLucRec(d);
    // With the position at (50, 50) the rectangle covers 10 to 90 on the scene both ways. The
    // pixel (50, 50) is then its middle and (10, 50) lies on its left edge.
    d->setRect(QRectF(-40, -40, 80, 80));
    d->setPos(50, 50);
    // Qt ignores setSelected(true) on an item without this flag.
    d->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene.addItem(floor);
    d->setSelected(selected);
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        // Source and target rectangles are equal, so one scene unit is one pixel and scene
        // coordinates can be used to pick pixels.
        scene.render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
    }
    const QColor inside = image.pixelColor(50, 50);
    const QColor edge = image.pixelColor(10, 50);
    if (!selected) {
        QCOMPARE(inside, QColor(Qt::white));
        QCOMPARE(edge, QColor(Qt::white));
    } else {
        // A faint green over the white, and a dark red outline.
        QVERIFY2(inside.green() > inside.red() && inside.red() > 200, qPrintable(inside.name()));
        QVERIFY2(edge.red() > 80 && edge.green() < 60 && edge.blue() < 60, qPrintable(edge.name()));
    }
    // removeItem() hands the floor back to the caller, which must then delete it; the drawing and
    // its layer go with it as its children.
    scene.removeItem(floor);
    delete floor;
}

// The class is declared in this source file, so its moc output has to be included after it.
VELTOCAD_TEST_MAIN(TestDXFGraphicsItem)
#include "tst_dxfgraphicsitem.moc"
