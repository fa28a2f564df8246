/*
 * Checks the table of element kinds against the classes, commands and palette that rely on it.
 * Some tests walk the table row by row, others build real element classes, and the rest ask about
 * a type code through AnyKind, an element that answers whatever code it is given. Type codes come
 * in two forms, the bare code and the type word, which is the code added to
 * QGraphicsItem::UserType, and much of what is tested depends on which form a call takes. The
 * expected answers are written out in the _data tables, so changing a kind in the element table
 * means changing its lines here too. The tests share no state beyond the constant list of built
 * classes.
 */
#include "elements/ctipoarcorec.h"
#include "elements/elementkinds.h"

#include <QGraphicsRectItem>
#include <QSet>
#include <QtTest>

#include <functional>
#include <memory>

#include "document/documento.h"
#include "app/palettecontract.h"
#include "elements/camerahandle.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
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
#include "elements/dxfhandle.h"
#include "elements/labelgraphics.h"
#include "elements/myarcgraphicitem.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "elements/nearfargraphiceement.h"
#include "elements/recthandle.h"
#include "print/picturegraphicsitem.h"
#include "scene/geometrysnapshot.h"
#include "scene/scene.h"
#include "documentosenzascena.h"
#include "documentoprova.h"
#include "testfloor.h"
#include "testenvironment.h"

