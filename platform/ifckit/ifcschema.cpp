/*
 * Turns one text table into three read-only descriptions, one per IFC schema, and answers
 * questions about entities, enumerations and selects from them. The first call to forId() builds
 * all three; each construction runs load(), which keeps the table lines meant for its schema,
 * links supertypes once all entities are known, and then spreads inherited attributes downwards.
 * After that nothing changes, so the pointers handed out stay valid as long as the static objects
 * live. Names are keyed in upper case and attributes are searched in lower case, and the lookups
 * depend on load() storing both forms.
 */
#include "ifcschema.h"

#include <QList>
#include <algorithm>

// A const pointer at namespace scope is private to its source file by default, so the definition
// needs an extern declaration as well for this one to link.
extern const char* const kTabellaSchemiIfc;

namespace {

// The schemas a table line is for: '2' IFC2X3, '4' IFC4, '3' IFC4X3_ADD2, '*' all.
bool perSchema(const QByteArray& mask, IfcSchema::Id id)
{
    if (mask == "*")
        return true;
    const char c = id == IfcSchema::Ifc2x3 ? '2' : id == IfcSchema::Ifc4 ? '4' : '3';
    return mask.contains(c);
}

// Looks at the first character of a type only; the name behind "E." or "@" is taken by
// attribute(). On an unknown letter ok becomes false and the String returned is a mere filler.
IfcSchema::Kind kindOf(char c, bool* ok)
{
    *ok = true;
    switch (c) {
    case 'S': return IfcSchema::String;
    case 'G': return IfcSchema::Guid;
    case 'R': return IfcSchema::Real;
    case 'I': return IfcSchema::Integer;
    case 'B': return IfcSchema::Boolean;
    case 'L': return IfcSchema::Logical;
    case 'E': return IfcSchema::Enum;
    case '@': return IfcSchema::Ref;
    default: *ok = false; return IfcSchema::String;
    }
}

// "?" optional, "[lo:hi]" a list of, then S G R I B L, E.Name or @Name.
IfcSchema::Attribute attribute(const QByteArray& name, QByteArray type)
{
    IfcSchema::Attribute a;
    a.name = name;
    a.lower = name.toLower();
    if (type.startsWith('?')) {
        a.optional = true;
        type.remove(0, 1);
    }
    if (type.startsWith('[')) {
        const int colon = type.indexOf(':');
        const int close = type.indexOf(']');
        a.type.kind = IfcSchema::List;
        // For "[3:4]I" the colon is at 2 and the bracket at 4, giving min "3" and max "4";
        // removing five characters leaves "I" for the item kind.
        a.type.min = type.mid(1, colon - 1).toInt();
        const QByteArray hi = type.mid(colon + 1, close - colon - 1);
        a.type.max = hi == "?" ? -1 : hi.toInt();
        type.remove(0, close + 1);
        bool ok = false;
        a.type.itemKind = kindOf(type.at(0), &ok);
        Q_ASSERT(ok);
    } else {
        bool ok = false;
        a.type.kind = kindOf(type.at(0), &ok);
        Q_ASSERT(ok);
    }
    // Shared by both branches: for a list the name belongs to its items. It keeps the table's
    // spelling, and plain kinds such as S or R leave it empty.
    if (type.startsWith("E."))
        a.type.name = type.mid(2);
    else if (type.startsWith('@'))
        a.type.name = type.mid(1);
    return a;
}

// Enumerations of IFC4X3_ADD2 list their items in alphabetical order,
// USERDEFINED and NOTDEFINED last.
void ordineIfc4x3(std::vector<QByteArray>& items)
{
    // Ordinary items rank 0 and are compared by bytes; the two special ones rank 1 and 2 and so go
    // last whatever their spelling. POSITIVE NEGATIVE BOTH comes out as BOTH NEGATIVE POSITIVE.
    auto ultimo = [](const QByteArray& s) { return s == "USERDEFINED" ? 1 : s == "NOTDEFINED" ? 2 : 0; };
    std::sort(items.begin(), items.end(), [&](const QByteArray& a, const QByteArray& b) {
        const int ua = ultimo(a), ub = ultimo(b);
        return ua != ub ? ua < ub : a < b;
    });
}

} // namespace

// The id must be set before load() runs, because load() uses it to choose lines, supertypes and
// enumeration order.
IfcSchema::IfcSchema(Id id)
    : m_id(id)
    , m_fileSchema(id == Ifc2x3 ? "IFC2X3" : id == Ifc4 ? "IFC4" : "IFC4X3_ADD2")
{
    load(kTabellaSchemiIfc);
}

const IfcSchema* IfcSchema::forId(int id)
{
    // Function-local statics are built once, on the first call with any id, and C++ makes that
    // safe when several threads arrive together. Callers borrow the pointers and must not delete
    // them.
    static const IfcSchema ifc2x3(Ifc2x3);
    static const IfcSchema ifc4(Ifc4);
    static const IfcSchema ifc4x3(Ifc4x3);
    switch (id) {
    case Ifc2x3: return &ifc2x3;
    case Ifc4: return &ifc4;
    case Ifc4x3: return &ifc4x3;
    default: return nullptr;
    }
}

