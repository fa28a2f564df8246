#pragma once

#include <QString>

class CTipiElementi;
class Documento;
class QDataStream;
class QGraphicsItem;

// Every element kind the file format defines, one row each: its type code,
// its class, where it may be held, its prototype in the defaults block, its
// palette button and its panel page. The lists of kinds and the per-kind
// choices of the readers, writers and the window read this table; adding a
// kind means its own files and one row here.
//
// The rows are plain values: the palette button is the object name of a
// button of the main form and the panel page an index of its property
// panel, which only the window interprets. What a kind does, its record's
// reader and the maker of its prototype, its own class registers at load
// time (Registrazione), so that the table calls no kind.
class ElementKinds
{
public:
    // Reads the record of one item whose type word has just been read:
    // creates it under parent (null for a top-level item) with window as
    // its document and finishes it. Null when the record could not be read.
    using Reader = QGraphicsItem* (*)(QDataStream& in, QGraphicsItem* parent, Documento* window);
    // The window's prototype of the kind, which the document keeps and
    // writes in the defaults block.
    using Prototype = CTipiElementi* (*)(Documento* window);
    // A new prototype of the kind for the window, as the document keeps it:
    // what the document makes at the prototype's first use.
    using PrototypeMaker = CTipiElementi* (*)(Documento* window);
    // How a geometry repair settles an element of the kind; without one,
    // the translation of its transform moves into its position.
    using Riparazione = void (*)(CTipiElementi& element, QGraphicsItem& item);

    // What a kind's own class registers in its row (bare code TYPE_…), one
    // static object at the end of its .cpp: the reader of its record, for
    // a kind with prototype slots the window's prototype and its maker, and
    // how its geometry is settled after a repair.
    struct Registrazione
    {
        Registrazione(int kind, Reader reader, Prototype prototype = nullptr, PrototypeMaker maker = nullptr,
                      Riparazione ripara = nullptr);
    };

    // Where an element of the kind may be held.
    enum Holder : unsigned {
        InFile = 0x1,           // the item tree of documents and floor files
        InBlock = 0x2,          // listed and written by a floor sheet or block
        InObject = 0x4,         // listed and written by a library object
        InOlderObject = 0x8,    // read from older library objects, never written there
        OnClipboard = 0x10,     // pasted from a clipboard record
        OnOverlay = 0x20,       // carried by a document on the overlay layer while not deleted
        OnOverlayAlways = 0x40, // carried by a document on the overlay layer
    };

    // How the item tree holds the children of an element of the kind.
    enum Children {
        ChildrenListed,   // a count and the children follow the record
        ChildrenInRecord, // the record holds them: nothing follows
        ChildrenNone,     // a zero count follows; children older files list are dropped
    };

    // Which palette button lets the window pick an element of the kind.
    enum Pick {
        PickByButton, // while the row's palette button is down
        PickAsOwner,  // as the element it belongs to, when it has one
        PickAlways,
        PickNever,
    };

    enum Trait : unsigned {
        Sheet = 0x1,                  // a floor sheet: holds the elements of a floor
        OpacityAfterRecord = 0x2,     // the item tree writes its opacity after the record
        GivesWayOnOpen = 0x4,         // the window's own give way to a document's
        Drawing = 0x8,                // a drawing element of its own
        EditableLabels = 0x10,        // its labels are texts of their own: picked, edited, drawing elements
        LabelOfOwner = 0x20,          // a drawing element when its owner has EditableLabels
        Adornment = 0x40,             // a label or grip an element shows for itself
        GripsOnDemand = 0x80,         // its grips are made when it is picked, not when it is read
        GripsReshape = 0x100,         // its grips reshape it at every step of their drag
        Groupable = 0x200,            // gathered into a library object made from a selection
        GripsWithoutVertices = 0x400, // its grips stand for no vertex a deletion could take away
        Stackable = 0x800,            // brought forward or sent back with the selection
        Principal = 0x1000,           // one of the selection's own elements, not a part or a helper
        Listed = 0x2000,              // in the selection the commands work on, unless part of another
        SplitsIntoSegments = 0x4000,  // replaced by plain segments of its outline on request
        LengthLabels = 0x8000,        // its labels show lengths in the document's unit
        HoldsLengthLabels = 0x10000,  // may hold elements with length labels: relabelled through it
        FollowsOwner = 0x20000,       // refreshed with its owner and no part of the owner's shape
        OutlinesForBucket = 0x40000,  // its outline bounds the areas the paint bucket fills
        GripsDrawn = 0x80000,         // its grips are drawn, items standing only where one is used
    };