namespace {

using K = ElementKinds;

// The four ways a kind's geometry is settled, by what it registered.
enum Repair { RepairLinear, RepairRebuild, RepairEnds, RepairPosition, RepairOther };

// Tells the registered repair function by comparing its address with the known ones; null means
// that the kind registered none. No line in traits_data expects RepairOther, so a kind that
// registers a new function makes traits() fail until the function gets its own value here.
Repair repairOf(const QGraphicsItem* item)
{
    const K::Riparazione ripara = K::riparazioneDi(item);
    if (!ripara)
        return RepairLinear;
    if (ripara == &CTipiElementi::riparaRicostruendo)
        return RepairRebuild;
    if (ripara == &CTipoSegRec::riparaEstremi)
        return RepairEnds;
    if (ripara == &CTipiElementi::riparaPosizione)
        return RepairPosition;
    return RepairOther;
}

// One built class: how to make one and whether the cast to its own class
// finds it (and the cast to another class does not).
struct Built
{
    const char* className;
    // Returns a new element with no parent and no scene, so the caller must delete it. The base
    // pointer type lets one list hold makers for unrelated classes.
    std::function<QGraphicsItem*()> make;
    std::function<bool(QGraphicsItem*)> castsToOwn;
};

// qgraphicsitem_cast goes by the number type() returns and dynamic_cast by the real class; both
// must give the same pointer. The last operand demands that it is not null, since two failed casts
// would also compare equal.
template <typename T>
bool castsTo(QGraphicsItem* item)
{
    return qgraphicsitem_cast<T*>(item) == dynamic_cast<T*>(item) && qgraphicsitem_cast<T*>(item);
}

// The list is built once, on first use, and not changed afterwards, so an index into it names the
// same class in classTypeIsItsRow_data and in the test itself. Each name has to match the table's
// className letter for letter, case included, because rowOfClass compares with qstrcmp.
const QVector<Built>& builtClasses()
{
    static const QVector<Built> list = {
        {"CTipoLucRec", [] { return new CTipoLucRec; }, castsTo<CTipoLucRec>},
        {"CTipoObjRec",
         [] {
             // The casts give each null pointer a type, which settles the constructor overload; a
             // bare nullptr would fit a parameter of any pointer type. The other makers with such
             // casts do it for the same reason.
             return new CTipoObjRec(static_cast<QGraphicsItem*>(nullptr), static_cast<Documento*>(nullptr));
         },
         castsTo<CTipoObjRec>},
        {"CTipoSegRec",
         [] {
             return new CTipoSegRec(static_cast<QGraphicsItem*>(nullptr), static_cast<Documento*>(nullptr));
         },
         castsTo<CTipoSegRec>},
        {"LabelGraphics", [] { return new LabelGraphics(nullptr); }, castsTo<LabelGraphics>},
        {"RectHandle", [] { return new RectHandle(nullptr); }, castsTo<RectHandle>},
        {"CTipoSolSpezRec",
         [] {
             return new CTipoSolSpezRec(static_cast<QGraphicsItem*>(nullptr),
                                        static_cast<Documento*>(nullptr));
         },
         castsTo<CTipoSolSpezRec>},
        {"CTipoTxtRec",
         [] {
             return new CTipoTxtRec(static_cast<QGraphicsItem*>(nullptr), static_cast<Documento*>(nullptr));
         },
         castsTo<CTipoTxtRec>},
        {"MyMarkerGraphicItem", [] { return new MyMarkerGraphicItem; }, castsTo<MyMarkerGraphicItem>},
        {"cameraItem", [] { return new cameraItem(QLineF(0, 0, 10, 0), nullptr); }, castsTo<cameraItem>},
        {"PictureGraphicsItem", [] { return new PictureGraphicsItem; }, castsTo<PictureGraphicsItem>},
        {"cameraHandle", [] { return new cameraHandle(0, QPointF(), nullptr); }, castsTo<cameraHandle>},
        {"NearFarGraphicEement",
         [] {
             return new NearFarGraphicEement(static_cast<QGraphicsItem*>(nullptr),
                                             static_cast<Documento*>(nullptr));
         },
         castsTo<NearFarGraphicEement>},
        {"CTipoLuceRec", [] { return new CTipoLuceRec(kPointLight, nullptr); }, castsTo<CTipoLuceRec>},
        {"CTipoMurRec",
         [] {
             return new CTipoMurRec(static_cast<QGraphicsItem*>(nullptr), static_cast<Documento*>(nullptr));
         },
         castsTo<CTipoMurRec>},
        {"MyPuntoGraphicItem", [] { return new MyPuntoGraphicItem; }, castsTo<MyPuntoGraphicItem>},
        {"dxfHandle", [] { return new dxfHandle(0, QPointF(), nullptr); }, castsTo<dxfHandle>},
        {"DXFGraphicsItem", [] { return new DXFGraphicsItem(nullptr); }, castsTo<DXFGraphicsItem>},
        {"CTipoQuoteRec", [] { return new CTipoQuoteRec(static_cast<QGraphicsItem*>(nullptr)); },
         castsTo<CTipoQuoteRec>},
        {"CTipoArcoRec",
         [] {
             return new CTipoArcoRec(static_cast<QGraphicsItem*>(nullptr), static_cast<Documento*>(nullptr));
         },
         castsTo<CTipoArcoRec>},
        {"MyArcGraphicItem", [] { return new MyArcGraphicItem(static_cast<QGraphicsItem*>(nullptr)); },
         castsTo<MyArcGraphicItem>},
        {"CTipoRetRec",
         [] {
             return new CTipoRetRec(static_cast<QGraphicsItem*>(nullptr), static_cast<Documento*>(nullptr));
         },
         castsTo<CTipoRetRec>},
        {"CTipoPixmapRec", [] { return new CTipoPixmapRec(static_cast<QGraphicsItem*>(nullptr)); },
         castsTo<CTipoPixmapRec>},
        {"CTipoScalaRec",
         [] {
             return new CTipoScalaRec(static_cast<QGraphicsItem*>(nullptr), static_cast<Documento*>(nullptr));
         },
         castsTo<CTipoScalaRec>},
    };
    return list;
}

// An element answering any type code, for the questions asked of the code alone.
class AnyKind : public QGraphicsRectItem, public CTipiElementi
{
public:
    // Takes the bare code, not the type word. With a parent given, the new element belongs to that
    // parent, which deletes it.
    explicit AnyKind(int code, QGraphicsItem* parent = nullptr)
        : QGraphicsRectItem(parent)
        , m_code(code)
    {
    }
    // With UserType at 65536, a code of 7 answers 65543. qgraphicsitem_cast trusts this number, so
    // it would also accept the object as the real class of that code, which it is not. Code that
    // goes on to use such a class's own fields must therefore not be handed an AnyKind.
    int type() const override { return QGraphicsItem::UserType + m_code; }

private:
    int m_code;
};

// Counts the relabellings it is asked for.
class LabelCounting : public AnyKind
{
public:
    using AnyKind::AnyKind;
    // Only counts and does not pass the call on to child elements. A count on a child therefore
    // shows that the command under test reached the child itself.
    void updateLabels() override { ++relabelled; }
    // Not reset anywhere, so an element must be fresh for each check. The tests compare it with
    // exactly 1 or 0, and a second relabelling in one pass would fail as well.
    int relabelled = 0;
};

// Returns the first row with this class name, or null if there is none. Rows without a class are
// skipped. codesAreUniqueAndFound demands that class names do not repeat, which makes the first
// match the only one.
const K::Kind* rowOfClass(const char* className)
{
    for (const K::Kind* k = K::begin(); k != K::end(); ++k) {
        if (k->className && qstrcmp(k->className, className) == 0)
            return k;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots and pairs them by name: a slot ending in _data fills a table, and
// the slot without the ending runs once for each line of it. The object has no fields, so a test
// can be run alone or in any order.
class TestElementKinds : public QObject
{
    Q_OBJECT

private slots:
    void codesAreUniqueAndFound();
    void unknownCodes_data();
    void unknownCodes();
    void classTypeIsItsRow_data();
    void classTypeIsItsRow();
    void holders_data();
    void holders();
    void readersOnlyForBuiltKinds();
    void classesRegisterTheirParts();
    void prototypesAreTheirKinds_data();
    void prototypesAreTheirKinds();
    void prototypeSlots();
    void panelPagesMatchThePalette();
    void names_data();
    void names();
    void traits_data();
    void traits();
    void partOfParent_data();
    void partOfParent();
    void commandsAskTheRow_data();
    void commandsAskTheRow();
};

void TestElementKinds::codesAreUniqueAndFound()
{
    QSet<int> codes;
    // Holds byte arrays rather than char pointers, so that two rows with equal names at different
    // addresses still count as a duplicate.
    QSet<QByteArray> classes;
    for (const K::Kind* k = K::begin(); k != K::end(); ++k) {
        QVERIFY2(!codes.contains(k->code), qPrintable(QString::number(k->code)));
        codes.insert(k->code);
        // Compares row addresses, not contents: the lookup must lead back to this very row. It
        // comes after the duplicate check, so a repeated code is reported as such and not as a
        // failed lookup.
        QCOMPARE(K::of(QGraphicsItem::UserType + k->code), k);
        if (k->className) {
            QVERIFY2(!classes.contains(k->className), k->className);
            classes.insert(k->className);
        }
    }
    // Every code the shared constants define has its row.
    for (int code = TYPE_PIANI; code <= TYPE_CLOUD; ++code)
        QVERIFY2(codes.contains(code), qPrintable(QString::number(code)));
}

// Type words that must have no row: one below UserType, UserType itself, one just past the table's
// range and one below zero.
void TestElementKinds::unknownCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("toolkit rectangle") << int(QGraphicsRectItem::Type);
    // No row may have code 0. That leaves 0 free to mean no parent kind in the partOf column of
    // traits_data and no parent at all in partOfParent_data.
    QTest::newRow("bare user type") << int(QGraphicsItem::UserType);
    // Relies on TYPE_CLOUD being the highest code. When a kind is added after it, this line and
    // the end of the range in codesAreUniqueAndFound have to move together.
    QTest::newRow("past the last kind") << int(QGraphicsItem::UserType + TYPE_CLOUD + 1);
    QTest::newRow("negative") << -1;
}

void TestElementKinds::unknownCodes()
{
    QFETCH(int, code);
    QVERIFY(!K::of(code));
    QVERIFY(!K::canRead(code));
    QVERIFY(!K::holds(code, K::InFile));
    // Gives the stream bytes to read, so that the error status checked below comes from refusing
    // the code and not from reaching the end of the data.
    QDataStream in(QByteArray(16, '\0'));
    // An unknown code must both return a null result and mark the stream as corrupt. A loader that
    // looks only at the stream status still notices the refusal.
    QVERIFY(!K::read(code, in, nullptr, nullptr));
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

// The table carries an index instead of the Built entry, because a Qt Test column needs a type
// known to the meta-type system. The class name serves as the line's tag in the report.
void TestElementKinds::classTypeIsItsRow_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < builtClasses().size(); ++i)
        QTest::newRow(builtClasses().at(i).className) << i;
}

// Ties three things together for each real class: the name in its table row, the number its type()
// returns and the result of the casts. If any one of them drifts, casts or table lookups would
// pick the wrong kind.
void TestElementKinds::classTypeIsItsRow()
{
    QFETCH(int, index);
    const Built& built = builtClasses().at(index);
    const K::Kind* row = rowOfClass(built.className);
    QVERIFY(row);
    // The element is in no scene and has no parent, so this pointer is its only owner and deletes
    // it at the end of the run.
    std::unique_ptr<QGraphicsItem> item(built.make());
    // Grips of imported blocks answer the bare code.
    const int expected = row->code == TYPE_HANDLEDXF ? row->code : QGraphicsItem::UserType + row->code;
    QCOMPARE(item->type(), expected);
    QVERIFY(built.castsToOwn(item.get()));
    // The lookup by element is left out for the grips of imported blocks, because their type() is
    // the bare code and not a type word.
    if (row->code != TYPE_HANDLEDXF)
        QCOMPARE(K::of(item.get()), row);
    // A class derived from another is not taken for its base by the cast.
    QVERIFY(!qgraphicsitem_cast<CTipoSegRec*>(item.get()) || row->code == TYPE_SEGMENTI);
    // Read both checks as an implication: if the cast succeeds, the row must be the one of that
    // class. The cast compares type() alone, so a derived class with a code of its own is not
    // found as its base, unlike with dynamic_cast.
    QVERIFY(!qgraphicsitem_cast<RectHandle*>(item.get()) || row->code == TYPE_HANDLE);
}

// One column for each place that can hold an element, with samples chosen so that the places
// differ from one another. The grip and the opening are held nowhere, which by
// classesRegisterTheirParts also means that they have no reader.
void TestElementKinds::holders_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("block");
    QTest::addColumn<bool>("object");
    QTest::addColumn<bool>("olderObject");
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<bool>("overlay");
    QTest::newRow("floor") << TYPE_PIANI << true << true << false << false << false << false;
    QTest::newRow("segment") << TYPE_SEGMENTI << true << true << true << false << true << false;
    QTest::newRow("marker") << TYPE_MARKER << true << false << true << false << true << false;
    // The only sample with the older-object flag set, and its object flag is clear. It shows that
    // the two are separate flags and that neither implies the other.
    QTest::newRow("light") << TYPE_LIGHT << true << true << false << true << true << true;
    QTest::newRow("point") << TYPE_PUNTO << true << true << true << false << true << true;
    QTest::newRow("cloud") << TYPE_CLOUD << true << true << false << false << true << false;
    QTest::newRow("grip") << TYPE_HANDLE << false << false << false << false << false << false;
    QTest::newRow("opening") << TYPE_OPENING << false << false << false << false << false << false;
}

