#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "odarray.h"
#include "oddaiobjectid.h"
#include "odifcguid.h"

using OdAnsiString = QByteArray;
using OdString = QString;

// A value handed to an attribute: what it means (a text, an enumeration
// item, a GUID, a number, a reference, a list) is read against the
// attribute's kind when it is set.
class OdRxValue
{
public:
    enum Kind { Empty, Text, Integer, Real, Boolean, Id, List, Guid };

    OdRxValue() = default;
    OdRxValue(const char* text) : m_kind(Text), m_text(QString::fromUtf8(text)) {}
    OdRxValue(const QByteArray& text) : m_kind(Text), m_text(QString::fromUtf8(text)) {}
    OdRxValue(const QString& text) : m_kind(Text), m_text(text) {}
    OdRxValue(int value) : m_kind(Integer), m_integer(value) {}
    OdRxValue(long long value) : m_kind(Integer), m_integer(value) {}
    OdRxValue(double value) : m_kind(Real), m_real(value) {}
    OdRxValue(bool value) : m_kind(Boolean), m_integer(value ? 1 : 0) {}
    OdRxValue(const OdDAIObjectId& id) : m_kind(Id), m_id(id) {}
    OdRxValue(const OdIfcGUID& guid) : m_kind(Guid), m_text(QString::fromLatin1(guid.toString())) {}
    template <class T, class A>
    OdRxValue(const OdArray<T, A>& values) : m_kind(List)
    {
        m_list.reserve(values.size());
        for (const T& v : values)
            m_list.emplace_back(v);
    }

    Kind kind() const { return m_kind; }
    const QString& text() const { return m_text; }
    long long integer() const { return m_integer; }
    double real() const { return m_real; }
    OdDAIObjectId id() const { return m_id; }
    const std::vector<OdRxValue>& list() const { return m_list; }

private:
    Kind m_kind = Empty;
    long long m_integer = 0;
    double m_real = 0.0;
    OdDAIObjectId m_id;
    QString m_text;
    std::vector<OdRxValue> m_list;
};
