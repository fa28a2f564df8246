/*
 * Converts between Qt strings and the UCS-4 text in m_text; upper-casing and case-blind comparison
 * go through temporary QStrings.
 */
#include "odstring.h"

#include <QVector>

OdString::OdString(const QString& text)
{
    const QVector<uint> ucs4 = text.toUcs4();
    m_text.assign(ucs4.begin(), ucs4.end());
}

OdString::OdString(const char* utf8)
    : OdString(QString::fromUtf8(utf8))
{
}

// A null pointer gives an empty string.
OdString::OdString(const char32_t* text)
    : m_text(text ? text : U"")
{
}

OdString OdString::fromUcs4(std::u32string text)
{
    OdString s;
    s.m_text = std::move(text);
    return s;
}

QString OdString::toQString() const
{
    return QString::fromUcs4(reinterpret_cast<const uint*>(m_text.data()), int(m_text.size()));
}

char32_t OdString::getAt(int i) const
{
    // An index outside the text, negative ones included, gives 0 instead of an error.
    return i >= 0 && i < getLength() ? m_text[size_t(i)] : 0;
}

OdString OdString::makeUpper() const
{
    return OdString(toQString().toUpper());
}

int OdString::iCompare(const OdString& other) const
{
    return QString::compare(toQString(), other.toQString(), Qt::CaseInsensitive);
}