void TestElementKinds::holders()
{
    QFETCH(int, code);
    QFETCH(bool, file);
    QFETCH(bool, block);
    QFETCH(bool, object);
    QFETCH(bool, olderObject);
    QFETCH(bool, clipboard);
    QFETCH(bool, overlay);
    // holds() expects the type word. The last check of this test passes the bare code instead and
    // must get false even for kinds that a file does hold, such as the floor.
    const int typeWord = QGraphicsItem::UserType + code;
    QCOMPARE(K::holds(typeWord, K::InFile), file);
    QCOMPARE(K::holds(typeWord, K::InBlock), block);
    QCOMPARE(K::holds(typeWord, K::InObject), object);
    QCOMPARE(K::holds(typeWord, K::InOlderObject), olderObject);
    QCOMPARE(K::holds(typeWord, K::OnClipboard), clipboard);
    QCOMPARE(K::holds(typeWord, K::OnOverlay), overlay);
    // A bare code is no element's.
    QVERIFY(!K::holds(code, K::InFile));
}

void TestElementKinds::readersOnlyForBuiltKinds()
{
    for (const K::Kind* k = K::begin(); k != K::end(); ++k) {
        if (k->reader)
            QVERIFY2(k->className, k->name);
        // canRead must agree with the reader pointer in both directions: true where a reader is
        // registered, false where there is none.
        QCOMPARE(K::canRead(QGraphicsItem::UserType + k->code), k->reader != nullptr);
    }
    // A kind without a reader is refused by name (above); the cloud has its own.
    QVERIFY(K::canRead(QGraphicsItem::UserType + TYPE_CLOUD));
    QVERIFY(K::canRead(QGraphicsItem::UserType + TYPE_LIGHT));
}

