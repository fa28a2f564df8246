#pragma once

#include <QString>
#include <vector>

namespace OdDAI {
class ApplicationInstance;
}

// One attribute value as the model holds it and the file writes it.
struct IfcValue
{
    enum Kind : unsigned char {
        Unset,     // $
        Derived,   // *
        Real,
        Integer,
        Boolean,   // integer 0 or 1
        Logical,   // integer 0 false, 1 true, 2 unknown
        Enum,      // text, the item's name
        String,    // text
        Ref,       // instance
        List,      // list
        Typed,     // text the type's name, list[0] the value
        NameRef,   // a reference read by name, resolved at the end of a read
    };

    Kind kind = Unset;
    union {
        double real;
        long long integer;
        OdDAI::ApplicationInstance* ref;
    };
    QString text;
    std::vector<IfcValue> list;

    IfcValue() : integer(0) {}
};
