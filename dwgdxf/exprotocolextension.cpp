#include "exprotocolextension.h"

#include "core/tracce.h"
#include "dumpers.h"
#include "oddbobject_dumper.h"

ExProtocolExtension::ExProtocolExtension() = default;

ExProtocolExtension::~ExProtocolExtension()
{
    qCDebug(lcTraccia) << "~ExProtocolExtension()";
}

void ExProtocolExtension::initialize()
{
    // The kit makes a class's descriptor on first use and keeps it for the
    // whole process: there is nothing to register beyond asking for them.
    OdDbEntity_Dumper::desc();
    OdDbObject_Dumper::desc();
    if (m_dumpers)
        return;
    m_dumpers = std::make_unique<Dumpers>();
    m_nonImportati.clear();
    m_dumpers->addXs();
}

QString ExProtocolExtension::nonImportati() const
{
    return m_dumpers ? m_dumpers->nonImportati() : m_nonImportati;
}

void ExProtocolExtension::uninitialize()
{
    qCDebug(lcTraccia) << "ExProtocolExtension::uninitialize()";
    if (!m_dumpers)
        return;
    m_nonImportati = m_dumpers->nonImportati();
    m_dumpers->delXs();
    m_dumpers.reset();
}