// The table declares each kind; its class registers what it does. A row
// whose class registered nothing fails here, before a document is made.
void TestElementKinds::classesRegisterTheirParts()
{
    for (const K::Kind* k = K::begin(); k != K::end(); ++k) {
        // Used only to name the row in a failure message; kinds without a class fall back on their
        // plain name.
        const char* row = k->className ? k->className : k->name;
        // What a file or the clipboard may hold is read by its own class.
        QVERIFY2((k->reader != nullptr) == (k->holders != 0), row);
        // Comparing two truth values catches both mistakes at once. A row that declares slots but
        // has no prototype gives false against true, and a prototype registered for a row without
        // slots gives true against false. The reader and maker checks work the same way.
        QVERIFY2((k->prototype != nullptr) == (k->prototypeSlots != 0), row);
        QVERIFY2((k->maker != nullptr) == (k->prototypeSlots != 0), row);
        QVERIFY2(k->className || !k->holders, row);
    }
}

// One line for each kind that has slots, not one for each slot; the test goes through the slots
// itself. The class name is used as the tag, so a kind with slots needs a class.
void TestElementKinds::prototypesAreTheirKinds_data()
{
    QTest::addColumn<int>("code");
    for (const K::Kind* k = K::begin(); k != K::end(); ++k) {
        if (k->prototypeSlots)
            QTest::newRow(k->className) << k->code;
    }
}

// A class that registered for another code gives the window a prototype
// of the wrong kind.
void TestElementKinds::prototypesAreTheirKinds()
{
    QFETCH(int, code);
    const K::Kind* k = K::of(QGraphicsItem::UserType + code);
    QVERIFY(k && k->prototype);
    // Supplies the document that the prototypes are made for. It is declared before them and so
    // outlives the ones created in the loop.
    FloorFixture fixture;
    Documento* document = fixture.document();
    CTipiElementi* kept = k->prototype(document);
    // CTipiElementi is not itself a QGraphicsItem, so getting from one base of the element to the
    // other takes a dynamic_cast. Null here means that the registered object is not a graphics
    // item.
    auto* item = dynamic_cast<QGraphicsItem*>(kept);
    QVERIFY(item);
    QCOMPARE(item->type(), QGraphicsItem::UserType + code);
    // A second call must return the same object. The kind keeps this one, so the test does not
    // delete it, whereas the results of makePrototype below are owned by the test.
    QCOMPARE(k->prototype(document), kept);
    // Each slot of the kind makes one more of the kind, not the one kept.
    for (int slot = 0; slot < K::NumPrototypeSlots; ++slot) {
        // prototypeSlots is a bit mask with one bit for each slot. A mask of binary 110 skips slot
        // 0 and makes an element for slots 1 and 2.
        if (!(k->prototypeSlots & (1u << slot)))
            continue;
        std::unique_ptr<CTipiElementi> made(K::makePrototype(slot, document));
        auto* madeItem = dynamic_cast<QGraphicsItem*>(made.get());
        QVERIFY(madeItem);
        QVERIFY(made.get() != kept);
        QCOMPARE(madeItem->type(), QGraphicsItem::UserType + code);
        // A newly made element must not sit in a scene yet; here its only owner is the unique_ptr,
        // which deletes it at the end of each pass.
        QVERIFY(!madeItem->scene());
    }
}