// The whole name must match apart from letter case: "ifc4" is found, while "IFC4X3" without its
// suffix is not. The name is expected without the quotes it has in a file.
const IfcSchema* IfcSchema::forFileSchema(const QByteArray& name)
{
    const QByteArray upper = name.toUpper();
    for (int id = Ifc2x3; id <= Ifc4x3; ++id) {
        if (forId(id)->fileSchema() == upper)
            return forId(id);
    }
    return nullptr;
}

// Works in passes: read the lines, sort enumerations where needed, index entities by name, link
// supertypes, then resolve attributes. Each pass needs the one before it to be complete for the
// whole table.
void IfcSchema::load(const char* table)
{
    // What a table line says about an entity before it can be resolved. The entry at position i
    // belongs to m_entities[i], so both containers must grow together.
    struct Grezza
    {
        QByteArray super;
        std::vector<QByteArray> derivati;
        std::vector<Attribute> propri;
    };
    std::vector<Grezza> grezze;
    // Points into a deque, whose elements stay in place when more are appended; m_byName and the
    // super links rely on that too. The raw record next to it sits in a vector that may move, so
    // its pointer is taken anew after every append.
    Entity* corrente = nullptr;
    Grezza* grezzaCorrente = nullptr;
    for (const QByteArray& riga : QByteArray(table).split('\n')) {
        const QList<QByteArray> w = riga.simplified().split(' ');
        // Blank lines, comments and lines with fewer than three words are passed over. The
        // literal's empty first line goes this way.
        if (w.size() < 3 || w.at(0).startsWith('#'))
            continue;
        const QByteArray& tag = w.at(0);
        if (!perSchema(w.at(1), m_id)) {
            // An entity given again for other schemas keeps the lines after it.
            if (tag == "E" && !(corrente && corrente->name == w.at(2)))
                corrente = nullptr;
            continue;
        }
        if (tag == "E") {
            m_entities.emplace_back();
            corrente = &m_entities.back();
            corrente->name = w.at(2);
            corrente->upper = w.at(2).toUpper();
            // ABSTRACT is read as the fifth word only, so a root entity must still write "-" in
            // the supertype's place.
            corrente->abstract = w.size() > 4 && w.at(4) == "ABSTRACT";
            grezze.emplace_back();
            grezzaCorrente = &grezze.back();
            QByteArray super = w.size() > 3 ? w.at(3) : QByteArray("-");
            // "A/B": A in IFC2X3 and IFC4, B in IFC4X3_ADD2.
            const int slash = super.indexOf('/');
            // The choice must match what the schema declares: IfcBuildingElement exists for IFC2X3
            // and IFC4 alone, IfcBuiltElement for IFC4X3_ADD2 alone, and the other half would not
            // be found when supertypes are linked.
            if (slash >= 0)
                super = m_id == Ifc4x3 ? super.mid(slash + 1) : super.left(slash);
            // Only the name is kept for now, in the upper case m_byName is keyed by, since the
            // supertype may stand further down the table.
            grezzaCorrente->super = super == "-" ? QByteArray() : super.toUpper();
        } else if ((tag == "A" || tag == "D") && !corrente) {
            continue;
        } else if (tag == "A" && w.size() >= 4) {
            grezzaCorrente->propri.push_back(attribute(w.at(2), w.at(3)));
        } else if (tag == "D") {
            // Lower case, because attributeIndex() compares it with Attribute::lower as it is.
            grezzaCorrente->derivati.push_back(w.at(2).toLower());
        } else if (tag == "N" || tag == "S") {
            std::vector<QByteArray> items;
            // Select alternatives are put in upper case since they are compared with upper-case
            // names; enumeration items stay as the table writes them.
            for (int i = 3; i < w.size(); ++i)
                items.push_back(tag == "S" ? w.at(i).toUpper() : w.at(i));
            auto& dove = tag == "N" ? m_enums : m_selects;
            std::vector<QByteArray>& lista = dove[w.at(2).toUpper()];
            // Appending lets one enumeration be spread over lines with different masks.
            // IfcSlabTypeEnum has a common start, a line for IFC4X3_ADD2 and a common end, so
            // IFC2X3 gets FLOOR ROOF LANDING BASESLAB USERDEFINED NOTDEFINED.
            lista.insert(lista.end(), items.begin(), items.end());
        }
    }
    // Has to wait until every line is in, as later lines add items to the same list. Selects need
    // no order: they are only searched for a member.
    if (m_id == Ifc4x3) {
        for (auto it = m_enums.begin(); it != m_enums.end(); ++it)
            ordineIfc4x3(it.value());
    }
    for (Entity& e : m_entities)
        m_byName.insert(e.upper, &e);
    for (size_t i = 0; i < m_entities.size(); ++i) {
        Entity& e = m_entities[i];
        const Grezza& g = grezze[i];
        // An unknown supertype stops a debug build at the assertion; in a release build the entity
        // is left as a root and lacks the inherited attributes.
        e.super = g.super.isEmpty() ? nullptr : m_byName.value(g.super);
        Q_ASSERT(g.super.isEmpty() || e.super);
    }
    // Resolved in an order where every supertype comes first.
    std::vector<size_t> ordine;
    // 0 for an entity not yet placed, 1 once it is in a chain. Marking keeps each entity from
    // being placed twice and also ends the climb at an ancestor handled earlier.
    std::vector<int> stato(m_entities.size(), 0);
    QHash<const Entity*, size_t> indice;
    for (size_t i = 0; i < m_entities.size(); ++i)
        indice.insert(&m_entities[i], i);
    for (size_t i = 0; i < m_entities.size(); ++i) {
        // Collected from the entity upwards and appended in reverse, so an ancestor lands before
        // its descendants even if the table were to list a subtype first.
        std::vector<size_t> catena;
        for (const Entity* p = &m_entities[i]; p && !stato[indice.value(p)]; p = p->super) {
            stato[indice.value(p)] = 1;
            catena.push_back(indice.value(p));
        }
        ordine.insert(ordine.end(), catena.rbegin(), catena.rend());
    }
    for (size_t i : ordine) {
        Entity& e = m_entities[i];
        // The supertype's list is already complete here, so one copy brings in all ancestors, and
        // own attributes go behind it. In IFC4 an IfcWall thus has GlobalId at 0, ObjectType at 4,
        // Tag at 7 and PredefinedType at 8, the positions used in a file.
        if (e.super)
            e.attributes = e.super->attributes;
        for (const Attribute& a : grezze[i].propri)
            e.attributes.push_back(a);
        // Done after the copy, so the mark touches this entity and those below it but not the
        // supertype. IfcSIUnit gets Dimensions at position 0 marked as derived, while IfcNamedUnit
        // keeps it as an ordinary attribute.
        for (const QByteArray& d : grezze[i].derivati) {
            const int k = attributeIndex(e, d);
            Q_ASSERT(k >= 0);
            if (k >= 0)
                e.attributes[size_t(k)].derived = true;
        }
    }
}

