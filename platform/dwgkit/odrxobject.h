#pragma once
#include <memory>

class DxfLettore;
class DxfScrittore;
class OdDbEsplosione;

class OdRxClass;

// The root of the kit's objects: each knows its class descriptor.
class OdRxObject
{
public:
    virtual ~OdRxObject() = default;
    static OdRxClass* desc();
    virtual OdRxClass* isA() const;
    bool isKindOf(const OdRxClass* cls) const;
    // The protocol extension of the given kind registered on this object's
    // class or on its nearest base class that has one; null when none has.
    OdRxObject* queryX(const OdRxClass* protocolClass) const;
};

// Declares a kit class's descriptor and its checked casts.
#define ODKIT_DECLARE_MEMBERS(Name)                                                                                    \
public:                                                                                                                \
    static OdRxClass* desc();                                                                                          \
    OdRxClass* isA() const override;                                                                                   \
    static Name* cast(OdRxObject* object);                                                                             \
    static const Name* cast(const OdRxObject* object);                                                                 \
    /* Raises the kit's class error when the object is of another class. */                                           \
    static Name* safeCast(OdRxObject* object);                                                                        \
    /* A new object, in no database until it is appended or added. */                                                 \
    static std::unique_ptr<Name> createObject() { return std::make_unique<Name>(); }                                   \
    friend class DxfLettore;                                                                                           \
    friend class DxfScrittore;                                                                                         \
    friend class OdDbEsplosione;

// Defines them; dxfName is the entity's or object's name in DXF files (may
// be empty), dwgType its fixed DWG object type (0 when it has none).
#define ODKIT_DEFINE_MEMBERS(Name, Parent, dxfName, dwgType)                                                           \
    OdRxClass* Name::desc()                                                                                            \
    {                                                                                                                  \
        static OdRxClass* const cls = OdRxClass::define(QStringLiteral(#Name), Parent::desc(),                        \
                                                        QStringLiteral(dxfName), dwgType);                            \
        return cls;                                                                                                    \
    }                                                                                                                  \
    OdRxClass* Name::isA() const { return desc(); }                                                                    \
    Name* Name::cast(OdRxObject* object)                                                                               \
    {                                                                                                                  \
        return object && object->isKindOf(desc()) ? static_cast<Name*>(object) : nullptr;                             \
    }                                                                                                                  \
    const Name* Name::cast(const OdRxObject* object)                                                                   \
    {                                                                                                                  \
        return object && object->isKindOf(desc()) ? static_cast<const Name*>(object) : nullptr;                       \
    }                                                                                                                  \
    Name* Name::safeCast(OdRxObject* object)                                                                           \
    {                                                                                                                  \
        Name* typed = cast(object);                                                                                    \
        if (object && !typed)                                                                                          \
            throw OdError(eNotThatKindOfClass);                                                                        \
        return typed;                                                                                                  \
    }