// Looks at the masks from the side of the slots: each slot number must lead to one row, whatever
// the number of slots a row has.
void TestElementKinds::prototypeSlots()
{
    for (int slot = 0; slot < K::NumPrototypeSlots; ++slot) {
        int rows = 0;
        for (const K::Kind* k = K::begin(); k != K::end(); ++k)
            rows += (k->prototypeSlots >> slot) & 1u;
        // The sum counts the rows whose mask has this bit. Zero would mean a slot that nobody
        // fills, and two would make the result of ofPrototypeSlot depend on the order of the rows.
        QCOMPARE(rows, 1);
        const K::Kind* kind = K::ofPrototypeSlot(slot);
        QVERIFY(kind);
        // Only a kind this program builds has a prototype to write.
        QVERIFY(!kind->prototype || kind->className);
    }
    // Two slots may share one row. This is why the masks can hold several bits and why the tests
    // above count rows per slot rather than slots per row.
    QCOMPARE(K::ofPrototypeSlot(K::ProtoArc), K::ofPrototypeSlot(K::ProtoArcAgain));
    QCOMPARE(K::ofPrototypeSlot(K::ProtoLight)->code, TYPE_LIGHT);
    // NumPrototypeSlots is one past the last valid index, so this and the next check cover both
    // ends of the range; each must give null.
    QVERIFY(!K::ofPrototypeSlot(K::NumPrototypeSlots));
    QVERIFY(!K::ofPrototypeSlot(-1));
}

void TestElementKinds::panelPagesMatchThePalette()
{
    for (const K::Kind* k = K::begin(); k != K::end(); ++k) {
        // Kinds without a palette button have nothing to compare with the palette.
        if (!k->paletteButton)
            continue;
        const PaletteContract::Row* button = PaletteContract::find(QString::fromLatin1(k->paletteButton));
        QVERIFY2(button, k->paletteButton);
        // A negative panelPage means that the kind names no page of its own. Its button must still
        // exist in the palette, which the line above has already checked.
        if (k->panelPage >= 0)
            QCOMPARE(k->panelPage, button->propertyPage);
    }
}

// nomeTipo takes both forms of the code: the light is asked by type word and the cloud by bare
// code. This differs from holds(), which refuses a bare code.
void TestElementKinds::names_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("light") << QGraphicsItem::UserType + TYPE_LIGHT << "luce";
    QTest::newRow("bare code") << int(TYPE_CLOUD) << "nuvola di punti";
    // Needs code 99 to stay without a row. An unknown code gives an empty name rather than some
    // default text.
    QTest::newRow("unknown") << QGraphicsItem::UserType + 99 << QString();
}

void TestElementKinds::names()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(K::nomeTipo(code), name);
}