const IfcSchema::Entity* IfcSchema::entity(const QByteArray& name) const
{
    return m_byName.value(name.toUpper(), nullptr);
}

// The name is compared as given, so it must already be in lower case. Positions count inherited
// attributes.
int IfcSchema::attributeIndex(const Entity& entity, const QByteArray& lower)
{
    for (size_t i = 0; i < entity.attributes.size(); ++i) {
        if (entity.attributes[i].lower == lower)
            return int(i);
    }
    return -1;
}

// Climbs the supertypes first; only if none matches is the type tried as a select, asking the same
// of each alternative. IfcSIUnit passes for IfcUnit because the alternative IfcNamedUnit is its
// supertype. An unknown type gives false.
bool IfcSchema::isKindOf(const Entity& entity, const QByteArray& type) const
{
    const QByteArray upper = type.toUpper();
    for (const Entity* e = &entity; e; e = e->super) {
        if (e->upper == upper)
            return true;
    }
    const auto it = m_selects.constFind(upper);
    if (it == m_selects.constEnd())
        return false;
    // Only a select naming itself directly is skipped. Two selects naming each other would recurse
    // without end, so the table must not contain such a loop.
    for (const QByteArray& alt : it.value()) {
        // Selects do not hold themselves.
        if (alt != upper && isKindOf(entity, alt))
            return true;
    }
    return false;
}

// Follows nested selects until the name turns up. An alternative counts as a value type when the
// schema holds no entity of that name: IfcColourOrFactor allows IFCNORMALISEDRATIOMEASURE, but
// IFCCOLOURRGB gives false as it is an entity. typeUpper is compared unchanged, so the caller must
// pass upper case.
bool IfcSchema::selectAllowsValue(const QByteArray& select, const QByteArray& typeUpper) const
{
    const auto it = m_selects.constFind(select.toUpper());
    if (it == m_selects.constEnd())
        return false;
    for (const QByteArray& alt : it.value()) {
        if (alt == typeUpper)
            return !m_byName.contains(alt);
        if (alt != select.toUpper() && m_selects.contains(alt) && selectAllowsValue(alt, typeUpper))
            return true;
    }
    return false;
}

// The pointer leads into this schema's own storage, which is not altered after load(), so it can
// be kept without copying the list.
const std::vector<QByteArray>* IfcSchema::enumItems(const QByteArray& enumeration) const
{
    const auto it = m_enums.constFind(enumeration.toUpper());
    return it == m_enums.constEnd() ? nullptr : &it.value();
}

bool IfcSchema::isSelect(const QByteArray& type) const
{
    return m_selects.contains(type.toUpper());
}
