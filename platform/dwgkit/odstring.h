#pragma once

#include <QString>
#include <string>

// The kit's text: UCS-4 code points, so a character outside the basic plane
// is one character, as the drawing formats count them.
class OdString
{
public:
    OdString() = default;
    OdString(const QString& text);
    OdString(const char* utf8);
    OdString(const char32_t* text);

    static OdString fromUcs4(std::u32string text);

    QString toQString() const;
    operator QString() const { return toQString(); }

    int getLength() const { return int(m_text.size()); }
    bool isEmpty() const { return m_text.empty(); }
    char32_t getAt(int i) const;
    const std::u32string& ucs4() const { return m_text; }

    OdString makeUpper() const;
    // Case-blind comparison, as table and dictionary names are compared.
    int iCompare(const OdString& other) const;
    int compare(const OdString& other) const { return m_text.compare(other.m_text); }

    bool operator==(const OdString& other) const { return m_text == other.m_text; }
    bool operator!=(const OdString& other) const { return m_text != other.m_text; }
    bool operator<(const OdString& other) const { return m_text < other.m_text; }

private:
    std::u32string m_text;
};