// The full expected answer for each kind, one line per kind and one column per trait. A new kind
// needs a line here and another in commandsAskTheRow_data.
void TestElementKinds::traits_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("drawing");        // a drawing element of its own
    QTest::addColumn<bool>("editableLabels"); // its labels count as drawing elements
    QTest::addColumn<bool>("adornment");      // a label or a grip
    QTest::addColumn<bool>("gripsOnDemand");
    QTest::addColumn<bool>("gripsReshape");
    QTest::addColumn<bool>("groupable");
    QTest::addColumn<bool>("gripsWithoutVertices");
    // The Repair value is stored as an int, since the enum is not registered as a type for Qt Test
    // columns.
    QTest::addColumn<int>("repair");
    // The code of the parent kind inside which this element counts as part of its parent, or 0 if
    // there is none.
    QTest::addColumn<int>("partOf");
    // Short names that keep the table in narrow columns: o stands for false and X for true.
    const bool o = false;
    const bool X = true;
    // clang-format off
    //                                                 draw  edLab adorn onDem resh  group noVtx repair                partOf
    QTest::newRow("floor")       << TYPE_PIANI          << o  << o  << o  << o  << o  << X  << o  << int(RepairLinear)   << 0;
    QTest::newRow("object")      << TYPE_OGGETTI        << X  << o  << o  << o  << X  << X  << X  << int(RepairLinear)   << TYPE_INFISSO;
    QTest::newRow("image")       << TYPE_IMMAGINI       << X  << o  << o  << o  << o  << X  << X  << int(RepairLinear)   << 0;
    QTest::newRow("segment")     << TYPE_SEGMENTI       << X  << o  << o  << X  << X  << X  << X  << int(RepairEnds)     << 0;
    QTest::newRow("label")       << TYPE_LABEL          << o  << o  << X  << o  << o  << o  << o  << int(RepairLinear)   << 0;
    QTest::newRow("grip")        << TYPE_HANDLE         << o  << o  << X  << o  << o  << o  << o  << int(RepairLinear)   << 0;
    QTest::newRow("polygon")     << TYPE_POLYGON        << X  << o  << o  << o  << X  << X  << o  << int(RepairRebuild)  << TYPE_WALL;
    QTest::newRow("circle")      << TYPE_CIRCLE         << X  << o  << o  << o  << X  << X  << X  << int(RepairRebuild)  << TYPE_WALL;
    QTest::newRow("arc")         << TYPE_ARC            << X  << o  << o  << o  << X  << X  << X  << int(RepairLinear)   << 0;
    QTest::newRow("sector")      << TYPE_SECTOR         << X  << o  << o  << o  << X  << X  << o  << int(RepairLinear)   << 0;
    QTest::newRow("polygon ext") << TYPE_POLYGON_EXT    << o  << o  << o  << o  << o  << o  << o  << int(RepairLinear)   << 0;
    QTest::newRow("text")        << TYPE_TEXT           << X  << o  << o  << X  << X  << X  << X  << int(RepairLinear)   << 0;
    // Apart from the opening, this is the only kind with editable labels. In traits(), a label
    // placed under one of these two counts as a drawing element, and under the other kinds it does
    // not.
    QTest::newRow("dimension")   << TYPE_DIMENSION      << X  << X  << o  << X  << X  << X  << o  << int(RepairLinear)   << 0;
    QTest::newRow("marker")      << TYPE_MARKER         << X  << o  << o  << o  << o  << o  << o  << int(RepairLinear)   << 0;
    QTest::newRow("snap point")  << TYPE_SNAP_POINT     << o  << o  << o  << o  << o  << o  << o  << int(RepairLinear)   << 0;
    QTest::newRow("camera")      << TYPE_CAMERA         << o  << o  << o  << o  << X  << o  << o  << int(RepairLinear)   << 0;
    QTest::newRow("rectangle")   << TYPE_RECT           << X  << o  << o  << o  << X  << X  << X  << int(RepairLinear)   << 0;
    QTest::newRow("stairs")      << TYPE_STAIRS         << X  << o  << o  << o  << X  << X  << X  << int(RepairLinear)   << 0;
    QTest::newRow("mesh")        << TYPE_MESH           << X  << o  << o  << o  << X  << X  << o  << int(RepairPosition) << 0;
    QTest::newRow("print floor") << TYPE_PICT           << o  << o  << o  << o  << X  << o  << X  << int(RepairLinear)   << 0;
    QTest::newRow("camera grip") << TYPE_CAMERAHANDLE   << o  << o  << o  << o  << o  << o  << o  << int(RepairLinear)   << 0;
    QTest::newRow("clip planes") << TYPE_NEARFAR        << o  << o  << o  << o  << o  << o  << o  << int(RepairLinear)   << 0;
    QTest::newRow("light")       << TYPE_LIGHT          << o  << o  << o  << o  << o  << o  << o  << int(RepairLinear)   << 0;
    QTest::newRow("wall")        << TYPE_WALL           << X  << o  << o  << X  << X  << X  << X  << int(RepairLinear)   << 0;
    QTest::newRow("opening")     << TYPE_OPENING        << X  << X  << o  << o  << X  << o  << X  << int(RepairLinear)   << 0;
    QTest::newRow("point")       << TYPE_PUNTO          << X  << o  << o  << o  << o  << X  << o  << int(RepairLinear)   << 0;
    QTest::newRow("dxf block")   << TYPE_DXFGRAPHICITEM << X  << o  << o  << o  << o  << X  << X  << int(RepairLinear)   << 0;
    QTest::newRow("dxf grip")    << TYPE_HANDLEDXF      << o  << o  << o  << o  << o  << o  << o  << int(RepairLinear)   << 0;
    QTest::newRow("frame")       << TYPE_INFISSO        << o  << o  << o  << o  << o  << o  << X  << int(RepairLinear)   << 0;
    QTest::newRow("cloud")       << TYPE_CLOUD          << X  << o  << o  << o  << o  << X  << X  << int(RepairLinear)   << 0;
    // clang-format on
}

void TestElementKinds::traits()
{
    QFETCH(int, code);
    QFETCH(bool, drawing);
    QFETCH(bool, editableLabels);
    QFETCH(bool, adornment);
    QFETCH(bool, gripsOnDemand);
    QFETCH(bool, gripsReshape);
    QFETCH(bool, groupable);
    QFETCH(bool, gripsWithoutVertices);
    QFETCH(int, repair);
    QFETCH(int, partOf);

    // The traits are looked up by code alone, so one AnyKind can play each kind in turn without
    // building the real class or a document.
    AnyKind item(code);
    QCOMPARE(K::hasTrait(&item, K::Drawing), drawing);
    QCOMPARE(K::hasTrait(&item, K::EditableLabels), editableLabels);
    QCOMPARE(K::hasTrait(&item, K::Adornment), adornment);
    QCOMPARE(K::hasTrait(&item, K::GripsOnDemand), gripsOnDemand);
    QCOMPARE(K::hasTrait(&item, K::GripsReshape), gripsReshape);
    QCOMPARE(K::hasTrait(&item, K::Groupable), groupable);
    QCOMPARE(K::hasTrait(&item, K::GripsWithoutVertices), gripsWithoutVertices);
    QCOMPARE(int(repairOf(&item)), repair);
    // Dereferences the row directly, which relies on the codes in the table above all having one;
    // codesAreUniqueAndFound checks that for the whole range of constants.
    QCOMPARE(K::of(&item)->partOf, partOf);

    // The element base answers from the same rows: the element itself, and
    // a label of it, which counts only where the owner's labels are texts of
    // their own.
    QCOMPARE(item.isGraphicsElement(), drawing);
    // Created as a child of item, which lives on the stack and deletes it. The label must not be
    // deleted here as well.
    auto* label = new AnyKind(TYPE_LABEL, &item);
    QCOMPARE(label->isGraphicsElement(), editableLabels);
    // The label row has 0 in the partOf column, so a label is not part of its parent under
    // whatever kind it hangs.
    QVERIFY(!K::isPartOfParent(label));
}

