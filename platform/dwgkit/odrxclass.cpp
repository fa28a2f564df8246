/*
 * Keeps the process-wide registry of class descriptors and answers questions about the class tree.
 * Each class's desc() calls define once, through a local static, and asks for its parent's
 * descriptor first, so parents exist before their children. The look-ups read three hashes under
 * one mutex, while the inheritance test and the extension search follow m_parent without a lock.
 */
#include "odrxclass.h"

#include <QMutex>

namespace {
struct Registro
{
    QMutex mutex;
    QHash<QString, OdRxClass*> byName;
    QHash<QString, OdRxClass*> byDxf;
    QHash<int, OdRxClass*> byDwg;
};

Registro& registro()
{
    // Made on the first call, so descriptors defined while libraries load find it in any order of
    // static initialisation.
    static Registro* r = new Registro; // lives as long as the descriptors
    return *r;
}
} // namespace

OdRxClass* OdRxObject::desc()
{
    // The root's null parent is what ends each walk up the tree.
    static OdRxClass* const cls = OdRxClass::define(QStringLiteral("OdRxObject"), nullptr);
    return cls;
}

OdRxClass* OdRxObject::isA() const
{
    return desc();
}

bool OdRxObject::isKindOf(const OdRxClass* cls) const
{
    // isA() is virtual, so the test starts from the object's real class, not from the type of the
    // pointer.
    return isA()->isDerivedFrom(cls);
}

OdRxObject* OdRxObject::queryX(const OdRxClass* protocolClass) const
{
    return isA()->queryX(protocolClass);
}

OdRxClass* OdRxClass::desc()
{
    static OdRxClass* const cls = OdRxClass::define(QStringLiteral("OdRxClass"), OdRxObject::desc());
    return cls;
}

OdRxClass* OdRxClass::isA() const
{
    return desc();
}

OdRxClass::OdRxClass(const QString& name, OdRxClass* parent, const QString& dxfName, int dwgType)
    : m_name(name)
    , m_parent(parent)
    , m_dxfName(dxfName)
    , m_dwgType(dwgType)
{
}

OdRxClass* OdRxClass::define(const QString& name, OdRxClass* parent, const QString& dxfName, int dwgType)
{
    Registro& r = registro();
    // The mutex is not recursive: callers get the parent's descriptor before this call, and
    // nothing under the lock may call define or a look-up.
    QMutexLocker lock(&r.mutex);
    // A known name answers the first descriptor, and the other arguments are then ignored.
    if (OdRxClass* known = r.byName.value(name))
        return known;
    auto* cls = new OdRxClass(name, parent, dxfName, dwgType);
    r.byName.insert(name, cls);
    // The first class to claim a DXF name keeps it; a later one with the same name is still found
    // by its class name.
    if (!dxfName.isEmpty() && !r.byDxf.contains(dxfName))
        r.byDxf.insert(dxfName, cls);
    // Types follow the same first-come rule, and 0, for no fixed type, is not filed.
    if (dwgType > 0 && !r.byDwg.contains(dwgType))
        r.byDwg.insert(dwgType, cls);
    return cls;
}

OdRxClass* OdRxClass::byName(const QString& name)
{
    Registro& r = registro();
    QMutexLocker lock(&r.mutex);
    return r.byName.value(name);
}

OdRxClass* OdRxClass::byDxfName(const QString& dxfName)
{
    Registro& r = registro();
    QMutexLocker lock(&r.mutex);
    return r.byDxf.value(dxfName);
}

bool OdRxClass::isDerivedFrom(const OdRxClass* other) const
{
    // Starts at this, so a class counts as derived from itself; a null other matches nothing and
    // gives false.
    for (const OdRxClass* c = this; c; c = c->m_parent) {
        if (c == other)
            return true;
    }
    return false;
}

OdRxObject* OdRxClass::addX(const OdRxClass* protocolClass, OdRxObject* protocolObject)
{
    // The hash holds plain pointers and deletes nothing, so the replaced object is left to the
    // caller. A null protocolObject removes the entry, as delX does.
    OdRxObject* before = m_extensions.value(protocolClass);
    if (protocolObject)
        m_extensions.insert(protocolClass, protocolObject);
    else
        m_extensions.remove(protocolClass);
    return before;
}

OdRxObject* OdRxClass::delX(const OdRxClass* protocolClass)
{
    return m_extensions.take(protocolClass);
}

OdRxObject* OdRxClass::getX(const OdRxClass* protocolClass) const
{
    return m_extensions.value(protocolClass);
}

OdRxObject* OdRxClass::queryX(const OdRxClass* protocolClass) const
{
    // The nearest class wins: an extension on a derived class hides its base's, which shows again
    // once delX removes the nearer one.
    for (const OdRxClass* c = this; c; c = c->m_parent) {
        if (OdRxObject* x = c->getX(protocolClass))
            return x;
    }
    return nullptr;
}

OdRxClass* oddbDwgClassMapDesc(int dwgType)
{
    Registro& r = registro();
    QMutexLocker lock(&r.mutex);
    // An unfiled type, 0 included, gives the hash's default value, a null pointer.
    return r.byDwg.value(dwgType);
}
