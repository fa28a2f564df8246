#pragma once

#include <QByteArray>
#include <QHash>
#include <deque>
#include <vector>

// The entities, enumerations and selects of one IFC schema that the kit
// knows, read from its table: what an instance may hold, in file order.
class IfcSchema
{
public:
    // The ids the kit's callers use; 0 is "as the file says".
    enum Id { Undefined = 0, Ifc2x3 = 1, Ifc4 = 2, Ifc4x3 = 3 };
    enum Kind : unsigned char { String, Guid, Real, Integer, Boolean, Logical, Enum, Ref, List };

    struct Type
    {
        Kind kind = String;
        QByteArray name;        // the enumeration, entity or select of Enum and Ref
        int min = 0, max = -1;  // a list's bounds, -1 unbounded
        Kind itemKind = String; // a list's items
    };
    struct Attribute
    {
        QByteArray name;  // as the schema spells it
        QByteArray lower; // as the kit's callers name it
        Type type;
        bool optional = false;
        bool derived = false; // redeclared DERIVE: written "*"
    };
    struct Entity
    {
        QByteArray name;
        QByteArray upper;
        const Entity* super = nullptr;
        bool abstract = false;
        std::vector<Attribute> attributes; // inherited ones first
    };

    // Null for an id other than 1, 2 or 3.
    static const IfcSchema* forId(int id);
    // By FILE_SCHEMA's text ('IFC2X3', 'IFC4', 'IFC4X3_ADD2'); null when unknown.
    static const IfcSchema* forFileSchema(const QByteArray& name);

    Id id() const { return m_id; }
    const QByteArray& fileSchema() const { return m_fileSchema; }

    // Whatever the letter case; null when the schema lacks it.
    const Entity* entity(const QByteArray& name) const;
    // The attribute's position, by its lower-case name; -1 when the entity lacks it.
    static int attributeIndex(const Entity& entity, const QByteArray& lower);
    // True when an instance of the entity may stand where the type (an
    // entity or a select) is asked for.
    bool isKindOf(const Entity& entity, const QByteArray& type) const;
    // A select's alternatives may be a defined type named so (upper case).
    bool selectAllowsValue(const QByteArray& select, const QByteArray& typeUpper) const;
    // The items of an enumeration, in the schema's order; null when the
    // kit does not list them.
    const std::vector<QByteArray>* enumItems(const QByteArray& enumeration) const;
    bool isSelect(const QByteArray& type) const;

private:
    explicit IfcSchema(Id id);
    void load(const char* table);

    Id m_id;
    QByteArray m_fileSchema;
    std::deque<Entity> m_entities;
    QHash<QByteArray, const Entity*> m_byName;
    QHash<QByteArray, std::vector<QByteArray>> m_enums;   // upper name -> items
    QHash<QByteArray, std::vector<QByteArray>> m_selects; // upper name -> upper alternatives
};
