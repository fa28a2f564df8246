#pragma once

#include "odstring.h"

class OdDbTextStyleTableRecord;

// A text style as the kit draws it: the TrueType face with its flags, or
// the font file it names instead.
class OdGiTextStyle
{
public:
    void font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
    void setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily);
    OdString ttfFileName() const { return m_file; }
    void setFileName(const OdString& file) { m_file = file; }
    double textSize() const { return m_size; }
    void setTextSize(double size) { m_size = size; }

private:
    OdString m_typeface, m_file;
    bool m_bold = false, m_italic = false;
    int m_charset = 0, m_pitchAndFamily = 0;
    double m_size = 0;
};

// The drawing form of a text style record.
void giFromDbTextStyle(const OdDbTextStyleTableRecord* record, OdGiTextStyle& style);
