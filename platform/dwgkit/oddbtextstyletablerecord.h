/*
 * Holds a text style's font files, TrueType face and default size, width and slant; the setters
 * store values unchecked and apart from each other, so a style can name both a font file and a
 * face.
 */
#pragma once

#include "oddbsymboltablerecord.h"

class OdDbTextStyleTableRecord : public OdDbSymbolTableRecord
{
    ODKIT_DECLARE_MEMBERS(OdDbTextStyleTableRecord)
public:
    OdString fileName() const { return m_file; }
    void setFileName(const OdString& f) { m_file = f; }
    OdString bigFontFileName() const { return m_bigFont; }
    void setBigFontFileName(const OdString& f) { m_bigFont = f; }
    double textSize() const { return m_size; }
    void setTextSize(double s) { m_size = s; }
    double xScale() const { return m_xScale; }
    void setXScale(double s) { m_xScale = s; }
    double obliquingAngle() const { return m_oblique; }
    void setObliquingAngle(double a) { m_oblique = a; }
    // The height last used with the style.
    double priorSize() const { return m_priorSize; }
    void setPriorSize(double s) { m_priorSize = s; }
    // A TrueType face; files write it beside the font file.
    void font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
    // Replaces all five values at once; to change one, read the others with font() and pass them
    // back.
    void setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily);

private:
    OdString m_file;
    OdString m_bigFont;
    // In DXF a height of 0 means that the style fixes none and each text brings its own.
    double m_size = 0;
    double m_xScale = 1;
    double m_oblique = 0;
    double m_priorSize = 0;
    // Stays empty until setFont gives a face; setFileName does not clear it.
    OdString m_typeface;
    bool m_bold = false, m_italic = false;
    int m_charset = 0, m_pitchAndFamily = 0;
};
