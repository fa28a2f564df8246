#pragma once

#include <QHash>
#include <QString>

#include "odrxobject.h"

// A kit class descriptor: name, base class, DXF name, and the protocol
// extensions attached to it. Descriptors live for the whole process.
class OdRxClass : public OdRxObject
{
public:
    static OdRxClass* desc();
    OdRxClass* isA() const override;

    // The descriptor of that name, made on first use.
    static OdRxClass* define(const QString& name, OdRxClass* parent, const QString& dxfName = QString(),
                             int dwgType = 0);
    // Known descriptors by C++ name and by DXF name; null when unknown.
    static OdRxClass* byName(const QString& name);
    static OdRxClass* byDxfName(const QString& dxfName);

    QString name() const { return m_name; }
    QString dxfName() const { return m_dxfName; }
    OdRxClass* myParent() const { return m_parent; }
    int dwgType() const { return m_dwgType; }
    bool isDerivedFrom(const OdRxClass* other) const;

    // Attaches protocolObject as this class's extension of that kind and
    // answers the one it replaces (null when none).
    OdRxObject* addX(const OdRxClass* protocolClass, OdRxObject* protocolObject);
    // Removes this class's extension of that kind and answers it.
    OdRxObject* delX(const OdRxClass* protocolClass);
    // This class's own extension of that kind.
    OdRxObject* getX(const OdRxClass* protocolClass) const;
    // Its own, else the nearest base's.
    OdRxObject* queryX(const OdRxClass* protocolClass) const;

private:
    OdRxClass(const QString& name, OdRxClass* parent, const QString& dxfName, int dwgType);

    QString m_name;
    OdRxClass* m_parent;
    QString m_dxfName;
    int m_dwgType;
    QHash<const OdRxClass*, OdRxObject*> m_extensions;
};

// The class of a fixed DWG object type (1 TEXT, 19 LINE, 21 linear
// dimension, ...); null for a type with no fixed class.
OdRxClass* oddbDwgClassMapDesc(int dwgType);
