#pragma once

#include <QString>
#include <QtGlobal>

#include "odstring.h"

// An object's handle: its number in the drawing, unique and never reused.
class OdDbHandle
{
public:
    OdDbHandle() = default;
    OdDbHandle(quint64 value) : m_value(value) {}
    quint64 value() const { return m_value; }
    bool isNull() const { return m_value == 0; }
    // Upper-case hexadecimal without leading zeros, as DXF files write it.
    OdString ascii() const { return OdString(QString::number(m_value, 16).toUpper()); }
    bool operator==(const OdDbHandle& o) const { return m_value == o.m_value; }
    bool operator<(const OdDbHandle& o) const { return m_value < o.m_value; }

private:
    quint64 m_value = 0;
};