// Being part of a parent depends on the exact pair of kinds. An object belongs to a frame but not
// to another object, and a polygon belongs to a wall but not to a frame or a floor.
void TestElementKinds::partOfParent_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("parentCode");
    QTest::addColumn<bool>("part");
    QTest::newRow("object in a frame") << TYPE_OGGETTI << TYPE_INFISSO << true;
    QTest::newRow("object in an object") << TYPE_OGGETTI << TYPE_OGGETTI << false;
    // A parent code of 0 tells the test to create the element with no parent at all.
    QTest::newRow("object on its own") << TYPE_OGGETTI << 0 << false;
    QTest::newRow("polygon in a wall") << TYPE_POLYGON << TYPE_WALL << true;
    QTest::newRow("polygon in a frame") << TYPE_POLYGON << TYPE_INFISSO << false;
    QTest::newRow("polygon in a floor") << TYPE_POLYGON << TYPE_PIANI << false;
    QTest::newRow("segment in a wall") << TYPE_SEGMENTI << TYPE_WALL << false;
}

void TestElementKinds::partOfParent()
{
    QFETCH(int, code);
    QFETCH(int, parentCode);
    QFETCH(bool, part);
    AnyKind parent(parentCode);
    auto* item = new AnyKind(code, parentCode ? &parent : nullptr);
    // Exactly one owner exists in either case. With a parent code, this pointer stays null and the
    // parent deletes the element; with 0 there is no parent, and this pointer deletes it.
    std::unique_ptr<AnyKind> alone(parentCode ? nullptr : item);
    QCOMPARE(K::isPartOfParent(item), part);
}

// Expected answers of the commands rather than of the trait flags. They do not simply repeat
// traits_data: the marker is a drawing element there, yet here it is neither principal nor listed.
void TestElementKinds::commandsAskTheRow_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("stackable");  // moved by bring forward
    QTest::addColumn<bool>("principal");  // among the selection's main elements
    QTest::addColumn<bool>("listed");     // in the selection list, alone on the scene
    QTest::addColumn<bool>("splits");     // replaced by segments
    QTest::addColumn<bool>("relabelled"); // relabelled on a change of unit
    QTest::addColumn<bool>("relabelsIn"); // relabels the elements it holds
    QTest::addColumn<bool>("ownShape");   // a child put back with its owner's shape
    const bool o = false;
    const bool X = true;
    // clang-format off
    //                                                 stack princ list  split relab in    shape
    QTest::newRow("floor")       << TYPE_PIANI          << o  << o  << X  << o  << o  << X  << X;
    QTest::newRow("object")      << TYPE_OGGETTI        << X  << X  << X  << X  << o  << X  << X;
    QTest::newRow("image")       << TYPE_IMMAGINI       << X  << X  << X  << o  << o  << o  << X;
    QTest::newRow("segment")     << TYPE_SEGMENTI       << X  << X  << X  << o  << o  << o  << X;
    // A label can be listed while it is not among the main elements, so the two selection lists
    // must not be taken for the same thing.
    QTest::newRow("label")       << TYPE_LABEL          << o  << o  << X  << o  << o  << o  << o;
    QTest::newRow("grip")        << TYPE_HANDLE         << o  << o  << o  << o  << o  << o  << o;
    QTest::newRow("polygon")     << TYPE_POLYGON        << X  << X  << X  << X  << o  << o  << X;
    QTest::newRow("circle")      << TYPE_CIRCLE         << X  << X  << X  << X  << o  << o  << X;
    QTest::newRow("arc")         << TYPE_ARC            << X  << X  << X  << X  << o  << o  << X;
    QTest::newRow("sector")      << TYPE_SECTOR         << X  << o  << X  << o  << o  << o  << X;
    QTest::newRow("polygon ext") << TYPE_POLYGON_EXT    << o  << o  << o  << o  << o  << o  << X;
    QTest::newRow("text")        << TYPE_TEXT           << X  << X  << X  << o  << o  << o  << X;
    // The dimension and the opening are relabelled themselves but do not relabel what they hold.
    // The floor, the object, the wall and the DXF block do the opposite, and no kind does both.
    QTest::newRow("dimension")   << TYPE_DIMENSION      << X  << X  << X  << X  << X  << o  << X;
    QTest::newRow("marker")      << TYPE_MARKER         << X  << o  << o  << o  << o  << o  << o;
    QTest::newRow("snap point")  << TYPE_SNAP_POINT     << o  << o  << o  << o  << o  << o  << o;
    QTest::newRow("camera")      << TYPE_CAMERA         << o  << o  << o  << o  << o  << o  << X;
    QTest::newRow("rectangle")   << TYPE_RECT           << X  << X  << X  << X  << o  << o  << X;
    QTest::newRow("stairs")      << TYPE_STAIRS         << X  << X  << X  << X  << o  << o  << X;
    QTest::newRow("mesh")        << TYPE_MESH           << X  << X  << X  << X  << o  << o  << X;
    QTest::newRow("print floor") << TYPE_PICT           << o  << X  << X  << o  << o  << o  << X;
    QTest::newRow("camera grip") << TYPE_CAMERAHANDLE   << o  << o  << o  << o  << o  << o  << o;
    QTest::newRow("clip planes") << TYPE_NEARFAR        << o  << o  << o  << o  << o  << o  << o;
    QTest::newRow("light")       << TYPE_LIGHT          << o  << X  << X  << o  << o  << o  << X;
    QTest::newRow("wall")        << TYPE_WALL           << X  << X  << X  << X  << o  << X  << X;
    QTest::newRow("opening")     << TYPE_OPENING        << o  << X  << X  << X  << X  << o  << X;
    QTest::newRow("point")       << TYPE_PUNTO          << X  << X  << X  << o  << o  << o  << X;
    QTest::newRow("dxf block")   << TYPE_DXFGRAPHICITEM << X  << X  << X  << o  << o  << X  << X;
    // AnyKind answers UserType plus this code, although the real grip answers the bare code. The
    // line therefore tests the table row and not the behaviour of a real DXF grip. Unlike the
    // other two grips, it is put back with its owner's shape.
    QTest::newRow("dxf grip")    << TYPE_HANDLEDXF      << o  << o  << o  << o  << o  << o  << X;
    QTest::newRow("frame")       << TYPE_INFISSO        << o  << o  << o  << o  << o  << o  << X;
    QTest::newRow("cloud")       << TYPE_CLOUD          << o  << X  << X  << o  << o  << o  << X;
    // clang-format on
}