    // The prototype records of the defaults block, in block order.
    enum PrototypeSlot {
        ProtoPolygon,
        ProtoText,
        ProtoDimension,
        ProtoSegment,
        ProtoCircle,
        ProtoArc,
        ProtoArcAgain,
        ProtoRect,
        ProtoStair,
        ProtoLight,
        ProtoPoint,
        ProtoOpening,
        ProtoMesh,
        ProtoWall,
        NumPrototypeSlots
    };

    struct Kind
    {
        int code;              // TYPE_…: the item answers UserType + code
        const char* className; // null for a kind this program does not build yet
        const char* name;      // what the user is told, translated in "CSerialize"
        unsigned holders;      // Holder
        Children children;
        int rebuiltChild;          // children of this kind are dropped on reading: the record rebuilds them
        unsigned prototypeSlots;   // bit per PrototypeSlot
        const char* paletteButton; // object name, null for none
        int panelPage;             // page of the property panel, -1 for none
        Pick pick;
        unsigned traits; // Trait
        int partOf; // under an element of this kind it is a part of it, never grouped apart
        // What the kind's class registered, null without:
        Reader reader = nullptr;       // null: this build cannot read the kind
        Prototype prototype = nullptr; // null: the slots are written as absent
        PrototypeMaker maker = nullptr;
        Riparazione ripara = nullptr;
    };

    // The row of a type code (UserType + n), or null for any other code.
    static const Kind* of(int code);
    static const Kind* of(const QGraphicsItem* item);
    // Every row, in code order.
    static const Kind* begin();
    static const Kind* end();
    // The row whose prototype fills slot.
    static const Kind* ofPrototypeSlot(int slot);

    // Whether the item is of the kind (bare TYPE_… code): for the kinds
    // without a class of their own yet; a built kind is found by
    // qgraphicsitem_cast.
    static bool is(const QGraphicsItem* item, int kind);
    // Whether an item of this type code may be held there.
    static bool holds(int code, Holder where);
    static bool holds(const QGraphicsItem* item, Holder where);
    static bool hasTrait(const QGraphicsItem* item, Trait trait);
    // How recalculateGeometry settles the item: null for the translation
    // into the position, as for any item of no kind.
    static Riparazione riparazioneDi(const QGraphicsItem* item);
    // Whether the item is part of its parent element and stays with it.
    static bool isPartOfParent(const QGraphicsItem* item);

    // Reading through the registered readers. Whether the kind can be read;
    // one item read (null, the stream marked corrupt when it was still good,
    // when the kind has no reader or its record failed).
    static bool canRead(int code);
    static QGraphicsItem* read(int code, QDataStream& in, QGraphicsItem* parent, Documento* window);
    // What every kind places and sizes alike, as read: stops the read of in,
    // naming the kind by code, when the item's place, transform, rotation,
    // scale or box is no measure a drawing holds.
    static bool verificaMisure(QDataStream& in, const QGraphicsItem* item, int code);
    // The same check on an item made otherwise (an import).
    static bool misureValide(const QGraphicsItem* item);
    // Puts another reader in the registered one's place (a test's
    // stand-in); answers the one it replaces.
    static Reader replaceReader(int code, Reader reader);
    // A new prototype for the window's slot, made by the maker its kind
    // registered; null when it registered none.
    static CTipiElementi* makePrototype(int slot, Documento* window);

    // The element name of a kind the format defines (type code UserType + n
    // or the bare n), empty for any other code.
    static QString nomeTipo(int code);
    // That name untranslated (context "CSerialize"), null for any other
    // code: for the checks of a read, which translate it only on failure.
    static const char* nomeTipoSorgente(int code);
    // Stops a read at an element record of a kind this build cannot read.
    static void stopUnknownKind(QDataStream& in, int code);
    // Stops a read at a prototype record of a kind this build cannot read.
    static void stopUnknownPrototype(QDataStream& in, int kind);
};
