/*
 * Turns a text style record into the form used for drawing, taking over the face, the font file
 * and the text size. The big font, width scale, slant and prior size stay behind in the record.
 */
#include "odgitextstyle.h"

#include "oddbtabelle.h"

void OdGiTextStyle::font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const
{
    typeface = m_typeface;
    bold = m_bold;
    italic = m_italic;
    charset = m_charset;
    pitchAndFamily = m_pitchAndFamily;
}

void OdGiTextStyle::setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily)
{
    m_typeface = typeface;
    m_bold = bold;
    m_italic = italic;
    m_charset = charset;
    m_pitchAndFamily = pitchAndFamily;
}

void giFromDbTextStyle(const OdDbTextStyleTableRecord* record, OdGiTextStyle& style)
{
    // The reset comes before the null test, so a reused style keeps nothing of its last record and
    // a null record gives the defaults.
    style = OdGiTextStyle();
    if (!record)
        return;
    OdString typeface;
    bool bold = false, italic = false;
    int charset = 0, pitch = 0;
    record->font(typeface, bold, italic, charset, pitch);
    style.setFont(typeface, bold, italic, charset, pitch);
    style.setFileName(record->fileName());
    style.setTextSize(record->textSize());
}