// The commands that pick out kinds answer from the rows: every row is
// asked through the command itself, with a stand-in element of its code.
void TestElementKinds::commandsAskTheRow()
{
    QFETCH(int, code);
    QFETCH(bool, stackable);
    QFETCH(bool, principal);
    QFETCH(bool, listed);
    QFETCH(bool, splits);
    QFETCH(bool, relabelled);
    QFETCH(bool, relabelsIn);
    QFETCH(bool, ownShape);

    Scene scene;
    auto* item = new LabelCounting(code);
    item->setRect(0, 0, 10, 10);
    // Must come before setSelected, which Qt ignores on an item without this flag.
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene.addItem(item);
    item->setSelected(true);
    // Makes sure that the selection took effect. Without it, the lines that expect false below
    // would also pass with nothing selected.
    QVERIFY(item->isSelected());

    QCOMPARE(scene.isElementoPrincipale(item), principal);
    // The single question and the selection list must give the same answer, so both are compared
    // with the same column.
    QCOMPARE(scene.listSelectedItemPrincipali().contains(item), principal);
    QCOMPARE(scene.listSelectedItem(true, false).contains(item), listed);
    QCOMPARE(Scene::separabileInSegmenti(item), splits);

    const qreal z = item->zValue();
    // Takes no element and works on the scene's selection, which is why the element was selected
    // first. Only a change of the z value is tested, not its size or direction.
    scene.PortaAvanti();
    QCOMPARE(item->zValue() != z, stackable);

    // A dimension inside the element is relabelled through it.
    auto* held = new LabelCounting(TYPE_DIMENSION, item);
    // The inner element is added only now, so the selection and stacking checks above ran on an
    // element without children. For a wall the counts must be 0 on the wall and 1 on the dimension
    // inside it; for a dimension they must be 1 on the outer and 0 on the inner one.
    CTipoQuoteRec::aggiornaQuoteItem(item);
    QCOMPARE(item->relabelled, relabelled ? 1 : 0);
    QCOMPARE(held->relabelled, relabelsIn ? 1 : 0);

    // Under an element: put back with its owner's shape or left to the
    // owner's refresh. The snapshot reads the kinds with shape fields of
    // their own through their classes, which a stand-in is not.
    static const QSet<int> ownFields = {TYPE_WALL,   TYPE_OPENING, TYPE_POLYGON, TYPE_ARC,   TYPE_SECTOR,
                                        TYPE_CIRCLE, TYPE_RECT,    TYPE_MESH,    TYPE_STAIRS};
    // For the nine kinds in this set the test ends here, so their ownShape column is not compared.
    if (ownFields.contains(code))
        return;
    // The owner is an AnyKind too, so its code must also stay outside the set above. It is
    // declared before the snapshot and outlives it.
    AnyKind owner(TYPE_POLYGON_EXT);
    auto* child = new AnyKind(code, &owner);
    child->setPos(10, 20);
    // Has to be taken while the child is still at (10, 20), because restore() can only bring back
    // what was recorded at this point.
    const GeometrySnapshot snapshot(&owner);
    child->setPos(70, 80);
    snapshot.restore();
    // A child put back with its owner is at (10, 20) again, which must match true in the column.
    // One left to the owner's refresh stays at (70, 80), which must match false.
    QCOMPARE(child->pos() == QPointF(10, 20), ownShape);
}

// The moc include that follows is needed because the class with Q_OBJECT is declared in this
// source file and not in a header; without it the program would not link.
VELTOCAD_TEST_MAIN(TestElementKinds)
#include "tst_elementkinds.moc"
